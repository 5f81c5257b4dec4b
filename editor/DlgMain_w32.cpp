#include "editor/DlgMain.h"

#include <commctrl.h>

#include <cstdio>
#include <new>

#include "common/Cursor.h"
#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Report.h"
#include "editor/ViewMain.h"
#include "editor/resources/MainIds.h"
#include "model/DatabaseFiles.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/Stage.h"

// The destructor and WM_DESTROY clear this only while it still points at this dialog, so a newer
// dialog's pointer survives an older one's teardown.
DLG_MAIN* g_lpDlgMain = nullptr;

namespace {

const char* const kTitle = "Halvatorn2";
// Shown as a warning when a chosen path cannot be made relative to the program's folder.
const char* const kDriveError =
    "Halvatorn2本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n全てのファイルは同一ドライブに保存することを推奨します。";

// Menu items and toolbar buttons usable at any time, and those that need an
// open stage.
const unsigned short kMenuAlways[] = {ID_STAGE_NEW, ID_STAGE_OPEN, ID_DEFAULT_STAGE, ID_DATABASE,
                                      ID_START_EVENT, ID_WORLDMAP, ID_TESTPLAY};
// The Update functions gray these whenever no stage is open.
const unsigned short kMenuWithStage[] = {ID_STAGE_CLOSE, ID_STAGE_SAVE_AS, ID_STAGE_SAVE, ID_UNDO,
                                         ID_REDO, ID_PALETTE_CHIP, ID_PALETTE_ENEMY, ID_PALETTE_EVENT,
                                         ID_CLEAR_CHIPS, ID_CLEAR_ENEMIES, ID_CLEAR_EVENTS, ID_STAGE_SETTINGS,
                                         ID_GROUP_POS};
const unsigned short kButtonsAlways[] = {ID_STAGE_NEW, ID_STAGE_OPEN, ID_TESTPLAY_BUTTON};
const unsigned short kButtonsWithStage[] = {ID_STAGE_SAVE, ID_UNDO, ID_REDO, ID_PALETTE_CHIP_BUTTON,
                                            ID_PALETTE_ENEMY_BUTTON, ID_PALETTE_EVENT_BUTTON};
// By palette mode.
const unsigned short kPaletteButtons[3] = {ID_PALETTE_CHIP_BUTTON, ID_PALETTE_ENEMY_BUTTON, ID_PALETTE_EVENT_BUTTON};
// The index is the palette mode: 0 chips, 1 enemies, 2 events. OnDlgCommand and the Update
// functions map between IDs and modes through these arrays.
const unsigned short kPaletteItems[3] = {ID_PALETTE_CHIP, ID_PALETTE_ENEMY, ID_PALETTE_EVENT};

cStageEditState& State() { return g_StageEditState; }
int StageOpen() { return g_StageEditState.m_bStageOpen; }

void EnableItem(HMENU menu, unsigned short id, int enable)
{
    // Items are found by command ID. A disabled item is shown grayed.
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void EnableItems(HMENU menu, const unsigned short* ids, size_t count, int enable)
{
    for (size_t i = 0; i < count; ++i) EnableItem(menu, ids[i], enable);
}

void SetButtonState(HWND toolBar, unsigned short id, BYTE state)
{
    // The state byte travels in the low word. A state of 0 leaves the button disabled and
    // unchecked.
    SendMessageA(toolBar, TB_SETSTATE, id, MAKELONG(state, 0));
}

void SetButtonStates(HWND toolBar, const unsigned short* ids, size_t count, BYTE state)
{
    for (size_t i = 0; i < count; ++i) SetButtonState(toolBar, ids[i], state);
}

// Every button starts enabled; the Update functions set the real state after the toolbar is built.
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

// "StageFile ( *.stg2 )" and its pattern, as the file dialogs take them.
void MakeStageFilter(char* filter, size_t size)
{
    // The %c arguments embed the nulls the dialogs split on. snprintf's own terminator ends the
    // pattern at index n, and the null set at n+1 ends the list. This is done only when the buffer
    // has room past it.
    const int n = std::snprintf(filter, size, "StageFile ( *.%s )%c*.%s%c", STAGE_FILE_EXT, '\0', STAGE_FILE_EXT, '\0');
    if (n >= 0 && (size_t)n + 1 < size) filter[n + 1] = '\0';
}

int Ask(HWND owner, const char* text, const char* caption, UINT type)
{
    return MesBoxOwner(owner, text, caption, type);
}

// Plain functions, so ClearWith can take them as function pointers.
void ClearMapChips() { g_Stage.ClearMapChips(); }
void ClearEnemies() { g_Stage.m_PutEnemy.clear(); }
void ClearEvents() { g_Stage.m_Event.clear(); }

int CursorX() { return g_MapCursor.m_lpTop->nX; }
int CursorY() { return g_MapCursor.m_lpTop->nY; }

}  // namespace

// parent is unused. The saved placement is used when valid; otherwise the window opens at 50,50,
// 640 by 480. m_ToolHandler's four entries match the 0..3 bound OnMapMouse checks on m_nTool.
DLG_MAIN::DLG_MAIN(int resourceId, HWND owner, WND_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, (DLG_CLASS*)nullptr, kind, windowList)
{
    (void)parent;
    m_hParentWnd = owner;
    g_ViewMain.m_nFrontEditor = VIEW_MAIN::FRONT_STAGE;
    const cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_MAIN];
    int left = 50, top = 50, width = 640, height = 480;
    if (pos.m_bValid) {
        left = pos.m_nLeft;
        top = pos.m_nTop;
        width = pos.m_nCx;
        height = pos.m_nCy;
    }
    SetSizeInfo(width, height, 384, 160, 640, 480, 0, 1, 1, 1, 0, OWN_HSCROLL | OWN_VSCROLL);
    m_ToolHandler[0] = &DLG_MAIN::PenTool;
    m_ToolHandler[1] = &DLG_MAIN::LineTool;
    m_ToolHandler[2] = &DLG_MAIN::RectTool;
    m_ToolHandler[3] = &DLG_MAIN::FillTool;
    m_nSavePosX = left;
    m_nSavePosY = top;
}

