/*
 * Shows the event palette as a list window over the palette events. Inserting or editing a row
 * opens the event editor on that element through RunEventEditor. The editor writes into the
 * element only when OK is pressed. Each handler that changes the palette sets the stage-wide
 * changed flag. After a selection or content change, UpdateBrush passes the palette and the list
 * to SetPaletteBrush.
 */
#include "editor/events/DlgEvent.h"

#include <new>

#include "editor/DlgMain.h"
#include "editor/PaletteWindow.h"
#include "editor/ViewMain.h"
#include "editor/events/DlgEventSet.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/EventIds.h"
#include "editor/resources/ListIds.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"

namespace {

const int kMaxPaletteEvents = 999;

// Copy commands leave the palette as it is, so they do not mark it changed.
int IsCopyOnly(unsigned short id) { return id == ID_MENU_COPY_1 || id == ID_ACCEL_COPY_1; }

}  // namespace

// Runs one modal event editor on the given event and returns its result: 1 for OK, and 0 for
// cancel, a missing main dialog or event, or a failed allocation.
int RunEventEditor(cEvent* event)
{
    DLG_MAIN* main = g_lpDlgMain;
    if (!main || !event) return 0;
    // Clears the start-event flag, so the editor treats the target as an ordinary event that has
    // an undo step.
    main->m_bStartEvent = 0;
    g_StageEditState.m_lpEditEvent = event;
    // Any editor still registered is deleted before a new one takes its place.
    DeleteAndNull(&main->m_lpEventSetDlg);
    DLG_EVENT_SET* editor = new (std::nothrow) DLG_EVENT_SET(IDD_EVENT_SET, main, WNDKIND_DIALOG, &g_WindowList,
                                                             nullptr, 0);
    if (!editor) {
        OutOfMemoryClose();
        return 0;
    }
    // Registered only for the length of the modal run, which is when EventActItemText can find it.
    main->m_lpEventSetDlg = editor;
    const int result = editor->DoModal(DLGFLAG_DISABLEOTHERS);
    DeleteAndNull(&main->m_lpEventSetDlg);
    return result;
}

DLG_EVENT::DLG_EVENT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList), m_lpMainDlg(parent)
{
    VECTOR_CLASS<cEvent>& palette = g_EventPltList;
    // The palette keeps at least one event, matching the list's minimum of 1.
    if (palette.empty()) palette.Resize(1);
    CTRL_LIST_PARAM<cEvent>& p = m_List.m_Param;
    p.m_nID = IDC_EVENT_LIST;
    p.m_bMultiSel = 1;
    p.m_lpWork = &palette;
    p.m_bNumbering = 1;
    p.m_nMinCount = 1;
    p.m_nMaxCount = kMaxPaletteEvents;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = MakeEventItemText<cEvent>;
    m_Checks.Resize(2);
    m_Checks[0].m_nID = IDC_EVENT_EDIT_PLACED;
    // Both check boxes bind to editor configuration fields, not to palette data.
    m_Checks[0].m_pField = &g_EditConfig.m_bEventEditPlaced;
    m_Checks[1].m_nID = IDC_EVENT_EDIT_BEFORE;
    m_Checks[1].m_pField = &g_EditConfig.m_bEventEditBefore;
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_EVENT_COUNT;

    SetSizeInfo(0, 0, 0, 0, 640, 480, 0, 0, 0, 0, 0, 0);
    PlacePalette(this, g_EditConfig.m_WndPos[WNDPOS_EVENT], parent ? parent->m_hWnd : nullptr);
}

void DLG_EVENT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_List);
    AttachChecks(m_Checks);
    AttachButtons(m_Buttons);
    CTRL_LIST_CLASS<cEvent>& list = m_List.m_Ctrl;
    list.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    // Inserting opens the event editor on the new event: the palette's own
    // command, not the list's.
    list.m_AccelId[LISTCMD_INSERT] = 0;
    list.m_MenuId[LISTCMD_INSERT] = 0;
    // Reselects the row that was last used in the palette.
    list.SelectOnly(g_StageEditState.m_nPaletteRow, 1);
    DataToCtrls();
    UpdateBrush();
    m_bInitialized = 1;
}

void DLG_EVENT::UpdateBrush()
{
    SetPaletteBrush(g_StageEditState, m_List.m_Ctrl, g_EventPltList);
}

