/*
 * Checks what the battle scene's BuildResult writes and changes once a battle ends: experience,
 * money, level-ups, arena round wins and the match-over flag, with each message of the returned
 * list compared as one string. The BattleResult fixture fills the texts at 35 to 37 and 62 to 64
 * and the parameter names, so every line can be spelled out in full. ArenaClear builds on it with
 * a won arena match whose slot-0 skill uses were saved before being spent, and then drives
 * EndBattle and QuitArena. A separate test bounds cArenaBattle::ChooseLand.
 */
#include <string>
#include <vector>

#include "game/SceneManager.h"
#include "model/Arena.h"
#include "model/Stage.h"
#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_result_test {

// The friend (first combatant) against the enemy (second) at their ends:
// names, terms and parameter names are short texts of the test's own, the
// enemy gives a fixed 30 experience and 50 of money.
class BattleResult : public BattleProject {
protected:
    void SetUp() override
    {
        BattleProject::SetUp();
        // Rates of 100 leave the enemy's 30 experience and 50 money unscaled, which is why the
        // cases expect exactly "EX + 30" and "G + 50".
        g_Stage.m_nExpRate = 100;
        g_Stage.m_nMoneyRate = 100;
        g_System.m_Text.Resize(70);
        g_System.m_Text[35] = " revives";
        g_System.m_Text[36] = " win(s)";
        g_System.m_Text[37] = " wins!";
        g_System.m_Text[62] = " is beaten";
        g_System.m_Text[63] = " has fallen";
        g_System.m_Text[64] = "New skill";
        const char* names[] = {"HP", "SP", "ATK", "DEF", "MAGIC", "RES", "SKL", "REA", "AGI", "LV", "EX", "x", "AL"};
        for (int i = 0; i < 13; ++i) g_System.m_ParamInfo[i].m_Name = names[i];
        g_Database.m_PtValList[VAR_MONEY].m_sName = "G";
        // With the class rate at 100, these keep the gained experience at the fixed amount, so in
        // the level-up test 90 plus the 30 gained is enough to reach level 2.
        g_System.m_dExpFinishRate = 1.0;
        g_System.m_nExpMin = 0;
        g_System.m_nExpMax = 9999;
        g_ClassList[1].m_nExpRate = 100;
        // A maximum of 10 gives the max-level case in MapBattleEndings a level at which no
        // experience is granted.
        m_friend.m_nLevel = 1;
        m_friend.m_nMaxLevel = 10;
        m_friend.m_nExp = 0;
        m_enemy.m_bFixedExp = 1;
        m_enemy.m_nFixedExp = 30;
        m_enemy.m_nPartyVar = VAR_MONEY;
        m_enemy.m_nPartyVarAmount = 50;
        First().m_strName = "Al";
        Second().m_strName = "Orc";
        for (cBattleChara* c : {&First(), &Second()}) {
            SetParam(*c, PARAM_HP, 100);
            SetParam(*c, PARAM_SP, 10);
        }
    }
    // BuildResult also writes experience, money and win counts, so every call is a full
    // evaluation; tests reset that state before calling it again.
    std::vector<std::string> Result()
    {
        cMessageList list;
        Scene().BuildResult(list);
        return std::vector<std::string>(list.m_Texts.begin(), list.m_Texts.end());
    }
    // Turns g_ArenaBattle into a match that needs needWins round wins; aAttacks sets m_bAAttacks,
    // and the time-out cases call the other side the intercepting one.
    void Arena(int needWins, int aAttacks)
    {
        cArenaBattle& a = g_ArenaBattle;
        a.m_bArena = 1;
        a.m_nNeedWins = needWins;
        a.m_bAAttacks = aAttacks;
    }

    KeepGlobal<cStage> m_keepStage{g_Stage};
};

