// The map board with lands of several costs and a mover of a walking or a
// flying class, for the ranges and the path searches.
//   Land rows: '.' cost 1, '#' impassable, '2'-'9' a land of that cost.
//   Unit rows as the board's, and 'M' the moving party unit, 'm' the moving
//   enemy unit.
#pragma once

#include <string>
#include <vector>

#include "model/Class.h"
#include "tests/game/scenes/map/map_fixture.h"

class PathBoard : public MapBoard {
protected:
    enum { CLASS_WALKER = 1, CLASS_FLYER = 2 };

    void SetUp() override
    {
        MapBoard::SetUp();
        g_LandList.Resize(10);
        for (int cost = 2; cost <= 9; ++cost) g_LandList[cost].m_nMoveCost = cost;
        g_ClassList.Resize(3);
        g_ClassList[CLASS_FLYER].m_bFly = 1;
    }

    // A fresh board of the unit rows on the land rows; the mover, when the
    // rows hold one, of the class with the movement points.
    cChara* Setup(const std::vector<std::string>& units, const std::vector<std::string>& lands, bool flying = false,
                  int move = 4)
    {
        NewBoard();
        std::vector<std::string> rows = units;
        int moverX = -1, moverY = -1;
        bool enemyMover = false;
        for (int y = 0; y < (int)rows.size(); ++y)
            for (int x = 0; x < (int)rows[y].size(); ++x) {
                char& c = rows[y][x];
                if (c != 'M' && c != 'm') continue;
                moverX = x;
                moverY = y;
                enemyMover = c == 'm';
                c = enemyMover ? 'E' : 'F';
            }
        Board(rows);
        for (int y = 0; y < (int)lands.size(); ++y)
            for (int x = 0; x < (int)lands[y].size(); ++x) {
                const char c = lands[y][x];
                g_Stage.m_MapChip.At(GetMapIndex(x, y)) = c == '#' ? LAND_WALL : c >= '2' && c <= '9' ? c - '0' : 0;
            }
        if (moverX < 0) return nullptr;
        cChara* mover = Scene().GetUnitAt(moverX, moverY);
        SetClass(mover, flying, move);
        return mover;
    }

    // Forgets the units of the board before.
    void NewBoard()
    {
        m_nFriends = 0;
        ResetRoster(g_Roster);
        Scene().m_FriendUnits.clear();
        Scene().m_EnemyUnits.clear();
        m_enemies.clear();
    }

    static void SetClass(cChara* unit, bool flying, int move)
    {
        unit->m_nClass = flying ? CLASS_FLYER : CLASS_WALKER;
        g_ClassList[unit->m_nClass].m_nMove = move;
    }

    // A grid as rows of the stage: '.' for 0, else the value's digit.
    static std::vector<std::string> Drawn(const VECTOR_CLASS<int>& grid)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < g_Stage.m_nHeight; ++y) {
            rows.emplace_back();
            for (int x = 0; x < g_Stage.m_nWidth; ++x) {
                const int v = grid.At(GetMapIndex(x, y));
                rows.back() += v == 0 ? '.' : v > 0 && v < 10 ? (char)('0' + v) : '?';
            }
        }
        return rows;
    }
};
