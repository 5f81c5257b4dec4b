#include "editor/TestPlay.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "editor/DlgMain.h"
#include "editor/DlgTestPlay.h"
#include "editor/EditorApp.h"
#include "editor/MainHooks.h"
#include "editor/StringBlock.h"
#include "editor/ViewMain.h"
#include "editor/resources/TestPlayIds.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/TestPlay.h"

unsigned g_nTestPlayTime = 0;
DWORD(WINAPI* g_lpfnTestPlayClock)() = timeGetTime;

namespace {

const unsigned kRepeatMs = 3000;
const wchar_t kGameMark[] = L"GAME";
const char kDoubleStart[] =
    "二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージョンが合っていない可能性があります。";

// The game this editor started, so that a game that ended without its end
// notice (a crash, or killed) does not block test play for good.
HANDLE g_hGameProcess = nullptr;

void ForgetGameProcess()
{
    if (g_hGameProcess) CloseHandle(g_hGameProcess);
    g_hGameProcess = nullptr;
}

int GameProcessEnded() { return g_hGameProcess && WaitForSingleObject(g_hGameProcess, 0) == WAIT_OBJECT_0; }

int NameFound(const char* path)
{
    WIN32_FIND_DATAA data;
    const HANDLE find = FindFirstFileA(path, &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    FindClose(find);
    return 1;
}

// A path that does not fit the buffer with its terminator is not taken.
int CopyPath(char* path, const std::string& source)
{
    if (source.size() >= MAX_PATH) return 0;
    std::memcpy(path, source.c_str(), source.size() + 1);
    return 1;
}

// The module is mapped as data only: none of its code runs, and its imports
// are not loaded.
int HasGameMark(const std::string& fullPath)
{
    const HMODULE module =
        LoadLibraryExA(fullPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return 0;
    wchar_t* text = LoadStringResource(module, 1);
    const int match = text && std::wcscmp(text, kGameMark) == 0;
    delete[] text;
    FreeLibrary(module);
    return match;
}

int WorkingFolder(char* folder)
{
    const DWORD n = GetCurrentDirectoryA(MAX_PATH, folder);
    return n > 0 && n < MAX_PATH;
}

void Refuse(const char* text)
{
    ErrorBoxF("%s", text);
    bTestPlay = 0;
}

// The open stage and the event palette are written before the game reads
// them; undo does not reach back across a test play. 0 when the stage could
// not be written (the author has been told).
int SaveForTestPlay(DLG_MAIN* main)
{
    cStageEditState& state = g_StageEditState;
    if (state.m_StagePath.empty()) {
        Refuse("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
        return 0;
    }
    if (!main->SaveStage(1)) {
        Refuse("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
        return 0;
    }
    main->SaveEventPalette();
    state.m_bStageChanged = 0;
    state.ClearHistory();
    main->UpdateUndoButtons();
    main->UpdateUndoMenu();
    return 1;
}

// "open", no parameters, the working folder, and SW_SHOW: the game takes
// exactly this show command as the mark of a test play.
int LaunchGame(const char* path)
{
    SHELLEXECUTEINFOA info;
    std::memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = g_hMainWnd;
    info.lpVerb = "open";
    info.lpFile = path;
    info.nShow = SW_SHOW;
    const BOOL ok = ShellExecuteExA(&info);
    if (!ok || (INT_PTR)info.hInstApp <= 32) {
        if (info.hProcess) CloseHandle(info.hProcess);
        return 0;
    }
    ForgetGameProcess();
    g_hGameProcess = info.hProcess;
    return 1;
}

DLG_CLASS* NewTestPlayDlg(DLG_MAIN* main)
{
    return new (std::nothrow) DLG_TESTPLAY(IDD_TESTPLAY, main, WNDKIND_DIALOG, &g_WindowList);
}

}  // namespace

int ListExeFiles(VECTOR_CLASS<STRING_CLASS>* list)
{
    char folder[MAX_PATH];
    if (!WorkingFolder(folder)) return 0;
    char pattern[MAX_PATH + 8];
    std::snprintf(pattern, sizeof(pattern), "%s\\*.exe", folder);
    WIN32_FIND_DATAA data;
    const HANDLE find = FindFirstFileA(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    do {
        list->push_back(STRING_CLASS(data.cFileName));
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return 1;
}

wchar_t* LoadStringResource(HMODULE module, unsigned id)
{
    const HRSRC found = FindResourceExA(module, (LPCSTR)RT_STRING, MAKEINTRESOURCEA(id / 16 + 1), LANG_USER_DEFAULT);
    if (!found) return nullptr;
    const HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return nullptr;
    const unsigned char* block = (const unsigned char*)LockResource(loaded);
    std::u16string text;
    if (!ReadStringBlockEntry(block, SizeofResource(module, found), id % 16, &text)) return nullptr;
    wchar_t* copy = new (std::nothrow) wchar_t[text.size() + 1];
    if (!copy) return nullptr;
    for (size_t i = 0; i < text.size(); ++i) copy[i] = (wchar_t)text[i];
    copy[text.size()] = 0;
    return copy;
}

int SearchGameProgram(char* path)
{
    VECTOR_CLASS<STRING_CLASS> names;
    if (!ListExeFiles(&names)) return 0;
    char folder[MAX_PATH];
    if (!WorkingFolder(folder)) return 0;
    for (const STRING_CLASS& name : names) {
        if (!HasGameMark(std::string(folder) + "\\" + name)) continue;
        if (CopyPath(path, name)) return 1;
    }
    return 0;
}

int FindGameProgram(char* path)
{
    const cTestPlay& settings = g_TestPlay;
    if (settings.m_bAutoFind == 0) {
        if (CopyPath(path, settings.m_GamePath) && NameFound(path)) return 1;
    } else if (settings.m_bAutoFind == 1) {
        if (SearchGameProgram(path)) return 1;
    }
    path[0] = '\0';
    return 0;
}

int StartTestPlayFrom(DLG_MAIN* main)
{
    char path[MAX_PATH] = "";
    if (!FindGameProgram(path)) {
        ErrorBoxF("%s", "ゲームプログラムが見つかりません！");
        return 0;
    }
    if (bTestPlay && GameProcessEnded()) {
        ForgetGameProcess();
        bTestPlay = 0;
    }
    if (bTestPlay) {
        // Unsigned, so the difference holds across the counter's wrap.
        if ((unsigned)g_lpfnTestPlayClock() - g_nTestPlayTime < kRepeatMs) return 0;
        ErrorBoxF("%s", kDoubleStart);
        return 0;
    }
    g_nTestPlayTime = (unsigned)g_lpfnTestPlayClock();
    bTestPlay = 1;
    if (g_StageEditState.m_bStageOpen && !SaveForTestPlay(main)) return 0;
    if (!LaunchGame(path)) {
        bTestPlay = 0;
        MesBoxOwner(g_hMainWnd, "ゲームプログラムが呼び出せません！", "エラー", MB_OK);
        return 0;
    }
    g_bAppActive = 0;
    return 1;
}

HANDLE TestPlayProcess() { return g_hGameProcess; }

void InstallTestPlayHooks()
{
    g_MainHooks.lpfnStartTestPlay = StartTestPlayFrom;
    g_MainHooks.lpfnNewTestPlayDlg = NewTestPlayDlg;
}
