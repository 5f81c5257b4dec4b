// The training menu's choices before a training or arena battle: which
// enemies and arenas may be fought, the lands a battle may be fought on, and
// the two entrants found again from what the party remembers. The state
// lives once per program so that it outlives the battle it sets up; the
// frames and drawing are in ReadyTraining_w32.cpp.
#pragma once

#include "common/Cursor.h"
#include "common/Serial.h"
#include "model/Enemy.h"
#include "model/SkillList.h"

class cArena;
class cFriend;
class cTraining;

enum TRAINING_KIND { TRAINKIND_MEMBER = 0, TRAINKIND_ENEMY = 1, TRAINKIND_ARENA = 2 };

// Commands of the training menu, the entry-kind menu and the candidate menu.
enum TRAINING_COMMAND {
    TRAINCMD_START = 0,
    TRAINCMD_ENTRY1 = 1,
    TRAINCMD_ENTRY2 = 2,
    TRAINCMD_LAND = 3,
    TRAINCMD_WINS = 4,
    TRAINCMD_END = 5,
};
enum ENTRY_KIND_COMMAND { KINDCMD_ARENA = 0, KINDCMD_MEMBER = 1, KINDCMD_ENEMY = 2, KINDCMD_SKILL = 3, KINDCMD_BACK = 4 };
enum CANDIDATE_COMMAND { CANDCMD_ENTRY = 0, CANDCMD_SKILL = 1, CANDCMD_BACK = 2 };

const int TRAINING_MAX_WINS = 9;

// An entrant in its forms: as a character, and as an enemy or a member;
// an arena entrant also names its arena.
struct TRAINING_ENTRANT {
    cChara* lpChara = nullptr;
    cEnemy* lpEnemy = nullptr;
    cFriend* lpFriend = nullptr;
    const cArena* lpArena = nullptr;
};

struct TRAINING_STATE {
    VECTOR_CLASS<cEnemy> Enemies;           // set-up copies of the enemies that may be fought
    VECTOR_CLASS<const cArena*> Arenas;     // the open arenas
    VECTOR_CLASS<cEnemy> ArenaEnemies;      // each open arena's enemy, set up
    VECTOR_CLASS<int> Lands;                // -1 (random), then every land selectable in training
    TRAINING_ENTRANT Entry[2];
    TRAINING_ENTRANT Candidate;
    int nEntry = 0;                         // the entry being chosen
    int* lpEdited = nullptr;                // the land choice or the wins being edited
    int nEditedBefore = 0;
    int nEditedMin = 0;
    int nEditedMax = 0;
    int nEditedCommand = 0;
    int bSkillsFromKindMenu = 0;
    int bReserveView = 0;
    int nShownGroups = 0;
    VECTOR_CLASS<cCmd> KindMenu;
    CURSOR_CLASS SavedCursor;               // the menus' cursors while the battle runs
};

extern TRAINING_STATE g_TrainingState;

// Whether the test play opens every enemy and arena to training.
bool TrainingOpensAll();
// Every enemy record from 1 on that may be fought: from the start, or once
// beaten; every one of them when all is set.
void BuildTrainingEnemies(VECTOR_CLASS<cEnemy>& out, bool all);
void BuildOpenArenas(VECTOR_CLASS<const cArena*>& arenas, VECTOR_CLASS<cEnemy>& enemies, bool all);
void BuildLandCandidates(VECTOR_CLASS<int>& out);

// Finds both entrants from the remembered kinds and indices (correcting
// what no longer fits) and makes sure entry 2 is another character; a land
// choice past the candidates becomes 0.
void ResolveTrainingEntries(TRAINING_STATE& state, cTraining& training, VECTOR_CLASS<cFriend>& roster);
// The entrant a kind and index name; none for a kind outside 0-2 or a free
// entry. A stale enemy or arena index becomes member 0 first.
TRAINING_ENTRANT ResolveTrainingEntry(TRAINING_STATE& state, int* kind, int* index, VECTOR_CLASS<cFriend>& roster);

// The entrant may enter the arena: a member with the arena level it asks.
bool CanEnterArena(const cChara* entrant, const cArena& arena);

// Entry 1 may not enter an arena: its kind menu has "arena" switched off.
VECTOR_CLASS<cCmd> EntryKindMenu(int entry);

// The training screens' parts (ReadyTraining_w32.cpp).
struct SD;
void DrawTrainingMenu(SD* surface, const VECTOR_CLASS<int>& lands, const cArena* arena);
void DrawVersusPanel(SD* surface, const cChara* first, const cChara* second, const cArena* arena);
void DrawEntryKindMenu(SD* surface, const VECTOR_CLASS<cCmd>& list);
void DrawTrainingEnemyList(SD* surface, int x, int y, int first, int rows, const VECTOR_CLASS<cEnemy>& enemies);
void DrawArenaList(SD* surface, int x, int y, int first, int rows, const VECTOR_CLASS<const cArena*>& arenas,
                   const cChara* entrant);
// Only for an entrant that may enter the arena.
void DrawArenaRules(SD* surface, int x, int y, const cArena& arena, const cChara* entrant);
void DrawArenaReward(SD* surface, int x, int y, const cArena& arena, const cChara* entrant);
