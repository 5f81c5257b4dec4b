/*
 * Edits one movement-AI entry in place. The constructor binds combos, checks and number edits to
 * the fields of the entry at the current row of the open placed-enemy dialog, or of m_Unbound when
 * there is none. The choice lists are built before binding. The skill list depends on the skill
 * group and is rebuilt whenever the group combo changes. After each command, UpdateEnables greys
 * controls according to the target, the action and the condition switches as the controls show
 * them. Renaming a common variable writes into g_GValInfoList straight away.
 */
#include "editor/stage/DlgMoveAI.h"

#include "common/Platform.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgEnemy.h"
#include "editor/stage/DlgEnemySet.h"
#include "editor/stage/StageTexts.h"
#include "model/EventLabels.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/SkillList.h"

namespace {

// kHealKind is the skill kind the skill list keeps. kTargetDestination is the target value that
// enables the destination combo. kActionHeal is the action value that enables the skill group and
// skill combos.
const int kHealKind = 2;
const int kTargetDestination = 10;
const int kActionHeal = 2;

// The entry at the current row of the open placed-enemy dialog's list.
cMoveAI* EditedEntry()
{
    DLG_ENEMY_SET* set = OpenEnemySetDlg();
    if (!set) return nullptr;
    // An index of -1 (no selection), or any index past the set's m_MoveAI, yields null.
    const int element = set->m_List.m_Ctrl.GetSelectedIndex();
    if (element < 0 || element >= set->m_MoveAI.Count()) return nullptr;
    return &set->m_MoveAI[(size_t)element];
}

// The condition block: the switches, then what each switch governs.
const unsigned short kCondSwitches[] = {IDC_MAI_COND_MOVED, IDC_MAI_COND_GROUP, IDC_MAI_COND_STATUS,
                                        IDC_MAI_COND_VAR};
// These controls are enabled only while the status switch is on; kVarCombos below work the same
// way for the variable switch.
const unsigned short kStatusCombos[] = {IDC_MAI_STATUS_PARAM, IDC_MAI_STATUS_CMP};
const unsigned short kVarCombos[] = {IDC_MAI_VAR, IDC_MAI_VAR_CMP};

}  // namespace

