/*
 * Tests the character-view helpers on the fixture project held by GameProject: HP bar fill, map
 * sprite cells, status rows, parameter and note texts, and the auto-battle equip line. Each test
 * copies a fixture friend, sets the globals the helper reads (class list, system parameter info,
 * skill groups, battle mode), then compares the helper's out-parameters and return value with
 * expected cases.
 */
#include <gtest/gtest.h>

#include "game/CharaView.h"
#include "game/ImageTable.h"
#include "tests/game/game_fixture.h"

namespace t_game_chara_view_test {

class CharaView : public GameProject {};

TEST_F(CharaView, HpBarTakesTheLowRowFromFortyPercentDown)
{
    // Each case gives current and maximum HP, whether a bar is drawn, and the expected fill width
    // and picture row; the full width is 30, so 40/100 fills 12.
    const struct {
        int now, max;
        bool bar;
        int width, row;
    } cases[] = {
        {40, 100, true, 12, HPBAR_LOW_ROW},  {41, 100, true, 12, HPBAR_FILL_ROW}, {100, 100, true, 30, HPBAR_FILL_ROW},
        {0, 100, true, 0, HPBAR_LOW_ROW},    {1, 3, true, 10, HPBAR_LOW_ROW},     {150, 100, true, 30, HPBAR_FILL_ROW},
        {-5, 100, true, 0, HPBAR_LOW_ROW},   {2000000000, 2100000000, true, 28, HPBAR_FILL_ROW},
        {5, 0, false, -1, -1},               {5, -3, false, -1, -1},
    };
    // When max is 0 or below, no bar is drawn and width and row stay at their -1 starting values.
    for (const auto& c : cases) {
        int width = -1, row = -1;
        EXPECT_EQ(c.bar, HpBarFill(c.now, c.max, &width, &row)) << c.now << "/" << c.max;
        EXPECT_EQ(c.width, width) << c.now << "/" << c.max;
        EXPECT_EQ(c.row, row) << c.now << "/" << c.max;
    }
}

TEST_F(CharaView, SpriteCellsComeFromEnemyFlagPictureAndMarks)
{
    // Class graphic 25 puts the friend's cell at (64, 160); the enemy flag moves it to x 96.
    g_ClassList[1].m_nGraphic = 25;
    cFriend chara = g_FriendList[1];
    // useState 0 reads the acted mark (m_nTurnMark3) and 1 reads the placed mark (m_nTurnMark1);
    // either one selects the acted picture.
    const struct {
        int enemy, placed, acted, defeated, useState;
        bool drawn;
        int image, sx, sy;
    } cases[] = {
        {0, 0, 0, 0, 0, true, IMG_MAPCHARA, 64, 160},
        {1, 0, 0, 0, 0, true, IMG_MAPCHARA, 96, 160},
        {0, 0, 1, 0, 0, true, IMG_MAPCHARA_ACTED, 64, 160},  // acted, on the board
        {0, 0, 1, 0, 1, true, IMG_MAPCHARA, 64, 160},        // the menus look at the placed mark
        {0, 1, 0, 0, 1, true, IMG_MAPCHARA_ACTED, 64, 160},
        {0, 0, 0, 1, 0, false, -1, -1, -1},                  // defeated: no sprite
    };
    for (const auto& c : cases) {
        chara.m_bEnemy = c.enemy;
        chara.m_nTurnMark1 = c.placed;
        chara.m_nTurnMark3 = c.acted;
        chara.m_bDefeated = c.defeated;
        int image = -1, sx = -1, sy = -1;
        EXPECT_EQ(c.drawn, MapCharaCell(chara, c.useState, &image, &sx, &sy));
        EXPECT_EQ(c.image, image);
        EXPECT_EQ(c.sx, sx);
        EXPECT_EQ(c.sy, sy);
    }
    // A class of 0 marks an empty record, and no sprite is drawn for it even when it is not
    // defeated.
    chara.m_bDefeated = 0;
    chara.m_nClass = 0;
    int image = -1, sx = -1, sy = -1;
    EXPECT_FALSE(MapCharaCell(chara, 0, &image, &sx, &sy)) << "an empty record";
}

TEST_F(CharaView, StatusRowsFollowTheShownDescriptionsAndValues)
{
    cFriend chara = g_FriendList[1];
    chara.m_nArenaLevel = 0;
    chara.m_nRandomGrowthTotal = 0;
    chara.m_nRandomSenseTotal = 0;
    // Descriptions 12 to 14 pair with arena level, random growth and random sense totals; a row
    // shows only when its description is shown and its value is not 0.
    for (int d = 12; d <= 14; ++d) g_System.m_ParamInfo[d].m_bShow = 1;
    EXPECT_TRUE(StatusRatingRows(chara).empty()) << "ratings of 0 show no rows";
    chara.m_nArenaLevel = 3;
    chara.m_nRandomSenseTotal = 7;
    std::vector<STATUS_ROW> rows = StatusRatingRows(chara);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(12, rows[0].desc);
    EXPECT_EQ(14, rows[1].desc);
    EXPECT_EQ(7, rows[1].value);
    g_System.m_ParamInfo[14].m_bShow = 0;
    EXPECT_EQ(1u, StatusRatingRows(chara).size());

    // With description 10 hidden, the level rows are 9 and 11, and 11 carries the class's move of
    // 5.
    g_System.m_ParamInfo[10].m_bShow = 0;
    g_ClassList[1].m_nMove = 5;
    rows = StatusLevelRows(chara);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(9, rows[0].desc);
    EXPECT_EQ(11, rows[1].desc);
    EXPECT_EQ(5, rows[1].value);

    g_System.m_ParamInfo[3].m_bShow = 0;
    EXPECT_EQ(8u, StatusParamRows().size());
}

TEST_F(CharaView, ParameterTextsUseBoundedDigitCounts)
{
    cFriend chara = g_FriendList[1];
    chara.m_Param[0].m_nNow = 7;
    chara.m_Param[0].m_nValue = 12;
    chara.m_Param[2].m_nNow = 15;
    chara.m_Param[2].m_nValue = 10;
    // Parameter 0 shows now and maximum in both modes, "   7 /  12" at 3 digits, while parameter 2
    // adds the maximum in brackets only in mode 1.
    g_System.m_ParamInfo[0].m_nDigits = 3;
    g_System.m_ParamInfo[2].m_nDigits = 2;
    EXPECT_EQ("   7 /  12", StatusParamValue(chara, 0, 0));
    EXPECT_EQ("   7 /  12", StatusParamValue(chara, 0, 1));
    EXPECT_EQ(" 15", StatusParamValue(chara, 2, 0));
    EXPECT_EQ(" 15  (10)", StatusParamValue(chara, 2, 1));
    // A digit count from a damaged file cannot widen a text past its buffer.
    g_System.m_ParamInfo[2].m_nDigits = 100000;
    // A digit count of 100000 is cut to 11, so the text is a space followed by 11 columns.
    EXPECT_EQ(1u + 11, StatusParamValue(chara, 2, 0).size());
    // A negative count gives the same " 15" as a count of 2 would.
    g_System.m_ParamInfo[2].m_nDigits = -4;
    EXPECT_EQ(" 15", StatusParamValue(chara, 2, 0));
    // DigitFormat clamps the width it writes into the pattern to 11, even for 2^30.
    EXPECT_EQ(" %11d", DigitFormat(" %%%dd", 1 << 30));
}

TEST_F(CharaView, TheNoteIsTheArenaTextOnlyInTraining)
{
    cFriend chara = g_FriendList[1];
    chara.m_strComment = "旅の剣士";
    chara.m_strTrainingComment = "闘技場の覇者";
    EXPECT_EQ("旅の剣士", StatusNoteText(chara));
    // The flag is a global, so it is cleared again at the end of the test.
    g_bTrainingStatusText = 1;
    EXPECT_EQ("闘技場の覇者", StatusNoteText(chara));
    chara.m_strTrainingComment = "";
    EXPECT_EQ("旅の剣士", StatusNoteText(chara));
    g_bTrainingStatusText = 0;
}

TEST_F(CharaView, TheEquipLineShowsInAutoBattleWithTheAttackValue)
{
    cFriend chara = FriendHolding({2});
    cSkill& skill = Skill(2);
    skill.m_nKind = SKILLKIND_MAGIC_ATTACK;
    skill.m_nEffectValue = 30;
    chara.m_Param[4].m_nNow = 12;
    chara.m_Slots[0][0].m_bEquip = 1;
    g_SkillGroupList[0].m_CmdMenu.Resize(3);
    g_SkillGroupList[0].m_CmdMenu[2].m_bEnable = 1;
    int group = -1, slot = -1;
    std::string attack;
    EXPECT_FALSE(StatusEquipLine(chara, &group, &slot, &attack)) << "manual battle";
    // The attack value 42 is the skill's effect value 30 plus the friend's parameter 4, which is
    // 12, behind the first system text.
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    EXPECT_TRUE(StatusEquipLine(chara, &group, &slot, &attack));
    EXPECT_EQ(0, group);
    EXPECT_EQ(0, slot);
    EXPECT_EQ(std::string(g_System.m_Text[0]) + "42", attack);
    // A recovery skill still gives the line but no attack text.
    skill.m_nKind = SKILLKIND_RECOVERY;
    EXPECT_TRUE(StatusEquipLine(chara, &group, &slot, &attack));
    EXPECT_EQ("", attack);
    // With entry 2 of group 0's command menu disabled, there is no line at all.
    g_SkillGroupList[0].m_CmdMenu[2].m_bEnable = 0;
    EXPECT_FALSE(StatusEquipLine(chara, &group, &slot, &attack)) << "the group shows no equip mark";
}

}  // namespace t_game_chara_view_test
