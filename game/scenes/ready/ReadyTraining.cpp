/*
 * Builds the training menu's lists and finds its two entrants again from the kinds and positions
 * the training record keeps. The Build functions fill TRAINING_STATE: the enemies from record 1
 * on, the open arenas with a set-up enemy for each at the same position, and the lands with -1
 * first. ResolveTrainingEntries turns each remembered kind and position into pointers into those
 * lists or the roster. Those lists must be built first, and the pointers hold only while the lists
 * and roster stay unchanged. It also keeps entry 2 a different character and resets a land choice
 * that is out of range.
 */
#include "game/scenes/ready/ReadyTraining.h"

#include "game/Party.h"
#include "model/Arena.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/System.h"
#include "model/TestPlay.h"

TRAINING_STATE g_TrainingState;

namespace {

// An index outside the defeat flags counts as not beaten.
bool Beaten(int enemy) { return enemy >= 0 && enemy < g_Party.m_DefeatFlag.Count() && g_Party.m_DefeatFlag[enemy]; }

// The length of the list a kind indexes; an unknown kind gives 0, so any index for it is out of
// range.
int CandidateCount(const TRAINING_STATE& state, int kind, const VECTOR_CLASS<cFriend>& roster)
{
    switch (kind) {
    case TRAINKIND_MEMBER: return roster.Count();
    case TRAINKIND_ENEMY: return state.Enemies.Count();
    case TRAINKIND_ARENA: return state.Arenas.Count();
    default: return 0;
    }
}

}  // namespace

bool TrainingOpensAll() { return g_bTestPlayMode && (g_TestPlay.m_nTraining == 2 || g_TestPlay.m_nTraining == 3); }

void BuildTrainingEnemies(VECTOR_CLASS<cEnemy>& out, bool all)
{
    out.clear();
    for (int i = 1; i < g_EnemyList.Count(); ++i) {
        const cEnemy& enemy = g_EnemyList[i];
        // m_nTraining 1 is open from the start and 0 once beaten; any other value opens only when
        // all is set.
        const bool open = all || enemy.m_nTraining == 1 || (enemy.m_nTraining == 0 && Beaten(i));
        if (!open) continue;
        out.push_back(enemy);
        out.back().Setup();
    }
}

void BuildOpenArenas(VECTOR_CLASS<const cArena*>& arenas, VECTOR_CLASS<cEnemy>& enemies, bool all)
{
    arenas.clear();
    enemies.clear();
    for (const cArena& arena : g_ArenaList) {
        const bool open = all || g_System.m_bArenaAllOpen || arena.m_nEntryType == 1 ||
                          (arena.m_nEntryType == 0 && Beaten(arena.m_nEnemy));
        if (!open) continue;
        arenas.push_back(&arena);
        // Kept parallel to arenas, so one index names an arena and its enemy.
        enemies.push_back(g_EnemyList.At(arena.m_nEnemy));
        enemies.back().Setup();
    }
}

void BuildLandCandidates(VECTOR_CLASS<int>& out)
{
    out.clear();
    out.push_back(-1);
    for (int i = 0; i < g_LandList.Count(); ++i)
        if (g_LandList[i].m_bTraining) out.push_back(i);
}

TRAINING_ENTRANT ResolveTrainingEntry(TRAINING_STATE& state, int* kind, int* index, VECTOR_CLASS<cFriend>& roster)
{
    TRAINING_ENTRANT entrant;
    // A stale enemy or arena index, such as enemy 5 with only 3 enemies, becomes member 0.
    if ((*kind == TRAINKIND_ENEMY || *kind == TRAINKIND_ARENA) &&
        (*index < 0 || *index >= CandidateCount(state, *kind, roster))) {
        *kind = TRAINKIND_MEMBER;
        *index = 0;
    }
    if (*kind == TRAINKIND_MEMBER && (*index < 0 || *index >= roster.Count())) *index = 0;
    // This still fails only for an empty roster or an unknown kind, and gives an empty entrant.
    if (*index < 0 || *index >= CandidateCount(state, *kind, roster)) return entrant;
    switch (*kind) {
    case TRAINKIND_MEMBER:
        // A record with class 0 leaves the entrant empty.
        if (roster[*index].m_nClass == 0) break;
        entrant.lpFriend = &roster[*index];
        entrant.lpChara = entrant.lpFriend;
        break;
    case TRAINKIND_ENEMY:
        if (state.Enemies[*index].m_nClass == 0) break;
        entrant.lpEnemy = &state.Enemies[*index];
        entrant.lpChara = entrant.lpEnemy;
        break;
    case TRAINKIND_ARENA:
        if (state.ArenaEnemies[*index].m_nClass == 0) break;
        entrant.lpEnemy = &state.ArenaEnemies[*index];
        entrant.lpChara = entrant.lpEnemy;
        entrant.lpArena = state.Arenas[*index];
        break;
    default: break;
    }
    return entrant;
}

void ResolveTrainingEntries(TRAINING_STATE& state, cTraining& training, VECTOR_CLASS<cFriend>& roster)
{
    for (int e = 0; e < 2; ++e)
        state.Entry[e] = ResolveTrainingEntry(state, &training.m_nEntryKind[e], &training.m_nEntryPos[e], roster);
    const cChara* first = state.Entry[0].lpChara;
    // This also holds when both entries are empty. The search moves on cyclically from the next
    // position; with 4 candidates at index 2 it tries 3, 0 and 1.
    if (state.Entry[1].lpChara == first) {
        state.Entry[1] = TRAINING_ENTRANT();
        int& kind = training.m_nEntryKind[1];
        int& index = training.m_nEntryPos[1];
        const int count = CandidateCount(state, kind, roster);
        for (int step = 1; step < count; ++step) {
            int candidate = (index + step) % count;
            const TRAINING_ENTRANT found = ResolveTrainingEntry(state, &kind, &candidate, roster);
            if (found.lpChara && found.lpChara != first) {
                state.Entry[1] = found;
                index = candidate;
                break;
            }
        }
        // If no other candidate fits and entry 1 is a member, entry 2 falls back to the first
        // trainable enemy.
        if (!state.Entry[1].lpChara && training.m_nEntryKind[0] == TRAINKIND_MEMBER && !state.Enemies.empty() &&
            state.Enemies[0].m_nClass != 0) {
            kind = TRAINKIND_ENEMY;
            index = 0;
            state.Entry[1] = ResolveTrainingEntry(state, &kind, &index, roster);
        }
    }
    if (training.m_nMenuPos < 0 || training.m_nMenuPos >= state.Lands.Count()) training.m_nMenuPos = 0;
}

bool CanEnterArena(const cChara* entrant, const cArena& arena)
{
    // Enemy entrants never qualify.
    return entrant && !entrant->m_bEnemy && entrant->m_nArenaLevel >= arena.m_nNeedLevel;
}

VECTOR_CLASS<cCmd> EntryKindMenu(int entry)
{
    VECTOR_CLASS<cCmd> menu = g_System.m_EntryCmd;
    // The size check avoids indexing a menu shorter than the arena command.
    if (entry == 0 && menu.Count() > KINDCMD_ARENA) menu[KINDCMD_ARENA].m_bEnable = 0;
    return menu;
}
