/*
 * Edits an ally placement made of a friend combo, two checks and a cell. UpdateEnable greys out
 * the join check when the ally comes from the party, and the cell when the ally is placed at this
 * event.
 */
#include "editor/eventact/DlgEActPutFriend.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_PUTFRIEND::DLG_EACT_PUTFRIEND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                       int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeFriendChoices(&m_Friends);
    BindItems(IDC_EAPUT_FRIEND, 0, &m_Friends, 1);
    BindCheck(IDC_EAPUT_FROM_PARTY, 1);
    BindCheck(IDC_EAPUT_AT_EVENT, 2);
    BindEditVal(IDC_EACT_X, 3, 0, 64, IDC_EACT_X_SPIN);
    BindEditVal(IDC_EACT_Y, 4, 0, 64, IDC_EACT_Y_SPIN);
    BindCheck(IDC_EAPUT_JOIN, 5);
}

void DLG_EACT_PUTFRIEND::UpdateEnable()
{
    // Both rules read only the checks, so every call recomputes them from scratch.
    EnableId(IDC_EAPUT_JOIN, !IsChecked(IDC_EAPUT_FROM_PARTY));
    const int atCell = !IsChecked(IDC_EAPUT_AT_EVENT);
    EnableId(IDC_EACT_X, atCell);
    EnableId(IDC_EACT_Y, atCell);
}
