/*
 * Binds the battle settings of system page 3 to g_System and keeps the turn-switch controls in
 * step with the mode combo. UpdateActionCounts reads the mode and the typed values straight from
 * the controls and lets ApplyEnables switch the mode's controls on or off. It then has
 * ShownActionCounts work out a count for each side and writes them into two double edits that are
 * bound like every other field. It runs on any command from a control that ChangesActionCounts
 * names, through UpdateEnables, and after OnRefreshPending reloads the difficulty-variable combo.
 */
#include "editor/database/DlgDbSystem3.h"

#include <iterator>
#include <type_traits>

#include "editor/database/DlgDbSystem.h"
#include "model/OptionLabels.h"

namespace {

const unsigned short IDC_SYS3_DIFFICULTY_VAL = 1420;
// The enemies' rise per difficulty step, HP to 敏捷, and their up-downs.
const unsigned short kEnemyUpIds[] = {1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286};
const unsigned short kEnemyUpSpinIds[] = {1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295};
// The upper bound of the two reference-count edits.
const double kMaxShownCount = 999.9;

}  // namespace

DLG_DBSYSTEM_3::DLG_DBSYSTEM_3(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    cSystem& s = g_System;
    BindEditVal(m_EditVals, IDC_SYS3_BATTLE_TIME, &s.m_nBattleTime, 0, 100, 1162, 1);
    BindEditVal(m_EditVals, IDC_SYS3_INIT_ACT_ATTACKER, &s.m_nInitActVal[0], 0, 9999, 1272, 1);
    BindEditVal(m_EditVals, IDC_SYS3_INIT_ACT_DEFENDER, &s.m_nInitActVal[1], 0, 9999, 1274, 1);
    BindEditVal(m_EditVals, IDC_SYS3_AGI_RATE_ATTACKER, &s.m_nAgiRate[0], 0, 9999, 1160, 1);
    BindEditVal(m_EditVals, IDC_SYS3_AGI_RATE_DEFENDER, &s.m_nAgiRate[1], 0, 9999, 1159, 1);
    BindEditVal(m_EditVals, IDC_SYS3_BASE_AGI, &s.m_nBaseAgi, 0, 999999, 1178, 1);
    BindEditVal(m_EditVals, IDC_SYS3_BASE_ACTS_ATTACKER, &s.m_nBaseActCount[0], 0, 99, 1276, 1);
    BindEditVal(m_EditVals, IDC_SYS3_AGI_PER_ACT_ATTACKER, &s.m_nAgiPerAct[0], 0, 9999, 1296, 1);
    BindEditVal(m_EditVals, IDC_SYS3_MAX_ACTS_ATTACKER, &s.m_nMaxActCount[0], 0, 99, 1298, 1);
    BindEditVal(m_EditVals, IDC_SYS3_BASE_ACTS_DEFENDER, &s.m_nBaseActCount[1], 0, 99, 1300, 1);
    BindEditVal(m_EditVals, IDC_SYS3_AGI_PER_ACT_DEFENDER, &s.m_nAgiPerAct[1], 0, 9999, 1302, 1);
    BindEditVal(m_EditVals, IDC_SYS3_MAX_ACTS_DEFENDER, &s.m_nMaxActCount[1], 0, 99, 1304, 1);
    BindEditVal(m_EditVals, 1173, &s.m_nDamageRateMin, 0, 999, 1174, 1);
    BindEditVal(m_EditVals, 1175, &s.m_nDamageRateMax, 0, 999, 1176, 1);
    BindEditVal(m_EditVals, 1165, &s.m_nBattleHealRate, 0, 999, 1166, 1);
    BindEditVal(m_EditVals, 1191, &s.m_nSkillNameTime, 0, 999, 1192, 1);
    BindEditVal(m_EditVals, 1168, &s.m_nDifficulty, 0, 10, 1169, 1);
    // Adding an ability to m_nEnemyUp without an edit here stops the build rather than leaving an
    // entry unbound.
    static_assert(std::size(kEnemyUpIds) == std::extent<decltype(cSystem::m_nEnemyUp)>::value, "one edit per ability");
    for (int i = 0; i < (int)std::size(kEnemyUpIds); ++i)
        BindEditVal(m_EditVals, kEnemyUpIds[i], &s.m_nEnemyUp[i], 0, 999999, kEnemyUpSpinIds[i], 1);

    // The reference counts are bound like the others, so Apply stores what
    // they show.
    BindEditVal(m_EditDoubles, IDC_SYS3_ACT_COUNT_ATTACKER, &s.m_dActCount[0], 0.0, kMaxShownCount, 0, 0.1);
    BindEditVal(m_EditDoubles, IDC_SYS3_ACT_COUNT_DEFENDER, &s.m_dActCount[1], 0.0, kMaxShownCount, 0, 0.1);
    BindEditVal(m_EditDoubles, 1179, &s.m_dHitRate, 0.0, 99.9, 1180, 0.1);
    BindEditVal(m_EditDoubles, 1185, &s.m_dCriticalRate, 0.0, 99.9, 1186, 0.1);
    BindEditVal(m_EditDoubles, 1181, &s.m_dDamageAtk, 0.0, 99.9, 1182, 0.1);
    BindEditVal(m_EditDoubles, 1183, &s.m_dDamageDef, 0.0, 99.9, 1184, 0.1);

    BindCheck(m_Checks, 1039, &s.m_bShowActOrder);
    BindCheck(m_Checks, IDC_SYS3_DEFENDER_WAITS, &s.m_bDefenderWaits);
    BindCheck(m_Checks, 1036, &s.m_bNoCostOnMiss);
    BindCheck(m_Checks, 1038, &s.m_bNoEvadeOnGuard);
    BindCheck(m_Checks, 1040, &s.m_bSkillNameToEnd);
    BindCheck(m_Checks, 1035, &s.m_bEnemyUpPercent);

    BindLabels(1382, &s.m_nBattleMode, g_BattleModeLabels);
    BindLabels(IDC_SYS3_TURN_MODE, &s.m_nTurnMode, g_BattleTimeLabels);
    BindLabels(IDC_SYS3_ACT_ORDER, &s.m_nActOrder, g_ActOrderLabels);
    DLG_DBSYSTEM::MakePtValList(&m_PtValNames);
    // The offset 1 matches page 1's party-variable list, whose first name stands for variable 1.
    BindItems(IDC_SYS3_DIFFICULTY_VAL, &s.m_nDifficultyVal, &m_PtValNames, 1);
}

