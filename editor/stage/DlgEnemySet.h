// One placed enemy: its enemy, group and character ID, and its movement-AI
// list with the saved movement-AI templates. Run modally from the enemy
// palette on the record g_StageEditState.m_lpEditPutEnemy points to.
#pragma once

#include <windows.h>

#include <string>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/MoveAI.h"
#include "model/PutEnemy.h"

class DLG_MOVEAI;
class DLG_MOVEAITEMPLATE;

class DLG_ENEMY_SET : public DLG_BASE<DLG_ENEMY_SET> {
public:
    cPutEnemy* m_lpPutEnemy;
    cPutEnemy m_Unbound;  // edited when no placed enemy was named
    VECTOR_CLASS<cMoveAI> m_MoveAI;
    VECTOR_CLASS<cMoveAITemplate> m_Templates;
    int m_nTemplate = 0;
    COMBO_ITEMS m_EnemyNames;
    COMBO_ITEMS m_TemplateNames;
    CTRL_LIST_ITEM<cMoveAI> m_List;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    DLG_MOVEAI* m_lpMoveAIDlg = nullptr;
    DLG_MOVEAITEMPLATE* m_lpTemplateDlg = nullptr;

    DLG_ENEMY_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                  int centerOnOwner);
    ~DLG_ENEMY_SET() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

    void MakeNameLists();
    void UpdateEnables();
    // The working list becomes a copy of template t's list.
    void LoadTemplate(int t);
    void RefreshTemplateCombo();
    static void MakeMoveAIText(std::string& text, int index, cMoveAI* entry);

private:
    int SelectedTemplate();
    void OnLoadTemplate();
    void OnOverwriteTemplate();
    void OnSaveNewTemplate();
    void RunTemplateDialog(int mode);
};
