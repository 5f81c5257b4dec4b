/*
 * Edits one placed enemy's enemy kind, optional group and character numbers, and its movement-AI
 * list, and lets that list be loaded from, written over, or added to the shared movement-AI
 * templates. The constructor binds each control to a field of the enemy record and points the list
 * at a working copy, OnInitDialog attaches the controls and fills them, and OK pushes an undo step
 * before CtrlsToData writes the controls back. Template writes go through a copy of
 * g_MoveAITemplates or m_Templates, and the template dialog is run modally on m_Templates. The
 * list's clipboard is loaded from and saved to the stage edit state, so copied entries carry over
 * between openings.
 */
#include "editor/stage/DlgEnemySet.h"

#include "common/MesBox.h"
#include "editor/DlgMain.h"
#include "editor/ViewMain.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgMoveAI.h"
#include "editor/stage/DlgMoveAITemplate.h"
#include "editor/stage/StageTexts.h"
#include "model/EditState.h"
#include "model/Enemy.h"
#include "model/Globals.h"

namespace {

// The list control refuses rows past this count.
const int kMaxMoveAI = 10;
// Saving a new template is refused once this many exist.
const int kMaxTemplates = 999;
const char* const kNoTemplate = "テンプレートが選択されていません！";

}  // namespace

// With no placed enemy named in the edit state, the controls are bound to m_Unbound, so the dialog
// still runs but writes nowhere in the stage.
DLG_ENEMY_SET::DLG_ENEMY_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                             CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner),
      m_lpPutEnemy(g_StageEditState.m_lpEditPutEnemy ? g_StageEditState.m_lpEditPutEnemy : &m_Unbound)
{
    SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    cPutEnemy& enemy = *m_lpPutEnemy;
    MakeNameLists();
    m_nTemplate = 0;

    // Each control stores a pointer into the bound record, so the record must outlive the dialog;
    // the checks decide whether the matching number edits are enabled.
    m_Checks.Resize(2);
    m_Checks[0].m_nID = IDC_ESET_GROUP;
    m_Checks[0].m_pField = &enemy.m_bHasGroup;
    m_Checks[1].m_nID = IDC_ESET_CHARAID;
    m_Checks[1].m_pField = &enemy.m_bHasCharaId;
    m_EditVals.Resize(2);
    // Group numbers run 1 to 100 and character IDs 1 to 999, each with a spin control stepping by
    // 1.
    m_EditVals[0].m_Param.Set(IDC_ESET_GROUP_NO, &enemy.m_nGroupNo, 1, 100, IDC_ESET_GROUP_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_ESET_CHARAID_NO, &enemy.m_nCharaId, 1, 999, IDC_ESET_CHARAID_SPIN, 1);
    m_Combos.Resize(2);
    m_Combos[0].m_Param.SetItems(IDC_ESET_ENEMY, &enemy.m_nEnemy, &m_EnemyNames, 0);
    // The template combo writes its choice to m_nTemplate, a dialog-only field, not to the enemy.
    m_Combos[1].m_Param.SetItems(IDC_ESET_TEMPLATE, &m_nTemplate, &m_TemplateNames, 0);
    const unsigned short buttons[] = {IDC_ESET_INSERT,   IDC_ESET_EDIT,      IDC_ESET_DELETE,  IDC_ESET_ARRANGE,
                                      IDC_ESET_LOAD,     IDC_ESET_OVERWRITE, IDC_ESET_SAVE_NEW};
    // The count comes from the array, so adding an id to it is enough to attach another button.
    m_Buttons.Resize(sizeof(buttons) / sizeof(buttons[0]));
    for (int i = 0; i < m_Buttons.Count(); ++i) m_Buttons[(size_t)i].m_nID = buttons[i];

    CTRL_LIST_PARAM<cMoveAI>& p = m_List.m_Param;
    p.m_nID = IDC_ESET_MOVEAI;
    p.m_nSourceKind = 1;
    p.m_bMultiSel = 1;
    // The list reads the enemy's entries but edits m_MoveAI; only the OK path through CtrlsToData
    // takes the work list back.
    p.m_lpSrc = &enemy.m_MoveAI;
    p.m_lpWork = &m_MoveAI;
    p.m_bNumbering = 0;
    p.m_nMinCount = 0;
    p.m_nMaxCount = kMaxMoveAI;
    p.m_bExtraRow = 1;
    p.m_bAllowNoSel = 0;
    p.m_lpfnItemText = MakeMoveAIText;
}