DLG_MAIN::~DLG_MAIN()
{
    // Palettes and dialogs are deleted first. The database sheet is removed through its hook only
    // while one exists and the hook is set.
    DeletePalettes();
    DeleteAndNull(&m_lpEventSetDlg);
    DeleteAndNull(&m_lpStageDlg);
    DeleteAndNull(&m_lpGroupPosDlg);
    DeleteAndNull(&m_lpTestPlayDlg);
    DeleteAndNull(&m_lpWorldMapDlg);
    if (m_lpDatabaseSheet && g_MainHooks.lpfnDeleteDatabaseSheet) g_MainHooks.lpfnDeleteDatabaseSheet(this);
    // Closed here, while this class still handles the window's last
    // messages: its placement is stored on the way.
    Close();
    if (m_hPopupLoaded) DestroyMenu(m_hPopupLoaded);
    if (g_lpDlgMain == this) g_lpDlgMain = nullptr;
}

void DLG_MAIN::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The bars are created before the Update calls that gray and check their items. The view is
    // attached after CalcFrameMetrics so FitView can size it to the area. m_bInitialized is set
    // last, which keeps OnPaint idle until then.
    DLG_CLASS::OnInitDialog(wParam, lParam);
    HICON icon = (HICON)LoadImageA(m_hInstance, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON, 16, 16, LR_SHARED);
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)icon);
    UpdateTitle();
    CreateBars();
    UpdateMenu();
    UpdateToolbar();
    UpdatePaletteMenu();
    UpdatePaletteButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();
    CalcFrameMetrics();
    CTRL_PICTURE_PARAM view;
    view.Set(IDC_MAIN_VIEW, GetMaxWidth(), GetMaxHeight(), -1, -1);
    m_Picture.Attach(this, view);
    m_CtrlList.push_back(&m_Picture);
    FitView();
    LoadAccelerator(m_hWnd, IDR_MAIN_ACCEL);
    m_hPopupLoaded = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_MAIN_POPUP));
    // The popup used for events is the menu resource's first submenu. It stays null when loading
    // fails.
    m_hPopupMenu = m_hPopupLoaded ? GetSubMenu(m_hPopupLoaded, 0) : nullptr;
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_MAIN::CreateBars()
{
    // The file and undo buttons use the common control's standard bitmap indices. The palette and
    // test-play buttons take their images from the bitmap files named below. The palette buttons
    // form a check group, so checking one unchecks the others.
    CreateSimpleStatusBar(IDC_MAIN_STATUS, 1);
    m_hMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_MAIN_MENU));
    SetMenu(m_hWnd, m_hMenu);
    CreateEmptyToolBar(IDC_MAIN_TOOLBAR);
    cToolButton files[] = {
        Button(STD_FILENEW, ID_STAGE_NEW, TBSTYLE_BUTTON, "新規作成"),
        Button(STD_FILEOPEN, ID_STAGE_OPEN, TBSTYLE_BUTTON, "開く"),
        Button(STD_FILESAVE, ID_STAGE_SAVE, TBSTYLE_BUTTON, "上書き保存"),
        Separator(),
        Button(STD_UNDO, ID_UNDO, TBSTYLE_BUTTON, "元に戻す"),
        Button(STD_REDOW, ID_REDO, TBSTYLE_BUTTON, "やり直し"),
        Separator(),
    };
    AddToolButtons(files, (int)(sizeof(files) / sizeof(files[0])));
    cToolButton palettes[] = {
        Button(0, ID_PALETTE_CHIP_BUTTON, TBSTYLE_CHECKGROUP, "マップチップパレット"),
        Button(1, ID_PALETTE_ENEMY_BUTTON, TBSTYLE_CHECKGROUP, "敵パレット"),
        Button(2, ID_PALETTE_EVENT_BUTTON, TBSTYLE_CHECKGROUP, "イベントパレット"),
    };
    AddToolButtonsFromFile(palettes, 3, "e_image\\ToolBar_Palette.bmp");
    cToolButton gap[] = {Separator()};
    AddToolButtons(gap, 1);
    cToolButton testPlay[] = {Button(0, ID_TESTPLAY_BUTTON, TBSTYLE_BUTTON, "テストプレイ")};
    AddToolButtonsFromFile(testPlay, 1, "e_image\\ToolBar_TestPlay.bmp");
}

