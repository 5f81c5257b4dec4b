/*
 * Builds the arena page on the global arena list, with five number edits, the name, four combos
 * and the enemy-name check all bound to the page's edit buffer. The enemy, land and
 * reward-variable combos take items from name lists built from g_EnemyList, g_LandList and
 * g_Database.m_PtValList. Those lists are rebuilt and reloaded on each pending refresh. After
 * init, after each command and after each refresh, SyncNameWithEnemy ties the name to the chosen
 * enemy while the check is on. Apply renumbers the arenas through m_nNo.
 */
#include "editor/database/DlgDbArena.h"

#include "editor/database/CharaPageRules.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/OptionLabels.h"

namespace {

const int kArenaMax = 9999;
const int kLevelMax = 999999;
const int kReviveMax = 9;
const int kWinsMax = 9;
const int kRewardMax = 999999;
const int kNumberWidth = 3;

}  // namespace

DLG_DBARENA::DLG_DBARENA(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    // An empty list gets one arena before binding, although the page's minimum count of 0 then
    // lets it shrink back to none.
    if (g_ArenaList.empty()) g_ArenaList.Resize(1);
    BindMainList(&g_ArenaList, IDC_ARENA_LIST, 0);
    m_List.m_Param.m_nMinCount = 0;
    m_List.m_Param.m_nMaxCount = kArenaMax;
    cArena& b = m_Buffer;
    m_EditVals.Resize(5);
    // Needed and gained levels and the reward run from 0 to 999999. Revives run from 0 to 9, and
    // needed wins from 1 to 9.
    m_EditVals[0].m_Param.Set(IDC_ARENA_NEED_LEVEL, &b.m_nNeedLevel, 0, kLevelMax, IDC_ARENA_NEED_LEVEL_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_ARENA_REVIVE, &b.m_nRevive, 0, kReviveMax, IDC_ARENA_REVIVE_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_ARENA_WINS, &b.m_nNeedWins, 1, kWinsMax, IDC_ARENA_WINS_SPIN, 1);
    m_EditVals[3].m_Param.Set(IDC_ARENA_REWARD, &b.m_nRewardValue, 0, kRewardMax, IDC_ARENA_REWARD_SPIN, 1);
    m_EditVals[4].m_Param.Set(IDC_ARENA_GAIN_LEVEL, &b.m_nGainLevel, 0, kLevelMax, IDC_ARENA_GAIN_LEVEL_SPIN, 1);
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &b.m_strName, ARENA_NAME_CHARS, 1);
    MakeOptionLists();
    m_Combos.Resize(4);
    m_Combos[0].m_Param.SetLabels(IDC_ARENA_OPEN, &b.m_nEntryType, g_ArenaOpenLabels, 0);
    m_Combos[1].m_Param.SetItems(IDC_ARENA_ENEMY, &b.m_nEnemy, &m_EnemyNames, 1);
    m_Combos[2].m_Param.SetItems(IDC_ARENA_LAND, &b.m_nLand, &m_LandNames, 0);
    m_Combos[3].m_Param.SetItems(IDC_ARENA_REWARD_VAR, &b.m_nRewardVar, &m_PtValNames, 1);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_ARENA_ENEMY_NAME;
    m_Checks[0].m_pField = &b.m_bEnemyName;
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
}

void DLG_DBARENA::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachChecks(m_Checks);
    AttachButtons(m_Buttons);
}

void DLG_DBARENA::OnRefreshPending()
{
    MakeOptionLists();
    // Combos 1 to 3 are the ones with built item lists. Combo 0 uses fixed labels and is left as
    // it is.
    for (size_t k = 1; k < 4; ++k) {
        m_Combos[k].m_Ctrl.SetItems(m_Combos[k].m_Param.m_pItems, nullptr);
        m_Combos[k].m_Ctrl.DataToCtrl();
    }
    SyncNameWithEnemy();
}

void DLG_DBARENA::MakeOptionLists()
{
    MakeNameList(m_EnemyNames, g_EnemyList, nullptr, 1, 1, kNumberWidth, 0);
    MakeNameList(m_LandNames, g_LandList, nullptr, 0, 1, kNumberWidth, 1);
    MakeNumberedNameList(m_PtValNames, g_Database.m_PtValList);
}

void DLG_DBARENA::SyncNameWithEnemy()
{
    // The check is read from the window, not from the buffer, so the name follows the box as soon
    // as it is clicked.
    const int fromEnemy = IsDlgButtonChecked(m_hWnd, IDC_ARENA_ENEMY_NAME) == BST_CHECKED;
    EnableCtrl(m_EditStrs, IDC_DB_NAME, !fromEnemy);
    if (!fromEnemy) return;
    CTRL_COMBO_CLASS<int>& enemy = m_Combos[1].m_Ctrl;
    // IndexToValue turns the combo's row into an enemy value. With no row (-1), or when
    // ArenaNameFromEnemy gives no name, the name edit stays as it is but remains disabled.
    const int chosen = (int)SendMessageA(enemy.m_hWnd, CB_GETCURSEL, 0, 0);
    std::string name, shown;
    if (chosen < 0 || !ArenaNameFromEnemy(g_EnemyList, enemy.IndexToValue(chosen), &name)) return;
    // Setting the text is itself a command of the page; the same text is
    // not set again, which ends it.
    CTRL_EDITSTR_CLASS& edit = m_EditStrs[0].m_Ctrl;
    edit.GetText(&shown);
    if (shown != name) edit.SetText(name);
}
