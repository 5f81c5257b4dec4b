// The block describing the machine that each program appends to its report
// file at start, and the probes behind it.
#pragma once

#include <cstdint>
#include <string>

struct _MEMORYSTATUS;

struct CPU_INFO {
    char szBrand[256];
    char szVendor[256];
    int bMMX;
    int bSSE;
    int bSSE2;
    int b3DNow;
    int b3DNowExt;
    double dClock;
};

// Appends the system information lines to the report file; 0 when it
// cannot be opened.
int WriteSystemInfo();
// The operating system's name (text: 256 bytes) and the version the rest of
// the program goes by; any argument may be null.
void GetOSName(char* text, int* major, int* minor);
int IsOSVersionAtLeast(int major, int minor);
void GetMemoryStatus(_MEMORYSTATUS* status);
unsigned GetFreePhysMemory();
// Hz, measured over one second of busy waiting.
double MeasureCpuClock();
// Bytes free to the caller on the folder's drive (null: the current one).
int GetDiskFree(const char* folder);
void GetCpuInfo(CPU_INFO* info);

// The version fields GetVersionExA gives.
struct OS_VERSION_VALUES {
    unsigned nPlatformId;
    unsigned nMajor;
    unsigned nMinor;
    unsigned nBuild;
    const char* szCSDVersion;
};
// The name and the reported version for a given system version.
void MakeOSName(const OS_VERSION_VALUES& version, char* text, int textSize, int* major, int* minor);
int VersionAtLeast(int haveMajor, int haveMinor, int major, int minor);

// The clock from two performance-counter reads before (a, b) and one after
// (c) the wait, the time-stamp counter around it and the counter frequency.
// 0 when the counters give no usable interval.
double ClockFromCounters(int64_t a, int64_t b, int64_t c, uint64_t tsc0, uint64_t tsc1, int64_t frequency);
// Free bytes as reported: at most 2147483647.
int ClampDiskFree(uint64_t bytes);
// Free memory as GetFreePhysMemory reports it: at most 0xFFFFFFFF, as a
// machine with more free than that still has at least that much.
unsigned ClampFreeMemory(uint64_t bytes);

// The values of the report block, already in the units it shows.
struct SYSTEM_INFO_VALUES {
    std::string strOS;
    std::string strVendor;
    std::string strBrand;
    double dClock = 0;
    double dMemTotalMB = 0;
    double dMemFreeMB = 0;
    double dVirTotalMB = 0;
    double dVirFreeMB = 0;
    double dDiskFreeMB = 0;
    int nScreenWidth = 0;
    int nScreenHeight = 0;
    std::string strFontFace;
    int nFontWidth = 0;
    int nFontHeight = 0;
    unsigned nFontPitchAndFamily = 0;
};
// Whole megabytes of a memory size, as the block shows them.
double MemoryMB(uint64_t bytes);
// The block's lines, each ending in "\n".
std::string FormatSystemInfo(const SYSTEM_INFO_VALUES& values);