TEST_F(BattleResult, MapBattleEndings)
{
    // Read once and restored before each case, because BuildResult adds the won money to the
    // party.
    const int money = GetMoney();
    const struct {
        const char* what;
        int firstDown, secondDown, level;
        std::vector<std::string> want;
        int exp, moneyGained;
    } cases[] = {
        {"time out, both standing: experience, no money", 0, 0, 1, {"EX + 30"}, 30, 0},
        {"the enemy beaten", 0, 1, 1, {"Orc is beaten", "EX + 30\nG + 50"}, 30, 50},
        {"the friend fallen", 1, 0, 1, {"Al has fallen"}, 0, 0},
        {"at the maximum level no experience line", 0, 0, 10, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SetMoney(money);
        m_friend.m_nLevel = c.level;
        // Experience is reset on every pass because each Result call adds to it.
        m_friend.m_nExp = 0;
        First().m_nDefeated = c.firstDown;
        Second().m_nDefeated = c.secondDown;
        // Money appears only when the enemy is beaten, a time-out still gives experience, and a
        // fallen friend gets neither.
        EXPECT_EQ(c.want, Result()) << c.what;
        EXPECT_EQ(c.exp, m_friend.m_nExp) << c.what;
        EXPECT_EQ(money + c.moneyGained, GetMoney()) << c.what;
    }
}

TEST_F(BattleResult, ALevelUpListsEveryShownParameter)
{
    m_friend.m_nExp = 90;
    // With REA hidden, the level-up list shows eight parameters, each name padded to five
    // characters, which is the length of "MAGIC".
    g_System.m_ParamInfo[PARAM_REA].m_bShow = 0;
    Second().m_nDefeated = 0;
    const std::vector<std::string> result = Result();
    // Two messages: the experience line first and then the level-up block checked below.
    ASSERT_EQ(2u, result.size());
    EXPECT_EQ(2, m_friend.m_nLevel);
    std::string want = "LV + 1";
    for (const char* name : {"HP   ", "SP   ", "ATK  ", "DEF  ", "MAGIC", "RES  ", "SKL  ", "AGI  "}) {
        want += "\n";
        want += name;
        want += " + 0";
    }
    EXPECT_EQ(want, result[1]);
}

TEST_F(BattleResult, ArenaTimeOutInTheAutomaticBattle)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    // Nobody has a skill left to fight with.
    for (cSkill& skill : g_SkillGroupList[0].m_SkillList) skill.m_bBattleSkill = 0;
    const struct {
        const char* what;
        int aAttacks, hpA, hpB;
        const char* want;
        int aWins, bWins;
    } cases[] = {
        {"equal HP: the intercepting side B", 1, 50, 50, "Orc 1 win(s)", 0, 1},
        {"equal HP: the intercepting side A", 0, 50, 50, "Al 1 win(s)", 1, 0},
        {"more HP wins", 1, 60, 50, "Al 1 win(s)", 1, 0},
    };
    // Equal HP at a time-out goes to the side that is not attacking, and otherwise more HP wins;
    // one win out of two needed leaves the match open.
    for (const auto& c : cases) {
        g_ArenaBattle.m_nAWins = g_ArenaBattle.m_nBWins = 0;
        Arena(2, c.aAttacks);
        First().m_Param[PARAM_HP].m_nNow = c.hpA;
        Second().m_Param[PARAM_HP].m_nNow = c.hpB;
        EXPECT_EQ(std::vector<std::string>{c.want}, Result()) << c.what;
        EXPECT_EQ(c.aWins, g_ArenaBattle.m_nAWins) << c.what;
        EXPECT_EQ(c.bWins, g_ArenaBattle.m_nBWins) << c.what;
        EXPECT_EQ(0, Scene().m_bMatchOver) << c.what;
    }
    // In the manual battle a time-out has no winner.
    g_System.m_nBattleMode = BATTLEMODE_MANUAL;
    Arena(2, 1);
    // No message is written and neither side is marked as the winner.
    EXPECT_TRUE(Result().empty());
    EXPECT_EQ(0, g_ArenaBattle.m_bAWon + g_ArenaBattle.m_bBWon);
}

TEST_F(BattleResult, ArenaRoundsRevivalsAndTheMatch)
{
    cArena arena;
    arena.m_nNo = 2;
    arena.m_nRevive = 0;
    g_ArenaBattle.m_lpArena = &arena;
    Arena(2, 1);
    // With the battle's revive count at 1, the beaten Orc comes back instead of giving Al a win,
    // so the win count stays 0.
    g_ArenaBattle.m_nRevive = 1;
    Second().m_nDefeated = 1;
    EXPECT_EQ(std::vector<std::string>{"Orc revives"}, Result());
    EXPECT_EQ(0, g_ArenaBattle.m_nAWins);

    g_ArenaBattle.m_nRevive = 0;
    g_ArenaBattle.m_nAWins = 1;
    g_System.m_bArenaExp = 1;
    g_System.m_bArenaMoney = 0;
    // Al's earlier win plus this one meets the two needed, giving "2 - 0" (A's wins, then B's).
    // m_bArenaExp adds the experience line, and with m_bArenaMoney off there is no money line.
    EXPECT_EQ((std::vector<std::string>{"2 - 0 Al wins!", "EX + 30"}), Result());
    EXPECT_EQ(1, Scene().m_bMatchOver);
}