// The view fills the drawing area; the bars scroll over the stage's cells,
// a page being the cells the view shows.
void DLG_MAIN::FitView()
{
    // The scroll ranges run from 0 to the stage size minus one, and a page is the number of whole
    // 32-pixel cells visible. For example, a 640-pixel-wide area gives a horizontal page of 20.
    if (m_Picture.m_hWnd) {
        m_Picture.Move(m_nAreaX, m_nAreaY);
        m_Picture.SetSize(m_nAreaW, m_nAreaH);
    }
    if (m_HScroll.m_hWnd) {
        m_HScroll.SetRange(0, g_Stage.m_nWidth - 1);
        m_HScroll.SetPage(m_nAreaW / 32);
    }
    if (m_VScroll.m_hWnd) {
        m_VScroll.SetRange(0, g_Stage.m_nHeight - 1);
        m_VScroll.SetPage(m_nAreaH / 32);
    }
    // The positions are re-read after the new range and page, so the view's origin follows
    // whatever position the bars now report.
    if (m_HScroll.m_hWnd) m_nScrollX = m_HScroll.GetPos();
    if (m_VScroll.m_hWnd) m_nScrollY = m_VScroll.GetPos();
}

int DLG_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Default processing runs first, so the scroll bars have moved before their positions are read
    // below.
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    // The right-click popup opens only in the event palette, mode 2.
    if (CheckRightClick() && State().m_nPalette == 2) OnRightClick();
    switch (msg) {
    case WM_DESTROY: {
        // The placement is saved for the next start. The size stored is GetMaxWidth and
        // GetMaxHeight, not the window rectangle's size.
        cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_MAIN];
        RECT rc = {};
        ::GetWindowRect(hWnd, &rc);
        pos.m_bValid = 1;
        pos.m_nLeft = rc.left;
        pos.m_nTop = rc.top;
        pos.m_nCx = GetMaxWidth();
        pos.m_nCy = GetMaxHeight();
        if (g_lpDlgMain == this) g_lpDlgMain = nullptr;
        return 1;
    }
    case WM_SIZE:
        FitView();
        break;
    case WM_CLOSE:
        // Closing ends the dialog and destroys the frame window only when ConfirmSaves agrees. A
        // cancel keeps everything open.
        if (g_ViewMain.ConfirmSaves(this)) {
            End(0);
            if (g_hMainWnd) DestroyWindow(g_hMainWnd);
        }
        break;
    case WM_KEYDOWN:
        // Space cycles the palette only while neither mouse button is down, so a stroke in
        // progress keeps its palette. F5 is sent on as the test-play key command.
        if (wParam == VK_SPACE && !(GetKeyState(VK_LBUTTON) & 0x8000) && !(GetKeyState(VK_RBUTTON) & 0x8000)) {
            State().NextPalette();
            SetFocus(m_hWnd);
        } else if (wParam == VK_F5) {
            SendMessageA(m_hWnd, WM_COMMAND, ID_TESTPLAY_KEY, 0);
        }
        break;
    case WM_SYSCOMMAND:
        // Only minimize is taken over: it hides the palettes and minimizes the frame. Any other
        // system command returns 0.
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
        Minimize();
        return 1;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnMapMouse(msg, wParam, lParam);
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam);
        break;
    case WM_DRAWITEM:
        // The view draws nothing of its own: the dialog paints it.
        if (wParam != IDC_MAIN_VIEW) return 0;
        break;
    case WM_HSCROLL:
        // The bars have already handled the message in DefWndProc; only their new positions are
        // copied here.
        m_nScrollX = m_HScroll.GetPos();
        break;
    case WM_VSCROLL:
        m_nScrollY = m_VScroll.GetPos();
        break;
    case WM_INITDIALOG:
    case WM_ACTIVATEAPP:
        break;
    default:
        // Messages nobody handled return 0 without repainting.
        if (!handled) return 0;
    }
    // Every handled message addressed to this window ends with a full repaint of the view.
    if (hWnd == m_hWnd) OnPaint();
    return 1;
}

// A turn up scrolls one cell back, a turn down one forward; Ctrl turns the
// rows instead of the columns.
void DLG_MAIN::OnWheel(WPARAM wParam)
{
    // HIWORD is read unsigned, so a turn down arrives as a large value. A 120 turn up gives 1 and
    // scrolls one cell back. A turn down, 0xFF88, gives 545, which the range check turns into -1
    // and so one cell forward.
    int turns = (int)HIWORD(wParam) / WHEEL_DELTA;
    if (turns < 0 || turns >= 10) turns = -1;
    if (LOWORD(wParam) & MK_CONTROL) {
        m_VScroll.Scroll(-turns);
        m_nScrollY = m_VScroll.GetPos();
    } else {
        m_HScroll.Scroll(-turns);
        m_nScrollX = m_HScroll.GetPos();
    }
}

