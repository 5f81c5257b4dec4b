// What an author needs of each page and dialog: it lies inside its area,
// and each of its fields shows whole. No control lies over another (but a
// frame or group box around it, the control clear of its edge and caption,
// or an up-down on its box), every label's text fits its control and every
// combo box its widest item. Measured on live windows in their own fonts,
// over the editor's own dialog templates.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace layout_checks {

inline BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids)
{
    if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<int>*>(ids)->push_back((int)(UINT_PTR)name);
    return TRUE;
}

// The editor's dialog templates: this program has none of its own.
inline std::vector<int> EditorTemplates()
{
    std::vector<int> ids;
    EnumResourceNamesA(nullptr, (LPCSTR)RT_DIALOG, CollectDialog, (LONG_PTR)&ids);
    return ids;
}

inline bool IsPageTemplate(int id)
{
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    const unsigned char* bytes = (const unsigned char*)LockResource(LoadResource(nullptr, found));
    // DLGTEMPLATEEX: the style follows dlgVer, signature, helpID and exStyle.
    DWORD style = 0;
    memcpy(&style, bytes + 12, sizeof(style));
    return (style & WS_CHILD) != 0;
}

inline RECT ScreenRect(HWND wnd)
{
    RECT rc = {};
    GetWindowRect(wnd, &rc);
    return rc;
}

inline void ExpectInside(const RECT& inner, const RECT& outer, const std::string& what)
{
    EXPECT_TRUE(inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
                inner.bottom <= outer.bottom)
        << what << ": (" << inner.left << "," << inner.top << ")-(" << inner.right << "," << inner.bottom
        << ") outside (" << outer.left << "," << outer.top << ")-(" << outer.right << "," << outer.bottom << ")";
}

// Each shown control of a page or dialog inside the area (screen pixels).
inline void ExpectControlsInside(HWND parent, const RECT& area, const std::string& what)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE)) continue;
        ExpectInside(ScreenRect(child), area, what + " control " + std::to_string(GetDlgCtrlID(child)));
    }
}

inline RECT ClientOnScreen(HWND wnd)
{
    RECT rc = {};
    GetClientRect(wnd, &rc);
    MapWindowPoints(wnd, nullptr, (POINT*)&rc, 2);
    return rc;
}

// What a label's text needs beside it: the box of a check box or radio
// button, the frame's corners around a group caption, a push button's edges.
inline int LabelMargin(const char* kind, LONG style)
{
    if (!strcmp(kind, "Button")) {
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return GetSystemMetrics(SM_CXMENUCHECK) + 3;
        case BS_GROUPBOX: return 16;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return 4;
        default: return -1;
        }
    }
    if (!strcmp(kind, "Static")) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_LEFTNOWORDWRAP:
        case SS_SIMPLE: return 0;
        default: return -1;
        }
    }
    return -1;
}

// A label's text laid out as its control lays it out, in the control's
// font; the room it needs beyond the control (0 when it fits).
inline SIZE LabelOverflow(HWND label, int margin)
{
    char text[512] = "";
    GetWindowTextA(label, text, sizeof(text));
    RECT client = {};
    GetClientRect(label, &client);
    const LONG style = (LONG)GetWindowLongPtrA(label, GWL_STYLE);
    char kind[32] = "";
    GetClassNameA(label, kind, sizeof(kind));
    const int room = client.right - margin;
    const bool wraps = !strcmp(kind, "Static") ? (style & SS_TYPEMASK) <= SS_RIGHT
                                                : (style & BS_MULTILINE) || strchr(text, '\n');
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(label, WM_GETFONT, 0, 0));
    RECT need = {0, 0, room, 0};
    DrawTextA(dc, text, -1, &need, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SIZE over = {need.right > room ? need.right - room : 0, 0};
    // A group caption sits on the frame; the others must show every line.
    if (wraps && need.bottom > client.bottom) over.cy = need.bottom - client.bottom;
    return over;
}

inline std::string ControlText(HWND wnd)
{
    char text[512] = "";
    GetWindowTextA(wnd, text, sizeof(text));
    return text;
}

inline std::string Describe(HWND control)
{
    return "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + ControlText(control) + "\"";
}

// Each shown label of a page or dialog whole; how many were measured.
inline int ExpectLabelsWhole(HWND parent, const std::string& what)
{
    int labels = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char kind[32] = "";
        GetClassNameA(child, kind, sizeof(kind));
        const LONG style = (LONG)GetWindowLongPtrA(child, GWL_STYLE);
        const int margin = LabelMargin(kind, style);
        if (margin < 0 || ControlText(child).empty() || !(style & WS_VISIBLE)) continue;
        ++labels;
        const SIZE over = LabelOverflow(child, margin);
        EXPECT_TRUE(over.cx == 0 && over.cy == 0) << what << " " << Describe(child) << " needs " << over.cx
                                                  << " more pixels across and " << over.cy << " down";
    }
    return labels;
}

inline bool IsClass(HWND wnd, const char* name)
{
    char kind[32] = "";
    GetClassNameA(wnd, kind, sizeof(kind));
    return !lstrcmpiA(kind, name);
}

// A group box or a drawn frame: what may lie around other controls.
inline bool IsFrame(HWND wnd)
{
    const LONG style = (LONG)GetWindowLongPtrA(wnd, GWL_STYLE);
    if (IsClass(wnd, "Button")) return (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (!IsClass(wnd, "Static")) return false;
    switch (style & SS_TYPEMASK) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: return true;
    default: return false;
    }
}

