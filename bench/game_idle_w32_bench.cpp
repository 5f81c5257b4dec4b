// What the real game costs the machine while nobody plays: the game program
// on the fixture project, brought by typed keys to its title, the world
// map and a stage, then minimised, and left alone in each for a while.
// Prints the processor time of each of its threads and of the whole
// process over that while, in percent of one core. Threads are named by
// where they started: "main" (the program's first thread), "crt" (started
// through the C run time, as the game starts its game loop and event
// thread) or the module they started in.
// Under Wine a driver's own threads (a software renderer's, say) are not
// Windows threads and no Windows call counts them; where the host's process
// table shows through drive Z:, the "host" lines count every thread of the
// game process, named as the host names them.
//   game_idle_w32_bench [SECONDS]     (default 20 in each state)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/play/PlayHarness.h"

using gametest::GameRun;
using gametest::PumpFor;
using gametest::Type;

namespace {

typedef LONG(WINAPI* QueryThreadFn)(HANDLE, int, void*, ULONG, ULONG*);
const int kThreadStartAddress = 9;  // ThreadQuerySetWin32StartAddress

ULONGLONG Value(const FILETIME& t) { return ((ULONGLONG)t.dwHighDateTime << 32) | t.dwLowDateTime; }

struct ThreadTimes {
    ULONGLONG created = 0;
    ULONGLONG busy = 0;  // kernel + user, 100 ns units
    std::string start;
};

// The module of the process whose image holds the address.
std::string ModuleAt(HANDLE process, ULONG_PTR address)
{
    HMODULE modules[512];
    DWORD bytes = 0;
    if (!EnumProcessModules(process, modules, sizeof(modules), &bytes)) return "?";
    for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
        MODULEINFO info = {};
        if (!GetModuleInformation(process, modules[i], &info, sizeof(info))) continue;
        const ULONG_PTR base = (ULONG_PTR)info.lpBaseOfDll;
        if (address < base || address >= base + info.SizeOfImage) continue;
        char name[MAX_PATH] = {};
        GetModuleBaseNameA(process, modules[i], name, sizeof(name));
        return name;
    }
    return "?";
}

std::map<DWORD, ThreadTimes> SampleThreads(DWORD pid, HANDLE process)
{
    // Through the generic function type, as the looked-up entry has its own.
    static QueryThreadFn query = reinterpret_cast<QueryThreadFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
    std::map<DWORD, ThreadTimes> threads;
    for (DWORD id : gametest::ThreadsOf(pid)) {
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, id);
        if (!thread) continue;
        FILETIME created, exited, kernel, user;
        ThreadTimes& t = threads[id];
        if (GetThreadTimes(thread, &created, &exited, &kernel, &user)) {
            t.created = Value(created);
            t.busy = Value(kernel) + Value(user);
        }
        ULONG_PTR start = 0;
        if (query && query(thread, kThreadStartAddress, &start, sizeof(start), nullptr) == 0)
            t.start = ModuleAt(process, start);
        CloseHandle(thread);
    }
    return threads;
}

// The host's view of the game process, where Wine shows it on drive Z:.
const char* const kHostProc = "Z:\\proc\\";
const double kHostTicksPerSecond = 100;  // the host's clock ticks (USER_HZ)

