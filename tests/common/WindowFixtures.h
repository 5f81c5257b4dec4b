// Real windows for the window-object tests: one window class whose static
// procedure hands every message to the object being created or the one
// stored with the window, and objects that record what reached them.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/View.h"

namespace wndtest {

inline WND_CLASS*& Creating()
{
    static WND_CLASS* s_creating = nullptr;
    return s_creating;
}

inline LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WND_CLASS* wnd = (WND_CLASS*)GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    if (!wnd) {
        wnd = Creating();
        if (wnd && msg == WM_NCCREATE) SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)wnd);
    }
    if (msg == WM_NCDESTROY) SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    if (wnd && CallWndProcGuarded(wnd, hWnd, msg, wParam, lParam)) return 0;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

inline const char* ClassName()
{
    static bool s_registered = false;
    if (!s_registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = StaticWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.lpszClassName = "Q2TestWindow";
        RegisterClassA(&wc);
        s_registered = true;
    }
    return "Q2TestWindow";
}

// Creates the object's window at (x, y) with the window size its geometry
// declares; hidden unless the style says otherwise.
inline HWND CreateFor(WND_CLASS* wnd, int x, int y, HWND parent = nullptr)
{
    Creating() = wnd;
    wnd->m_lpfnWndProc = StaticWndProc;
    HWND hWnd = CreateWindowExA(0, ClassName(), "test", wnd->m_dwStyle, x, y, wnd->m_rcWindow.right,
                                wnd->m_rcWindow.bottom, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    Creating() = nullptr;
    return hWnd;
}

inline void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A window object that writes down every handler call, in order.
class RecordingView : public VIEW_MAIN_BASE {
public:
    std::vector<std::string> m_Log;
    int m_nThrowOn = -1;  // a message whose handling throws

    void Log(const std::string& s) { m_Log.push_back(s); }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        Log("command " + std::to_string(LOWORD(wParam)));
        if (LOWORD(wParam) == 1) {
            // a command sent from inside a command handler
            const int nested = DefWndProc(m_hWnd, WM_COMMAND, 2, 0);
            Log("nested " + std::to_string(nested));
        }
    }
    void OnMouseMove(WPARAM, LPARAM) override { Log("mousemove"); }
    void OnLButtonDown(WPARAM, LPARAM) override { Log("lbuttondown"); }
    void OnRButtonDown(WPARAM, LPARAM) override { Log("rbuttondown"); }
    void OnLButtonDblClk(WPARAM, LPARAM) override { Log("lbuttondblclk"); }
    void OnRButtonDblClk(WPARAM, LPARAM) override { Log("rbuttondblclk"); }
    void OnLButtonUp(WPARAM, LPARAM) override { Log("lbuttonup"); }
    void OnRButtonUp(WPARAM, LPARAM) override { Log("rbuttonup"); }
    void OnPaint() override { Log("paint"); }
    void OnCreate(WPARAM wParam, LPARAM lParam) override
    {
        VIEW_MAIN_BASE::OnCreate(wParam, lParam);
        Log("create");
    }
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if ((int)msg == m_nThrowOn) throw std::runtime_error("handler failed");
        const int handled = DefWndProc(hWnd, msg, wParam, lParam);
        const char* name = msg == WM_CREATE    ? "create-msg"
                           : msg == WM_KEYDOWN ? "keydown"
                           : msg == WM_KEYUP   ? "keyup"
                           : msg == WM_HOOKKEY ? "hookkey"
                                               : nullptr;
        if (name)
            Log(std::string(name) + " " + std::to_string(handled) + " " + std::to_string((unsigned)wParam));
        return handled;
    }
};

}  // namespace wndtest
