// The ally page: the characters the player can recruit, with name, class,
// level, the nine parameters and their growth, the recruiting flags and the
// skills they learn by level. Beside the parameter edits it shows the
// values the character has in the game at its level and those its class
// alone would give.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/Friend.h"

class DLG_LEARNSKILL;

class DLG_DBFRIEND : public DLG_DBLIST<DLG_DBFRIEND, cFriend> {
public:
    CTRL_LIST_ITEM<cLearnSkill> m_LearnList;
    COMBO_ITEMS m_ClassNames;
    DLG_LEARNSKILL* m_lpLearnDlg = nullptr;  // while a learned skill is edited

    DLG_DBFRIEND(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DBFRIEND() override;

    void AttachFurtherLists();
    void SelectFurtherLists() { m_LearnList.m_Ctrl.SelectItem(0, 1); }
    void AttachCtrls();
    void InitExtras() { UpdateEnables(); }
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { UpdateEnables(); }
    void Previews() { ShowStatusValues(); }
    void RefreshPage();
    void OnRefreshPending();
    void OnRightClick();
    void Apply() { ApplyRenumbering(&cFriend::m_nId); }

    void MakeOptionLists();
    void UpdateEnables();
    void ShowStatusValues();

private:
    static void LearnItemText(std::string& text, int index, cLearnSkill* entry);
};
