// How long the stage map view takes to repaint its 640 x 480 view on a
// crowded stage (999 placed enemies, 100 events, a start group), and how
// long the fill takes over a whole 64 x 64 stage. Pictures of the sizes the
// editor loads are made in memory; nothing is read or written.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/DibSurface.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "editor/EditorImages.h"
#include "editor/MapTools.h"
#include "editor/MapView.h"
#include "model/Class.h"
#include "model/EditState.h"
#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"

namespace {

// Each timing runs 50 times, and the report gives the median. With 50 values, Median returns the
// element at index 25, the upper of the two middle ones.
const int kRuns = 50;

// Converts the performance counter to milliseconds as count × 1000 / ticks per second. Only
// differences between two calls mean anything.
double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

// Takes the vector by value, so sorting leaves the caller's list untouched. It needs at least one
// value.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Fills the editor's image slot for the entry with a surface of the size the editor would load, so
// drawing copies as many pixels as it does in the editor.
void MakePicture(int entry, int w, int h, int withMask)
{
    cDibSurface& surface = g_ImageSurfaces[entry];
    surface.Create(w, h, 24, withMask);
    for (int y = 0; y < h; y += 8) surface.FillRect(0, w, 1, RGB(y % 256, 80, 160));
}

void MakeCrowdedStage()
{
    // Land i shows graphic i, so the chip value i % 256 set below picks a different land in each
    // run of 256 cells.
    g_LandList.Resize(256);
    for (int i = 0; i < 256; ++i) g_LandList[(size_t)i].m_nGraphic = i;
    // Placed enemies use kinds 1 to 9 (1 + i % 9), so entry 0 of each list is never drawn.
    g_ClassList.Resize(10);
    g_EnemyList.Resize(10);
    for (int i = 0; i < 10; ++i) {
        g_ClassList[(size_t)i].m_nGraphic = i;
        g_EnemyList[(size_t)i].m_nClass = i;
    }
    g_Stage.Init();
    g_Stage.Resize(64, 64);
    for (int i = 0; i < (int)g_Stage.m_MapChip.size(); ++i) g_Stage.m_MapChip[(size_t)i] = i % 256;
    g_Stage.m_PutEnemy.Resize(999);
    // Enemies fill rows from the top: enemy 998 stands at x 38, y 15, so 15 full rows and 39 cells
    // of a 16th row are occupied.
    for (int i = 0; i < 999; ++i) {
        cPutEnemy& enemy = g_Stage.m_PutEnemy[(size_t)i];
        enemy.m_nEnemy = 1 + i % 9;
        enemy.m_nX = i % 64;
        enemy.m_nY = i / 64;
    }
    // The cells repeat every 20 events, because x = 7i mod 20 and y = 3i mod 15 both come back
    // after 20 steps (event 20 lands on (0, 0) like event 0). What PutEvent does with an occupied
    // cell decides how many of the 100 events remain.
    for (int i = 0; i < 100; ++i) {
        cEvent event;
        event.m_Pages.Resize(1);
        event.m_Pages[0].m_nGraphic = 1 + i;
        g_Stage.PutEvent(&event, (i * 7) % 20, (i * 3) % 15);
    }
    // The start group is group 0, with 12 cells along row 14 at x 0 to 11.
    g_Stage.m_nStartGroup = 0;
    for (int i = 0; i < 12; ++i) g_Stage.m_GroupPos[0].m_Cells.push_back(cPoint{i, 14});
}

// What the main dialog's paint does with the view: every layer onto the
// back buffer, then one copy to the window.
double Repaint(cDibSurface& back, HDC window)
{
    // The layers are drawn in order, each over the last. The black fill first clears what the
    // previous run left in the buffer.
    const double start = Now();
    back.Fill(RGB(0, 0, 0));
    DrawStageChips(&back, 640, 480, 0, 0);
    DrawStageEnemies(&back, 640, 480, 0, 0);
    DrawStageEvents(&back, 640, 480, 0, 0);
    DrawGroupPositions(&back, 640, 480, 0, 0);
    DrawMapGrid(&back, 640, 480);
    back.SetPen(PS_SOLID, 2, RGB(128, 0, 255));
    back.FrameRect(96, 96, 64, 64);
    back.DeletePen();
    // GdiFlush makes sure any batched GDI drawing finishes before the clock is read, so it counts
    // in this run's time.
    BitBlt(window, 0, 0, 640, 480, back.m_hDC, 0, 0, SRCCOPY);
    GdiFlush();
    return Now() - start;
}

// Every port call is empty, so the fill tool runs without undo, dialogs or list updates, and only
// its own work is timed.
class NoWindows : public cMapToolPort {
public:
    void PushUndo() override {}
    void RefreshPalette() override {}
    void EnemyListChanged() override {}
    void SelectEnemyRow(int) override {}
    void EditSelectedEnemy() override {}
    void EditPlacedEvent(cEvent*) override {}
    void EditNewEvent(int, int) override {}
    void OutOfMemory() override {}
};

}  // namespace

