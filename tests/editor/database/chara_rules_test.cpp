// The rules of the character, land and arena pages over one skill group
// "剣" (categories 斬 and 突; skills 1 "切り" of 斬, 2 "突き" of 突 and 3 "謎"
// of a category that is gone) and one class whose nine parameters start at
// 10 to 18 and grow to 100 to 108 by level 10.
#include <gtest/gtest.h>

#include <string>

#include "editor/database/CharaPageRules.h"
#include "model/Class.h"
#include "model/Globals.h"

namespace t_editor_database_chara_rules_test {

class CharaRulesTest : public ::testing::Test {
protected:
    VECTOR_CLASS<cSkillList> savedGroups = g_SkillGroupList;
    VECTOR_CLASS<cClass> savedClasses = g_ClassList;

    void SetUp() override
    {
        g_SkillGroupList.clear();
        g_SkillGroupList.Resize(1);
        cSkillList& sword = g_SkillGroupList[0];
        sword.m_strName = "剣";
        sword.m_CategList.Resize(2);
        sword.m_CategList[0].m_strName = "斬";
        sword.m_CategList[1].m_strName = "突";
        sword.m_SkillList.Resize(4);
        const char* names[] = {"", "切り", "突き", "謎"};
        const int categs[] = {0, 0, 1, 7};
        for (size_t s = 0; s < 4; ++s) {
            sword.m_SkillList[s].m_strName = names[s];
            sword.m_SkillList[s].m_nCateg = categs[s];
        }
        g_ClassList.clear();
        g_ClassList.Resize(2);
        cClass& fighter = g_ClassList[1];
        fighter.Normalize();
        fighter.m_nMaxLevel = 10;
        for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
            fighter.m_nInitParam[i] = 10 + i;
            fighter.m_nFinalParam[i] = 100 + i;
        }
    }
    void TearDown() override
    {
        g_SkillGroupList = savedGroups;
        g_ClassList = savedClasses;
    }
};

cChara Chara(int cls, int level)
{
    cChara chara;
    chara.m_nClass = cls;
    chara.m_nLevel = level;
    return chara;
}

// A record without a class leaves the shown values as they were.
TEST_F(CharaRulesTest, StatusValuesNeedAClass)
{
    cStatusValues values;
    values.game[0] = values.reference[0] = -7;
    for (int cls : {0, 2, -1}) {
        EXPECT_EQ(MakeStatusValues(Chara(cls, 5), nullptr, &values), 0) << cls;
        EXPECT_EQ(values.game[0], -7);
        EXPECT_EQ(values.reference[0], -7);
    }
}

// Without own values the character is its class: both columns agree, at
// level 1 and at the top level, with and without the enemy rates.
TEST_F(CharaRulesTest, StatusValuesOfAClassOnlyCharacterAgree)
{
    const int rates[CHARA_PARAM_COUNT] = {50, 100, 150, 200, 100, 100, 100, 100, 300};
    for (const int* r : {static_cast<const int*>(nullptr), rates}) {
        for (int level : {1, 10}) {
            cStatusValues values;
            ASSERT_EQ(MakeStatusValues(Chara(1, level), r, &values), 1);
            for (int i = 0; i < CHARA_PARAM_COUNT; ++i)
                EXPECT_EQ(values.game[i], values.reference[i]) << "level " << level << " parameter " << i;
        }
    }
    cStatusValues top;
    MakeStatusValues(Chara(1, 10), nullptr, &top);
    EXPECT_EQ(top.game[0], 100);
    EXPECT_EQ(top.game[8], 108);
}

// Own values count in the game column only; an enemy's rates scale there
// only what comes from the class, in the reference column everything.
TEST_F(CharaRulesTest, EnemyRatesScaleOnlyClassValuesOfTheGameColumn)
{
    cChara chara = Chara(1, 1);
    chara.m_nInitParam[0] = 50;
    const int doubled[CHARA_PARAM_COUNT] = {200, 200, 200, 200, 200, 200, 200, 200, 200};
    cStatusValues plain, rated;
    ASSERT_EQ(MakeStatusValues(chara, nullptr, &plain), 1);
    ASSERT_EQ(MakeStatusValues(chara, doubled, &rated), 1);
    EXPECT_EQ(plain.game[0], 50);
    EXPECT_EQ(plain.reference[0], 10);
    EXPECT_EQ(rated.game[0], 50);
    EXPECT_EQ(rated.reference[0], 20);
    EXPECT_EQ(plain.game[1], 11);
    EXPECT_EQ(rated.game[1], 22);
    EXPECT_EQ(rated.reference[1], 22);
    EXPECT_EQ(chara.m_nInitParam[0], 50);
    EXPECT_EQ(chara.m_Param[0].m_nValue, 0);
}

