/*
 * Edits a status assignment. OnInitDialog fills the controls and applies the stored statuses
 * before marking the dialog initialized. After that, OnCommand sends rename buttons to Rename and
 * status combos to OnStatusChanged, which narrows the constant and random operands to the chosen
 * status's limits. Every other change goes to UpdateEnable. In the start event, OK is first
 * checked by StartEventRefusal.
 */
#include "editor/eventact/DlgEActStatus.h"

#include "common/MesBox.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/eventact/EventActHost.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

// Shared by every status dialog, and set only from the left side after initialization, so a new
// dialog compares against the status last chosen in any earlier one.
int DLG_EACT_STATUS::s_nRememberedStatus = -1;

namespace {

// The row count comes from the array's size, so g_EActStatusInfo must be a true array, not a
// pointer.
const int kStatusRows = (int)(sizeof(g_EActStatusInfo) / sizeof(g_EActStatusInfo[0]));

// The values of the side kinds and variable kinds.
enum { LEFT_STATUS = 0, LEFT_VARIABLE = 1 };
// These are compared with the values of the kind combos. Any other value matches none of them, so
// UpdateEnable leaves those controls untouched and StartEventRefusal refuses nothing.
enum { RIGHT_CONSTANT = 0, RIGHT_RANDOM = 1, RIGHT_STATUS = 2, RIGHT_VARIABLE = 3 };
enum { VAR_COMMON = 0, VAR_EVENT = 1 };

}  // namespace

DLG_EACT_STATUS::DLG_EACT_STATUS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                                 CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeEActStatusChoices(&m_StatusNames);
    MakeGValChoices(&m_GValNames);
    // Bound whatever the stored values: a value no row stands for shows no
    // row and is stored back unchanged.
    BindLabels(IDC_EAST_LEFT_KIND, 0, g_StatusTargetLabels);
    BindLabels(IDC_EAST_LEFT_CHARA, 3, g_StatusCharaLabels);
    BindItems(IDC_EAST_LEFT_STATUS, 4, &m_StatusNames, 0);
    BindLabels(IDC_EAST_LEFT_VARKIND, 1, g_VariableKindLabels);
    BindItems(IDC_EAST_LEFT_GVAL, 2, &m_GValNames, 1);
    BindButton(IDC_EAST_LEFT_RENAME);
    BindLabels(IDC_EACT_OPERATOR, 5, g_OperatorLabels);
    BindLabels(IDC_EAST_RIGHT_KIND, 6, g_StatusOperandLabels);
    // The operands start at ±999999; OnStatusChanged narrows the constant and random ones once a
    // left status is chosen.
    BindEditVal(IDC_EAST_CONST, 7, -999999, 999999, IDC_EAST_CONST_SPIN);
    BindEditVal(IDC_EAST_RAND_MIN, 8, -999999, 999999, IDC_EAST_RAND_MIN_SPIN);
    BindEditVal(IDC_EAST_RAND_MAX, 9, -999999, 999999, IDC_EAST_RAND_MAX_SPIN);
    BindLabels(IDC_EAST_RIGHT_CHARA, 12, g_StatusCharaLabels);
    // Both status combos share one name list, and both variable combos share m_GValNames. A rename
    // rebuilds the shared list, but only the renamed side's combo is reloaded at once.
    BindItems(IDC_EAST_RIGHT_STATUS, 13, &m_StatusNames, 0);
    BindLabels(IDC_EAST_RIGHT_VARKIND, 10, g_VariableKindLabels);
    BindItems(IDC_EAST_RIGHT_GVAL, 11, &m_GValNames, 1);
    BindButton(IDC_EAST_RIGHT_RENAME);
    BindCheck(IDC_EAST_PERCENT, 14);
    BindButton(IDC_EAST_NOTE);
}

// The order matters. Limits are applied from the stored status while m_bInitialized is still 0, so
// OnStatusChanged neither fires the operands' change handling nor overwrites the remembered
// status. Setting the flag last keeps OnCommand from running UpdateEnable during setup.
void DLG_EACT_STATUS::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    if (!InitBase(wParam, lParam)) return;
    AttachBound();
    DataToCtrls();
    OnStatusChanged(IDC_EAST_LEFT_STATUS);
    OnStatusChanged(IDC_EAST_RIGHT_STATUS);
    UpdateEnable();
    m_bInitialized = 1;
}

