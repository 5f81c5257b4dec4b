// The ally, enemy, arena and land pages over a copy of the template project
// with skill groups of their own ("剣": categories 斬 and 突, three skills;
// "魔": one category, one skill), five named enemies and no lands: the
// learned-skill and battle-AI row dialogs, the enables, the status values,
// the enemy count, the default land and the arena name taken from its enemy.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/database/DlgBattleAI.h"
#include "editor/database/DlgBattleAICond.h"
#include "editor/database/DlgLearnSkill.h"
#include "editor/framework/DlgInput.h"
#include "model/Arena.h"
#include "model/DatabaseFiles.h"
#include "model/Enemy.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ProjectPaths.h"
#include "model/System.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"
#include "tests/editor/database/ModalAnswer.h"

namespace t_editor_database_chara_chara_pages_w32_test {

const int kFriendTab = 1;
const int kEnemyTab = 2;
const int kArenaTab = 3;
const int kLandTab = 6;
const char* const kEnemyNames[] = {"", "スライム", "ゴブリン", "オーク", "ドラゴン", "とてもとても長い名前の魔王さま"};

void Choose(HWND window, int id, int item)
{
    SendDlgItemMessageA(window, id, CB_SETCURSEL, item, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)GetDlgItem(window, id));
}
int Chosen(HWND window, int id) { return (int)SendDlgItemMessageA(window, id, CB_GETCURSEL, 0, 0); }
void SetCheck(HWND window, int id, int on)
{
    CheckDlgButton(window, id, on ? BST_CHECKED : BST_UNCHECKED);
    Click(window, id);
}
bool Enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != FALSE; }
std::string Text(HWND window, int id)
{
    char text[256] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}
// The edit tells its dialog of the change itself.
void Type(HWND window, int id, const char* text) { SetDlgItemTextA(window, id, text); }
std::string FileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

cBattleAICond Cond(int subject, int param, int value)
{
    cBattleAICond cond;
    cond.m_nSubject = subject;
    cond.m_nParam = param;
    cond.m_nValue = value;
    return cond;
}

class CharaPagesTest : public DbSheetFixture {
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
        HoldForScreenshot(sheet->m_hSheet, [this] {
            Pump();
            sheet->OnIdle(1);
        });
    }

    void SetUp() override
    {
        DbSheetFixture::SetUp();
        g_SkillGroupList.clear();
        g_SkillGroupList.Resize(2);
        cSkillList& sword = g_SkillGroupList[0];
        sword.m_strName = "剣";
        sword.m_CategList.Resize(2);
        sword.m_CategList[0].m_strName = "斬";
        sword.m_CategList[1].m_strName = "突";
        sword.m_SkillList.Resize(4);
        const char* names[] = {"", "切り", "突き", "払い"};
        const int categs[] = {0, 0, 1, 0};
        for (size_t s = 0; s < 4; ++s) {
            sword.m_SkillList[s].m_strName = names[s];
            sword.m_SkillList[s].m_nCateg = categs[s];
        }
        cSkillList& magic = g_SkillGroupList[1];
        magic.m_strName = "魔";
        magic.m_CategList[0].m_strName = "炎";
        magic.m_SkillList.Resize(2);
        magic.m_SkillList[1].m_strName = "火球";
        if (g_ClassList.Count() < 2) g_ClassList.Resize(2);

        g_FriendList.Resize(2);
        cFriend& ally = g_FriendList[1];
        ally.m_nClass = 1;
        ally.m_nGrowthTiming = 4;
        ally.m_bRandomGrowth = 0;
        ally.m_LearnList.clear();
        cLearnSkill learned;
        learned.m_nGroup = 0;
        learned.m_nSkill = 2;
        learned.m_nLevel = 5;
        ally.m_LearnList.push_back(learned);

        g_EnemyList.Resize(6);
        for (int e = 1; e < 6; ++e) g_EnemyList[(size_t)e].m_strName = kEnemyNames[e];
        cEnemy& slime = g_EnemyList[1];
        slime.m_nClass = 1;
        slime.m_BattleAI.clear();
        cBattleAI ai;
        ai.m_nAction = 1;
        ai.m_nSkillGroup = 0;
        ai.m_nSkill = 2;
        ai.m_Cond.push_back(Cond(0, 0, 50));
        slime.m_BattleAI.push_back(ai);

        g_LandList.clear();
        g_ArenaList.clear();
    }
};

