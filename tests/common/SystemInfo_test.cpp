// The system information block: the operating-system names for given
// version numbers, the clock formula and the line formats.
#include <gtest/gtest.h>

#include "common/SystemInfo.h"

// Each row gives MakeOSName a platform id, a major, minor and build, and service-pack text. The
// name is the system name, a space, the service-pack text, a space, then PID and build, so an
// empty text leaves two spaces. Platform 1 rows report major 1 with the real minor (Windows 98
// gives 1,10), the platform 0 row reports 1,0, and unrecognised versions report the numbers they
// were given.
TEST(SystemInfo, OSNameForEachVersion)
{
    struct Case {
        unsigned platform, major, minor, build;
        const char* csd;
        const char* text;
        int reportedMajor, reportedMinor;
    } cases[] = {
        {2, 6, 1, 7601, "Service Pack 1", "Windows 7 Service Pack 1 PID 2 Build 7601", 6, 1},
        {2, 6, 0, 6002, "Service Pack 2", "Windows Vista Service Pack 2 PID 2 Build 6002", 6, 0},
        {2, 6, 2, 9200, "", "Windows 8.0？  PID 2 Build 9200", 6, 2},
        {2, 6, 3, 9600, "", "Windows 8.1？  PID 2 Build 9600", 6, 3},
        {2, 6, 4, 1, "", "Windows 8.X？ (6,4)  PID 2 Build 1", 6, 4},
        {2, 10, 0, 19045, "", "Windows 10.0？  PID 2 Build 19045", 10, 0},
        {2, 5, 1, 2600, "Service Pack 3", "Windows XP Service Pack 3 PID 2 Build 2600", 5, 1},
        {2, 5, 0, 2195, "", "Windows 2000  PID 2 Build 2195", 5, 0},
        {2, 5, 2, 3790, "", "Windows XP Professional x64 Edition ?  PID 2 Build 3790", 5, 2},
        {2, 5, 3, 1, "", "Windows ？ (5.3)  PID 2 Build 1", 5, 3},
        {2, 4, 0, 1381, "Service Pack 6", "Windows NT 4.0 Service Pack 6 PID 2 Build 1381", 4, 0},
        {2, 3, 51, 1057, "", "Windows NT 3.51  PID 2 Build 1057", 3, 51},
        {2, 7, 0, 1, "", "Windows ？ (7.0)  PID 2 Build 1", 7, 0},
        {1, 4, 0, 950, "", "Windows 95  PID 1 Build 950", 1, 0},
        {1, 4, 10, 2222, " A ", "Windows 98  A  PID 1 Build 2222", 1, 10},
        {1, 4, 90, 3000, "", "Windows Me  PID 1 Build 3000", 1, 90},
        {1, 4, 20, 1, "", "Windows ？ (4.20)  PID 1 Build 1", 4, 20},
        {0, 3, 10, 1, "", "Windows 3.1  PID 0 Build 1", 1, 0},
        {3, 5, 0, 1, "", "Windows ？ (5.0)  PID 3 Build 1", 5, 0},
    };
    for (const Case& c : cases) {
        // Pre-filled so that a call which leaves the text or either version unwritten fails the
        // comparisons below.
        char text[256] = "junk";
        int major = -1, minor = -1;
        MakeOSName({c.platform, c.major, c.minor, c.build, c.csd}, text, sizeof(text), &major, &minor);
        EXPECT_STREQ(c.text, text);
        EXPECT_EQ(c.reportedMajor, major) << c.text;
        EXPECT_EQ(c.reportedMinor, minor) << c.text;
    }
    // Starts at 0, so the check below sees 6 only if MakeOSName writes through the major pointer
    // even when it has no text buffer and no minor pointer.
    int major = 0;
    MakeOSName({2, 6, 1, 1, nullptr}, nullptr, 0, &major, nullptr);  // only the version asked
    EXPECT_EQ(6, major);
}

// The pair is compared major first, and minor only when the majors are equal: 10.0 passes against
// 6.2 although 0 < 2, and 5.9 fails against 6.0.
TEST(SystemInfo, VersionAtLeast)
{
    EXPECT_EQ(1, VersionAtLeast(6, 0, 6, 0));
    EXPECT_EQ(1, VersionAtLeast(6, 1, 6, 0));
    EXPECT_EQ(1, VersionAtLeast(10, 0, 6, 2));
    EXPECT_EQ(0, VersionAtLeast(5, 9, 6, 0));
    EXPECT_EQ(0, VersionAtLeast(6, 1, 6, 2));
    // every 9x system goes by major 1
    EXPECT_EQ(0, VersionAtLeast(1, 90, 6, 0));
}

