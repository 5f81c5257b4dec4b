// The test-play settings (g_TestPlay): where the game program is, and the
// rule options the game applies only in a test play. Run modally from the
// main dialog; OK writes "e_data\Testplay.dat" at once.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_TESTPLAY : public DLG_BASE<DLG_TESTPLAY> {
public:
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;

    // The main dialog passes 232, itself, 1 and g_WindowList.
    DLG_TESTPLAY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    // The path is typed only while the program is not found automatically.
    void UpdateEnables();

private:
    void OnOk();
    void ChooseGameProgram();
};
