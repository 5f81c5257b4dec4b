// What the list model asks of its list box: the LB_ messages it sends, one
// function each, with the list box's own answers. The Windows side sends
// them to the real list box; tests stand in with a model of one.
#pragma once

#include <string>

class cListBoxPort {
public:
    virtual ~cListBoxPort() {}
    virtual int GetCount() = 0;                       // LB_GETCOUNT
    virtual void ResetContent() = 0;                  // LB_RESETCONTENT
    virtual void AddString(const std::string& text) = 0;  // LB_ADDSTRING
    virtual std::string GetText(int row) = 0;         // LB_GETTEXT
    virtual void SetSel(int select, int row) = 0;     // LB_SETSEL; row -1 = every row
    virtual int GetSel(int row) = 0;                  // LB_GETSEL
    virtual void SetCaretIndex(int row) = 0;          // LB_SETCARETINDEX
    virtual int GetCaretIndex() = 0;                  // LB_GETCARETINDEX
    virtual void SetAnchorIndex(int row) = 0;         // LB_SETANCHORINDEX
    virtual int GetAnchorIndex() = 0;                 // LB_GETANCHORINDEX
    virtual void SetTopIndex(int row) = 0;            // LB_SETTOPINDEX
    virtual int GetTopIndex() = 0;                    // LB_GETTOPINDEX
    virtual void SetCurSel(int row) = 0;              // LB_SETCURSEL
    virtual int GetCurSel() = 0;                      // LB_GETCURSEL
    virtual int SetRedraw(int redraw) = 0;            // WM_SETREDRAW
};