DLG_ENEMY_SET::~DLG_ENEMY_SET()
{
    DeleteAndNull(&m_lpMoveAIDlg);
    DeleteAndNull(&m_lpTemplateDlg);
}

void DLG_ENEMY_SET::MakeNameLists()
{
    // The enemy combo gets an extra first entry for no enemy chosen before the names from
    // g_EnemyList.
    MakeNameList(m_EnemyNames, g_EnemyList, "未設定", 0, 1, 3, 0);
    MakeNameList(m_TemplateNames, g_MoveAITemplates, nullptr, 0, 0, 0, 0);
}

void DLG_ENEMY_SET::MakeMoveAIText(std::string& text, int, cMoveAI* entry) { MoveAIText(text, *entry); }

void DLG_ENEMY_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // Controls must be attached before DataToCtrls can fill them; m_bInitialized is raised last,
    // once everything shows the data.
    AttachItem(m_List);
    AttachEditVals(m_EditVals);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
    CTRL_LIST_CLASS<cMoveAI>& list = m_List.m_Ctrl;
    list.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    // The first row is selected so edit and delete have a target at once.
    list.SelectItem(0, 1);
    DataToCtrls();
    UpdateEnables();
    m_bInitialized = 1;
}

void DLG_ENEMY_SET::UpdateEnables()
{
    // The number edits follow their checkboxes as they show on screen, not the record, because the
    // record changes only on OK.
    EnableCtrl(m_EditVals, IDC_ESET_GROUP_NO, IsDlgButtonChecked(m_hWnd, IDC_ESET_GROUP) == BST_CHECKED);
    EnableCtrl(m_EditVals, IDC_ESET_CHARAID_NO, IsDlgButtonChecked(m_hWnd, IDC_ESET_CHARAID) == BST_CHECKED);
}

int DLG_ENEMY_SET::SelectedTemplate()
{
    // CB_GETCURSEL gives -1 with nothing chosen; an index past the template list, for instance
    // after templates were removed, is also treated as none.
    const int index = (int)SendDlgItemMessageA(m_hWnd, IDC_ESET_TEMPLATE, CB_GETCURSEL, 0, 0);
    return index >= 0 && index < g_MoveAITemplates.Count() ? index : -1;
}

void DLG_ENEMY_SET::LoadTemplate(int t)
{
    // Indices outside the template list are ignored and the working list keeps its entries.
    if (t < 0 || t >= g_MoveAITemplates.Count()) return;
    m_MoveAI = g_MoveAITemplates[(size_t)t].m_MoveAI;
    CTRL_LIST_CLASS<cMoveAI>& list = m_List.m_Ctrl;
    // The selection flags are resized to the new row count before one row is selected, so they
    // match the copied list.
    list.m_SelFlags.Resize(list.RowCount());
    list.SelectOnly(0, 1);
    list.Refresh();
    list.Redraw();
}

void DLG_ENEMY_SET::RefreshTemplateCombo()
{
    MakeNameList(m_TemplateNames, g_MoveAITemplates, nullptr, 0, 0, 0, 0);
    if (CTRL_COMBO_CLASS<int>* combo = FindCtrl(m_Combos, IDC_ESET_TEMPLATE)) combo->SetItems(&m_TemplateNames, nullptr);
}

void DLG_ENEMY_SET::OnLoadTemplate()
{
    const int t = SelectedTemplate();
    if (t == -1) {
        ErrorBoxF(kNoTemplate);
        return;
    }
    // Confirmation is asked only when there are entries to lose; loading into an empty list goes
    // straight through.
    if (!m_MoveAI.empty() &&
        MesBoxOwner(m_hWnd, "現在の設定は破棄されます。\nよろしいですか？\n", "移動AIテンプレートの読込", MB_YESNO) == IDNO)
        return;
    LoadTemplate(t);
}

// The templates take the entries only once their file is written: a file
// that cannot be written has told the author and leaves the templates as
// the file has them.
void DLG_ENEMY_SET::OnOverwriteTemplate()
{
    const int t = SelectedTemplate();
    if (t == -1) {
        ErrorBoxF(kNoTemplate);
        return;
    }
    std::string question;
    FormatString(question, "「%s」を上書きします。\nよろしいですか？\n", g_MoveAITemplates[(size_t)t].m_strName.c_str());
    if (MesBoxOwner(m_hWnd, question.c_str(), "移動AIテンプレートの上書き保存", MB_YESNO) == IDNO) return;
    // A template holds a copy of the entries, so later list edits leave it as saved.
    VECTOR_CLASS<cMoveAITemplate> templates = g_MoveAITemplates;
    templates[(size_t)t].m_MoveAI = m_MoveAI;
    if (!SaveMoveAITemplates(templates)) return;
    g_MoveAITemplates = templates;
}

