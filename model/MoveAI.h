// Movement AI of a placed enemy: where it goes and what it does there, and
// named sets of such entries that the editor keeps as templates.
#pragma once

#include "model/StageGrid.h"
#include "common/Serial.h"

class cGroupPos;

class cMoveAI : public cSerial {
public:
    cMoveAI() {}
    cMoveAI(const cMoveAI& other) = default;
    // The run-time destination stays with the entry it was set on.
    cMoveAI& operator=(const cMoveAI& other)
    {
        if (this != &other) CopyFrom(&other);
        return *this;
    }

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    int Init();
    // The destination is a position group of the stage that holds the
    // entry: it is fitted only when that stage is given (a template or an
    // enemy record belongs to no stage).
    void Normalize(const STAGE_BOUNDS* stage = nullptr);
    int HasCondition() const;

    int m_nRange = 0;            // 0 whole map, 1 movement range, 2 self and the four neighbours
    int m_nTarget = 0;           // 0-10, see the move-AI dialog
    int m_nAction = 0;           // 0 wait, 1 fight, 2 recover
    int m_nSkillGroup = 0;       // recovery skill: group
    int m_nSkill = 0;            // recovery skill: index in the group
    int m_nDest = 0;             // destination position group (target 10)
    cGroupPos* m_pDest = nullptr;  // set by the game's map code; not stored
    int m_bCond = 0;
    int m_bCondGroupRange = 0;
    int m_bCondStatus = 0;
    int m_nCondStatusParam = 0;  // 0 HP, 1 SP
    int m_nCondStatusValue = 0;
    int m_bCondStatusPercent = 0;
    int m_nCondStatusCmp = 0;
    int m_bCondVar = 0;
    int m_nCondVar = 1;          // common variable
    int m_nCondVarValue = 0;
    int m_nCondVarCmp = 0;
    int m_bCondMoved = 0;
    int m_nCondType = 0;         // 0 all conditions, 1 any condition
    int m_bCondLatch = 0;
    int m_bCondHeld = 0;         // set by the game once the condition held
};

class cMoveAITemplate : public cSerial {
public:
    cMoveAITemplate() {}
    cMoveAITemplate(const cMoveAITemplate& other) = default;
    cMoveAITemplate& operator=(const cMoveAITemplate& other)
    {
        if (this != &other) CopyFrom(&other);
        return *this;
    }

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    STRING_CLASS m_strName;
    STRING_CLASS m_strText;
    VECTOR_CLASS<cMoveAI> m_MoveAI;
};
