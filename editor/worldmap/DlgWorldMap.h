// The world-map editor: a modeless window over g_WorldMap with menu,
// toolbar and status bar, a scrolling view of 32 x 32 cells that the pen
// paints with chips or world events, and one of its two palettes beside it.
// It keeps the undo history of the map (three snapshots), saves the map on
// its own commands and asks before closing over unsaved changes.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"
#include "model/WorldEvent.h"

class DLG_WORLDCHIP;
class DLG_WORLDEVENT;
class DLG_WORLDMAP_SET;
class DLG_WORLDEVENT_SET;

class DLG_WORLDMAP : public DLG_BASE<DLG_WORLDMAP> {
public:
    DLG_WORLDCHIP* m_lpChipDlg = nullptr;
    DLG_WORLDEVENT* m_lpEventDlg = nullptr;
    DLG_WORLDMAP_SET* m_lpSetDlg = nullptr;
    DLG_WORLDEVENT_SET* m_lpEventSetDlg = nullptr;
    // The view's mouse handlers by the edit state's tool: the pen alone.
    typedef void (DLG_WORLDMAP::*MOUSE_TOOL)(UINT msg, WPARAM wParam);
    MOUSE_TOOL m_MouseTools[1];
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    cWorldEvent m_NewEvent;
    int m_bDragging = 0;   // a right-button pick is being dragged
    int m_bMinimized = 0;  // never set: the window refuses to minimise
    HMENU m_hPopupMenu = nullptr;

    DLG_WORLDMAP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    ~DLG_WORLDMAP() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnPaint() override;
    void OnIdle() override;

    void OpenChipPalette();
    void OpenEventPalette();
    void ShowAll();
    void HideAll();
    void ShowGroup(int show) override { show ? ShowAll() : HideAll(); }
    void UpdatePaletteButtons();
    void UpdatePaletteMenu();
    void UpdateUndoButtons();
    void UpdateUndoMenu();
    void PushUndo();
    void RefreshPalette();
    int Save();
    // 0: stay open (Cancel, or a Yes whose save failed); 1: go on.
    int ConfirmSave();

    // The view (cells of 32 x 32 pixels under the scroll position).
    void MouseToCursor(int x, int y);
    void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    void PenTool(UINT msg, WPARAM wParam);
    void PickBrush(UINT msg);
    void DrawCursor(cDibSurface& surface);
    // The right click in event mode: the event under the cursor becomes the
    // popup's, its items follow it, and the cursor is pushed for the
    // popup's command to pop.
    void PrepareEventPopup();

    // The world-event editor on target, modal with every registered window
    // disabled; its result.
    int EditWorldEvent(cWorldEvent* target, DLG_CLASS* parent);

private:
    HMENU m_hPopupLoaded = nullptr;

    void CreateBars();
    void FitView();
    void PlaceEventAt(int x, int y);
    void OpenEventPopupOnRightClick();
    void OnEventPopup(unsigned short id);
    void OnSettings();
    void ClearWith(const char* question, int chips);
    void StoreWindowRecord(HWND hWnd);
};

// The open world-map editor, or null.
DLG_WORLDMAP* CurrentWorldMap();

// The changed flag of the world map.
int& WorldMapChanged();
