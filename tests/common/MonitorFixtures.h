// Monitors of the tests' own, where Wine gives one: while a FakeMonitors
// lives, the work area of a window (ReadWorkArea) is the one of the fake
// monitor that holds most of it, the first one's for a window on none and
// for no window; after it, the system's again.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

#include "common/Window.h"

class FakeMonitors {
public:
    explicit FakeMonitors(const std::vector<cRect>& workAreas)
    {
        Areas() = workAreas;
        g_lpfnWorkAreaOverride = WorkAreaOf;
    }
    ~FakeMonitors()
    {
        g_lpfnWorkAreaOverride = nullptr;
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
    static cRect WorkAreaOf(HWND wnd)
    {
        RECT rc = {};
        cRect found = Areas().front();
        long long most = 0;
        if (!wnd || !GetWindowRect(wnd, &rc)) return found;
        for (const cRect& area : Areas()) {
            const long long w = std::min<long>(rc.right, area.right) - std::max<long>(rc.left, area.left);
            const long long h = std::min<long>(rc.bottom, area.bottom) - std::max<long>(rc.top, area.top);
            if (w > 0 && h > 0 && w * h > most) {
                most = w * h;
                found = area;
            }
        }
        return found;
    }
};

inline cRect MakeRect(int left, int top, int right, int bottom)
{
    cRect r;
    r.Set(left, top, right, bottom);
    return r;
}
