// The row texts of the stage dialogs and the choice lists they build from
// the project.
#include <gtest/gtest.h>

#include <string>

#include "editor/framework/CtrlListNames.h"
#include "editor/stage/StageTexts.h"
#include "model/EndCond.h"
#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/GroupPos.h"
#include "model/MoveAI.h"
#include "model/PutEnemy.h"
#include "model/SkillList.h"
#include "model/Stage.h"

namespace t_editor_stage_stage_texts_test {

// The fixture fills the globals the text functions read: three enemies, of which only index 2 gets
// a name and a level, and skill group 1 holding five skills of mixed kinds. TearDown empties both
// lists and resets g_Stage, so group positions set by one test never reach the next.
class StageTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three entries so that index 2 exists; indexes 0 and 1 keep their default values.
        g_EnemyList.Resize(3);
        g_EnemyList[2].m_strName = "スライム";
        g_EnemyList[2].m_nLevel = 7;
        g_SkillGroupList.Resize(2);
        VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[1].m_SkillList;
        skills.Resize(5);
        const struct {
            int kind;
            const char* name;
        } made[] = {{2, "skill0"}, {2, "ヒール"}, {0, "斬る"}, {2, "キュア"}, {1, "火"}};
        for (int k = 0; k < 5; ++k) {
            skills[(size_t)k].m_nKind = made[k].kind;
            skills[(size_t)k].m_strName = made[k].name;
            // Numbering each skill k + 100 keeps the returned values apart from the positions:
            // position 1 maps to 101, and position 3 maps to 103.
            skills[(size_t)k].m_nNo = k + 100;
        }
    }
    void TearDown() override
    {
        g_EnemyList.clear();
        g_SkillGroupList.clear();
        g_Stage.Init();
    }
};

// Enemy 0 gives "未設定" with no group part, even with a group set. Enemy 2 gives "グ-" when it has no
// group, shows -1 coordinates as "--", prefixes the name with its index, and ends with the level
// and a trailing space.
TEST_F(StageTexts, PlacedEnemyInItsFourForms)
{
    struct Case {
        int enemy, x, y, hasGroup, group;
        const char* text;
    } cases[] = {
        {0, -1, -1, 0, 0, "(--,--) 未設定"},
        {0, 3, 12, 1, 4, "(3,12) 未設定"},
        {2, -1, -1, 0, 0, "グ- (--,--) 2-スライム LV7 "},
        {2, 5, 0, 1, 4, "グ4 (5,0) 2-スライム LV7 "},
    };
    for (const Case& c : cases) {
        cPutEnemy enemy;
        enemy.m_nEnemy = c.enemy;
        enemy.m_nX = c.x;
        enemy.m_nY = c.y;
        enemy.m_bHasGroup = c.hasGroup;
        enemy.m_nGroupNo = c.group;
        std::string text;
        PutEnemyText(text, enemy);
        EXPECT_EQ(c.text, text) << c.enemy << " " << c.x;
    }
}

// Action 3 produces no text of its own, so only the condition mark can appear. The heal row names
// skill position 3 of group 1 in brackets, which is "キュア".
TEST_F(StageTexts, MoveAIEntryByActionWithTheConditionMark)
{
    struct Case {
        int range, target, action, skill, condStatus;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, 0, "マップ全範囲内 で 最も近い味方 に 待機"},
        {1, 7, 1, 0, 1, "行動範囲内 で 最も近い敵 に 戦闘   ※条件あり"},
        {2, 4, 2, 3, 0, "自分＋隣4マス内 で 最もHPが低い味方 に 回復(キュア)"},
        {0, 0, 3, 0, 0, ""},
        {0, 0, 3, 0, 1, "   ※条件あり"},
    };
    for (const Case& c : cases) {
        cMoveAI entry;
        entry.m_nRange = c.range;
        entry.m_nTarget = c.target;
        entry.m_nAction = c.action;
        entry.m_nSkillGroup = 1;
        entry.m_nSkill = c.skill;
        entry.m_bCondStatus = c.condStatus;
        // The text starts as "old" to show that MoveAIText replaces the string rather than
        // appending to it.
        std::string text = "old";
        MoveAIText(text, entry);
        EXPECT_EQ(c.text, text) << c.action;
    }
}

