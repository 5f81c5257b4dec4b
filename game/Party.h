// The state of a running game that is not project data: the party record
// (recruit and fallen lists, stock and shop, common and text variables,
// progress over the world map, display toggles) and the roster of members.
// A save slot stores both.
#pragma once

#include "common/Serial.h"
#include "game/SaveTime.h"
#include "model/Friend.h"
#include "model/HasSkill.h"

class cWorldEventPage;

const int ROSTER_SIZE = 64;
const int CLEAR_FLAG_COUNT = 1000;
const int COMMON_VAL_COUNT = 1000;
const int SCENE_BGM_COUNT = 5;

// The text variables, shown in messages by their #-codes.
enum TEXTVAL {
    TEXTVAL_BEFORE = 0,
    TEXTVAL_CHANGE = 1,
    TEXTVAL_INC = 2,
    TEXTVAL_AFTER = 3,
    TEXTVAL_SKILL = 4,
    TEXTVAL_CHARA = 5,
    TEXTVAL_LEADER = 6,
    TEXTVAL_TARGET = 7,
    TEXTVAL_ACTCHARA = 8,
    TEXTVAL_BTLFRIEND = 9,
    TEXTVAL_BTLENEMY = 10,
    TEXTVAL_TURN = 11,
    TEXTVAL_COUNT = 12,
};
extern const char* const g_TextValNames[TEXTVAL_COUNT];

// The remembered set-up of the training menu.
class cTraining : public cSerial {
public:
    int m_nEntryPos[2] = {};   // list positions of the match's two entries (8 a row)
    int m_nEntryKind[2] = {};  // 0 party member, 1 enemy record, 2 arena
    int m_nMenuPos = 0;
    int m_nShownValue = 0;     // shown beside a training command, " -" when 0

    cTraining() { Reset(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    void Reset();
};

// Where a list of skills was left: the group shown and the row in it.
struct LIST_SPOT {
    int nGroup = 0;
    int nRow = 0;

    bool operator==(const LIST_SPOT& other) const { return nGroup == other.nGroup && nRow == other.nRow; }
};

class cParty : public cSerial {
public:
    VECTOR_CLASS<cFriend> m_ScoutList;   // the recruit shop
    VECTOR_CLASS<cFriend> m_FallenList;  // members lost on a map, to be revived
    SKILL_STOCK m_StockList;             // per group, one entry per skill of the group
    SKILL_STOCK m_ShopList;              // per group, any length
    int m_nWorldX = 0;
    int m_nWorldY = 0;
    int m_nStageNo = 0;
    // The world-event page being played; set by the world map, none after a load.
    cWorldEventPage* m_lpStagePage = nullptr;
    VECTOR_CLASS<int> m_ClearFlag;       // per stage number; entry 0 always 1
    VECTOR_CLASS<int> m_CommonVal;       // the common variables
    VECTOR_CLASS<STRING_CLASS> m_TextVal;
    VECTOR_CLASS<int> m_DefeatFlag;      // per enemy record: beaten once
    int m_nRound = 0;                    // playthrough number minus one
    int m_nWorldDir = 0;                 // 0 down, 1 up, 2 left, 3 right
    int m_bReturnPending = 0;
    int m_nPrevWorldX = 0;
    int m_nPrevWorldY = 0;
    int m_bShowInfo = 1;
    int m_bShowMarks = 1;
    int m_bShowHpBar = 0;
    int m_nWinHue = 0;
    int m_nWinSat = 0;
    int m_nWinVal = 160;
    // Where the map's and the battle's stock lists were left.
    LIST_SPOT m_MapStock;
    LIST_SPOT m_BattleStock;
    int m_nLastSaveSlot = 0;
    SAVE_TIME m_SaveTime;                // kept outside the member walk
    VECTOR_CLASS<int> m_SceneBgm;        // BGM number by kind: title, world map, stage, battle, option
    cTraining m_Training;

    cParty() { InitNewGame(); }

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    void InitNewGame();
    void Normalize();

    // Roster operations: the first free entry of g_Roster takes the member.
    int AddMember(const cChara& record, int setUp, STRING_CLASS* nameOut);
    int Scout(cFriend* entry);
    int Revive(cFriend* entry);
    int AddToScoutList(const cChara& record, STRING_CLASS* nameOut);
    void InitScoutList();
    void RefreshScoutList();
    int AddToFallen(cFriend& chara);
    void SetLeader(int rosterIndex);
    void ResetTextVariables();
    void StartNextRound();
    void SetSceneBgmList(const VECTOR_CLASS<int>& list);
    void SetSceneBgm(int kind, int bgm);

    // The stock and the shop.
    int GetStockCount(int group, int skill) const;
    int AddStock(int group, int skill, int delta);
    void StockAllSkills();
    int EquipFromStock(cChara& chara, int group, int slot, int skill);
    void AddShopItem(const cHasSkill& item, int count);
    void SortShop();

    // The remembered (group, row) of the map and battle stock lists: 1 when
    // it can stay, else (0, 0) moved to a shown group.
    int RestoreMapStockCursor(int* group, int* row) const;
    int RestoreBattleStockCursor(int* group, int* row) const;
    // The party's stock list of a group; for a character's target slot.
    void DrawStock(struct SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind) const;
    void DrawStockFor(struct SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind,
                      const cChara& chara, const cSlot* targetSlot) const;

private:
    void FitToWorldMap();
    void FitStockCursor(LIST_SPOT* spot) const;
};

// The running game's party; the state of the stage's start, for a retry;
// the members, exactly ROSTER_SIZE entries, where class 0 marks a free one.
extern cParty g_Party;
extern cParty g_PartyBackup;
extern VECTOR_CLASS<cFriend> g_Roster;

// Makes the roster ROSTER_SIZE free entries: at start and for a new game.
void ResetRoster(VECTOR_CLASS<cFriend>& roster);
int CountMembersInUse(const VECTOR_CLASS<cFriend>& list);
