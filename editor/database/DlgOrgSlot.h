// A class's own slot list for one skill group, opened on the class page's
// slot-list row: whether the class uses it, and its slots, each edited in
// the slot dialog. It edits a copy; OK writes flag and slots into the class
// page's edit buffer.
#pragma once

#include "editor/framework/CtrlList.h"
#include "model/Class.h"

class DLG_SLOT;

class DLG_ORGSLOT : public DLG_BASE<DLG_ORGSLOT> {
public:
    int m_nGroup = 0;
    cOrgSlotList* m_lpRecord = nullptr;
    VECTOR_CLASS<cSlot> m_Work;
    CTRL_LIST_ITEM<cSlot> m_List;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    DLG_SLOT* m_lpSlotDlg = nullptr;  // while the slot editor runs

    DLG_ORGSLOT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                int center);
    ~DLG_ORGSLOT() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The slots take input only while the class uses its own.
    void UpdateEnable();
    // A right click at the screen point: the list's row there selected and
    // its popup menu to show; none while the class does not use its own
    // slots or the point is off the list.
    HMENU PopupAt(POINT screenPoint);

private:
    int IsOwnUsed();
    static void SlotItemText(std::string& text, int index, cSlot* slot);
};
