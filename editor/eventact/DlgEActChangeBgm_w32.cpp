/*
 * Binds the scene, BGM and loop combo and check to parameters 0 to 2. A play button plays the
 * chosen BGM without storing anything.
 */
#include "editor/eventact/DlgEActChangeBgm.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/framework/CtrlListPreview.h"
#include "editor/resources/EventActIds.h"
#include "model/OptionLabels.h"

DLG_EACT_CHANGEBGM::DLG_EACT_CHANGEBGM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                       int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    // Only a freshly inserted action gets defaults; an existing action keeps its values.
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeBgmChoices(&m_Bgms);
    BindLabels(IDC_EABGM_SCENE, 0, g_BgmSceneLabels);
    BindItems(IDC_EABGM_BGM, 1, &m_Bgms, 0);
    BindButton(IDC_EABGM_PLAY);
    BindCheck(IDC_EABGM_LOOP, 2);
}

void DLG_EACT_CHANGEBGM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (OnOkCancel(LOWORD(wParam))) return;
    // Play returns before the enable pass because it changes no bound value.
    if (LOWORD(wParam) == IDC_EABGM_PLAY && HIWORD(wParam) == BN_CLICKED) {
        PlaySelectedBgm(m_Combos, IDC_EABGM_BGM);
        return;
    }
    if (m_bInitialized && GetChangedCtrlId(wParam)) UpdateEnable();
}

// Scene value 2 is the stage; any other scene, or no row, disables the loop check.
void DLG_EACT_CHANGEBGM::UpdateEnable() { EnableId(IDC_EABGM_LOOP, ComboValue(IDC_EABGM_SCENE) == 2); }
