// The large stage of the benchmarks: 64 x 64 cells, 999 placed enemies with
// two movement-AI entries each, and events of pages of actions on the first
// cells.
#pragma once

#include "model/Stage.h"

inline void MakeLargeStage(cStage& stage, int events, int pages, int acts)
{
    stage.Init();
    stage.Resize(64, 64);
    stage.m_PutEnemy.Resize(999);
    for (cPutEnemy& enemy : stage.m_PutEnemy) enemy.m_MoveAI.Resize(2);
    stage.m_Event.Resize(events);
    int n = 0;
    for (cEvent& event : stage.m_Event) {
        event.m_nX = n % 64;
        event.m_nY = n++ / 64;
        event.m_Pages.Resize(pages);
        for (cEventPage& page : event.m_Pages) page.m_Acts.Resize(acts);
    }
}