// Cancelling a new learned skill takes its row out again; OK keeps it where
// it was inserted. "ランダム能力値成長" greys the growth timing, which keeps its
// value.
TEST_F(CharaPagesTest, AllyLearnedSkillsAndGrowthTiming)
{
    Open();
    HWND page = ShowTab(kFriendTab);
    HWND rows = GetDlgItem(page, IDC_FRIEND_LEARN_LIST);
    const std::vector<std::string> before = {"LV5 突-突き", kTrail};
    ASSERT_EQ(ListRows(rows), before);
    EXPECT_NE(Text(page, IDC_CHARA_GAME_HP), "");

    SelectRow(page, IDC_FRIEND_LEARN_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_LEARNSKILL>, nullptr, IDC_CANCEL, [&] { Click(page, IDC_FRIEND_LEARN_INSERT); }));
    EXPECT_EQ(ListRows(rows), before);

    const auto learnAt7 = [](HWND dlg) {
        Type(dlg, IDC_LEARN_LEVEL, "7");
        Choose(dlg, IDC_LEARN_GROUP, 1);
    };
    SelectRow(page, IDC_FRIEND_LEARN_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_LEARNSKILL>, learnAt7, IDC_OK, [&] { Click(page, IDC_FRIEND_LEARN_INSERT); }));
    const std::vector<std::string> after = {"LV7 炎-火球", "LV5 突-突き", kTrail};
    EXPECT_EQ(ListRows(rows), after);

    SetCheck(page, IDC_CHARA_RANDOM_GROWTH, 1);
    EXPECT_FALSE(Enabled(page, IDC_FRIEND_GROWTH_TIMING));
    EXPECT_EQ(Text(page, IDC_FRIEND_GROWTH_TIMING), "4");
    SetCheck(page, IDC_CHARA_RANDOM_GROWTH, 0);
    EXPECT_TRUE(Enabled(page, IDC_FRIEND_GROWTH_TIMING));
    SetCheck(page, IDC_CHARA_RANDOM_GROWTH, 1);

    Apply();
    const cFriend& ally = g_FriendList[1];
    EXPECT_EQ(ally.m_bRandomGrowth, 1);
    EXPECT_EQ(ally.m_nGrowthTiming, 4);
    ASSERT_EQ(ally.m_LearnList.Count(), 2);
    EXPECT_EQ(ally.m_LearnList[0].m_nGroup, 1);
    EXPECT_EQ(ally.m_LearnList[0].m_nSkill, 1);
    EXPECT_EQ(ally.m_LearnList[0].m_nLevel, 7);
}

