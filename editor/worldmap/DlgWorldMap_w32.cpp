/*
 * Runs the world-map editor window, which draws the map, takes mouse, key and menu input, and
 * keeps the chip or event palette dialog beside it. Input reaches WndProc, which hands mouse
 * messages to OnMouse and commands to OnDlgCommand, and then repaints through OnPaint. OnPaint
 * composes background, chips, events, grid and cursor on a back surface before copying it to the
 * window. All edits work on the shared g_WorldMap and g_WorldMapEditState. Each edit first
 * snapshots chips and events through PushUndo and then sets the changed flag that ConfirmSave
 * checks when the window closes. The right-button event popup pushes a cursor record in
 * PrepareEventPopup, and OnEventPopup pops it, or OpenEventPopupOnRightClick does when the menu
 * closes without a command.
 */
#include "editor/worldmap/DlgWorldMap.h"

#include <commctrl.h>

#include <cstdio>
#include <new>

#include "common/Cursor.h"
#include "common/MesBox.h"
#include "editor/DlgMain.h"
#include "editor/EditorImages.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/worldmap/DlgWorldChip.h"
#include "editor/worldmap/DlgWorldEvent.h"
#include "editor/worldmap/DlgWorldEventSet.h"
#include "editor/worldmap/DlgWorldMapSet.h"
#include "editor/worldmap/WorldMapRules.h"
#include "model/DatabaseFiles.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/WorldMap.h"

namespace {

const COLORREF kEventFrame = RGB(255, 255, 0);
const COLORREF kCursorFrame = RGB(128, 0, 255);
const COLORREF kPickFrame = RGB(255, 0, 128);
// Both arrays are indexed by the palette number in m_nPalette: 0 is the chip palette and 1 is the
// event palette.
const unsigned short kPaletteButtons[2] = {ID_WM_PALETTE_CHIP_BUTTON, ID_WM_PALETTE_EVENT_BUTTON};
const unsigned short kPaletteItems[2] = {ID_WM_PALETTE_CHIP, ID_WM_PALETTE_EVENT};

cWorldMapEditState& State() { return g_WorldMapEditState; }

// Reads the cell that the top record of the cursor stack holds, which may be a record pushed while
// the popup is open.
int CursorX() { return g_MapCursor.m_lpTop->nX; }
int CursorY() { return g_MapCursor.m_lpTop->nY; }

void EnableItem(HMENU menu, unsigned short id, int enable)
{
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void SetButtonState(HWND toolBar, unsigned short id, BYTE state)
{
    SendMessageA(toolBar, TB_SETSTATE, id, MAKELONG(state, 0));
}

cToolButton Button(int bitmap, int command, BYTE style, const char* tip)
{
    cToolButton button;
    InitToolButton(&button);
    button.iBitmap = bitmap;
    button.idCommand = command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = style;
    button.lpszToolTip = tip;
    return button;
}

cToolButton Separator() { return Button(0, 0, TBSTYLE_SEP, ""); }

// A white line every 32 pixels over the view.
void DrawMapGrid(cDibSurface& surface, int width, int height)
{
    surface.DrawGrid(0, 0, width, height, WORLD_CELL, WORLD_CELL, RGB(255, 255, 255));
}

void DrawWorldBack(cDibSurface& surface, int width, int height, int scrollX, int scrollY)
{
    cDibSurface& back = g_ImageSurfaces[WORLD_BACK_IMAGE];
    if (!g_WorldMap.m_bBackImage || !back.m_hDC) return;
    surface.Blt(0, 0, width, height, &back, scrollX * WORLD_CELL, scrollY * WORLD_CELL, 1);
}

void DrawWorldChips(cDibSurface& surface, int width, int height, int scrollX, int scrollY)
{
    const cWorldMap& map = g_WorldMap;
    cDibSurface& chips = g_ImageSurfaces[WORLD_CHIP_IMAGE];
    // The loops run to width / WORLD_CELL inclusive so that a part cell at the right or bottom
    // edge is drawn too. For example, a width of 100 gives columns 0 to 3, which cover 128 pixels.
    for (int row = 0; row <= height / WORLD_CELL; ++row) {
        for (int column = 0; column <= width / WORLD_CELL; ++column) {
            const int x = scrollX + column;
            const int y = scrollY + row;
            if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) continue;
            // The row stride is 1 << m_nShift. With a shift of 8, cell (3, 2) is at index 3 + 512
            // = 515.
            const int chip = map.m_MapChip.At(x + (y << map.m_nShift));
            if (chip < 0 || chip >= map.m_WorldChip.Count()) continue;
            const int g = map.m_WorldChip.At(chip).m_nGraphic;
            // The chip picture has 8 graphics to a row, so graphic 10 comes from source pixel (64,
            // 32).
            surface.Blt(column * WORLD_CELL, row * WORLD_CELL, WORLD_CELL, WORLD_CELL, &chips,
                        g % WORLD_CHIPS_PER_ROW * WORLD_CELL, g / WORLD_CHIPS_PER_ROW * WORLD_CELL, 0);
        }
    }
}

void DrawWorldEvents(cDibSurface& surface, int scrollX, int scrollY)
{
    cDibSurface& pictures = g_ImageSurfaces[WORLD_EVENT_IMAGE];
    surface.SetPen(PS_SOLID, 1, kEventFrame);
    for (const cWorldEvent& event : g_WorldMap.m_Event) {
        if (event.m_Pages.empty()) continue;
        const cWorldEventPage& page = event.m_Pages.At(0);
        // Each event is a 16 x 16 square set 15 pixels in from the cell's left and 1 pixel down
        // from its top.
        const int px = (event.m_nX - scrollX) * WORLD_CELL + 15;
        const int py = (event.m_nY - scrollY) * WORLD_CELL + 1;
        // The first page's stage number selects the source column: column 0 when the number is
        // nonzero, otherwise the column at 32.
        const int sx = page.m_nStageNo != 0 ? 0 : WORLD_CELL;
        surface.StretchBlt(px, py, 16, 16, &pictures, sx, page.m_nGraphic * WORLD_CELL, WORLD_CELL, WORLD_CELL, 0);
        surface.FrameRect(px, py, 16, 16);
        // Only pages of type 0 that have a nonzero stage number get the number written over their
        // square.
        if (page.m_eType != 0 || page.m_nStageNo == 0) continue;
        char number[16];
        std::snprintf(number, sizeof(number), "%d", page.m_nStageNo);
        surface.TextOut(StageNoTextX(px, page.m_nStageNo), py, number, RGB(255, 255, 255), TRANSPARENT);
    }
    surface.DeletePen();
}

}  // namespace

