// The class page and the skill-group page over a copy of the template
// project with two skill groups of their own ("剣": categories 斬 and 突,
// seven skills; "魔": one category, two skills): the normal-attack and
// compatibility combos, the graphic picker and the coloured character, the
// own-slot and slot dialogs, the group limits and the slot list's texts.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "editor/SelectGraphic.h"
#include "editor/database/DlgCateg.h"
#include "editor/database/DlgOrgSlot.h"
#include "editor/database/DlgSense.h"
#include "editor/database/DlgSlot.h"
#include "editor/framework/DlgInput.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"
#include "tests/editor/database/ModalAnswer.h"

namespace t_editor_database_class_pages_w32_test {

// Tab positions counted from 0: the class page is the sheet's first tab and the skill-group page
// its fifth.
const int kClassTab = 0;
const int kSkillTab = 4;

void Choose(HWND window, int id, int item)
{
    // CB_SETCURSEL alone sends the parent no CBN_SELCHANGE, so the change is sent by hand and the
    // page reacts as if the user had picked the item.
    SendDlgItemMessageA(window, id, CB_SETCURSEL, item, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)GetDlgItem(window, id));
}
int Chosen(HWND window, int id) { return (int)SendDlgItemMessageA(window, id, CB_GETCURSEL, 0, 0); }
int ComboCount(HWND window, int id) { return (int)SendDlgItemMessageA(window, id, CB_GETCOUNT, 0, 0); }
void SetCheck(HWND window, int id, int on)
{
    // CheckDlgButton only sets the state and notifies nobody; the Click that follows is how the
    // page learns of the new state.
    CheckDlgButton(window, id, on ? BST_CHECKED : BST_UNCHECKED);
    Click(window, id);
}
bool Enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != FALSE; }
void TypeInto(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }

// The trackbar dragged to the position, as the user's drag tells the page.
void Drag(HWND page, int id, int position)
{
    HWND bar = GetDlgItem(page, id);
    // TBM_SETPOS moves the thumb without telling the page, so the WM_HSCROLL below carries the
    // same position as the end of a drag.
    SendMessageA(bar, TBM_SETPOS, TRUE, position);
    SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), (LPARAM)bar);
}

// An acquisition condition naming only category c; every other field keeps its default.
cAcqCond Cond(int c)
{
    cAcqCond cond;
    cond.m_nCateg = c;
    return cond;
}