// The battle-AI dialog: "攻撃" greys both skill combos and keeps them; a
// group without the skill falls back to its first; conditions inserted and
// cancelled, or added and then the whole entry cancelled, leave nothing.
TEST_F(CharaPagesTest, BattleAIEditsReachTheEnemyOnlyThroughOK)
{
    Open();
    HWND page = ShowTab(kEnemyTab);
    HWND rows = GetDlgItem(page, IDC_ENEMY_AI_LIST);
    ASSERT_EQ(ListRows(rows)[0], "スキル 突-突き (優先1-10)");

    std::vector<bool> enables;
    std::vector<int> kept;
    std::vector<std::string> condRows;
    const auto editEntry = [&](HWND dlg) {
        Choose(dlg, IDC_BAI_ACTION, 0);
        enables = {Enabled(dlg, IDC_BAI_GROUP), Enabled(dlg, IDC_BAI_SKILL)};
        kept = {Chosen(dlg, IDC_BAI_GROUP), Chosen(dlg, IDC_BAI_SKILL)};
        Choose(dlg, IDC_BAI_ACTION, 2);
        enables.push_back(Enabled(dlg, IDC_BAI_GROUP));
        enables.push_back(Enabled(dlg, IDC_BAI_SKILL));
        HWND conds = GetDlgItem(dlg, IDC_BAI_COND_LIST);
        SelectRow(dlg, IDC_BAI_COND_LIST, 0);
        Answer(Instance<DLG_BATTLEAI_COND>, nullptr, IDC_CANCEL, [&] { Click(dlg, IDC_BAI_COND_INSERT); });
        condRows = ListRows(conds);
        const auto percentLow = [](HWND cond) {
            Choose(cond, IDC_BAICOND_PARAM, 1);
            Type(cond, IDC_BAICOND_VALUE, "30");
            Choose(cond, IDC_BAICOND_CMP, 3);
            SetCheck(cond, IDC_BAICOND_PERCENT, 1);
        };
        SelectRow(dlg, IDC_BAI_COND_LIST, 0);
        Answer(Instance<DLG_BATTLEAI_COND>, percentLow, IDC_OK, [&] { Click(dlg, IDC_BAI_COND_INSERT); });
        condRows.push_back(ListRows(conds)[0]);
    };
    SelectRow(page, IDC_ENEMY_AI_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_BATTLEAI>, editEntry, IDC_CANCEL, [&] { Click(page, IDC_ENEMY_AI_EDIT); }));
    EXPECT_EQ(enables, std::vector<bool>({false, false, true, true}));
    EXPECT_EQ(kept, std::vector<int>({0, 1}));
    const std::vector<std::string> condsSeen = {"自分 の HP が 50 である", kTrail, "自分 の SP が 30％ 以下"};
    EXPECT_EQ(condRows, condsSeen);
    EXPECT_EQ(ListRows(rows)[0], "スキル 突-突き (優先1-10)");
    Apply();
    ASSERT_EQ(g_EnemyList[1].m_BattleAI[0].m_Cond.Count(), 1);
    EXPECT_EQ(g_EnemyList[1].m_BattleAI[0].m_nAction, 1);

    // Through OK: the other group, whose only skill is its first.
    int skillAfterGroup = -1;
    const auto toMagic = [&](HWND dlg) {
        Choose(dlg, IDC_BAI_GROUP, 1);
        skillAfterGroup = Chosen(dlg, IDC_BAI_SKILL);
        Choose(dlg, IDC_BAI_ACTION, 2);
    };
    SelectRow(page, IDC_ENEMY_AI_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_BATTLEAI>, toMagic, IDC_OK, [&] { Click(page, IDC_ENEMY_AI_EDIT); }));
    EXPECT_EQ(skillAfterGroup, 0);
    EXPECT_EQ(ListRows(rows)[0], "クイック 炎-火球 (優先1-10)");

    // A new entry cancelled leaves the list; one confirmed is an attack.
    SelectRow(page, IDC_ENEMY_AI_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_BATTLEAI>, nullptr, IDC_CANCEL, [&] { Click(page, IDC_ENEMY_AI_INSERT); }));
    EXPECT_EQ(ListRows(rows).size(), 2u);
    ASSERT_TRUE(Answer(Instance<DLG_BATTLEAI>, nullptr, IDC_OK, [&] { Click(page, IDC_ENEMY_AI_INSERT); }));
    EXPECT_EQ(ListRows(rows)[0], "攻撃 (優先1-10)");

    Apply();
    const cBattleAI& quick = g_EnemyList[1].m_BattleAI[1];
    EXPECT_EQ(quick.m_nAction, 2);
    EXPECT_EQ(quick.m_nSkillGroup, 1);
    EXPECT_EQ(quick.m_nSkill, 1);
    EXPECT_EQ(quick.m_Cond.Count(), 1);
}