inline bool Encloses(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What a frame leaves free for the controls it holds (screen pixels): a
// drawn frame the inside of its line; a group box the inside of its etched
// edge, below its caption, or where it has none, below the edge it draws
// through the middle of a caption's line. A control on the edge or the
// caption paints over it.
inline RECT FrameInside(HWND frame)
{
    RECT inside = ScreenRect(frame);
    if (!IsClass(frame, "Button")) {
        const LONG style = (LONG)GetWindowLongPtrA(frame, GWL_STYLE);
        const int line = (style & SS_TYPEMASK) == SS_ETCHEDFRAME ? GetSystemMetrics(SM_CXEDGE) : 1;
        InflateRect(&inside, -line, -line);
        return inside;
    }
    HDC dc = GetDC(frame);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(frame, WM_GETFONT, 0, 0));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(frame, dc);
    const int edge = GetSystemMetrics(SM_CXEDGE);
    const int caption = ControlText(frame).empty() ? metrics.tmHeight / 2 - 1 + edge : metrics.tmHeight;
    inside.left += edge;
    inside.right -= edge;
    inside.bottom -= edge;
    inside.top += caption;
    return inside;
}

inline bool IsCheckBox(HWND wnd)
{
    if (!IsClass(wnd, "Button")) return false;
    switch (GetWindowLongPtrA(wnd, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return true;
    default: return false;
    }
}

// A check box may stand as the caption of a group box that has none, on its
// top edge between its sides, as a caption stands: it turns on what the box
// holds.
inline bool Captions(HWND check, HWND box)
{
    if (!IsCheckBox(check) || !IsClass(box, "Button") || !IsFrame(box) || !ControlText(box).empty()) return false;
    const RECT at = ScreenRect(check), outer = ScreenRect(box), inside = FrameInside(box);
    return at.left >= inside.left && at.right <= inside.right && at.top >= outer.top && at.top < inside.top &&
           at.bottom <= inside.bottom;
}

// An up-down control sits on the edge of the box it steps: its buddy, or
// where it has none, the control before it.
inline bool Steps(HWND updown, HWND box)
{
    if (!IsClass(updown, "msctls_updown32")) return false;
    HWND buddy = (HWND)SendMessageA(updown, UDM_GETBUDDY, 0, 0);
    return (buddy ? buddy : GetWindow(updown, GW_HWNDPREV)) == box;
}

// No two shown controls of a page or dialog overlap, but for a frame (a
// group box) with a control wholly inside it, clear of its edge and caption,
// a check box as the caption of a group box, and an up-down on its box. A
// combo box counts as closed: its window is, and the list drops over the
// others only while it is open.
inline void ExpectNoOverlaps(HWND parent, const std::string& what)
{
    std::vector<HWND> shown;
    std::vector<RECT> boxes;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) {
            shown.push_back(child);
            boxes.push_back(ScreenRect(child));
        }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const RECT &a = boxes[i], &b = boxes[j];
            RECT common = {};
            if (!IntersectRect(&common, &a, &b) || Steps(shown[i], shown[j]) || Steps(shown[j], shown[i])) continue;
            if ((IsFrame(shown[i]) && Encloses(FrameInside(shown[i]), b)) ||
                (IsFrame(shown[j]) && Encloses(FrameInside(shown[j]), a)) || Captions(shown[i], shown[j]) ||
                Captions(shown[j], shown[i]))
                continue;
            ADD_FAILURE() << what << " " << Describe(shown[i]) << " and " << Describe(shown[j]) << " overlap by "
                          << common.right - common.left << " x " << common.bottom - common.top << " pixels"
                          << (IsFrame(shown[i]) || IsFrame(shown[j]) ? ", across a frame's edge or caption" : "");
        }
}

// What a closed combo box leaves of its field for the chosen item's text.
inline const int kComboTextMargin = 4;

// Each shown combo box of a page or dialog as wide as its widest item.
inline void ExpectCombosShowTheirItems(HWND parent, const std::string& what)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = (LONG)GetWindowLongPtrA(child, GWL_STYLE);
        if (!IsClass(child, "ComboBox") || !(style & WS_VISIBLE)) continue;
        if ((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && !(style & CBS_HASSTRINGS)) continue;
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(child, &info);
        const int room = info.rcItem.right - info.rcItem.left - kComboTextMargin;
        HDC dc = GetDC(child);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(child, WM_GETFONT, 0, 0));
        std::string widest;
        int need = 0;
        const int count = (int)SendMessageA(child, CB_GETCOUNT, 0, 0);
        for (int item = 0; item < count; ++item) {
            std::string text((size_t)SendMessageA(child, CB_GETLBTEXTLEN, item, 0) + 1, '\0');
            SendMessageA(child, CB_GETLBTEXT, item, (LPARAM)&text[0]);
            text.resize(strlen(text.c_str()));
            SIZE size = {};
            GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
            if (size.cx > need) need = size.cx, widest = text;
        }
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        EXPECT_LE(need, room) << what << " combo box " << GetDlgCtrlID(child) << " item \"" << widest << "\" needs "
                              << need - room << " more pixels";
    }
}

// Each field of a page or dialog shown whole; how many labels were measured.
inline int ExpectFieldsWhole(HWND parent, const std::string& what)
{
    ExpectNoOverlaps(parent, what);
    ExpectCombosShowTheirItems(parent, what);
    return ExpectLabelsWhole(parent, what);
}

}  // namespace layout_checks
