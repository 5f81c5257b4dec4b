/*
 * Runs the game program from the body of WinMain to its exit. GameMain takes the single-instance
 * mutex, registers and creates the hidden window, then calls InitGame. InitGame reads the project
 * data and System.ini, derives the frame rate, and opens the display, images, fonts, music, sound
 * effects and key configuration, in that order. After a good start-up the game-loop thread is
 * started, and this thread only answers messages until WM_QUIT. UnInitGame then releases what
 * exists, and the mutex is released last. In test play the editor's window gets WM_COPYDATA
 * notices: a start once the window exists, and an end with 0 on failure or 1 after a run.
 */
#include "game/GameStart.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/Containers.h"
#include "common/MainWindow.h"
#include "common/MciSound.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "common/SystemInfo.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameLoop.h"
#include "game/GameSettings.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Option.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/SceneManager.h"
#include "game/WindowInfo.h"
#include "game/gfx/DDContext.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/RandomName.h"
#include "model/System.h"
#include "model/SystemIni.h"
#include "model/TestPlay.h"

const char GAME_WINDOW_CLASS[] = "Halvatorn2";
const char EDITOR_WINDOW_CLASS[] = "Halvatorn2_Editor";
const char EDITOR_WINDOW_TITLE[] = "Halvatorn2";

namespace {

const char GAME_MUTEX_NAME[] = "Quorvel2_Game";
const int GAME_ICON_ID = 101;
const DWORD GAME_WINDOW_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Set only once timeBeginPeriod(1) has run. UnInitGame also runs after a failed start-up, and this
// flag makes it call timeEndPeriod only when there is a call to match.
int g_bTimerPeriodSet = 0;

// ---- the test-play notices ----

void SendEditorNotice(ULONG_PTR kind, int32_t value)
{
    // Without an editor window the notice is simply dropped. SendMessage returns only after the
    // editor has handled the copy, so the local value stays valid for the whole exchange.
    HWND editor = FindWindowA(EDITOR_WINDOW_CLASS, EDITOR_WINDOW_TITLE);
    if (!editor) return;
    COPYDATASTRUCT data = {};
    data.dwData = kind;
    data.cbData = sizeof(value);
    data.lpData = &value;
    SendMessageA(editor, WM_COPYDATA, (WPARAM)g_View.m_hWnd, (LPARAM)&data);
}

// ---- a second start ----

bool SameProgramFile(HANDLE process)
{
    // Compares this process's executable path with the other process's path, ignoring case. Any
    // query that fails counts as a different program, so that process is not ended.
    char own[MAX_PATH] = {};
    char other[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!GetModuleFileNameA(nullptr, own, MAX_PATH)) return false;
    if (!QueryFullProcessImageNameA(process, 0, other, &size)) return false;
    return lstrcmpiA(own, other) == 0;
}

// Ends the running game that owns a window of the game's class. Only a
// process running this same program file is ended; false when there is one
// that cannot be ended.
bool EndRunningGame()
{
    HWND running = FindWindowA(GAME_WINDOW_CLASS, nullptr);
    if (!running) return true;
    DWORD id = 0;
    GetWindowThreadProcessId(running, &id);
    // The query right is what QueryFullProcessImageNameA needs, and SYNCHRONIZE is what the wait
    // needs. A process that cannot be opened with these rights is reported as one that cannot be
    // ended.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
    if (!process) return false;
    const bool same = SameProgramFile(process);
    if (same) {
        TerminateProcess(process, 0);
        // The wait gives the old process up to 500 ms to go away. If it takes longer, the result
        // is still true and the start-up carries on.
        WaitForSingleObject(process, 500);
    }
    CloseHandle(process);
    return same;
}

// Does nothing on a null handle and clears the handle after closing it, so a second call also does
// nothing. This lets every failure path in GameMain call it.
void ReleaseGameMutex(HANDLE* mutex)
{
    if (!*mutex) return;
    ReleaseMutex(*mutex);
    CloseHandle(*mutex);
    *mutex = nullptr;
}

// The single-instance guard: false when this start ends here.
bool TakeGameMutex(HANDLE* mutex)
{
    *mutex = CreateMutexA(nullptr, FALSE, GAME_MUTEX_NAME);
    // GetLastError is read right after CreateMutexA. ERROR_ALREADY_EXISTS means another process
    // created the name first; the handle returned still refers to that same mutex.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
    const int answer = MesBox("既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the game?",
                              "二重起動", MB_YESNO);
    // Any answer but Yes ends this start and gives up the handle.
    if (answer != IDYES) {
        ReleaseGameMutex(mutex);
        return false;
    }
    // After Yes, the running copy is ended and this start keeps the mutex handle it already holds.
    if (EndRunningGame()) return true;
    MesBox("プログラムの終了に失敗しました。", "二重起動", MB_OK);
    ReleaseGameMutex(mutex);
    return false;
}

bool RegisterGameClass(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = VIEW_MAIN::StaticWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(GAME_ICON_ID));
    wc.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(GAME_ICON_ID));
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = GAME_WINDOW_CLASS;
    return RegisterClassExA(&wc) != 0;
}

