/*
 * Binds an operator combo to parameter 0 and an operand of -999999 to 999999 to parameter 1; a new
 * action gets no defaults written here.
 */
#include "editor/eventact/DlgEActCreaseEventVal.h"

#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_CREASEEVENTVAL::DLG_EACT_CREASEEVENTVAL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                                 int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    BindLabels(IDC_EACT_OPERATOR, 0, g_OperatorLabels);
    BindEditVal(IDC_EACT_AMOUNT, 1, -999999, 999999, IDC_EACT_AMOUNT_SPIN);
}
