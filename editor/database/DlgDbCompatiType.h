// The compatibility-type page: kinds of combatant or attack, each with a
// name, a symbol and its influences, each telling how one quantity changes
// against another type. Type 0 stands for "no type" and is never shown.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseMediaIds.h"
#include "model/CompatiType.h"

class DLG_INFL;

class DLG_DBCOMPATITYPE : public DLG_DBLIST<DLG_DBCOMPATITYPE, cCompatiType> {
public:
    CTRL_LIST_ITEM<cInfl> m_InflList;
    COMBO_ITEMS m_SymbolNames;
    DLG_INFL* m_lpInflDlg = nullptr;  // while the influence editor runs

    DLG_DBCOMPATITYPE(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DBCOMPATITYPE() override;

    void AttachFurtherLists();
    void SelectFurtherLists() { m_InflList.m_Ctrl.SelectItem(0, 1); }
    void AttachCtrls();
    void InitExtras() { EnableSymbolCombo(); }
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { EnableSymbolCombo(); }
    void OnRightClick();
    // The symbol preview; also from the sheet's idle step.
    void OnPaint() override;
    void Apply() { ApplyStoring(); }

    // A row of the influence list, naming types by the applied list.
    static void InflItemText(std::string& text, int index, cInfl* infl);
    // The type's own symbol is chosen only while it is not the category's.
    void EnableSymbolCombo();
};