HWND CreateGameWindow(HINSTANCE instance)
{
    g_View.SetWndProc(0, nullptr, &g_WindowList);
    // SetSizeInfo works out the outer size for a client of GAME_WIDTH x GAME_HEIGHT with this
    // style. The right and bottom of m_rcWindow are then passed to CreateWindowExA as the width
    // and height.
    g_View.SetSizeInfo(GAME_WIDTH, GAME_HEIGHT, 100, 100, GAME_WIDTH, GAME_HEIGHT, GAME_WINDOW_STYLE, 0, 0, 0, 0, 0);
    HWND hwnd = CreateWindowExA(0, GAME_WINDOW_CLASS, "", GAME_WINDOW_STYLE, 100, 100, g_View.m_rcWindow.right,
                                g_View.m_rcWindow.bottom, nullptr, nullptr, instance, nullptr);
    if (hwnd) g_View.m_hWnd = hwnd;
    return hwnd;
}

namespace {

// The scene manager's music requests are played by the window thread.
void SendBgmToWindow(int kind) { SendMessageA(g_hMainWnd, WM_GAME_BGM, (WPARAM)kind, 0); }

}  // namespace

// Starts the game-loop thread and waits until it can take messages.
bool StartGameLoop()
{
    // The hook is set before the thread starts, so even the first music request goes to the window
    // thread. Because the hook uses SendMessage, the game loop waits until the music has been
    // handled.
    g_lpfnSendBgmRequest = SendBgmToWindow;
    if (!g_GameLoopThread.Start(GameLoop, nullptr)) return false;
    // PostThreadMessage fails until the new thread has a message queue. The loop retries every
    // millisecond and gives up only when the thread's handle is no longer in a timeout state, that
    // is, when the thread has ended or the wait failed.
    while (!PostThreadMessageA(g_GameLoopThread.m_dwThreadID, WM_APP, 0, 0)) {
        if (WaitForSingleObject(g_GameLoopThread.m_hThread, 1) != WAIT_TIMEOUT) return false;
    }
    return true;
}

int RunMessageLoop()
{
    // The frames run on the game-loop thread; this one only answers
    // messages, so it sleeps until one comes rather than polling, and a key
    // or a close is taken the moment it arrives.
    MSG msg = {};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    ECSP("MainLoop WM_QUIT!");
    // The exit code carried by WM_QUIT; PostQuitMessage(0) in WM_DESTROY gives 0. A GetMessage
    // error of -1 also ends the loop.
    return (int)msg.wParam;
}

// ---- start-up steps ----

bool CheckDataFolder()
{
    // The path is relative to the current directory. A missing folder and a plain file named data
    // both stop the start-up.
    const DWORD attributes = GetFileAttributesA("data");
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    WriteReportBox("データ（「data」フォルダ）が存在しません！ゲームを中止します。");
    return false;
}

void CreateWorkingFolders()
{
    // CreateDirectoryA fails without harm on a folder that already exists. It does not create
    // intermediate folders, so each parent is listed before its children.
    static const char* const folders[] = {"user_data", "data", "data\\database", "data\\stg", "data\\random_name",
                                          "csv", "image", "image\\back", "image\\picture", "wave", "bgm"};
    for (const char* folder : folders) CreateDirectoryA(folder, nullptr);
}

void ReadSystemSettings()
{
    // Defaults are set first so that keys missing from the file keep them. After a failed read the
    // defaults are set again, so no half-read values remain.
    SetSystemIniDefaults(&g_SysIni, &g_System.m_Ini);
    if (ReadSystemIni("System.ini", &g_SysIni, &g_System.m_Ini)) return;
    WriteReportBox("System.ini の読み込みに失敗しました！\nSystem.ini のバージョンが古い可能性があります。");
    SetSystemIniDefaults(&g_SysIni, &g_System.m_Ini);
}

