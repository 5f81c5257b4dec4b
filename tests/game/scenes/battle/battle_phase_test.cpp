#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/SceneManager.h"
#include "game/gfx/Input.h"
#include "game/scenes/map/MapScene.h"
#include "model/Arena.h"
#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_phase_test {

// Whole battles run frame by frame through the phases, as the scene manager
// runs them, with the buttons the test presses.
class BattlePhases : public BattleProject {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        // There the first frame loads the battle's pictures onto the display
        // and the fades draw on it, which this program does not open; the
        // map program's tests play battles on the screen.
        GTEST_SKIP();
#endif
        BattleProject::SetUp();
        g_Input.Resize(1);
        g_Input[0] = INPUT_CLASS();
        g_SceneManager = cSceneManager();
        g_SceneManager.m_nScene = SCENE_BATTLE;
        g_SceneManager.m_nNextScene = SCENE_BATTLE;
        g_SceneManager.m_bKeepScenes = 1;
        g_System.m_nSkillNameTime = 2;
        g_System.m_Text.Resize(70);
        for (int p = 0; p < 9; ++p) {
            SetParam(m_friend.m_Param[p], 10);
            SetParam(m_enemy.m_Param[p], 10);
        }
        SetParam(m_friend.m_Param[PARAM_ATK], 500);
        SetParam(m_friend.m_Param[PARAM_AGI], 30);
        // The automatic battle fights with the skill in the first slot.
        m_friend.m_Slots[0][0].m_bEquip = 1;
        g_ArenaBattle.SetMapBattle(&m_friend, &m_enemy, LAND, 1);
        m_scene.reset(new cBattleScene);
    }
    static void SetParam(cParam& p, int value) { p.m_nValue = p.m_nNow = value; }
    // One frame with the buttons pressed on it.
    void Frame(unsigned short buttons = 0)
    {
        INPUT_CLASS& input = g_Input[0];
        input.m_wButton = buttons;
        input.m_bTriggerLock = 0;
        Scene().Run();
    }
    // Frames until the battle hands over; the phases passed on the way.
    std::vector<int> RunToEnd(unsigned short press, int maxFrames = 3000)
    {
        std::vector<int> phases;
        // Ends when the scene hands over (another round starts afresh).
        for (int n = 0; n < maxFrames && !(n > 0 && Scene().m_nState == -1); ++n) {
            if (phases.empty() || phases.back() != Scene().m_nState) phases.push_back(Scene().m_nState);
            Frame(n % 2 ? press : 0);
        }
        return phases;
    }
    // The manual battle with its four commands, attack, skill, quick and
    // stock, in that order.
    static void UseManualBattleCommands()
    {
        g_System.m_nBattleMode = BATTLEMODE_MANUAL;
        g_System.m_BattleCmd.clear();
        for (const char* name : {"Attack", "Skill", "Quick", "Stock"}) {
            g_System.m_BattleCmd.push_back(cCmd(name));
            g_System.m_BattleCmd.back().m_bEnable = 1;
        }
    }
    static bool Passed(const std::vector<int>& phases, int phase)
    {
        for (int p : phases)
            if (p == phase) return true;
        return false;
    }

    KeepGlobal<cSceneManager> m_keepManager{g_SceneManager};
    KeepGlobal<VECTOR_CLASS<INPUT_CLASS>> m_keepInput{g_Input};
};

TEST_F(BattlePhases, AnAutomaticMapBattleEndsWithTheEnemyBeaten)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    const std::vector<int> phases = RunToEnd(BTN_Z);
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nScene);
    EXPECT_EQ(SCENE_BATTLE, g_SceneManager.m_nPrevScene);
    EXPECT_EQ(0, g_SceneManager.m_bKeepScenes) << "the battle is left to be deleted";
    EXPECT_FALSE(Passed(phases, BPHASE_COMMAND)) << "the automatic battle never opens the command list";
    EXPECT_TRUE(Passed(phases, BPHASE_AUTO));
    EXPECT_TRUE(Passed(phases, BPHASE_RESULT));
    EXPECT_NE(0, m_enemy.m_bDefeated) << "the outcome is written back";
    EXPECT_EQ(0, m_friend.m_bDefeated);
    EXPECT_EQ(-1, Scene().m_nState);
}

TEST_F(BattlePhases, TheManualBattleTakesTheCommandsOfTheFriend)
{
    UseManualBattleCommands();
    const std::vector<int> phases = RunToEnd(BTN_Z);
    EXPECT_TRUE(Passed(phases, BPHASE_COMMAND));
    EXPECT_TRUE(Passed(phases, BPHASE_ATTACK));
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nScene);
    EXPECT_NE(0, m_enemy.m_bDefeated);
}