class ClassPagesTest : public DbSheetFixture {
protected:
    // The sheet in front and painted, its previews drawn, as a picture for
    // people to look at.
    void Shoot(const char* name)
    {
        ShowWindow(sheet->m_hSheet, SW_SHOWNORMAL);
        SetWindowPos(sheet->m_hSheet, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        RedrawWindow(sheet->m_hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
        sheet->OnIdle(1);
        SaveWindowShot(sheet->m_hSheet, name);
        HoldForScreenshot(sheet->m_hSheet, [this] { Pump(); });
    }

    void SetUp() override
    {
        DbSheetFixture::SetUp();
        // The template's groups are replaced by the two the tests below count on, so the combo
        // sizes and row texts are fixed.
        g_SkillGroupList.clear();
        g_SkillGroupList.Resize(2);
        cSkillList& sword = g_SkillGroupList[0];
        sword.m_strName = "剣";
        sword.m_CategList.Resize(2);
        sword.m_CategList[0].m_strName = "斬";
        sword.m_CategList[1].m_strName = "突";
        // Eight entries, of which the attack-skill combo lists seven (the first test counts 7), so
        // element 0 is not offered there.
        sword.m_SkillList.Resize(8);
        // One limited slot over categories 0 and 1, not all categories, which the skill page shows
        // as the row "1 斬 突 ".
        sword.m_nSlotType = SLOTTYPE_LIMITED;
        sword.m_SlotList.Resize(1);
        sword.m_SlotList[0].m_bAllCateg = 0;
        sword.m_SlotList[0].m_AcqCondList = {Cond(0), Cond(1)};
        cSkillList& magic = g_SkillGroupList[1];
        magic.m_strName = "魔";
        // Indexed without a Resize, so this relies on the new group already holding a first
        // category.
        magic.m_CategList[0].m_strName = "炎";
        // Three entries, of which the combo lists two once this group is chosen.
        magic.m_SkillList.Resize(3);
        // Only grows the list, so a template with more classes keeps them and class 1 always
        // exists.
        if (g_ClassList.Count() < 2) g_ClassList.Resize(2);
        cClass& fighter = g_ClassList[1];
        fighter.Normalize();
        fighter.m_nAttackGroup = 0;
        // Skill 6 is shown as combo item 5: the items start at skill 1.
        fighter.m_nAttackSkill = 6;
        // The first own-slot list is switched on with one slot over category 突 only, giving the
        // class page's first row "剣 - 突 ".
        fighter.m_OrgSlotList[0].m_bUseOwn = 1;
        fighter.m_OrgSlotList[0].m_SlotList.Resize(1);
        fighter.m_OrgSlotList[0].m_SlotList[0].m_AcqCondList = {Cond(1)};
        // Every own list's first slot is cleared of "all categories", so no row reads as unlimited
        // before a test changes it.
        for (cOrgSlotList& own : fighter.m_OrgSlotList) own.m_SlotList[0].m_bAllCateg = 0;
    }
};

TEST_F(ClassPagesTest, AttackCombosFollowTheGroupAndTheChecks)
{
    Open();
    HWND page = ShowTab(kClassTab);
    EXPECT_EQ(ComboCount(page, IDC_CLASS_ATTACK_SKILL), 7);
    EXPECT_EQ(Chosen(page, IDC_CLASS_ATTACK_SKILL), 5);

    // The other group's skills at once; skill 6 lies past them.
    Choose(page, IDC_CLASS_ATTACK_GROUP, 1);
    // Group 1 has only skills 1 and 2, so skill 6 cannot stay chosen and the first item is taken.
    EXPECT_EQ(ComboCount(page, IDC_CLASS_ATTACK_SKILL), 2);
    EXPECT_EQ(Chosen(page, IDC_CLASS_ATTACK_SKILL), 0);

    SetCheck(page, IDC_CLASS_NO_ATTACK, 1);
    EXPECT_FALSE(Enabled(page, IDC_CLASS_ATTACK_GROUP));
    EXPECT_FALSE(Enabled(page, IDC_CLASS_ATTACK_SKILL));
    SetCheck(page, IDC_CLASS_NO_ATTACK, 0);
    EXPECT_TRUE(Enabled(page, IDC_CLASS_ATTACK_GROUP));
    EXPECT_TRUE(Enabled(page, IDC_CLASS_ATTACK_SKILL));

    // "なし" greys the symbol, which keeps its number.
    ASSERT_GE(ComboCount(page, IDC_CLASS_COMPATI), 2);
    Choose(page, IDC_CLASS_COMPATI, 1);
    Choose(page, IDC_CLASS_COMPATI_SYMBOL, 3);
    EXPECT_TRUE(Enabled(page, IDC_CLASS_COMPATI_SYMBOL));
    Choose(page, IDC_CLASS_COMPATI, 0);
    EXPECT_FALSE(Enabled(page, IDC_CLASS_COMPATI_SYMBOL));
    EXPECT_EQ(Chosen(page, IDC_CLASS_COMPATI_SYMBOL), 3);

    Apply();
    const cClass& fighter = g_ClassList[1];
    EXPECT_EQ(fighter.m_nAttackGroup, 1);
    // Item 0 of group 1 is stored as skill 1, the same item-plus-one numbering as above.
    EXPECT_EQ(fighter.m_nAttackSkill, 1);
    EXPECT_EQ(fighter.m_nCompatiType, 0);
    // The symbol chosen before "なし" is stored even though its combo was greyed.
    EXPECT_EQ(fighter.m_nCompatSymbol, 3);
    // The class keeps the number of its place in the list.
    EXPECT_EQ(fighter.m_nId, 1);
}

TEST_F(ClassPagesTest, PickedGraphicIsClampedAndTheCharacterRebuiltOnlyWhenItChanges)
{
    Open();
    HWND page = ShowTab(kClassTab);
    DLG_DBCLASS* classes = sheet->m_lpClass;
    // The cursor is put on the point as well as sent in the messages, so anything that reads the
    // cursor position sees the same cell as the mouse messages.
    const auto clickFirstCell = [](HWND picker) {
        POINT at = {20, 20};
        ClientToScreen(picker, &at);
        SetCursorPos(at.x, at.y);
        SendMessageA(picker, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
        SendMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    };
    SetDlgItemTextA(page, IDC_CLASS_GRAPHIC, "40");
    ASSERT_TRUE(Answer(Instance<DLG_SELECTGRAPHIC>, clickFirstCell, IDC_CANCEL,
                       [&] { Click(page, IDC_CLASS_GRAPHIC_PICK); }));
    char shown[16] = "";
    GetDlgItemTextA(page, IDC_CLASS_GRAPHIC, shown, sizeof(shown));
    // The typed 40 is gone: the field holds the picker's first cell, numbered 1.
    EXPECT_STREQ(shown, "1");

    // Counted from the current total, since opening the page may already have built the character.
    const int builds = classes->m_nColoredCharaBuilds;
    Drag(page, IDC_CLASS_HUE, 120);
    EXPECT_EQ(classes->m_nColoredCharaBuilds, builds + 1);
    Drag(page, IDC_CLASS_SATURATION, -40);
    EXPECT_EQ(classes->m_nColoredCharaBuilds, builds + 2);
    // The same saturation again changes nothing, so no rebuild; the fly check is no colour setting
    // and adds none either.
    Drag(page, IDC_CLASS_SATURATION, -40);
    Click(page, IDC_CLASS_FLY);
    EXPECT_EQ(classes->m_nColoredCharaBuilds, builds + 2);

    Apply();
    EXPECT_EQ(g_ClassList[1].m_nGraphic, 1);
    EXPECT_EQ(g_ClassList[1].m_nHue, 120);
    EXPECT_EQ(g_ClassList[1].m_nSaturation, -40);
    Shoot("class_page");
}

TEST_F(ClassPagesTest, SenseAndResistanceEditsReachTheClassThroughTheNumberPrompt)
{
    Open();
    HWND page = ShowTab(kClassTab);
    HWND senses = GetDlgItem(page, IDC_CLASS_SENSE_LIST);
    // Row format: group name, then each category with the class's sense value for it.
    ASSERT_EQ(ListRows(senses)[0], "剣 - 斬0 突0 ");
    const auto typeNumber = [](const char* number) {
        return [number](HWND prompt) { SetDlgItemTextA(prompt, IDC_INPUT_EDIT, number); };
    };

    std::vector<std::string> rows;
    // Row 1 of the sense dialog is category 突; the 150 typed into the number prompt is stored as
    // 99.
    const auto editSecond = [&](HWND dialog) {
        SelectRow(dialog, IDC_SENSE_LIST, 1);
        // Senses end at 99.
        ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeNumber("150"), IDC_OK, [&] { Click(dialog, IDC_SENSE_EDIT); }));
        rows = ListRows(GetDlgItem(dialog, IDC_SENSE_LIST));
    };
    SelectRow(page, IDC_CLASS_SENSE_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_SENSE>, editSecond, IDC_CANCEL, [&] { Click(page, IDC_CLASS_SENSE_EDIT); }));
    // Cancel drops the edit: the dialog's rows showed 99, but the page's row still reads 突0.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 斬 0", "2 突 99", kTrail}));
    EXPECT_EQ(ListRows(senses)[0], "剣 - 斬0 突0 ");
    ASSERT_TRUE(Answer(Instance<DLG_SENSE>, editSecond, IDC_OK, [&] { Click(page, IDC_CLASS_SENSE_EDIT); }));
    EXPECT_EQ(ListRows(senses)[0], "剣 - 斬0 突99 ");

