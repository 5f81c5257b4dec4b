// Runs the real game program from a folder of its own holding the fixture
// project, beside a stand-in of the editor's window that records the
// test-play notices, and answers the program's message boxes.
#pragma once

#include <windows.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ComeUp.h"
#include "tests/TestFiles.h"

namespace gametest {

namespace fs = std::filesystem;

// The editor's frame window as the game looks for it: class and title.
class EditorStandIn {
public:
    struct Notice {
        ULONG_PTR kind;
        int value;
        bool reportHadDisplay;  // the game's report already held the display block
    };
    std::vector<Notice> m_Notices;
    std::string m_ReportPath;

    EditorStandIn()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "Halvatorn2_Editor";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowExA(0, "Halvatorn2_Editor", "Halvatorn2", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        s_lpCurrent = this;
    }
    ~EditorStandIn()
    {
        DestroyWindow(m_hWnd);
        s_lpCurrent = nullptr;
    }

private:
    HWND m_hWnd;
    static inline EditorStandIn* s_lpCurrent = nullptr;
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_COPYDATA && s_lpCurrent) {
            const COPYDATASTRUCT* data = (const COPYDATASTRUCT*)lParam;
            int value = -1;
            if (data->cbData == 4) value = *(const int*)data->lpData;
            // The game waits in SendMessage: its report shows how far it got.
            const bool display = ReadAllText(s_lpCurrent->m_ReportPath).find("Mode : Window") != std::string::npos;
            s_lpCurrent->m_Notices.push_back({data->dwData, value, display});
            return TRUE;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
};

inline void PumpFor(DWORD ms) { PassTime(ms); }

// The ids of a process's threads, as the system lists them now.
inline std::vector<DWORD> ThreadsOf(DWORD pid)
{
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == pid) ids.push_back(entry.th32ThreadID);
    CloseHandle(snapshot);
    return ids;
}

// A key typed into the focused game window: held for a few frames, then let
// go, then time for the game to answer it.
inline void Type(WORD vk, DWORD settle = 400, DWORD hold = 120)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    if (vk >= VK_LEFT && vk <= VK_DOWN) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &in, sizeof(in));
    PumpFor(hold);
    in.ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof(in));
    PumpFor(settle);
}

// Pictures of the screen go into the test's folder unless a folder is named.
inline void ShotsIntoTheTestFolder()
{
    static std::string setting;
    if (std::getenv("Q2_SHOT_DIR")) return;
    setting = "Q2_SHOT_DIR=" + std::filesystem::current_path().string();
    _putenv(setting.c_str());
}

// A message box of the process: its caption and text.
struct ShownBox {
    HWND hWnd = nullptr;
    std::string caption;
    std::string text;
};

struct BoxSearch {
    DWORD pid;
    ShownBox box;
};

inline BOOL CALLBACK FindBoxOf(HWND hwnd, LPARAM lParam)
{
    BoxSearch* search = (BoxSearch*)lParam;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof(cls));
    if (pid != search->pid || std::string(cls) != "#32770" || !IsWindowVisible(hwnd)) return TRUE;
    char text[1024] = {};
    GetWindowTextA(hwnd, text, sizeof(text));
    search->box.hWnd = hwnd;
    search->box.caption = text;
    GetDlgItemTextA(hwnd, 0xFFFF, text, sizeof(text));
    search->box.text = text;
    return FALSE;
}

// A box of the process, once it shows; none when the process (where its
// handle is given) ended first. A short wait tells that no box comes.
inline ShownBox WaitForBoxOf(DWORD pid, DWORD ms = kComeUpMs, HANDLE process = nullptr)
{
    BoxSearch search = {pid, {}};
    WaitUntil(
        [&] {
            EnumWindows(FindBoxOf, (LPARAM)&search);
            return search.box.hWnd || (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0);
        },
        ms, 20);
    return search.box;
}

// One run of the game program in its own folder.
class GameRun {
public:
    std::string m_Dir;
    PROCESS_INFORMATION m_Process = {};

    enum PROJECT { FIXTURE, TEMPLATE, EARLIER_RUN };

    // A folder holding the program, its player libraries, the pictures,
    // sounds and songs, and the fixture project or a new author's project
    // (the template and the shipped "System.ini"); or the folder of an
    // earlier run as it is.
    explicit GameRun(const std::string& name, PROJECT project = FIXTURE)
    {
        const bool fresh = project != EARLIER_RUN;
        const fs::path dir = fs::absolute(name);
        m_Dir = dir.string();
        if (!fresh) return;
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path exe(Q2_GAME_EXE);
        fs::copy_file(exe, dir / exe.filename());
        for (const char* lib : {"Vox.dll", "GuruGuruSMF4.dll"})
            fs::copy_file(exe.parent_path() / lib, dir / lib);
        for (const char* folder : {"image", "wave", "bgm"})
            fs::copy(fs::path(Q2_DIST_DIR) / folder, dir / folder, fs::copy_options::recursive);
        const fs::path source = project == TEMPLATE ? fs::path(Q2_DIST_DIR) : fs::path(Q2_FIXTURE_DIR);
        fs::copy(source / (project == TEMPLATE ? "default" : "data"), dir / "data", fs::copy_options::recursive);
        fs::copy_file(source / "System.ini", dir / "System.ini");
    }
    ~GameRun()
    {
        if (m_Process.hProcess) {
            if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(m_Process.hProcess, 9);
            CloseHandle(m_Process.hProcess);
            CloseHandle(m_Process.hThread);
        }
    }
    std::string Path(const char* relative) const { return m_Dir + "\\" + relative; }

    bool Start(WORD show)
    {
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = show;
        std::string command = "\"" + Path("Quorvel2_Game.exe") + "\"";
        return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, m_Dir.c_str(), &si,
                              &m_Process) != 0;
    }
    // The game window once start-up has finished: the game's title is set
    // last. Null when the program ended first.
    HWND WaitForWindow(DWORD ms = kComeUpMs)
    {
        HWND found = nullptr;
        WaitUntil(
            [&] {
                for (HWND hwnd = nullptr; (hwnd = FindWindowExA(nullptr, hwnd, "Halvatorn2", nullptr));) {
                    DWORD pid = 0;
                    GetWindowThreadProcessId(hwnd, &pid);
                    char title[64] = {};
                    if (pid == m_Process.dwProcessId && GetWindowTextA(hwnd, title, sizeof(title)) > 0)
                        return (found = hwnd) != nullptr;
                }
                return Ended();
            },
            ms, 20);
        return found;
    }
    // A box of the program; none when the program ended first.
    ShownBox WaitForBox(DWORD ms = kComeUpMs) { return WaitForBoxOf(m_Process.dwProcessId, ms, m_Process.hProcess); }
    static void Answer(const ShownBox& box, int id) { PostMessageA(box.hWnd, WM_COMMAND, (WPARAM)id, 0); }
    bool Ended() { return WaitForSingleObject(m_Process.hProcess, 0) == WAIT_OBJECT_0; }
    // The exit code once the process has ended, else -1.
    int WaitForEnd(DWORD ms = kComeUpMs)
    {
        WaitUntil([this] { return Ended(); }, ms, 20);
        DWORD code = (DWORD)-1;
        if (Ended()) GetExitCodeProcess(m_Process.hProcess, &code);
        return (int)code;
    }
    std::string Report() const { return ReadAllText(Path("Report_Game.txt")); }
};

}  // namespace gametest
