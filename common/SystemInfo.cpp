/*
 * Turns raw system values into text. MakeOSName maps a platform id and version numbers to a
 * display name, plus the major and minor that VersionAtLeast compares. FormatSystemInfo writes the
 * collected values one line per item. Small helpers derive a clock rate from counters and clamp or
 * round sizes for display.
 */
#include "common/SystemInfo.h"

#include <cstdarg>
#include <cstdio>

#include "common/Format.h"

namespace {

// Returns either a literal or text written into scratch, so the result is valid only while scratch
// lives. Majors without a case fall through to the generic name below.
const char* NameOfNT(unsigned major, unsigned minor, char* scratch, int size)
{
    switch (major) {
    case 3: return "Windows NT 3.51";
    case 4: return "Windows NT 4.0";
    case 5:
        if (minor == 0) return "Windows 2000";
        if (minor == 1) return "Windows XP";
        if (minor == 2) return "Windows XP Professional x64 Edition ?";
        break;
    case 6:
        if (minor == 0) return "Windows Vista";
        if (minor == 1) return "Windows 7";
        if (minor == 2) return "Windows 8.0？";
        if (minor == 3) return "Windows 8.1？";
        std::snprintf(scratch, (size_t)size, "Windows 8.X？ (%d,%d)", (int)major, (int)minor);
        return scratch;
    case 10:
        std::snprintf(scratch, (size_t)size, "Windows 10.%d？", (int)minor);
        return scratch;
    }
    std::snprintf(scratch, (size_t)size, "Windows ？ (%d.%d)", (int)major, (int)minor);
    return scratch;
}

// Each line is formatted in a 1024-byte local buffer before it is appended.
void AppendLine(std::string& out, const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    FormatBounded(line, format, args);
    va_end(args);
    out += line;
}

}  // namespace

void MakeOSName(const OS_VERSION_VALUES& version, char* text, int textSize, int* major, int* minor)
{
    char scratch[64];
    int reportedMajor = (int)version.nMajor;
    int reportedMinor = (int)version.nMinor;
    const char* name = scratch;
    // The generic name is written first, so a platform id above 2 or an unknown 9x minor still
    // shows its numbers.
    std::snprintf(scratch, sizeof(scratch), "Windows ？ (%d.%d)", (int)version.nMajor, (int)version.nMinor);
    if (version.nPlatformId == 0) {
        name = "Windows 3.1";
        // Windows 3.1 reports 1.0; together with the 9x major of 1, this sorts it below every NT
        // version.
        reportedMajor = 1;
        reportedMinor = 0;
    } else if (version.nPlatformId == 1) {
        const char* known = version.nMinor == 0 ? "Windows 95"
                            : version.nMinor == 10 ? "Windows 98"
                            : version.nMinor == 90 ? "Windows Me"
                                                    : nullptr;
        // The 9x systems go by major 1, below every NT version.
        if (known) {
            name = known;
            reportedMajor = 1;
        }
    } else if (version.nPlatformId == 2) {
        name = NameOfNT(version.nMajor, version.nMinor, scratch, sizeof(scratch));
    }
    // text, major and minor are each optional; a null pointer, or a non-positive size for text,
    // skips that output.
    if (text && textSize > 0) {
        std::snprintf(text, (size_t)textSize, "%s %s PID %d Build %d", name,
                      version.szCSDVersion ? version.szCSDVersion : "", (int)version.nPlatformId,
                      (int)version.nBuild);
    }
    if (major) *major = reportedMajor;
    if (minor) *minor = reportedMinor;
}

int VersionAtLeast(int haveMajor, int haveMinor, int major, int minor)
{
    // Major is compared first, then minor: (6,1) is at least (5,1), but (5,0) is not.
    return haveMajor > major || (haveMajor == major && haveMinor >= minor);
}

double ClockFromCounters(int64_t a, int64_t b, int64_t c, uint64_t tsc0, uint64_t tsc1, int64_t frequency)
{
    // Uses the second interval minus the first. With a=0, b=10, c=1010 and frequency 1000, elapsed
    // is 990 ticks, or 0.99 seconds, so a counter difference of 990000000 gives 1e9 per second. A
    // non-positive frequency or interval yields 0.
    int64_t elapsed = (c - b) - (b - a);
    if (frequency <= 0 || elapsed <= 0) return 0;
    return (double)(tsc1 - tsc0) / ((double)elapsed / (double)frequency);
}

// Byte counts above the int maximum are held at 2147483647.
int ClampDiskFree(uint64_t bytes) { return bytes > 2147483647u ? 2147483647 : (int)bytes; }

unsigned ClampFreeMemory(uint64_t bytes) { return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : (unsigned)bytes; }

// The bytes are truncated to whole megabytes before converting: 1572864 bytes give 1.0.
double MemoryMB(uint64_t bytes) { return (double)(unsigned)(bytes / 1024 / 1024); }

std::string FormatSystemInfo(const SYSTEM_INFO_VALUES& v)
{
    std::string out;
    AppendLine(out, "OS : %s\n", v.strOS.c_str());
    // The third field is dClock divided by one million, truncated to an int.
    AppendLine(out, "CPU : %s %s %d\n", v.strVendor.c_str(), v.strBrand.c_str(), (int)(v.dClock / 1000 / 1000));
    AppendLine(out, "Mem Total : %.3fMB\n", v.dMemTotalMB);
    // %3.f prints no decimals in a width of 3, so the free values show whole megabytes while the
    // totals show three decimals.
    AppendLine(out, "Mem Free : %3.fMB\n", v.dMemFreeMB);
    AppendLine(out, "Vir Total : %.3fMB\n", v.dVirTotalMB);
    AppendLine(out, "Vir Free : %3.fMB\n", v.dVirFreeMB);
    AppendLine(out, "HD Free : %3.fMB\n", v.dDiskFreeMB);
    AppendLine(out, "Display : (%d,%d)\n", v.nScreenWidth, v.nScreenHeight);
    AppendLine(out, "System Font : %s (%d,%d) %u\n", v.strFontFace.c_str(), v.nFontWidth, v.nFontHeight,
               v.nFontPitchAndFamily);
    return out;
}
