// A stage past the default stage's size and position groups, whose event and
// enemy point at its far cells and groups: what a stage read over a smaller
// one must keep.
#pragma once

#include "model/Event.h"
#include "model/EventActInfo.h"
#include "model/Stage.h"

// Fills a 40 x 40 stage with six position groups, an event at (3, 4) whose
// page stands on group 5 and holds a warp to (35, 36) and a map-cursor
// action to group 4 at (33, 34), and an enemy at (5, 4) whose movement AI
// heads for group 5.
inline void FillFarStage(cStage* stage)
{
    stage->Resize(40, 40);
    stage->m_GroupPos.Resize(6);
    stage->m_GroupPos[4].m_nCenterX = 33;
    stage->m_GroupPos[4].m_nCenterY = 34;
    stage->m_GroupPos[5].m_nCenterX = 30;
    stage->m_GroupPos[5].m_nCenterY = 31;
    cEvent event;
    event.m_sName = "扉";
    cEventPage& page = event.m_Pages[0];
    page.m_eArea = 3;
    page.m_nGroupPosNum = 5;
    page.m_Acts.Resize(2);
    page.m_Acts[0].m_eKind = EACT_WARP;
    page.m_Acts[0].m_Ints.assign({0, 35, 36, 0});
    page.m_Acts[1].m_eKind = EACT_SETMAPCURSOR;
    page.m_Acts[1].m_Ints.assign({2, 4, 33, 34});
    stage->PutEvent(&event, 3, 4);
    stage->m_PutEnemy.Resize(1);
    stage->m_PutEnemy[0].m_nX = 5;
    stage->m_PutEnemy[0].m_nY = 4;
    stage->m_PutEnemy[0].m_MoveAI.Resize(1);
    stage->m_PutEnemy[0].m_MoveAI[0].m_nTarget = 10;
    stage->m_PutEnemy[0].m_MoveAI[0].m_nDest = 5;
}