void DLG_ENEMY_SET::OnSaveNewTemplate()
{
    if (g_MoveAITemplates.Count() >= kMaxTemplates) {
        ErrorBoxF("%d個までしか保存できません！", kMaxTemplates);
        return;
    }
    // The new template is appended to a copy; the template dialog, run in mode 1, works on that
    // copy.
    m_Templates = g_MoveAITemplates;
    cMoveAITemplate added;
    added.m_MoveAI = m_MoveAI;
    m_Templates.push_back(added);
    RunTemplateDialog(1);
}

void DLG_ENEMY_SET::RunTemplateDialog(int mode)
{
    OpenModal(&m_lpTemplateDlg, (int)IDD_MOVEAITEMPLATE, static_cast<DLG_CLASS*>(this), (int)WNDKIND_DIALOG,
              &g_WindowList, mode, static_cast<CTRL_CLASS*>(nullptr), 0);
    // The combo is rebuilt whatever the dialog did, since it may have renamed, added or removed
    // templates.
    RefreshTemplateCombo();
}

void DLG_ENEMY_SET::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    CTRL_LIST_CLASS<cMoveAI>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_ESET_MOVEAI && code == LBN_SELCHANGE) {
        list.OnSelChange();
    } else if ((id == IDC_ESET_MOVEAI && code == LBN_DBLCLK) || (id == IDC_ESET_EDIT && code == BN_CLICKED)) {
        list.EditSelected<DLG_MOVEAI>(&m_lpMoveAIDlg, IDD_MOVEAI, &g_WindowList, 0, 1);
    } else if (id == IDC_ESET_INSERT && code == BN_CLICKED) {
        list.InsertEdit<DLG_MOVEAI>(&m_lpMoveAIDlg, IDD_MOVEAI, &g_WindowList, 0, 1);
    } else if (id == IDC_ESET_DELETE && code == BN_CLICKED) {
        // Deletes the selected rows without pushing an undo step; the stage changes only through
        // OK.
        list.Delete(-1, 0);
    } else if (id == IDC_ESET_LOAD && code == BN_CLICKED) {
        OnLoadTemplate();
    } else if (id == IDC_ESET_OVERWRITE && code == BN_CLICKED) {
        OnOverwriteTemplate();
    } else if (id == IDC_ESET_SAVE_NEW && code == BN_CLICKED) {
        OnSaveNewTemplate();
    } else if (id == IDC_ESET_ARRANGE && code == BN_CLICKED) {
        // Arranging works on a fresh copy of the templates, in mode 0 unlike saving new.
        m_Templates = g_MoveAITemplates;
        RunTemplateDialog(0);
    } else if (id == IDC_OK) {
        // The undo step is pushed before CtrlsToData so that it holds the enemy as it was before
        // the dialog.
        if (g_lpDlgMain) g_lpDlgMain->PushUndo();
        CtrlsToData();
        End(IDOK);
        return;
    } else if (id == IDC_CANCEL) {
        End(0);
        return;
    }
    // Every command that did not end the dialog is also offered to the list's accelerator and then
    // menu handlers, which act on their own ids.
    if (!list.OnAccelCommand(wParam)) list.OnMenuCommand(wParam);
    (void)lParam;
    // Run after any command, so a checkbox click enables or disables its number edit at once.
    UpdateEnables();
}

int DLG_ENEMY_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    CTRL_LIST_CLASS<cMoveAI>& list = m_List.m_Ctrl;
    // A right click over a list row selects it before the list's popup menu opens.
    if (CheckRightClick() && list.SelectByPoint(m_ptPopup)) PopupMenu(list.m_hPopupMenu);
    switch (msg) {
    case WM_INITDIALOG:
        // Copied entries outlive the dialog: they wait in the edit state.
        list.m_Clip = g_StageEditState.m_MoveAIClipboard;
        break;
    case WM_DESTROY:
        // Saved on destroy so that entries copied in this dialog can be pasted after it is opened
        // again.
        g_StageEditState.m_MoveAIClipboard = list.m_Clip;
        break;
    case WM_CLOSE:
        End(0);
        return 1;
    default:
        if (!handled) return 0;
    }
    return 1;
}
