/*
 * Extends the skill pair with a change amount of -99 to 99 on parameter 2, on top of whatever the
 * pair binds.
 */
#include "editor/eventact/DlgEActCreaseStock.h"

#include "editor/resources/EventActIds.h"

DLG_EACT_CREASESTOCK::DLG_EACT_CREASESTOCK(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                           int centerOnOwner)
    : DLG_EACT_SKILLPAIR(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    BindEditVal(IDC_EACT_AMOUNT, 2, -99, 99, IDC_EACT_AMOUNT_SPIN);
}
