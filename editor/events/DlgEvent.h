// The event palette: the project's template events (1 to 999, edited in
// place in g_EventPltList); the selected one is the stage pen's brush in
// event mode. Two checks set how the pen treats events. The main dialog
// opens it when the stage editor switches to the event palette and deletes
// it when it switches to another one.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/Event.h"

class DLG_EVENT : public DLG_BASE<DLG_EVENT> {
public:
    CTRL_LIST_ITEM<cEvent> m_List;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_EVENT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The selection becomes the stage pen's brush.
    void UpdateBrush();
    // The list's clipboard becomes one copy of the event.
    void SetClip(const cEvent& event);

private:
    DLG_CLASS* m_lpMainDlg;

    int EditRow(int element);
    void InsertAndEdit();
    void AskCount();
    void MarkChanged();
};

// Runs the event editor on an event that is not the start event, held in
// the main dialog's m_lpEventSetDlg, with every registered window disabled
// meanwhile. Its result: 1 OK, 0 Cancel.
int RunEventEditor(cEvent* event);
