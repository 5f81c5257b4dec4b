// User-facing message boxes with the fixed error caption, and the path that
// shows a box over the game's exclusive full-screen display.
#pragma once

#include <string>

#include "common/Win32Types.h"

// Over a full-screen display the box goes through DDMesBox and the owner is
// not used; otherwise the system box's answer is returned.
int MesBoxOwner(HWND owner, const char* text, const char* caption, UINT type);
// MesBoxOwner owned by the active window.
int MesBox(const char* text, const char* caption, UINT type);
// "エラー", MB_OK.
void ErrorBox(const char* text);
// Formats into 4196 bytes (longer texts are cut) and shows an error box.
int ErrorBoxF(const char* format, ...);
// ErrorBoxF behind the trace switch; says so in a second box when cut.
void ECMSP(const char* format, ...);
// A report and trace line (cut as WriteReportEC cuts it) that is also shown
// in an error box. The box comes whether or not the line could be written
// (1 written, 0 not).
int WriteReportBox(const char* format, ...);
// InitReportFile; a file that cannot be made is named in an error box that
// asks for its folder to be made writable, and 0 is returned.
int InitReportFileOrSay(const char* path);
// Tells the user memory ran out, then posts WM_CLOSE to the main window.
int OutOfMemoryClose();

// A box over an exclusive display: switches it to GDI dialog mode, shows the
// box owned by the game window, switches back. 1 shown, 0 not switched.
int DDMesBox(const char* text, const char* caption, UINT type);
// Enters (nonzero) or leaves (0) GDI dialog mode; 1 done or nothing to do.
int DDSetDialogMode(int enter);
// Ends an open Direct3D scene.
void DDEndScene();

// The plain system box without the full-screen path; goes to the sink when
// one is installed.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Where boxes go instead of the screen: the native build always uses it (a
// recording sink that answers IDOK by default); tests under Wine install one
// to answer boxes without a window.
struct MesBoxRecord {
    std::string text;
    std::string caption;
    UINT type;
};
typedef int (*MesBoxSinkFn)(const MesBoxRecord& box);
// Returns the sink it replaces, so a test can put it back.
MesBoxSinkFn SetMesBoxSink(MesBoxSinkFn sink);
// Every box is recorded, whether shown, sunk or both. Copies, as another
// thread may record a box at any time.
std::string LastMesBoxText();
MesBoxRecord LastMesBox();
int MesBoxCount();
