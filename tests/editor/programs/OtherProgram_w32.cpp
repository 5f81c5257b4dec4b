// A plain window of another program, which the hold tests keep open beside
// the editor as an author always has some: class "Q2OtherProgram". It ends
// when its window is closed.
#include <windows.h>

namespace {

LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA type = {};
    type.lpfnWndProc = WndProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    type.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    type.lpszClassName = "Q2OtherProgram";
    if (!RegisterClassA(&type)) return 1;
    const HWND window = CreateWindowA("Q2OtherProgram", "Other program", WS_OVERLAPPEDWINDOW, 600, 500, 320, 200,
                                      nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