// The symbol look-up changes no record and leaves Apply off; "ﾃﾞｰﾀ数"
// goes up to 9999 enemies besides the reserved one.
TEST_F(CharaPagesTest, EnemySymbolLookUpAndCount)
{
    Open();
    HWND page = ShowTab(kEnemyTab);
    SelectRow(page, IDC_ENEMY_LIST, 0);
    Apply();
    const std::string saved = FileBytes(ENEMY_FILE_PATH);
    ASSERT_FALSE(saved.empty());
    // Every page marked unchanged turns the Apply button off.
    for (DLG_CLASS* shown : sheet->m_Pages)
        if (shown->m_hWnd) SendMessageA(sheet->m_hSheet, PSM_UNCHANGED, (WPARAM)shown->m_hWnd, 0);
    ASSERT_FALSE(ApplyEnabled());
    Choose(page, IDC_ENEMY_SYMBOL, 5);
    EXPECT_FALSE(ApplyEnabled());
    Shoot("enemy_symbol_preview");
    Apply();
    EXPECT_EQ(FileBytes(ENEMY_FILE_PATH), saved);

    SetCheck(page, IDC_ENEMY_FIXED_EXP_ON, 0);
    EXPECT_FALSE(Enabled(page, IDC_ENEMY_FIXED_EXP));
    const auto typeCount = [](HWND prompt) { SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "9999"); };
    ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeCount, IDC_OK, [&] { Click(page, IDC_DB_COUNT); }));
    Apply();
    EXPECT_EQ(g_EnemyList.Count(), 10000);
}

// Without lands the page makes one default land, shown and stored; the chip
// of the typed number is previewed at the next idle tick.
TEST_F(CharaPagesTest, EmptyLandListShowsOneDefaultLand)
{
    Open();
    HWND page = ShowTab(kLandTab);
    EXPECT_EQ(ListRows(GetDlgItem(page, IDC_LAND_LIST)).size(), 2u);
    EXPECT_EQ(Text(page, IDC_LAND_MOVE_COST), "1");
    EXPECT_EQ(Chosen(page, IDC_LAND_BACK), 0);
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_LAND_TRAINING), BST_CHECKED);
    for (const std::string& row : ListRows(GetDlgItem(page, IDC_LAND_ELEM_LIST))) {
        if (row != kTrail) {
            EXPECT_EQ(row.substr(row.size() - 4), " 100");
        }
    }

    Type(page, IDC_LAND_GRAPHIC, "9");
    Choose(page, IDC_LAND_SYMBOL, 3);
    Shoot("land_chip_preview");
    Apply();
    ASSERT_EQ(g_LandList.Count(), 1);
    const cLand& land = g_LandList[0];
    EXPECT_EQ(land.m_nMoveCost, 1);
    EXPECT_EQ(land.m_nBack, 1);
    EXPECT_EQ(land.m_bTraining, 1);
    EXPECT_EQ(land.m_nGraphic, 9);
    EXPECT_EQ(land.m_ElemMod.Count(), g_System.m_Elem.Count());
    for (int mod : land.m_ElemMod) EXPECT_EQ(mod, 100);
}

// "敵の名前と同じ" takes the chosen enemy's name and greys the edit; another
// enemy replaces it, cut to the arena name's length.
TEST_F(CharaPagesTest, ArenaNameFollowsItsEnemy)
{
    Open();
    HWND page = ShowTab(kArenaTab);
    EXPECT_EQ(Chosen(page, IDC_ARENA_ENEMY), 0);
    Choose(page, IDC_ARENA_ENEMY, 2);
    SetCheck(page, IDC_ARENA_ENEMY_NAME, 1);
    EXPECT_FALSE(Enabled(page, IDC_DB_NAME));
    EXPECT_EQ(Text(page, IDC_DB_NAME), "オーク");
    Choose(page, IDC_ARENA_ENEMY, 4);
    EXPECT_EQ(Text(page, IDC_DB_NAME), "とてもとても長い名前の魔王さ");
    SetCheck(page, IDC_ARENA_ENEMY_NAME, 0);
    EXPECT_TRUE(Enabled(page, IDC_DB_NAME));

    Apply();
    ASSERT_EQ(g_ArenaList.Count(), 1);
    EXPECT_EQ(g_ArenaList[0].m_nEnemy, 5);
    EXPECT_EQ(std::string(g_ArenaList[0].m_strName.c_str()), "とてもとても長い名前の魔王さ");
    EXPECT_EQ(g_ArenaList[0].m_bEnemyName, 0);
}

}  // namespace t_editor_database_chara_chara_pages_w32_test
