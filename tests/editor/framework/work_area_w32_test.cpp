// Dialogs and property sheets open on the monitor their owner is on, kept
// inside and fitted to that monitor's work area, while a window at a place
// of its own stays on its own monitor: one right of the primary monitor and
// one at negative coordinates, faked beside the one Xvfb gives; and with no
// fake, the system's own monitor.
#include <gtest/gtest.h>

#include "editor/framework/PropSheet.h"
#include "tests/common/MonitorFixtures.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_work_area_w32_test {

// Each dialog class has its own instance: the owner and what it opens are
// two classes.
template <int N> class DLG_AT : public DLG_BASE<DLG_AT<N>> {
public:
    DLG_AT(DLG_CLASS* parent, cWindowList* list) : DLG_BASE<DLG_AT<N>>(IDD_TEST_RECORD, parent, WNDKIND_DIALOG, list)
    {
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        this->m_bInitialized = 1;
    }
};
typedef DLG_AT<1> DLG_OWNER;
typedef DLG_AT<2> DLG_OWNED;

template <int ID> class TEST_PAGE : public DLG_BASE<TEST_PAGE<ID>> {
public:
    explicit TEST_PAGE(cWindowList* list) : DLG_BASE<TEST_PAGE<ID>>(ID, nullptr, WNDKIND_PAGE, list) {}
};

class TEST_SHEET : public PROP_CLASS {
public:
    TEST_SHEET(DLG_CLASS* owner, cWindowList* list, TEST_SHEET** holder) : PROP_CLASS(1, owner, list)
    {
        m_lpSelf = this;
        list->AddSheet(this, holder);
    }
};

RECT WindowRect(HWND wnd)
{
    RECT rc = {};
    GetWindowRect(wnd, &rc);
    return rc;
}

::testing::AssertionResult Inside(const RECT& rc, const cRect& area)
{
    if (rc.left >= area.left && rc.top >= area.top && rc.right <= area.right && rc.bottom <= area.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom
                                         << ") outside (" << area.left << "," << area.top << ")-(" << area.right
                                         << "," << area.bottom << ")";
}

class WorkAreaTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureCommonControls(); }
    void TearDown() override
    {
        delete m_lpOwner;
        m_lpOwner = nullptr;
        PumpMessages();
    }
    // The owner, its top-left corner at (x, y).
    DLG_OWNER* OpenOwner(int x, int y)
    {
        m_lpOwner = new DLG_OWNER(nullptr, &m_Windows);
        m_lpOwner->Create(0, SW_SHOWNA);
        SetWindowPos(m_lpOwner->m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return m_lpOwner;
    }

    cWindowList m_Windows;
    DLG_OWNER* m_lpOwner = nullptr;
};

// The primary monitor as the fake has it: shorter than the others, so that
// a sheet that fits them would not fit it.
const cRect kPrimary = MakeRect(0, 0, 1024, 600);

struct Case {
    const char* name;
    cRect monitor;  // the owner's, beside the primary one
    int ownerX, ownerY;
};
const Case kCases[] = {
    {"right, near its corner", MakeRect(1366, 0, 2646, 984), 1400, 20},
    {"right, at its far edges", MakeRect(1366, 0, 2646, 984), 2300, 700},
    {"left, at negative coordinates", MakeRect(-1280, 0, 0, 1024), -1250, 20},
    {"left, at its far edges", MakeRect(-1280, 0, 0, 1024), -300, 750},
};

TEST_F(WorkAreaTest, ADialogOpensOnItsOwnersMonitorInsideItsWorkArea)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeMonitors monitors({kPrimary, c.monitor});
        DLG_OWNER* owner = OpenOwner(c.ownerX, c.ownerY);
        DLG_OWNED* owned = new DLG_OWNED(owner, &m_Windows);
        owned->Create(0, SW_SHOWNA);
        ASSERT_NE(owned->m_hWnd, nullptr);
        EXPECT_TRUE(Inside(WindowRect(owned->m_hWnd), c.monitor));
        delete owned;
        delete m_lpOwner;
        m_lpOwner = nullptr;
        PumpMessages();
    }
}

TEST_F(WorkAreaTest, ASheetIsFittedToItsOwnersMonitorAndOpensOnIt)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeMonitors monitors({kPrimary, c.monitor});
        DLG_OWNER* owner = OpenOwner(c.ownerX, c.ownerY);
        // Taller than the primary monitor's work area, not than the owner's.
        TEST_PAGE<IDD_TEST_PAGE1> page1(&m_Windows);
        TEST_PAGE<IDD_TEST_TALL_PAGE> tall(&m_Windows);
        TEST_SHEET* sheet = nullptr;
        sheet = new TEST_SHEET(owner, &m_Windows, &sheet);
        sheet->m_Pages = {&page1, &tall};
        sheet->Create();
        ASSERT_NE(sheet->m_hSheet, nullptr);
        const RECT rc = WindowRect(sheet->m_hSheet);
        EXPECT_TRUE(Inside(rc, c.monitor));
        EXPECT_GT(rc.bottom - rc.top, kPrimary.bottom - kPrimary.top);
        // Its pages keep the font of their templates: they fit as they are.
        for (size_t i = 0; i < sheet->m_Templates.size(); ++i)
            EXPECT_EQ(9, DlgTemplateFontSize(sheet->m_Templates[i], sheet->m_TemplateSizes[i])) << i;
        sheet->Destroy();
        delete sheet;
        delete m_lpOwner;
        m_lpOwner = nullptr;
        PumpMessages();
    }
}

