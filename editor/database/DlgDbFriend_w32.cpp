/*
 * Binds the ally page's controls to the edit buffer m_Buffer: the main list over g_FriendList, the
 * buffer's own learned-skill rows, numeric and name edits, eight check boxes, the class and
 * name-file combos and the count button. The Attach methods connect these bindings once the window
 * exists. OnPageCommand passes learn-list commands to the shared inner-list handler and writes the
 * buffer back to the current record whenever that handler reports a change. UpdateEnables ties two
 * controls to the state of two check boxes, and ShowStatusValues redraws the computed values after
 * every refresh and preview.
 */
#include "editor/database/DlgDbFriend.h"

#include "editor/database/CharaPageRules.h"
#include "editor/database/DbCharaParts.h"
#include "editor/database/DbInnerList.h"
#include "editor/database/DlgLearnSkill.h"
#include "model/Globals.h"
#include "model/RandomName.h"

namespace {

// Upper bound on the learned-skill rows one ally can hold.
const int kLearnMax = 999;
const cInnerListIds kLearnIds = {IDC_FRIEND_LEARN_LIST, IDC_FRIEND_LEARN_INSERT, IDC_FRIEND_LEARN_EDIT,
                                 IDC_FRIEND_LEARN_DELETE};

}  // namespace

DLG_DBFRIEND::DLG_DBFRIEND(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    // The main list is bound with 1 below, as on the party-variable page, where element 0 is
    // reserved; growing to two elements keeps element 1 present.
    if (g_FriendList.Count() < 2) g_FriendList.Resize(2);
    BindMainList(&g_FriendList, IDC_FRIEND_LIST, 1);
    cFriend& b = m_Buffer;
    // The rows point into the buffer's m_LearnList, so edits change the buffer copy and reach
    // g_FriendList only when the buffer is applied.
    BindRowList(m_LearnList.m_Param, IDC_FRIEND_LEARN_LIST, &b.m_LearnList, kLearnMax, LearnItemText);

    // Slot layout: BindCharaParams fills the first 2 * CHARA_PARAM_COUNT slots from index 0, then
    // growth timing follows, then level; with nine parameters that gives slots 0–17, 18 and 19.
    m_EditVals.Resize(2 * CHARA_PARAM_COUNT + 2);
    BindCharaParams(m_EditVals, 0, b);
    // Growth timing may be negative, so its range is symmetric around zero.
    m_EditVals[2 * CHARA_PARAM_COUNT].m_Param.Set(IDC_FRIEND_GROWTH_TIMING, &b.m_nGrowthTiming, -GROWTH_TIMING_LIMIT,
                                                  GROWTH_TIMING_LIMIT, IDC_FRIEND_GROWTH_TIMING_SPIN, 1);
    m_EditVals[2 * CHARA_PARAM_COUNT + 1].m_Param.Set(IDC_CHARA_LEVEL, &b.m_nLevel, 1, CHARA_LEVEL_MAX,
                                                      IDC_CHARA_LEVEL_SPIN, 1);
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &b.m_strName, CHARA_NAME_CHARS, 1);
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_FRIEND_IN_SHOP, &b.m_bInShop},           {IDC_FRIEND_REHIRE, &b.m_bRehire},
                  {IDC_FRIEND_NO_RELEASE, &b.m_bNoRelease},     {IDC_CHARA_RANDOM_GROWTH, &b.m_bRandomGrowth},
                  {IDC_FRIEND_RANDOM_SENSE, &b.m_bRandomSense}, {IDC_FRIEND_RANDOM_SKILL, &b.m_bRandomSkill},
                  {IDC_CHARA_RANDOM_NAME, &b.m_bRandomName},    {IDC_FRIEND_REGENERATE, &b.m_bRegenerate}};
    // The count comes from the table, so adding a row to checks needs no other change.
    m_Checks.Resize((int)(sizeof checks / sizeof checks[0]));
    for (size_t k = 0; k < m_Checks.size(); ++k) {
        m_Checks[k].m_nID = checks[k].id;
        m_Checks[k].m_pField = checks[k].field;
    }
    // Must come before the combos are set, because combo 0 points at m_ClassNames.
    MakeOptionLists();
    m_Combos.Resize(2);
    m_Combos[0].m_Param.SetItems(IDC_CHARA_CLASS, &b.m_nClass, &m_ClassNames, 1);
    m_Combos[1].m_Param.SetItems(IDC_FRIEND_NAME_FILE, &b.m_nRandomNameList, &g_RandomNameFiles, 0);
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
}

// Closes the learned-skill editor if it is still open when the page goes.
DLG_DBFRIEND::~DLG_DBFRIEND() { DeleteAndNull(&m_lpLearnDlg); }

void DLG_DBFRIEND::AttachFurtherLists()
{
    AttachItem(m_LearnList);
    m_LearnList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_2, IDR_LIST_MENU_1_2, 1, 2);
}

void DLG_DBFRIEND::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachChecks(m_Checks);
    AttachButtons(m_Buttons);
}

void DLG_DBFRIEND::OnPageCommand(WPARAM wParam, LPARAM)
{
    // A nonzero result means the learned-skill rows changed; ApplyBuffer then copies m_Buffer into
    // the current record.
    if (RunInnerListCommand(m_LearnList.m_Ctrl, kLearnIds, &m_lpLearnDlg, IDD_LEARNSKILL, m_lpWindowList, wParam))
        m_List.m_Ctrl.ApplyBuffer();
}

void DLG_DBFRIEND::RefreshPage()
{
    // The base refresh loads the buffer first, so the status values are computed from the newly
    // shown ally.
    DLG_DBLIST::RefreshPage();
    ShowStatusValues();
}

void DLG_DBFRIEND::OnRefreshPending()
{
    // The class names are rebuilt because classes can change on another page; every combo is then
    // given its item list again and reselects the value held in the buffer.
    MakeOptionLists();
    for (CTRL_COMBO_ITEM<int>& combo : m_Combos) {
        combo.m_Ctrl.SetItems(combo.m_Param.m_pItems, nullptr);
        combo.m_Ctrl.DataToCtrl();
    }
}

void DLG_DBFRIEND::OnRightClick() { PopupPageLists(this, m_List.m_Ctrl, m_LearnList.m_Ctrl); }

void DLG_DBFRIEND::MakeOptionLists() { MakeClassNames(m_ClassNames); }

void DLG_DBFRIEND::UpdateEnables()
{
    // The state is read from the window rather than the buffer, which is why CommandExtras calls
    // this after every command. The name-file combo is enabled only while random names are on, and
    // growth timing only while random growth is off.
    EnableCtrl(m_Combos, IDC_FRIEND_NAME_FILE, IsDlgButtonChecked(m_hWnd, IDC_CHARA_RANDOM_NAME) == BST_CHECKED);
    EnableCtrl(m_EditVals, IDC_FRIEND_GROWTH_TIMING,
               IsDlgButtonChecked(m_hWnd, IDC_CHARA_RANDOM_GROWTH) != BST_CHECKED);
}

void DLG_DBFRIEND::ShowStatusValues() { ::ShowStatusValues(m_hWnd, m_Buffer, nullptr); }

// The row index is not used; the text depends on the entry alone.
void DLG_DBFRIEND::LearnItemText(std::string& text, int, cLearnSkill* entry) { LearnSkillListText(text, *entry); }