void SetFrameRate()
{
    // Only WindowMode 0 runs full screen. Mode 2 is the window the player can resize, as
    // CheckScreenMode and RestoreWindowPlacement show.
    g_bWindowed = g_SysIni.WindowMode != 0;
    const FRAME_RATE_INFO rate = DeriveFrameRate(&g_SysIni);
    g_SceneManager.m_nFrameRate = rate.nFrameRate;
    g_SceneManager.m_dFrameRatio = rate.dFrameRatio;
    g_SceneManager.m_dTimeScale = rate.dTimeScale;
    g_SceneManager.m_nFadeFrames = rate.nFadeFrames;
    // Repeat timing is counted in frames, so it is set together with the rate those frames run at.
    // Only input 0 receives it.
    g_Input.At(0).SetRepeat(rate.nRepeatDelay, rate.nRepeatInterval);
    g_Input.At(0).SetRepeatFrameRate(rate.nFrameRate);
}

bool CheckScreenMode(HWND hwnd)
{
    HDC dc = GetDC(hwnd);
    // The desktop's depth is read before the display is opened, so it reflects the mode the
    // desktop is running in.
    const int desktopBpp = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(hwnd, dc);
    SCREEN_MODE_ERROR error;
    g_nScreenBpp = ChooseScreenBpp(g_SysIni, desktopBpp, &error);
    if (error != SCREEN_MODE_OK) {
        // error indexes g_ScreenModeErrorText, which has three entries, one for each enum value
        // from 0 to 2.
        ErrorBox(g_ScreenModeErrorText[error]);
        return false;
    }
    if (g_bWindowed && g_SysIni.WindowMode == 2) {
        // The sizing frame is wider than the one the window was made with:
        // the client area is made the whole picture again.
        g_View.AddStyle(WS_THICKFRAME);
        g_View.SetClientSize(GAME_WIDTH, GAME_HEIGHT);
    }
    return true;
}

bool OpenDisplay(HWND hwnd)
{
    InitCommonControls();
    g_View.SetWndProc(0, nullptr, &g_WindowList);
    // g_hMainWnd is set before the display, music and sounds are opened, because PlaySE and the
    // music requests send their messages to it.
    g_hMainWnd = hwnd;
    const int vsync = g_SysIni.VSync != 0;
    if (!DDInit(g_SysIni.Direct3DMode, hwnd, GAME_WIDTH, GAME_HEIGHT, g_nScreenBpp, vsync, g_bWindowed, 1, 60, vsync,
                g_Surfaces, g_ImageTable, IMAGE_COUNT)) {
        ECSP("DDInit失敗");
        return false;
    }
    if (lpDTCon)
        lpDTCon->strTexFailMessage =
            "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。";
    return true;
}

void RestoreWindowPlacement(int* nCmdShow)
{
    // In full screen, or with no saved placement, the window keeps the centred position that
    // GameMain gave it.
    if (!g_bWindowed || !g_WindowInfo.Load(WINDOW_FILE_PATH)) return;
    // Where the player left it, on whichever monitor; the nearest monitor's
    // when that one is gone. The whole window, its title bar too, comes back
    // on the work area: a window the player can size gets a smaller client
    // where its saved one would not fit there with the frame.
    const std::vector<cRect> areas = ReadWorkAreas();
    RECT window = {}, client = {};
    ::GetWindowRect(g_View.m_hWnd, &window);
    ::GetClientRect(g_View.m_hWnd, &client);
    // The frame size is the outer size minus the client size. For example, an outer 656 x 518
    // around a 640 x 480 client gives frameW 16 and frameH 38.
    const int frameW = (window.right - window.left) - client.right;
    const int frameH = (window.bottom - window.top) - client.bottom;
    int x = g_WindowInfo.m_nX, y = g_WindowInfo.m_nY;
    // Mode 2 restores the saved client position and size, shrunk where needed to fit. The other
    // windowed mode keeps its fixed size and is only moved.
    if (g_SysIni.WindowMode == 2) {
        int width = g_WindowInfo.m_nWidth, height = g_WindowInfo.m_nHeight;
        FitInWorkAreas(&x, &y, &width, &height, frameW, frameH, areas);
        g_View.SetClientRect(x, y, width, height);
    } else {
        PlaceInWorkAreas(&x, &y, window.right - window.left, window.bottom - window.top, areas);
        g_View.MoveWindow(x, y);
    }
    // Maximizing goes through the show command after the normal rectangle has been set, so
    // un-maximizing returns the window to the saved rectangle.
    if (g_WindowInfo.m_bMaximized) *nCmdShow = SW_MAXIMIZE;
}