DLG_WORLDMAP* CurrentWorldMap() { return static_cast<DLG_WORLDMAP*>(DLG_BASE<DLG_WORLDMAP>::s_lpInstance); }

// The changed flag lives in the stage edit state, so code outside this window sees and resets the
// same flag.
int& WorldMapChanged() { return g_StageEditState.m_bWorldMapChanged; }

DLG_WORLDMAP::DLG_WORLDMAP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList)
{
    // Slot 0, the pen, is the only tool set here. OnMouse bounds-checks m_nTool before it calls
    // through this table.
    m_MouseTools[0] = &DLG_WORLDMAP::PenTool;
    WorldMapChanged() = 0;
    const cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_WORLDMAP];
    // A stored placement wins; without one the window opens at the parent's top-left corner, and
    // failing that at 50, 50 with a 640 x 480 area.
    int left = 50, top = 50, width = 640, height = 480;
    if (pos.m_bValid) {
        left = pos.m_nLeft;
        top = pos.m_nTop;
        width = pos.m_nCx;
        height = pos.m_nCy;
    } else if (parent && parent->m_hWnd) {
        RECT rc = {};
        ::GetWindowRect(parent->m_hWnd, &rc);
        left = rc.left;
        top = rc.top;
    }
    SetSizeInfo(width, height, 192, 160, 640, 480, 0, 1, 1, 1, 0, OWN_HSCROLL | OWN_VSCROLL);
    m_nSavePosX = left;
    m_nSavePosY = top;
}

DLG_WORLDMAP::~DLG_WORLDMAP()
{
    // The child dialogs are deleted before Close, so none of them outlives this owner while the
    // last messages run.
    DeleteAndNull(&m_lpChipDlg);
    DeleteAndNull(&m_lpEventDlg);
    DeleteAndNull(&m_lpSetDlg);
    DeleteAndNull(&m_lpEventSetDlg);
    // Closed here, while this class still handles the window's last
    // messages: its placement and the settings are stored on the way.
    Close();
    if (m_hPopupLoaded) DestroyMenu(m_hPopupLoaded);
}