// Whatever the notification: a typed digit counts as much as a click.
void DLG_DBSYSTEM_3::OnDlgCommand(WPARAM wParam, LPARAM)
{
    // Other commands leave the counts as they are, so typing in unrelated edits costs no recount.
    if (ChangesActionCounts(LOWORD(wParam))) UpdateActionCounts();
}

void DLG_DBSYSTEM_3::OnRefreshPending()
{
    DLG_DBSYSTEM::MakePtValList(&m_PtValNames);
    ReloadCombo(IDC_SYS3_DIFFICULTY_VAL, &m_PtValNames);
    // The counts are recomputed after the reload so the shown values and enables match the
    // controls again.
    UpdateActionCounts();
}

int DLG_DBSYSTEM_3::EditValue(unsigned short id)
{
    CTRL_EDITVAL_CLASS<int>* edit = FindCtrl(m_EditVals, id);
    // A control that is not found reads as 0, and the counts are then worked out with 0 for that
    // input.
    return edit ? edit->GetValue() : 0;
}

void DLG_DBSYSTEM_3::UpdateActionCounts()
{
    // The mode comes from the combo, not from m_nTurnMode, so the enables and counts follow a
    // choice not yet applied.
    const int mode = ComboValue(IDC_SYS3_TURN_MODE);
    ApplyEnables(TurnModeEnables(mode));
    const int initAct[2] = {EditValue(IDC_SYS3_INIT_ACT_ATTACKER), EditValue(IDC_SYS3_INIT_ACT_DEFENDER)};
    const int agiRate[2] = {EditValue(IDC_SYS3_AGI_RATE_ATTACKER), EditValue(IDC_SYS3_AGI_RATE_DEFENDER)};
    const int baseActs[2] = {EditValue(IDC_SYS3_BASE_ACTS_ATTACKER), EditValue(IDC_SYS3_BASE_ACTS_DEFENDER)};
    // Both sides start at 0, which is what is shown for any side ShownActionCounts leaves unset.
    double counts[2] = {0.0, 0.0};
    ShownActionCounts(counts, mode, EditValue(IDC_SYS3_BATTLE_TIME), initAct, agiRate,
                      IsChecked(IDC_SYS3_DEFENDER_WAITS), baseActs);
    const unsigned short shownIn[2] = {IDC_SYS3_ACT_COUNT_ATTACKER, IDC_SYS3_ACT_COUNT_DEFENDER};
    for (int side = 0; side < 2; ++side) {
        CTRL_EDITVAL_CLASS<double>* edit = FindCtrl(m_EditDoubles, shownIn[side]);
        if (!edit) continue;
        // The pending text and the empty flag are cleared so the edit holds the computed count
        // rather than what was last typed there.
        edit->m_strPending.clear();
        edit->m_bEmpty = 0;
        edit->ShowValue(counts[side], 1);
    }
}
