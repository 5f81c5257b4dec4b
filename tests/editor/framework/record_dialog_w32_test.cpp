// A hidden dialog whose controls are bound to the fields of a record: what
// it shows, what typing and scrolling do, and what it stores.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "editor/framework/AutoScroll.h"
#include "editor/framework/CtrlScroll.h"
#include "editor/framework/CtrlSpin.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_record_dialog_w32_test {

class RecordDialogTest : public ::testing::Test {
protected:
    cWindowList list;
    std::unique_ptr<DLG_TEST_RECORD> dlg;

    void SetUp() override
    {
        EnsureCommonControls();
        dlg.reset(new DLG_TEST_RECORD(&list));
        ASSERT_EQ(dlg->Create(0, 0), 0);  // hidden: Show's result for a window that was not visible
        ASSERT_NE(dlg->m_hWnd, nullptr);
        PumpMessages();
    }
    void TearDown() override
    {
        dlg.reset();
        PumpMessages();
    }
};

TEST_F(RecordDialogTest, ShowsTheRecord)
{
    EXPECT_EQ(dlg->Text(IDC_T_HP), "150");
    EXPECT_EQ(dlg->Text(IDC_T_RATE), "2.5");
    EXPECT_EQ(SendMessageA(dlg->Item(IDC_T_ELEM), CB_GETCURSEL, 0, 0), 1);  // value 20 in the map
    EXPECT_EQ(SendMessageA(dlg->Item(IDC_T_ELEM), CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageA(dlg->Item(IDC_T_KIND), CB_GETCURSEL, 0, 0), 1);  // 2 - offset 1
    EXPECT_EQ(SendMessageA(dlg->Item(IDC_T_FLAG), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(dlg->Item(IDC_T_VOLUME), TBM_GETPOS, 0, 0), 30);
    EXPECT_EQ(dlg->Text(IDC_T_VOLUME_EDIT), "30");
    EXPECT_EQ(dlg->Text(IDC_T_TEXT), "abc");
    EXPECT_EQ(dlg->Text(IDC_T_LEVEL), "7");
    // The number edits accept "-" and "." although the resource said ES_NUMBER.
    EXPECT_EQ(GetWindowLongA(dlg->Item(IDC_T_HP), GWL_STYLE) & ES_NUMBER, 0);
    EXPECT_EQ(GetWindowLongA(dlg->Item(IDC_T_HP_SPIN), GWL_STYLE) & UDS_SETBUDDYINT, 0);
    // The own bars and the spy follow the bound controls in the list.
    EXPECT_EQ(dlg->m_CtrlList.Count(), 2 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 2 + 1 + 1);
}

TEST_F(RecordDialogTest, TypingIsFilteredAndClampedAndStoredOnRequest)
{
    // Typing 150 into an edit with maximum 999 ... and 1500 shows 999 as soon
    // as the fourth digit is typed; letters never get in.
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_HP, "");
    dlg->Type(IDC_T_HP, "1x5a00");
    EXPECT_EQ(dlg->Text(IDC_T_HP), "999");
    // The field itself changes only when the dialog stores.
    EXPECT_EQ(dlg->m_Record.nHP, 150);

    // A minus sign alone and -0 stay shown while typing.
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_HP, "");
    dlg->Type(IDC_T_HP, "-");
    EXPECT_EQ(dlg->Text(IDC_T_HP), "-");
    dlg->Type(IDC_T_HP, "0");
    EXPECT_EQ(dlg->Text(IDC_T_HP), "-0");

    // Pasted text bypasses the character filter and is cleaned all the same.
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_HP, "12a3");
    EXPECT_EQ(dlg->Text(IDC_T_HP), "123");

    // A double keeps the typed text while typing and stores one decimal.
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_RATE, "");
    dlg->Type(IDC_T_RATE, "1.25");
    EXPECT_EQ(dlg->Text(IDC_T_RATE), "1.25");

    // An unsigned char edit reads a number above 255 as 255, then holds it
    // to its own maximum.
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_LEVEL, "300");
    EXPECT_EQ(dlg->Text(IDC_T_LEVEL), "200");

    // Combo with a value map, the combo with labels, the check boxes.
    SendMessageA(dlg->Item(IDC_T_ELEM), CB_SETCURSEL, 2, 0);
    SendMessageA(dlg->Item(IDC_T_KIND), CB_SETCURSEL, 0, 0);
    SendMessageA(dlg->Item(IDC_T_FLAG), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(dlg->Item(IDC_T_UFLAG), BM_SETCHECK, BST_CHECKED, 0);

    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Record.nHP, 123);
    EXPECT_DOUBLE_EQ(dlg->m_Record.dRate, 1.2);
    EXPECT_EQ(dlg->m_Record.nLevel, 200);
    EXPECT_EQ(dlg->m_Record.nElem, 40);
    EXPECT_EQ(dlg->m_Record.nKind, 1);
    EXPECT_EQ(dlg->m_Record.bFlag, 0);
    EXPECT_EQ(dlg->m_Record.bUFlag, 1);

    // Leaving the double edit shows the stored precision.
    SendMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_T_RATE, EN_KILLFOCUS), (LPARAM)dlg->Item(IDC_T_RATE));
    EXPECT_EQ(dlg->Text(IDC_T_RATE), "1.2");
}

