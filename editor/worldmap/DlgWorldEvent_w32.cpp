/*
 * Shows the world map's event palette g_WorldMap.m_EventPlt as a list working on the palette
 * itself, with three check boxes bound directly to g_EditConfig and a button that sets the
 * palette's size. After each change of selection or contents, UpdateBrush hands the selected row
 * to the pen through g_WorldMapEditState. Rows are edited through the open world-map editor's
 * EditWorldEvent, and an inserted row is kept only when its edit is accepted. The window's
 * placement and the edit settings are written to the config file when the window is destroyed.
 */
#include "editor/worldmap/DlgWorldEvent.h"

#include "editor/DlgMain.h"
#include "editor/PaletteWindow.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/worldmap/DlgWorldMap.h"
#include "model/DatabaseFiles.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/WorldMap.h"

namespace {

// Largest palette size, used both by the list and by the count that AskCount asks for.
const int kMaxPaletteEvents = 99;

void EventNameText(std::string& text, int, cWorldEvent* event) { text = event->m_sName; }

}  // namespace

DLG_WORLDEVENT::DLG_WORLDEVENT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList)
{
    VECTOR_CLASS<cWorldEvent>& palette = g_WorldMap.m_EventPlt;
    // An empty palette gets one default event, keeping the list's minimum of one row.
    if (palette.empty()) palette.Resize(1);
    CTRL_LIST_PARAM<cWorldEvent>& p = m_List.m_Param;
    p.m_nID = IDC_WEVENT_LIST;
    p.m_nSourceKind = 1;
    p.m_bMultiSel = 1;
    // The palette is the list's working data, so list commands change the map's palette directly.
    p.m_lpWork = &palette;
    p.m_bNumbering = 1;
    p.m_nMinCount = 1;
    p.m_nMaxCount = kMaxPaletteEvents;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = EventNameText;
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_WEVENT_EDIT_PLACED, &g_EditConfig.m_bWorldEventEditPlaced},
                  {IDC_WEVENT_EDIT_BEFORE, &g_EditConfig.m_bWorldEventEditBefore},
                  {IDC_WEVENT_AUTO_NO, &g_EditConfig.m_bWorldEventAutoStageNo}};
    m_Checks.Resize(3);
    for (int k = 0; k < 3; ++k) {
        m_Checks[k].m_nID = checks[k].id;
        m_Checks[k].m_pField = checks[k].field;
    }
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_WEVENT_COUNT;

    SetSizeInfo(0, 0, 0, 0, 640, 480, 0, 0, 0, 0, 0, 0);
    // Placed from the saved position; with no main window the owner handle is null.
    PlacePalette(this, g_EditConfig.m_WndPos[WNDPOS_WORLDEVENT], g_lpDlgMain ? g_lpDlgMain->m_hWnd : nullptr);
}

void DLG_WORLDEVENT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_List);
    AttachChecks(m_Checks);
    AttachButtons(m_Buttons);
    CTRL_LIST_CLASS<cWorldEvent>& list = m_List.m_Ctrl;
    list.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    // The row remembered in the edit state is selected again, and UpdateBrush below makes it the
    // brush.
    list.SelectOnly(g_WorldMapEditState.m_nPaletteRow, 1);
    DataToCtrls();
    UpdateBrush();
    m_bInitialized = 1;
}

void DLG_WORLDEVENT::UpdateBrush()
{
    SetPaletteBrush(g_WorldMapEditState, m_List.m_Ctrl, g_WorldMap.m_EventPlt);
    // Kept as the editor has always done it: even a new selection counts
    // as a change of the map.
    WorldMapChanged() = 1;
}

void DLG_WORLDEVENT::RefreshList()
{
    m_List.m_Ctrl.Refresh();
    m_List.m_Ctrl.Redraw();
}

void DLG_WORLDEVENT::SetClip(const cWorldEvent& event) { m_List.m_Ctrl.SetClip(event); }