DLG_MOVEAI::DLG_MOVEAI(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                       int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    SetSizeInfo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_lpMoveAI = EditedEntry();
    // Without an entry to edit, the controls bind to m_Unbound, so edits change nothing in the
    // set.
    if (!m_lpMoveAI) m_lpMoveAI = &m_Unbound;
    cMoveAI& ai = *m_lpMoveAI;
    // The name and value vectors are filled before the combos below take their addresses.
    MakeNameLists();

    m_Combos.Resize(11);
    m_Combos[0].m_Param.SetLabels(IDC_MAI_RANGE, &ai.m_nRange, g_MoveAIRangeLabels, 0);
    m_Combos[1].m_Param.SetLabels(IDC_MAI_TARGET, &ai.m_nTarget, g_MoveAITargetLabels, 0);
    m_Combos[2].m_Param.SetLabels(IDC_MAI_ACTION, &ai.m_nAction, g_MoveAIActionLabels, 0);
    m_Combos[3].m_Param.SetItems(IDC_MAI_SKILLGROUP, &ai.m_nSkillGroup, &m_SkillGroupNames, 0);
    // The skill and destination combos store the value-vector entry of the chosen row, not the row
    // index.
    m_Combos[4].m_Param.SetItemsMap(IDC_MAI_SKILL, &ai.m_nSkill, &m_SkillNames, 0, &m_SkillValues);
    m_Combos[5].m_Param.SetItemsMap(IDC_MAI_DEST, &ai.m_nDest, &m_DestNames, 0, &m_DestValues);
    m_Combos[6].m_Param.SetLabels(IDC_MAI_STATUS_PARAM, &ai.m_nCondStatusParam, g_MoveAIParamLabels, 0);
    m_Combos[7].m_Param.SetLabels(IDC_MAI_STATUS_CMP, &ai.m_nCondStatusCmp, g_CompareLabels, 0);
    m_Combos[8].m_Param.SetItems(IDC_MAI_VAR, &ai.m_nCondVar, &m_VarNames, 1);
    m_Combos[9].m_Param.SetLabels(IDC_MAI_VAR_CMP, &ai.m_nCondVarCmp, g_CompareLabels, 0);
    m_Combos[10].m_Param.SetLabels(IDC_MAI_JUDGE, &ai.m_nCondType, g_MoveAICondModeLabels, 0);

    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_MAI_COND, &ai.m_bCond},
                  {IDC_MAI_COND_MOVED, &ai.m_bCondMoved},
                  {IDC_MAI_COND_GROUP, &ai.m_bCondGroupRange},
                  {IDC_MAI_COND_STATUS, &ai.m_bCondStatus},
                  {IDC_MAI_STATUS_PERCENT, &ai.m_bCondStatusPercent},
                  {IDC_MAI_COND_VAR, &ai.m_bCondVar},
                  {IDC_MAI_LATCH, &ai.m_bCondLatch}};
    // The number of checks comes from the table above: seven.
    m_Checks.Resize(sizeof(checks) / sizeof(checks[0]));
    for (int i = 0; i < m_Checks.Count(); ++i) {
        m_Checks[(size_t)i].m_nID = checks[i].id;
        m_Checks[(size_t)i].m_pField = checks[i].field;
    }
    m_EditVals.Resize(2);
    m_EditVals[0].m_Param.Set(IDC_MAI_STATUS_VALUE, &ai.m_nCondStatusValue, 0, 999999, IDC_MAI_STATUS_SPIN, 1);
    // The variable value can be negative; the status value runs from 0 up.
    m_EditVals[1].m_Param.Set(IDC_MAI_VAR_VALUE, &ai.m_nCondVarValue, -999999, 999999, IDC_MAI_VAR_SPIN, 1);
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_MAI_VAR_RENAME;
}

void DLG_MOVEAI::MakeNameLists()
{
    MakeNameList(m_SkillGroupNames, g_SkillGroupList, nullptr, 0, 1, 2, 1);
    // Before the controls exist, the group comes from the entry. Afterwards it comes from the
    // combo, so a group picked but not yet stored still drives the skill list.
    const int group = m_bInitialized ? ComboValue(IDC_MAI_SKILLGROUP) : m_lpMoveAI->m_nSkillGroup;
    MakeSkillNames(group, kHealKind);
    DestinationNames(m_DestNames, m_DestValues);
    m_VarNames.clear();
    // With one variable or none, the variable list stays empty.
    if (g_GValInfoList.Count() > 1) MakeNumberedNameList(m_VarNames, g_GValInfoList);
}

void DLG_MOVEAI::MakeSkillNames(int g, int kind) { SkillNamesOfKind(m_SkillNames, m_SkillValues, g, kind); }

void DLG_MOVEAI::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
    DataToCtrls();
    // UpdateEnables reads the controls, so it must run after DataToCtrls.
    UpdateEnables();
    // A stored skill the group no longer offers shows the first one.
    if (SendDlgItemMessageA(m_hWnd, IDC_MAI_SKILL, CB_GETCURSEL, 0, 0) == CB_ERR)
        SendDlgItemMessageA(m_hWnd, IDC_MAI_SKILL, CB_SETCURSEL, 0, 0);
    // Until this is set, OnDlgCommand skips UpdateEnables and MakeNameLists reads the group from
    // the entry.
    m_bInitialized = 1;
}

int DLG_MOVEAI::ComboValue(unsigned short id)
{
    CTRL_COMBO_CLASS<int>* combo = FindCtrl(m_Combos, id);
    // Returns -1 when the combo is missing, has no window or has no selection. Otherwise
    // IndexToValue turns the row into the stored value, which for the mapped combos comes from
    // their value vector.
    if (!combo || !combo->m_hWnd) return -1;
    const int index = (int)SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : combo->IndexToValue(index);
}

int DLG_MOVEAI::Checked(unsigned short id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }

