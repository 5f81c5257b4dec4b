/*
 * Win32 probes behind the system information block. GetOSName reads the version through
 * GetVersionExA, GetMemoryStatus reads GlobalMemoryStatus, MeasureCpuClock times a one-second busy
 * wait with the performance counter and the time-stamp counter, GetDiskFree asks
 * GetDiskFreeSpaceExA, and GetCpuInfo reads CPUID. WriteSystemInfo gathers all of these into
 * SYSTEM_INFO_VALUES, formats them and appends them to the report.
 */
#include "common/SystemInfo.h"

#include <windows.h>

#include <cpuid.h>
#include <x86intrin.h>

#include <cstdio>
#include <cstring>

#include "common/Report.h"

void GetOSName(char* text, int* major, int* minor)
{
    OSVERSIONINFOA info;
    std::memset(&info, 0, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
    // On failure the fields stay zeroed and would read as platform 0, so an all-ones platform id
    // is passed to MakeOSName instead.
    if (!GetVersionExA(&info)) info.dwPlatformId = 0xFFFFFFFF;
    OS_VERSION_VALUES version = {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber,
                                 info.szCSDVersion};
    // Either output may be null; IsOSVersionAtLeast passes no text.
    MakeOSName(version, text, 256, major, minor);
}

int IsOSVersionAtLeast(int major, int minor)
{
    int haveMajor = 0, haveMinor = 0;
    GetOSName(nullptr, &haveMajor, &haveMinor);
    return VersionAtLeast(haveMajor, haveMinor, major, minor);
}

void GetMemoryStatus(_MEMORYSTATUS* status)
{
    // GlobalMemoryStatus needs dwLength set before it fills the structure.
    status->dwLength = sizeof(MEMORYSTATUS);
    GlobalMemoryStatus(status);
}

unsigned GetFreePhysMemory()
{
    MEMORYSTATUS status;
    GetMemoryStatus(&status);
    // dwAvailPhys is SIZE_T, so it is clamped to fit unsigned.
    return ClampFreeMemory(status.dwAvailPhys);
}

double MeasureCpuClock()
{
    LARGE_INTEGER a, b, c, frequency;
    QueryPerformanceCounter(&a);
    QueryPerformanceCounter(&b);
    uint64_t tsc0 = __rdtsc();
    DWORD start = GetTickCount();
    // Unsigned subtraction keeps this wait at one second even when GetTickCount wraps during it.
    while (GetTickCount() - start < 1000) {
    }
    QueryPerformanceCounter(&c);
    uint64_t tsc1 = __rdtsc();
    QueryPerformanceFrequency(&frequency);
    return ClockFromCounters(a.QuadPart, b.QuadPart, c.QuadPart, tsc0, tsc1, frequency.QuadPart);
}

int GetDiskFree(const char* folder)
{
    typedef BOOL(WINAPI * DiskFreeFn)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    // Looked up at run time, so a kernel32 without the export gives 0 instead of failing to load.
    DiskFreeFn fn = kernel ? (DiskFreeFn)(void*)GetProcAddress(kernel, "GetDiskFreeSpaceExA") : nullptr;
    if (!fn) return 0;
    ULARGE_INTEGER available, total;
    // A null folder means the current drive; only the bytes available to the caller are kept.
    if (!fn(folder, &available, &total, nullptr)) return 0;
    return ClampDiskFree(available.QuadPart);
}

void GetCpuInfo(CPU_INFO* info)
{
    // Zeroing ends the 12-byte vendor and 48-byte brand in a nul and leaves every flag 0 when
    // CPUID is unavailable.
    std::memset(info, 0, sizeof(*info));
    unsigned eax, ebx, ecx, edx;
    // On a 32-bit processor this also tests that the ID flag can be toggled.
    if (__get_cpuid_max(0, nullptr) > 0) {
        __cpuid(0, eax, ebx, ecx, edx);
        // Leaf 0 gives the vendor in EBX, EDX, ECX order.
        std::memcpy(info->szVendor + 0, &ebx, 4);
        std::memcpy(info->szVendor + 4, &edx, 4);
        std::memcpy(info->szVendor + 8, &ecx, 4);
        __cpuid(1, eax, ebx, ecx, edx);
        // Leaf 1 EDX bits 23, 25 and 26 are MMX, SSE and SSE2.
        info->bMMX = (edx >> 23) & 1;
        info->bSSE = (edx >> 25) & 1;
        info->bSSE2 = (edx >> 26) & 1;
        unsigned highest = __get_cpuid_max(0x80000000, nullptr);
        if (highest >= 0x80000001) {
            __cpuid(0x80000001, eax, ebx, ecx, edx);
            // Extended leaf EDX bits 31 and 30 are 3DNow! and its extensions.
            info->b3DNow = (edx >> 31) & 1;
            info->b3DNowExt = (edx >> 30) & 1;
        }
        if (highest >= 0x80000004) {
            // Leaves 0x80000002 to 0x80000004 each give 16 bytes of the brand string.
            for (unsigned i = 0; i < 3; ++i) {
                unsigned regs[4];
                __cpuid(0x80000002 + i, regs[0], regs[1], regs[2], regs[3]);
                std::memcpy(info->szBrand + 16 * i, regs, 16);
            }
        }
    }
    // Measured even without CPUID, so this call always takes about a second.
    info->dClock = MeasureCpuClock();
}

int WriteSystemInfo()
{
    SYSTEM_INFO_VALUES v;
    char os[256];
    GetOSName(os, nullptr, nullptr);
    v.strOS = os;

    CPU_INFO cpu;
    GetCpuInfo(&cpu);
    v.strVendor = cpu.szVendor;
    v.strBrand = cpu.szBrand;
    v.dClock = cpu.dClock;

    MEMORYSTATUS memory;
    GetMemoryStatus(&memory);
    v.dMemTotalMB = MemoryMB(memory.dwTotalPhys);
    v.dMemFreeMB = MemoryMB(memory.dwAvailPhys);
    v.dVirTotalMB = MemoryMB(memory.dwTotalVirtual);
    v.dVirFreeMB = MemoryMB(memory.dwAvailVirtual);
    // GetDiskFree is clamped to 2147483647 bytes, so this shows just under 2048 MB at most.
    v.dDiskFreeMB = GetDiskFree(nullptr) / 1024.0 / 1024.0;

    v.nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    v.nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    LOGFONTA font;
    std::memset(&font, 0, sizeof(font));
    // If this call fails, the font stays zeroed: empty face, zero sizes.
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0);
    v.strFontFace = font.lfFaceName;
    v.nFontWidth = font.lfWidth;
    v.nFontHeight = font.lfHeight;
    v.nFontPitchAndFamily = font.lfPitchAndFamily;

    // WriteReport ends the text with the block's last line end.
    std::string block = FormatSystemInfo(v);
    block.pop_back();
    // Passed through "%s" so that a percent sign in the brand or face name is not read as a
    // format.
    return WriteReport("%s", block.c_str());
}
