/*
 * Edits the saved movement-AI templates through a list control. The list works on a copy (m_Work)
 * of the open placed-enemy dialog's templates, or of a local empty vector when no such dialog is
 * open. The selected row is mirrored in m_Buffer, which the two edit boxes are bound to, and
 * typing writes the buffer straight back into that row. Up and down swap rows in the working copy,
 * and delete removes the selected rows. OK calls CtrlsToData, writes *m_lpTemplates to the
 * template file, and copies it into g_MoveAITemplates only after the write succeeds.
 */
#include "editor/stage/DlgMoveAITemplate.h"

#include "common/MesBox.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgEnemy.h"
#include "editor/stage/DlgEnemySet.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"

int SaveMoveAITemplates(VECTOR_CLASS<cMoveAITemplate>& templates)
{
    // SaveListToFile's nonzero result means the file was written; otherwise an error box names the
    // path and 0 goes back to the caller.
    if (SaveListToFile(templates, MOVEAI_TEMPLATE_FILE_PATH)) return 1;
    ErrorBoxF("%s の保存に失敗しました！", MOVEAI_TEMPLATE_FILE_PATH);
    return 0;
}

// Saves the templates currently held in memory.
int SaveMoveAITemplates() { return SaveMoveAITemplates(g_MoveAITemplates); }

DLG_MOVEAITEMPLATE::DLG_MOVEAITEMPLATE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, int mode,
                                       CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner), m_nMode(mode)
{
    DLG_ENEMY_SET* set = OpenEnemySetDlg();
    // With no placed-enemy dialog open, the list edits m_Unbound, which is still empty at this
    // point.
    m_lpTemplates = set ? &set->m_Templates : &m_Unbound;
    SetSizeInfo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CTRL_LIST_PARAM<cMoveAITemplate>& p = m_List.m_Param;
    p.m_nID = IDC_MAIT_LIST;
    p.m_nSourceKind = 1;
    p.m_bMultiSel = 1;
    p.m_lpSrc = m_lpTemplates;
    p.m_lpWork = &m_Work;
    p.m_lpBuffer = &m_Buffer;
    p.m_bNumbering = 1;
    p.m_nMinCount = 0;
    // Zero to 999 template rows are allowed, plus the extra row.
    p.m_nMaxCount = 999;
    p.m_bExtraRow = 1;
    p.m_bAllowNoSel = 0;
    p.m_lpfnItemText = MakeNameItemText<cMoveAITemplate>;
    m_EditStrs.Resize(2);
    m_EditStrs[0].m_Param.Set(IDC_MAIT_NAME, &m_Buffer.m_strName, 64, 1);
    m_EditStrs[1].m_Param.Set(IDC_MAIT_TEXT, &m_Buffer.m_strText, 256, 1);
    const unsigned short buttons[] = {IDC_MAIT_UP, IDC_MAIT_DOWN, IDC_MAIT_DELETE};
    m_Buttons.Resize(3);
    for (int i = 0; i < 3; ++i) m_Buttons[(size_t)i].m_nID = buttons[i];
}

void DLG_MOVEAITEMPLATE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_List);
    AttachEditStrs(m_EditStrs);
    AttachButtons(m_Buttons);
    CTRL_LIST_CLASS<cMoveAITemplate>& list = m_List.m_Ctrl;
    // A new template was appended last: it is the one to name.
    const int last = list.Count() - list.m_nFirst - 1;
    // In arranging mode, or when the new template is the only one (last 0), row 0 is selected.
    list.SelectOnly(m_nMode == 1 && last > 0 ? last : 0, 1);
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_MOVEAITEMPLATE::ShowBuffer() { UpdateCtrlsExcept(-1, &m_List.m_Ctrl); }

void DLG_MOVEAITEMPLATE::MoveRow(int delta)
{
    CTRL_LIST_CLASS<cMoveAITemplate>& list = m_List.m_Ctrl;
    const int r = list.GetCurSel();
    // Nothing happens when the current row is not a data row, such as the extra row or no row at
    // all.
    if (!list.IsDataRow(r)) return;
    // A multi-selection is narrowed to the current row, so only one row moves.
    list.SelectOnly(r, 1);
    const int other = r + delta;
    // At the first or last data row there is nothing to swap, but the narrowed selection stays.
    if (!list.IsDataRow(other)) return;
    const int f = list.m_nFirst;
    // Example: f 0, r 2, delta -1 swaps m_Work[2] and m_Work[1], then selects row 1.
    std::swap(m_Work[(size_t)(f + r)], m_Work[(size_t)(f + other)]);
    list.SelectOnly(other, 1);
    list.Refresh();
}

// The edit becomes the templates only once their file is written: a file
// that cannot be written has told the author and keeps the dialog open, so
// that its Cancel leaves the templates as the file has them.
void DLG_MOVEAITEMPLATE::Confirm()
{
    CtrlsToData();
    if (!SaveMoveAITemplates(*m_lpTemplates)) return;
    // The globals take the list only after the file write has succeeded.
    g_MoveAITemplates = *m_lpTemplates;
    End(IDOK);
}

void DLG_MOVEAITEMPLATE::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    CTRL_LIST_CLASS<cMoveAITemplate>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_MAIT_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
        ShowBuffer();
    } else if (id == IDC_MAIT_UP && code == BN_CLICKED) {
        MoveRow(-1);
    } else if (id == IDC_MAIT_DOWN && code == BN_CLICKED) {
        MoveRow(1);
    } else if (id == IDC_MAIT_DELETE && code == BN_CLICKED) {
        // The buffer is shown again only when Delete reports that rows were removed.
        if (list.Delete(-1, 0)) ShowBuffer();
    } else if (id == IDC_OK) {
        Confirm();
        return;
    } else {
        DLG_BASE::OnDlgCommand(wParam, lParam);
        // Cancel returns before the edit texts are written back into any row.
        if (id == IDC_CANCEL) return;
    }
    // Typing renames the row at once; a moved row keeps its texts.
    if (GetChangedCtrlId(wParam)) {
        // Each edit box is copied into m_Buffer, and ApplyBuffer then writes the buffer into the
        // selected row.
        for (CTRL_EDITSTR_ITEM& edit : m_EditStrs) edit.m_Ctrl.CtrlToData();
        list.ApplyBuffer();
    }
}