void DLG_MOVEAI::UpdateEnables()
{
    // The destination combo is usable only while the target combo shows kTargetDestination.
    EnableCtrl(m_Combos, IDC_MAI_DEST, ComboValue(IDC_MAI_TARGET) == kTargetDestination);
    const int heal = ComboValue(IDC_MAI_ACTION) == kActionHeal;
    EnableCtrl(m_Combos, IDC_MAI_SKILLGROUP, heal);
    EnableCtrl(m_Combos, IDC_MAI_SKILL, heal);
    const int on = Checked(IDC_MAI_COND);
    // Each sub-block needs both the master condition check and its own switch.
    const int status = on && Checked(IDC_MAI_COND_STATUS);
    const int var = on && Checked(IDC_MAI_COND_VAR);
    for (unsigned short id : kCondSwitches) EnableCtrl(m_Checks, id, on);
    for (unsigned short id : kStatusCombos) EnableCtrl(m_Combos, id, status);
    EnableCtrl(m_EditVals, IDC_MAI_STATUS_VALUE, status);
    EnableCtrl(m_Checks, IDC_MAI_STATUS_PERCENT, status);
    for (unsigned short id : kVarCombos) EnableCtrl(m_Combos, id, var);
    EnableCtrl(m_Buttons, IDC_MAI_VAR_RENAME, var);
    EnableCtrl(m_EditVals, IDC_MAI_VAR_VALUE, var);
    EnableCtrl(m_Combos, IDC_MAI_JUDGE, on);
    EnableCtrl(m_Checks, IDC_MAI_LATCH, on);
}

void DLG_MOVEAI::OnSkillGroupChanged()
{
    // The group comes from the combo, so the skill list follows the group the author has just
    // picked.
    MakeSkillNames(ComboValue(IDC_MAI_SKILLGROUP), kHealKind);
    CTRL_COMBO_CLASS<int>* skill = FindCtrl(m_Combos, IDC_MAI_SKILL);
    if (!skill) return;
    skill->SetItems(&m_SkillNames, &m_SkillValues);
    // If the combo has no selection after the new items are set, the first skill is shown.
    if (SendMessageA(skill->m_hWnd, CB_GETCURSEL, 0, 0) == CB_ERR) SendMessageA(skill->m_hWnd, CB_SETCURSEL, 0, 0);
}

void DLG_MOVEAI::RenameVariable()
{
    const int b = ComboValue(IDC_MAI_VAR);
    // Beeps for no selection (-1), for index 0 and for indices past the variable list.
    if (b <= 0 || b >= g_GValInfoList.Count()) {
        SystemMessageBeep(MB_OK);
        return;
    }
    std::string name = g_GValInfoList[(size_t)b].m_sName;
    // A cancelled name input leaves everything unchanged.
    if (!InputGValName(this, m_lpWindowList, &name, FindCtrl(m_Buttons, IDC_MAI_VAR_RENAME))) return;
    // The common variables are the project's: the new name stays even when
    // this entry is cancelled.
    g_GValInfoList[(size_t)b].m_sName = name.c_str();
    // The list is rebuilt with the new name, and the row that was selected before is selected
    // again.
    MakeNumberedNameList(m_VarNames, g_GValInfoList);
    if (CTRL_COMBO_CLASS<int>* combo = FindCtrl(m_Combos, IDC_MAI_VAR)) {
        const int index = (int)SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0);
        combo->SetItems(&m_VarNames, nullptr);
        SendMessageA(combo->m_hWnd, CB_SETCURSEL, (WPARAM)index, 0);
    }
}

void DLG_MOVEAI::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_MAI_SKILLGROUP && code == CBN_SELCHANGE)
        OnSkillGroupChanged();
    else if (id == IDC_MAI_VAR_RENAME && code == BN_CLICKED)
        RenameVariable();
    else
        DLG_BASE::OnDlgCommand(wParam, lParam);
    // Runs after every command, including those the base class handled, so the enables follow each
    // change.
    if (m_bInitialized) UpdateEnables();
}
