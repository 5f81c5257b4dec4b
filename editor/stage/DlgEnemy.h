// The enemy palette: the enemies placed on the open stage, edited live with
// an undo snapshot before each change; its current row is the placed enemy
// the map pen puts down. The main dialog makes it while the stage editor
// is in enemy mode.
#pragma once

#include <windows.h>

#include <string>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/PutEnemy.h"

class DLG_ENEMY_SET;

class DLG_ENEMY : public DLG_BASE<DLG_ENEMY> {
public:
    CTRL_LIST_ITEM<cPutEnemy> m_List;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    DLG_ENEMY_SET* m_lpSetDlg = nullptr;

    DLG_ENEMY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    ~DLG_ENEMY() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

    // The current row into the stage edit state: the row, the selected
    // entry and the one-cell enemy block.
    void UpdateSelection();
    static void MakeItemText(std::string& text, int index, cPutEnemy* enemy);

private:
    int IsDataRowCurrent();
    // DLG_ENEMY_SET on the current row; its result.
    int EditCurrent();
    void InsertAndEdit();
    void AskCount();
    // What follows every change of the list.
    void AfterChange();
};

// The open placed-enemy dialog reached from the main dialog, or null.
DLG_ENEMY_SET* OpenEnemySetDlg();

// Fills the main dialog's hook entries of the stage dialogs.
void InstallStageHooks();