void OpenSoundEffects(HWND hwnd)
{
    // The table holds the system sounds, then sound-list entries from 1 on; the max keeps a size
    // for an empty list. With SYSTEM_SOUND_COUNT 18 and 5 list entries, the size is 18 - 1 + 5 =
    // 22, and slots 18..21 take entries 1..4. PlaySEData(n) sends slot n + 17 to match this.
    const int listCount = std::max(g_Database.m_SoundList.Count(), 1);
    const int size = SYSTEM_SOUND_COUNT - 1 + listCount;
    g_SoundNames.clear();
    g_SoundNames.Resize(size);
    g_SoundTable.clear();
    g_SoundTable.Resize(size);
    for (int i = 0; i < size; ++i) {
        // Entry 0 of the sound list is not used: the database sounds start at 18.
        const STRING_CLASS& name = i < SYSTEM_SOUND_COUNT
                                       ? g_System.m_SeFile.At(i)
                                       : g_Database.m_SoundList.At(i - SYSTEM_SOUND_COUNT + 1).m_sPath;
        SE_INFO& info = g_SoundNames[i];
        // snprintf with %s cuts a long path to the field's size and always ends it with a
        // terminator.
        std::snprintf(info.szFileName, sizeof(info.szFileName), "%s", name.c_str());
        info.nRingSize = 1;
        info.nVolume = 0;
    }
    // A sound device that fails to open is only reported. The start-up goes on, and InitSoundTable
    // still runs.
    if (!DS_Init(hwnd, 22050, 8, 1)) {
        WriteReport("DSInit Err");
        ECSP("DS_Init失敗！");
    }
    // The volume comes from the options, so g_Option.Load must run before this.
    InitSoundTable(&g_SoundTable, &g_SoundNames, g_Option.GetVolumeDb());
}

bool InitFonts()
{
    // The face must be set before InitAll builds the fonts from it.
    SetFontFace(GetFontName(g_System.m_nFont));
    if (!Font::InitAll(g_Fonts, g_FontRows, GAME_FONT_COUNT)) return false;
    g_Fonts[FONT_TEXT].m_bCenter = g_System.m_bFontFixed;
    return true;
}

void ReadKeyConfig()
{
    // Every input gets its button masks and the address of the one shared g_KeyConfig. Filling
    // g_KeyConfig afterwards reaches all inputs at once.
    for (INPUT_CLASS& input : g_Input) {
        input.InitButtonMasks();
        input.m_lpKeyConfig = &g_KeyConfig;
    }
    if (!LoadKeyConfig(KEY_CONFIG_FILE_PATH, &g_KeyConfig)) DefaultKeyConfig(&g_KeyConfig);
}

}  // namespace

// A notice of kind 1 with value 1 is the start; a notice of kind 0 carries the end value.
void NotifyEditorStart() { SendEditorNotice(1, 1); }
void NotifyEditorEnd(int value) { SendEditorNotice(0, value); }

bool InitGame(int nCmdShow)
{
    // The 1 ms timer resolution stays in force for the whole run. The millisecond count seeds
    // rand.
    timeBeginPeriod(1);
    g_bTimerPeriodSet = 1;
    std::srand(timeGetTime());
    g_nDataVersion = DATA_VERSION;
    g_bFixUpOnRead = 1;
    g_bNewerFile = 0;

    if (!CheckDataFolder()) return false;
    CreateWorkingFolders();
    if (g_bTestPlayMode) LoadGameTestPlay();
    ReadRandomNameFiles(g_RandomNames);
    if (!g_Database.LoadFiles()) return false;
    if (!LoadGameRecord(&g_System, SYSTEM_FILE_PATH)) return false;
    // The roster holds its free entries from the start: the debug keys of
    // test play look at it before any game is begun or loaded.
    ResetRoster(g_Roster);
    ReadSystemSettings();
    SetFrameRate();

    // The window exists here but is not yet shown; ShowWindow runs below, once its mode, display
    // and placement are settled.
    HWND hwnd = g_View.m_hWnd;
    if (!CheckScreenMode(hwnd)) return false;
    if (!OpenDisplay(hwnd)) return false;
    RestoreWindowPlacement(&nCmdShow);
    // From here on the window procedure may add the size menu.
    g_View.m_bPlaced = 1;
    ShowWindow(hwnd, nCmdShow);
    WriteDisplayInfo(1);
    ECSP("DDInit成功");

    const unsigned char* key = g_System.m_byColorKey;
    DDSetTransmit(key[0], key[1], key[2]);
    ECSP("1");
    ECSP("2");
    // The loading picture is loaded on its own and shown first, so the screen is not blank while
    // the rest of the start-up images load.
    const int loading[] = {IMG_LOADING};
    DDLoadSurfaceSet(g_Surfaces, loading, 1);
    ShowLoadingScreen();
    if (!DDLoadSurfaceSet(g_Surfaces, g_StartupImageList, STARTUP_IMAGE_COUNT)) return false;
    ApplyWindowColor(g_Party);
    MakeActedCharaSheet(&g_Surfaces[IMG_MAPCHARA_ACTED]);
    ECSP("2.5");
    if (!InitFonts()) return false;
    g_Option.Load(OPTION_FILE_PATH);

    // Full screen switches DirectMusic off in the settings before the music player reads them.
    if (!g_bWindowed) g_SysIni.Midi_DirectMusic = 0;
    // With music off in the options the player is never initialised, and PlaySceneBgm then returns
    // without doing anything.
    if (g_Option.m_bBgm) g_BgmPlay.Init(2, g_SceneBgmOgg, g_SceneBgmMidi, SCENE_BGM_SLOTS, g_SysIni.Midi_DirectMusic);
    OpenSoundEffects(hwnd);
    ECSP("3");
    ReadKeyConfig();
    if (!LoadGameDatabaseFiles()) return false;
    g_SaveFileInfo.clear();
    g_SaveFileInfo.Resize(SAVE_SLOT_COUNT);
    BuildCharaTextures();
    SetWindowTextA(hwnd, g_System.m_GameName.c_str());
    ECSP("4");
    return true;
}

