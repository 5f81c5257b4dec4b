/*
 * Keeps the running game's party record and the roster it fills. cParty's Serialize walk fixes the
 * file order of the fields. Read adds the save time for version 32 and later, upgrades older
 * files, then sizes the lists and calls Normalize. Write calls Normalize before saving, so the
 * stock, shop and defeat lists match the current database. Adding, scouting and reviving a member
 * each copy into the first roster entry whose class is 0, and fail with 0 when there is none.
 */
#include "game/Party.h"

#include <algorithm>
#include <cstddef>

#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/WorldMap.h"

cParty g_Party;
cParty g_PartyBackup;
VECTOR_CLASS<cFriend> g_Roster;

const char* const g_TextValNames[TEXTVAL_COUNT] = {
    "BEFORE", "CHANGE", "INC", "AFTER", "SKILL", "CHARA", "LEADER", "TARGET", "ACTCHARA", "BTLFRIEND", "BTLENEMY", "TURN",
};

namespace {

// Scans up to ROSTER_SIZE entries but no further than the roster holds, so a short roster offers
// only its own entries; -1 means every scanned entry is in use.
int FirstFreeRosterEntry()
{
    for (int i = 0; i < ROSTER_SIZE && i < g_Roster.Count(); ++i)
        if (g_Roster[i].m_nClass == 0) return i;
    return -1;
}

// A friend made from a character record: the whole friend when the record
// is one, else its character part with a new friend's recruit values.
cFriend FriendFrom(const cChara& record)
{
    if (const cFriend* source = dynamic_cast<const cFriend*>(&record)) return *source;
    cFriend made;
    // Only the cChara part is assigned, so the fields that belong to the friend keep the values of
    // a newly built one.
    static_cast<cChara&>(made) = record;
    return made;
}

}  // namespace

int cTraining::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cTraining> w(this, mode, other, file, version);
    w.Array(&cTraining::m_nEntryPos);
    w.Array(&cTraining::m_nEntryKind);
    w.Value(&cTraining::m_nMenuPos);
    w.Value(&cTraining::m_nShownValue);
    return w.Result();
}

// Init resets the walked members first; the second entry's kind is then set to 2, the arena.
void cTraining::Reset()
{
    cSerial::Init();
    m_nEntryKind[1] = 2;
}

// A list spot is stored as its two values, the group first.
static_assert(sizeof(LIST_SPOT) == 8 && offsetof(LIST_SPOT, nRow) == 4, "a list spot is two 32-bit values");

// File order; m_SaveTime follows the walk (cParty::Read and Write).
int cParty::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cParty> w(this, mode, other, file, version);
    w.Value(&cParty::m_nWorldX);
    w.Value(&cParty::m_nWorldY);
    w.Value(&cParty::m_nStageNo);
    w.Link(&cParty::m_lpStagePage);
    w.Value(&cParty::m_nRound);
    w.Value(&cParty::m_nWorldDir);
    w.Value(&cParty::m_bReturnPending);
    w.Value(&cParty::m_nPrevWorldX);
    w.Value(&cParty::m_nPrevWorldY);
    w.Value(&cParty::m_bShowInfo);
    // Fields marked Since(n) are in files only from version n on; Read gives m_bShowMarks its
    // default for older files.
    w.Value(&cParty::m_bShowMarks, Since(61));
    w.Value(&cParty::m_bShowHpBar, Since(110));
    w.Value(&cParty::m_nWinHue, Since(63));
    w.Value(&cParty::m_nWinSat, Since(63));
    w.Value(&cParty::m_nWinVal, Since(63));
    w.Value(&cParty::m_MapStock);
    w.Value(&cParty::m_BattleStock);
    w.Value(&cParty::m_nLastSaveSlot);
    w.RawVector(&cParty::m_SceneBgm);
    w.Vector(&cParty::m_ScoutList);
    w.Vector(&cParty::m_FallenList);
    w.Vector(&cParty::m_StockList);
    w.Vector(&cParty::m_ShopList);
    w.RawVector(&cParty::m_ClearFlag);
    w.RawVector(&cParty::m_CommonVal);
    w.Vector(&cParty::m_TextVal, Since(103));
    w.RawVector(&cParty::m_DefeatFlag, Since(104));
    w.Record(&cParty::m_Training);
    return w.Result();
}

