/*
 * Binds one end-condition line to the dialog's controls and enables only the inputs that the
 * chosen cursor target uses. The constructor takes the line being edited in the open stage dialog,
 * or a spare line of its own when there is none. It then ties the text, number and combo controls
 * to that line's fields. OnInitDialog attaches those bindings and fills the controls. Every later
 * command reruns UpdateEnables from the target combo.
 */
#include "editor/stage/DlgEndCond.h"

#include "editor/resources/StageIds.h"
#include "editor/stage/DlgStage.h"
#include "editor/stage/StageTexts.h"
#include "model/OptionLabels.h"

namespace {

// Which parameters each cursor target uses: the group, the character ID,
// the cell.
struct TargetEnables {
    int group, charaId, cell;
};
// Indexed by the target combo's selection. Rows 0 and 1 enable nothing, row 2 the character ID,
// row 3 the group, and row 4 both cell coordinates.
const TargetEnables kTargetEnables[] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};

}  // namespace

DLG_ENDCOND::DLG_ENDCOND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                         int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    SetSizeInfo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    DLG_STAGE* stage = OpenStageDlg();
    m_lpEndCond = stage ? stage->EditedLine() : nullptr;
    // Falls back to m_Unbound so every binding below has a field to point at. Edits then stay in
    // this dialog.
    if (!m_lpEndCond) m_lpEndCond = &m_Unbound;
    cEndCond& line = *m_lpEndCond;
    MakeNameLists();
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_ECOND_TEXT, &line.m_sText, 30, 1);
    m_EditVals.Resize(3);
    // Character IDs range from 1 to 999, and the X and Y cells below from 0 to 64, each with its
    // spin control.
    m_EditVals[0].m_Param.Set(IDC_ECOND_CHARAID, &line.m_nCharaId, 1, 999, IDC_ECOND_CHARAID_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_ECOND_X, &line.m_nX, 0, 64, IDC_ECOND_X_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_ECOND_Y, &line.m_nY, 0, 64, IDC_ECOND_Y_SPIN, 1);
    m_Combos.Resize(3);
    m_Combos[0].m_Param.SetLabels(IDC_ECOND_TARGET, &line.m_eCursorTarget, g_EndCondCursorLabels, 0);
    m_Combos[1].m_Param.SetItems(IDC_ECOND_GROUP, &line.m_nGroupPosNum, &m_GroupNames, 1);
    m_Combos[2].m_Param.SetItems(IDC_ECOND_SHOWGROUP, &line.m_nShowGroupPosNum, &m_ShowGroupNames, 0);
}

void DLG_ENDCOND::MakeNameLists()
{
    GroupNames(m_GroupNames, nullptr);
    GroupNames(m_ShowGroupNames, "表示しない");
}

void DLG_ENDCOND::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    DataToCtrls();
    UpdateEnables();
    m_bInitialized = 1;
}

void DLG_ENDCOND::UpdateEnables()
{
    const int target = (int)SendDlgItemMessageA(m_hWnd, IDC_ECOND_TARGET, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when nothing is selected. That, or a selection past the table, leaves
    // the enables as they were.
    if (target < 0 || target >= (int)(sizeof(kTargetEnables) / sizeof(kTargetEnables[0]))) return;
    const TargetEnables& on = kTargetEnables[target];
    EnableCtrl(m_Combos, IDC_ECOND_GROUP, on.group);
    EnableCtrl(m_EditVals, IDC_ECOND_CHARAID, on.charaId);
    EnableCtrl(m_EditVals, IDC_ECOND_X, on.cell);
    EnableCtrl(m_EditVals, IDC_ECOND_Y, on.cell);
}

void DLG_ENDCOND::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_BASE::OnDlgCommand(wParam, lParam);
    // Skipped until OnInitDialog has finished, so commands sent while the controls are still being
    // filled don't act on the target combo.
    if (m_bInitialized) UpdateEnables();
}
