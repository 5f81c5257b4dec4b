// A battle of the fixture's stage on the game display: the map hands over
// to the battle scene as its battle hand-off does, the battle is fought
// with the buttons the test presses, and the map takes over again. The
// frames of the manual and the automatic battle, an effect and the result
// are written as "battle_*.bmp" into the test's folder.
#include <gtest/gtest.h>

#include "game/GameGlobals.h"
#include "game/ImageTable.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "tests/game/MapStageFixture.h"

namespace t_game_scenes_battle_battle_screen_w32_test {

using mapscreen::BackBufferPixels;
using mapscreen::WriteFrame;

class BattleScreen : public mapscreen::MapStage {
protected:
    static void SetUpTestSuite() { OpenOnStage("battle_screen"); }
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_NE(nullptr, s_lpMap) << "the stage did not open";
        g_Input.At(0).m_wButton = 0;
    }
    // The friend attacks the enemy as the unit commands start a battle:
    // the set-up record, then the map's battle hand-off.
    static void StartBattle(cChara* unit, cChara* enemy)
    {
        g_ArenaBattle.SetMapBattle(unit, enemy, 0, 1);
        s_lpMap->m_bFriendTurn = 1;
        s_lpMap->m_lpActive = unit;
        s_lpMap->m_lpTarget = enemy;
        s_lpMap->m_nState = MAPPHASE_BATTLE_START;
        s_lpMap->m_nSubState = 0;
    }
    // One frame with the buttons pressed on it; presented when asked (a
    // frame to be looked at is read before it is presented).
    static void Frame(unsigned short buttons, bool present = true)
    {
        INPUT_CLASS& input = g_Input.At(0);
        input.m_wButton = buttons;
        input.m_bTriggerLock = 0;
        g_SceneManager.SwitchAndRun();
        if (present) PresentFrame();
    }
    static cBattleScene* Battle() { return static_cast<cBattleScene*>(g_SceneManager.m_lpBattle); }
    // Frames until the map is current again, pressing Z on every fourth
    // frame of a phase;
    // the first frame of each phase in `shots` is written as that picture.
    static void FightToTheEnd(const std::vector<std::pair<int, const char*>>& shots)
    {
        std::vector<bool> taken(shots.size());
        bool fought = false;
        int before = -1;
        int held = 0;  // frames the phase has run
        for (int n = 0; n < 5000; ++n) {
            const int last = before;
            before = Battle() ? Battle()->m_nState : -1;
            held = before == last ? held + 1 : 0;
            Frame(held % 4 == 3 ? BTN_Z : 0, false);
            struct Present {
                ~Present() { PresentFrame(); }
            } present;
            if (g_SceneManager.m_nScene == SCENE_BATTLE) fought = true;
            if (fought && g_SceneManager.m_nScene != SCENE_BATTLE) return;
            cBattleScene* battle = Battle();
            if (!battle) continue;
            for (size_t i = 0; i < shots.size(); ++i) {
                // A phase's own screen is the one of a frame it ran from start to end.
                const int wanted = shots[i].first;
                if (taken[i] || battle->m_nState != wanted || before != wanted) continue;
                // An effect is kept at its last cell that showed.
                if (wanted == BPHASE_EFFECT) {
                    if (battle->m_Effect.m_Anim.GetValue() >= 0) WriteFrame(shots[i].second, BackBufferPixels());
                    continue;
                }
                taken[i] = WriteFrame(shots[i].second, BackBufferPixels());
            }
        }
    }

};


TEST_F(BattleScreen, AManualBattleAndBackToTheMap)
{
    g_System.m_nBattleMode = BATTLEMODE_MANUAL;
    cChara* unit = *s_lpMap->m_FriendUnits.begin();
    cChara* enemy = *s_lpMap->m_EnemyUnits.begin();
    unit->m_Param[2].m_nValue = unit->m_Param[2].m_nNow = 900;  // one blow is enough
    ASSERT_EQ(enemy, s_lpMap->GetUnitAt(enemy->m_nX, enemy->m_nY));
    StartBattle(unit, enemy);
    FightToTheEnd({{BPHASE_COMMAND, "battle_manual.bmp"},
                   {BPHASE_EFFECT, "battle_effect.bmp"},
                   {BPHASE_RESULT, "battle_result.bmp"}});
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nScene);
    Frame(0);
    EXPECT_EQ(s_lpMap, MapScene()) << "the map object is the same";
    EXPECT_EQ(nullptr, g_SceneManager.m_lpBattle) << "the battle object is gone on the first frame back";
    EXPECT_NE(0, enemy->m_bDefeated);
    EXPECT_NE(enemy, s_lpMap->GetUnitAt(enemy->m_nX, enemy->m_nY)) << "a beaten enemy leaves the grid";
    for (const char* name : {"battle_manual.bmp", "battle_effect.bmp", "battle_result.bmp"})
        EXPECT_TRUE(mapscreen::fs::exists(name)) << name;
}

TEST_F(BattleScreen, AnAutomaticBattleShowsTheForecast)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    g_System.m_bEffectWindow = 1;
    g_System.m_EffectItem.assign(4, 1);
    // Back on the map where the last test left it.
    for (int n = 0; n < 200 && s_lpMap->m_nState == MAPPHASE_FADEIN; ++n) Frame(0);
    cChara* unit = *s_lpMap->m_FriendUnits.begin();
    cChara* enemy = *std::next(s_lpMap->m_EnemyUnits.begin());
    StartBattle(unit, enemy);
    FightToTheEnd({{BPHASE_TIME, "battle_auto.bmp"}});
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nScene);
    EXPECT_TRUE(mapscreen::fs::exists("battle_auto.bmp"));
}

}  // namespace t_game_scenes_battle_battle_screen_w32_test