int cParty::Read(HANDLE file)
{
    const int result = cSerial::Read(file);
    // The save time sits right after the walked members; files from before version 32 have none.
    if (g_nFileVersion >= 32) ReadMember(file, &m_SaveTime, (int)sizeof m_SaveTime);
    // Upgrades run only for files older than DATA_VERSION, each keyed to the version that brought
    // its change.
    if (g_nFileVersion < DATA_VERSION) {
        if (g_nFileVersion < 32) m_SaveTime = SAVE_TIME();
        if (g_nFileVersion < 61) m_bShowMarks = 1;
        if (g_nFileVersion < 242) {
            // "INC" came in at index 2, as a copy of "CHANGE".
            m_TextVal.Resize(TEXTVAL_COUNT);
            // The resize first gives room for the shift, which opens index 2 so the later texts
            // keep their meanings, e.g. the old AFTER at 2 ends up at 3.
            ShiftStringsUp(&m_TextVal, TEXTVAL_INC);
            m_TextVal[TEXTVAL_INC] = m_TextVal[TEXTVAL_CHANGE];
        }
    }
    // Every user indexes these lists by their full lengths, whatever a file held.
    m_ClearFlag.Resize(CLEAR_FLAG_COUNT);
    // Forced after every read, whatever the file stored there.
    m_ClearFlag[0] = 1;
    m_CommonVal.Resize(COMMON_VAL_COUNT);
    m_TextVal.Resize(TEXTVAL_COUNT);
    m_SceneBgm.Resize(SCENE_BGM_COUNT);
    // Runs after the resizes, so the common variables are bound at their full length.
    Normalize();
    return result;
}

int cParty::Write(HANDLE file)
{
    // Normalizing first keeps the saved lists in step with the current database; the save time is
    // then written after the walk, where Read expects it.
    Normalize();
    const int result = cSerial::Write(file);
    WriteMember(file, &m_SaveTime, (int)sizeof m_SaveTime);
    return result;
}

void cParty::InitNewGame()
{
    // The constructor calls this, so g_Party and g_PartyBackup start sized and set like a new
    // game.
    cSerial::Init();
    m_ClearFlag.Resize(CLEAR_FLAG_COUNT);
    m_ClearFlag[0] = 1;
    m_CommonVal.Resize(COMMON_VAL_COUNT);
    m_TextVal.Resize(TEXTVAL_COUNT);
    m_bShowInfo = 1;
    m_bShowMarks = 1;
    m_bShowHpBar = 0;
    m_nWinVal = 160;
    m_SceneBgm.Resize(SCENE_BGM_COUNT);
    m_SaveTime = SAVE_TIME();
    m_Training.Reset();
}

void cParty::Normalize()
{
    // Sizes every list that follows project data: defeat flags to the enemy count, stock to one
    // entry per skill of each group, and the shop to one list per group.
    FitToWorldMap();
    BindPartyVariables(g_Database.m_PtValList, m_CommonVal);
    m_DefeatFlag.Resize(g_EnemyList.Count());
    const int groups = g_SkillGroupList.Count();
    m_StockList.Resize(groups);
    for (int g = 0; g < groups; ++g) m_StockList[g].Resize(g_SkillGroupList[g].m_SkillList.Count());
    {
        // The scope object is given m_StockList for the span of the two loops in this block, and
        // ends before the shop is resized.
        cFitStockScope scope(&m_StockList);
        for (cFriend& chara : m_ScoutList) chara.Normalize();
        for (cFriend& chara : m_FallenList) chara.Normalize();
    }
    m_ShopList.Resize(groups);
    // The cursors are fitted last, once m_StockList has its final size.
    FitStockCursor(&m_MapStock);
    FitStockCursor(&m_BattleStock);
}

void cParty::FitToWorldMap()
{
    // Each axis is checked alone: an X of 40 on a 30-wide map falls back to the start X while a
    // valid Y stays.
    if (m_nWorldX >= g_WorldMap.m_nWidth) m_nWorldX = g_WorldMap.m_StartPos.x;
    if (m_nWorldY >= g_WorldMap.m_nHeight) m_nWorldY = g_WorldMap.m_StartPos.y;
}

void cParty::FitStockCursor(LIST_SPOT* spot) const
{
    // The unsigned cast makes a negative group fail as well: -1 becomes a huge value and resets to
    // 0.
    if ((unsigned)spot->nGroup >= m_StockList.size()) spot->nGroup = 0;
    // Group 0 can still be out of range when the stock list is empty; rows is then 0, so any row
    // resets to 0.
    const size_t rows = (unsigned)spot->nGroup < m_StockList.size() ? m_StockList[spot->nGroup].size() : 0;
    if ((unsigned)spot->nRow >= rows) spot->nRow = 0;
}