TEST_F(RecordDialogTest, EmptiedEditShowsItsMinimumWhenLeft)
{
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_LEVEL, "");
    EXPECT_EQ(dlg->Text(IDC_T_LEVEL), "");
    SendMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_T_LEVEL, EN_KILLFOCUS), (LPARAM)dlg->Item(IDC_T_LEVEL));
    EXPECT_EQ(dlg->Text(IDC_T_LEVEL), "1");
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_HP, "");
    SendMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_T_HP, EN_KILLFOCUS), (LPARAM)dlg->Item(IDC_T_HP));
    EXPECT_EQ(dlg->Text(IDC_T_HP), "0");
}

TEST_F(RecordDialogTest, UpDownAddsStepTimesDeltaClamped)
{
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = dlg->Item(IDC_T_HP_SPIN);
    nm.hdr.idFrom = IDC_T_HP_SPIN;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = 3;
    SendMessageA(dlg->m_hWnd, WM_NOTIFY, IDC_T_HP_SPIN, (LPARAM)&nm);
    EXPECT_EQ(dlg->Text(IDC_T_HP), "153");
    nm.iDelta = -1000;
    SendMessageA(dlg->m_hWnd, WM_NOTIFY, IDC_T_HP_SPIN, (LPARAM)&nm);
    EXPECT_EQ(dlg->Text(IDC_T_HP), "0");
    EXPECT_EQ(dlg->m_Record.nHP, 150);
    // The walk stops at the edit that handled it: the spy after it never sees it.
    EXPECT_EQ(dlg->m_Spy.nNotifies, 0);

    // Disabling the edit through its item disables the up-down with it.
    EnableCtrl(dlg->m_EditVals, IDC_T_HP, 0);
    EXPECT_FALSE(IsWindowEnabled(dlg->Item(IDC_T_HP)));
    EXPECT_FALSE(IsWindowEnabled(dlg->Item(IDC_T_HP_SPIN)));
}

TEST_F(RecordDialogTest, SliderTellsTheDialogAndStoresOnlyOnRequest)
{
    dlg->m_nSliderCommands = 0;
    SendMessageA(dlg->Item(IDC_T_VOLUME), TBM_SETPOS, TRUE, 64);
    SendMessageA(dlg->m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 64), (LPARAM)dlg->Item(IDC_T_VOLUME));
    EXPECT_EQ(dlg->Text(IDC_T_VOLUME_EDIT), "64");
    EXPECT_EQ(dlg->m_nSliderCommands, 1);
    EXPECT_EQ(dlg->m_nLastChangedId, IDC_T_VOLUME);
    // The slider does not stop the scroll message: the spy after it sees it.
    EXPECT_EQ(dlg->m_Spy.nScrolls, 1);
    EXPECT_EQ(dlg->m_Record.nVolume, 30);
    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Record.nVolume, 64);

    EnableCtrl(dlg->m_Sliders, IDC_T_VOLUME, 0);
    EXPECT_FALSE(IsWindowEnabled(dlg->Item(IDC_T_VOLUME)));
    EXPECT_FALSE(IsWindowEnabled(dlg->Item(IDC_T_VOLUME_EDIT)));
}

