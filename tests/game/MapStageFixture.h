// The test suites that open the game on the fixture project, in a folder
// of their own, and close it again once they are done.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/SceneManager.h"
#include "game/scenes/map/MapScene.h"
#include "tests/game/MapScreenFixture.h"

namespace mapscreen {

// A suite of tests on the game opened in a fresh folder of the fixture
// project, most of them on its stage with a new game's party placed.
class MapStage : public ::testing::Test {
protected:
    static void OpenOnStage(const char* folder)
    {
        s_lpMap = nullptr;
        EnterFolder(folder);
        if (StartGame()) EnterStageWithParty();
    }
    // The folder made current; the teardown returns to where the suite
    // started.
    static void EnterFolder(const char* folder)
    {
        s_home = fs::current_path().string();
        EnterProjectFolder(folder);
    }
    static bool StartGame()
    {
        s_bOpen = OpenGame();
        return s_bOpen;
    }
    static void EnterStageWithParty()
    {
        NewGameParty();
        s_lpMap = EnterStage();
        if (s_lpMap) PlaceParty(s_lpMap);
    }
    static void TearDownTestSuite()
    {
        g_SceneManager.DeleteAll();
        g_SceneManager = cSceneManager();
        CloseGame();
        fs::current_path(s_home);
    }

    inline static std::string s_home;
    inline static bool s_bOpen = false;
    inline static cMapScene* s_lpMap = nullptr;
};

}  // namespace mapscreen