// The friend's skill list (its slots) and the party's stock list open from
// the battle's command list when a row anywhere in them is usable, on the
// remembered row when that one is, else on the first; with none they are
// refused and the command list stays.
TEST_F(BattlePhases, ASkillOrStockListOpensWhenARowInItIsUsable)
{
    UseManualBattleCommands();
    enum { SKILL_COMMAND = 1, STOCK_COMMAND = 3 };
    const struct {
        const char* what;
        int command;
        std::vector<int> usable;  // per row, from skills 2, 3, ...
        int remembered;
        int opensOn;  // -1: refused
    } cases[] = {
        {"stock: row 0 unusable, row 1 usable", STOCK_COMMAND, {0, 1}, 0, 0},
        {"stock: the remembered row usable", STOCK_COMMAND, {0, 1}, 1, 1},
        {"stock: no row usable", STOCK_COMMAND, {0, 0}, 0, -1},
        {"skills: slot 0 unusable, slot 1 usable", SKILL_COMMAND, {0, 1}, 0, 0},
        {"skills: no slot usable", SKILL_COMMAND, {0, 0}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_friend = FriendHolding({});
        g_Party.m_StockList.clear();
        g_Party.m_StockList.Resize(1);
        g_Party.m_StockList[0].Resize(4);
        g_Party.m_BattleStock = {0, c.remembered};
        m_friend.m_nCursor[2] = 0;
        m_friend.m_nCursor[3] = c.remembered;
        for (size_t row = 0; row < c.usable.size(); ++row) {
            const int skill = 2 + (int)row;
            g_SkillGroupList[0].m_SkillList[skill].m_bBattleSkill = c.usable[row];
            g_SkillGroupList[0].m_SkillList[skill].m_bBattleStock = c.usable[row];
            if (c.command == STOCK_COMMAND)
                g_Party.AddStock(0, skill, 1);
            else
                m_friend.m_Slots[0][row].m_nSkill = skill;
        }
        g_ArenaBattle.SetMapBattle(&m_friend, &m_enemy, LAND, 1);
        m_scene.reset(new cBattleScene);
        for (int n = 0; n < 600 && Scene().m_nState != BPHASE_COMMAND; ++n) Frame();
        ASSERT_EQ(BPHASE_COMMAND, Scene().m_nState);
        g_Cursor.m_lpTop->nY = c.command;
        Frame(BTN_Z);
        Frame();
        if (c.opensOn < 0) {
            EXPECT_EQ(BPHASE_COMMAND, Scene().m_nState);
            EXPECT_EQ(c.command, g_Cursor.m_lpTop->nY) << "the command list's cursor is back";
        } else {
            EXPECT_EQ(BPHASE_ATTACK + c.command, Scene().m_nState);
            EXPECT_EQ(1, Scene().m_nSubState);
            EXPECT_EQ(c.opensOn, g_Cursor.m_lpTop->nY);
        }
    }
}

TEST_F(BattlePhases, AnArenaRoundQuitWithVLeavesForThePreparation)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    cArena arena;
    arena.m_nRevive = 0;
    cArenaBattle& a = g_ArenaBattle;
    a.m_bArena = 1;
    a.m_nNeedWins = 3;
    a.m_lpArena = &arena;
    a.CopyCharaStates(&m_friend, nullptr, nullptr, &m_enemy, 1);
    m_friend.m_Param[PARAM_HP].m_nNow = 3;
    Frame();
    Frame();
    ASSERT_EQ(BPHASE_TIME, Scene().m_nState);
    Frame(BTN_V);
    EXPECT_EQ(BPHASE_FADEOUT, Scene().m_nState) << "every remaining phase is skipped";
    EXPECT_EQ(1, Scene().m_bMatchOver);
    EXPECT_EQ(m_friend.m_Param[PARAM_HP].m_nValue, m_friend.m_Param[PARAM_HP].m_nNow);
    Frame();
    EXPECT_EQ(SCENE_READY, g_SceneManager.m_nScene);
    EXPECT_EQ(0, m_enemy.m_bDefeated) << "an arena battle never writes back to units";
}

TEST_F(BattlePhases, ArenaRoundsAskForANewBattleScene)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    cArena arena;
    cArenaBattle& a = g_ArenaBattle;
    a.m_bArena = 1;
    a.m_nNeedWins = 2;
    a.m_lpArena = &arena;
    a.CopyCharaStates(&m_friend, nullptr, nullptr, &m_enemy, 1);
    RunToEnd(BTN_Z);
    EXPECT_EQ(1, a.m_nAWins);
    EXPECT_EQ(SCENE_BATTLE, g_SceneManager.m_nScene) << "another round";
    EXPECT_EQ(1, g_SceneManager.m_bRecreate);
    EXPECT_EQ(0, a.m_bAAttacks) << "the sides change";
    EXPECT_EQ(m_enemy.m_Param[PARAM_HP].m_nValue, m_enemy.m_Param[PARAM_HP].m_nNow) << "healed for the next round";
}

TEST_F(BattlePhases, AutomaticBattlesWithoutTheForecastStandLowerEachTimeAlike)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    g_System.m_bEffectWindow = 0;
    std::vector<int> tops;
    for (int battle = 0; battle < 2; ++battle) {
        m_scene.reset(new cBattleScene);
        Frame();
        tops.push_back(First().m_Sprite.top);
        tops.push_back(Second().m_Sprite.top);
    }
    g_System.m_bEffectWindow = 1;
    m_scene.reset(new cBattleScene);
    Frame();
    const int top = First().m_Sprite.top;
    EXPECT_EQ(std::vector<int>({top + 50, top + 50, top + 50, top + 50}), tops);
}

}  // namespace t_game_scenes_battle_battle_phase_test