TEST_F(RecordDialogTest, MultiLineTextKeepsItsLineAndLengthLimits)
{
    HWND edit = dlg->Item(IDC_T_TEXT);
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_TEXT, "");
    SendMessageA(edit, EM_SETSEL, 0, 0);
    dlg->Type(IDC_T_TEXT, "abcdefghijK");
    // The 11th character wraps into a new line.
    EXPECT_EQ(dlg->Text(IDC_T_TEXT), "abcdefghij\r\nK");
    dlg->Type(IDC_T_TEXT, "\r");
    dlg->Type(IDC_T_TEXT, "x");
    EXPECT_EQ(dlg->Text(IDC_T_TEXT), "abcdefghij\r\nK\r\nx");
    // A fourth line is refused: the text stays as it was.
    dlg->Type(IDC_T_TEXT, "\r");
    EXPECT_EQ(dlg->Text(IDC_T_TEXT), "abcdefghij\r\nK\r\nx");
    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Record.strText, "abcdefghij\r\nK\r\nx");

    // A text set by the program with too many lines is cut, not replaced by
    // the previous text.
    CTRL_EDITSTR_CLASS* ctrl = FindCtrl(dlg->m_EditStrs, IDC_T_TEXT);
    ASSERT_NE(ctrl, nullptr);
    ctrl->SetText("1\r\n2\r\n3\r\n4\r\n5");
    EXPECT_EQ(dlg->Text(IDC_T_TEXT), "1\r\n2\r\n3\r\n4");  // 10 bytes of the text set
}

TEST_F(RecordDialogTest, OneLineTextNeverSplitsADoubleByteCharacter)
{
    // Five bytes at most: "abあい" would end in half a character at 5.
    SetDlgItemTextA(dlg->m_hWnd, IDC_T_NAME, "abあい");
    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Record.strName, "abあ");
}

TEST_F(RecordDialogTest, OwnScrollBarsFollowKeysAndRepaintTheView)
{
    ASSERT_NE(dlg->m_VScroll.m_hWnd, nullptr);
    ASSERT_NE(dlg->m_HScroll.m_hWnd, nullptr);
    dlg->m_VScroll.SetRange(0, 100);
    dlg->m_VScroll.SetPage(10);
    dlg->m_HScroll.SetRange(0, 50);
    dlg->m_nPaints = 0;

    SendMessageA(dlg->m_hWnd, WM_KEYDOWN, VK_NEXT, 0);
    PumpMessages();
    EXPECT_EQ(dlg->m_VScroll.GetPos(), 10);
    EXPECT_EQ(dlg->m_nPaints, 1);
    SendMessageA(dlg->m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);
    PumpMessages();
    EXPECT_EQ(dlg->m_HScroll.GetPos(), 1);
    EXPECT_EQ(dlg->m_nPaints, 2);
    // The hook's pass-through message is taken as the key itself.
    SendMessageA(dlg->m_hWnd, WM_HOOKKEY, VK_DOWN, 0);
    PumpMessages();
    EXPECT_EQ(dlg->m_VScroll.GetPos(), 11);
    // A modeless dialog does not offer keys to its controls.
    EXPECT_EQ(dlg->m_Spy.nKeyDowns, 0);
    dlg->m_bModeless = 0;
    SendMessageA(dlg->m_hWnd, WM_KEYDOWN, VK_PRIOR, 0);
    dlg->m_bModeless = 1;
    PumpMessages();
    EXPECT_EQ(dlg->m_Spy.nKeyDowns, 1);
    EXPECT_EQ(dlg->m_VScroll.GetPos(), 1);

    // SB_THUMBPOSITION leaves the bar and needs no repaint.
    EXPECT_EQ(dlg->m_VScroll.OnScrollCode(SB_THUMBPOSITION, dlg->m_VScroll.m_hWnd), 0);
    // A scroll message for a bar that does not exist changes nothing.
    EXPECT_EQ(dlg->m_VScroll.OnScrollCode(SB_LINEDOWN, nullptr), 0);
    // A right click on the bar is swallowed (no context menu).
    EXPECT_EQ(SendMessageA(dlg->m_VScroll.m_hWnd, WM_RBUTTONUP, 0, 0), 0);
}