int DLG_WORLDEVENT::EditRow(int element)
{
    DLG_WORLDMAP* worldMap = CurrentWorldMap();
    // Gives 0 with no open world-map editor, for -1, and for any index past the palette.
    if (!worldMap || element < 0 || element >= g_WorldMap.m_EventPlt.Count()) return 0;
    m_List.m_Ctrl.m_nLastCmd = LISTCMD_EDIT;
    // The palette element itself is handed to the editor; its result is nonzero only when the edit
    // was accepted.
    const int result = worldMap->EditWorldEvent(&g_WorldMap.m_EventPlt[(size_t)element], this);
    if (result) RefreshList();
    return result;
}

void DLG_WORLDEVENT::InsertAndEdit()
{
    CTRL_LIST_CLASS<cWorldEvent>& list = m_List.m_Ctrl;
    if (!list.Insert()) return;
    // The new row is kept only if its first edit is accepted; otherwise it is deleted again.
    if (EditRow(list.GetSelectedIndex())) {
        UpdateBrush();
        return;
    }
    list.Delete(-1, 1);
}

void DLG_WORLDEVENT::AskCount()
{
    int count = g_WorldMap.m_EventPlt.Count();
    // Starts from the current count and accepts 1 to 99; a cancelled input changes nothing.
    if (!InputNumber(this, m_lpWindowList, &count, 1, kMaxPaletteEvents, "データ数", &m_Buttons[0].m_Ctrl, 0)) return;
    m_List.m_Ctrl.SetCount(count);
    UpdateBrush();
}

void DLG_WORLDEVENT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (!m_bInitialized) {
        RedrawList();
        return;
    }
    CTRL_LIST_CLASS<cWorldEvent>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_WEVENT_EDIT_PLACED || id == IDC_WEVENT_EDIT_BEFORE || id == IDC_WEVENT_AUTO_NO) {
        // Only the clicked check is stored; the value goes straight into g_EditConfig.
        for (CTRL_CHECK_ITEM<int>& check : m_Checks)
            if (check.m_nID == id) check.m_Ctrl.CtrlToData();
    } else if (id == IDC_WEVENT_INSERT || IsPaletteInsertCommand(id)) {
        // Insert commands from the accelerator or the menu also open the editor, as the button
        // does.
        InsertAndEdit();
    } else if ((id == IDC_WEVENT_EDIT && code == BN_CLICKED) || (id == IDC_WEVENT_LIST && code == LBN_DBLCLK)) {
        const int element = list.GetSelectedIndex();
        // With no selection, nothing is edited and the brush is left as it is.
        if (element != -1) {
            EditRow(element);
            UpdateBrush();
        }
    } else if (id == IDC_WEVENT_DELETE && code == BN_CLICKED) {
        list.Delete(-1, 0);
        UpdateBrush();
    } else if (id == IDC_WEVENT_COUNT && code == BN_CLICKED) {
        AskCount();
    } else if (id == IDC_WEVENT_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
        UpdateBrush();
    } else if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) {
        UpdateBrush();
        cWorldMapEditState& state = g_WorldMapEditState;
        // A copy with a row selected also puts the first copied event into the edit state's event
        // clipboard.
        if (IsPaletteCopyCommand(id) && list.GetSelectedIndex() != -1 && !list.m_Clip.empty()) {
            state.m_bEventClipboard = 1;
            state.m_EventClipboard = list.m_Clip[0];
        }
    }
    RedrawList();
}

int DLG_WORLDEVENT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    if (CheckRightClick() && m_List.m_Ctrl.SelectByPoint(m_ptPopup)) PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    switch (msg) {
    case WM_DESTROY: {
        // The placement and g_EditConfig, the three checks included, are written to the config
        // file as the window goes.
        StorePalettePlacement(hWnd, g_EditConfig.m_WndPos[WNDPOS_WORLDEVENT]);
        SaveRecordFile(&g_EditConfig, EDIT_CONFIG_FILE_PATH);
        return 1;
    }
    case WM_CLOSE:
        // The palette has no close button: the world-map editor deletes it.
        return 1;
    default:
        // Unhandled messages return 0; handled ones repaint.
        if (!handled) return 0;
    }
    OnPaint();
    return 1;
}
