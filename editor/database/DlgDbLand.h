// The land page: the kinds of terrain a stage map's cells hold, each with
// its map chip, move cost, whether it can be entered, its modifiers of the
// nine parameters and of every attribute, a special effect, whether training
// battles may choose it and the background of battles fought on it. A
// symbol look-up helps the author find the number to write after "#P" in
// its description.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/Land.h"

class DLG_DBLAND : public DLG_DBLIST<DLG_DBLAND, cLand> {
public:
    CTRL_LIST_ITEM<int> m_ElemList;
    COMBO_ITEMS m_BackNames;
    COMBO_ITEMS m_SymbolNames;
    int m_nSymbol = 0;  // the looked-up symbol; no land holds it

    DLG_DBLAND(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachFurtherLists() { AttachItem(m_ElemList); }
    void SelectFurtherLists() { m_ElemList.m_Ctrl.SelectItem(0, 1); }
    void AttachCtrls();
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void OnRefreshPending();
    // The symbol and chip previews; also from the sheet's idle step.
    void OnPaint() override;
    void Apply() { ApplyRenumbering(&cLand::m_nNo); }

    void MakeOptionLists();
    void DrawChipPreview();

private:
    void PickGraphic();
    void EditElemMod();
    static void ElemItemText(std::string& text, int index, int* mod);
};
