// Stage events: an event stands on a cell and carries pages; a page holds
// its conditions, trigger and graphic and a list of actions, each one step
// of a small script.
#pragma once

#include "model/EventActInfo.h"
#include "model/StageGrid.h"
#include "common/Serial.h"

class cShopSkill;
#ifdef QV_GAME
class cChara;
#endif

class cEventAct : public cSerial {
public:
    cEventAct();
    cEventAct(const cEventAct& other);
    // The obsolete shop list does not travel with an assignment.
    cEventAct& operator=(const cEventAct& other);
    ~cEventAct() override;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    int Init();
    // Fits the action to the database, and to the cells and position groups
    // of stage when it is given: the stage that holds the action tidies it
    // with its own measures. Without a stage (the start event, the palettes,
    // or an action read as part of a stage not yet tidied) cells and groups
    // stay as they are.
    void Normalize(const STAGE_BOUNDS* stage = nullptr);

    EACT_KIND m_eKind = EACT_NONE;
    VECTOR_CLASS<int> m_Ints;
    VECTOR_CLASS<STRING_CLASS> m_Texts;
    // Only files older than 55 hold it; read and never written again.
    VECTOR_CLASS<cShopSkill> m_OldShopSkills;

private:
    void Upgrade(unsigned version);
    void InsertInt(int index, int value);
    void SetInt(int index, int value);
};

// Tag of the constructors used by globals: they are built before the stage
// and lists that a page is normalised against, so their page keeps its
// defaults until the project is loaded.
struct cBeforeMain {};

class cEventPage : public cSerial {
public:
    cEventPage() { Init(); }
    explicit cEventPage(cBeforeMain) {}
    cEventPage(const cEventPage& other) = default;
    cEventPage& operator=(const cEventPage& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    int Init();
    // As for an action: the position group only against the given stage.
    void Normalize(const STAGE_BOUNDS* stage = nullptr);

    int m_nGraphic = 0;
    int m_bTurnCondA = 0;
    int m_nTurnA = 0;
    int m_nTurnAStep = 0;
    int m_bTurnCondB = 0;
    int m_nTurnBFrom = 0;
    int m_nTurnBTo = 0;
    int m_bEventValCond = 0;
    int m_nEventVal = 0;
    int m_eEventValCmp = 0;   // comparison code
    int m_nGVal = 0;          // 0: no common-variable condition
    int m_nGValValue = 0;
    int m_eGValCmp = 0;
    int m_bFirstTryOnly = 0;
    int m_eArea = 0;          // 0 none, 1 whole map, 2 this event's cell, 3 position group
    int m_eWho = 0;           // 0 character, 1 ally, 2 enemy, 3 acting, 4 leader, 5 holder
    int m_ePresence = 0;      // 0 present, 1 absent
    int m_nFriend = 0;        // 0: no ally condition
    int m_nGroupPosNum = 1;
    int m_bEnemyGroupCond = 0;
    int m_nEnemyGroup = 0;
    int m_bEnemyCharaCond = 0;
    int m_nEnemyCharaId = 0;
    int m_eTiming = 0;        // 0-22
    STRING_CLASS m_sCommandName;
    int m_bContinue = 0;
    VECTOR_CLASS<cEventAct> m_Acts;
};

class cEvent : public cSerial {
public:
    cEvent() { Init(); }
    explicit cEvent(cBeforeMain) { m_Pages.push_back(cEventPage(cBeforeMain())); }
    cEvent(const cEvent& other) = default;
    cEvent& operator=(const cEvent& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }

    int Init();
    // Its pages and their actions against the stage that holds the event.
    void Normalize(const STAGE_BOUNDS* stage = nullptr);
    // Whether the event's cell lies off a map of that size; a negative cell
    // is as far off as one past the edge.
    int IsOffMap(int width, int height) const;

    int m_nX = 0;
    int m_nY = 0;
    int m_bCharaHold = 0;
    int32_t m_nHolder = 0;    // the game's link to the holding unit; 0 in editor files
    int m_nSpare = 0;
    int m_bDone = 0;          // the game's "has run in this pass"
    STRING_CLASS m_sName;
    VECTOR_CLASS<cEventPage> m_Pages;
#ifdef QV_GAME
    // The unit that carries the event on the map; the stored word above
    // stays 0, so no file plants an address.
    cChara* m_lpHolder = nullptr;
#endif
};

class cEventActPlt : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    STRING_CLASS m_sName;
    STRING_CLASS m_sDescription;
    VECTOR_CLASS<cEventAct> m_Acts;
};

// One parameter clamp per action kind; null where a kind has none. Cells and
// position groups are clamped only when stage is given.
typedef void (*EVENTACT_CLAMP)(cEventAct* act, const STAGE_BOUNDS* stage);
extern const EVENTACT_CLAMP g_EventActClamp[EACT_KIND_COUNT];

void ClampEactPicture(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactSetMapCursor(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactWarp(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactPutFriend(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactStartPos(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactMapChip(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactSound(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactBgm(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactSkill(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactSkillGroup(cEventAct* act, const STAGE_BOUNDS* stage);
void ClampEactFriend(cEventAct* act, const STAGE_BOUNDS* stage);
void DoNothing(cEventAct* act, const STAGE_BOUNDS* stage);

// Moves every element from index i up one place; the last is lost and
// element i keeps its value.
void ShiftIntsUp(VECTOR_CLASS<int>& v, int i);
