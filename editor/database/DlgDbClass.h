// The class page, the sheet's first page: each class's name, graphic with
// its colour shift, movement, level limit and growth of the nine
// parameters, its senses per skill group, element resistances and own slot
// lists per skill group, its normal attack and its compatibility type. Being
// the page the sheet always makes, it also answers OK and Apply by saving
// the whole database and tells the main dialog when the sheet is gone.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseClassIds.h"
#include "model/Class.h"

class DLG_SENSE;
class DLG_ORGSLOT;

class DLG_DBCLASS : public DLG_DBLIST<DLG_DBCLASS, cClass> {
public:
    CTRL_LIST_ITEM<VECTOR_CLASS<int>> m_SenseList;
    CTRL_LIST_ITEM<int> m_ElemList;
    CTRL_LIST_ITEM<cOrgSlotList> m_OrgSlotList;
    COMBO_ITEMS m_GroupNames;
    COMBO_ITEMS m_SkillNames;
    COMBO_ITEMS m_CompatiNames;
    COMBO_ITEMS m_SymbolNames;
    int m_nAttackGroupShown = 0;  // the group whose skills combo 1518 holds
    // What the coloured character was made from last.
    int m_nColoredGraphic = -1;
    short m_nColoredHue = 0;
    short m_nColoredSaturation = 0;
    short m_nColoredValue = 0;
    int m_nColoredCharaBuilds = 0;  // how often it was made
    DLG_SENSE* m_lpSenseDlg = nullptr;      // while the sense editor runs
    DLG_ORGSLOT* m_lpOrgSlotDlg = nullptr;  // while the slot-list editor runs

    DLG_DBCLASS(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DBCLASS() override;

    void AttachFurtherLists();
    void SelectFurtherLists();
    void InitExtras();
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { UpdateAttackCombos(); }
    void Previews() { UpdateColoredChara(); }
    void OnRefreshPending();
    // The symbol and character previews; also from the sheet's idle step.
    void OnPaint() override;
    void Apply() { ApplyRenumbering(&cClass::m_nId); }

    void MakeOptionLists();
    void UpdateAttackCombos();
    void UpdateColoredChara();
    void DrawCharaPreview();

private:
    void BindCtrls();
    void PickGraphic();
    void EditElemRate();
    static void SenseItemText(std::string& text, int index, VECTOR_CLASS<int>* senses);
    static void ElemItemText(std::string& text, int index, int* rate);
    static void OrgSlotItemText(std::string& text, int index, cOrgSlotList* slots);
};
