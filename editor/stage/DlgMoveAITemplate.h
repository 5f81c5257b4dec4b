// The saved movement-AI templates: completes a template just added by the
// placed-enemy dialog, or names, orders and deletes the existing ones. OK
// writes their file and, once written, replaces the templates.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/MoveAI.h"

class DLG_MOVEAITEMPLATE : public DLG_BASE<DLG_MOVEAITEMPLATE> {
public:
    int m_nMode;  // 1 a new template, 0 arranging
    VECTOR_CLASS<cMoveAITemplate> m_Unbound;  // the source when no set dialog is open
    VECTOR_CLASS<cMoveAITemplate>* m_lpTemplates;
    VECTOR_CLASS<cMoveAITemplate> m_Work;
    cMoveAITemplate m_Buffer;
    CTRL_LIST_ITEM<cMoveAITemplate> m_List;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_MOVEAITEMPLATE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, int mode,
                       CTRL_CLASS* ownerCtrl, int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

private:
    // Exchanges the current data row with the one delta rows away.
    void MoveRow(int delta);
    void ShowBuffer();
    void Confirm();
};

// The templates (those in memory, or a list about to replace them) into
// their file; says so when it could not be written.
int SaveMoveAITemplates(VECTOR_CLASS<cMoveAITemplate>& templates);
int SaveMoveAITemplates();