// Every scroll code from a known position, on a bar of range 0-100 and page
// 10: the position stays inside what the page leaves (0-91).
TEST_F(RecordDialogTest, ScrollCodesMoveTheBarInsideItsRange)
{
    CTRL_SCROLL_CLASS& bar = dlg->m_VScroll;
    ASSERT_NE(bar.m_hWnd, nullptr);
    bar.SetRange(0, 100);
    bar.SetPage(10);
    struct Case {
        const char* what;
        int from;
        WPARAM code;
        int to;
        int changed;
    } cases[] = {
        {"line down", 5, SB_LINEDOWN, 6, 1},     {"line up", 5, SB_LINEUP, 4, 1},
        {"line up at the top", 0, SB_LINEUP, 0, 0}, {"page down", 5, SB_PAGEDOWN, 15, 1},
        {"page up past the top", 5, SB_PAGEUP, 0, 1}, {"page down past the end", 88, SB_PAGEDOWN, 91, 1},
        {"line down at the end", 91, SB_LINEDOWN, 91, 0}, {"top", 40, SB_TOP, 0, 1},
        {"bottom", 40, SB_BOTTOM, 91, 1},         {"end of scroll", 40, SB_ENDSCROLL, 40, 0},
    };
    for (const Case& c : cases) {
        bar.SetPos(c.from);
        EXPECT_EQ(c.changed, bar.OnScrollCode(c.code, bar.m_hWnd)) << c.what;
        EXPECT_EQ(c.to, bar.GetPos()) << c.what;
    }
    // A code meant for another bar moves nothing.
    bar.SetPos(5);
    EXPECT_EQ(0, bar.OnScrollCode(SB_LINEDOWN, dlg->m_HScroll.m_hWnd));
    EXPECT_EQ(5, bar.GetPos());
    // Scroll tells whether it moved; MoveBy answers the position it reached.
    EXPECT_EQ(1, bar.Scroll(-3));
    EXPECT_EQ(1, bar.Scroll(-10));
    EXPECT_EQ(0, bar.GetPos());
    EXPECT_EQ(0, bar.Scroll(-1));
    EXPECT_EQ(91, bar.MoveBy(500));
    EXPECT_EQ(90, bar.MoveBy(-1));
}

template <class T> void CheckSpinRange(HWND spin, T minimum, T maximum, int wantMin, int wantMax, int negative)
{
    CTRL_SPIN_CLASS<T> ctrl;
    ctrl.m_hWnd = spin;
    ctrl.SetRange(minimum, maximum);
    int low = 7, high = 7;
    SendMessageA(spin, UDM_GETRANGE32, (WPARAM)&low, (LPARAM)&high);
    EXPECT_EQ(wantMin, low) << (double)minimum;
    EXPECT_EQ(wantMax, high) << (double)maximum;
    EXPECT_EQ(negative, ctrl.m_bNegative) << (double)minimum;
    EXPECT_EQ(minimum, ctrl.m_Min);
    EXPECT_EQ(maximum, ctrl.m_Max);
}

// The range of each field type as the up-down control is told it.
TEST_F(RecordDialogTest, SpinRangeReachesTheUpDownForEveryFieldType)
{
    HWND spin = dlg->Item(IDC_T_HP_SPIN);
    ASSERT_NE(spin, nullptr);
    CheckSpinRange<int>(spin, -5, 300, -5, 300, 1);
    CheckSpinRange<int>(spin, 0, INT_MAX, 0, INT_MAX, 0);
    CheckSpinRange<short>(spin, -32768, 32767, -32768, 32767, 1);
    CheckSpinRange<unsigned char>(spin, 0, 255, 0, 255, 0);
    // Doubles go toward zero and stop at the int range.
    CheckSpinRange<double>(spin, -1.9, 2.5, -1, 2, 1);
    CheckSpinRange<double>(spin, -3e9, 3e9, INT_MIN, INT_MAX, 1);
    CheckSpinRange<double>(spin, 0.0, 0.5, 0, 0, 0);
}

TEST_F(RecordDialogTest, DragScrollMovesTheBarsAtThePace)
{
    dlg->m_HScroll.SetRange(0, 100);
    dlg->m_HScroll.SetPos(50);
    g_AutoScrollCounters = AUTOSCROLL_COUNTERS();
    int x = -1, y = -1;
    dlg->m_Mouse.x = -40;
    dlg->m_Mouse.y = 5;
    dlg->AutoScroll(&x, &y);
    EXPECT_EQ(x, 49);
    EXPECT_EQ(y, -1);
    dlg->AutoScroll(&x, &y);
    EXPECT_EQ(x, 48);
}