int cParty::AddMember(const cChara& record, int setUp, STRING_CLASS* nameOut)
{
    const int free = FirstFreeRosterEntry();
    // A full roster returns 0 with nothing changed; otherwise setUp decides whether the copy is
    // set up before it goes in.
    if (free < 0) return 0;
    cFriend member = FriendFrom(record);
    if (setUp) member.Setup();
    g_Roster[free] = member;
    if (nameOut) *nameOut = member.m_strName;
    return 1;
}

int cParty::Scout(cFriend* entry)
{
    if (!entry) return 0;
    const int free = FirstFreeRosterEntry();
    if (free < 0) return 0;
    // The roster copy is made before Remove, which is handed entry itself.
    g_Roster[free] = *entry;
    if (!entry->m_bRehire) {
        m_ScoutList.Remove(entry);
        return 1;
    }
    // The next recruit of the character is rolled anew.
    if ((unsigned)entry->m_nId < g_FriendList.size()) {
        *entry = g_FriendList[entry->m_nId];
        entry->Setup();
    }
    return 1;
}

int cParty::Revive(cFriend* entry)
{
    if (!entry) return 0;
    const int free = FirstFreeRosterEntry();
    if (free < 0) return 0;
    g_Roster[free] = *entry;
    // Only the roster copy loses its defeat mark; the fallen entry is removed after the copy,
    // since entry points at it.
    g_Roster[free].m_bDefeated = 0;
    m_FallenList.Remove(entry);
    return 1;
}

int cParty::AddToScoutList(const cChara& record, STRING_CLASS* nameOut)
{
    // Class 0 records are refused; a rehire recruit whose id is already listed returns 1 without
    // being added a second time.
    if (record.m_nClass == 0) return 0;
    cFriend recruit = FriendFrom(record);
    if (recruit.m_bRehire)
        for (const cFriend& listed : m_ScoutList)
            if (listed.m_nId == recruit.m_nId) return 1;
    recruit.Setup();
    m_ScoutList.push_back(recruit);
    if (nameOut) *nameOut = recruit.m_strName;
    return 1;
}

void cParty::InitScoutList()
{
    // The list is not cleared first; AddToScoutList skips rehire records that are already listed.
    for (const cFriend& record : g_FriendList)
        if (record.m_bInShop) AddToScoutList(record, nullptr);
}

void cParty::RefreshScoutList()
{
    for (cFriend& recruit : m_ScoutList) {
        // Only regenerating recruits are rebuilt from their friend record by id and set up again;
        // the others keep their rolled values.
        if (!recruit.m_bRegenerate) continue;
        recruit = FriendFrom(g_FriendList.At(recruit.m_nId));
        recruit.Setup();
    }
}

int cParty::AddToFallen(cFriend& chara)
{
    // Class 0 is refused; otherwise the character forgets skills against the stock list and is
    // fully restored before the copy is stored, so a revived member comes back restored.
    if (chara.m_nClass == 0) return 0;
    chara.ForgetSkillsOnDeath(&m_StockList);
    chara.RestoreAll();
    m_FallenList.push_back(chara);
    return 1;
}

void cParty::SetLeader(int rosterIndex)
{
    // Does nothing unless the system has leaders; every roster entry loses the mark first, so only
    // the chosen entry holds it, and the leader text takes its name.
    if (!g_System.m_bLeader) return;
    for (cFriend& member : g_Roster) member.m_bLeader = 0;
    cFriend& leader = g_Roster.At(rosterIndex);
    leader.m_bLeader = 1;
    m_TextVal.At(TEXTVAL_LEADER) = leader.m_strName;
}

void cParty::ResetTextVariables()
{
    // If several members carry the leader mark, the last one in roster order fills the leader
    // text.
    for (STRING_CLASS& text : m_TextVal) text.clear();
    m_TextVal.At(TEXTVAL_TURN) = "1";
    if (!g_System.m_bLeader) return;
    for (const cFriend& member : g_Roster)
        if (member.m_nClass != 0 && member.m_bLeader) m_TextVal.At(TEXTVAL_LEADER) = member.m_strName;
}

