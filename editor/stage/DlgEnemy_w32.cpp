/*
 * Builds the enemy palette, the floating list of every enemy placed on the stage, and installs the
 * constructors and refresh calls that the main window reaches through g_MainHooks. The palette
 * list works on g_Stage.m_PutEnemy itself, so each cut, paste, delete or count change pushes an
 * undo step first and then calls AfterChange to repaint the map, store the selection and mark the
 * stage changed. The chosen row is stored in the stage edit state as the palette row and as a one
 * by one enemy block. Editing an enemy first stores its address in
 * g_StageEditState.m_lpEditPutEnemy, which DLG_ENEMY_SET binds to.
 */
#include "editor/stage/DlgEnemy.h"

#include <cstring>
#include <new>

#include "editor/DlgMain.h"
#include "editor/ViewMain.h"
#include "editor/MainHooks.h"
#include "editor/PaletteWindow.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgEnemySet.h"
#include "editor/stage/DlgGroupPos.h"
#include "editor/stage/DlgStage.h"
#include "editor/stage/StageTexts.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

// Limits both the list rows and the count that AskCount will accept.
const int kMaxPutEnemies = 999;

// nothrow new yields null on allocation failure instead of throwing.
DLG_CLASS* NewEnemyPalette(DLG_MAIN* main)
{
    return new (std::nothrow) DLG_ENEMY(IDD_ENEMY, main, WNDKIND_DIALOG, &g_WindowList);
}

void RefreshEnemyPalette(DLG_CLASS* palette)
{
    CTRL_LIST_CLASS<cPutEnemy>& list = static_cast<DLG_ENEMY*>(palette)->m_List.m_Ctrl;
    list.Refresh();
    list.Redraw();
}

void EnemyPaletteSelChange(DLG_CLASS* palette)
{
    DLG_ENEMY* dlg = static_cast<DLG_ENEMY*>(palette);
    dlg->m_List.m_Ctrl.OnSelChange();
    dlg->UpdateSelection();
}

void EnemyPaletteSelect(DLG_CLASS* palette, int row)
{
    CTRL_LIST_CLASS<cPutEnemy>& list = static_cast<DLG_ENEMY*>(palette)->m_List.m_Ctrl;
    // Row -1 clears the selection; any other row becomes the only selected one.
    if (row == -1)
        list.ClearSelection();
    else
        list.SelectOnly(row, 1);
    list.Redraw();
}

DLG_CLASS* NewStageDlg(DLG_MAIN* main)
{
    return new (std::nothrow) DLG_STAGE(IDD_STAGE, main, WNDKIND_DIALOG, &g_WindowList);
}

DLG_CLASS* NewGroupPosDlg(DLG_MAIN* main)
{
    return new (std::nothrow) DLG_GROUPPOS(IDD_GROUPPOS, main, WNDKIND_DIALOG, &g_WindowList);
}

// Lets a command accept any of its button, accelerator and menu ids in one test.
bool IsOneOf(unsigned short id, std::initializer_list<unsigned short> ids)
{
    for (unsigned short candidate : ids)
        if (id == candidate) return true;
    return false;
}

void PushStageUndo()
{
    if (g_lpDlgMain) g_lpDlgMain->PushUndo();
}

void PaintMain()
{
    if (g_lpDlgMain && g_lpDlgMain->m_hWnd) g_lpDlgMain->OnPaint();
}

}  // namespace

// Must run before the main window uses any of these hooks.
void InstallStageHooks()
{
    g_MainHooks.lpfnNewEnemyPalette = NewEnemyPalette;
    g_MainHooks.lpfnRefreshEnemyPalette = RefreshEnemyPalette;
    g_MainHooks.lpfnEnemyPaletteSelChange = EnemyPaletteSelChange;
    g_MainHooks.lpfnEnemyPaletteSelect = EnemyPaletteSelect;
    g_MainHooks.lpfnNewStageDlg = NewStageDlg;
    g_MainHooks.lpfnNewGroupPosDlg = NewGroupPosDlg;
}

DLG_ENEMY_SET* OpenEnemySetDlg()
{
    // Null when the main window or its enemy palette does not exist; otherwise the palette's set
    // dialog, which may itself be null.
    if (!g_lpDlgMain || !g_lpDlgMain->m_lpEnemyDlg) return nullptr;
    return static_cast<DLG_ENEMY*>(g_lpDlgMain->m_lpEnemyDlg)->m_lpSetDlg;
}

