/*
 * Extends the skill pair dialog with an unlimited-stock check on parameter 2 and a stock count of
 * 1 to 99 on parameter 3.
 */
#include "editor/eventact/DlgEActAddShopSkill.h"

#include "editor/resources/EventActIds.h"

DLG_EACT_ADDSHOPSKILL::DLG_EACT_ADDSHOPSKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                             int centerOnOwner)
    : DLG_EACT_SKILLPAIR(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    BindCheck(IDC_EASHOP_UNLIMITED, 2);
    BindEditVal(IDC_EASHOP_STOCK, 3, 1, 99, IDC_EASHOP_STOCK_SPIN);
}

void DLG_EACT_ADDSHOPSKILL::UpdateEnable()
{
    // The pair's own rules run first, so the stock rule is layered on top of them.
    DLG_EACT_SKILLPAIR::UpdateEnable();
    EnableId(IDC_EASHOP_STOCK, !IsChecked(IDC_EASHOP_UNLIMITED));
}
