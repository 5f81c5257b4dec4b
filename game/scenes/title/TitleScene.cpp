/*
 * Holds the title scene's rules that need no display: which save slot the continue list opens on,
 * the list's first visible line for that slot, and the set-up of a new game. StartNewGame resets
 * the roster and the party. It sizes the stock and shop lists to the skill groups and copies start
 * values from the world map and the system data. It then runs the start event's first page.
 */
#include "game/scenes/title/TitleScene.h"

#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/SaveTime.h"
#include "game/scenes/map/MapEvents.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/WorldMap.h"

namespace {

// The list opens with the newest slot this far from its top once the slot
// lies below the first screen.
const int kOpenLineAbove = 11;

// Only the start event's first page runs, with its actions in list order; an event with no pages
// does nothing.
void RunStartEvent()
{
    if (g_StartEvent.m_Pages.empty()) return;
    // Every action of the start event completes in its first call.
    for (const cEventAct& act : g_StartEvent.m_Pages[0].m_Acts) RunStartEventAct(act);
}

}  // namespace

int FindNewestSaveSlot(const VECTOR_CLASS<cSaveFileInfo>& slots)
{
    int newest = 0;
    // best starts at 0, so a save whose time converts to 0 or less never wins; with no existing
    // save the result stays slot 0.
    double best = 0;
    for (int i = 0; i < slots.Count(); ++i) {
        if (!slots[(size_t)i].m_bExists) continue;
        const double time = SaveTimeToVariantTime(slots[(size_t)i].m_Time);
        if (time > best) {
            best = time;
            newest = i;
        }
    }
    return newest;
}

int SaveListFirstLine(int slot) { return slot >= SAVE_LIST_LINES ? slot - kOpenLineAbove : 0; }

void StartNewGame()
{
    ResetRoster(g_Roster);
    cParty& party = g_Party;
    party.InitNewGame();
    BindPartyVariables(g_Database.m_PtValList, party.m_CommonVal);
    SetMoney(0);
    SetExtraVariable(0);
    const int groups = g_SkillGroupList.Count();
    party.m_StockList.clear();
    // Each skill group gets one stock row, sized to that group's skill count; the shop list gets
    // one entry per group.
    party.m_StockList.Resize(groups);
    for (int g = 0; g < groups; ++g) party.m_StockList[(size_t)g].Resize(g_SkillGroupList[(size_t)g].m_SkillList.Count());
    party.m_ShopList.clear();
    party.m_ShopList.Resize(groups);
    party.m_nWorldX = g_WorldMap.m_StartPos.x;
    party.m_nWorldY = g_WorldMap.m_StartPos.y;
    party.m_nRound = 0;
    party.InitScoutList();
    party.SetSceneBgmList(g_System.m_Bgm);
    SetDifficulty(g_System.m_nDifficulty);
    // One defeat flag per enemy, all set to 0.
    party.m_DefeatFlag.assign((size_t)g_EnemyList.Count(), 0);
    party.m_nWinHue = g_System.m_sWinColor;
    party.m_nWinSat = g_System.m_sWinBright;
    party.m_nWinVal = g_System.m_sWinAlpha;
    RunStartEvent();
}