    HWND elems = GetDlgItem(page, IDC_CLASS_ELEM_LIST);
    ASSERT_GE(ListRows(elems).size(), 2u);
    SelectRow(page, IDC_CLASS_ELEM_LIST, 0);
    // Row 0 of the element list edits m_ElemRate[1], and the 1500 typed is stored as 999.
    ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeNumber("1500"), IDC_OK, [&] { Click(page, IDC_CLASS_ELEM_EDIT); }));
    Apply();
    const cClass& fighter = g_ClassList[1];
    EXPECT_EQ(fighter.m_Sense[0][1], 99);
    EXPECT_EQ(fighter.m_ElemRate[1], 999);
}

TEST_F(ClassPagesTest, SlotEditedThenOwnSlotsCancelledLeavesTheClass)
{
    Open();
    HWND page = ShowTab(kClassTab);
    HWND rows = GetDlgItem(page, IDC_CLASS_SLOT_LIST);
    ASSERT_EQ(ListRows(rows)[0], "剣 - 突 ");

    std::vector<std::string> slotRows;
    // Collects the own-slot list's rows before the slot edit and then row 0 after it, three
    // strings in all when the dialog holds one slot and the trailing row.
    const auto editSlot = [&](HWND own) {
        slotRows = ListRows(GetDlgItem(own, IDC_ORGSLOT_LIST));
        const auto addCateg = [](HWND slot) {
            Choose(slot, IDC_SLOT_CATEG_CHOICE, 0);
            Click(slot, IDC_SLOT_INSERT);
            // Checking "all" after inserting makes the row read 無制限 however many categories the
            // slot holds.
            SetCheck(slot, IDC_SLOT_ALL, 1);
        };
        SelectRow(own, IDC_ORGSLOT_LIST, 0);
        ASSERT_TRUE(Answer(Instance<DLG_SLOT>, addCateg, IDC_OK, [&] { Click(own, IDC_ORGSLOT_EDIT); }));
        slotRows.push_back(ListRows(GetDlgItem(own, IDC_ORGSLOT_LIST))[0]);
    };
    SelectRow(page, IDC_CLASS_SLOT_LIST, 0);
    // Cancelling the outer dialog throws away the slot edit made inside it, so the page row keeps
    // "剣 - 突 ".
    ASSERT_TRUE(Answer(Instance<DLG_ORGSLOT>, editSlot, IDC_CANCEL, [&] { Click(page, IDC_CLASS_SLOT_EDIT); }));
    ASSERT_EQ(slotRows.size(), 3u);
    EXPECT_EQ(slotRows[0], "1 突 ");
    EXPECT_EQ(slotRows[2], "1 無制限");
    EXPECT_EQ(ListRows(rows)[0], "剣 - 突 ");

    // OK through both: the slot takes the first category, 斬, before 突.
    const auto okSlot = [&](HWND own) {
        SelectRow(own, IDC_ORGSLOT_LIST, 0);
        // No category is chosen, so the insert takes the combo's current one, 斬.
        const auto addCateg = [](HWND slot) { Click(slot, IDC_SLOT_INSERT); };
        ASSERT_TRUE(Answer(Instance<DLG_SLOT>, addCateg, IDC_OK, [&] { Click(own, IDC_ORGSLOT_EDIT); }));
    };
    ASSERT_TRUE(Answer(Instance<DLG_ORGSLOT>, okSlot, IDC_OK, [&] { Click(page, IDC_CLASS_SLOT_EDIT); }));
    EXPECT_EQ(ListRows(rows)[0], "剣 - 斬突 ");

    // Without the class's own slots nothing of the list takes input.
    std::vector<bool> enables;
    bool popupWhileUsed = false;
    const auto clearOwn = [&](HWND own) {
        DLG_ORGSLOT* dlg = static_cast<DLG_ORGSLOT*>(DLG_ORGSLOT::s_lpInstance);
        RECT box = {};
        GetWindowRect(GetDlgItem(own, IDC_ORGSLOT_LIST), &box);
        const POINT onRow = {box.left + 8, box.top + 4};
        // Before the check is cleared, a right click on the first row offers a popup; after it,
        // none.
        popupWhileUsed = dlg->PopupAt(onRow) != nullptr;
        SetCheck(own, IDC_ORGSLOT_USE, 0);
        for (int id : {IDC_ORGSLOT_LIST, IDC_ORGSLOT_NEW, IDC_ORGSLOT_EDIT, IDC_ORGSLOT_CLEAR, IDC_ORGSLOT_COUNT})
            enables.push_back(Enabled(own, id));
        enables.push_back(dlg->PopupAt(onRow) != nullptr);
    };
    ASSERT_TRUE(Answer(Instance<DLG_ORGSLOT>, clearOwn, IDC_OK, [&] { Click(page, IDC_CLASS_SLOT_EDIT); }));
    EXPECT_TRUE(popupWhileUsed);
    // The five controls and the popup test, all six off.
    EXPECT_EQ(enables, std::vector<bool>(6, false));

    Apply();
    const cOrgSlotList& own = g_ClassList[1].m_OrgSlotList[0];
    // Turning own slots off keeps the slots themselves: the list still holds the slot from the OK
    // round, with 斬 first.
    EXPECT_EQ(own.m_bUseOwn, 0);
    ASSERT_EQ(own.m_SlotList.Count(), 1);
    ASSERT_EQ(own.m_SlotList[0].m_AcqCondList.Count(), 2);
    EXPECT_EQ(own.m_SlotList[0].m_AcqCondList[0].m_nCateg, 0);
    // The "all" check from the cancelled round never reached the class.
    EXPECT_EQ(own.m_SlotList[0].m_bAllCateg, 0);
}

