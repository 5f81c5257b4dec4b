// The stage's position groups from group 1 on, edited in a working copy
// that OK writes back; each group's cells are set in DLG_GROUPPOS_SET.
#pragma once

#include <windows.h>

#include <string>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/GroupPos.h"

class DLG_GROUPPOS_SET;

class DLG_GROUPPOS : public DLG_BASE<DLG_GROUPPOS> {
public:
    VECTOR_CLASS<cGroupPos> m_GroupPos;
    CTRL_LIST_ITEM<cGroupPos> m_List;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    DLG_GROUPPOS_SET* m_lpSetDlg = nullptr;

    DLG_GROUPPOS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    ~DLG_GROUPPOS() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

    static void MakeItemText(std::string& text, int index, cGroupPos* group);

private:
    void AskCount();
};
