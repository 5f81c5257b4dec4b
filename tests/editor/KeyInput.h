// A real key press, Ctrl held when asked, as the keyboard would send it to
// the window with the focus.
#pragma once

#include <windows.h>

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