void DLG_WORLDMAP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    CreateBars();
    UpdatePaletteMenu();
    UpdatePaletteButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();
    CalcFrameMetrics();
    CTRL_PICTURE_PARAM view;
    // The picture control is sized to the largest area, and FitView then shrinks it to the current
    // drawing area.
    view.Set(IDC_WORLDMAP_VIEW, GetMaxWidth(), GetMaxHeight(), -1, -1);
    m_Picture.Attach(this, view);
    m_CtrlList.push_back(&m_Picture);
    FitView();
    OpenChipPalette();
    LoadAccelerator(m_hWnd, IDR_WORLDMAP_ACCEL);
    m_hPopupLoaded = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_WORLDMAP_POPUP));
    // The loaded menu is kept so the destructor can destroy it. Only its first submenu is shown as
    // the popup.
    m_hPopupMenu = m_hPopupLoaded ? GetSubMenu(m_hPopupLoaded, 0) : nullptr;
    DataToCtrls();
    // OnPaint and OnIdle do nothing until this flag is set, because the view and bars do not exist
    // before this point.
    m_bInitialized = 1;
}

void DLG_WORLDMAP::CreateBars()
{
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, "", m_hWnd,
                                       IDC_WORLDMAP_STATUS);
    m_hMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_WORLDMAP_MENU));
    SetMenu(m_hWnd, m_hMenu);
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, IDC_WORLDMAP_TOOLBAR, 0, nullptr, 0, nullptr, 0, 16,
                                 15, 16, 15, sizeof(TBBUTTON));
    cToolButton standard[] = {
        Button(STD_FILESAVE, ID_WM_SAVE, TBSTYLE_BUTTON, "上書き保存"),
        Separator(),
        Button(STD_UNDO, ID_WM_UNDO, TBSTYLE_BUTTON, "元に戻す"),
        Button(STD_REDOW, ID_WM_REDO, TBSTYLE_BUTTON, "やり直し"),
        Separator(),
    };
    AddToolButtons(standard, (int)(sizeof(standard) / sizeof(standard[0])));
    cToolButton palettes[] = {
        Button(0, ID_WM_PALETTE_CHIP_BUTTON, TBSTYLE_CHECKGROUP, "マップチップパレット"),
        Button(1, ID_WM_PALETTE_EVENT_BUTTON, TBSTYLE_CHECKGROUP, "イベントパレット"),
    };
    // The palette buttons are check-group buttons, so checking one unchecks the other.
    // UpdatePaletteButtons keeps them matched to m_nPalette.
    AddToolButtonsFromFile(palettes, 2, "e_image\\ToolBar_WorldPalette.bmp");
}

// The view fills the drawing area; the bars scroll over the map's cells, a
// page being the cells the view shows.
void DLG_WORLDMAP::FitView()
{
    if (m_Picture.m_hWnd) {
        m_Picture.Move(m_nAreaX, m_nAreaY);
        m_Picture.SetSize(m_nAreaW, m_nAreaH);
    }
    if (m_HScroll.m_hWnd) {
        m_HScroll.SetRange(0, g_WorldMap.m_nWidth - 1);
        // A page is the number of whole cells the view shows, so a 640-pixel area gives a page of
        // 20 cells.
        m_HScroll.SetPage(m_nAreaW / WORLD_CELL);
        m_nScrollX = m_HScroll.GetPos();
    }
    if (m_VScroll.m_hWnd) {
        m_VScroll.SetRange(0, g_WorldMap.m_nHeight - 1);
        m_VScroll.SetPage(m_nAreaH / WORLD_CELL);
        m_nScrollY = m_VScroll.GetPos();
    }
}

void DLG_WORLDMAP::StoreWindowRecord(HWND hWnd)
{
    cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_WORLDMAP];
    RECT rc = {};
    ::GetWindowRect(hWnd, &rc);
    pos.m_bValid = 1;
    pos.m_nLeft = rc.left;
    pos.m_nTop = rc.top;
    // The stored size is the drawing area rather than the outer window, matching what the
    // constructor passes to SetSizeInfo.
    pos.m_nCx = m_nAreaW;
    pos.m_nCy = m_nAreaH;
}

int DLG_WORLDMAP::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The default processing runs first, and the cases below add to it. Cases that break fall
    // through to the repaint at the end.
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    // The release may be seen only by the record updated with its message.
    OpenEventPopupOnRightClick();
    switch (msg) {
    case WM_DESTROY:
        StoreWindowRecord(hWnd);
        // A failed write is told by the save itself.
        SaveRecordFile(&g_EditConfig, EDIT_CONFIG_FILE_PATH);
        // The undo history is not kept across a close and reopen of the window.
        State().ClearHistory();
        if (g_lpDlgMain) g_lpDlgMain->OnWorldMapClosed(1);
        return 1;
    case WM_SIZE:
        FitView();
        break;
    case WM_HSCROLL:
        m_nScrollX = m_HScroll.GetPos();
        break;
    case WM_VSCROLL:
        m_nScrollY = m_VScroll.GetPos();
        break;
    case WM_CLOSE:
        // End runs only when ConfirmSave allows it, so Cancel, or a Yes whose save failed, leaves
        // the window open.
        if (ConfirmSave()) End(0);
        return 1;
    case WM_KEYDOWN:
        // Space cycles the palette; any other key returns without the repaint.
        if (wParam != VK_SPACE) return handled;
        State().NextPalette();
        SetFocus(m_hWnd);
        break;
    case WM_SYSCOMMAND:
        // SC_MINIMIZE returns 1 and other system commands return 0; neither path repaints.
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
        return 1;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        OnMouse(msg, wParam, lParam);
        break;
    case WM_DRAWITEM:
        if (wParam != IDC_WORLDMAP_VIEW) return 0;
        break;
    default:
        if (!handled) return 0;
    }
    // The repaint is skipped for messages that belong to another window passed through here.
    if (m_hWnd == hWnd) OnPaint();
    return 1;
}