// The entries of a host folder named by a number: processes in the process
// table, threads in a process's task folder.
std::vector<std::string> NumberedEntries(const std::string& folder)
{
    std::vector<std::string> entries;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::string name = found.cFileName;
        if (name.find_first_not_of("0123456789") == std::string::npos) entries.push_back(name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return entries;
}

// The host process whose command line names the game program; empty
// without one.
std::string HostProcessOfGame()
{
    for (const std::string& process : NumberedEntries(kHostProc))
        if (ReadAllText(kHostProc + process + "\\cmdline").find("Quorvel2_Game.exe") != std::string::npos)
            return process;
    return "";
}

struct HostThread {
    std::string name;
    unsigned long long ticks = 0;  // user + system
};

std::map<std::string, HostThread> SampleHostThreads(const std::string& process)
{
    std::map<std::string, HostThread> threads;
    if (process.empty()) return threads;
    const std::string tasks = kHostProc + process + "\\task\\";
    for (const std::string& id : NumberedEntries(tasks)) {
        const std::string stat = ReadAllText(tasks + id + "\\stat");
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        // After the name: the state and ten more fields, then user and system time.
        std::istringstream rest(stat.substr(close + 1));
        std::string field;
        for (int i = 0; i < 11; ++i) rest >> field;
        unsigned long long user = 0, system = 0;
        if (!(rest >> user >> system)) continue;
        threads[id] = {stat.substr(open + 1, close - open - 1), user + system};
    }
    return threads;
}

// Host threads of one name (a renderer's workers share theirs but for a
// number) are summed into one line.
void PrintHost(const std::map<std::string, HostThread>& before, const std::map<std::string, HostThread>& after,
               double seconds)
{
    if (after.empty()) return;
    std::map<std::string, std::pair<double, int>> byName;
    double total = 0;
    for (const auto& t : after) {
        const auto was = before.find(t.first);
        const double percent =
            (t.second.ticks - (was != before.end() ? was->second.ticks : 0)) * 100.0 / kHostTicksPerSecond / seconds;
        total += percent;
        std::string name = t.second.name;
        const size_t dash = name.find_last_of('-');
        if (dash != std::string::npos && dash + 1 < name.size() &&
            name.find_first_not_of("0123456789", dash + 1) == std::string::npos)
            name = name.substr(0, dash) + "-*";
        byName[name].first += percent;
        ++byName[name].second;
    }
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& n : byName)
        rows.push_back({n.second.first, n.first + " (" + std::to_string(n.second.second) + ")"});
    std::sort(rows.rbegin(), rows.rend());
    std::printf("           host: process %6.1f %%, %zu threads\n", total, after.size());
    for (const auto& row : rows)
        if (row.first >= 0.5) std::printf("           %6.1f %%  %s\n", row.first, row.second.c_str());
}

// Each thread's share of one core over the while, busiest first; the
// earliest thread is the program's main thread.
void Measure(const char* state, GameRun& run, DWORD seconds)
{
    HANDLE process = run.m_Process.hProcess;
    const DWORD pid = run.m_Process.dwProcessId;
    const std::string host = HostProcessOfGame();
    const std::map<DWORD, ThreadTimes> before = SampleThreads(pid, process);
    const std::map<std::string, HostThread> hostBefore = SampleHostThreads(host);
    const ULONGLONG from = GetTickCount64();
    PumpFor(seconds * 1000);
    const std::map<DWORD, ThreadTimes> after = SampleThreads(pid, process);
    const std::map<std::string, HostThread> hostAfter = SampleHostThreads(host);
    const double wall = (double)(GetTickCount64() - from) * 10000.0;  // 100 ns units
    DWORD mainThread = 0;
    ULONGLONG earliest = ~0ull;
    for (const auto& t : after)
        if (t.second.created && t.second.created < earliest) {
            earliest = t.second.created;
            mainThread = t.first;
        }
    struct Row {
        double percent;
        DWORD id;
        std::string name;
    };
    std::vector<Row> rows;
    double total = 0;
    for (const auto& t : after) {
        const auto was = before.find(t.first);
        const ULONGLONG busy = t.second.busy - (was != before.end() ? was->second.busy : 0);
        const double percent = busy * 100.0 / wall;
        total += percent;
        std::string name = t.first == mainThread ? "main" : t.second.start;
        if (name == "msvcrt.dll") name = "crt";
        rows.push_back({percent, t.first, name});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.percent > b.percent; });
    std::printf("%-10s process %6.1f %% of one core over %lu s, %zu threads\n", state, total, (unsigned long)seconds,
                rows.size());
    for (const Row& row : rows)
        if (row.percent >= 0.5) std::printf("           %6.1f %%  thread %04lx %s\n", row.percent, row.id, row.name.c_str());
    PrintHost(hostBefore, hostAfter, wall / 1e7);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const DWORD seconds = argc > 1 ? (DWORD)std::atoi(argv[1]) : 20;
    GameRun run("idle_run");
    HWND game = playtest::StartInFront(run);
    if (!game) {
        std::printf("the game did not start\n");
        return 1;
    }
    PumpFor(2000);
    Measure("title", run, seconds);
    Type('Z', 1500);
    Type('X', 3000);
    Measure("world map", run, seconds);
    Type(VK_DOWN, 800);
    Type(VK_UP, 200);
    Type('Z', 5000);
    Measure("stage", run, seconds);
    PostMessageA(game, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    PumpFor(2000);
    Measure("minimised", run, seconds);
    PostMessageA(game, WM_CLOSE, 0, 0);
    run.WaitForEnd();
    return 0;
}