DLG_ENEMY::DLG_ENEMY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList)
{
    SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    const cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_ENEMY];
    if (pos.m_bValid) {
        m_nSavePosX = pos.m_nLeft;
        m_nSavePosY = pos.m_nTop;
    } else if (parent && parent->m_hWnd) {
        RECT window = {}, client = {};
        ::GetWindowRect(parent->m_hWnd, &window);
        ::GetClientRect(parent->m_hWnd, &client);
        m_nSavePosX = window.left + client.right;
        m_nSavePosY = window.top + 10;
    }
    CTRL_LIST_PARAM<cPutEnemy>& p = m_List.m_Param;
    p.m_nID = IDC_ENEMY_LIST;
    p.m_nSourceKind = 1;
    p.m_bMultiSel = 1;
    // No source list is set, so the list edits the stage's placed enemies directly.
    p.m_lpWork = &g_Stage.m_PutEnemy;
    p.m_bNumbering = 1;
    p.m_nMinCount = 0;
    p.m_nMaxCount = kMaxPutEnemies;
    p.m_nFirst = 0;
    p.m_bExtraRow = 1;
    // The palette may have no row selected, unlike the edit dialogs.
    p.m_bAllowNoSel = 1;
    p.m_lpfnItemText = MakeItemText;
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_ENEMY_COUNT;
}

DLG_ENEMY::~DLG_ENEMY() { Close(); }

void DLG_ENEMY::MakeItemText(std::string& text, int, cPutEnemy* enemy) { PutEnemyText(text, *enemy); }

void DLG_ENEMY::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_List);
    AttachButtons(m_Buttons);
    // The table and the menu are the palette's: every id goes to its own
    // command handler, none to the list's.
    CTRL_LIST_CLASS<cPutEnemy>& list = m_List.m_Ctrl;
    list.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    // Zeroing the list's own ids leaves it nothing to match, so these commands reach only
    // OnDlgCommand and each gets its undo step and AfterChange.
    std::memset(list.m_AccelId, 0, sizeof(list.m_AccelId));
    std::memset(list.m_MenuId, 0, sizeof(list.m_MenuId));
    cStageEditState& state = g_StageEditState;
    // A stored row of -1 means nothing was selected; the first row is chosen when the palette
    // opens.
    if (state.m_nPaletteRow == -1) state.m_nPaletteRow = 0;
    list.SelectOnly(state.m_nPaletteRow, 1);
    DataToCtrls();
    UpdateSelection();
    m_bInitialized = 1;
}

void DLG_ENEMY::UpdateSelection()
{
    cStageEditState& state = g_StageEditState;
    CTRL_LIST_CLASS<cPutEnemy>& list = m_List.m_Ctrl;
    const int row = list.GetCurSel();
    state.m_nPaletteRow = row;
    // Rows that hold no enemy, such as the extra empty row, clear the chosen entry and empty the
    // block.
    if (!list.IsDataRow(row)) {
        state.m_nSelEntry = -1;
        state.m_nBlockW = 0;
        state.m_nBlockH = 0;
        return;
    }
    state.m_nSelEntry = row;
    // The chosen enemy becomes a one by one block.
    state.m_EnemyBlock[0][0] = row;
    state.m_nBlockW = 1;
    state.m_nBlockH = 1;
}

int DLG_ENEMY::IsDataRowCurrent() { return m_List.m_Ctrl.GetSelectedIndex() != -1; }

// Every stage change from the palette ends here: the map is repainted and the stage is marked
// changed.
void DLG_ENEMY::AfterChange()
{
    PaintMain();
    UpdateSelection();
    g_StageEditState.m_bStageChanged = 1;
}

int DLG_ENEMY::EditCurrent()
{
    CTRL_LIST_CLASS<cPutEnemy>& list = m_List.m_Ctrl;
    const int element = list.GetSelectedIndex();
    // Returns 0 with no chosen element, which InsertAndEdit takes as a failed edit.
    if (element == -1) return 0;
    // The set dialog reads this pointer in its constructor, so it must be set before EditItem
    // opens it.
    g_StageEditState.m_lpEditPutEnemy = &g_Stage.m_PutEnemy[(size_t)element];
    list.m_nLastCmd = LISTCMD_EDIT;
    return list.EditItem<DLG_ENEMY_SET>(&m_lpSetDlg, IDD_ENEMY_SET, &g_WindowList, 2, 1);
}

