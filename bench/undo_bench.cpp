// The stage editor's undo snapshots on a large stage: 64 x 64 cells, 999
// placed enemies with two movement-AI entries each, and 100 events of two
// pages with ten actions each. Prints the mean and the slowest time of
// PushUndo, Undo and Redo.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/LargeStage.h"

#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

typedef std::chrono::steady_clock Clock;

struct Figure {
    double total = 0;
    double worst = 0;
    int count = 0;
    void Add(Clock::duration d)
    {
        const double ms = std::chrono::duration<double, std::milli>(d).count();
        total += ms;
        worst = std::max(worst, ms);
        ++count;
    }
    void Print(const char* what) const
    {
        std::printf("%-8s mean %.3f ms, slowest %.3f ms (%d runs)\n", what, total / count, worst, count);
    }
};


}  // namespace

int main()
{
    g_EditConfig.m_nUndoMax = 3;
    MakeLargeStage(g_Stage, 100, 2, 10);
    cStageEditState state;
    VECTOR_CLASS<int>& map = g_Stage.m_MapChip;
    VECTOR_CLASS<cPutEnemy>& enemies = g_Stage.m_PutEnemy;
    VECTOR_CLASS<cEvent>& events = g_Stage.m_Event;
    std::printf("stage %d x %d, %d cells, %d enemies, %d events\n", g_Stage.m_nWidth, g_Stage.m_nHeight,
                map.Count(), enemies.Count(), events.Count());
    Figure push, undo, redo;
    for (int round = 0; round < 100; ++round) {
        Clock::time_point t = Clock::now();
        state.PushUndo(map, enemies, events);
        push.Add(Clock::now() - t);
        t = Clock::now();
        state.Undo(map, enemies, events);
        undo.Add(Clock::now() - t);
        t = Clock::now();
        state.Redo(map, enemies, events);
        redo.Add(Clock::now() - t);
    }
    if (state.m_UndoMap.empty()) {
        std::printf("the history was dropped for lack of memory\n");
        return 1;
    }
    push.Print("PushUndo");
    undo.Print("Undo");
    redo.Print("Redo");
    return 0;
}
