// The editor program: start-up, the single-threaded message loop with its
// idle step, and shutdown.
#pragma once

#include <windows.h>

#include "common/MciSound.h"
#include "model/SystemIni.h"

// The application object: its one operation is the idle step.
class cEditorApp {
public:
    unsigned char m_bReserved;  // the object is one byte, zero when made

    cEditorApp() : m_bReserved(0) {}
    // Always 1; a 0 would end the loop as WM_QUIT does.
    int OnIdle();
};
extern cEditorApp g_EditorApp;

extern int g_bEditorInit;    // start-up completed; shutdown stores the settings only then
extern int g_bAppActive;     // the loop runs the idle step only while set
extern int g_bRestoreFocus;  // the next idle step gives the focus back

// The interface sounds: entries 0-4 of the editor's MCI table.
extern cMciSound g_EditorSounds;
extern const char* EditorSoundFiles[];
// "System.ini" as the editor read it (it uses only Midi_DirectMusic).
extern cSysIniData g_SysIniData;

// WinMain's steps; the exit code.
int EditorMain(HINSTANCE instance);
// A bad index in a guarded container destroys the editor's main window at
// once; the first step of EditorMain.
void SetEditorGuardReaction();
// False ends the program at once.
bool InitEditor();
// The database sheet's scale factors from "e_data\SheetSize.dat", a step of
// InitEditor.
void ReadSheetSize();
void UnInitEditor();
// Until WM_QUIT (its wParam) or an idle step that answers 0 (0).
int RunEditorLoop();
// The frame window's class, and the frame itself (hidden, off screen, with
// g_ViewMain's geometry); null when it could not be made.
bool RegisterFrameClass(HINSTANCE instance);
HWND CreateFrameWindow(HINSTANCE instance);
// The paths through which the model and the framework reach the editor's
// windows: the palette changes of the edit states, and the control at which
// the event editor places the dialogs it opens.
void InstallEditorSeams();
