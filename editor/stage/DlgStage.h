// The settings of the open stage: name, size, start group, background,
// music, reward and rates, the text-image flags and the three lists of
// condition lines. Nothing changes before OK; OK also re-lays the map.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/EndCond.h"

class DLG_ENDCOND;

class DLG_STAGE : public DLG_BASE<DLG_STAGE> {
public:
    enum { COND_LISTS = 3 };
    int m_nCondList = 0;  // the list the line dialog edits: 0 victory, 1 defeat, 2 other
    int m_nWidth;
    int m_nHeight;
    VECTOR_CLASS<cEndCond> m_Cond[COND_LISTS];
    CTRL_LIST_ITEM<cEndCond> m_Lists[COND_LISTS];
    COMBO_ITEMS m_GroupNames;
    COMBO_ITEMS m_BgmNames;
    COMBO_ITEMS m_PtValNames;
    COMBO_ITEMS m_BackNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    DLG_ENDCOND* m_lpEndCondDlg = nullptr;

    DLG_STAGE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    ~DLG_STAGE() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

    void MakeNameLists();
    // The line the line dialog edits, or null.
    cEndCond* EditedLine();

private:
    int OnListCommand(int k, unsigned short id, int code);
};

// The open stage settings reached from the main dialog, or null.
DLG_STAGE* OpenStageDlg();
