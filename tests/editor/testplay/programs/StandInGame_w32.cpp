// Stands in for the game in the editor's test-play tests. It carries the
// mark the editor looks for (string resource 1 "GAME"), writes down in its
// working folder how it was started ("StandInGame.txt"), tells the window of
// class Halvatorn2_Editor that it has started (WM_COPYDATA, data value 1),
// and, when its own window is closed, that it has ended (0).
#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace {

const char kLog[] = "StandInGame.txt";

void Log(const char* format, ...)
{
    FILE* file = std::fopen(kLog, "a");
    if (!file) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fclose(file);
}

// The editor handles the notice before SendMessageTimeout returns: the line
// says the notice arrived.
void Notify(HWND self, ULONG_PTR value)
{
    const HWND editor = FindWindowA("Halvatorn2_Editor", nullptr);
    COPYDATASTRUCT data = {};
    data.dwData = value;
    DWORD_PTR result = 0;
    const LRESULT sent = editor ? SendMessageTimeoutA(editor, WM_COPYDATA, (WPARAM)self, (LPARAM)&data, SMTO_NORMAL,
                                                      10000, &result)
                                : 0;
    Log("%snotice %d\n", sent ? "" : "undelivered ", (int)value);
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CLOSE:
        Notify(hWnd, 0);
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show)
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    Log("show %d\narguments [%s]\nfolder %s\n", show, arguments ? arguments : "", folder);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Q2StandInGame";
    RegisterClassA(&wc);
    // Never shown: the tests find it by class and close it.
    const HWND window = CreateWindowA("Q2StandInGame", "StandInGame", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                      nullptr, instance, nullptr);
    if (!window) return 1;
    Notify(window, 1);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
