/*
 * Edits a play-sound action. One sound combo is tied to the action's first parameter, and
 * selecting a different sound also plays it as a preview.
 */
#include "editor/eventact/DlgEActPlaySound.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/framework/CtrlListPreview.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_PLAYSOUND::DLG_EACT_PLAYSOUND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                       int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeSoundChoices(&m_Sounds);
    BindItems(IDC_EASND_SOUND, 0, &m_Sounds, 1);
}

void DLG_EACT_PLAYSOUND::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (OnOkCancel(LOWORD(wParam))) return;
    // Only a selection change plays a sound. Other combo notifications, and OK/Cancel handled just
    // above, play nothing.
    if (LOWORD(wParam) == IDC_EASND_SOUND && HIWORD(wParam) == CBN_SELCHANGE) PlaySelectedSound(m_Combos, IDC_EASND_SOUND);
}
