#include "editor/ViewMain.h"

#include <new>

#include "common/Cursor.h"
#include "common/MesBox.h"
#include "common/ModalHold.h"
#include "common/Report.h"
#include "common/Utility.h"
#include "editor/DlgMain.h"
#include "editor/EditorApp.h"
#include "editor/MainHooks.h"
#include "editor/resources/MainIds.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/ProjectLoad.h"

int bTestPlay = 0;

LRESULT CALLBACK VIEW_MAIN::StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (cModalHold::RefusesKey(hWnd, msg)) return 0;
    return (LRESULT)CallWndProcGuarded(&g_ViewMain, hWnd, msg, wParam, lParam);
}

void VIEW_MAIN::Create(int id, HWND parent, cWindowList* windowList)
{
    SetCreateInfo(id, parent, windowList);
    m_lpfnWndProc = StaticWndProc;
}

DLG_MAIN* VIEW_MAIN::GetDlgMain() const { return static_cast<DLG_MAIN*>(m_lpDlgMain); }

int VIEW_MAIN::MainDialogShown() { return m_lpDlgMain && m_lpDlgMain->m_hWnd; }

int VIEW_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        OnClose(hWnd);
        return 0;
    case WM_ENABLE:
        if (wParam) TakeUpKeptRequests(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam, lParam);
        return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_WINDOWPOSCHANGING:
        // Marks the editor active without restoring anything.
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        if (MainDialogShown() && wParam == SC_RESTORE) RestoreWindows();
        return 0;
    case WM_REBUILD_MAIN:
        OnRebuildRequest(hWnd, (int)wParam);
        return 0;
    }
    return handled ? 0 : (int)DefWindowProcA(hWnd, msg, wParam, lParam);
}

// The taskbar's close, Esc and the library's own close requests end the
// editor only after its questions. A close that comes while another
// question waits for its answer (it holds the frame) is taken up once that
// one is answered; one that comes while this close asks is the same.
void VIEW_MAIN::OnClose(HWND hWnd)
{
    if (m_bClosing) return;
    if (cModalHold::Holds(hWnd)) {
        m_bClosePending = 1;
        return;
    }
    m_bClosing = 1;
    const int end = ConfirmEnd(hWnd);
    m_bClosing = 0;
    if (end) DestroyWindow(hWnd);
}

// A rebuild asked for while a question holds the frame waits for the
// question's answer, as a close does: its new main window and palette would
// come up live under the question.
void VIEW_MAIN::OnRebuildRequest(HWND hWnd, int mode)
{
    if (cModalHold::Holds(hWnd)) {
        m_nKeptRebuild = mode + 1;
        return;
    }
    RebuildMainDialog(mode);
}

