// The system information block as the running system fills it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/Report.h"
#include "common/SystemInfo.h"
#include "tests/TestFiles.h"

TEST(SystemInfoW32, BlockIsAppendedToTheReport)
{
    // The block is appended, so the last "OS : " in the report marks this run's block and any
    // earlier blocks are skipped.
    ASSERT_EQ(1, WriteSystemInfo());
    std::string report = ReadAllText(g_szReportFileName);
    size_t start = report.rfind("OS : ");
    ASSERT_NE(std::string::npos, start);
    std::vector<std::string> lines;
    std::istringstream in(report.substr(start));
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        // getline splits at LF only, which leaves the CR at the end of each line.
        ASSERT_EQ('\r', line.back()) << "every line ends in CR LF";
        line.pop_back();
        lines.push_back(line);
    }
    const char* patterns[] = {
        "OS : Windows .* PID 2 Build [0-9]+",
        "CPU : [^ ]{12} .* [0-9]+",
        "Mem Total : [0-9]+\\.000MB",
        "Mem Free : +[0-9]+MB",
        "Vir Total : [0-9]+\\.000MB",
        "Vir Free : +[0-9]+MB",
        "HD Free : +[0-9]+MB",
        "Display : \\([0-9]+,[0-9]+\\)",
        "System Font : .* \\(-?[0-9]+,-?[0-9]+\\) [0-9]+",
    };
    // Exactly nine lines follow the start of the last block, so nothing else was written after it;
    // each line must match its own pattern whole, in order.
    ASSERT_EQ(9u, lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(patterns[i]))) << lines[i];
}

TEST(SystemInfoW32, ProbesAnswer)
{
    char name[256];
    int major = 0, minor = 0;
    GetOSName(name, &major, &minor);
    EXPECT_EQ(0, std::string(name).rfind("Windows ", 0)) << name;
    EXPECT_GE(major, 5);
    // The running version passes against itself and fails against the next major.
    EXPECT_EQ(1, IsOSVersionAtLeast(major, minor));
    EXPECT_EQ(0, IsOSVersionAtLeast(major + 1, 0));

    CPU_INFO cpu;
    GetCpuInfo(&cpu);
    EXPECT_EQ(12u, std::strlen(cpu.szVendor));
    EXPECT_EQ(1, cpu.bSSE2) << "every x86-64 processor has SSE2";
    EXPECT_GT(cpu.dClock, 1.0e8);

    // A null path still gives a positive free-space figure.
    EXPECT_GT(GetDiskFree(nullptr), 0);
    EXPECT_GT(GetFreePhysMemory(), 0u);
}
