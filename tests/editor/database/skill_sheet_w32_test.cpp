// The skill sheet opened from the skill-group page over a copy of the
// template project: the reserved skill, the kind rules on the real
// controls, the windows it disables, Cancel, and the CSV commands as an
// author uses them with a spreadsheet in between.
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <filesystem>
#include <string>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "editor/database/DlgDbSkill.h"
#include "editor/database/SkillCsv.h"
#include "model/Globals.h"
#include "tests/TestFiles.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"

namespace t_editor_database_skill_sheet_w32_test {

namespace fs = std::filesystem;

const int kSkillTab = 4;

// Yes/No questions answered in order; every other box gets OK.
std::deque<int> g_Answers;
int AnswerBox(const MesBoxRecord& box)
{
    if (box.type != kMbYesNo || g_Answers.empty()) return 1;
    const int answer = g_Answers.front();
    g_Answers.pop_front();
    return answer;
}

int g_nExplorerCalls = 0;
int CountExplorer(const char*, HWND)
{
    ++g_nExplorerCalls;
    return 1;
}

void Choose(HWND page, int id, int item)
{
    SendDlgItemMessageA(page, id, CB_SETCURSEL, item, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)GetDlgItem(page, id));
}

void TypeInto(HWND page, int id, const char* text)
{
    SetDlgItemTextA(page, id, text);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), (LPARAM)GetDlgItem(page, id));
}

bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

class SkillSheetTest : public DbSheetFixture {
protected:
    MesBoxSinkFn previousSink = nullptr;
    int (*previousExplorer)(const char*, HWND) = nullptr;

    void SetUp() override
    {
        DbSheetFixture::SetUp();
        std::error_code error;
        fs::copy(DistPath("e_image"), "e_image", fs::copy_options::recursive, error);
        fs::create_directories("csv");
        if (g_SkillCsvColumns.empty()) MakeSkillCsvColumns(g_SkillCsvColumns);
        previousSink = SetMesBoxSink(AnswerBox);
        previousExplorer = g_lpfnShowCsvFile;
        g_lpfnShowCsvFile = CountExplorer;
        g_Answers.clear();
    }
    void TearDown() override
    {
        DbSheetFixture::TearDown();
        SetMesBoxSink(previousSink);
        g_lpfnShowCsvFile = previousExplorer;
    }

    DLG_DBSKILLLIST* groupPage() { return sheet->m_lpSkillList; }
    // The group page and, after its button, the skill page.
    HWND OpenSkills()
    {
        Open();
        HWND page = ShowTab(kSkillTab);
        SelectRow(page, IDC_SKL_LIST, 0);
        Click(page, IDC_SKL_EDIT_SKILLS);
        Pump();
        PROP_DBSKILL* skills = groupPage()->m_lpSkillSheet;
        return skills && skills->m_lpPage ? skills->m_lpPage->m_hWnd : nullptr;
    }
    void CloseSkills(int button)
    {
        SendMessageA(groupPage()->m_lpSkillSheet->m_hSheet, PSM_PRESSBUTTON, button, 0);
        Pump();
    }
};

TEST_F(SkillSheetTest, ReservedSkillGetsACompanionAndTheWindowsComeBack)
{
    g_SkillGroupList[0].m_SkillList.Resize(1);
    HWND page = OpenSkills();
    ASSERT_NE(page, nullptr);
    char title[64] = "";
    GetWindowTextA(groupPage()->m_lpSkillSheet->m_hSheet, title, sizeof(title));
    EXPECT_STREQ(title, "スキルの設定");
    EXPECT_EQ(ListRows(GetDlgItem(page, IDC_SKILL_LIST)).size(), 2u);
    EXPECT_FALSE(IsWindowEnabled(sheet->m_hSheet));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_SKILL_SPECIAL)));

    // "時間": the target follows, map and quick use go, A off and B on.
    SendDlgItemMessageA(page, IDC_SKILL_MAP_SKILL, BM_SETCHECK, BST_CHECKED, 0);
    Choose(page, IDC_SKILL_KIND, 4);
    EXPECT_EQ(SendDlgItemMessageA(page, IDC_SKILL_TARGET, CB_GETCURSEL, 0, 0), 2);
    EXPECT_FALSE(Checked(page, IDC_SKILL_MAP_SKILL));
    EXPECT_FALSE(Enabled(page, IDC_SKILL_MAP_SKILL));
    EXPECT_FALSE(Enabled(page, IDC_SKILL_BATTLE_QUICK));
    EXPECT_FALSE(Enabled(page, 11037));
    EXPECT_TRUE(Enabled(page, 11046));
    // Armour: the attribute value opens, the effect group closes.
    Choose(page, IDC_SKILL_KIND, 9);
    EXPECT_TRUE(Enabled(page, IDC_SKILL_ELEM_VALUE));
    EXPECT_FALSE(Enabled(page, IDC_SKILL_EFFECT));
    EXPECT_FALSE(Enabled(page, IDC_SKILL_RESOURCE));
    Choose(page, IDC_SKILL_KIND, 0);
    SendDlgItemMessageA(page, IDC_SKILL_SAME_EFFECT, BM_SETCHECK, BST_CHECKED, 0);
    Click(page, IDC_SKILL_SAME_EFFECT);
    EXPECT_FALSE(Enabled(page, IDC_SKILL_SOUND));
    EXPECT_FALSE(Enabled(page, IDC_SKILL_HUE));

    // Cancel drops the edits and gives the windows back.
    TypeInto(page, IDC_DB_NAME, "消える");
    CloseSkills(PSBTN_CANCEL);
    EXPECT_EQ(groupPage()->m_lpSkillSheet, nullptr);
    EXPECT_TRUE(IsWindowEnabled(sheet->m_hSheet));
    ASSERT_EQ(groupPage()->m_Buffer.m_SkillList.Count(), 2);
    EXPECT_EQ(groupPage()->m_Buffer.m_SkillList[1].m_strName, "");
}

