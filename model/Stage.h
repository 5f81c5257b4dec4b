// One stage: a grid of land numbers, the enemies placed on it, its events,
// position groups and condition texts, and its settings. Both programs keep
// one in g_Stage; the editor edits it, the game plays it.
#pragma once

#include "model/EndCond.h"
#include "model/Event.h"
#include "model/GroupPos.h"
#include "model/ProjectPaths.h"
#include "model/PutEnemy.h"
#include "model/StageGrid.h"
#include "common/Serial.h"


class cStage : public cSerial {
public:
    int m_nWidth = 20;                          // always
    int m_nHeight = 15;                         // always
    int m_nStride = 32;                         // always; 1 << m_nShift
    int m_nShift = 5;                           // always; bit length of the width when resized, else as read
    VECTOR_CLASS<int> m_MapChip;                // always; land numbers, at least stride x height
    VECTOR_CLASS<cPutEnemy> m_PutEnemy;         // always
    VECTOR_CLASS<cEvent> m_Event;               // always
    VECTOR_CLASS<cEvent> m_OldEvent;            // below 108 only; read and dropped
    int m_nStartGroup = 0;                      // always
    cGroupPos* m_lpStartGroup = nullptr;        // not stored; set by the game while a stage is played
    VECTOR_CLASS<cGroupPos> m_GroupPos;         // always
    VECTOR_CLASS<cEndCond> m_WinCond;           // always
    VECTOR_CLASS<cEndCond> m_LoseCond;          // always
    VECTOR_CLASS<cEndCond> m_OtherCond;         // always
    int m_nRewardVal = 1;                       // from 87
    int m_nReward = 0;                          // always
    int m_nRewardTurnCut = 0;                   // from 118
    int m_bRewardTurnPercent = 1;               // from 127
    int m_nRewardRepeatRate = 50;               // always
    int m_nExpRate = 100;                       // always
    int m_nExpClearedRate = 50;                 // always
    int m_nMoneyRate = 100;                     // from 87
    int m_nMoneyClearedRate = 50;               // from 87
    STRING_CLASS m_Name;                        // always
    int m_nBack = 1;                            // from 66
    int m_nBgm = 0;                             // always
    int m_bAllGroupsAtStart = 1;                // from 47
    int m_bShowClear = 1;                       // from 84
    int m_bShowGameOver = 1;                    // from 84

    cStage() { Init(); }

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    // The default stage: 20 x 15 cells of land 0, two position groups.
    void Init();
    void Normalize();
    // Its width, height and number of position groups, which the records it
    // holds are tidied against.
    STAGE_BOUNDS Bounds() const;
    // Re-lays the map, keeping the cells inside both the old and new size.
    void Resize(int width, int height);
    void ClearMapChips();

    int HasEventAt(int x, int y) const;
    cEvent* GetEventAt(int x, int y);
    // Puts a copy of event on the cell in place of whatever stood there.
    void PutEvent(cEvent* event, int x, int y);
    int RemoveEventAt(int x, int y);
    int RemoveEvent(const cEvent* event);
};
