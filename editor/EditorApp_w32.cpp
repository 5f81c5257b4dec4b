/*
 * Starts the editor, runs its message loop and shuts it down. EditorMain opens the report, asks
 * before running a second copy (a named mutex), registers the frame class and calls InitEditor.
 * InitEditor loads the data, config, project pictures, stage and System.ini, opens the sounds,
 * makes the hidden frame and the main dialog, then sets g_bEditorInit. RunEditorLoop hands
 * messages first to g_WindowList and calls cEditorApp::OnIdle only while g_bAppActive is set.
 * cMainWindows and EventEditorActionList reach the editors only through g_lpDlgMain and
 * g_MainHooks, and do nothing when either link is missing.
 */
#include "editor/EditorApp.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <cstdio>

#include "common/BgmPlay.h"
#include "common/Hook.h"
#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Report.h"
#include "common/Serial.h"
#include "common/SystemInfo.h"
#include "common/Utility.h"
#include "editor/BattleModeDlg.h"
#include "editor/DlgMain.h"
#include "editor/EditorHooks.h"
#include "editor/EditorImages.h"
#include "editor/MainHooks.h"
#include "editor/ViewMain.h"
#include "editor/framework/CtrlListPreview.h"
#include "editor/framework/SheetScale.h"
#include "editor/resources/MainIds.h"
#include "model/DatabaseFiles.h"
#include "model/DefaultData.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/PropSheetSize.h"
#include "model/RandomName.h"
#include "model/System.h"
#include "model/WorldMap.h"

int g_bEditorInit = 0;
int g_bAppActive = 0;
int g_bRestoreFocus = 0;
cMciSound g_EditorSounds;
cSysIniData g_SysIniData;

// The null entry ends the list; MciOpenAll gets the array without a count.
const char* EditorSoundFiles[] = {
    "wave\\決定.wav", "wave\\キャンセル.wav", "wave\\エラー.wav", "wave\\コピー.wav", "wave\\free.wav", nullptr,
};

namespace {

// RegisterFrameClass and CreateFrameWindow must use the same class name, or the frame cannot be
// created.
const char* const kFrameClass = "Halvatorn2_Editor";
// EditorMain creates a mutex of this name to notice a copy of the editor that is already running.
const char* const kMutexName = "Quorvel2_Editor";

// Created at every start; one that exists already, or fails, is passed over.
const char* const kWorkingFolders[] = {
    "e_data", "e_image", "user_data", "data", "data\\database", "data\\stg", "data\\random_name",
    "csv", "image", "image\\back", "image\\picture", "wave", "bgm",
};

// Remembered by WinMain for start-up's windows and dialogs.
HINSTANCE g_hEditorInstance = nullptr;

// The music manager's one slot of each kind.
BGM_SLOT g_OggSlot = {"bgm\\Free.ogg", 100};
// g_BgmPlay.Init gets these slots by address, so they live at namespace scope for the whole run.
BGM_SLOT g_MidiSlot = {"bgm\\Free.mid", 100};

// ---- the seams into the editor's windows ----

// The edit states change palettes through the main dialog and the
// world-map editor it holds.
class cMainWindows : public cEditStateWindows {
public:
    // InstallEditorSeams runs before the main dialog exists, so every forward checks g_lpDlgMain
    // and does nothing while it is null.
    void UpdatePaletteMenu() override
    {
        if (g_lpDlgMain) g_lpDlgMain->UpdatePaletteMenu();
    }
    void UpdatePaletteButtons() override
    {
        if (g_lpDlgMain) g_lpDlgMain->UpdatePaletteButtons();
    }
    void OpenPalette(int palette) override
    {
        if (!g_lpDlgMain) return;
        // A palette number other than 0, 1 or 2 opens nothing.
        if (palette == 0) g_lpDlgMain->OpenChipPalette();
        if (palette == 1) g_lpDlgMain->OpenEnemyPalette();
        if (palette == 2) g_lpDlgMain->OpenEventPalette();
    }
    // The world-map editor does all three in one step.
    void UpdateWorldPaletteMenu() override {}
    void UpdateWorldPaletteButtons() override {}
    void OpenWorldPalette(int palette) override
    {
        // The palette goes unchanged to the world-map hook, and only when the main dialog, its
        // world-map dialog and the hook all exist.
        if (!g_lpDlgMain || !g_lpDlgMain->m_lpWorldMapDlg || !g_MainHooks.lpfnWorldMapPaletteChanged) return;
        g_MainHooks.lpfnWorldMapPaletteChanged(g_lpDlgMain->m_lpWorldMapDlg, palette);
    }
};
// The one object whose address InstallEditorSeams gives to g_lpEditStateWindows.
cMainWindows g_MainWindows;

CTRL_CLASS* EventEditorActionList()
{
    // Null when the main dialog, its event editor or the hook is missing.
    if (!g_lpDlgMain || !g_lpDlgMain->m_lpEventSetDlg || !g_MainHooks.lpfnEventSetActionList) return nullptr;
    return g_MainHooks.lpfnEventSetActionList(g_lpDlgMain->m_lpEventSetDlg);
}

// ---- start-up steps ----

void CreateWorkingFolders()
{
    // CreateDirectoryA makes one level at a time, so each parent ("data", "image") comes before
    // its subfolders.
    for (const char* folder : kWorkingFolders) CreateDirectoryA(folder, nullptr);
}

void ReadSystemIniFile()
{
    // Defaults are set before the read and again when it fails, so a read that stopped part way
    // does not leave file values mixed with defaults.
    SetSystemIniDefaults(&g_SysIniData, &g_System.m_Ini);
    if (!ReadSystemIni("System.ini", &g_SysIniData, &g_System.m_Ini))
        SetSystemIniDefaults(&g_SysIniData, &g_System.m_Ini);
}

}  // namespace

