// Real input: a key press, Ctrl held when asked, as the keyboard would send
// it to the window with the focus, and mouse events queued at once.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

inline void PressKey(WORD key, int ctrl)
{
    INPUT in[4] = {};
    int n = 0;
    auto add = [&](WORD vk, DWORD flags) {
        in[n].type = INPUT_KEYBOARD;
        in[n].ki.wVk = vk;
        in[n].ki.dwFlags = flags;
        ++n;
    };
    if (ctrl) add(VK_CONTROL, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (ctrl) add(VK_CONTROL, KEYEVENTF_KEYUP);
    SendInput(n, in, sizeof(INPUT));
}

// Mouse events put in the input queue at once, each a move to a point of the
// screen with the button flags given, as a fast hand or a loaded machine
// leaves them for the window to handle together.
inline void QueueMouse(const std::vector<std::pair<POINT, DWORD>>& events)
{
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> in;
    for (const auto& e : events) {
        INPUT one = {};
        one.type = INPUT_MOUSE;
        one.mi.dx = (e.first.x * 65535 + (sw - 1) / 2) / (sw - 1);
        one.mi.dy = (e.first.y * 65535 + (sh - 1) / 2) / (sh - 1);
        one.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | e.second;
        in.push_back(one);
    }
    SendInput((UINT)in.size(), in.data(), sizeof(INPUT));
}
