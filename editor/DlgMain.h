// The stage editor's main window: a modeless dialog owned by the frame with
// a menu, a toolbar, a status bar and the stage map view between its own
// scroll bars. It owns the three palettes, opens every other editor of the
// project (through g_MainHooks, see MainHooks.h), runs the stage file
// commands with their questions, and keeps menu and toolbar in step with
// the open stage and the undo history. One instance exists at a time
// (g_lpDlgMain); the frame replaces it after every New, Open and Close.
#pragma once

#include <windows.h>

#include "editor/MainHooks.h"
#include "editor/framework/Dialog.h"
#include "model/Event.h"

class PROP_DATABASE;
class CURSOR_CLASS;

class DLG_MAIN : public DLG_BASE<DLG_MAIN> {
public:
    // The open palette (at most one): DLG_CHIP, DLG_ENEMY, DLG_EVENT.
    DLG_CLASS* m_lpChipDlg = nullptr;
    DLG_CLASS* m_lpEnemyDlg = nullptr;
    DLG_CLASS* m_lpEventDlg = nullptr;
    // The modal dialog being run: DLG_EVENT_SET, DLG_STAGE, DLG_GROUPPOS,
    // DLG_TESTPLAY.
    DLG_CLASS* m_lpEventSetDlg = nullptr;
    DLG_CLASS* m_lpStageDlg = nullptr;
    DLG_CLASS* m_lpGroupPosDlg = nullptr;
    DLG_CLASS* m_lpTestPlayDlg = nullptr;
    // DLG_WORLDMAP, modeless.
    DLG_CLASS* m_lpWorldMapDlg = nullptr;
    // Made, created and deleted only through g_MainHooks.
    PROP_DATABASE* m_lpDatabaseSheet = nullptr;
    int m_nScrollX = 0;  // first column and row shown
    int m_nScrollY = 0;
    int m_bMinimized = 0;
    int m_bStartEvent = 0;  // the start event is being edited
    cEvent m_NewEvent;      // a new stage event while the event editor runs on it
    HMENU m_hPopupMenu = nullptr;

    DLG_MAIN(int resourceId, HWND owner, WND_CLASS* parent, int kind, cWindowList* windowList);
    ~DLG_MAIN() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnPaint() override;

    // ---- the map view (DlgMainMap) ----
    // The tool of g_StageEditState.m_nTool gets each map mouse message.
    void (DLG_MAIN::*m_ToolHandler[4])(UINT msg);
    void OnMapMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    // The map cursor onto the cell under (mx, my), view pixels.
    void UpdateMapCursor(CURSOR_CLASS* cursor, int mx, int my);
    void PenTool(UINT msg);
    void LineTool(UINT msg);
    void RectTool(UINT msg);
    void FillTool(UINT msg);
    // 0 when there was no memory for the fill.
    int FloodFill(int x, int y, int c, int r);
    void PickBlock(UINT msg);
    void EditEnemyAtCursor();
    void DrawToolFrame(cDibSurface* surface);
    void DrawLinePreview(cDibSurface* surface);
    void DrawRectPreview(cDibSurface* surface);
    void DrawPickFrame(cDibSurface* surface);

    void SetPalette(int n);
    void OpenChipPalette();
    void OpenEnemyPalette();
    void OpenEventPalette();
    void PushUndo();
    void RefreshPalette();
    void OnWorldMapClosed(int flag);
    void OnDatabaseClosed();
    void ShowPalettes();
    void HidePalettes();
    void Minimize();

    int NewStage();
    int OpenStage();
    int SaveStage(int overwrite);
    int SelectDefaultStage();
    // 0: stay (Cancel, or a save that did not happen); 1: go on (also after
    // a no to replacing a palette file the start could not read).
    int ConfirmSave();
    int StartTestPlay();
    // The event palette's file; it stays marked changed when the file could
    // not be written (the author has been told): 0 then. A file the start
    // could not read is written only when the author says yes; a no leaves
    // it and the palette's mark, and answers 1, as a save that was done.
    int SaveEventPalette();

    void UpdateTitle();
    void UpdateMenu();
    void UpdateToolbar();
    void UpdatePaletteMenu();
    void UpdatePaletteButtons();
    void UpdateUndoMenu();
    void UpdateUndoButtons();

    // The right click on the map in event mode: the event under the cursor
    // becomes the one to edit, the popup's items follow it, and the cursor
    // is pushed for the popup's command to pop.
    void PrepareEventPopup();
    // The popup itself: prepared, shown, and its command posted; 1 when one
    // was chosen.
    int OnRightClick();

private:
    friend class cMainToolPort;
    HMENU m_hPopupLoaded = nullptr;

    void CreateBars();
    void FitView();
    void OnWheel(WPARAM wParam);
    void OpenPalette(DLG_CLASS** palette, DLG_CLASS* (*lpfnNew)(DLG_MAIN*));
    void DeletePalettes();
    int ConfirmStageSave();
    void AfterStageSwitch();
    void ClearWith(const char* question, void (*clear)(), int refreshPalette);
    int RunModal(DLG_CLASS** holder, DLG_CLASS* (*lpfnNew)(DLG_MAIN*));
    void OnStageSettings();
    void OnGroupPositions();
    void OnDatabase();
    void OnWorldMap();
    void OnEventPopup(unsigned short id);
    int ChooseStageFile(char* path, const char* title);
};

extern DLG_MAIN* g_lpDlgMain;
