// The system's bitmap loader watched through g_lpfnLoadImage: each file it
// was asked for, with the private memory committed to the process while the
// bitmap it returned lived and the rise of the process's peak address space
// over the call (what it set aside only for the time of the call).
#pragma once

#include <windows.h>
#include <winternl.h>

#include <string>
#include <vector>

#include "common/BitmapFile.h"

namespace bitmap_probe {

inline unsigned long long CommittedPrivateBytes()
{
    unsigned long long bytes = 0;
    MEMORY_BASIC_INFORMATION block;
    for (const char* at = nullptr; VirtualQuery(at, &block, sizeof(block)) == sizeof(block);) {
        if (block.State == MEM_COMMIT && block.Type == MEM_PRIVATE) bytes += block.RegionSize;
        const char* next = (const char*)block.BaseAddress + block.RegionSize;
        if (next <= at) break;
        at = next;
    }
    return bytes;
}

inline unsigned long long PeakAddressSpace()
{
    typedef LONG(WINAPI * QueryFn)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
    static const QueryFn query =
        (QueryFn)(void*)GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess");
    VM_COUNTERS counters = {};
    if (query) query(GetCurrentProcess(), (PROCESSINFOCLASS)3 /* ProcessVmCounters */, &counters, sizeof(counters),
                     nullptr);
    return counters.PeakVirtualSize;
}

inline unsigned long long Growth(unsigned long long before, unsigned long long after)
{
    return after > before ? after - before : 0;
}

struct Load {
    std::string path;
    unsigned long long committed;  // bytes
    unsigned long long peakRise;   // bytes
};

// Watches while it lives; the loads are those of its own lifetime.
class LoadImageProbe {
public:
    LoadImageProbe() : m_Previous(g_lpfnLoadImage)
    {
        s_Loads.clear();
        g_lpfnLoadImage = Watch;
    }
    ~LoadImageProbe() { g_lpfnLoadImage = m_Previous; }

    static const std::vector<Load>& Loads() { return s_Loads; }
    static int Count(const std::string& path)
    {
        int n = 0;
        for (const Load& load : s_Loads) n += load.path == path;
        return n;
    }
    // The loads of one file in megabytes, for a failure's message.
    static std::string Describe(const std::string& path)
    {
        std::string text;
        for (const Load& load : s_Loads)
            if (load.path == path)
                text += "the system loader set aside " + std::to_string(load.committed >> 20) +
                        " MB, its peak address space rose by " + std::to_string(load.peakRise >> 20) + " MB; ";
        return text;
    }

    static HANDLE WINAPI Watch(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags)
    {
        const unsigned long long committed = CommittedPrivateBytes(), peak = PeakAddressSpace();
        const HANDLE image = LoadImageA(instance, name, type, width, height, flags);
        s_Loads.push_back({name, Growth(committed, CommittedPrivateBytes()), Growth(peak, PeakAddressSpace())});
        return image;
    }

private:
    static inline std::vector<Load> s_Loads;
    HANDLE(WINAPI* m_Previous)(HINSTANCE, LPCSTR, UINT, int, int, UINT);
};

}  // namespace bitmap_probe
