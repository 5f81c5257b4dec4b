// How long the editor takes from its start to a main dialog on the screen,
// on a second start of the template project (no first-run questions), set
// against the start and end of a program that does nothing. Runs in a
// folder of its own below the current one.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int kRuns = 5;

double Ms(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(to.QuadPart - from.QuadPart) * 1000.0 / (double)frequency.QuadPart;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The command line is the quoted path followed by args, so args must start with a space, as in "
// --exit". CreateProcessA may write into the command buffer, so it gets a mutable string.
bool Start(const std::string& exe, const std::string& args, PROCESS_INFORMATION* info)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    std::string command = "\"" + exe + "\"" + args;
    return CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, info) !=
           0;
}

// The process id goes in; found stays null until a window matches.
struct Search {
    DWORD pid;
    HWND found;
};

// Returns TRUE to let EnumWindows continue. It returns FALSE to stop only at a visible standard
// dialog ("#32770") of the started process whose caption begins with the expected 10-character
// title.
BOOL CALLBACK FindMainDialog(HWND hWnd, LPARAM param)
{
    Search* search = (Search*)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    char className[64] = "", caption[64] = "";
    GetClassNameA(hWnd, className, sizeof(className));
    GetWindowTextA(hWnd, caption, sizeof(caption));
    if (pid != search->pid || !IsWindowVisible(hWnd)) return TRUE;
    if (std::strcmp(className, "#32770") != 0 || std::strncmp(caption, "Halvatorn2", 10) != 0) return TRUE;
    search->found = hWnd;
    return FALSE;
}

// Milliseconds from the start to the main dialog; -1 when it did not come.
double TimeEditorStart(const std::string& exe)
{
    PROCESS_INFORMATION info = {};
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    if (!Start(exe, "", &info)) return -1;
    Search search = {info.dwProcessId, nullptr};
    // Polls up to 20000 times with a 1 ms sleep, so it waits at least about 20 seconds before
    // giving up.
    for (int i = 0; i < 20000 && !search.found; ++i) {
        EnumWindows(FindMainDialog, (LPARAM)&search);
        if (!search.found) Sleep(1);
    }
    QueryPerformanceCounter(&to);
    // The time runs to the poll that found the dialog, so it can be one polling interval late.
    double ms = search.found ? Ms(from, to) : -1;
    // Closing the unchanged stage ends the editor without a question.
    if (search.found) PostMessageA(search.found, WM_CLOSE, 0, 0);
    // If the editor has not ended within 20 seconds, it is killed and the run counts as failed.
    if (WaitForSingleObject(info.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(info.hProcess, 1);
        ms = -1;
    }
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    return ms;
}

// The trivial program is this benchmark itself, started with --exit, which returns at once in
// main.
double TimeTrivialProgram(const std::string& exe)
{
    PROCESS_INFORMATION info = {};
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    if (!Start(exe, " --exit", &info)) return -1;
    WaitForSingleObject(info.hProcess, INFINITE);
    QueryPerformanceCounter(&to);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    return Ms(from, to);
}

}  // namespace

int main(int argc, char** argv)
{
    // This is the child run of TimeTrivialProgram: it ends without doing anything.
    if (argc > 1 && std::strcmp(argv[1], "--exit") == 0) return 0;

    const fs::path folder = fs::absolute("editor_start_bench");
    // Starting from an empty folder means no files left by an earlier run can change the start.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string dist = Q2_DIST_DIR;
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(dist + "/" + item, folder / item, fs::copy_options::recursive);
    // The project exists already: a second start.
    fs::copy(folder / "default", folder / "data", fs::copy_options::recursive);
    // Children are started with no working directory given, so they inherit this one and the
    // editor finds its project here.
    SetCurrentDirectoryA(folder.string().c_str());

    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::vector<double> trivial, editor;
    // The first start of each program is untimed. The editor's first start also checks that the
    // dialog appears at all.
    TimeTrivialProgram(self);
    if (TimeEditorStart((folder / "Quorvel2.exe").string()) < 0) {
        std::printf("the editor's main dialog did not appear\n");
        return 1;
    }
    // Trivial and editor starts alternate, so both meet similar system conditions.
    for (int i = 0; i < kRuns; ++i) {
        trivial.push_back(TimeTrivialProgram(self));
        const double ms = TimeEditorStart((folder / "Quorvel2.exe").string());
        if (ms < 0) {
            std::printf("the editor's main dialog did not appear\n");
            return 1;
        }
        editor.push_back(ms);
    }
    const double t = Median(trivial), e = Median(editor);
    std::printf("trivial program start to end: %.0f ms (median of %d)\n", t, kRuns);
    std::printf("editor start to main dialog:  %.0f ms (median of %d)\n", e, kRuns);
    // The editor's own cost is the difference of the two medians.
    std::printf("beyond the trivial program:   %.0f ms\n", e - t);
    return 0;
}
