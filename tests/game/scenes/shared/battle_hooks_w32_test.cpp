// The Windows build says so when a battle rule reaches an entry that no
// scene has filled, instead of playing on without the board, the sound or
// the background.
#include <gtest/gtest.h>

#include "common/MesBox.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/Chara.h"
#include "tests/game/game_fixture.h"

TEST(BattleHooks, AnEntryNoSceneFilledIsReported)
{
    KeepGlobal<cBattleHooks> keep{g_BattleHooks};
    g_BattleHooks = cBattleHooks();
    cChara unit;
    cBattleScene scene;
    const struct {
        const char* entry;
        void (*use)(cChara*, cBattleScene*);
    } cases[] = {
        {"ClearUnitFromGrid", [](cChara* u, cBattleScene*) { RemoveUnitFromMap(u); }},
        {"PlaySE", [](cChara*, cBattleScene*) { PlayBattleSE(1); }},
        {"LoadBackground", [](cChara*, cBattleScene* s) { s->LoadBackground(); }},
    };
    for (const auto& c : cases) {
        const int boxes = MesBoxCount();
        c.use(&unit, &scene);
        EXPECT_EQ(boxes + 1, MesBoxCount()) << c.entry;
        EXPECT_NE(std::string::npos, LastMesBoxText().find(c.entry)) << LastMesBoxText();
    }
}
