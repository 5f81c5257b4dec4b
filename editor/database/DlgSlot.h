// One slot: whether it takes any category, which categories it takes, and
// the symbol shown while it is empty. Opened from a class's own slots (the
// categories of that slot list's skill group) or from the skill-group page
// (the categories in the page's edit buffer, applied or not). It edits a
// copy of the slot's categories; OK writes into the slot it was given.
#pragma once

#include "editor/framework/CtrlList.h"
#include "model/SkillList.h"

class DLG_SLOT : public DLG_BASE<DLG_SLOT> {
public:
    cSlot* m_lpSlot = nullptr;
    const VECTOR_CLASS<cCateg>* m_lpCategs = nullptr;
    VECTOR_CLASS<cAcqCond> m_Work;
    CTRL_LIST_ITEM<cAcqCond> m_List;
    int m_nInsertCateg = 0;  // the category "挿入" puts in
    COMBO_ITEMS m_CategNames;
    COMBO_ITEMS m_SymbolNames;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;

    DLG_SLOT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl, int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override { DrawSymbol(); }

    void UpdateEnable();
    void DrawSymbol();

private:
    void InsertCateg();
    static void CategItemText(std::string& text, int index, cAcqCond* cond);
};
