// The play project with a running game: a new game's party bound to its
// common variables, a free roster, 99 empty slot headers, the default world
// map (20 x 15, start cell 9, 7), friends rebuilt from their records when
// read as the game does once its tables are loaded, and a folder of the
// test's own with "user_data" in it.
#pragma once

#include <filesystem>
#include <string>

#include "game/Party.h"
#include "game/SaveFile.h"
#include "model/RandomName.h"
#include "model/WorldMap.h"
#include "tests/model/WorkFolder.h"
#include "tests/model/game/play_fixture.h"

class GameProject : public PlayProject {
protected:
    void SetUp() override
    {
        PlayProject::SetUp();
        g_bFriendsLoaded = 1;
        g_WorldMap.SetDefaults();
        g_RandomNames.clear();
        ResetRoster(g_Roster);
        g_Party.InitNewGame();
        g_Party.Normalize();
        g_SaveFileInfo.clear();
        g_SaveFileInfo.Resize(SAVE_SLOT_COUNT);
        std::filesystem::create_directories("user_data");
    }
    void TearDown() override
    {
        g_bFriendsLoaded = 0;
        g_nDataVersion = DATA_VERSION;
        PlayProject::TearDown();
    }

    static std::string SlotPath(int slot)
    {
        char path[260];
        GetSaveFileName(path, slot);
        return path;
    }

    ScopedWorkFolder m_folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    KeepGlobal<cWorldMap> m_keepWorldMap{g_WorldMap};
    KeepGlobal<cParty> m_keepParty{g_Party};
    KeepGlobal<VECTOR_CLASS<cFriend>> m_keepRoster{g_Roster};
    KeepGlobal<VECTOR_CLASS<cSaveFileInfo>> m_keepSlots{g_SaveFileInfo};
    KeepGlobal<VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>>> m_keepNames{g_RandomNames};
};