void ReadSheetSize()
{
    // A file that cannot be loaded leaves both factors at 1.0.
    if (g_PropSheetSize.Load(SHEET_SIZE_FILE_PATH)) {
        // A damaged file must not size the sheet for good: a factor no
        // sheet needs is the default, from which the sheet corrects itself.
        g_dSheetRateX = UsableSheetRate(g_PropSheetSize.m_dRateX);
        g_dSheetRateY = UsableSheetRate(g_PropSheetSize.m_dRateY);
        WriteReport("Sheet Rate = (%lf,%lf)", g_dSheetRateX, g_dSheetRateY);
    } else {
        g_dSheetRateX = 1.0;
        g_dSheetRateY = 1.0;
        WriteReport("Sheet Rate : 1.0");
    }
}

// The frame lies off screen: the editor shows only its dialogs, and the
// frame gives them their taskbar entry.
HWND CreateFrameWindow(HINSTANCE instance)
{
    g_ViewMain.SetSizeInfo(640, 480, 100, 100, 640, 480, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                           0, 0, 0, 0, 0);
    // The size comes from m_rcWindow, which the SetSizeInfo call above has just worked out, so
    // that call must come first.
    return CreateWindowExA(0, kFrameClass, "Halvatorn2", 0, 9999, 9999, g_ViewMain.m_rcWindow.right,
                           g_ViewMain.m_rcWindow.bottom, nullptr, nullptr, instance, nullptr);
}

bool RegisterFrameClass(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    // Every frame message goes to VIEW_MAIN's static window procedure.
    wc.lpfnWndProc = VIEW_MAIN::StaticWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_EDITOR));
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MAIN_MENU);
    wc.lpszClassName = kFrameClass;
    return RegisterClassExA(&wc) != 0;
}

void InstallEditorSeams()
{
    g_lpEditStateWindows = &g_MainWindows;
    g_lpfnModalOwnerCtrl = EventEditorActionList;
}

