/*
 * Adds no controls or rules of its own; every binding and enabling rule comes from
 * DLG_EACT_SKILLPAIR.
 */
#include "editor/eventact/DlgEActAcquireSkill.h"

DLG_EACT_ACQUIRESKILL::DLG_EACT_ACQUIRESKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                             int centerOnOwner)
    : DLG_EACT_SKILLPAIR(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
}