// Sets the bounds and spin range of every bound edit with this ID; the value already in the edit
// is not changed here.
void DLG_EACT_STATUS::SetOperandLimits(unsigned short id, int minimum, int maximum)
{
    for (CTRL_EDITVAL_ITEM<int>& item : m_EditVals) {
        if (item.m_Param.m_nID != id) continue;
        item.m_Ctrl.m_Min = minimum;
        item.m_Ctrl.m_Max = maximum;
        item.m_Ctrl.m_Spin.SetRange(minimum, maximum);
    }
}

// Runs only when that side currently shows a status. The right side just updates its variable
// controls. The left side also takes the operand limits from the chosen row: a row with minimum 0
// and maximum 100 bounds the constant edit to 0..100 when the right side is a constant.
void DLG_EACT_STATUS::OnStatusChanged(unsigned short id)
{
    const int left = id == IDC_EAST_LEFT_STATUS;
    if (left && ComboValue(IDC_EAST_LEFT_KIND) != LEFT_STATUS) return;
    if (!left && ComboValue(IDC_EAST_RIGHT_KIND) != RIGHT_STATUS) return;
    const int s = ComboValue(id);
    if (!left) {
        UpdateRightVariable();
        return;
    }
    UpdateLeftVariable();
    // An index outside the table, such as -1 for no selection, keeps the previous limits.
    if (s >= 0 && s < kStatusRows) {
        const cEActStatusInfo& status = g_EActStatusInfo[s];
        const int right = ComboValue(IDC_EAST_RIGHT_KIND);
        if (right == RIGHT_CONSTANT) SetOperandLimits(IDC_EAST_CONST, status.m_nMin, status.m_nMax);
        if (right == RIGHT_RANDOM) {
            SetOperandLimits(IDC_EAST_RAND_MIN, status.m_nMin, status.m_nMax);
            SetOperandLimits(IDC_EAST_RAND_MAX, status.m_nMin, status.m_nMax);
        }
    }
    if (!m_bInitialized) return;
    // After initialization, switching to a status other than the remembered one re-runs the change
    // handling of all three operand edits. The first choice, with nothing remembered, does not.
    if (s_nRememberedStatus != -1 && s_nRememberedStatus != s) {
        const unsigned short operands[] = {IDC_EAST_CONST, IDC_EAST_RAND_MIN, IDC_EAST_RAND_MAX};
        for (unsigned short operand : operands)
            if (CTRL_CLASS* ctrl = BoundCtrl(operand)) ctrl->OnChange();
    }
    s_nRememberedStatus = s;
}

// The common-variable combo and its button serve only a side that shows a
// common variable.
void DLG_EACT_STATUS::UpdateVariable(int isVariable, unsigned short varKindId, unsigned short gvalId,
                                     unsigned short renameId)
{
    // A side that is not a variable is treated as an event variable, which disables the
    // common-variable combo and its button. An unknown variable kind leaves both controls as they
    // are.
    const int varKind = isVariable ? ComboValue(varKindId) : VAR_EVENT;
    if (isVariable && varKind != VAR_COMMON && varKind != VAR_EVENT) return;
    const int common = varKind == VAR_COMMON;
    EnableId(gvalId, common);
    EnableId(renameId, common);
    if (common) RefillComboKeepingNone(Combo(gvalId), &m_GValNames);
}

void DLG_EACT_STATUS::UpdateLeftVariable()
{
    UpdateVariable(ComboValue(IDC_EAST_LEFT_KIND) == LEFT_VARIABLE, IDC_EAST_LEFT_VARKIND, IDC_EAST_LEFT_GVAL,
                   IDC_EAST_LEFT_RENAME);
}

void DLG_EACT_STATUS::UpdateRightVariable()
{
    UpdateVariable(ComboValue(IDC_EAST_RIGHT_KIND) == RIGHT_VARIABLE, IDC_EAST_RIGHT_VARKIND, IDC_EAST_RIGHT_GVAL,
                   IDC_EAST_RIGHT_RENAME);
}

