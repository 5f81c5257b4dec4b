/*
 * Installs a keyboard hook for this thread and binds cHook records to windows through a window
 * property. For each key event it gathers what DecideHookKey needs: menu mode, whether a wait
 * holds the active window, that window's binding and its input-method state. It then carries out
 * the answer, either swallowing the key or posting a copy to the active window, and passes the key
 * on otherwise.
 */
#include <windows.h>
#include <imm.h>

#include "common/Hook.h"
#include "common/MesBox.h"
#include "common/ModalHold.h"

HHOOK g_hKeyboardHook = nullptr;

namespace {

const char kHookProp[] = "cHook";

}  // namespace

// Each call rebinds the window, but only the first sets the hook; later calls only report whether
// one exists.
int cHook::Install(HWND hWnd, int ctrlFilter, int eatEscape)
{
    m_hWnd = hWnd;
    m_bCtrlFilter = ctrlFilter;
    m_bEatEscape = eatEscape;
    SetPropA(hWnd, kHookProp, (HANDLE)this);
    if (!g_hKeyboardHook)
        g_hKeyboardHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
    return g_hKeyboardHook != nullptr;
}

// When unhooking fails, 0 is returned and the handle kept, so a later call can try again.
int UninstallKeyboardHook()
{
    if (!g_hKeyboardHook) return 1;
    if (!UnhookWindowsHookEx(g_hKeyboardHook)) return 0;
    g_hKeyboardHook = nullptr;
    return 1;
}

// Without an input context both flags stay 0; the context is released only when one was obtained.
void ReadImeComposition(HWND hWnd, int* hasContext, int* composing)
{
    *hasContext = 0;
    *composing = 0;
    HIMC imc = ImmGetContext(hWnd);
    if (!imc) return;
    *hasContext = 1;
    *composing = ImmGetCompositionStringA(imc, GCS_COMPSTR, nullptr, 0) > 0;
    ImmReleaseContext(hWnd, imc);
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    try {
        cHookEvent ev;
        ev.nCode = code;
        ev.nKey = (unsigned int)wParam;
        ev.nFlags = (unsigned int)lParam;
        HWND active = nullptr;
        // For negative codes and HC_NOREMOVE the event stays empty and active stays null;
        // DecideHookKey ignores such codes.
        if (code >= 0 && code != HC_NOREMOVE) {
            GUITHREADINFO gui = {};
            gui.cbSize = sizeof(gui);
            if (GetGUIThreadInfo(GetCurrentThreadId(), &gui))
                ev.bMenuOpen = (gui.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
            active = GetActiveWindow();
            ev.bHeld = cModalHold::Holds(active);
            ev.lpBinding = (const cHook*)GetPropA(active, kHookProp);
            ev.bBoundWindow = ev.lpBinding && ev.lpBinding->m_hWnd == active;
            // Input-method state is read only where DecideHookKey uses it: the Escape rule for
            // unbound or Escape-eating windows, and the composing rules of the bound window.
            if (!ev.lpBinding || ev.lpBinding->m_bEatEscape == 1 || ev.bBoundWindow) {
                ReadImeComposition(active, &ev.bHasImeContext, &ev.bComposing);
                if (!ev.bHasImeContext) ECMSP("Err ImmGetContext");
            }
        }
        const cHookAction action = DecideHookKey(ev);
        // A swallowed key returns 1 without calling the next hook.
        if (action.bSwallow) return 1;
        switch (action.ePost) {
        case HOOKPOST_KEYDOWN: PostMessageA(active, WM_KEYDOWN, wParam, lParam); break;
        case HOOKPOST_KEYUP: PostMessageA(active, WM_KEYUP, wParam, lParam); break;
        case HOOKPOST_HOOKKEY: PostMessageA(active, WM_HOOKKEY, wParam, lParam); break;
        case HOOKPOST_NONE: break;
        }
    } catch (...) {
        // A hook must hand the key on whatever happened here.
    }
    return CallNextHookEx(g_hKeyboardHook, code, wParam, lParam);
}