// Names that no longer exist show as empty texts; the battle-AI text looks
// names up only for skills and quicks.
TEST_F(CharaRulesTest, ListTextsNameWhatExists)
{
    const struct {
        int group, skill, level;
        const char* text;
    } learned[] = {
        {0, 2, 5, "LV5 突-突き"}, {0, 1, 12, "LV12 斬-切り"}, {0, 3, 1, "LV1 -謎"},
        {0, 9, 1, "LV1 -"},       {4, 1, 1, "LV1 -"},         {-1, 1, 1, "LV1 -"},
    };
    for (const auto& c : learned) {
        cLearnSkill entry;
        entry.m_nGroup = c.group;
        entry.m_nSkill = c.skill;
        entry.m_nLevel = c.level;
        std::string text;
        LearnSkillListText(text, entry);
        EXPECT_EQ(text, c.text);
    }

    const struct {
        int action, group, skill, level, value;
        const char* text;
    } ai[] = {
        {0, 0, 1, 1, 10, "攻撃 (優先1-10)"},
        {0, 5, 99, 2, 30, "攻撃 (優先2-30)"},
        {1, 0, 2, 3, 40, "スキル 突-突き (優先3-40)"},
        {2, 0, 1, 9, 100, "クイック 斬-切り (優先9-100)"},
        {1, 3, 1, 1, 10, "スキル - (優先1-10)"},
        {3, 0, 1, 1, 10, ""},
    };
    for (const auto& c : ai) {
        cBattleAI entry;
        entry.m_nAction = c.action;
        entry.m_nSkillGroup = c.group;
        entry.m_nSkill = c.skill;
        entry.m_nPriorityLevel = c.level;
        entry.m_nPriorityValue = c.value;
        std::string text;
        BattleAIListText(text, entry);
        EXPECT_EQ(text, c.text);
    }
    std::string fresh;
    BattleAIListText(fresh, cBattleAI());
    EXPECT_EQ(fresh, "攻撃 (優先1-10)");

    const struct {
        int subject, param, value, cmp, percent;
        const char* text;
    } conds[] = {
        {0, 0, 50, 3, 1, "自分 の HP が 50％ 以下"},
        {0, 0, 50, 3, 0, "自分 の HP が 50 以下"},
        {1, 12, 3, 7, 0, "相手 の 残りターン数 が 3 の倍数でない"},
        {2, 15, 0, 8, 0, " の  が 0 "},
    };
    for (const auto& c : conds) {
        cBattleAICond cond;
        cond.m_nSubject = c.subject;
        cond.m_nParam = c.param;
        cond.m_nValue = c.value;
        cond.m_nCmp = c.cmp;
        cond.m_bPercent = c.percent;
        std::string text;
        BattleAICondListText(text, cond);
        EXPECT_EQ(text, c.text);
    }
}

// 8 chips a row; a picture too narrow or too short gives only what lies in it.
TEST_F(CharaRulesTest, ChipCellsAreClippedToThePicture)
{
    const struct {
        int chip, width, height, inside, x, y, w, h;
    } cases[] = {
        {9, 256, 1024, 1, 32, 32, 32, 32},    {255, 256, 1024, 1, 224, 992, 32, 32},
        {0, 256, 1024, 1, 0, 0, 32, 32},      {9, 40, 1024, 1, 32, 32, 8, 32},
        {255, 256, 1000, 1, 224, 992, 32, 8}, {9, 32, 1024, 0, 0, 0, 0, 0},
        {255, 256, 992, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0, 0, 0},
        {-1, 256, 1024, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        cChipCell cell = {};
        ASSERT_EQ(ChipCell(c.chip, c.width, c.height, &cell), c.inside) << c.chip << " " << c.width;
        if (!c.inside) continue;
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.y, c.y);
        EXPECT_EQ(cell.w, c.w);
        EXPECT_EQ(cell.h, c.h);
    }
}

TEST_F(CharaRulesTest, ArenaNameIsTheEnemysCutToFourteenCharacters)
{
    VECTOR_CLASS<cEnemy> enemies;
    enemies.Resize(3);
    enemies[1].m_strName = "ゴブリン";
    enemies[2].m_strName = "とてもとても長い名前の敵キャラクターです";
    std::string name = "前の名";
    ASSERT_EQ(ArenaNameFromEnemy(enemies, 1, &name), 1);
    EXPECT_EQ(name, "ゴブリン");
    ASSERT_EQ(ArenaNameFromEnemy(enemies, 2, &name), 1);
    EXPECT_EQ(name, "とてもとても長い名前の敵キャ");
    for (int e : {3, -1}) {
        name = "前の名";
        EXPECT_EQ(ArenaNameFromEnemy(enemies, e, &name), 0);
        EXPECT_EQ(name, "前の名");
    }
}

}  // namespace t_editor_database_chara_rules_test
