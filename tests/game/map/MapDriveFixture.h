// The map scene driven like the menu scenes: a new game's party in the game
// opened on the fixture project, on the fixture's stage when a suite asks.
#pragma once

#include "game/scenes/MapScene.h"
#include "tests/game/map/MapScreenFixture.h"
#include "tests/game/menus/MenuDriveFixture.h"

class MapDrive : public MenuDrive {
protected:
    // The game opened in a fresh folder of the fixture project with a new
    // game's party.
    static void OpenWithParty(const char* folder)
    {
        EnterFolder(folder);
        if (StartGame()) mapscreen::NewGameParty();
    }
    // The same on the fixture's stage, the party on its start cells.
    static void OpenOnStage(const char* folder)
    {
        s_lpMap = nullptr;
        OpenWithParty(folder);
        if (!s_bOpen) return;
        s_lpMap = mapscreen::EnterStage();
        if (s_lpMap) mapscreen::PlaceParty(s_lpMap);
    }
    static cMapScene* Map() { return MapScene(); }
    static int State() { return Map() ? Map()->m_nState : -1; }

    inline static cMapScene* s_lpMap = nullptr;
};