int DLG_MAIN::OnRightClick()
{
    PrepareEventPopup();
    // PopupMenuCommand returns 0 when the menu is dismissed. A chosen command is posted, so it
    // runs after the popup has returned. The result is 1 only when a command was chosen.
    const int id = PopupMenuCommand(m_hPopupMenu);
    // A command pops the cursor record itself; a menu closed without one
    // leaves it to be popped here.
    if (id)
        PostMessageA(m_hWnd, WM_COMMAND, (WPARAM)id, 0);
    else
        g_MapCursor.Pop(2);
    return id != 0;
}

// The popup acts on the cell that was under the cursor at the click: the
// cursor is pushed here and popped by each of its commands.
void DLG_MAIN::PrepareEventPopup()
{
    // The event under the cursor is kept in m_lpEditEvent for ID_EVENT_EDIT. Edit, cut, copy and
    // delete are usable only with an event there, and paste only with a filled clipboard.
    cEvent* event = g_Stage.GetEventAt(CursorX(), CursorY());
    State().m_lpEditEvent = event;
    const unsigned short onEvent[] = {ID_EVENT_EDIT, ID_EVENT_CUT, ID_EVENT_COPY, ID_EVENT_DELETE};
    EnableItems(m_hPopupMenu, onEvent, 4, event != nullptr);
    EnableItem(m_hPopupMenu, ID_EVENT_PASTE, State().m_bEventClipboard);
    EnableItem(m_hPopupMenu, ID_EVENT_NEW, 1);
    g_MapCursor.Push(1);
}

// ---- commands ----

void DLG_MAIN::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    // The boxes and file dialogs of these commands hold the other windows
    // themselves while they wait (cModalHold).
    const unsigned short id = LOWORD(wParam);
    // Accelerator keys, menu items and toolbar buttons that do the same thing share a case.
    switch (id) {
    case ID_STAGE_NEW:
        // A new stage is asked about only while one is open. No save is offered before the current
        // stage is discarded.
        if (StageOpen() &&
            Ask(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認", MB_YESNO) != IDYES)
            break;
        if (NewStage()) AfterStageSwitch();
        break;
    case ID_STAGE_OPEN:
    case ID_STAGE_OPEN_KEY:
        // Open and close proceed only when ConfirmStageSave returns 1. A cancel or a failed save
        // leaves the current stage as it is.
        if (!ConfirmStageSave()) break;
        if (OpenStage()) AfterStageSwitch();
        break;
    case ID_STAGE_CLOSE:
        if (!ConfirmStageSave()) break;
        SetWaitCursor();
        State().m_bStageOpen = 0;
        State().m_StagePath = "";
        g_Stage.Init();
        AfterStageSwitch();
        SetArrowCursor();
        break;
    case ID_STAGE_SAVE:
    case ID_STAGE_SAVE_KEY:
    case ID_STAGE_SAVE_AS:
        if (!StageOpen()) break;
        // The event palette is written with every stage save. The changed flag is cleared only
        // when SaveStage succeeds. Save and Save-key overwrite a known path, and Save As always
        // asks for a file.
        SaveEventPalette();
        if (SaveStage(id != ID_STAGE_SAVE_AS)) State().m_bStageChanged = 0;
        UpdateTitle();
        if (id != ID_STAGE_SAVE_AS) SetActiveWindow(m_hWnd);
        break;
    case ID_EVENTPLT_SAVE:
        SaveEventPalette();
        break;
    case ID_DEFAULT_STAGE:
        SelectDefaultStage();
        break;
    case ID_UNDO:
    case ID_UNDO_KEY:
    case ID_REDO:
    case ID_REDO_KEY:
        if (!StageOpen()) break;
        // Each step swaps the chips, enemies and events with a snapshot taken by PushUndo.
        if (id == ID_UNDO || id == ID_UNDO_KEY)
            State().Undo(g_Stage.m_MapChip, g_Stage.m_PutEnemy, g_Stage.m_Event);
        else
            State().Redo(g_Stage.m_MapChip, g_Stage.m_PutEnemy, g_Stage.m_Event);
        // A snapshot may name lands, enemies or events the database has lost
        // since it was taken: it comes back tidied against the database now.
        g_Stage.Normalize();
        UpdateUndoButtons();
        UpdateUndoMenu();
        RefreshPalette();
        State().m_bStageChanged = 1;
        break;
    case ID_PALETTE_CHIP_BUTTON:
    case ID_PALETTE_CHIP:
    case ID_PALETTE_ENEMY_BUTTON:
    case ID_PALETTE_ENEMY:
    case ID_PALETTE_EVENT_BUTTON:
    case ID_PALETTE_EVENT:
        if (!StageOpen()) break;
        // The command ID is mapped to its palette mode through the two arrays; the three modes
        // share one case.
        for (int n = 0; n < 3; ++n)
            if (id == kPaletteButtons[n] || id == kPaletteItems[n]) State().SetPalette(n);
        SetFocus(m_hWnd);
        break;
    case ID_CLEAR_CHIPS:
        // Only clearing enemies refreshes the palette.
        ClearWith("全てのマップチップをクリアしますか？", ClearMapChips, 0);
        break;
    case ID_CLEAR_ENEMIES:
        ClearWith("全ての敵をクリアしますか？", ClearEnemies, 1);
        break;
    case ID_CLEAR_EVENTS:
        ClearWith("全てのイベントをクリアしますか？", ClearEvents, 0);
        break;
    case ID_STAGE_SETTINGS:
        OnStageSettings();
        break;
    case ID_GROUP_POS:
        OnGroupPositions();
        break;
    case ID_DATABASE:
        OnDatabase();
        break;
    case ID_WORLDMAP:
        OnWorldMap();
        break;
    case ID_START_EVENT:
        if (!g_MainHooks.lpfnNewEventSetDlg) break;
        // m_bStartEvent 1 points the event dialog at g_StartEvent instead of a placed event. The
        // dialog's result is not used.
        m_bStartEvent = 1;
        State().m_bEditExistingEvent = 1;
        State().m_lpEditEvent = &g_StartEvent;
        RunModal(&m_lpEventSetDlg, g_MainHooks.lpfnNewEventSetDlg);
        break;
    case ID_TESTPLAY_BUTTON:
    case ID_TESTPLAY:
    case ID_TESTPLAY_KEY:
        StartTestPlay();
        break;
    case ID_TESTPLAY_SETTINGS:
        RunModal(&m_lpTestPlayDlg, g_MainHooks.lpfnNewTestPlayDlg);
        break;
    case ID_EVENT_EDIT:
    case ID_EVENT_NEW:
    case ID_EVENT_CUT:
    case ID_EVENT_COPY:
    case ID_EVENT_PASTE:
    case ID_EVENT_DELETE:
        OnEventPopup(id);
        break;
    }
}

// New, Open and Close: a fresh history, and the frame rebuilds this dialog
// for the stage now open.
void DLG_MAIN::AfterStageSwitch()
{
    // Undo and redo never reach across a stage switch. The rebuild message is posted, so the frame
    // acts after this command returns, and a freshly switched stage counts as unchanged.
    State().ClearHistory();
    UpdateUndoButtons();
    UpdateUndoMenu();
    if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_REBUILD_MAIN, 1, 0);
    State().m_bStageChanged = 0;
}

