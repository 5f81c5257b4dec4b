// What the test-play tests share: the stand-in game and the decoys copied
// into the current folder, the stand-in's log read while this thread keeps
// handling the notices it sends, and a picture of the screen.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "tests/ComeUp.h"
#include "tests/TestFiles.h"

inline void PutProgram(const char* source, const std::string& name)
{
    std::filesystem::path target(name);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
}

const char kStandInLog[] = "StandInGame.txt";
const char kTrapMarker[] = "TrapRan.txt";

inline int CountLines(const std::string& text, const std::string& line)
{
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        if (at == 0 || text[at - 1] == '\n') ++count;
    return count;
}

// Handles this thread's messages (the stand-in's notices are sent to a
// window of this thread) for about ms milliseconds.
inline void PumpFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Waits, pumping, until the stand-in's log holds the line count times;
// false when it never did.
inline bool WaitForLogLine(const std::string& line, int count = 1)
{
    return WaitUntil([&] { return CountLines(ReadAllText(kStandInLog), line) >= count; });
}

// Closes every running stand-in; each sends its end notice first.
inline void CloseStandIns()
{
    for (int i = 0; i < 200; ++i) {
        const HWND game = FindWindowA("Q2StandInGame", nullptr);
        if (!game) return;
        PostMessageA(game, WM_CLOSE, 0, 0);
        PumpFor(50);
    }
}

// The screen as a 24-bit bottom-up BMP file.
inline bool SaveScreenBmp(const char* path)
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD stride = ((DWORD)width * 3 + 3) & ~3u;
    const DWORD imageSize = stride * (DWORD)height;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + imageSize;
    std::vector<uint8_t> bytes((const uint8_t*)&file, (const uint8_t*)&file + sizeof(file));
    bytes.insert(bytes.end(), (const uint8_t*)&info.bmiHeader, (const uint8_t*)&info.bmiHeader + sizeof(info.bmiHeader));
    bytes.insert(bytes.end(), (const uint8_t*)bits, (const uint8_t*)bits + imageSize);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    WriteAllBytes(path, bytes);
    return bits != nullptr;
}