void DLG_EACT_STATUS::UpdateEnable()
{
    // The note button is visible only while editing the start event.
    if (CTRL_BUTTON_CLASS* note = Button(IDC_EAST_NOTE)) note->Show(IsEditingStartEvent());
    const int left = ComboValue(IDC_EAST_LEFT_KIND);
    if (left == LEFT_STATUS || left == LEFT_VARIABLE) {
        EnableId(IDC_EAST_LEFT_CHARA, left == LEFT_STATUS);
        EnableId(IDC_EAST_LEFT_STATUS, left == LEFT_STATUS);
        EnableId(IDC_EAST_LEFT_VARKIND, left == LEFT_VARIABLE);
    }
    UpdateLeftVariable();
    if (left == LEFT_STATUS && ComboValue(IDC_EAST_LEFT_CHARA) == 0)
        RefillComboKeepingNone(Combo(IDC_EAST_LEFT_STATUS), &m_StatusNames);
    const int right = ComboValue(IDC_EAST_RIGHT_KIND);
    if (right == RIGHT_STATUS && ComboValue(IDC_EAST_RIGHT_CHARA) == 0)
        RefillComboKeepingNone(Combo(IDC_EAST_RIGHT_STATUS), &m_StatusNames);
    if (right >= RIGHT_CONSTANT && right <= RIGHT_VARIABLE) {
        EnableId(IDC_EAST_CONST, right == RIGHT_CONSTANT);
        EnableId(IDC_EAST_RAND_MIN, right == RIGHT_RANDOM);
        EnableId(IDC_EAST_RAND_MAX, right == RIGHT_RANDOM);
        EnableId(IDC_EAST_RIGHT_CHARA, right == RIGHT_STATUS);
        EnableId(IDC_EAST_RIGHT_STATUS, right == RIGHT_STATUS);
        EnableId(IDC_EAST_RIGHT_VARKIND, right == RIGHT_VARIABLE);
    }
    UpdateRightVariable();
}

// The status case is checked before the variable case. So when a side uses character row 0, the
// status message wins even if the other side uses the event variable.
const char* DLG_EACT_STATUS::StartEventRefusal()
{
    const int left = ComboValue(IDC_EAST_LEFT_KIND);
    const int right = ComboValue(IDC_EAST_RIGHT_KIND);
    if ((left == LEFT_STATUS && ComboValue(IDC_EAST_LEFT_CHARA) == 0) ||
        (right == RIGHT_STATUS && ComboValue(IDC_EAST_RIGHT_CHARA) == 0))
        return "初期イベントではキャラのステータスは利用できません！";
    if ((left == LEFT_VARIABLE && ComboValue(IDC_EAST_LEFT_VARKIND) == VAR_EVENT) ||
        (right == RIGHT_VARIABLE && ComboValue(IDC_EAST_RIGHT_VARKIND) == VAR_EVENT))
        return "初期イベントではイベント変数は利用できません！";
    return nullptr;
}

void DLG_EACT_STATUS::Rename(unsigned short buttonId)
{
    const int left = buttonId == IDC_EAST_LEFT_RENAME;
    const unsigned short gvalId = left ? IDC_EAST_LEFT_GVAL : IDC_EAST_RIGHT_GVAL;
    const int value = ComboValue(gvalId);
    // A value of 0 or less is refused with a beep before anything else is checked.
    if (value <= 0) {
        MessageBeep(MB_OK);
        return;
    }
    const int isVariable = left ? ComboValue(IDC_EAST_LEFT_KIND) == LEFT_VARIABLE
                                : ComboValue(IDC_EAST_RIGHT_KIND) == RIGHT_VARIABLE;
    const int varKind = ComboValue(left ? IDC_EAST_LEFT_VARKIND : IDC_EAST_RIGHT_VARKIND);
    // Only a side that shows a common variable renames; otherwise the press is ignored without a
    // message.
    if (!isVariable || varKind != VAR_COMMON) return;
    if (!RenameGVal(value, buttonId)) return;
    // The names are written when the editor exits.
    MakeGValChoices(&m_GValNames);
    if (CTRL_COMBO_CLASS<int>* combo = Combo(gvalId)) combo->SetItems(&m_GValNames, nullptr);
}

void DLG_EACT_STATUS::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    const unsigned short id = LOWORD(wParam);
    // The refusal returns before OnOkCancel, so OK leaves the dialog open until the offending side
    // is changed.
    if (id == IDC_OK && IsEditingStartEvent()) {
        if (const char* refusal = StartEventRefusal()) {
            ErrorBoxF("%s", refusal);
            return;
        }
    }
    if (OnOkCancel(id)) return;
    switch (id) {
    case IDC_EAST_LEFT_RENAME:
    case IDC_EAST_RIGHT_RENAME:
        if (HIWORD(wParam) == BN_CLICKED) Rename(id);
        return;
    // Any notification from a status combo goes to OnStatusChanged and skips the UpdateEnable
    // below.
    case IDC_EAST_LEFT_STATUS:
    case IDC_EAST_RIGHT_STATUS:
        OnStatusChanged(id);
        return;
    }
    if (m_bInitialized && GetChangedCtrlId(wParam)) UpdateEnable();
}
