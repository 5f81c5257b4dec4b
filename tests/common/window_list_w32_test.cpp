// The registry's message dispatch on real windows: accelerators by active
// window and focus, closed modeless sheets, showing and enabling them all.
#include <gtest/gtest.h>

#include "WindowFixtures.h"
#include "common/WindowList.h"

#include <commctrl.h>
#include <prsht.h>

namespace t_common_window_list_w32_test {

using wndtest::RecordingView;

const WORD kCmd = 4711;

// A stand-in sheet window: answers which page it shows (null once closed).
HWND g_hCurrentPage = nullptr;
int g_nIsDialogMessageAsks = 0;

LRESULT CALLBACK SheetProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == PSM_GETCURRENTPAGEHWND) return (LRESULT)g_hCurrentPage;
    if (msg == PSM_ISDIALOGMESSAGE) {
        ++g_nIsDialogMessageAsks;
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

HWND CreateSheetWindow()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = SheetProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "Q2TestSheet";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowExA(0, "Q2TestSheet", "sheet", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

class FakeSheet : public cModelessSheet {
public:
    cWindowList* m_lpList;
    HWND m_hSheet;
    std::vector<std::string>* m_lpLog;

    FakeSheet(cWindowList* list, std::vector<std::string>* log) : m_lpList(list), m_hSheet(CreateSheetWindow()), m_lpLog(log) {}
    ~FakeSheet() override
    {
        m_lpLog->push_back("deleted " + std::to_string(m_lpList->RemoveSheet(this)));
        if (m_hSheet) DestroyWindow(m_hSheet);
    }
    HWND GetSheetWnd() override { return m_hSheet; }
    int Destroy(int) override
    {
        m_lpLog->push_back("destroy");
        const int result = DestroyWindow(m_hSheet);
        m_hSheet = nullptr;
        return result;
    }
};

// The accelerator's commands among what reached the window (showing and
// focusing add paints and control notifications).
std::vector<std::string> Commands(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& s : log)
        if (s == "command " + std::to_string(kCmd)) out.push_back(s);
    return out;
}

MSG KeyMsg(HWND hWnd, UINT vk)
{
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = 1;
    return msg;
}

void Activate(HWND hWnd)
{
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetActiveWindow(hWnd);
    wndtest::Pump();
}

class WindowListTest : public testing::Test {
protected:
    cWindowList list;
    RecordingView a, b;
    HWND listBox = nullptr;
    HACCEL accel = nullptr;

    void SetUp() override
    {
        for (RecordingView* v : {&a, &b}) {
            v->SetSizeInfo(200, 150, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
            ASSERT_NE(nullptr, wndtest::CreateFor(v, 10, 10));
            v->m_Log.clear();
        }
        listBox = CreateWindowExA(0, "LISTBOX", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, a.m_hWnd, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ACCEL entry = {FVIRTKEY, VK_F2, kCmd};
        accel = CreateAcceleratorTableA(&entry, 1);
        g_hCurrentPage = nullptr;
        g_nIsDialogMessageAsks = 0;
    }
    void TearDown() override
    {
        DestroyWindow(a.m_hWnd);
        DestroyWindow(b.m_hWnd);
        DestroyAcceleratorTable(accel);
    }
};

TEST_F(WindowListTest, EmptyRegistryConsumesNothing)
{
    MSG msg = KeyMsg(a.m_hWnd, VK_F2);
    EXPECT_EQ(0, list.DispatchMessage(&msg));
    msg.message = WM_TIMER;
    EXPECT_EQ(0, list.DispatchMessage(&msg));
}

// A list box's shortcuts work only while it has the focus and its window is
// the active one.
TEST_F(WindowListTest, ControlAcceleratorNeedsFocusAndActiveWindow)
{
    a.m_AccelList.push_back({nullptr, a.m_hWnd});  // a table that failed to load is skipped
    a.m_AccelList.push_back({accel, listBox});
    list.m_WindowList.push_back(&a);
    list.m_WindowList.push_back(&b);

    Activate(a.m_hWnd);
    ASSERT_EQ(a.m_hWnd, GetActiveWindow());
    SetFocus(listBox);
    MSG msg = KeyMsg(listBox, VK_F2);
    EXPECT_EQ(1, list.DispatchMessage(&msg));
    EXPECT_EQ(1u, Commands(a.m_Log).size());

    a.m_Log.clear();
    SetFocus(a.m_hWnd);
    msg = KeyMsg(a.m_hWnd, VK_F2);
    list.DispatchMessage(&msg);  // dialog navigation may take it, the accelerator must not
    EXPECT_TRUE(Commands(a.m_Log).empty());

    // not even a window-wide table while another window is active
    a.m_AccelList.push_back({accel, a.m_hWnd});
    Activate(b.m_hWnd);
    msg = KeyMsg(a.m_hWnd, VK_F2);
    list.DispatchMessage(&msg);
    EXPECT_TRUE(Commands(a.m_Log).empty());
}

TEST_F(WindowListTest, WindowWideAcceleratorIgnoresFocus)
{
    b.m_AccelList.push_back({accel, b.m_hWnd});
    list.m_WindowList.push_back(&b);
    Activate(b.m_hWnd);
    SetFocus(nullptr);
    MSG msg = KeyMsg(b.m_hWnd, VK_F2);
    EXPECT_EQ(1, list.DispatchMessage(&msg));
    EXPECT_EQ(1u, Commands(b.m_Log).size());
}

// A page's shortcuts apply only while its sheet is active and shows it.
TEST_F(WindowListTest, PageAcceleratorOnlyOnTheShownPageOfTheActiveSheet)
{
    std::vector<std::string> log;
    FakeSheet sheet(&list, &log);
    a.m_nKind = 2;
    a.m_hSheetWnd = sheet.m_hSheet;
    a.m_AccelList.push_back({accel, a.m_hWnd});
    list.m_WindowList.push_back(&a);
    Activate(sheet.m_hSheet);
    ASSERT_EQ(sheet.m_hSheet, GetActiveWindow());

    g_hCurrentPage = b.m_hWnd;
    MSG msg = KeyMsg(a.m_hWnd, VK_F2);
    list.DispatchMessage(&msg);
    EXPECT_TRUE(Commands(a.m_Log).empty());

    g_hCurrentPage = a.m_hWnd;
    EXPECT_EQ(1, list.DispatchMessage(&msg));
    EXPECT_EQ(1u, Commands(a.m_Log).size());

    a.m_Log.clear();
    Activate(b.m_hWnd);  // the sheet is no longer active
    list.DispatchMessage(&msg);
    EXPECT_TRUE(Commands(a.m_Log).empty());
}

// The user closed a modeless sheet: the next message destroys and deletes
// it, nulls its owner's pointer and is consumed.
TEST_F(WindowListTest, ClosedSheetIsDeletedAtTheNextMessage)
{
    std::vector<std::string> log;
    FakeSheet* held = new FakeSheet(&list, &log);
    list.AddSheet(held, &held);
    g_hCurrentPage = a.m_hWnd;  // open
    MSG msg = {};
    msg.hwnd = b.m_hWnd;
    msg.message = WM_TIMER;
    EXPECT_EQ(0, list.DispatchMessage(&msg));
    EXPECT_EQ(1, g_nIsDialogMessageAsks);  // sheet navigation was asked
    ASSERT_NE(nullptr, held);

    g_hCurrentPage = nullptr;  // closed
    EXPECT_EQ(1, list.DispatchMessage(&msg));
    EXPECT_EQ(nullptr, held);
    EXPECT_EQ((std::vector<std::string>{"destroy", "deleted 1"}), log);
    EXPECT_TRUE(list.m_SheetList.empty());
    EXPECT_EQ(0, list.DispatchMessage(&msg));
}

INT_PTR CALLBACK EmptyDlgProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// A dialog with no controls, from a template in memory.
HWND CreateEmptyDialog()
{
    struct {
        DLGTEMPLATE head;
        WORD menu, cls, title;
    } tmpl = {};
    tmpl.head.style = WS_POPUP | WS_CAPTION;
    tmpl.head.cx = 100;
    tmpl.head.cy = 50;
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &tmpl.head, nullptr, EmptyDlgProc, 0);
}

TEST_F(WindowListTest, DialogNavigationSkipsWindowsWithoutHandle)
{
    RecordingView dlg;
    dlg.m_hWnd = CreateEmptyDialog();
    ASSERT_NE(nullptr, dlg.m_hWnd);
    list.m_WindowList.push_back(&dlg);
    MSG msg = KeyMsg(dlg.m_hWnd, VK_TAB);
    EXPECT_EQ(1, list.DispatchMessage(&msg));
    const HWND saved = dlg.m_hWnd;
    dlg.m_hWnd = nullptr;
    EXPECT_EQ(0, list.DispatchMessage(&msg));
    DestroyWindow(saved);
}

TEST_F(WindowListTest, ShowAllReachesWindowsAndSheets)
{
    std::vector<std::string> log;
    FakeSheet* open = new FakeSheet(&list, &log);
    FakeSheet* windowless = new FakeSheet(&list, &log);
    DestroyWindow(windowless->m_hSheet);
    windowless->m_hSheet = nullptr;
    list.AddSheet(open, &open);
    list.AddSheet(windowless, &windowless);
    list.m_WindowList.push_back(&a);
    list.m_WindowList.push_back(&b);

    list.ShowAll(1);
    EXPECT_TRUE(IsWindowVisible(a.m_hWnd));
    EXPECT_TRUE(IsWindowVisible(b.m_hWnd));
    EXPECT_TRUE(IsWindowVisible(open->m_hSheet));
    list.ShowAll(0);
    EXPECT_FALSE(IsWindowVisible(a.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(open->m_hSheet));
    EXPECT_TRUE(log.empty());

    delete open;
    delete windowless;
    EXPECT_EQ((std::vector<std::string>{"deleted 1", "deleted 1"}), log);
    EXPECT_EQ(0, list.RemoveSheet(nullptr));
}

// A real modeless property sheet of three pages, each with two edit fields,
// registered as the editor registers its sheets and their pages.
const WORD kFirstEdit = 100, kSecondEdit = 101;

INT_PTR CALLBACK PageProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// A page template with its two fields, in memory.
std::vector<WORD> PageTemplate()
{
    std::vector<WORD> t;
    auto dword = [&t](DWORD v) {
        t.push_back(LOWORD(v));
        t.push_back(HIWORD(v));
    };
    dword(WS_CHILD | DS_CONTROL | DS_3DLOOK);
    dword(0);
    t.insert(t.end(), {2, 0, 0, 160, 80, 0, 0, 0});  // 2 items, x, y, cx, cy, no menu, class or title
    for (WORD id : {kFirstEdit, kSecondEdit}) {
        if (t.size() % 2) t.push_back(0);  // items start on a DWORD
        dword(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
        dword(0);
        t.insert(t.end(), {10, (WORD)(10 + 30 * (id - kFirstEdit)), 100, 14, id, 0xFFFF, 0x0081, 0, 0});
    }
    return t;
}

class SheetOfPages : public cModelessSheet {
public:
    HWND m_hSheet = nullptr;
    HWND GetSheetWnd() override { return m_hSheet; }
    int Destroy(int) override { return DestroyWindow(m_hSheet); }
};

// The editor's message loop: the registry first, then the window.
void RunQueuedMessages(cWindowList& list)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (list.DispatchMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class SheetKeysTest : public testing::Test {
protected:
    cWindowList list;
    SheetOfPages sheet;
    std::vector<WORD> tmpl = PageTemplate();
    RecordingView pages[3];  // window records of the pages, windows made by the sheet
    BYTE keys[256] = {};

    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
        InitCommonControlsEx(&icc);
        static const char* titles[] = {"one", "two", "three"};
        PROPSHEETPAGEA psp[3] = {};
        for (int i = 0; i < 3; ++i) {
            psp[i].dwSize = sizeof(psp[i]);
            psp[i].dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
            psp[i].pResource = (LPCDLGTEMPLATEA)tmpl.data();
            psp[i].pszTitle = titles[i];
            psp[i].pfnDlgProc = PageProc;
        }
        PROPSHEETHEADERA psh = {};
        psh.dwSize = sizeof(psh);
        psh.dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
        psh.pszCaption = "sheet";
        psh.nPages = 3;
        psh.ppsp = psp;
        sheet.m_hSheet = (HWND)PropertySheetA(&psh);
        ASSERT_NE(nullptr, sheet.m_hSheet);
        // Each page's window is made when it is first shown, and registers.
        for (int i = 2; i >= 0; --i) {
            SendMessageA(sheet.m_hSheet, PSM_SETCURSEL, (WPARAM)i, 0);
            pages[i].m_hWnd = (HWND)SendMessageA(sheet.m_hSheet, PSM_INDEXTOHWND, (WPARAM)i, 0);
            ASSERT_NE(nullptr, pages[i].m_hWnd);
            pages[i].m_nKind = WNDKIND_PAGE;
            pages[i].m_hSheetWnd = sheet.m_hSheet;
            list.m_WindowList.push_back(&pages[i]);
        }
        list.m_SheetList.push_back({&sheet, nullptr, nullptr});
        Activate(sheet.m_hSheet);
        GetKeyboardState(keys);
    }
    void TearDown() override
    {
        SetKeys(false, false);
        for (RecordingView& page : pages) page.m_hWnd = nullptr;
        DestroyWindow(sheet.m_hSheet);
    }

    void SetKeys(bool ctrl, bool shift)
    {
        keys[VK_CONTROL] = keys[VK_LCONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // Tab typed into the window with the focus, with Ctrl and Shift as given.
    void TypeTab(bool ctrl, bool shift)
    {
        SetKeys(ctrl, shift);
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0x000F0001);
        PostMessageA(GetFocus(), WM_KEYUP, VK_TAB, 0xC00F0001);
        RunQueuedMessages(list);
        SetKeys(false, false);
    }
    int CurrentPage()
    {
        const HWND current = (HWND)SendMessageA(sheet.m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
        for (int i = 0; i < 3; ++i)
            if (pages[i].m_hWnd == current) return i;
        return -1;
    }
    HWND Field(int page, WORD id) { return GetDlgItem(pages[page].m_hWnd, id); }
};

// Ctrl+Tab and Ctrl+Shift+Tab switch pages even while a field of the page
// has the focus; a plain Tab walks the page's fields.
TEST_F(SheetKeysTest, CtrlTabSwitchesPagesFromAFieldAndTabWalksTheFields)
{
    ASSERT_EQ(0, CurrentPage());
    SetFocus(Field(0, kFirstEdit));
    ASSERT_EQ(Field(0, kFirstEdit), GetFocus());

    TypeTab(true, false);
    EXPECT_EQ(1, CurrentPage());
    SetFocus(Field(1, kFirstEdit));
    TypeTab(true, false);
    EXPECT_EQ(2, CurrentPage());
    SetFocus(Field(2, kSecondEdit));
    TypeTab(true, true);
    EXPECT_EQ(1, CurrentPage());
    SetFocus(Field(1, kFirstEdit));
    TypeTab(true, true);
    EXPECT_EQ(0, CurrentPage());

    SetFocus(Field(0, kFirstEdit));
    TypeTab(false, false);
    EXPECT_EQ(0, CurrentPage());
    EXPECT_EQ(Field(0, kSecondEdit), GetFocus());
    TypeTab(false, true);
    EXPECT_EQ(Field(0, kFirstEdit), GetFocus());
}

}  // namespace t_common_window_list_w32_test
