// The map scene driven like the menu scenes: a new game's party in the game
// opened on the fixture project, on the fixture's stage when a suite asks.
#pragma once

#include "game/scenes/map/MapScene.h"
#include "tests/game/MapScreenFixture.h"
#include "tests/game/MenuDriveFixture.h"

class MapDrive : public MenuDrive {
protected:
    static void OpenWithParty(const char* folder)
    {
        EnterFolder(folder);
        if (StartGame()) mapscreen::NewGameParty();
    }
    // With the keys scripted, unlike the stage suites that only draw.
    static void OpenOnStage(const char* folder)
    {
        s_lpMap = nullptr;
        EnterFolder(folder);
        if (StartGame()) EnterStageWithParty();
    }
    static cMapScene* Map() { return MapScene(); }
    static int State() { return Map() ? Map()->m_nState : -1; }
};
