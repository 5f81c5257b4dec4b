// A map scene on a small stage of the play project, without a display: the
// board drawn as rows of text, party units from the roster and enemy units
// of the test's own.
//   '.' empty, 'F' a party unit, 'E' an enemy unit, 'd' a defeated party
//   unit, '#' an empty cell of a land no unit may enter.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/SceneManager.h"
#include "game/scenes/map/MapScene.h"
#include "model/Land.h"
#include "model/Stage.h"
#include "tests/game/game_fixture.h"

class MapBoard : public GameProject {
protected:
    enum { LAND_PLAIN = 0, LAND_WALL = 1 };

    void SetUp() override
    {
        GameProject::SetUp();
        g_SceneManager = cSceneManager();
        g_SceneManager.m_nPrevScene = SCENE_WORLDMAP;
        g_LandList.clear();
        g_LandList.Resize(2);
        g_LandList[LAND_WALL].m_bNoMove = 1;
        g_Cursor.Clear();
        MakeStage(8, 6);
        NewScene();
    }
    void TearDown() override
    {
        g_lpMapScene = nullptr;
        m_scene.reset();
        g_SceneManager = cSceneManager();
        GameProject::TearDown();
    }

    // The scene as the scene manager makes it for a stage entered from the
    // world map (or retried, after a map).
    void NewScene()
    {
        g_lpMapScene = nullptr;
        m_scene.reset();
        m_scene.reset(new cMapScene);
        g_lpMapScene = m_scene.get();
    }
    cMapScene& Scene() { return *m_scene; }
    // One frame of the current phase with the buttons and directions of
    // this frame.
    void Frame(int buttons = 0, int dir = 0)
    {
        INPUT_CLASS& input = g_Input.At(0);
        input.m_wButton = (unsigned short)buttons;
        input.m_wDir = (unsigned short)dir;
        Scene().m_PhaseTable[Scene().m_nState](&Scene());
        input.m_wButton = 0;
        input.m_wDir = 0;
    }

    static void MakeStage(int width, int height)
    {
        g_Stage.Init();
        g_Stage.Resize(width, height);
        g_Stage.m_PutEnemy.clear();
        g_Stage.m_Event.clear();
        g_Stage.m_bAllGroupsAtStart = 1;
    }

    // The stage sized to the rows, the board set up, and the units the rows
    // show put on their cells.
    void Board(const std::vector<std::string>& rows)
    {
        MakeStage((int)rows[0].size(), (int)rows.size());
        Scene().PrepareBoard();
        for (int y = 0; y < (int)rows.size(); ++y)
            for (int x = 0; x < (int)rows[y].size(); ++x) {
                const char c = rows[y][x];
                if (c == '#') g_Stage.m_MapChip.At(GetMapIndex(x, y)) = LAND_WALL;
                if (c == 'F' || c == 'd') Put(Friend(), x, y)->m_bDefeated = c == 'd';
                if (c == 'E') Put(Enemy(), x, y);
            }
    }

    // A party member: the next free roster entry, in use.
    cChara* Friend()
    {
        cFriend& member = g_Roster.At(m_nFriends++);
        member.m_nClass = 1;
        member.m_nId = 1;
        return &member;
    }
    cChara* Enemy()
    {
        m_enemies.emplace_back();
        m_enemies.back().m_bEnemy = 1;
        m_enemies.back().m_nClass = 1;
        return &m_enemies.back();
    }
    cChara* Put(cChara* unit, int x, int y)
    {
        unit->Placed() = 1;
        Scene().SetUnitCell(unit, x, y);
        (unit->m_bEnemy ? Scene().m_EnemyUnits : Scene().m_FriendUnits).push_back(unit);
        return unit;
    }

    std::unique_ptr<cMapScene> m_scene;
    std::deque<cEnemy> m_enemies;
    int m_nFriends = 0;
    KeepGlobal<cStage> m_keepStage{g_Stage};
    KeepGlobal<VECTOR_CLASS<cLand>> m_keepLands{g_LandList};
    KeepGlobal<CURSOR_CLASS> m_keepCursor{g_Cursor};
    KeepGlobal<VECTOR_CLASS<cFriend>> m_keepRosterBackup{g_RosterBackup};
    KeepGlobal<cParty> m_keepPartyBackup{g_PartyBackup};
    KeepGlobal<cSystem> m_keepSystemBackup{g_SystemBackup};
};
