/*
 * Walks the page's control list once; each control not skipped writes its own field through
 * CtrlToData.
 */
#include "editor/database/DbPage.h"

void StoreDbPageCtrls(DLG_CLASS* page, int withLists)
{
    for (CTRL_CLASS* ctrl : page->m_CtrlList) {
        if (ctrl->m_nCtrlType == CTRLTYPE_LIST && !withLists) continue;
        if (ctrl->m_nCtrlType == CTRLTYPE_COMBO && SendMessageA(ctrl->m_hWnd, CB_GETCURSEL, 0, 0) == CB_ERR) continue;
        ctrl->CtrlToData();
    }
}
