/*
 * Edits one battle-AI entry in the enemy page's edit buffer. The priorities, action, skill group,
 * skill and ignore flag bind straight to the entry. The conditions go through m_Work, a copy shown
 * in the condition list and edited row by row in the condition dialog. OK stores every control,
 * and that is when the list hands the copy over. The skill combo's items follow the chosen group,
 * and both skill combos are enabled only while the chosen action's value is not 0.
 */
#include "editor/database/DlgBattleAI.h"

#include "editor/SkillNames.h"
#include "editor/database/CharaPageRules.h"
#include "editor/database/DbInnerList.h"
#include "editor/database/DlgBattleAICond.h"
#include "editor/database/PropDatabase.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/OptionLabels.h"

namespace {

// An entry holds at most 99 conditions, and the list may be empty because the minimum is 0.
const int kCondMax = 99;
const int kPriorityLevelMax = 9;
const int kPriorityValueMax = 100;
const cInnerListIds kCondIds = {IDC_BAI_COND_LIST, IDC_BAI_COND_INSERT, IDC_BAI_COND_EDIT, IDC_BAI_COND_DELETE};

// Adapts BattleAICondListText to the list's item-text callback, ignoring the index the callback
// also passes.
void CondItemText(std::string& text, int, cBattleAICond* cond) { BattleAICondListText(text, *cond); }

}  // namespace

DLG_BATTLEAI::DLG_BATTLEAI(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                           int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBENEMY* page = sheet ? sheet->m_lpEnemy : nullptr;
    const int element = page ? page->m_AIList.m_Ctrl.GetSelectedIndex() : -1;
    // With no enemy page or no selected row, m_lpEntry stays null and nothing is bound.
    // OnInitDialog then skips attaching the condition list, and the command handler skips its list
    // commands.
    if (element < 0) return;
    cBattleAI& entry = page->m_Buffer.m_BattleAI.At(element);
    m_lpEntry = &entry;
    // m_Work is what the condition dialog edits, while m_lpSrc below points the list at the
    // entry's own conditions.
    m_Work = entry.m_Cond;

    CTRL_LIST_PARAM<cBattleAICond>& p = m_CondList.m_Param;
    p.m_nID = IDC_BAI_COND_LIST;
    p.m_bMultiSel = 1;
    p.m_lpSrc = &entry.m_Cond;
    p.m_lpWork = &m_Work;
    p.m_bNumbering = 0;
    p.m_nMinCount = 0;
    p.m_nMaxCount = kCondMax;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = CondItemText;

    m_EditVals.Resize(2);
    // The priority level runs from 1 to 9 and the priority value from 0 to 100, both in steps of
    // 1.
    m_EditVals[0].m_Param.Set(IDC_BAI_LEVEL, &entry.m_nPriorityLevel, 1, kPriorityLevelMax, IDC_BAI_LEVEL_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_BAI_VALUE, &entry.m_nPriorityValue, 0, kPriorityValueMax, IDC_BAI_VALUE_SPIN, 1);
    m_Combos.Resize(3);
    m_Combos[0].m_Param.SetLabels(IDC_BAI_ACTION, &entry.m_nAction, g_BattleAIActionLabels, 0);
    m_Combos[1].m_Param.SetItems(IDC_BAI_GROUP, &entry.m_nSkillGroup, &m_GroupNames, 0);
    m_Combos[2].m_Param.SetItems(IDC_BAI_SKILL, &entry.m_nSkill, &m_SkillNames, 1);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_BAI_IGNORE;
    m_Checks[0].m_pField = &entry.m_bIgnoreForMoveAI;
    // The group and skill name lists are built from the entry's current skill group before the
    // combos are attached in OnInitDialog.
    MakeSkillNameLists(&m_GroupNames, &m_SkillNames, entry.m_nSkillGroup, this, m_Combos, IDC_BAI_SKILL);
}

// A condition dialog that is still open is deleted together with this dialog.
DLG_BATTLEAI::~DLG_BATTLEAI() { DeleteAndNull(&m_lpCondDlg); }

void DLG_BATTLEAI::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_DB_DEBUG_PICTURE), SW_HIDE);
    if (m_lpEntry) {
        AttachItem(m_CondList);
        m_CondList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    }
    AttachEditVals(m_EditVals);
    AttachCombos(m_Combos);
    AttachChecks(m_Checks);
    m_CondList.m_Ctrl.SelectItem(0, 1);
    DataToCtrls();
    // UpdateEnables reads the action combo's shown choice, so it must run after DataToCtrls has
    // filled the combos.
    UpdateEnables();
    m_bInitialized = 1;
}

void DLG_BATTLEAI::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    if (id == IDC_OK) {
        // Every control stores; the condition list hands its copy to the entry.
        StoreDbPageCtrls(this, 1);
        End(1);
        return;
    }
    if (id == IDC_CANCEL) return DLG_BASE::OnDlgCommand(wParam, lParam);
    // A new skill-group choice refills the skill combo. Any other command, when an entry is bound,
    // goes to the condition list's insert, edit and delete handling, which opens the condition
    // dialog.
    if (id == IDC_BAI_GROUP && HIWORD(wParam) == CBN_SELCHANGE)
        RefillSkillCombo(&m_SkillNames, this, m_Combos, IDC_BAI_GROUP, IDC_BAI_SKILL);
    else if (m_lpEntry)
        RunInnerListCommand(m_CondList.m_Ctrl, kCondIds, &m_lpCondDlg, IDD_BATTLEAI_COND, m_lpWindowList, wParam);
    // This runs after every command except OK and Cancel, so a new action enables or disables the
    // skill combos at once.
    UpdateEnables();
}

int DLG_BATTLEAI::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DLG_BASE::WndProc(hWnd, msg, wParam, lParam);
    // The base handles the message first. A right click that lands on a condition row then selects
    // that row and opens the list's popup menu.
    if (CheckRightClick() && m_lpEntry && m_CondList.m_Ctrl.SelectByPoint(m_ptPopup))
        PopupMenu(m_CondList.m_Ctrl.m_hPopupMenu);
    return result;
}

void DLG_BATTLEAI::UpdateEnables()
{
    CTRL_COMBO_CLASS<int>* action = FindCtrl(m_Combos, IDC_BAI_ACTION);
    // IndexToValue turns the action combo's current row into its value. If no combo is found,
    // chosen is 0. For example, an action value of 0 disables both skill combos and any other
    // value enables them.
    const int chosen = action ? action->IndexToValue((int)SendMessageA(action->m_hWnd, CB_GETCURSEL, 0, 0)) : 0;
    EnableCtrl(m_Combos, IDC_BAI_GROUP, chosen != 0);
    EnableCtrl(m_Combos, IDC_BAI_SKILL, chosen != 0);
}