// ---- palettes ----

void DLG_WORLDMAP::OpenChipPalette()
{
    if (m_lpChipDlg) return;
    // Only one palette dialog exists at a time, so opening the chip palette deletes the event
    // palette.
    DeleteAndNull(&m_lpEventDlg);
    m_lpChipDlg = new (std::nothrow) DLG_WORLDCHIP(IDD_WORLDCHIP, this, WNDKIND_DIALOG, m_lpWindowList);
    if (!m_lpChipDlg) {
        OutOfMemoryClose();
        return;
    }
    m_lpChipDlg->Create(0, 1);
}

void DLG_WORLDMAP::OpenEventPalette()
{
    if (m_lpEventDlg) return;
    DeleteAndNull(&m_lpChipDlg);
    m_lpEventDlg = new (std::nothrow) DLG_WORLDEVENT(IDD_WORLDEVENT, this, WNDKIND_DIALOG, m_lpWindowList);
    if (!m_lpEventDlg) {
        OutOfMemoryClose();
        return;
    }
    m_lpEventDlg->Create(0, 1);
}

void DLG_WORLDMAP::ShowAll()
{
    Show(1);
    if (m_lpChipDlg) m_lpChipDlg->Show(1);
    if (m_lpEventDlg) m_lpEventDlg->Show(1);
}

void DLG_WORLDMAP::HideAll()
{
    Show(0);
    if (m_lpChipDlg) m_lpChipDlg->Show(0);
    if (m_lpEventDlg) m_lpEventDlg->Show(0);
}

void DLG_WORLDMAP::UpdatePaletteButtons()
{
    for (int n = 0; n < 2; ++n)
        SetButtonState(m_hToolBar, kPaletteButtons[n],
                       TBSTATE_ENABLED | (n == State().m_nPalette ? TBSTATE_CHECKED : 0));
}

void DLG_WORLDMAP::UpdatePaletteMenu()
{
    for (int n = 0; n < 2; ++n)
        CheckMenuItem(m_hMenu, kPaletteItems[n], MF_BYCOMMAND | (n == State().m_nPalette ? MF_CHECKED : MF_UNCHECKED));
}

void DLG_WORLDMAP::RefreshPalette()
{
    if (State().m_nPalette == 0 && m_lpChipDlg) m_lpChipDlg->OnPaint();
    if (State().m_nPalette == 1 && m_lpEventDlg) m_lpEventDlg->RefreshList();
}

// ---- undo ----

void DLG_WORLDMAP::PushUndo()
{
    cWorldMapEditState& state = State();
    // The current chips and events are pushed as one snapshot. Any new edit then discards the redo
    // stacks.
    state.PushHistory(state.m_UndoMap, state.m_UndoEvent, g_WorldMap.m_MapChip, g_WorldMap.m_Event);
    state.m_RedoMap.clear();
    state.m_RedoEvent.clear();
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void DLG_WORLDMAP::UpdateUndoButtons()
{
    // Only the map stacks are checked, because PushHistory fills the map and event stacks
    // together.
    SetButtonState(m_hToolBar, ID_WM_UNDO, State().m_UndoMap.empty() ? 0 : TBSTATE_ENABLED);
    SetButtonState(m_hToolBar, ID_WM_REDO, State().m_RedoMap.empty() ? 0 : TBSTATE_ENABLED);
}

void DLG_WORLDMAP::UpdateUndoMenu()
{
    EnableItem(m_hMenu, ID_WM_UNDO, !State().m_UndoMap.empty());
    EnableItem(m_hMenu, ID_WM_REDO, !State().m_RedoMap.empty());
}

// ---- saving ----

// Written through a temporary file: a failed write leaves the old file and
// tells the author.
int DLG_WORLDMAP::Save() { return SaveRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH); }