TEST_F(ClassPagesTest, GroupCountStopsAtSixteenAndSlotTypeGreysTheSlots)
{
    Open();
    HWND page = ShowTab(kSkillTab);
    HWND groups = GetDlgItem(page, IDC_SKL_LIST);
    const auto typeCount = [](const char* count) {
        return [count](HWND prompt) { SetDlgItemTextA(prompt, IDC_INPUT_EDIT, count); };
    };
    // A count of 16 groups shows 17 rows: the groups plus the trailing empty row.
    ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeCount("16"), IDC_OK, [&] { Click(page, IDC_DB_COUNT); }));
    EXPECT_EQ(ListRows(groups).size(), 17u);
    int beeps = g_nSystemBeeps;
    // At 16 groups a new one is refused with a beep instead of being added.
    Click(page, IDC_DB_NEW);
    EXPECT_EQ(ListRows(groups).size(), 17u);
    EXPECT_GT(g_nSystemBeeps, beeps);
    // 17 is past the limit, and the list keeps its 16 groups.
    ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeCount("17"), IDC_OK, [&] { Click(page, IDC_DB_COUNT); }));
    EXPECT_EQ(ListRows(groups).size(), 17u);

    SelectRow(page, IDC_SKL_LIST, 0);
    const int slotCtrls[] = {IDC_SKL_SLOT_LIST, IDC_SKL_SLOT_NEW, IDC_SKL_SLOT_EDIT, IDC_SKL_SLOT_CLEAR,
                             IDC_SKL_SLOT_COUNT};
    for (int type : {1, 2, 0}) {
        Choose(page, IDC_SKL_SLOTTYPE, type);
        // The slot controls take input only for slot type 0; types 1 and 2 grey all five.
        for (int id : slotCtrls) EXPECT_EQ(Enabled(page, id), type == 0) << type << " " << id;
    }
    SetCheck(page, IDC_SKL_RESERVE, 0);
    EXPECT_FALSE(Enabled(page, IDC_SKL_RESERVE_COUNT));
    Apply();
    EXPECT_EQ(g_SkillGroupList.Count(), 16);
    // Apply renumbers every group by its position, so the last of 16 gets 15.
    EXPECT_EQ(g_SkillGroupList[15].m_nNo, 15);
    EXPECT_EQ(g_SkillGroupList[0].m_bReserve, 0);
    // Greying the reserve count leaves the stored count at 200.
    EXPECT_EQ(g_SkillGroupList[0].m_nReserveCount, 200);
}

