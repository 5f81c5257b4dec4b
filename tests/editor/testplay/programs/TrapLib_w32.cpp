// The library the trap imports: loading the trap as a program (not as data)
// loads this library too, and its start-up leaves the trap's marker.
#include <windows.h>

#include <cstdio>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    FILE* file = std::fopen("TrapRan.txt", "a");
    if (file) {
        std::fprintf(file, "library\n");
        std::fclose(file);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) int TrapLibValue() { return 7; }
