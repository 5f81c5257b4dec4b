// The native stand-in for the memory probe, so the logic that reads it
// builds and runs under the sanitizers.
#ifndef _WIN32
#include "common/SystemInfo.h"

#include <unistd.h>

#include <cstdint>

unsigned GetFreePhysMemory()
{
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return ClampFreeMemory((uint64_t)pages * (uint64_t)pageSize);
}
#endif