void DLG_EVENT::SetClip(const cEvent& event) { m_List.m_Ctrl.SetClip(event); }

void DLG_EVENT::MarkChanged() { g_StageEditState.m_bEventPltChanged = 1; }

int DLG_EVENT::EditRow(int element)
{
    // Rows outside the palette, including the trailing row, are not edited and give 0.
    if (element < 0 || element >= g_EventPltList.Count()) return 0;
    m_List.m_Ctrl.m_nLastCmd = LISTCMD_EDIT;
    const int result = RunEventEditor(&g_EventPltList[(size_t)element]);
    // Only an accepted edit refreshes the list's row texts.
    if (result) {
        m_List.m_Ctrl.Refresh();
        m_List.m_Ctrl.Redraw();
    }
    return result;
}

// A new event is kept only when its editor says OK.
void DLG_EVENT::InsertAndEdit()
{
    CTRL_LIST_CLASS<cEvent>& list = m_List.m_Ctrl;
    if (!list.Insert()) return;
    list.SelectOnly(list.m_nCurSel, 1);
    if (EditRow(list.GetSelectedIndex())) {
        UpdateBrush();
        MarkChanged();
        return;
    }
    // A cancelled editor removes the inserted row again; the brush is updated on both paths.
    list.Delete(list.m_nCurSel, 1);
    UpdateBrush();
}

void DLG_EVENT::AskCount()
{
    int count = g_EventPltList.Count();
    // Offers the current count, limited to 1..999; a cancelled input leaves the palette unchanged.
    if (!InputNumber(this, m_lpWindowList, &count, 1, kMaxPaletteEvents, "データ数", &m_Buttons[0].m_Ctrl, 0)) return;
    m_List.m_Ctrl.SetCount(count);
    UpdateBrush();
    MarkChanged();
}

void DLG_EVENT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (!m_bInitialized) {
        RedrawList();
        return;
    }
    CTRL_LIST_CLASS<cEvent>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_EVENT_EDIT_PLACED || id == IDC_EVENT_EDIT_BEFORE) {
        // The clicked box writes its state into its configuration field.
        for (CTRL_CHECK_ITEM<int>& check : m_Checks)
            if (check.m_nID == id) check.m_Ctrl.CtrlToData();
    } else if ((id == IDC_EVENT_INSERT && code == BN_CLICKED) || IsPaletteInsertCommand(id)) {
        InsertAndEdit();
    } else if ((id == IDC_EVENT_EDIT && code == BN_CLICKED) || (id == IDC_EVENT_LIST && code == LBN_DBLCLK)) {
        const int element = list.GetSelectedIndex();
        if (element != -1) {
            EditRow(element);
            UpdateBrush();
            MarkChanged();
        }
    } else if (id == IDC_EVENT_DELETE && code == BN_CLICKED) {
        if (list.GetSelectedIndex() != -1 && list.Delete(-1, 0)) MarkChanged();
        UpdateBrush();
    } else if (id == IDC_EVENT_COUNT && code == BN_CLICKED) {
        AskCount();
    } else if (id == IDC_EVENT_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
        UpdateBrush();
    } else if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) {
        UpdateBrush();
        if (!IsCopyOnly(id)) MarkChanged();
        cStageEditState& state = g_StageEditState;
        // A copy also becomes the stage-wide event clipboard, holding the first copied event.
        if (IsPaletteCopyCommand(id) && list.GetSelectedIndex() != -1 && !list.m_Clip.empty()) {
            state.m_bEventClipboard = 1;
            state.m_EventClipboard = list.m_Clip[0];
        }
    }
    RedrawList();
}

int DLG_EVENT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    if (CheckRightClick() && m_List.m_Ctrl.SelectByPoint(m_ptPopup)) PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    switch (msg) {
    case WM_DESTROY:
        StorePalettePlacement(hWnd, g_EditConfig.m_WndPos[WNDPOS_EVENT]);
        return 1;
    case WM_CLOSE:
        // No close button: the stage editor closes the palette.
        return 1;
    case WM_KEYDOWN:
        // Keys pressed in the palette are passed on to the main dialog.
        PassPaletteKey(m_lpMainDlg, wParam);
        break;
    default:
        break;
    }
    if (!handled) return 0;
    if (m_bInitialized) OnPaint();
    return 1;
}
