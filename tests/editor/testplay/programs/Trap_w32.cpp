// A program that leaves "TrapRan.txt" in the current folder as soon as any of
// its code runs: its TLS callback, its static initialisers, its WinMain, or
// the start-up of the library it imports ("TrapLib.dll", loaded whenever
// the program is mapped as code). A search that only reads programs'
// resources never makes that file.
#include <windows.h>

#include <cstdio>

namespace {

void Mark(const char* where)
{
    FILE* file = std::fopen("TrapRan.txt", "a");
    if (!file) return;
    std::fprintf(file, "%s\n", where);
    std::fclose(file);
}

void NTAPI OnTls(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_PROCESS_ATTACH) Mark("tls");
}

struct MarkAtStart {
    MarkAtStart() { Mark("initialiser"); }
} g_MarkAtStart;

}  // namespace

// The loader calls the callbacks listed between the runtime's .CRT$XLA and
// .CRT$XLZ.
__attribute__((section(".CRT$XLB"), used)) PIMAGE_TLS_CALLBACK g_TrapTlsCallback = OnTls;

extern "C" __declspec(dllimport) int TrapLibValue();

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Mark("main");
    return TrapLibValue() == 7 ? 0 : 1;
}