// A Yes whose save failed (the author has been told) keeps the world map
// open with its changes, as Cancel does.
int DLG_WORLDMAP::ConfirmSave()
{
    if (!WorldMapChanged()) return 1;
    const int answer = MesBoxOwner(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認",
                                   MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    if (answer == IDYES) {
        // A failed save returns 0 and leaves the changed flag set, so closing the window asks
        // again.
        if (!Save()) return 0;
        WorldMapChanged() = 0;
        return 1;
    }
    // The changes are dropped: the map is as its file has it again.
    cWorldMap saved;
    // If the file cannot be loaded, the in-memory map keeps its changes.
    if (saved.Load(WORLDMAP_FILE_PATH)) g_WorldMap = saved;
    return 1;
}

// ---- commands ----

void DLG_WORLDMAP::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    cWorldMapEditState& state = State();
    const unsigned short id = LOWORD(wParam);
    switch (id) {
    case ID_WM_SAVE:
    case ID_WM_SAVE_KEY:
        if (Save()) WorldMapChanged() = 0;
        break;
    case ID_WM_SAVE_EXIT:
        // The close is posted even if the save failed; ConfirmSave then sees the flag still set
        // and asks again.
        if (Save()) WorldMapChanged() = 0;
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        break;
    case ID_WM_EXIT:
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        break;
    case ID_WM_UNDO:
    case ID_WM_UNDO_KEY:
    case ID_WM_REDO:
    case ID_WM_REDO_KEY:
        if (id == ID_WM_UNDO || id == ID_WM_UNDO_KEY)
            state.Undo(g_WorldMap.m_MapChip, g_WorldMap.m_Event);
        else
            state.Redo(g_WorldMap.m_MapChip, g_WorldMap.m_Event);
        UpdateUndoButtons();
        UpdateUndoMenu();
        // Undo and redo always mark the map changed, even when the stack was empty.
        WorldMapChanged() = 1;
        break;
    case ID_WM_PALETTE_CHIP:
    case ID_WM_PALETTE_CHIP_BUTTON:
        state.SetPalette(0);
        SetFocus(m_hWnd);
        break;
    case ID_WM_PALETTE_EVENT:
    case ID_WM_PALETTE_EVENT_BUTTON:
        state.SetPalette(1);
        SetFocus(m_hWnd);
        break;
    case ID_WM_CLEAR_CHIPS:
        ClearWith("全てのマップチップをクリアしますか？", 1);
        break;
    case ID_WM_CLEAR_EVENTS:
        ClearWith("全てのイベントをクリアしますか？", 0);
        break;
    case ID_WM_SETTINGS:
        OnSettings();
        break;
    case ID_WM_EVENT_EDIT:
    case ID_WM_EVENT_NEW:
    case ID_WM_EVENT_CUT:
    case ID_WM_EVENT_COPY:
    case ID_WM_EVENT_PASTE:
    case ID_WM_EVENT_DELETE:
        OnEventPopup(id);
        break;
    }
}

void DLG_WORLDMAP::ClearWith(const char* question, int chips)
{
    if (MesBoxOwner(m_hWnd, question, "データクリアの確認", MB_YESNO) != IDYES) return;
    // The snapshot comes before the clear, so a clear can be undone.
    PushUndo();
    if (chips)
        g_WorldMap.ClearMapChips();
    else
        g_WorldMap.m_Event.clear();
    WorldMapChanged() = 1;
}

// The settings dialog takes the place of the world map and its palettes,
// and shows them again before it goes, so that the world map is active
// again after it.
void DLG_WORLDMAP::OnSettings()
{
    if (OpenModal<DLGFLAG_HIDEPARENT>(&m_lpSetDlg, (int)IDD_WORLDMAP_SET, static_cast<DLG_CLASS*>(this),
                                      (int)WNDKIND_DIALOG, m_lpWindowList)) {
        // After the settings dialog accepts, the map is normalized. The faked WM_SIZE then runs
        // FitView, so the scroll ranges follow the new size.
        g_WorldMap.Normalize();
        SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, 0);
        RefreshPalette();
        // The history is dropped, so undo cannot step back across a settings change.
        State().ClearHistory();
        UpdateUndoButtons();
        UpdateUndoMenu();
        WorldMapChanged() = 1;
    }
}

