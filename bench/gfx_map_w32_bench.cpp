// One map frame of the player phase on the largest stage the editor allows:
// 64 x 64 cells, 100 units on the board (10 party members, 90 enemies, all
// in view), 20 events, the land window and the cursor. The game is opened
// as its start-up opens it; this thread plays the game-loop thread. Prints
// the time from the frame's first draw to the call that presents it (the
// present and its wait are outside), as wall time and as this thread's
// processor time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/MesBox.h"
#include "common/Report.h"
#include "game/GameGlobals.h"
#include "game/ImageTable.h"
#include "model/Event.h"
#include "model/PutEnemy.h"
#include "tests/game/MapScreenFixture.h"

namespace {

const int FRAMES = 600;
const char BIG_STAGE[] = "data\\stg\\Big.stg2";

double Milliseconds(LONGLONG ticks)
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return ticks * 1000.0 / (double)f.QuadPart;
}

LONGLONG Ticks()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// This thread's processor time in milliseconds.
double ThreadMilliseconds()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto value = [](const FILETIME& t) { return ((ULONGLONG)t.dwHighDateTime << 32) | t.dwLowDateTime; };
    return (value(kernel) + value(user)) / 10000.0;
}

// The 64 x 64 stage: lands in diagonal bands, 90 enemies and 20 events in
// the 20 x 15 cells around the centre, the start group beside them.
bool WriteBigStage()
{
    // Position groups are fitted to the stage being played when written.
    cStage& stage = g_Stage;
    stage.Init();
    stage.Resize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) stage.m_MapChip[x + (y << stage.m_nShift)] = (x + y) % 7 == 0 ? 1 : 0;
    stage.m_nBack = 2;
    for (int i = 0; i < 90; ++i) {
        cPutEnemy put;
        put.m_nEnemy = 1;
        put.m_nX = 22 + i % 18;
        put.m_nY = 25 + i / 18;
        stage.m_PutEnemy.push_back(put);
    }
    for (int i = 0; i < 20; ++i) {
        cEvent event;
        event.m_nX = 22 + i;
        event.m_nY = 31;
        event.m_Pages.At(0).m_nGraphic = i;
        event.m_Pages.At(0).m_bTurnCondB = 1;
        event.m_Pages.At(0).m_nTurnBFrom = 1;
        event.m_Pages.At(0).m_nTurnBTo = 99;
        stage.m_Event.push_back(event);
    }
    stage.m_GroupPos.At(0).m_Cells.clear();
    for (int i = 0; i < 10; ++i) stage.m_GroupPos.At(0).m_Cells.push_back(cPoint{22 + i, 33});
    stage.m_GroupPos.At(0).m_nCenterX = 32;
    stage.m_GroupPos.At(0).m_nCenterY = 32;
    return stage.Save(BIG_STAGE) != 0;
}

}  // namespace

int main()
{
    SetMesBoxSink([](const MesBoxRecord& box) {
        std::printf("box: %s\n", box.text.c_str());
        return 1;
    });
    ECInit(0, "EC_Bench.txt");
    InitReportFile("Report_Game.txt");
    mapscreen::EnterProjectFolder("map_bench");
    if (!mapscreen::OpenGame()) {
        std::printf("the game did not start\n");
        return 1;
    }
    mapscreen::NewGameParty();
    for (int i = 2; i < 10; ++i) g_Party.AddMember(g_FriendList.At(1 + i % 2), 1, nullptr);
    if (!WriteBigStage()) {
        std::printf("cannot write the stage\n");
        return 1;
    }
    g_WorldMap.m_Event.At(0).m_Pages.At(0).m_sStageFile = BIG_STAGE;
    cMapScene* map = mapscreen::EnterStage();
    if (!map) {
        std::printf("the stage did not open\n");
        return 1;
    }
    mapscreen::PlaceParty(map);
    map->SetMapCursor(g_Cursor.m_lpTop, 31, 31);
    g_Party.m_bShowHpBar = 1;
    g_Party.m_bShowInfo = 1;
    int units = 0;
    for (cChara* cell : map->m_UnitGrid) units += cell != nullptr;

    std::vector<double> wall, board;
    INPUT_CLASS idle;
    const double cpuStart = ThreadMilliseconds();
    for (int frame = 0; frame < FRAMES; ++frame) {
        const LONGLONG start = Ticks();
        map->DrawMapFrame();
        board.push_back(Milliseconds(Ticks() - start));
        DDBlt(&g_BackBufferSD, 9 * 32, 7 * 32, 32, 32, &g_Surfaces[IMG_ACCESSORY], 0, 32, 1);
        map->DrawLandInfo(&idle);
        wall.push_back(Milliseconds(Ticks() - start));
        PresentFrame();
    }
    std::sort(board.begin(), board.end());
    // The processor time includes the presents; their own share is taken
    // out by timing presents alone.
    const double cpuAll = ThreadMilliseconds() - cpuStart;
    const double presentStart = ThreadMilliseconds();
    for (int frame = 0; frame < FRAMES; ++frame) {
        DDFillSurface(&g_BackBufferSD, 0xFF000000);
        PresentFrame();
    }
    const double cpuPresents = ThreadMilliseconds() - presentStart;
    std::sort(wall.begin(), wall.end());
    double sum = 0;
    for (double ms : wall) sum += ms;
    std::printf("units on the board: %d, stage %d x %d\n", units, g_Stage.m_nWidth, g_Stage.m_nHeight);
    std::printf("map frame (wall): mean %.3f ms, median %.3f ms, 95%% %.3f ms, max %.3f ms over %d frames\n",
                sum / FRAMES, wall[FRAMES / 2], wall[FRAMES * 95 / 100], wall.back(), FRAMES);
    std::printf("of which the board's layers (wall): median %.3f ms\n", board[FRAMES / 2]);
    std::printf("map frame (thread processor time, presents taken out): %.3f ms\n",
                (cpuAll - cpuPresents) / FRAMES);
    g_SceneManager.DeleteAll();
    mapscreen::CloseGame();
    return 0;
}
