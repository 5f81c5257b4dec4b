// User-facing message boxes with the fixed error caption.
#pragma once

#include <string>

#include "common/Win32Types.h"

int MesBoxOwner(HWND owner, const char* text, const char* caption, UINT type);
int MesBox(const char* text, const char* caption, UINT type);
void ErrorBox(const char* text);
int ErrorBoxF(const char* format, ...);
void ECMSP(const char* format, ...);
int OutOfMemoryClose();

// Where boxes go instead of the screen: the native build always uses it (a
// recording sink by default); tests under Wine may install one too.
struct MesBoxRecord {
    std::string text;
    std::string caption;
    UINT type;
};
typedef int (*MesBoxSinkFn)(const MesBoxRecord& box);
void SetMesBoxSink(MesBoxSinkFn sink);
// The boxes shown since the last call, oldest first (recording sink only).
const std::string& LastMesBoxText();
int MesBoxCount();