TEST_F(ClassPagesTest, SlotTextsFollowTheCategoriesAtOnce)
{
    // Set before opening so the Apply at the end shows the page keeps a value it never displays.
    g_SkillGroupList[0].m_nScene[SKILLSCENE_UNLABELLED] = 7;
    Open();
    HWND page = ShowTab(kSkillTab);
    HWND slots = GetDlgItem(page, IDC_SKL_SLOT_LIST);
    ASSERT_EQ(ListRows(slots)[0], "1 斬 突 ");

    SelectRow(page, IDC_SKL_CATEG_LIST, 1);
    const auto rename = [](HWND categ) { TypeInto(categ, IDC_DB_NAME, "刺"); };
    ASSERT_TRUE(Answer(Instance<DLG_CATEG>, rename, IDC_OK, [&] { Click(page, IDC_SKL_CATEG_EDIT); }));
    // Renaming category 2 changes the slot row at once, before any Apply.
    EXPECT_EQ(ListRows(slots)[0], "1 斬 刺 ");
    // The row dialogs leave the sheet showing the current page alone.
    EXPECT_TRUE(IsWindowVisible(page));
    EXPECT_FALSE(IsWindowVisible(sheet->m_lpClass->m_hWnd));

    // The slot dialog names the categories not yet applied.
    std::vector<std::string> choices;
    const auto look = [&](HWND slot) {
        for (int i = 0; i < ComboCount(slot, IDC_SLOT_CATEG_CHOICE); ++i) {
            char text[64] = "";
            SendDlgItemMessageA(slot, IDC_SLOT_CATEG_CHOICE, CB_GETLBTEXT, i, (LPARAM)text);
            choices.push_back(text);
        }
    };
    SelectRow(page, IDC_SKL_SLOT_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_SLOT>, look, IDC_CANCEL, [&] { Click(page, IDC_SKL_SLOT_EDIT); }));
    EXPECT_EQ(choices, (std::vector<std::string>{"1 斬", "2 刺"}));

    const auto typeOne = [](HWND prompt) { SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "1"); };
    // Cutting the categories down to one leaves the slot's condition on the removed 突 pointing at
    // 斬, category 0.
    ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeOne, IDC_OK, [&] { Click(page, IDC_SKL_CATEG_COUNT); }));
    EXPECT_EQ(ListRows(slots)[0], "1 斬 斬 ");
    Shoot("skill_group_page");

    Apply();
    const cSkillList& sword = g_SkillGroupList[0];
    ASSERT_EQ(sword.m_CategList.Count(), 1);
    ASSERT_EQ(sword.m_SlotList[0].m_AcqCondList.Count(), 2);
    EXPECT_EQ(sword.m_SlotList[0].m_AcqCondList[1].m_nCateg, 0);
    // The scene value set before Open comes through Apply unchanged.
    EXPECT_EQ(sword.m_nScene[SKILLSCENE_UNLABELLED], 7);
}