bool InitEditor()
{
    const HINSTANCE instance = g_hEditorInstance;
    InstallEditorHooks();
    // Raises the timer resolution to 1 ms so the Sleep(1) in OnIdle's frame wait stays short;
    // UnInitEditor undoes it with timeEndPeriod(1).
    timeBeginPeriod(1);
    g_nDataVersion = DATA_VERSION;
    g_bFixUpOnRead = 0;
    // Cleared before the load so that, after a failure, it shows only whether this load found a
    // newer file; the error text depends on it.
    g_bNewerFile = 0;
    int created = 0;
    if (!CreateDefaultData(g_hMainWnd, &created)) {
        DestroyWindow(g_hMainWnd);
        return false;
    }
    CreateWorkingFolders();
    LoadRandomNames(g_RandomNameFiles);
    if (g_MainHooks.lpfnMakeSkillCsvColumns) g_MainHooks.lpfnMakeSkillCsvColumns();
    LoadEditConfig(&g_EditConfig);
    // LoadEditorImages is the picture step of the load; when a required picture fails, the whole
    // load fails.
    if (!LoadDatabase(LoadEditorImages)) {
        if (g_bNewerFile)
            ErrorBoxF("プロジェクトのロードに失敗しました！");
        else
            ErrorBoxF("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
        // The next start must not open the same stage again.
        g_EditConfig.m_LastStage = "";
        g_EditConfig.Save(EDIT_CONFIG_FILE_PATH);
        DestroyWindow(g_hMainWnd);
        return false;
    }
    // The stage saved in the config at the last shutdown; it is empty after a failed load.
    LoadStageFile(g_EditConfig.m_LastStage.c_str());
    ReadSystemIniFile();
    // created is set when CreateDefaultData made new data; a cancelled or failed battle-mode
    // dialog (0 or -1) ends start-up.
    if (created) {
        // DialogBoxParam answers -1 when the dialog could not be shown.
        const INT_PTR chosen = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_BATTLEMODE), g_hMainWnd, BattleModeDlgProc, 0);
        if (chosen <= 0) return false;
    }
    // Midi_DirectMusic comes from the System.ini read just above, so that read must come first.
    g_BgmPlay.Init(1, &g_OggSlot, &g_MidiSlot, 1, g_SysIniData.Midi_DirectMusic);
    MciInit(&g_EditorSounds);
    if (!MciOpenAll(&g_EditorSounds, "waveaudio", EditorSoundFiles)) DestroyWindow(g_hMainWnd);
    SetListPreviewPlayers(&g_EditorSounds, &g_BgmPlay);
    InitCommonControls();
    const HWND frame = CreateFrameWindow(instance);
    if (!frame) {
        OutOfMemoryClose();
        return false;
    }
    // The frame becomes g_hMainWnd only when it was made; the steps above still used the earlier
    // value.
    g_hMainWnd = frame;
    ShowWindow(frame, SW_SHOW);
    UpdateWindow(frame);
    InstallEditorSeams();
    g_ViewMain.Create(0, nullptr, &g_WindowList);
    g_ViewMain.CreateMainDialog();
    // GetDlgMain may give null; the palette and focus are then skipped.
    g_lpDlgMain = g_ViewMain.GetDlgMain();
    if (g_lpDlgMain) {
        g_lpDlgMain->SetPalette(g_EditConfig.m_nPalette);
        SetFocus(g_lpDlgMain->m_hWnd);
    }
    ReadSheetSize();
    g_bEditorInit = 1;
    return true;
}

void UnInitEditor()
{
    timeEndPeriod(1);
    if (g_bEditorInit) {
        // Read back at the next start: the stage by LoadStageFile, the palette by SetPalette.
        g_EditConfig.m_LastStage = g_StageEditState.m_StagePath;
        g_EditConfig.m_nPalette = g_StageEditState.m_nPalette;
        g_EditConfig.Save(EDIT_CONFIG_FILE_PATH);
    }
    // An end that did not come through the close (a guarded access's)
    // still writes renamed variables; a failure is reported (line and box).
    if (!g_ViewMain.m_bNamesSettled) SaveChangedGValInfo();
    DS_Uninit();
    MciUninit(&g_EditorSounds);
    g_BgmPlay.Uninit();
    UninstallKeyboardHook();
}

