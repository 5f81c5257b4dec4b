// A user answering an open or save dialog from a second thread: the thread
// waits for the dialog by its title, types the names into its file-name box
// and presses OK (no names: Cancel).
#pragma once

#include <windows.h>

#include <string>

#include "tests/ComeUp.h"

struct Typing {
    std::string names;  // empty: cancel
    std::string title;
    HANDLE thread = nullptr;
    bool found = false;
    DWORD ms = kComeUpMs;  // how long to wait for the dialog; a short wait tells that none comes
};

const int kFileNameCombo = 0x47c;
const int kFileNameEdit = 0x480;

inline DWORD WINAPI TypeIntoDialog(LPVOID param)
{
    Typing* typing = (Typing*)param;
    HWND dialog = nullptr;
    const auto shown = [&] {
        dialog = FindWindowA("#32770", typing->title.c_str());
        return dialog && IsWindowVisible(dialog);
    };
    if (!WaitUntil(shown, typing->ms, 10)) return 0;
    typing->found = true;
    Sleep(300);  // let the dialog finish filling its views
    if (typing->names.empty()) {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    if (!SetDlgItemTextA(dialog, kFileNameCombo, typing->names.c_str()))
        SetDlgItemTextA(dialog, kFileNameEdit, typing->names.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}

inline void StartTyping(Typing* typing, const char* title, const std::string& names)
{
    typing->title = title;
    typing->names = names;
    typing->thread = CreateThread(nullptr, 0, TypeIntoDialog, typing, 0, nullptr);
}

inline void EndTyping(Typing* typing)
{
    WaitForSingleObject(typing->thread, typing->ms + 10000);
    CloseHandle(typing->thread);
}
