// A list inside a page's edit buffer whose rows a modal dialog edits (the
// influences of a compatibility type, the body texts of a help entry): its
// buttons, double click, selection, shortcuts and popup menu.
#pragma once

#include "editor/framework/CtrlList.h"

// The list and its three buttons.
struct cInnerListIds {
    unsigned short list;
    unsigned short insert;
    unsigned short edit;
    unsigned short remove;
};

// A command of the page for the inner list, with the row dialog D of the
// resource dialogId. 1 when the list's records changed (the page then
// stores its buffer), else 0. A cancelled insertion takes the new row out
// again; the shortcuts and popup items reach the list only while it has
// the focus, so the page's main list gets its own.
template <class U, class D>
int RunInnerListCommand(CTRL_LIST_CLASS<U>& list, const cInnerListIds& ids, D** holder, unsigned short dialogId,
                        cWindowList* windows, WPARAM wParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == ids.list) {
        if (code == LBN_SELCHANGE) list.OnSelChange();
        if (code == LBN_DBLCLK) return list.EditSelected(holder, dialogId, windows, 0, 1);
        return 0;
    }
    if (code == BN_CLICKED && id == ids.insert) return list.InsertEdit(holder, dialogId, windows, 0, 1);
    if (code == BN_CLICKED && id == ids.edit) return list.EditSelected(holder, dialogId, windows, 0, 1);
    if (code == BN_CLICKED && id == ids.remove) return list.Delete(-1, 0);
    if (!list.OnAccelCommand(wParam) && !list.OnMenuCommand(wParam)) return 0;
    list.Refresh();
    return 1;
}

// A right click on the page: the row under the pointer in the main list,
// else in the inner list, is selected and its list's popup menu shown.
template <class T, class U> void PopupPageLists(DLG_CLASS* page, CTRL_LIST_CLASS<T>& main, CTRL_LIST_CLASS<U>& inner)
{
    if (main.SelectByPoint(page->m_ptPopup))
        page->PopupMenu(main.m_hPopupMenu);
    else if (inner.SelectByPoint(page->m_ptPopup))
        page->PopupMenu(inner.m_hPopupMenu);
}
