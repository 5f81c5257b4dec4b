// The real editor program run from a test in the current folder, driven
// from outside as a user would: its windows found by class and caption, its
// boxes answered.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "editor/resources/MainIds.h"
#include "tests/ComeUp.h"
#include "tests/common/FileDialogTyping.h"

// What the distribution folder dist ships, copied into the current folder,
// with its template project as the project, as an author has it after the
// first start.
inline void CopyDistributionWithProject(const std::string& dist)
{
    namespace fs = std::filesystem;
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(dist + "/" + item, item, fs::copy_options::recursive);
    fs::copy("default", "data", fs::copy_options::recursive);
}

// One run of the program in the current folder.
class EditorRun {
public:
    PROCESS_INFORMATION m_Info = {};

    bool Start()
    {
        const std::string exe = std::filesystem::absolute("Quorvel2.exe").string();
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        std::string command = "\"" + exe + "\"";
        return CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &m_Info) != 0;
    }
    ~EditorRun()
    {
        if (!m_Info.hProcess) return;
        if (Running()) TerminateProcess(m_Info.hProcess, 99);
        WaitForSingleObject(m_Info.hProcess, 10000);
        CloseHandle(m_Info.hProcess);
        CloseHandle(m_Info.hThread);
    }
    bool Running() { return WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT; }
    // The exit code, or -1 when it did not end in time.
    int WaitForExit(DWORD ms = kComeUpMs)
    {
        if (WaitForSingleObject(m_Info.hProcess, ms) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_Info.hProcess, &code);
        return (int)code;
    }

    // The main window after a new stage, which the editor makes anew, or null.
    HWND NewStage(HWND main)
    {
        if (!main) return nullptr;
        PostMessageA(main, WM_COMMAND, ID_STAGE_NEW, 0);
        return WaitForWindow("#32770", "Halvatorn2", main);
    }

    // A shown top-level window of this process as things are now, or null.
    HWND FindWindowNow(const char* className, const char* caption)
    {
        Search search = {m_Info.dwProcessId, className, caption, nullptr, nullptr};
        EnumWindows(Match, (LPARAM)&search);
        return search.found;
    }
    // A top-level window of this process other than the one passed over;
    // null when the program ended first.
    HWND WaitForWindow(const char* className, const char* caption, HWND passOver = nullptr)
    {
        Search search = {m_Info.dwProcessId, className, caption, passOver, nullptr};
        WaitUntil([&] {
            EnumWindows(Match, (LPARAM)&search);
            return search.found || !Running();
        });
        return search.found;
    }
    // Closes the editor as its author does: the frame's close, and "yes" to
    // its question. The exit code; -1 when the frame or the question did not
    // come, or the program did not end.
    int Quit()
    {
        HWND frame = WaitForWindow("Halvatorn2_Editor", "Halvatorn2");
        if (!frame) return -1;
        PostMessageA(frame, WM_CLOSE, 0, 0);
        if (!Answer("終了確認", "終了しますか？", IDYES)) return -1;
        return WaitForExit();
    }
    // Waits for the box with that caption, checks its text and presses the
    // button; false when no such box came.
    bool Answer(const char* caption, const std::string& text, int button)
    {
        HWND box = WaitForWindow("#32770", caption);
        if (!box) return false;
        Sleep(100);
        EXPECT_NE(std::string::npos, BoxText(box).find(text)) << caption << ": " << BoxText(box);
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(box, button));
        return true;
    }

private:
    struct Search {
        DWORD pid;
        const char* className;
        const char* caption;
        HWND passOver;
        HWND found;
    };
    static BOOL CALLBACK Match(HWND hWnd, LPARAM param)
    {
        Search* search = (Search*)param;
        DWORD pid = 0;
        GetWindowThreadProcessId(hWnd, &pid);
        char className[64] = "", caption[256] = "";
        GetClassNameA(hWnd, className, sizeof(className));
        GetWindowTextA(hWnd, caption, sizeof(caption));
        if (pid != search->pid || hWnd == search->passOver || !IsWindowVisible(hWnd)) return TRUE;
        if (std::string(className) != search->className) return TRUE;
        if (search->caption && std::string(caption) != search->caption) return TRUE;
        search->found = hWnd;
        return FALSE;
    }
    static BOOL CALLBACK AppendText(HWND child, LPARAM param)
    {
        char text[512] = "";
        GetWindowTextA(child, text, sizeof(text));
        *(std::string*)param += text;
        return TRUE;
    }
    static std::string BoxText(HWND box)
    {
        std::string text;
        EnumChildWindows(box, AppendText, (LPARAM)&text);
        return text;
    }
};