void DLG_ENEMY::InsertAndEdit()
{
    CTRL_LIST_CLASS<cPutEnemy>& list = m_List.m_Ctrl;
    if (list.GetCurSel() == -1) return;
    if (!list.Insert()) return;
    list.m_nLastCmd = LISTCMD_INSERT;
    // An inserted enemy whose edit does not succeed is removed again, so a new row is left only
    // after a completed edit.
    if (!EditCurrent()) {
        list.Delete(list.m_nCurSel, 1);
        UpdateSelection();
        return;
    }
    AfterChange();
}

void DLG_ENEMY::AskCount()
{
    int count = g_Stage.m_PutEnemy.Count();
    // Count runs 1 to kMaxPutEnemies; a cancelled input changes nothing and pushes no undo step.
    if (!InputNumber(this, m_lpWindowList, &count, 1, kMaxPutEnemies, "データ数", &m_Buttons[0].m_Ctrl, 0)) return;
    PushStageUndo();
    m_List.m_Ctrl.SetCount(count);
    AfterChange();
}

void DLG_ENEMY::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    CTRL_LIST_CLASS<cPutEnemy>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_ENEMY_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
        UpdateSelection();
    } else if ((id == IDC_ENEMY_LIST && code == LBN_DBLCLK) || (id == IDC_ENEMY_EDIT && code == BN_CLICKED)) {
        // Double clicks on the extra row or an empty list do nothing.
        if (!IsDataRowCurrent()) return;
        EditCurrent();
        AfterChange();
    } else if (IsOneOf(id, {IDC_ENEMY_INSERT, ID_ACCEL_INSERT_1, ID_MENU_INSERT_1})) {
        InsertAndEdit();
    } else if (IsOneOf(id, {ID_ACCEL_CUT_1, ID_MENU_CUT_1})) {
        if (!IsDataRowCurrent()) return;
        PushStageUndo();
        list.Cut();
        AfterChange();
    } else if (IsOneOf(id, {ID_ACCEL_COPY_1, ID_MENU_COPY_1})) {
        // Copy leaves the stage as it is, so no undo step and no stage change.
        list.Copy();
        PaintMain();
    } else if (IsOneOf(id, {ID_ACCEL_PASTE_1, ID_MENU_PASTE_1})) {
        // Nothing is pasted without a current row or with an empty clipboard.
        if (list.GetCurSel() == -1 || !list.HasItems()) return;
        PushStageUndo();
        // Pasted enemies wait off the map until the pen puts them down.
        for (cPutEnemy& enemy : list.m_Clip) {
            // -1 in both coordinates marks an enemy not yet placed.
            enemy.m_nX = -1;
            enemy.m_nY = -1;
        }
        list.Paste(list.m_Clip);
        AfterChange();
    } else if (IsOneOf(id, {ID_ACCEL_DELETE_1, ID_MENU_DELETE_1, IDC_ENEMY_DELETE})) {
        if (!IsDataRowCurrent()) return;
        PushStageUndo();
        list.Delete(-1, 0);
        AfterChange();
    } else if (id == IDC_ENEMY_COUNT && code == BN_CLICKED) {
        AskCount();
    }
}

int DLG_ENEMY::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    if (CheckRightClick() && m_List.m_Ctrl.SelectByPoint(m_ptPopup)) PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    switch (msg) {
    case WM_DESTROY: {
        cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_ENEMY];
        RECT rc = {};
        ::GetWindowRect(hWnd, &rc);
        pos.m_bValid = 1;
        pos.m_nLeft = rc.left;
        pos.m_nTop = rc.top;
        // Width and height are stored one larger than the rectangle's difference: left 100 and
        // right 400 give 301.
        pos.m_nCx = rc.right - rc.left + 1;
        pos.m_nCy = rc.bottom - rc.top + 1;
        break;
    }
    case WM_CLOSE:
        // The palette stays while the enemy mode lasts.
        return 1;
    case WM_KEYDOWN:
        // Keys pressed in the palette are handed to the main window.
        PassPaletteKey(g_lpDlgMain, wParam);
        break;
    default:
        if (!handled) return 0;
    }
    // Repaints after every message that was handled.
    OnPaint();
    return 1;
}