// What came while a question held the frame, in the order it must run: a
// rebuild for the stage a command has just opened comes before a close.
void VIEW_MAIN::TakeUpKeptRequests(HWND hWnd)
{
    if (m_nKeptRebuild) {
        PostMessageA(hWnd, WM_REBUILD_MAIN, (WPARAM)(m_nKeptRebuild - 1), 0);
        m_nKeptRebuild = 0;
    }
    if (m_bClosePending) {
        m_bClosePending = 0;
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
}

// Whether to quit, then whether to save: the world-map editor's question
// when it is open, then those of every close. 0 when a Cancel keeps the
// editor open with its changes.
int VIEW_MAIN::ConfirmEnd(HWND hWnd)
{
    if (!ConfirmQuit(hWnd, 0)) return 0;
    DLG_MAIN* dlg = GetDlgMain();
    DLG_CLASS* world = dlg ? dlg->m_lpWorldMapDlg : nullptr;
    if (world && world->m_hWnd) {
        SendMessageA(world->m_hWnd, WM_CLOSE, 0, 0);
        if (world->m_hWnd) return 0;
    }
    return ConfirmSaves(dlg);
}

int VIEW_MAIN::ConfirmSaves(DLG_MAIN* dlg)
{
    if (dlg && dlg->m_hWnd) {
        if (g_MainHooks.lpfnConfirmDatabaseSave && !g_MainHooks.lpfnConfirmDatabaseSave(dlg)) return 0;
        if (!dlg->ConfirmSave()) return 0;
    }
    return ConfirmNamesSaved(dlg && dlg->m_hWnd ? dlg->m_hWnd : m_hWnd);
}

// The variable names have no question of their own: renamed in several
// dialogs, they are written last, while the author can still stay.
int VIEW_MAIN::ConfirmNamesSaved(HWND owner)
{
    const char kQuestion[] = "変数名を保存できませんでした。\n保存せずに終了しますか？";
    if (!SaveChangedGValInfo() && MesBoxOwner(owner, kQuestion, "保存確認", MB_YESNO) != IDYES) return 0;
    m_bNamesSettled = 1;
    return 1;
}

// Leaving the editor hides its windows only when the editor in front was
// minimised with its own command; coming back shows them again. A
// notification without another thread's id changes nothing but the flag.
void VIEW_MAIN::OnActivateApp(WPARAM wParam, LPARAM lParam)
{
    g_bAppActive = (int)wParam;
    if (!MainDialogShown() || lParam == 0) return;
    if (wParam) {
        RestoreWindows();
        return;
    }
    DLG_MAIN* dlg = GetDlgMain();
    if (m_nFrontEditor == FRONT_STAGE) {
        if (!dlg->m_bInitialized || !dlg->m_bMinimized) return;
        dlg->HidePalettes();
        ShowWindow(m_hWnd, SW_MINIMIZE);
    } else if (m_nFrontEditor == FRONT_WORLDMAP) {
        const int* minimized = WorldMapMinimized();
        if (!minimized || !*minimized) return;
        ShowWorldMap(0);
        ShowWindow(m_hWnd, SW_MINIMIZE);
    }
}

// The world-map editor's own minimised flag, while its window is up.
int* VIEW_MAIN::WorldMapMinimized()
{
    DLG_MAIN* dlg = GetDlgMain();
    DLG_CLASS* world = dlg ? dlg->m_lpWorldMapDlg : nullptr;
    if (!world || !world->m_hWnd || !world->m_bInitialized || !g_MainHooks.lpfnWorldMapMinimized) return nullptr;
    return g_MainHooks.lpfnWorldMapMinimized(world);
}

void VIEW_MAIN::ShowWorldMap(int show)
{
    if (g_MainHooks.lpfnWorldMapShowAll) g_MainHooks.lpfnWorldMapShowAll(GetDlgMain()->m_lpWorldMapDlg, show);
}

void VIEW_MAIN::RestoreWindows()
{
    ShowWindow(m_hWnd, SW_RESTORE);
    g_bRestoreFocus = 1;
    DLG_MAIN* dlg = GetDlgMain();
    if (!dlg || !dlg->m_hWnd || !dlg->m_bInitialized) return;
    if (m_nFrontEditor == FRONT_STAGE) {
        if (!dlg->m_bMinimized) return;
        dlg->ShowPalettes();
        dlg->m_bMinimized = 0;
    } else if (m_nFrontEditor == FRONT_WORLDMAP) {
        int* minimized = WorldMapMinimized();
        if (!minimized || !*minimized) return;
        ShowWorldMap(1);
        *minimized = 0;
    }
}

// The game's test-play notices: 1 when it has started, 0 when it has ended.
// The end is always recorded; the main window comes in front at once only
// when no question or dialog holds it, else as soon as that is answered.
void VIEW_MAIN::OnCopyData(WPARAM wParam, const COPYDATASTRUCT* data)
{
    if (!data || data->dwData != 0) return;
    if (m_lpDlgMain && m_lpDlgMain->m_hWnd) cModalHold::Activate(m_lpDlgMain->m_hWnd);
    ECSP("bTestPlay = FALSE;");
    bTestPlay = 0;
}

void VIEW_MAIN::CreateMainDialog()
{
    DeleteAndNull(&m_lpDlgMain);
    DLG_MAIN* dlg = new (std::nothrow) DLG_MAIN(IDD_MAIN, m_hWnd, this, WNDKIND_DIALOG, &g_WindowList);
    m_lpDlgMain = dlg;
    if (!dlg) {
        OutOfMemoryClose();
        return;
    }
    dlg->Create(0, 1);
}

// Mode 1 makes a new main dialog for the stage now open (the palette state
// starts over, the open stage stays); any other mode only removes it.
void VIEW_MAIN::RebuildMainDialog(int mode)
{
    Sleep(100);
    DeleteAndNull(&m_lpDlgMain);
    ECSP("A");
    if (mode != 1) return;
    cStageEditState& state = g_StageEditState;
    const STRING_CLASS path = state.m_StagePath;
    const int open = state.m_bStageOpen;
    state.Reset();
    state.m_StagePath = path;
    state.m_bStageOpen = open;
    g_MapCursor.Clear();
    ECSP("B");
    CreateMainDialog();
    ECSP("C");
    g_lpDlgMain = GetDlgMain();
    if (!g_lpDlgMain) return;
    g_lpDlgMain->SetPalette(state.m_nPalette);
    ECSP("D");
    SetFocus(g_lpDlgMain->m_hWnd);
}