TEST_F(RecordDialogTest, ChangedCtrlIdAndRouting)
{
    struct Case {
        int id, code;
        unsigned short changed;
    } cases[] = {
        {IDC_T_BUTTON, BN_CLICKED, IDC_T_BUTTON},
        {IDC_T_BUTTON, BN_DOUBLECLICKED, 0},
        {IDC_T_FLAG, BN_CLICKED, IDC_T_FLAG},
        {IDC_T_FLAG, 123, IDC_T_FLAG},
        {IDC_T_VOLUME, 77, IDC_T_VOLUME},
        {IDC_T_HP, EN_UPDATE, IDC_T_HP},
        {IDC_T_HP, EN_KILLFOCUS, 0},
        {IDC_T_TEXT, EN_UPDATE, IDC_T_TEXT},
        {IDC_T_ELEM, CBN_SELCHANGE, IDC_T_ELEM},
        {IDC_T_ELEM, CBN_DROPDOWN, 0},
        {IDC_T_VIEW, 0, 0},
        {4321, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(dlg->GetChangedCtrlId(MAKEWPARAM(c.id, c.code)), c.changed) << c.id;

    // DataToCtrlsExcept skips every control with the given control's id:
    // the button and the spy share theirs.
    dlg->m_Spy.nDataToCtrl = 0;
    dlg->DataToCtrlsExcept(FindCtrl(dlg->m_Buttons, IDC_T_BUTTON));
    EXPECT_EQ(dlg->m_Spy.nDataToCtrl, 0);
    dlg->DataToCtrls();
    EXPECT_EQ(dlg->m_Spy.nDataToCtrl, 1);
}

TEST_F(RecordDialogTest, ComboRefillKeepsOrResetsTheSelection)
{
    CTRL_COMBO_CLASS<int>* kind = FindCtrl(dlg->m_Combos, IDC_T_KIND);
    CTRL_COMBO_CLASS<int>* elem = FindCtrl(dlg->m_Combos, IDC_T_ELEM);
    ASSERT_TRUE(kind && elem);
    HWND kindWnd = dlg->Item(IDC_T_KIND);
    HWND elemWnd = dlg->Item(IDC_T_ELEM);

    // Nothing selected in a combo with offset 1 stores 0.
    SendMessageA(kindWnd, CB_SETCURSEL, (WPARAM)-1, 0);
    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Record.nKind, 0);
    // A value past the items shows no selection, whatever was selected.
    SendMessageA(kindWnd, CB_SETCURSEL, 1, 0);
    dlg->m_Record.nKind = 9;
    kind->DataToCtrl();
    EXPECT_EQ(SendMessageA(kindWnd, CB_GETCURSEL, 0, 0), CB_ERR);

    // Refilling with fewer items while a later one was selected selects the first.
    SendMessageA(kindWnd, CB_SETCURSEL, 2, 0);
    static const char* const fewer[] = {"斧", ""};
    kind->SetLabels(fewer, nullptr);
    EXPECT_EQ(SendMessageA(kindWnd, CB_GETCURSEL, 0, 0), 0);
    // Refilling with the same items keeps the selected value.
    kind->SetLabels(KindLabels(), nullptr);
    SendMessageA(kindWnd, CB_SETCURSEL, 2, 0);
    kind->SetLabels(KindLabels(), nullptr);
    EXPECT_EQ(SendMessageA(kindWnd, CB_GETCURSEL, 0, 0), 2);

    // A value map: the index beyond the map stores -1; a field value not in
    // the map leaves no selection; a new map selects item 0.
    SendMessageA(elemWnd, CB_SETCURSEL, 3, 0);
    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Record.nElem, -1);
    dlg->m_Record.nElem = 99;
    elem->DataToCtrl();
    EXPECT_EQ(SendMessageA(elemWnd, CB_GETCURSEL, 0, 0), CB_ERR);
    dlg->m_Record.nElem = 40;
    elem->SetItems(&dlg->m_ElemNames, &dlg->m_ElemMap);  // the same map: the field's item
    EXPECT_EQ(SendMessageA(elemWnd, CB_GETCURSEL, 0, 0), 2);
    VECTOR_CLASS<int> other = {5, 6, 7, 8};
    elem->SetItems(&dlg->m_ElemNames, &other);
    EXPECT_EQ(SendMessageA(elemWnd, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(elem->IndexToValue(3), 8);
    elem->SetItems(&dlg->m_ElemNames, &dlg->m_ElemMap);  // leave no pointer to the local map
}

TEST_F(RecordDialogTest, PictureKeepsItsSizeAndZOrderFollowsTheList)
{
    RECT rc = {};
    GetClientRect(dlg->Item(IDC_T_VIEW), &rc);
    EXPECT_EQ(dlg->m_Picture.m_BackSurface.m_nWidth, rc.right);
    EXPECT_EQ(dlg->m_Picture.m_BackSurface.m_nHeight, rc.bottom);
    EXPECT_NE(dlg->m_Picture.m_WndSurface.m_hDC, nullptr);

    const unsigned short ids[] = {IDC_T_NAME, IDC_T_HP, IDC_T_RATE, 0};
    dlg->SetCtrlZOrder(ids);
    EXPECT_EQ(GetWindow(dlg->Item(IDC_T_NAME), GW_HWNDNEXT), dlg->Item(IDC_T_HP));
    EXPECT_EQ(GetWindow(dlg->Item(IDC_T_HP), GW_HWNDNEXT), dlg->Item(IDC_T_RATE));

    // A point on the right and bottom edge of the window rectangle hits.
    RECT wr = {};
    GetWindowRect(dlg->Item(IDC_T_BUTTON), &wr);
    CTRL_BUTTON_CLASS* button = FindCtrl(dlg->m_Buttons, IDC_T_BUTTON);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->HitTest(POINT{wr.right, wr.bottom}), 1);
    EXPECT_EQ(button->HitTest(POINT{wr.right + 1, wr.bottom}), 0);
    CTRL_LABEL_CLASS unattached;
    unattached.SetSize(10, 10);  // no window: nothing happens
}

TEST_F(RecordDialogTest, UnknownControlIdIsReportedAndTheEditorLivesOn)
{
    HWND mainWnd = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(mainWnd, nullptr);
    HWND savedMain = g_hMainWnd;
    g_hMainWnd = mainWnd;
    const int closes = g_nMainWindowCloseRequests;

    EXPECT_EQ(FindCtrl(dlg->m_EditVals, 4242), nullptr);
    EnableCtrl(dlg->m_Checks, 4243, 0);
    ShowCtrl(dlg->m_Buttons, 4244, 0);

    EXPECT_TRUE(IsWindow(mainWnd));
    EXPECT_EQ(g_nMainWindowCloseRequests, closes);
    std::ifstream report("Report_Test.txt", std::ios::binary);
    std::stringstream text;
    text << report.rdbuf();
    EXPECT_NE(text.str().find("コントロールID 【4242】 が見つかりません！"), std::string::npos);
    EXPECT_NE(text.str().find("【4244】"), std::string::npos);
    // The first of two items with one id is found.
    EXPECT_EQ(FindCtrl(dlg->m_EditVals, IDC_T_HP), &dlg->m_EditVals[0].m_Ctrl);

    g_hMainWnd = savedMain;
    DestroyWindow(mainWnd);
}

TEST_F(RecordDialogTest, OpeningAgainRegistersOnceAndCloseUnregisters)
{
    EXPECT_EQ(list.m_WindowList.Count(), 1);
    HWND first = dlg->m_hWnd;
    dlg->Create(0, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(first));
    ASSERT_NE(dlg->m_hWnd, nullptr);
    EXPECT_EQ(list.m_WindowList.Count(), 1);
    // A dialog that has a window is not opened modal on top.
    EXPECT_EQ(dlg->DoModal(0), 0);

    const int boxes = MesBoxCount();
    dlg->Close();
    EXPECT_EQ(dlg->m_hWnd, nullptr);
    EXPECT_EQ(list.m_WindowList.Count(), 0);
    EXPECT_EQ(MesBoxCount(), boxes);
}

// The others are held as the dialog is made and hidden only once it is
// shown, and so active: hidden before, the window worked in would hand the
// activation to the next window, which may be another program's. The
// dialog, registered as it is made, stays shown; one closed before it was
// shown hid nothing.
TEST(RecordDialog, HideAndDisableFlagsActOnTheOtherWindowsWhileOpen)
{
    EnsureCommonControls();
    cWindowList list;
    WND_CLASS other;
    other.m_hWnd = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
    list.m_WindowList.push_back(&other);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "closed unseen");
        DLG_TEST_RECORD dlg(&list);
        dlg.Create(DLGFLAG_HIDEOTHERS | DLGFLAG_DISABLEOTHERS, 0);
        EXPECT_TRUE(IsWindowVisible(other.m_hWnd));
        EXPECT_FALSE(IsWindowEnabled(other.m_hWnd));
        if (shown) {
            dlg.Show(1);
            EXPECT_FALSE(IsWindowVisible(other.m_hWnd));
            EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
            EXPECT_EQ(dlg.m_hWnd, GetActiveWindow());
        }
        dlg.Close();
        EXPECT_TRUE(IsWindowVisible(other.m_hWnd));
        EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
        EXPECT_EQ(list.m_WindowList.Count(), 1);
    }
    DestroyWindow(other.m_hWnd);
    PumpMessages();
}

}  // namespace t_editor_framework_record_dialog_w32_test