// The undo snapshot is taken before the clear so the clear can be undone. A No answer leaves the
// stage untouched.
void DLG_MAIN::ClearWith(const char* question, void (*clear)(), int refreshPalette)
{
    if (Ask(m_hWnd, question, "データクリアの確認", MB_YESNO) != IDYES) return;
    PushUndo();
    clear();
    if (refreshPalette) RefreshPalette();
    State().m_bStageChanged = 1;
}

// A dialog another folder provides: made through its hook, run with the
// other windows disabled, then deleted. Its result; 0 while nobody
// provides it.
int DLG_MAIN::RunModal(DLG_CLASS** holder, DLG_CLASS* (*lpfnNew)(DLG_MAIN*))
{
    // Without a hook the result is 0, the same as a cancelled dialog. Any dialog still held is
    // deleted before a new one is made, and the holder is null again when this returns.
    if (!lpfnNew) return 0;
    DeleteAndNull(holder);
    *holder = lpfnNew(this);
    if (!*holder) {
        OutOfMemoryClose();
        return 0;
    }
    const int result = (*holder)->DoModal(DLGFLAG_DISABLEOTHERS);
    DeleteAndNull(holder);
    return result;
}

// The follow-up runs only when the dialog returns nonzero. The stage may have changed size, so it
// is normalized, and WM_SIZE makes FitView re-range the scroll bars. The history is cleared, so no
// undo reaches back across the settings change.
void DLG_MAIN::OnStageSettings()
{
    if (!StageOpen()) return;
    if (!RunModal(&m_lpStageDlg, g_MainHooks.lpfnNewStageDlg)) return;
    g_Stage.Normalize();
    SendMessageA(m_hWnd, WM_SIZE, 0, 0);
    if (m_lpChipDlg && g_MainHooks.lpfnRefitChipPalette) g_MainHooks.lpfnRefitChipPalette(m_lpChipDlg);
    RefreshPalette();
    State().ClearHistory();
    UpdateUndoButtons();
    UpdateUndoMenu();
    State().m_bStageChanged = 1;
}

void DLG_MAIN::OnGroupPositions()
{
    if (!StageOpen()) return;
    if (!RunModal(&m_lpGroupPosDlg, g_MainHooks.lpfnNewGroupPosDlg)) return;
    g_Stage.Normalize();
    State().m_bStageChanged = 1;
}

// The sheet takes over the screen; the windows come back when it closes.
void DLG_MAIN::OnDatabase()
{
    // While the hook is unset, the command does nothing.
    if (g_MainHooks.lpfnOpenDatabaseSheet) g_MainHooks.lpfnOpenDatabaseSheet(this);
}

// Unlike RunModal's dialogs, the world map is created modeless and hides and disables the other
// windows. OnWorldMapClosed switches the front editor back.
void DLG_MAIN::OnWorldMap()
{
    if (!g_MainHooks.lpfnNewWorldMap) return;
    g_WorldMapEditState.Reset();
    DeleteAndNull(&m_lpWorldMapDlg);
    m_lpWorldMapDlg = g_MainHooks.lpfnNewWorldMap(this);
    if (!m_lpWorldMapDlg) {
        OutOfMemoryClose();
        return;
    }
    m_lpWorldMapDlg->Create(DLGFLAG_HIDEOTHERS | DLGFLAG_DISABLEOTHERS, 1);
    g_ViewMain.m_nFrontEditor = VIEW_MAIN::FRONT_WORLDMAP;
}

