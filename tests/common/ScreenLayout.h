// The monitors of the real X screen that scripts/test.sh starts for the
// tests of where windows open (the dummy video driver, Q2_MONITORS_SCREEN
// set): its outputs DUMMY0, the primary monitor at (0,0), and DUMMY1 of the
// same size right of it, left of it (at negative x, as Windows programs see
// it) or switched off, both with the mode 1366x768d that the script gives
// them. A test sets the layout it needs with xrandr; on any other screen
// (the test lanes' Xvfb has one monitor) it is skipped.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace screenlayout {

enum SECOND { RIGHT, LEFT, NONE };

const int kWidth = 1366;
const int kHeight = 768;

inline const char* Name(SECOND second) { return second == RIGHT ? "right" : second == LEFT ? "left" : "none"; }

inline bool OnTheScreen() { return std::getenv("Q2_MONITORS_SCREEN") != nullptr; }

// The monitors as Wine reports them, the primary one first.
inline BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM param)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    auto* out = (std::vector<RECT>*)param;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        out->insert(out->begin(), info.rcMonitor);
    else
        out->push_back(info.rcMonitor);
    return TRUE;
}

inline std::vector<RECT> Monitors()
{
    std::vector<RECT> list;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, (LPARAM)&list);
    return list;
}

inline std::vector<RECT> Expected(SECOND second)
{
    std::vector<RECT> list = {{0, 0, kWidth, kHeight}};
    if (second == RIGHT) list.push_back({kWidth, 0, 2 * kWidth, kHeight});
    if (second == LEFT) list.push_back({-kWidth, 0, 0, kHeight});
    return list;
}

inline bool Same(const std::vector<RECT>& a, const std::vector<RECT>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!EqualRect(&a[i], &b[i])) return false;
    return true;
}

// The second monitor's rectangle in the layout.
inline RECT Second(SECOND second) { return Expected(second).back(); }

// Sets the layout and waits until xrandr is done and Wine reports the
// layout, as the programs started after it see it. Wine starts a program of
// the X side without a handle to wait on: the command leaves a mark in the
// current folder when it ends. A layout already in place is reported at
// once, while xrandr still sets it again and probes the outputs; without the
// mark the next program would start meanwhile.
// Wine learns which outputs there are as its server starts: scripts/test.sh
// gives both the mode before that, and the layout changes Wine then follows.
inline ::testing::AssertionResult SetLayout(SECOND second)
{
    const char kDone[] = "xrandr.done";
    DeleteFileA(kDone);
    const std::string mode = " --mode 1366x768d";
    const std::string primary = " --output DUMMY0" + mode + " --primary --pos ";
    std::string outputs;
    if (second == LEFT)
        outputs = " --output DUMMY1" + mode + " --pos 0x0" + primary + "1366x0";
    else if (second == RIGHT)
        outputs = primary + "0x0 --output DUMMY1" + mode + " --pos 1366x0";
    else
        outputs = primary + "0x0 --output DUMMY1 --off";
    // Then asked for its outputs, which probes them: only then does the
    // server show Wine an output switched on again.
    std::string command = "/bin/sh -c \"xrandr" + outputs + " && xrandr >/dev/null; : >" + kDone + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return ::testing::AssertionFailure() << "xrandr did not start: " << GetLastError();
    const std::vector<RECT> want = Expected(second);
    std::vector<RECT> seen;
    bool done = false;
    for (int i = 0; i < 300; ++i) {
        done = done || GetFileAttributesA(kDone) != INVALID_FILE_ATTRIBUTES;
        seen = Monitors();
        if (done && Same(seen, want)) {
            DeleteFileA(kDone);
            return ::testing::AssertionSuccess();
        }
        Sleep(100);
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!done) failure << "xrandr did not end; ";
    failure << "Wine did not report the layout " << Name(second) << "; it reports";
    for (const RECT& rc : seen)
        failure << " (" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
    return failure;
}

}  // namespace screenlayout

// Each test of a fixture derived from this one runs on the real screen of
// two monitors, and is skipped elsewhere.
class RealMonitorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!screenlayout::OnTheScreen()) GTEST_SKIP() << "needs the X screen of two monitors (scripts/test.sh)";
    }
    // The layout a case needs, set before its program starts.
    void Layout(screenlayout::SECOND second)
    {
        ASSERT_TRUE(screenlayout::SetLayout(second));
    }
};