int DLG_WORLDMAP::EditWorldEvent(cWorldEvent* target, DLG_CLASS* parent)
{
    // Any earlier event dialog is deleted first. A nonzero result means the dialog was accepted,
    // and callers put or keep the event only then.
    DeleteAndNull(&m_lpEventSetDlg);
    m_lpEventSetDlg = new (std::nothrow)
        DLG_WORLDEVENT_SET(IDD_WORLDEVENT_SET, parent ? parent : this, WNDKIND_DIALOG, target, m_lpWindowList, nullptr, 0);
    if (!m_lpEventSetDlg) {
        OutOfMemoryClose();
        return 0;
    }
    const int result = m_lpEventSetDlg->DoModal(DLGFLAG_DISABLEOTHERS);
    DeleteAndNull(&m_lpEventSetDlg);
    return result;
}

// The popup acts on the cell under the cursor when it opened; the event it
// named is taken only while it still stands there.
void DLG_WORLDMAP::OnEventPopup(unsigned short id)
{
    cWorldMapEditState& state = State();
    const int x = CursorX();
    const int y = CursorY();
    cWorldEvent* placed = g_WorldMap.GetEventAt(x, y);
    // The stored pointer is trusted only if it still matches the event at the cursor cell, because
    // the map may have changed while the menu was open.
    cWorldEvent* event = state.m_lpEditEvent && state.m_lpEditEvent == placed ? placed : nullptr;
    const int autoNumbers = g_EditConfig.m_bWorldEventAutoStageNo;
    // The view can reach past the map; an event put there would show and
    // then be dropped by the next save.
    const int onMap = x >= 0 && y >= 0 && x < g_WorldMap.m_nWidth && y < g_WorldMap.m_nHeight;
    switch (id) {
    case ID_WM_EVENT_EDIT:
        if (event) EditWorldEvent(event, this);
        break;
    case ID_WM_EVENT_NEW:
        if (!onMap) break;
        m_NewEvent.Init();
        m_NewEvent.m_nX = x;
        m_NewEvent.m_nY = y;
        if (autoNumbers) g_WorldMap.AssignStageNo(&m_NewEvent, placed);
        // The new event goes onto the map only if the dialog was accepted, but the map is marked
        // changed either way.
        if (EditWorldEvent(&m_NewEvent, this)) g_WorldMap.PutEvent(&m_NewEvent, x, y);
        WorldMapChanged() = 1;
        break;
    case ID_WM_EVENT_CUT:
    case ID_WM_EVENT_COPY:
        state.m_bEventClipboard = 1;
        if (!event) break;
        if (id == ID_WM_EVENT_CUT) PushUndo();
        // The event is copied into the clipboard before RemoveEvent runs, so the copy does not
        // point at a removed event.
        state.m_EventClipboard = *event;
        if (m_lpEventDlg) m_lpEventDlg->SetClip(*event);
        if (id == ID_WM_EVENT_CUT) {
            g_WorldMap.RemoveEvent(event);
            WorldMapChanged() = 1;
        }
        break;
    case ID_WM_EVENT_PASTE: {
        if (!state.m_bEventClipboard || !onMap) break;
        PushUndo();
        // Pasting works on a copy, so the clipboard keeps its contents for further pastes.
        cWorldEvent copy = state.m_EventClipboard;
        // The numbers the replaced event holds are free again.
        if (autoNumbers) g_WorldMap.AssignStageNo(&copy, g_WorldMap.GetEventAt(x, y));
        g_WorldMap.PutEvent(&copy, x, y);
        WorldMapChanged() = 1;
        break;
    }
    case ID_WM_EVENT_DELETE:
        if (!event) break;
        PushUndo();
        g_WorldMap.RemoveEventAt(x, y);
        WorldMapChanged() = 1;
        break;
    }
    // Whatever the command, the popup's event is forgotten and the cursor record pushed by
    // PrepareEventPopup is popped.
    state.m_lpEditEvent = nullptr;
    g_MapCursor.Pop(2);
}

void DLG_WORLDMAP::PrepareEventPopup()
{
    cWorldEvent* event = g_WorldMap.GetEventAt(CursorX(), CursorY());
    State().m_lpEditEvent = event;
    // Edit, cut, copy and delete need an event under the cursor; paste needs only a filled
    // clipboard.
    for (unsigned short id : {ID_WM_EVENT_EDIT, ID_WM_EVENT_CUT, ID_WM_EVENT_COPY, ID_WM_EVENT_DELETE})
        EnableItem(m_hPopupMenu, id, event != nullptr);
    EnableItem(m_hPopupMenu, ID_WM_EVENT_PASTE, State().m_bEventClipboard);
    // The pushed record fixes the cursor cell while the menu is open, so the command acts on the
    // cell that was clicked.
    g_MapCursor.Push(1);
}

// ---- the view ----

