// The fixture's enemy turn on the game display: the party ends its turn
// from the map command menu, the first enemy fights the party unit within
// its attack range (the battle is fought with Z and the map takes over
// again), the second heals itself, and the friend turn comes back. The
// steps are written as "enemy_*.bmp" into the test's folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapPhases.h"
#include "model/Skill.h"
#include "tests/game/scenes/map/MapDriveFixture.h"

namespace t_game_scenes_map_map_enemy_turn_w32_test {

using mapscreen::BackBufferPixels;
using mapscreen::WriteFrame;

// The frames drive the buttons of the input directly, past its keys.
class EnemyTurn : public MapDrive {
protected:
    static void SetUpTestSuite() { OpenOnStage("map_enemy_turn"); }
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_NE(nullptr, s_lpMap) << "the stage did not open";
    }

    // One frame with the buttons held; written out when a picture is named
    // (before it is presented).
    static void Frame(unsigned short buttons = 0, const char* picture = nullptr)
    {
        INPUT_CLASS& input = g_Input.At(0);
        input.m_wButton = buttons;
        input.m_wDir = 0;
        input.m_bTriggerLock = 0;
        g_SceneManager.SwitchAndRun();
        if (picture) WriteFrame(picture, BackBufferPixels());
        PresentFrame();
    }
    static void Press(unsigned short buttons)
    {
        Frame(buttons);
        Frame();
    }
    static void PressDirection(unsigned short direction)
    {
        INPUT_CLASS& input = g_Input.At(0);
        input.m_wButton = 0;
        input.m_wDir = direction;
        input.m_bTriggerLock = 0;
        g_SceneManager.SwitchAndRun();
        PresentFrame();
        Frame();
    }
    // Frames (with Z on every fourth one while a battle runs) until the test
    // holds or the seconds have passed.
    template <class Done>
    static bool RunUntil(Done done, int seconds = 30)
    {
        const DWORD end = GetTickCount() + seconds * 1000;
        for (int n = 0; (int)(end - GetTickCount()) > 0; ++n) {
            if (done()) return true;
            Frame(g_SceneManager.m_nScene == SCENE_BATTLE && n % 4 == 3 ? BTN_Z : 0);
        }
        return done();
    }
};

TEST_F(EnemyTurn, AHealAndAnAttack)
{
    cMapScene& map = *s_lpMap;
    g_System.m_nBattleMode = BATTLEMODE_MANUAL;
    cChara* fighter = map.GetUnitAt(10, 7);
    cChara* healer = map.GetUnitAt(11, 9);
    ASSERT_NE(nullptr, fighter);
    ASSERT_NE(nullptr, healer);
    // One party unit stands where the fighter can strike it; the other
    // stays on its start cell, far off. The healer is hurt; nobody falls in
    // the battle, and the party unit cannot hurt the fighter.
    cChara* struck = map.m_FriendUnits.front();
    ASSERT_TRUE(map.MoveUnit(struck, 7, 7, nullptr));
    struck->m_Param[0].m_nValue = struck->m_Param[0].m_nNow = 999;
    for (int p : {2, 4}) struck->m_Param[p].m_nValue = struck->m_Param[p].m_nNow = 0;
    for (int p : {3, 5}) fighter->m_Param[p].m_nValue = fighter->m_Param[p].m_nNow = 999;
    healer->m_Param[0].m_nValue = 50;
    healer->m_Param[0].m_nNow = 1;
    // The healer holds the project's heal in its first slot.
    const VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[0].m_SkillList;
    int heal = 0;
    for (int i = 0; i < skills.Count(); ++i)
        if (skills[(size_t)i].m_nKind == SKILLKIND_RECOVERY && skills[(size_t)i].m_bMapSkill) heal = i;
    ASSERT_NE(0, heal);
    ASSERT_FALSE(healer->m_Slots.empty());
    ASSERT_FALSE(healer->m_Slots[0].empty());
    healer->m_Slots[0][0].m_nGroup = 0;
    healer->m_Slots[0][0].m_nSkill = heal;
    healer->m_Param[1].m_nValue = healer->m_Param[1].m_nNow = 99;

    // The friend turn, ended from the map command menu on an empty cell.
    map.m_nState = MAPPHASE_PLAYER;
    map.m_nSubState = 0;
    Frame();
    map.SetMapCursor(g_Cursor.m_lpTop, 6, 3);
    Press(BTN_Z);
    ASSERT_EQ(MAPPHASE_MAP_MENU, State());
    for (int i = 0; i < 3; ++i) PressDirection(DIR_DOWN);
    Press(BTN_Z);
    ASSERT_EQ(MAPPHASE_TURN_END, State());
    PressDirection(DIR_UP);
    g_Sounds.clear();
    Press(BTN_Z);
    ASSERT_TRUE(State() == MAPPHASE_ENEMY_TURN || State() == MAPPHASE_ENEMY_ACTION) << State();

    // The fighter's ranges, then its battle against the party unit.
    ASSERT_TRUE(RunUntil([&] { return State() == MAPPHASE_ENEMY_ACTION && map.m_nSubState == 1; }));
    EXPECT_EQ(fighter, map.m_lpActingEnemy);
    Frame(0, "enemy_ranges.bmp");
    ASSERT_TRUE(RunUntil([&] { return State() == MAPPHASE_ENEMY_ACTION && map.m_nSubState == 3; }));
    EXPECT_EQ(struck, map.m_lpTarget);
    EXPECT_EQ(ENEMYACT_BATTLE, map.m_nEnemyActKind);
    Frame(0, "enemy_target.bmp");
    ASSERT_TRUE(RunUntil([] { return g_SceneManager.m_nScene == SCENE_BATTLE; }));
    ASSERT_TRUE(RunUntil([&] { return g_SceneManager.m_nScene == SCENE_MAP && map.m_lpActingEnemy == healer; }));
    EXPECT_EQ(1, fighter->Acted());

    // The healer heals itself with its skill: sound 16.
    ASSERT_TRUE(RunUntil([&] { return State() == MAPPHASE_ENEMY_ACTION && map.m_nSubState == 3; }));
    EXPECT_EQ(ENEMYACT_HEAL, map.m_nEnemyActKind);
    EXPECT_EQ(healer, map.m_lpTarget);
    Frame(0, "enemy_heal.bmp");
    ASSERT_TRUE(RunUntil([] { return State() == MAPPHASE_PLAYER; }));
    EXPECT_GT(healer->m_Param[0].m_nNow, 1);
    EXPECT_NE(g_Sounds.end(), std::find(g_Sounds.begin(), g_Sounds.end(), SE_MAP_HEAL));
    EXPECT_EQ(2, map.m_nTurn);
    EXPECT_EQ(0, fighter->Acted()) << "the enemy turn is over";
    Frame(0, "enemy_turn_over.bmp");
}

}  // namespace t_game_scenes_map_map_enemy_turn_w32_test
