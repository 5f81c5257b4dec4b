// The arena page: the training fights the party can enter from the
// preparation scene, each naming the enemy to fight and the land to fight
// on, when it opens, what it asks and what it pays. An arena may take its
// name from its enemy.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/Arena.h"

class DLG_DBARENA : public DLG_DBLIST<DLG_DBARENA, cArena> {
public:
    COMBO_ITEMS m_EnemyNames;
    COMBO_ITEMS m_LandNames;
    COMBO_ITEMS m_PtValNames;

    DLG_DBARENA(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachCtrls();
    void InitExtras() { SyncNameWithEnemy(); }
    void CommandExtras(WPARAM, LPARAM) { SyncNameWithEnemy(); }
    void OnRefreshPending();
    void Apply() { ApplyRenumbering(&cArena::m_nNo); }

    void MakeOptionLists();
    // With "敵の名前と同じ" on, the name edit is off and shows the chosen
    // enemy's name (no enemy chosen: the name stays as it is).
    void SyncNameWithEnemy();
};