// The opener disables every window first: a skill sheet that cannot be
// made gives them back, and the next try opens it.
TEST_F(SkillSheetTest, ASkillSheetThatCannotBeMadeGivesTheWindowsBack)
{
    Open();
    HWND page = ShowTab(kSkillTab);
    SelectRow(page, IDC_SKL_LIST, 0);
    // A module without the page's template: the sheet cannot be made.
    const LONG_PTR instance = GetWindowLongPtrA(page, GWLP_HINSTANCE);
    SetWindowLongPtrA(page, GWLP_HINSTANCE, (LONG_PTR)GetModuleHandleA("kernel32.dll"));
    Click(page, IDC_SKL_EDIT_SKILLS);
    Pump();
    SetWindowLongPtrA(page, GWLP_HINSTANCE, instance);
    EXPECT_EQ(groupPage()->m_lpSkillSheet, nullptr);
    EXPECT_TRUE(IsWindowEnabled(sheet->m_hSheet));
    EXPECT_TRUE(IsWindowEnabled(page));

    Click(page, IDC_SKL_EDIT_SKILLS);
    Pump();
    ASSERT_NE(groupPage()->m_lpSkillSheet, nullptr);
    EXPECT_NE(groupPage()->m_lpSkillSheet->m_hSheet, nullptr);
    EXPECT_FALSE(IsWindowEnabled(sheet->m_hSheet));
    CloseSkills(PSBTN_CANCEL);
    EXPECT_TRUE(IsWindowEnabled(sheet->m_hSheet));
}

TEST_F(SkillSheetTest, CsvRoundTripThroughASpreadsheetAndCancelAfterImport)
{
    g_SkillGroupList[0].m_SkillList.Resize(3);
    HWND page = OpenSkills();
    ASSERT_NE(page, nullptr);
    SelectRow(page, IDC_SKILL_LIST, 0);
    TypeInto(page, IDC_DB_NAME, "火,\"球\"");

    // Export: both questions answered Yes.
    g_Answers = {kIdYes, kIdYes};
    g_nExplorerCalls = 0;
    Click(page, IDC_SKILL_CSV_EXPORT);
    EXPECT_EQ(LastMesBoxText(), "保存完了！");
    EXPECT_EQ(g_nExplorerCalls, 1);
    const std::string exported = ReadAllText("csv/Skill01.csv");
    ASSERT_NE(exported.find("1,\"火,\"\"球\"\"\","), std::string::npos);
    EXPECT_EQ(groupPage()->m_Buffer.m_SkillList[1].m_strName, "火,\"球\"");

    // A second export never overwrites the first.
    g_Answers = {kIdYes, kIdYes};
    Click(page, IDC_SKILL_CSV_EXPORT);
    EXPECT_NE(LastMesBoxText().find("既に存在します"), std::string::npos);
    EXPECT_EQ(g_nExplorerCalls, 2);
    EXPECT_EQ(ReadAllText("csv/Skill01.csv"), exported);

    // The spreadsheet pads rows, and the author changes the first price.
    CsvTable table;
    ParseCsvText(exported, table);
    for (auto& row : table) row.resize(44);
    table[9][3] = "１２３";
    const std::string saved = CsvText(table);
    WriteAllBytes("csv/Skill01.csv", std::vector<uint8_t>(saved.begin(), saved.end()));

    // Answering No to the first question changes nothing.
    g_Answers = {IDNO};
    Click(page, IDC_SKILL_CSV_IMPORT);
    EXPECT_EQ(LastMesBoxText(), "中止しました。");
    g_Answers = {kIdYes, kIdYes};
    Click(page, IDC_SKILL_CSV_IMPORT);
    EXPECT_NE(LastMesBoxText().find("読み込み完了！"), std::string::npos);
    EXPECT_EQ(groupPage()->m_lpSkillSheet->m_lpPage->m_Work[1].m_nPrice, 123);
    EXPECT_EQ(groupPage()->m_lpSkillSheet->m_lpPage->m_Work[1].m_strName, "火,\"球\"");

    // The effect preview plays on the idle tick.
    HoldForScreenshot(groupPage()->m_lpSkillSheet->m_hSheet, [this] { Pump(); });
    for (int tick = 0; tick < 2; ++tick) {
        groupPage()->m_lpSkillSheet->OnIdle(1);
        SaveWindowShot(groupPage()->m_lpSkillSheet->m_hSheet, ("skill_preview_" + std::to_string(tick)).c_str());
    }

    // Cancel returns to what the import's commit left.
    CloseSkills(PSBTN_CANCEL);
    EXPECT_EQ(groupPage()->m_Buffer.m_SkillList[1].m_nPrice, g_SkillGroupList[0].m_SkillList[1].m_nPrice);
    EXPECT_EQ(groupPage()->m_Buffer.m_SkillList[1].m_strName, "火,\"球\"");
}

}  // namespace t_editor_database_skill_sheet_w32_test
