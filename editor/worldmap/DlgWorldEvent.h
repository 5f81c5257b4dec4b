// The world-event palette: the template world events that the world map
// keeps beside its placed ones (1 to 99), edited in place; the selected one
// is the world-map pen's brush in event mode. Three checks set how the pen
// treats world events. Opened and deleted by the world-map editor.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/WorldEvent.h"

class DLG_WORLDEVENT : public DLG_BASE<DLG_WORLDEVENT> {
public:
    CTRL_LIST_ITEM<cWorldEvent> m_List;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_WORLDEVENT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The selection becomes the pen's brush; marks the map changed.
    void UpdateBrush();
    // The list rebuilt from the map's palette and redrawn.
    void RefreshList();
    // The list's clipboard becomes one copy of the event.
    void SetClip(const cWorldEvent& event);

private:
    int EditRow(int element);
    void InsertAndEdit();
    void AskCount();
};
