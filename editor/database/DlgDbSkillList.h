// The skill-group page: each skill group's name, its categories and slots,
// its slot type, reserve and sense options, the texts and switches of its
// skill menu, where its skill list may be shown, and a few game rules. The
// categories and slots are lists inside the edit buffer, edited in place.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseClassIds.h"
#include "model/SkillList.h"

class DLG_CATEG;
class DLG_SLOT;
class PROP_DBSKILL;

const int SKILL_GROUP_MAX = 16;

class DLG_DBSKILLLIST : public DLG_DBLIST<DLG_DBSKILLLIST, cSkillList> {
public:
    CTRL_LIST_ITEM<cCateg> m_CategList;
    CTRL_LIST_ITEM<cSlot> m_SlotList;
    COMBO_ITEMS m_PtValNames;
    DLG_CATEG* m_lpCategDlg = nullptr;  // while the category editor runs
    DLG_SLOT* m_lpSlotDlg = nullptr;    // while the slot editor runs
    PROP_DBSKILL* m_lpSkillSheet = nullptr;  // the registry nulls it when the sheet closes

    DLG_DBSKILLLIST(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DBSKILLLIST() override;

    void AttachFurtherLists();
    void SelectFurtherLists();
    void AttachCtrls();
    void InitExtras() { UpdateEnable(); }
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { UpdateEnable(); }
    void OnRefreshPending();
    void OnRightClick();
    // Skill CSV files are named after the number each group gets here.
    void Apply() { ApplyRenumbering(&cSkillList::m_nNo); }

    void MakeOptionLists();
    void UpdateEnable();
    // The skill sheet over the buffered group's skills.
    void OpenSkillSheet();

private:
    void BindCtrls();
    int OnCategCommand(unsigned short id, int code, WPARAM wParam);
    int OnSlotCommand(unsigned short id, int code, WPARAM wParam);
    // Asks for a list's new count over its button; 1 when it changed.
    template <class U> int AskListCount(CTRL_LIST_ITEM<U>& list, unsigned short buttonId);
    // The buffer into the current group's record.
    void ApplyGroup() { m_List.m_Ctrl.ApplyBuffer(); }
    void RefreshSlots() { m_SlotList.m_Ctrl.Refresh(); }
    static void CategItemText(std::string& text, int index, cCateg* categ);
    static void SlotItemText(std::string& text, int index, cSlot* slot);
};