// An arena match won by the friend; its skill in slot 0 had 3 uses saved at
// the start and has 1 left after the match.
class ArenaClear : public BattleResult {
protected:
    void SetUp() override
    {
        BattleResult::SetUp();
        m_arena.m_nNo = 1;
        Arena(1, 1);
        g_ArenaBattle.m_lpArena = &m_arena;
        g_ArenaBattle.m_lpAFriend = &m_friend;
        g_ArenaBattle.m_lpBEnemy = &m_enemy;
        // A skill of counted uses.
        Skill(Slot().m_nSkill).m_nResourceType = 1;
        Slot().m_nUses = 3;
        // The uses are set to 3 before CopyCharaStates so that 3 is the value saved; the fighting
        // copy is then lowered to 1 to stand for the uses spent in the match.
        g_ArenaBattle.CopyCharaStates(&m_friend, nullptr, nullptr, &m_enemy, 1);
        First().m_Slots = m_friend.m_Slots;
        First().m_Slots[0][0].m_nUses = 1;
        g_ArenaBattle.m_bAWon = 1;
        Scene().m_bMatchOver = 1;
    }
    cAcqSkill& Slot() { return m_friend.m_Slots[0][0]; }
    // Index 1 matches m_arena.m_nNo; a mark of 0 is a first clear and a nonzero mark a later one,
    // and EndBattle leaves it at 1 either way.
    void Cleared(int mark)
    {
        m_friend.m_ArenaList.assign(2, 0);
        m_friend.m_ArenaList[1] = (char)mark;
    }

    cArena m_arena;
};

// Option 0 keeps the spent uses only on the first clear, option 1 always keeps them, and option 2
// always restores the saved 3; every ending also refills HP and moves on to the ready scene.
TEST_F(ArenaClear, ConsumptionOptionsDecideTheUsesKept)
{
    const struct {
        const char* what;
        int option, cleared, uses;
    } cases[] = {
        {"option 0, first clear: spent", 0, 0, 1},
        {"option 0, later clear: restored", 0, 1, 3},
        {"option 1: spent", 1, 1, 1},
        {"option 2: restored", 2, 0, 3},
    };
    for (const auto& c : cases) {
        g_System.m_nArenaConsume = c.option;
        Cleared(c.cleared);
        // EndBattle writes the uses back, so each case starts again from the saved 3.
        Slot().m_nUses = 3;
        m_friend.m_Param[PARAM_HP].m_nNow = 1;
        Scene().EndBattle();
        EXPECT_EQ(c.uses, Slot().m_nUses) << c.what;
        EXPECT_EQ(1, m_friend.m_ArenaList[1]) << c.what;
        EXPECT_EQ(m_friend.m_Param[PARAM_HP].m_nValue, m_friend.m_Param[PARAM_HP].m_nNow) << c.what;
        EXPECT_EQ(SCENE_READY, g_SceneManager.m_nNextScene) << c.what;
    }
}

TEST_F(ArenaClear, QuitRestoresEverySavedState)
{
    Slot().m_nUses = 0;
    m_friend.m_Param[PARAM_HP].m_nNow = 1;
    Scene().m_bMatchOver = 0;
    // Quitting ends the match and restores both the skill uses (0 back to 3) and HP from the
    // states saved at the start.
    Scene().QuitArena();
    EXPECT_EQ(1, Scene().m_bMatchOver);
    EXPECT_EQ(3, Slot().m_nUses);
    EXPECT_EQ(m_friend.m_Param[PARAM_HP].m_nValue, m_friend.m_Param[PARAM_HP].m_nNow);
}

// ChooseLand treats entry 0 as the random entry; an index past the list falls back to 0, an
// arena's own m_nLand takes precedence over the list, and outside a match the choice value is
// returned unchanged.
TEST(ArenaLand, ChooseLandNeverDividesByZero)
{
    cArenaBattle a;
    VECTOR_CLASS<int> lands;
    a.m_bArena = 1;
    a.m_lpLandList = &lands;
    EXPECT_EQ(0, a.ChooseLand()) << "no candidates";
    lands.assign({7});
    EXPECT_EQ(0, a.ChooseLand()) << "only the random entry";
    lands.assign({7, 8});
    EXPECT_EQ(8, a.ChooseLand());
    a.m_nLandChoice = 5;
    EXPECT_EQ(0, a.ChooseLand()) << "a choice past the candidates";
    a.m_nLandChoice = 1;
    EXPECT_EQ(8, a.ChooseLand());
    cArena arena;
    arena.m_nLand = 3;
    a.m_lpArena = &arena;
    EXPECT_EQ(3, a.ChooseLand());
    a.m_bArena = 0;
    EXPECT_EQ(1, a.ChooseLand()) << "outside a match the choice itself";
}

}  // namespace t_game_scenes_battle_battle_result_test