// A window without an owner placed where it was left (the main window)
// stays on that monitor, pulled inside its work area only where it crosses
// an edge.
TEST_F(WorkAreaTest, AWindowAtItsSavedPlaceStaysOnThatMonitor)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeMonitors monitors({kPrimary, c.monitor});
        DLG_OWNER* window = new DLG_OWNER(nullptr, &m_Windows);
        m_lpOwner = window;
        window->m_nSavePosX = c.ownerX;
        window->m_nSavePosY = c.ownerY;
        window->Create(0, SW_SHOWNA);
        const RECT rc = WindowRect(window->m_hWnd);
        EXPECT_TRUE(Inside(rc, c.monitor));
        if (c.ownerX + (rc.right - rc.left) < c.monitor.right && c.ownerY + (rc.bottom - rc.top) < c.monitor.bottom) {
            EXPECT_EQ(c.ownerX, rc.left);
            EXPECT_EQ(c.ownerY, rc.top);
        }
        delete m_lpOwner;
        m_lpOwner = nullptr;
        PumpMessages();
    }
}

// A window owned by one the author cannot see, as the editor's main window
// is by its frame far off screen, comes back at its place on any monitor,
// and one without a place opens on the primary monitor: the frame decides
// no monitor, though the far one is the nearest to it.
TEST_F(WorkAreaTest, AnOwnerOffEveryMonitorDecidesNone)
{
    const cRect second = MakeRect(1366, 0, 2646, 984);
    FakeMonitors monitors({kPrimary, second});
    const HWND frame = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 9999, 9999, 200, 100, nullptr,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(second.left, ReadWorkArea(frame).left);
    const struct {
        const char* name;
        int x, y;
        const cRect* on;
    } cases[] = {{"on the primary", 100, 100, &kPrimary},
                 {"on the second", 1500, 120, &second},
                 {"without a place", NO_SAVED_POS, NO_SAVED_POS, &kPrimary}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DLG_OWNED* window = new DLG_OWNED(nullptr, &m_Windows);
        window->m_hParentWnd = frame;
        window->m_nSavePosX = c.x;
        window->m_nSavePosY = c.y;
        window->Create(0, SW_SHOWNA);
        const RECT rc = WindowRect(window->m_hWnd);
        EXPECT_TRUE(Inside(rc, *c.on));
        if (c.x != NO_SAVED_POS) {
            EXPECT_EQ(c.x, rc.left);
            EXPECT_EQ(c.y, rc.top);
        }
        delete window;
        PumpMessages();
    }
    DestroyWindow(frame);
}

// A palette, owned by the main window, comes back at its place on its own
// monitor, whichever monitor the main window is on.
TEST_F(WorkAreaTest, AnOwnedWindowAtItsSavedPlaceStaysOnItsOwnMonitor)
{
    const cRect second = MakeRect(-1280, 0, 0, 1024);
    const struct {
        const char* name;
        int ownerX, ownerY, x, y;
    } cases[] = {{"owner on the primary", 100, 100, -1000, 50}, {"owner on the second", -1250, 20, 300, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMonitors monitors({kPrimary, second});
        DLG_OWNER* owner = OpenOwner(c.ownerX, c.ownerY);
        DLG_OWNED* palette = new DLG_OWNED(owner, &m_Windows);
        palette->m_nSavePosX = c.x;
        palette->m_nSavePosY = c.y;
        palette->Create(0, SW_SHOWNA);
        const RECT rc = WindowRect(palette->m_hWnd);
        EXPECT_EQ(c.x, rc.left);
        EXPECT_EQ(c.y, rc.top);
        delete palette;
        delete m_lpOwner;
        m_lpOwner = nullptr;
        PumpMessages();
    }
}

// With no fake, the monitor the system gives (Wine has one): an owner
// placed off it still has its dialogs and sheets opened on it.
TEST_F(WorkAreaTest, WithoutFakeMonitorsTheSystemsMonitorIsAsked)
{
    ASSERT_EQ(nullptr, g_lpfnWorkAreasOverride);
    RECT rc = {};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0));
    const cRect work = MakeRect(rc.left, rc.top, rc.right, rc.bottom);
    for (const int x : {work.right + 500, work.left - 2000}) {
        SCOPED_TRACE(x);
        DLG_OWNER* owner = OpenOwner(x, 10);
        const cRect asked = ReadWorkArea(owner->m_hWnd);
        EXPECT_EQ(work.left, asked.left);
        EXPECT_EQ(work.top, asked.top);
        EXPECT_EQ(work.right, asked.right);
        EXPECT_EQ(work.bottom, asked.bottom);
        DLG_OWNED* owned = new DLG_OWNED(owner, &m_Windows);
        owned->Create(0, SW_SHOWNA);
        EXPECT_TRUE(Inside(WindowRect(owned->m_hWnd), work));
        delete owned;
        TEST_PAGE<IDD_TEST_PAGE1> page1(&m_Windows);
        TEST_SHEET* sheet = nullptr;
        sheet = new TEST_SHEET(owner, &m_Windows, &sheet);
        sheet->m_Pages = {&page1};
        sheet->Create();
        EXPECT_TRUE(Inside(WindowRect(sheet->m_hSheet), work));
        sheet->Destroy();
        delete sheet;
        delete m_lpOwner;
        m_lpOwner = nullptr;
        PumpMessages();
    }
}

}  // namespace t_editor_framework_work_area_w32_test