// The window active on the thread of another program's window.
inline HWND ActiveOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndActive;
}

// What a test does with the process of a game the editor started: wait for
// it, read its exit code and end it.
const DWORD kGameAccess = SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE;

// The game the editor started: its process, found by its window.
struct StartedGame {
    HWND window = nullptr;
    DWORD pid = 0;
    HANDLE process = nullptr;
    // A game a failed check left running would hold the game's one-start
    // lock, and every later start would wait in vain for its window.
    ~StartedGame()
    {
        if (!process) return;
        if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 9);
        CloseHandle(process);
    }
    bool Ended() const { return !process || WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }
    bool WaitForEnd(DWORD ms = kComeUpMs) const { return !process || WaitForSingleObject(process, ms) == WAIT_OBJECT_0; }
};

// Waits for a game process the editor started (found by the game window's
// class or by a box of a process that is neither this one nor the editor),
// as long as a start-up on a loaded machine may take.
inline bool FoundStartedGame(StartedGame* game, bool windowExpected, DWORD editorPid)
{
    HWND hwnd = FindWindowA("Halvatorn2", nullptr);
    if (windowExpected && hwnd) {
        char title[64] = {};
        if (GetWindowTextA(hwnd, title, sizeof(title)) > 0) {
            game->window = hwnd;
            GetWindowThreadProcessId(hwnd, &game->pid);
            game->process = OpenProcess(kGameAccess, FALSE, game->pid);
            return true;
        }
    }
    if (!windowExpected) {
        HWND box = nullptr;
        while ((box = FindWindowExA(nullptr, box, "#32770", "エラー"))) {
            DWORD pid = 0;
            GetWindowThreadProcessId(box, &pid);
            if (pid != GetCurrentProcessId() && pid != editorPid && IsWindowVisible(box)) {
                game->pid = pid;
                game->process = OpenProcess(kGameAccess, FALSE, pid);
                return true;
            }
        }
    }
    return false;
}

inline bool FindStartedGame(StartedGame* game, bool windowExpected, DWORD editorPid)
{
    return WaitUntil([&] { return FoundStartedGame(game, windowExpected, editorPid); });
}

// The game's window as it is now, shown, or null. Found by its class alone:
// a new author's game (the template's) has no title.
inline HWND GameWindowNow()
{
    const HWND window = FindWindowA("Halvatorn2", nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

// Waits for the game the editor started to show its window, and takes its
// process; false when none came.
inline bool FindGameByWindow(StartedGame* game)
{
    if (!WaitUntil([&] { return (game->window = GameWindowNow()) != nullptr; })) return false;
    GetWindowThreadProcessId(game->window, &game->pid);
    game->process = OpenProcess(kGameAccess, FALSE, game->pid);
    return game->process != nullptr;
}

// The stage open in the main window saved under a new name, through the
// stage menu's save-as and its file dialog; false when the dialog did not
// come or the file was not written.
inline bool SaveStageAs(HWND main, const char* name)
{
    Typing typing;
    StartTyping(&typing, "保存先のファイルの選択", name);
    PostMessageA(main, WM_COMMAND, ID_STAGE_SAVE_AS, 0);
    EndTyping(&typing);
    return typing.found &&
           WaitUntil([&] { return std::filesystem::exists(std::string("data\\stg\\") + name + ".stg2"); });
}

// A fresh copy of the distribution folder dist started for the first time,
// answered as a new author answers it, with a new stage open: its main
// window, or null.
inline HWND StartOnNewStage(EditorRun& run, const std::string& dist)
{
    namespace fs = std::filesystem;
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(dist + "/" + item, item, fs::copy_options::recursive);
    if (!run.Start() || !run.Answer("デフォルトデータ作成の確認", "デフォルトデータを作成しますか？", IDYES))
        return nullptr;
    HWND battle = run.WaitForWindow("#32770", "戦闘モードの選択");
    if (!battle) return nullptr;
    PostMessageA(battle, WM_COMMAND, MAKEWPARAM(1006, BN_CLICKED), 0);
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    if (!main) return nullptr;
    return run.NewStage(main);
}