void cParty::StartNextRound()
{
    // Only entry 0 of the clear flags stays set and the party goes back to the map's start; the
    // roster, stock and shop are left as they are.
    ++m_nRound;
    m_ClearFlag.Fill(0);
    m_ClearFlag.At(0) = 1;
    m_nWorldX = g_WorldMap.m_StartPos.x;
    m_nWorldY = g_WorldMap.m_StartPos.y;
}

void cParty::SetSceneBgmList(const VECTOR_CLASS<int>& list)
{
    // Copies only as many values as both lists hold: a 3-entry list sets kinds 0 to 2 and leaves
    // kinds 3 and 4.
    for (int i = 0; i < m_SceneBgm.Count() && i < list.Count(); ++i) m_SceneBgm[i] = list[i];
}

void cParty::SetSceneBgm(int kind, int bgm) { m_SceneBgm.At(kind) = bgm; }

int cParty::GetStockCount(int group, int skill) const { return GetStockEntryCount(m_StockList.At(group), skill); }

int cParty::AddStock(int group, int skill, int delta)
{
    return AddToStockList(m_StockList.At(group), group, skill, delta);
}

void cParty::StockAllSkills()
{
    // Only groups flagged for testing are filled; skill 0 is skipped, and each skill not marked
    // unused gains one stock.
    for (int g = 0; g < g_SkillGroupList.Count(); ++g) {
        const cSkillList& list = g_SkillGroupList[g];
        if (!list.m_bTestStockAll) continue;
        for (int s = 1; s < list.m_SkillList.Count(); ++s)
            if (!list.m_SkillList[s].m_bUnused) AddStock(g, s, 1);
    }
}

int cParty::EquipFromStock(cChara& chara, int group, int slot, int skill)
{
    return ::EquipFromStock(&m_StockList, chara, group, slot, skill);
}

void cParty::AddShopItem(const cHasSkill& item, int count)
{
    VECTOR_CLASS<cHasSkill>& list = m_ShopList.At(item.m_nGroup);
    const int at = FindStockEntry(list, item.m_nSkill);
    // A missing skill gets a blank entry appended before AddToStockList runs; the search
    // afterwards finds where the skill ended up.
    if (at < 0) {
        list.push_back(cHasSkill());
        AddToStockList(list, item.m_nGroup, item.m_nSkill, count);
        // The stock's maximum would have cut an unlimited count.
        const int added = FindStockEntry(list, item.m_nSkill);
        if (count == SHOP_UNLIMITED && added >= 0) list[added].m_nCount = SHOP_UNLIMITED;
        return;
    }
    cHasSkill& entry = list[at];
    // An unlimited entry stays unlimited, an unlimited count makes any entry unlimited, and any
    // other count is added through the stock helper.
    if (entry.m_nCount == SHOP_UNLIMITED) return;
    if (count == SHOP_UNLIMITED)
        entry.m_nCount = SHOP_UNLIMITED;
    else
        AddToStockList(list, item.m_nGroup, item.m_nSkill, count);
}

void cParty::SortShop()
{
    for (int g = 0; g < m_ShopList.Count(); ++g) {
        // Entries with a sort number sort by it and the rest by skill index, e.g. skill 7 without
        // one sorts as 7.0, between sort numbers 5.5 and 8.
        auto key = [g](const cHasSkill& entry) {
            const cSkill& skill = g_SkillGroupList.At(g).m_SkillList.At(entry.m_nSkill);
            return skill.m_bSortNo ? skill.m_dSortNo : (double)entry.m_nSkill;
        };
        VECTOR_CLASS<cHasSkill>& list = m_ShopList[g];
        std::sort(list.begin(), list.end(), [&](const cHasSkill& a, const cHasSkill& b) { return key(a) < key(b); });
    }
}

void ResetRoster(VECTOR_CLASS<cFriend>& roster)
{
    // Clearing first makes Resize build every entry anew, and class 0 then marks each one as free.
    roster.clear();
    roster.Resize(ROSTER_SIZE);
    for (cFriend& entry : roster) entry.m_nClass = 0;
}

int CountMembersInUse(const VECTOR_CLASS<cFriend>& list)
{
    int count = 0;
    // Uses the same class test that marks a roster entry free, so the count is ROSTER_SIZE minus
    // the free entries for a full-size roster.
    for (const cFriend& entry : list)
        if (entry.m_nClass != 0) ++count;
    return count;
}