void DLG_MAIN::OnEventPopup(unsigned short id)
{
    cStageEditState& state = State();
    // The cursor still holds the clicked cell, because the popup's push is popped only at the end
    // of this method.
    const int x = CursorX();
    const int y = CursorY();
    cEvent* event = g_Stage.GetEventAt(x, y);
    if (StageOpen()) {
        switch (id) {
        case ID_EVENT_EDIT:
            // The popup named the event; without one there is nothing to edit.
            if (!state.m_lpEditEvent || !g_MainHooks.lpfnNewEventSetDlg) break;
            m_bStartEvent = 0;
            state.m_bEditExistingEvent = 1;
            if (RunModal(&m_lpEventSetDlg, g_MainHooks.lpfnNewEventSetDlg)) state.m_bStageChanged = 1;
            break;
        case ID_EVENT_NEW:
            if (!g_MainHooks.lpfnNewEventSetDlg) break;
            m_bStartEvent = 0;
            state.m_bEditExistingEvent = 0;
            // Unlike a new event from the map tool, this one starts blank through Init rather than
            // from the palette's event.
            m_NewEvent.Init();
            m_NewEvent.m_nX = x;
            m_NewEvent.m_nY = y;
            state.m_lpEditEvent = &m_NewEvent;
            if (RunModal(&m_lpEventSetDlg, g_MainHooks.lpfnNewEventSetDlg)) {
                g_Stage.PutEvent(&m_NewEvent, x, y);
                state.m_bStageChanged = 1;
            }
            break;
        case ID_EVENT_CUT:
        case ID_EVENT_COPY:
            state.m_bEventClipboard = 1;
            if (!event) break;
            // A cut takes the undo snapshot before removing the event. Both cut and copy also hand
            // the event to the event palette when that palette is open.
            if (id == ID_EVENT_CUT) PushUndo();
            state.m_EventClipboard = *event;
            if (m_lpEventDlg && g_MainHooks.lpfnSetEventPaletteClip)
                g_MainHooks.lpfnSetEventPaletteClip(m_lpEventDlg, *event);
            if (id == ID_EVENT_CUT) {
                g_Stage.RemoveEvent(event);
                state.m_bStageChanged = 1;
            }
            break;
        case ID_EVENT_PASTE:
            if (!state.m_bEventClipboard) break;
            // The clipboard event is put at the clicked cell after an undo snapshot.
            PushUndo();
            g_Stage.PutEvent(&state.m_EventClipboard, x, y);
            state.m_bStageChanged = 1;
            break;
        case ID_EVENT_DELETE:
            if (!event) break;
            PushUndo();
            g_Stage.RemoveEventAt(x, y);
            state.m_bStageChanged = 1;
            break;
        }
    }
    // The cursor is popped whatever the command did and even with no stage open.
    g_MapCursor.Pop(2);
}

// ---- palettes and the windows around ----

void DLG_MAIN::SetPalette(int n)
{
    if (StageOpen()) State().SetPalette(n);
}

void DLG_MAIN::OpenPalette(DLG_CLASS** palette, DLG_CLASS* (*lpfnNew)(DLG_MAIN*))
{
    // The call does nothing while that palette is already open. Otherwise all three palettes are
    // deleted first, so at most one palette window exists at a time.
    if (!StageOpen() || *palette) return;
    DeletePalettes();
    if (!lpfnNew) return;
    *palette = lpfnNew(this);
    if (!*palette) {
        OutOfMemoryClose();
        return;
    }
    (*palette)->Create(0, 1);
}

void DLG_MAIN::OpenChipPalette() { OpenPalette(&m_lpChipDlg, g_MainHooks.lpfnNewChipPalette); }
void DLG_MAIN::OpenEnemyPalette() { OpenPalette(&m_lpEnemyDlg, g_MainHooks.lpfnNewEnemyPalette); }
void DLG_MAIN::OpenEventPalette() { OpenPalette(&m_lpEventDlg, g_MainHooks.lpfnNewEventPalette); }

void DLG_MAIN::DeletePalettes()
{
    DeleteAndNull(&m_lpChipDlg);
    DeleteAndNull(&m_lpEnemyDlg);
    DeleteAndNull(&m_lpEventDlg);
}