// A group without categories has nothing to insert: the slot dialog beeps
// and its list stays empty.
TEST_F(ClassPagesTest, InsertingIntoASlotOfAGroupWithoutCategoriesIsRefused)
{
    // The magic group loses its only category, so its slots have nothing to insert.
    g_SkillGroupList[1].m_CategList.clear();
    Open();
    HWND page = ShowTab(kClassTab);
    std::vector<std::string> rows;
    int beeps = 0;
    const auto insert = [&](HWND own) {
        SelectRow(own, IDC_ORGSLOT_LIST, 0);
        const auto tryInsert = [&](HWND slot) {
            beeps = g_nSystemBeeps;
            Click(slot, IDC_SLOT_INSERT);
            beeps = g_nSystemBeeps - beeps;
            rows = ListRows(GetDlgItem(slot, IDC_SLOT_CATEG_LIST));
        };
        ASSERT_TRUE(Answer(Instance<DLG_SLOT>, tryInsert, IDC_OK, [&] { Click(own, IDC_ORGSLOT_EDIT); }));
    };
    // Row 1 of the class's slot list is the magic group.
    SelectRow(page, IDC_CLASS_SLOT_LIST, 1);
    ASSERT_TRUE(Answer(Instance<DLG_ORGSLOT>, insert, IDC_OK, [&] { Click(page, IDC_CLASS_SLOT_EDIT); }));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(rows, std::vector<std::string>{kTrail});
    // With no categories left, the group's row names nothing after its dash.
    EXPECT_EQ(ListRows(GetDlgItem(page, IDC_CLASS_SLOT_LIST))[1], "魔 -  ");
}

}  // namespace t_editor_database_class_pages_w32_test