int main()
{
    SetMesBoxSink([](const MesBoxRecord& box) {
        std::fprintf(stderr, "box: %s\n", box.text.c_str());
        return 1;
    });
    InitReportFile("Report_Bench.txt");
    MakePicture(MAPCHIP_IMAGE, 256, 1024, 0);
    MakePicture(MAPCHARA_IMAGE, 512, 640, 1);
    MakePicture(EVENT_IMAGE, 1024, 1024, 1);
    MakePicture(ACCESSORY_IMAGE, 256, 256, 1);
    MakeCrowdedStage();

    // A visible popup window gives the final BitBlt a real screen target, like the main dialog's
    // view.
    HWND window = CreateWindowExA(0, "STATIC", "map", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HDC windowDC = GetDC(window);
    cDibSurface back;
    back.Create(640, 480, 32, 0);
    std::vector<double> repaints;
    for (int run = 0; run < kRuns; ++run) repaints.push_back(Repaint(back, windowDC));
    ReleaseDC(window, windowDC);
    DestroyWindow(window);

    // The fill over a stage of one chip, a 2 x 2 block tiled over it.
    std::unique_ptr<cStageEditState> state(new cStageEditState());
    NoWindows port;
    // The tools work on the global stage and the shared edit state; the settings below choose the
    // chip palette and a 2 × 2 block.
    cMapTools tools(g_Stage, *state, port);
    tools.m_nLandCount = g_LandList.Count();
    state->m_nPalette = PALETTE_CHIP;
    state->m_nBlockW = state->m_nBlockH = 2;
    state->m_ChipBlock[0][0] = 1, state->m_ChipBlock[0][1] = 2;
    state->m_ChipBlock[1][0] = 3, state->m_ChipBlock[1][1] = 4;
    // The fill starts from the middle cell of the 64 × 64 stage.
    tools.m_nCursorX = 31, tools.m_nCursorY = 31;
    std::vector<double> fills;
    for (int run = 0; run < kRuns; ++run) {
        // The stage is cleared before each run so that every fill starts from the same empty
        // stage. The clearing happens before the clock starts, so it is not timed.
        g_Stage.ClearMapChips();
        const double start = Now();
        tools.FillTool(MAPMSG_LDOWN);
        fills.push_back(Now() - start);
    }
    // Cells are stored with a row stride of 1 << m_nShift, not 64. The block uses chips 1 to 4, so
    // a fill that covers the whole stage counts 4096 cells.
    int filled = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) filled += g_Stage.m_MapChip[(size_t)(x + (y << g_Stage.m_nShift))] != 0;

    std::printf("stage map view\n");
    std::printf("  repaint 640 x 480, 999 enemies, 100 events: median %.2f ms of %d (worst %.2f ms)\n",
                Median(repaints), kRuns, *std::max_element(repaints.begin(), repaints.end()));
    std::printf("  fill of a 64 x 64 stage (%d cells): median %.3f ms of %d (worst %.3f ms)\n", filled,
                Median(fills), kRuns, *std::max_element(fills.begin(), fills.end()));
    return 0;
}