void DLG_MAIN::PushUndo()
{
    // The snapshot covers chips, placed enemies and events. The undo controls are refreshed
    // because the undo list has just become non-empty.
    State().PushUndo(g_Stage.m_MapChip, g_Stage.m_PutEnemy, g_Stage.m_Event);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void DLG_MAIN::RefreshPalette()
{
    if (!StageOpen()) return;
    // Mode 0 repaints the chip palette, and mode 1 goes through the enemy hook and then
    // reactivates the main dialog. The event palette, mode 2, is not refreshed here.
    switch (State().m_nPalette) {
    case 0:
        if (m_lpChipDlg) m_lpChipDlg->OnPaint();
        break;
    case 1:
        if (m_lpEnemyDlg && g_MainHooks.lpfnRefreshEnemyPalette) g_MainHooks.lpfnRefreshEnemyPalette(m_lpEnemyDlg);
        SetActiveWindow(m_hWnd);
        break;
    }
}

void DLG_MAIN::OnWorldMapClosed(int flag)
{
    // A zero flag leaves everything as it is.
    if (!flag) return;
    g_ViewMain.m_nFrontEditor = VIEW_MAIN::FRONT_STAGE;
    if (m_lpWindowList) m_lpWindowList->ShowAll(1);
}

// The database may have shrunk under the stage's references.
void DLG_MAIN::OnDatabaseClosed()
{
    // References are normalized before the windows come back, so nothing draws a land, enemy or
    // event the database no longer has.
    if (StageOpen()) g_Stage.Normalize();
    if (m_lpWindowList) m_lpWindowList->ShowAll(1);
    if (!StageOpen()) return;
    if (m_lpChipDlg && g_MainHooks.lpfnRefitChipPalette) g_MainHooks.lpfnRefitChipPalette(m_lpChipDlg);
    RefreshPalette();
}

void DLG_MAIN::ShowPalettes()
{
    Show(1);
    if (!StageOpen()) return;
    // Palettes are shown again only with a stage open, while HidePalettes hides all of them
    // regardless.
    for (DLG_CLASS* palette : {m_lpChipDlg, m_lpEnemyDlg, m_lpEventDlg})
        if (palette) palette->Show(1);
}

void DLG_MAIN::HidePalettes()
{
    Show(0);
    for (DLG_CLASS* palette : {m_lpChipDlg, m_lpEnemyDlg, m_lpEventDlg})
        if (palette) palette->Show(0);
}

void DLG_MAIN::Minimize()
{
    HidePalettes();
    m_bMinimized = 1;
    // The frame window is minimized along with the dialog, and m_bMinimized records that this
    // happened.
    if (g_hMainWnd) ShowWindow(g_hMainWnd, SW_MINIMIZE);
}

int DLG_MAIN::StartTestPlay()
{
    // Returns 0 while no test-play hook is set.
    return g_MainHooks.lpfnStartTestPlay ? g_MainHooks.lpfnStartTestPlay(this) : 0;
}

// ---- stage files ----

int DLG_MAIN::NewStage()
{
    // The default stage is loaded. On failure an empty, normalized stage is used and an error is
    // shown. Either way a stage is open and the result is 1. The empty path makes the first save
    // ask for a file.
    const char* path = g_EditConfig.m_DefaultStage.c_str();
    if (!g_Stage.Load(path)) {
        g_Stage.Init();
        g_Stage.Normalize();
        ErrorBoxF("デフォルトステージ %s の読み込みに失敗しました！", path);
    }
    State().m_bStageOpen = 1;
    State().m_StagePath = "";
    return 1;
}

int DLG_MAIN::ChooseStageFile(char* path, const char* title)
{
    char filter[64];
    MakeStageFilter(filter, sizeof(filter));
    // The file dialog starts in data\stg and writes at most MAX_PATH characters into path.
    return OpenFileDialog(m_hWnd, path, MAX_PATH, "data\\stg", title, filter, STAGE_FILE_EXT, 0, nullptr);
}

// The file is read into a stage of its own: a damaged file leaves the open
// stage as it was.
int DLG_MAIN::OpenStage()
{
    char path[MAX_PATH] = "";
    if (!ChooseStageFile(path, "読み込むファイルの選択")) return 0;
    // A path on another drive is kept and only warned about.
    if (!MakeRelativePath(path)) ErrorBoxF("%s", kDriveError);
    cStage stage;
    // g_Stage is replaced only after the whole file has loaded.
    if (!stage.Load(path)) return 0;
    g_Stage = stage;
    State().m_bStageOpen = 1;
    State().m_StagePath = path;
    return 1;
}

int DLG_MAIN::SaveStage(int overwrite)
{
    cStageEditState& state = State();
    // With a known path, overwriting writes directly. Otherwise the file dialog runs, and the path
    // is stored only after the write succeeds, then made relative.
    if (overwrite && !state.m_StagePath.empty()) return SaveRecordFile(&g_Stage, state.m_StagePath.c_str());
    char path[MAX_PATH] = "";
    char filter[64];
    MakeStageFilter(filter, sizeof(filter));
    if (!SaveFileDialog(m_hWnd, path, "data\\stg\\", "保存先のファイルの選択", filter, STAGE_FILE_EXT, 0)) return 0;
    if (!SaveRecordFile(&g_Stage, path)) return 0;
    state.m_StagePath = path;
    if (!MakeRelativePathStr(&state.m_StagePath)) ErrorBoxF("%s", kDriveError);
    return 1;
}

int DLG_MAIN::SelectDefaultStage()
{
    char path[MAX_PATH] = "";
    if (!ChooseStageFile(path, "デフォルトステージの選択")) return 0;
    // Unlike OpenStage, a path that cannot be made relative is refused without a message. The
    // config is written at once, and the result of that write is not checked.
    if (!MakeRelativePath(path)) return 0;
    g_EditConfig.m_DefaultStage = path;
    SaveRecordFile(&g_EditConfig, EDIT_CONFIG_FILE_PATH);
    return 1;
}

// The event palette is marked saved only once its file is written. A file
// the start could not read still holds the author's palette: it is replaced
// only on a yes, and once written it is the editor's like any other.
int DLG_MAIN::SaveEventPalette()
{
    cStageEditState& state = State();
    if (state.m_bEventPltUnread) {
        char text[512];
        std::snprintf(text, sizeof(text),
                      "%s は読み込めなかったため、デフォルトのイベントパレットで編集しています。\n上書き保存しますか？",
                      EVENT_PLT_FILE_PATH);
        // A No returns 1 and leaves both flags set, so the question comes again on the next save.
        if (Ask(m_hWnd, text, "保存確認", MB_YESNO) != IDYES) return 1;
    }
    if (!SaveListFile(&g_EventPltList, EVENT_PLT_FILE_PATH)) return 0;
    state.m_bEventPltChanged = 0;
    state.m_bEventPltUnread = 0;
    return 1;
}

// A Yes whose save did not happen (the file dialog cancelled, the file not
// written) keeps the stage: the answer is then 0, as for Cancel.
int DLG_MAIN::ConfirmStageSave()
{
    cStageEditState& state = State();
    // Returns 1 at once when no stage is open or nothing has changed.
    if (!state.m_bStageOpen || !state.m_bStageChanged) return 1;
    const int answer = Ask(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    if (answer == IDYES) {
        if (!SaveStage(1)) return 0;
        state.m_bStageChanged = 0;
        UpdateTitle();
    }
    return 1;
}

int DLG_MAIN::ConfirmSave()
{
    // The stage is asked about first and then the event palette. A cancel at either step, or a
    // failed save, gives 0.
    if (!ConfirmStageSave()) return 0;
    if (!State().m_bEventPltChanged) return 1;
    const int answer =
        Ask(m_hWnd, "イベントパレットが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    if (answer == IDNO) return 1;
    return SaveEventPalette();
}

// ---- menu, toolbar and title ----

void DLG_MAIN::UpdateTitle()
{
    const STRING_CLASS& path = State().m_StagePath;
    if (path.empty()) {
        SetWindowText(kTitle);
        return;
    }
    // The title becomes the program name, two spaces, then the stage path.
    std::string title = std::string(kTitle) + "  " + path;
    SetWindowText(title.c_str());
}

void DLG_MAIN::UpdateMenu()
{
    const size_t always = sizeof(kMenuAlways) / sizeof(kMenuAlways[0]);
    const size_t withStage = sizeof(kMenuWithStage) / sizeof(kMenuWithStage[0]);
    // Everything is grayed first and then enabled again by group. Each ID therefore ends in the
    // state this stage-open check gives, whatever it was before.
    EnableItems(m_hMenu, kMenuAlways, always, 0);
    EnableItems(m_hMenu, kMenuWithStage, withStage, 0);
    EnableItems(m_hMenu, kMenuAlways, always, 1);
    if (StageOpen()) EnableItems(m_hMenu, kMenuWithStage, withStage, 1);
}

void DLG_MAIN::UpdateToolbar()
{
    const size_t always = sizeof(kButtonsAlways) / sizeof(kButtonsAlways[0]);
    const size_t withStage = sizeof(kButtonsWithStage) / sizeof(kButtonsWithStage[0]);
    SetButtonStates(m_hToolBar, kButtonsAlways, always, 0);
    SetButtonStates(m_hToolBar, kButtonsWithStage, withStage, 0);
    SetButtonStates(m_hToolBar, kButtonsAlways, always, TBSTATE_ENABLED);
    if (StageOpen()) SetButtonStates(m_hToolBar, kButtonsWithStage, withStage, TBSTATE_ENABLED);
}

void DLG_MAIN::UpdatePaletteButtons()
{
    for (int n = 0; n < 3; ++n) {
        BYTE state = 0;
        // Without a stage all three buttons are disabled and unchecked. With one, only the current
        // palette's button is checked.
        if (StageOpen()) state = TBSTATE_ENABLED | (n == State().m_nPalette ? TBSTATE_CHECKED : 0);
        SetButtonState(m_hToolBar, kPaletteButtons[n], state);
    }
}

void DLG_MAIN::UpdatePaletteMenu()
{
    for (int n = 0; n < 3; ++n)
        CheckMenuItem(m_hMenu, kPaletteItems[n], MF_BYCOMMAND | (n == State().m_nPalette ? MF_CHECKED : MF_UNCHECKED));
}

void DLG_MAIN::UpdateUndoMenu()
{
    // Undo and redo are enabled exactly when their snapshot lists are not empty.
    EnableItem(m_hMenu, ID_UNDO, !State().m_UndoMap.empty());
    EnableItem(m_hMenu, ID_REDO, !State().m_RedoMap.empty());
}

void DLG_MAIN::UpdateUndoButtons()
{
    SetButtonState(m_hToolBar, ID_UNDO, State().m_UndoMap.empty() ? 0 : TBSTATE_ENABLED);
    SetButtonState(m_hToolBar, ID_REDO, State().m_RedoMap.empty() ? 0 : TBSTATE_ENABLED);
}
