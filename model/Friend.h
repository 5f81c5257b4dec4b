// A friend (party) character: the character base plus the recruit-shop
// settings. The table is data\database\Friend.dat; the game's save data
// stores the party's friends in the same form.
#pragma once

#include "model/Chara.h"

class cFriend : public cChara {
public:
    int m_nFriendValue1 = 0;
    int m_nFriendValue2 = 0;
    int m_bInShop = 1;       // "最初から仲間屋へ登録"
    int m_bRehire = 1;       // "何回でも雇える"
    int m_bNoRelease = 0;    // "放出不可能"
    int m_bRegenerate = 1;   // regenerated in the recruit shop when the scout power rises

    cFriend() { Init(); }
    cFriend(const cFriend& other) = default;
    cFriend& operator=(const cFriend& other) = default;
    ~cFriend() override {}

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;
    void Init() override;
    // Fits the friend to the project's lists, its arena bytes included.
    void Normalize();
    // One arena byte per arena of the arena list. The friend table is read
    // before the arena list, so its read leaves the bytes as stored and the
    // load fits them once the arenas are in.
    void FitArenas();
#ifdef QV_GAME
    void SelectAttackSkill() override;
#endif

private:
    // Normalize without the arena bytes.
    void NormalizeButArenas();
#ifdef QV_GAME
    void FitSlotSkills();
#endif
};

#ifdef QV_GAME
// Set by the game's start-up once the friend table is loaded and set up:
// from then on every friend read (the rosters of save files) is rebuilt
// from its table entry.
extern int g_bFriendsLoaded;
// Set while the save slots' headers are read for the slot lists: a friend
// normalised meanwhile keeps its slotted skills as they were stored.
extern int g_bReadingSaveHeaders;
// The party stock that takes the slotted skills a friend may no longer hold
// when it is normalised; none while null.
extern SKILL_STOCK* g_lpFitStock;

// Points g_lpFitStock at a party's stock for as long as it lives.
class cFitStockScope {
public:
    explicit cFitStockScope(SKILL_STOCK* stock) : m_lpSaved(g_lpFitStock) { g_lpFitStock = stock; }
    ~cFitStockScope() { g_lpFitStock = m_lpSaved; }
    cFitStockScope(const cFitStockScope&) = delete;
    cFitStockScope& operator=(const cFitStockScope&) = delete;

private:
    SKILL_STOCK* m_lpSaved;
};
#endif
