// Real input: a key press, Ctrl held when asked, as the keyboard would send
// it to the window with the focus, and mouse events queued at once.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <initializer_list>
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

// Keys as the keyboard sends them; alt holds Alt around the first one.
inline void TypeKeys(std::initializer_list<WORD> keys, bool alt)
{
    std::vector<INPUT> in;
    auto add = [&](WORD vk, DWORD flags) {
        INPUT one = {};
        one.type = INPUT_KEYBOARD;
        one.ki.wVk = vk;
        one.ki.dwFlags = flags;
        in.push_back(one);
    };
    if (alt) add(VK_MENU, 0);
    for (WORD key : keys) {
        add(key, 0);
        add(key, KEYEVENTF_KEYUP);
    }
    if (alt) add(VK_MENU, KEYEVENTF_KEYUP);
    SendInput((UINT)in.size(), in.data(), sizeof(INPUT));
}

// The screen rectangle of a toolbar button of another process: the toolbar
// writes it into memory of its own process, lent for the question.
inline RECT ToolButtonOnScreen(HWND toolbar, int command)
{
    RECT rc = {};
    DWORD pid = 0;
    GetWindowThreadProcessId(toolbar, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return rc;
    void* lent = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (lent && SendMessageA(toolbar, TB_GETRECT, (WPARAM)command, (LPARAM)lent))
        ReadProcessMemory(process, lent, &rc, sizeof(rc), nullptr);
    if (lent) VirtualFreeEx(process, lent, 0, MEM_RELEASE);
    CloseHandle(process);
    MapWindowPoints(toolbar, nullptr, (POINT*)&rc, 2);
    return rc;
}

// A click of the mouse on the button, as a hand makes it, and time for the
// editor to take it.
inline void ClickToolButton(HWND toolbar, int command)
{
    const RECT rc = ToolButtonOnScreen(toolbar, command);
    const POINT centre = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    QueueMouse({{centre, MOUSEEVENTF_LEFTDOWN}, {centre, MOUSEEVENTF_LEFTUP}});
    Sleep(800);
}