int cEditorApp::OnIdle()
{
    DLG_MAIN* dlg = g_lpDlgMain;
    if (!dlg) return 1;
    // An animation page of the database sheet ticks 20 times a second;
    // otherwise the step waits for the next message.
    if (dlg->m_lpDatabaseSheet && g_MainHooks.lpfnDatabaseSheetAnimates &&
        g_MainHooks.lpfnDatabaseSheetAnimates(dlg)) {
        while (!CheckFrameTime(20)) Sleep(1);
    } else {
        WaitMessage();
    }
    if (g_bRestoreFocus) {
        g_bRestoreFocus = 0;
        // Focus goes back to the editor in front: the main dialog for the stage, the world-map
        // dialog only when it and its window exist, otherwise to nothing.
        if (g_ViewMain.m_nFrontEditor == VIEW_MAIN::FRONT_STAGE)
            SetFocus(dlg->m_hWnd);
        else if (g_ViewMain.m_nFrontEditor == VIEW_MAIN::FRONT_WORLDMAP && dlg->m_lpWorldMapDlg &&
                 dlg->m_lpWorldMapDlg->m_hWnd)
            SetFocus(dlg->m_lpWorldMapDlg->m_hWnd);
    }
    CountFps(1);
    // Each window registered in g_WindowList gets its own idle step, every time the loop reaches
    // one.
    for (WND_CLASS* wnd : g_WindowList.m_WindowList) wnd->OnIdle();
    if (dlg->m_lpDatabaseSheet && g_MainHooks.lpfnDatabaseSheetIdle) g_MainHooks.lpfnDatabaseSheetIdle(dlg);
    return 1;
}

int RunEditorLoop()
{
    MSG msg;
    for (;;) {
        // PM_REMOVE drains every waiting message before an idle step runs.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return (int)msg.wParam;
            // A nonzero answer means the registry handled the message (for example a dialog's), so
            // it is not translated or dispatched again.
            if (!g_WindowList.DispatchMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            continue;
        }
        // While the editor is inactive, WaitMessage blocks until the next message, so no idle
        // steps run.
        if (!g_bAppActive) {
            WaitMessage();
            continue;
        }
        if (!g_EditorApp.OnIdle()) return 0;
    }
}

// Set first so the guard applies during the whole of start-up.
void SetEditorGuardReaction() { g_bGuardDestroysMainWnd = 1; }

int EditorMain(HINSTANCE instance)
{
    SetEditorGuardReaction();
    SetDlgScrollBarIds(IDC_DLG_HSCROLL, IDC_DLG_VSCROLL);
    ECInit(0, "EC_Editor.txt");
    char report[MAX_PATH] = "Report_Editor.txt";
    MakeAbsolutePath(report);
    // A report file that cannot be opened ends the program with exit code 0.
    if (!InitReportFileOrSay(report)) return 0;
    WriteReport("App : ver %u", DATA_VERSION);
    WriteSystemInfo();
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, kMutexName);
    // GetLastError is read right after CreateMutexA, which reports ERROR_ALREADY_EXISTS when
    // another process holds the name; only Yes goes on.
    if (GetLastError() == ERROR_ALREADY_EXISTS &&
        ShowMessageBox(nullptr, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n",
                       "二重起動", MB_YESNO) != IDYES) {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
        return 0;
    }
    // InitEditor reads the instance from g_hEditorInstance, so it is stored before that call.
    g_hEditorInstance = instance;
    if (!RegisterFrameClass(instance)) return 0;
    if (!InitEditor()) return 0;
    // WM_QUIT's wParam becomes the exit code; shutdown runs only after the loop has ended.
    const int code = RunEditorLoop();
    UnInitEditor();
    ReleaseMutex(mutex);
    return code;
}