void DLG_WORLDMAP::MouseToCursor(int x, int y)
{
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x > m_nAreaW - 1) x = m_nAreaW - 1;
    if (y > m_nAreaH - 1) y = m_nAreaH - 1;
    // The second clamp is needed when the area is zero wide or high, because the upper clamp then
    // gives -1.
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    CURSOR_MEMORY& cursor = *g_MapCursor.m_lpTop;
    cursor.nX = ViewCellX(x, m_nScrollX);
    cursor.nY = ViewCellY(y, m_nScrollY);
    // The pixel position is snapped to the cell's corner. For example, x = 70 gives 64, in cell 2
    // plus the scroll.
    cursor.nPixelX = x / WORLD_CELL * WORLD_CELL;
    cursor.nPixelY = y / WORLD_CELL * WORLD_CELL;
}

void DLG_WORLDMAP::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The coordinates are cast to short so that points left of or above the client area stay
    // negative. They are then made relative to the view.
    MouseToCursor((short)LOWORD(lParam) - m_nAreaX, (short)HIWORD(lParam) - m_nAreaY);
    const int press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN;
    // Any left or right press marks the map changed, whether or not it edits anything.
    if (press) WorldMapChanged() = 1;
    // Tools and brush picking respond only while this window is active, not while a palette or
    // dialog has focus.
    if (GetActiveWindow() == m_hWnd) {
        const int tool = State().m_nTool;
        if (tool >= 0 && tool < (int)(sizeof(m_MouseTools) / sizeof(m_MouseTools[0])))
            (this->*m_MouseTools[tool])(msg, wParam);
        if (State().m_nPalette == 0) PickBrush(msg);
    }
    if (press) SetFocus(m_hWnd);
}

void DLG_WORLDMAP::PenTool(UINT msg, WPARAM wParam)
{
    cWorldMapEditState& state = State();
    const int x = CursorX();
    const int y = CursorY();
    if (msg == WM_LBUTTONDOWN) {
        const int editsPlaced = g_EditConfig.m_bWorldEventEditPlaced && g_WorldMap.HasEventAt(x, y);
        // A left press takes one snapshot for the whole stroke. On the event palette the snapshot
        // is skipped when a dialog will edit an existing event here, or will edit the new one
        // before it is placed.
        if (state.m_nPalette == 0 ||
            (state.m_nPalette == 1 && !editsPlaced && !g_EditConfig.m_bWorldEventEditBefore))
            PushUndo();
    } else if (msg != WM_MOUSEMOVE) {
        return;
    }
    // Moves paint only while the left button is held, so each move of a drag lays the brush again.
    if (!(wParam & MK_LBUTTON)) return;
    if (state.m_nPalette == 0) {
        PaintChipBrush(g_WorldMap, state.m_ChipBlock, state.m_nBlockW, state.m_nBlockH, x, y);
    } else if (state.m_nPalette == 1 && state.m_nSelEntry != -1) {
        // The event block is clamped to the map's size. PlaceEventAt also drops cells past the
        // map's edge.
        for (int i = 0; i < state.m_nBlockH && i < g_WorldMap.m_nHeight; ++i)
            for (int j = 0; j < state.m_nBlockW && j < g_WorldMap.m_nWidth; ++j) PlaceEventAt(x + j, y + i);
    }
    RefreshPalette();
}

void DLG_WORLDMAP::PlaceEventAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= g_WorldMap.m_nWidth || y >= g_WorldMap.m_nHeight) return;
    cWorldEvent* placed = g_WorldMap.GetEventAt(x, y);
    // With the edit-placed option on, a click on an existing event opens it for editing instead of
    // replacing it.
    if (g_EditConfig.m_bWorldEventEditPlaced && placed) {
        EditWorldEvent(placed, this);
        return;
    }
    m_NewEvent = State().m_PltEvent;
    // Stage numbers are chosen with the replaced event known, so its numbers can be reused.
    if (g_EditConfig.m_bWorldEventAutoStageNo) g_WorldMap.AssignStageNo(&m_NewEvent, placed);
    if (g_EditConfig.m_bWorldEventEditBefore) {
        if (EditWorldEvent(&m_NewEvent, this)) g_WorldMap.PutEvent(&m_NewEvent, x, y);
        return;
    }
    g_WorldMap.PutEvent(&m_NewEvent, x, y);
}

