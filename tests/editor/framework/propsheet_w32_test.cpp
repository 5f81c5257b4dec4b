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

TEST(PropSheet, UnregisteredSheetReportsOnDestruction)
{
    PROP_CLASS* sheet = new PROP_CLASS(1, nullptr, nullptr);
    const int boxes = MesBoxCount();
    delete sheet;
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_EQ(LastMesBoxText(), "ウインドウの破棄に失敗！");
}

}  // namespace t_editor_framework_propsheet_w32_test
