// Monitors of the tests' own, where Xvfb gives one: while a FakeMonitors
// lives, the monitors' work areas (ReadWorkAreas) are the fake ones, the
// first the primary one's, and a window's monitor is chosen among them as
// among the system's (the nearest for a window on none); after it, the
// system's again.
#pragma once

#include <windows.h>

#include <vector>

#include "common/Window.h"

class FakeMonitors {
public:
    explicit FakeMonitors(const std::vector<cRect>& workAreas)
    {
        Areas() = workAreas;
        g_lpfnWorkAreasOverride = WorkAreas;
    }
    ~FakeMonitors()
    {
        g_lpfnWorkAreasOverride = nullptr;
        Areas().clear();
    }
    FakeMonitors(const FakeMonitors&) = delete;
    FakeMonitors& operator=(const FakeMonitors&) = delete;

private:
    static std::vector<cRect>& Areas()
    {
        static std::vector<cRect> s_areas;
        return s_areas;
    }
    static std::vector<cRect> WorkAreas() { return Areas(); }
};

inline cRect MakeRect(int left, int top, int right, int bottom)
{
    cRect r;
    r.Set(left, top, right, bottom);
    return r;
}