TEST(SystemInfo, ClockFromCounters)
{
    // One read costs 10 ticks; 1010 ticks of a 1000 Hz counter pass: 1 s.
    EXPECT_DOUBLE_EQ(3.0e9, ClockFromCounters(100, 110, 1120, 5, 5 + 3000000000ull, 1000));
    // There is no read cost here: 2000 ticks at 1000 Hz are 2 s, so 3e9 counted cycles give 1.5e9
    // a second.
    EXPECT_DOUBLE_EQ(1.5e9, ClockFromCounters(0, 0, 2000, 0, 3000000000ull, 1000));
    // no usable interval: no clock rather than a division by zero
    EXPECT_EQ(0, ClockFromCounters(0, 0, 2000, 0, 3000000000ull, 0));
    // A read cost of 10 ticks takes up the whole 10-tick interval, leaving no time to divide by.
    EXPECT_EQ(0, ClockFromCounters(100, 110, 120, 0, 3000000000ull, 1000));
}

// The brand is empty, hence the two spaces after the vendor, and 2999999999 Hz shows as 2999 with
// the fraction dropped. Free memory of 5.999 MB shows as 5 padded to three places and 123456789
// bytes as 117, while the clamped disk figure of 2047.999 MB shows as 2048.
TEST(SystemInfo, BlockLines)
{
    SYSTEM_INFO_VALUES v;
    v.strOS = "Windows 7 Service Pack 1 PID 2 Build 7601";
    v.strVendor = "GenuineIntel";
    v.strBrand = "";
    v.dClock = 2999999999.0;
    v.dMemTotalMB = MemoryMB(8ull << 30);
    v.dMemFreeMB = MemoryMB((5ull << 20) + 1048575);
    v.dVirTotalMB = MemoryMB(2047ull << 20);
    v.dVirFreeMB = MemoryMB(123456789);
    v.dDiskFreeMB = ClampDiskFree(500ull << 30) / 1024.0 / 1024.0;
    v.nScreenWidth = 1024;
    v.nScreenHeight = 768;
    v.strFontFace = "ＭＳ Ｐゴシック";
    v.nFontWidth = 0;
    v.nFontHeight = -12;
    v.nFontPitchAndFamily = 50;
    EXPECT_EQ("OS : Windows 7 Service Pack 1 PID 2 Build 7601\n"
              "CPU : GenuineIntel  2999\n"
              "Mem Total : 8192.000MB\n"
              "Mem Free :   5MB\n"
              "Vir Total : 2047.000MB\n"
              "Vir Free : 117MB\n"
              "HD Free : 2048MB\n"
              "Display : (1024,768)\n"
              "System Font : ＭＳ Ｐゴシック (0,-12) 50\n",
              FormatSystemInfo(v));
    // Free disk space is capped at 2147483647 bytes; smaller amounts pass unchanged.
    EXPECT_EQ(2147483647, ClampDiskFree(2147483648ull));
    EXPECT_EQ(1000, ClampDiskFree(1000));
}

// More than 4 GiB free must not read as little: the undo history is cleared
// when a snapshot is larger than the free memory.
TEST(SystemInfo, FreeMemorySaturatesInsteadOfWrapping)
{
    // Amounts up to 0xFFFFFFFF pass unchanged and larger ones stick at 0xFFFFFFFF. 48 GiB is
    // exactly 12 times 2^32, so a plain cut to 32 bits would give 0.
    const struct {
        uint64_t bytes;
        unsigned figure;
    } cases[] = {
        {0, 0},
        {123456789, 123456789},
        {0xFFFFFFFFull, 0xFFFFFFFFu},
        {0x100000000ull, 0xFFFFFFFFu},
        {0x100000000ull + 1000, 0xFFFFFFFFu},
        {48ull << 30, 0xFFFFFFFFu},
        {~0ull, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) EXPECT_EQ(c.figure, ClampFreeMemory(c.bytes)) << c.bytes;
}