void DLG_WORLDMAP::PickBrush(UINT msg)
{
    cWorldMapEditState& state = State();
    if (msg == WM_RBUTTONDOWN) {
        state.m_nPickX = CursorX();
        state.m_nPickY = CursorY();
        state.m_bPicking = 1;
        // Starting a pick clears the event palette's selection, which stops the pen from placing
        // events.
        state.m_nSelEntry = -1;
        m_bDragging = 1;
        return;
    }
    // A release without a pick in progress, such as one after OnIdle cancelled the pick, is
    // ignored.
    if (msg != WM_RBUTTONUP || !m_bDragging) return;
    const cCellRect rect = PickRect(state.m_nPickX, state.m_nPickY, CursorX(), CursorY());
    if (state.m_nPalette == 0)
        PickChipBrush(g_WorldMap, rect, state.m_ChipBlock, &state.m_nBlockW, &state.m_nBlockH);
    if (m_lpChipDlg) m_lpChipDlg->OnPaint();
    // The current tool is set again once the pick ends, whatever SetTool does with it.
    state.SetTool(state.m_nTool);
    state.m_bPicking = 0;
    m_bDragging = 0;
}

void DLG_WORLDMAP::OpenEventPopupOnRightClick()
{
    if (!CheckRightClick() || State().m_nPalette != 1 || !m_hPopupMenu) return;
    PrepareEventPopup();
    const int id = PopupMenuCommand(m_hPopupMenu);
    // A command pops the cursor record itself; a menu closed without one
    // leaves it to be popped here.
    if (id)
        PostMessageA(m_hWnd, WM_COMMAND, (WPARAM)id, 0);
    else
        g_MapCursor.Pop(2);
}

void DLG_WORLDMAP::OnIdle()
{
    if (!m_bInitialized || !m_hWnd) return;
    cWorldMapEditState& state = State();
    UpdateMouseAll();
    OpenEventPopupOnRightClick();
    // The rest only handles a drag that has left the view; inside the view, the mouse messages do
    // this work.
    const int outside = m_Mouse.x < 0 || m_Mouse.y < 0 || m_Mouse.x >= m_nAreaW || m_Mouse.y >= m_nAreaH;
    if (!outside || !m_bDragging) return;
    // The cursor is clamped to the view's edge. A second right press ends the drag, and a release
    // finishes the pick as if it were in the view.
    MouseToCursor(m_Mouse.x, m_Mouse.y);
    if (state.m_bPicking) {
        if (m_Mouse.rPressed) {
            m_bDragging = 0;
            return;
        }
        if (m_Mouse.rReleased) PickBrush(WM_RBUTTONUP);
    }
    // While the right button is held outside the view, AutoScroll moves the scroll position so the
    // pick can reach cells off screen.
    if (m_Mouse.rHeld) AutoScroll(&m_nScrollX, &m_nScrollY);
    OnPaint();
}

void DLG_WORLDMAP::DrawCursor(cDibSurface& surface)
{
    const cWorldMapEditState& state = State();
    surface.SetPen(PS_SOLID, 2, state.m_bPicking ? kPickFrame : kCursorFrame);
    if (!state.m_bPicking) {
        const CURSOR_MEMORY& cursor = *g_MapCursor.m_lpTop;
        // Outside a pick, the frame covers the whole brush block from the snapped cursor corner.
        surface.FrameRect(cursor.nPixelX, cursor.nPixelY, state.m_nBlockW * WORLD_CELL, state.m_nBlockH * WORLD_CELL);
    } else if (m_bDragging) {
        const cCellRect rect = PickRect(state.m_nPickX, state.m_nPickY, CursorX(), CursorY());
        // The picked rectangle is in map cells, so the scroll is taken off before converting it to
        // view pixels.
        surface.FrameRect((rect.x - m_nScrollX) * WORLD_CELL, (rect.y - m_nScrollY) * WORLD_CELL, rect.w * WORLD_CELL,
                          rect.h * WORLD_CELL);
    }
    surface.DeletePen();
}

void DLG_WORLDMAP::OnPaint()
{
    if (!m_bInitialized || !m_Picture.m_hWnd || !IsWindow(m_Picture.m_hWnd)) return;
    cDibSurface& back = m_Picture.m_BackSurface;
    // The background is filled with black first, so cells that have no image or chip show black.
    back.Fill(RGB(0, 0, 0));
    DrawWorldBack(back, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY);
    DrawWorldChips(back, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY);
    DrawWorldEvents(back, m_nScrollX, m_nScrollY);
    DrawMapGrid(back, m_nAreaW, m_nAreaH);
    DrawCursor(back);
    // The frame is built on the back surface and copied to the window in a single blit.
    m_Picture.m_WndSurface.Blt(0, 0, m_nAreaW, m_nAreaH, &back, 0, 0, 1);
    char status[64];
    std::snprintf(status, sizeof(status), "座標 (%d,%d)", CursorX(), CursorY());
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SETTEXTA, 0, (LPARAM)status);
}