void UnInitGame()
{
    // The font count is reported only while a display context exists.
    FastFont* fullSheet = g_Fonts[FONT_TEXT].m_lpFastFont_FullAdd;
    if ((lpDTCon || lpDDCon) && fullSheet) WriteReport("Font16 : %d", fullSheet->m_nCount);
    if (g_bTimerPeriodSet) {
        timeEndPeriod(1);
        g_bTimerPeriodSet = 0;
    }
    DS_Uninit();
    g_BgmPlay.Uninit();
    g_SceneManager.DeleteAll();
    ReleaseCharaTextures();
    for (Font& font : g_Fonts) font.Release();
    // A windowed run shuts down the whole display layer; full screen only releases its resources.
    if (g_bWindowed)
        DDUnInit();
    else
        DDReleaseAll();
}

void SetGameGuardReaction() { g_bGuardDestroysMainWnd = 0; }

int GameMain(HINSTANCE instance, int nCmdShow)
{
    SetGameGuardReaction();
    ECInit(0, "EC_Game.txt");
    // A show command of exactly SW_SHOW marks a test-play start.
    g_bTestPlayMode = nCmdShow == SW_SHOW;
    if (!InitReportFileOrSay("Report_Game.txt")) {
        // The editor that started a test play waits for its end.
        if (g_bTestPlayMode) NotifyEditorEnd(0);
        return 0;
    }
    WriteReport("App : ver %s", "461");
    WriteSystemInfo();
    ECSP("C");

    HANDLE mutex = nullptr;
    // A second start that is not allowed to go on ends here with exit code 0.
    if (!TakeGameMutex(&mutex)) return 0;
    ECSP("D");
    if (!RegisterGameClass(instance)) {
        ReleaseGameMutex(&mutex);
        return 0;
    }
    ECSP("E");
    HWND hwnd = CreateGameWindow(instance);
    if (!hwnd) {
        ErrorBox("ウインドウが生成出来ません！");
        if (g_bTestPlayMode) NotifyEditorEnd(0);
        ReleaseGameMutex(&mutex);
        return 0;
    }
    ECSP("F");
    // The window is centred before InitGame, so a full-screen run, or a run with no saved
    // placement, keeps this position.
    g_View.CenterOnDesktop();
    ECSP("G");
    if (g_bTestPlayMode) NotifyEditorStart();
    ECSP("H");

    bool started = InitGame(nCmdShow);
    if (started) {
        // Set before the thread starts; OnClose saves the window placement only when this flag is
        // set.
        g_bGameLoopStarted = 1;
        started = StartGameLoop();
        // A game loop that cannot run ends the start-up like any failure.
        if (!started) WriteReport("GameLoop : スレッドを開始できません");
    }
    // The end notice goes out before UnInitGame, while the window still exists, because the notice
    // passes g_View.m_hWnd.
    if (!started) {
        if (g_bTestPlayMode) NotifyEditorEnd(0);
        UnInitGame();
        ReleaseGameMutex(&mutex);
        return 0;
    }
    ECSP("J");

    // Blocks until WM_QUIT, which WM_DESTROY posts after OnClose has ended both worker threads.
    const int exitCode = RunMessageLoop();
    if (g_bTestPlayMode) NotifyEditorEnd(1);
    UnInitGame();
    ECSP("UnInitGame後");
    ReleaseGameMutex(&mutex);
    ECSP("ReleaseMutex後");
    return exitCode;
}
