// A modeless property sheet of two dialog pages with scaled templates.
#include <gtest/gtest.h>

#include "common/MesBox.h"
#include "editor/framework/PropSheet.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_propsheet_w32_test {

// Two page classes: each dialog class has its own instance pointer.
template <int ID> class TEST_PAGE : public DLG_BASE<TEST_PAGE<ID>> {
public:
    int m_nInits = 0;
    explicit TEST_PAGE(cWindowList* list) : DLG_BASE<TEST_PAGE<ID>>(ID, nullptr, WNDKIND_PAGE, list) {}
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        ++m_nInits;
        this->m_bInitialized = 1;
    }
};

class TEST_SHEET : public PROP_CLASS {
public:
    TEST_SHEET(int modeless, cWindowList* list, TEST_SHEET** holder) : PROP_CLASS(modeless, nullptr, list)
    {
        m_lpSelf = this;
        list->AddSheet(this, holder);
    }
};

int Word(const unsigned char* t, int at) { return t[at] | (t[at + 1] << 8); }

TEST(PropSheet, PagesAreMadeFromScaledCopiesAndTheSheetIsModeless)
{
    EnsureCommonControls();
    cWindowList list;
    TEST_PAGE<IDD_TEST_PAGE1> page1(&list);
    TEST_PAGE<IDD_TEST_PAGE2> page2(&list);
    TEST_SHEET* sheet = nullptr;
    sheet = new TEST_SHEET(0, &list, &sheet);
    sheet->m_Pages = {&page1, &page2};
    g_dSheetRateX = 1.25;
    g_dSheetRateY = 1.1;
    sheet->Create();
    g_dSheetRateX = 1.0;
    g_dSheetRateY = 1.0;
    ASSERT_NE(sheet->m_hSheet, nullptr);  // returned at once: modeless although made with 0
    EXPECT_EQ(sheet->m_bModeless, 1);
    ASSERT_EQ(sheet->m_Templates.Count(), 2);
    EXPECT_EQ(Word(sheet->m_Templates[0], 22), 375);  // 1.25 x 300
    EXPECT_EQ(Word(sheet->m_Templates[0], 24), 132);  // 1.1 x 120
    EXPECT_EQ(Word(sheet->m_Templates[1], 22), 378);  // 1.25 x 303, cut
    EXPECT_EQ(page1.m_bModeless, 1);
    EXPECT_EQ(page1.m_nInits, 1);
    EXPECT_EQ(page1.m_hSheetWnd, sheet->m_hSheet);
    EXPECT_EQ(GetWindowLongPtrA(sheet->m_hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);

    EXPECT_EQ(sheet->GetCurPage(), 0);
    SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, 1, 0);
    PumpMessages();
    EXPECT_EQ(sheet->GetCurPage(), 1);

    sheet->AddStyle(WS_DISABLED);
    EXPECT_FALSE(IsWindowEnabled(sheet->m_hSheet));
    sheet->RemoveStyle(WS_DISABLED);
    EXPECT_TRUE(IsWindowEnabled(sheet->m_hSheet));

    EXPECT_NE(sheet->Destroy(), 0);
    EXPECT_EQ(sheet->m_hSheet, nullptr);
    EXPECT_EQ(sheet->Destroy(), 0);  // no window any more
    const int boxes = MesBoxCount();
    delete sheet;
    EXPECT_EQ(MesBoxCount(), boxes);  // it was registered
    EXPECT_EQ(list.m_SheetList.Count(), 0);
    PumpMessages();
}

// Pages with close work of their own, which their sheet owns and deletes,
// as the database sheet's pages are.
template <int ID> class CLOSING_PAGE : public DLG_BASE<CLOSING_PAGE<ID>> {
public:
    int* m_pClosed;
    CLOSING_PAGE(cWindowList* list, int* closed)
        : DLG_BASE<CLOSING_PAGE<ID>>(ID, nullptr, WNDKIND_PAGE, list), m_pClosed(closed)
    {
    }
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_DESTROY) ++*m_pClosed;
        return DLG_BASE<CLOSING_PAGE<ID>>::WndProc(hWnd, msg, wParam, lParam);
    }
};

class OWNING_SHEET : public PROP_CLASS {
public:
    CLOSING_PAGE<IDD_TEST_PAGE1>* m_lpFirst;
    CLOSING_PAGE<IDD_TEST_PAGE2>* m_lpSecond;
    OWNING_SHEET(cWindowList* list, OWNING_SHEET** holder, int* closed) : PROP_CLASS(1, nullptr, list)
    {
        m_lpSelf = this;
        list->AddSheet(this, holder);
        m_lpFirst = new CLOSING_PAGE<IDD_TEST_PAGE1>(list, &closed[0]);
        m_lpSecond = new CLOSING_PAGE<IDD_TEST_PAGE2>(list, &closed[1]);
        m_Pages = {m_lpFirst, m_lpSecond};
    }
    ~OWNING_SHEET() override
    {
        DeleteAndNull(&m_lpFirst);
        DeleteAndNull(&m_lpSecond);
    }
};

// An open sheet holds the editor's other windows. However it goes, closed
// first or deleted while open, its window and its pages' windows are
// destroyed while the pages are whole, so each page's close work runs
// once, and the windows it held take input again.
TEST(PropSheet, ASheetGoesWithItsPagesClosedOnceAndGivesTheOtherWindowsBack)
{
    EnsureCommonControls();
    cWindowList list;
    const HWND other = CreateWindowA("STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                     nullptr, nullptr);
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "closed, then deleted" : "deleted while open");
        int closed[2] = {0, 0};
        OWNING_SHEET* sheet = nullptr;
        sheet = new OWNING_SHEET(&list, &sheet, closed);
        sheet->Create();
        ASSERT_NE(sheet->m_hSheet, nullptr);
        const HWND window = sheet->m_hSheet;
        SendMessageA(window, PSM_SETCURSEL, 1, 0);  // both pages made
        EXPECT_FALSE(IsWindowEnabled(other));
        EXPECT_TRUE(IsWindowEnabled(window));
        if (closedFirst) sheet->Destroy();
        DeleteAndNull(&sheet);
        EXPECT_EQ(closed[0], 1);
        EXPECT_EQ(closed[1], 1);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_TRUE(IsWindowEnabled(other));
        EXPECT_EQ(list.m_SheetList.Count(), 0);
        PumpMessages();
    }
    DestroyWindow(other);
}

TEST(PropSheet, UnregisteredSheetReportsOnDestruction)
{
    PROP_CLASS* sheet = new PROP_CLASS(1, nullptr, nullptr);
    const int boxes = MesBoxCount();
    delete sheet;
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_EQ(LastMesBoxText(), "ウインドウの破棄に失敗！");
}

}  // namespace t_editor_framework_propsheet_w32_test