// The name is padded to a field of eight and followed by one space: an empty name gives 8 + 1 = 9
// spaces. A name longer than the field is kept whole and still gets its one space.
TEST_F(StageTexts, GroupNamePaddedToEightButNeverCut)
{
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"北", "北       中心座標(3,4)"},
        {"", "         中心座標(3,4)"},
        {"とても長い名前", "とても長い名前 中心座標(3,4)"},
    };
    for (const Case& c : cases) {
        cGroupPos group;
        group.m_sName = c.name;
        group.m_nCenterX = 3;
        group.m_nCenterY = 4;
        std::string text;
        GroupPosText(text, group);
        EXPECT_EQ(c.text, text) << c.name;
    }
}

TEST_F(StageTexts, HealSkillsOfAGroupSkipSkillZeroAndMapToTheirNumbers)
{
    VECTOR_CLASS<STRING_CLASS> names;
    VECTOR_CLASS<int> values;
    // The arguments are group 1 and kind 2. Each entry reads "position name", and its value is
    // that skill's m_nNo.
    SkillNamesOfKind(names, values, 1, 2);
    ASSERT_EQ(2, names.Count());
    EXPECT_EQ("1 ヒール", std::string(names[0]));
    EXPECT_EQ("3 キュア", std::string(names[1]));
    EXPECT_EQ(101, values[0]);
    EXPECT_EQ(103, values[1]);
    // A group with no heal skills, and one the project does not have.
    for (int g : {0, 2, -1}) {
        SkillNamesOfKind(names, values, g, 2);
        EXPECT_TRUE(names.empty()) << g;
        EXPECT_TRUE(values.empty()) << g;
    }
}

TEST_F(StageTexts, DestinationsAndGroupListsLeaveGroupZeroOut)
{
    g_Stage.m_GroupPos.Resize(4);
    // With cell counts 0, 4, 5 and 0, only groups 1 and 3 come back as destinations, and group 0
    // never does.
    const int cellCounts[] = {0, 4, 5, 0};
    for (int i = 0; i < 4; ++i) {
        g_Stage.m_GroupPos[(size_t)i].m_sName = "G" + std::to_string(i);
        g_Stage.m_GroupPos[(size_t)i].m_Cells.Resize(cellCounts[i]);
    }
    VECTOR_CLASS<STRING_CLASS> names;
    VECTOR_CLASS<int> values;
    DestinationNames(names, values);
    ASSERT_EQ(2, names.Count());
    EXPECT_EQ("1 G1", std::string(names[0]));
    EXPECT_EQ("3 G3", std::string(names[1]));
    EXPECT_EQ(1, values[0]);
    EXPECT_EQ(3, values[1]);

    // A leading text takes index 0, and the groups follow with two-digit numbers starting at 01,
    // so the list has one leading entry plus G1 to G3. With nullptr there is no leading entry, so
    // index 2 is group 3.
    GroupNames(names, "表示しない");
    ASSERT_EQ(4, names.Count());
    EXPECT_EQ("表示しない", std::string(names[0]));
    EXPECT_EQ("01 G1", std::string(names[1]));
    GroupNames(names, nullptr);
    ASSERT_EQ(3, names.Count());
    EXPECT_EQ("03 G3", std::string(names[2]));
}

// Both helpers take an index and a pointer to the item. The shown text is the line's m_sText or
// the template's m_strName; the template's m_strText does not appear.
TEST_F(StageTexts, ConditionLinesAndTemplatesShowTheirText)
{
    cEndCond line;
    line.m_sText = "敵を全滅させる";
    std::string text;
    MakeEventItemText(text, 0, &line);
    EXPECT_EQ("敵を全滅させる", text);
    cMoveAITemplate saved;
    saved.m_strName = "突撃";
    saved.m_strText = "説明";
    MakeNameItemText(text, 0, &saved);
    EXPECT_EQ("突撃", text);
}

}  // namespace t_editor_stage_stage_texts_test
