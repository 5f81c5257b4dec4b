/*
 * Binds the skill-group page to g_SkillGroupList, at most SKILL_GROUP_MAX groups. The edits and
 * check boxes hold raw pointers into the buffer's scene flags and menu and confirm text vectors.
 * For that reason the constructor pads every record to the entries those controls show and
 * reserves buffer room for the longest record before BindCtrls takes the pointers. OnPageCommand
 * handles category commands first, then slot commands, and applies the buffer to the current group
 * on any change; a change of categories also redraws the slot rows, whose text names categories.
 * The edit-skills button normalizes the buffer and opens the skill sheet over it.
 */
#include "editor/database/DlgDbSkillList.h"

#include <algorithm>

#include "common/MesBox.h"
#include "editor/database/DlgCateg.h"
#include "editor/database/DlgDbSkill.h"
#include "editor/database/DlgSlot.h"
#include "editor/database/SlotTexts.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"

namespace {

const int kGroupNameChars = 12;
const int kSenseWordChars = 6;
const int kMenuTextChars = 12;
const int kConfirmTextChars = 8;
const int kCategMax = 99;
const int kSlotMax = 99;
const int kReserveMax = 999;
// Seven menu commands, each with a text edit and an enable check.
const int kMenuCommands = 7;
// Two texts each for the learn, forget and sell confirmations.
const int kConfirmTexts = 2;

// The scene entries with a check box, in the order of the boxes; entry 3
// has none and keeps what it holds.
const int kSceneEntries[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};
// Paired index by index with kSceneEntries; both hold ten items, and an entry added to one must be
// added to the other.
const unsigned short kSceneIds[] = {IDC_SKL_SCENE_0, IDC_SKL_SCENE_1, IDC_SKL_SCENE_2, IDC_SKL_SCENE_4,
                                    IDC_SKL_SCENE_5, IDC_SKL_SCENE_6, IDC_SKL_SCENE_7, IDC_SKL_SCENE_8,
                                    IDC_SKL_SCENE_9, IDC_SKL_SCENE_10};
// The slot buttons, enabled only while the slot type is limited.
const unsigned short kSlotCtrlIds[] = {IDC_SKL_SLOT_NEW, IDC_SKL_SLOT_EDIT, IDC_SKL_SLOT_CLEAR, IDC_SKL_SLOT_COUNT};

// The controls hold pointers into the buffer's menus and scene flags, so
// those vectors must never move when another group is copied into it:
// every record gets at least the entries the controls show, and the buffer
// room for the longest.
void KeepBoundEntries(cSkillList& group)
{
    // Each check below only grows a vector, so a record with more entries keeps them.
    if (group.m_nScene.Count() < SKILLSCENE_COUNT) group.m_nScene.Resize(SKILLSCENE_COUNT);
    if (group.m_CmdMenu.Count() < kMenuCommands) group.m_CmdMenu.Resize(kMenuCommands);
    for (VECTOR_CLASS<cCmd>* texts : {&group.m_CmdLearn, &group.m_CmdForget, &group.m_CmdSell})
        if (texts->Count() < kConfirmTexts) texts->Resize(kConfirmTexts);
}

// Reserves, in the buffer, the largest size each vector has in any group; for example, groups with
// 11 and 13 scene entries give the buffer room for 13.
void ReserveLike(cSkillList& buffer, const VECTOR_CLASS<cSkillList>& groups)
{
    size_t scenes = 0, menu = 0, learn = 0, forget = 0, sell = 0;
    for (const cSkillList& g : groups) {
        scenes = std::max(scenes, g.m_nScene.size());
        menu = std::max(menu, g.m_CmdMenu.size());
        learn = std::max(learn, g.m_CmdLearn.size());
        forget = std::max(forget, g.m_CmdForget.size());
        sell = std::max(sell, g.m_CmdSell.size());
    }
    // The buffer is padded first, so it has the bound entries even when every group is shorter.
    KeepBoundEntries(buffer);
    buffer.m_nScene.reserve(scenes);
    buffer.m_CmdMenu.reserve(menu);
    buffer.m_CmdLearn.reserve(learn);
    buffer.m_CmdForget.reserve(forget);
    buffer.m_CmdSell.reserve(sell);
}

// The page instance, for static row-text callbacks that need the buffer; null while no page
// exists.
DLG_DBSKILLLIST* Page() { return static_cast<DLG_DBSKILLLIST*>(DLG_DBSKILLLIST::s_lpInstance); }

}  // namespace

DLG_DBSKILLLIST::DLG_DBSKILLLIST(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    // An empty list gets one group so that the page has a record to show.
    if (g_SkillGroupList.empty()) g_SkillGroupList.Resize(1);
    BindMainList(&g_SkillGroupList, IDC_SKL_LIST, 0);
    m_List.m_Param.m_nMaxCount = SKILL_GROUP_MAX;
    // Every working record is padded before any control binds, so copying one into the buffer
    // never needs to add entries.
    for (cSkillList& group : m_Work) KeepBoundEntries(group);
    // Must come before BindCtrls, which stores pointers into the buffer's vectors.
    ReserveLike(m_Buffer, m_Work);

    CTRL_LIST_PARAM<cCateg>& categs = m_CategList.m_Param;
    categs.m_nID = IDC_SKL_CATEG_LIST;
    categs.m_bMultiSel = 1;
    categs.m_lpWork = &m_Buffer.m_CategList;
    categs.m_bNumbering = 1;
    categs.m_nMinCount = 1;
    categs.m_nMaxCount = kCategMax;
    categs.m_bExtraRow = 1;
    categs.m_lpfnItemText = CategItemText;

    CTRL_LIST_PARAM<cSlot>& slots = m_SlotList.m_Param;
    slots.m_nID = IDC_SKL_SLOT_LIST;
    slots.m_bMultiSel = 1;
    slots.m_lpWork = &m_Buffer.m_SlotList;
    slots.m_bNumbering = 1;
    slots.m_nMinCount = 1;
    slots.m_nMaxCount = kSlotMax;
    slots.m_bExtraRow = 1;
    slots.m_lpfnItemText = SlotItemText;

    MakeOptionLists();
    // Called last, after the buffer's vectors are padded and reserved.
    BindCtrls();
}

DLG_DBSKILLLIST::~DLG_DBSKILLLIST()
{
    DeleteAndNull(&m_lpCategDlg);
    DeleteAndNull(&m_lpSlotDlg);
    DeleteAndNull(&m_lpSkillSheet);
}

void DLG_DBSKILLLIST::BindCtrls()
{
    cSkillList& b = m_Buffer;
    m_EditVals.Resize(1);
    m_EditVals[0].m_Param.Set(IDC_SKL_RESERVE_COUNT, &b.m_nReserveCount, 1, kReserveMax, IDC_SKL_RESERVE_COUNT_SPIN, 1);

    // Room for 3 plain texts + 7 menu texts + 6 confirm texts = 16, but only 2 plain ones are
    // filled, so the Resize below trims to the 15 actually set.
    m_EditStrs.Resize(3 + kMenuCommands + 3 * kConfirmTexts);
    size_t s = 0;
    m_EditStrs[s++].m_Param.Set(IDC_DB_NAME, &b.m_strName, kGroupNameChars, 1);
    m_EditStrs[s++].m_Param.Set(IDC_SKL_SENSE_WORD, &b.m_strSense, kSenseWordChars, 1);
    // The menu text ids are found by offset, so IDC_SKL_MENU_TEXT_0 to _6 must be consecutive.
    for (int i = 0; i < kMenuCommands; ++i)
        m_EditStrs[s++].m_Param.Set((unsigned short)(IDC_SKL_MENU_TEXT_0 + i), &b.m_CmdMenu[(size_t)i].m_strName,
                                    kMenuTextChars, 1);
    const struct {
        unsigned short id;
        VECTOR_CLASS<cCmd>* texts;
        int k;
    } confirms[] = {{IDC_SKL_LEARN_TEXT_0, &b.m_CmdLearn, 0},   {IDC_SKL_LEARN_TEXT_1, &b.m_CmdLearn, 1},
                    {IDC_SKL_FORGET_TEXT_0, &b.m_CmdForget, 0}, {IDC_SKL_FORGET_TEXT_1, &b.m_CmdForget, 1},
                    {IDC_SKL_SELL_TEXT_0, &b.m_CmdSell, 0},     {IDC_SKL_SELL_TEXT_1, &b.m_CmdSell, 1}};
    for (const auto& c : confirms)
        m_EditStrs[s++].m_Param.Set(c.id, &(*c.texts)[(size_t)c.k].m_strName, kConfirmTextChars, 1);
    m_EditStrs.Resize((int)s);

    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_SKL_RESERVE, &b.m_bReserve},
                  {IDC_SKL_SHOW_NEED_SENSE, &b.m_bShowNeedSense},
                  {IDC_SKL_SHOW_SENSE, &b.m_bShowSense},
                  {IDC_SKL_SHOW_SP, &b.m_bShowSpInHeader},
                  {IDC_SKL_SAME_KIND, &b.m_bSameKindMulti},
                  {IDC_SKL_RESTORE_USES, &b.m_bRestoreUseCount},
                  {IDC_SKL_STOCK_AS_LEARN, &b.m_bStockUseAsLearn},
                  {IDC_SKL_FORGET_DEATH, &b.m_bForgetOnDeath},
                  {IDC_SKL_FORGET_RELEASE, &b.m_bForgetOnRelease},
                  {IDC_SKL_TEST_LEARN, &b.m_bTestLearnAll},
                  {IDC_SKL_TEST_STOCK, &b.m_bTestStockAll},
                  {IDC_SKL_CONFIRM_LEARN, &b.m_bConfirmLearn},
                  {IDC_SKL_CONFIRM_FORGET, &b.m_bConfirmForget},
                  {IDC_SKL_FORGET_TO_STOCK, &b.m_bForgetToStock}};
    for (const auto& c : checks) {
        m_Checks.push_back(CTRL_CHECK_ITEM<int>());
        m_Checks.back().m_nID = c.id;
        m_Checks.back().m_pField = c.field;
    }
    for (size_t k = 0; k < sizeof(kSceneIds) / sizeof(kSceneIds[0]); ++k) {
        m_Checks.push_back(CTRL_CHECK_ITEM<int>());
        m_Checks.back().m_nID = kSceneIds[k];
        // Scene check k points at scene entry kSceneEntries[k], so entry 3 is never bound.
        m_Checks.back().m_pField = &b.m_nScene[(size_t)kSceneEntries[k]];
    }
    for (int i = 0; i < kMenuCommands; ++i) {
        m_Checks.push_back(CTRL_CHECK_ITEM<int>());
        m_Checks.back().m_nID = (unsigned short)(IDC_SKL_MENU_CHECK_0 + i);
        m_Checks.back().m_pField = &b.m_CmdMenu[(size_t)i].m_bEnable;
    }

    m_Combos.Resize(2);
    m_Combos[0].m_Param.SetLabels(IDC_SKL_SLOTTYPE, &b.m_nSlotType, g_SlotTypeLabels, 0);
    m_Combos[1].m_Param.SetItems(IDC_SKL_MONEY_VAR, &b.m_nMoneyVar, &m_PtValNames, 1);

    // The first id is the count button; the next eight are the category and slot buttons, and the
    // last one opens the skill sheet.
    for (unsigned short id : {(unsigned short)IDC_DB_COUNT, (unsigned short)IDC_SKL_CATEG_NEW,
                              (unsigned short)IDC_SKL_CATEG_EDIT, (unsigned short)IDC_SKL_CATEG_CLEAR,
                              (unsigned short)IDC_SKL_CATEG_COUNT, (unsigned short)IDC_SKL_SLOT_NEW,
                              (unsigned short)IDC_SKL_SLOT_EDIT, (unsigned short)IDC_SKL_SLOT_CLEAR,
                              (unsigned short)IDC_SKL_SLOT_COUNT, (unsigned short)IDC_SKL_EDIT_SKILLS}) {
        m_Buttons.push_back(CTRL_BUTTON_ITEM());
        m_Buttons.back().m_nID = id;
    }
}

void DLG_DBSKILLLIST::AttachFurtherLists()
{
    AttachItem(m_CategList);
    AttachItem(m_SlotList);
    m_CategList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_0_2, IDR_LIST_MENU_0_2, 0, 2);
    m_SlotList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_0_3, IDR_LIST_MENU_0_3, 0, 3);
}

void DLG_DBSKILLLIST::SelectFurtherLists()
{
    m_CategList.m_Ctrl.SelectItem(0, 1);
    m_SlotList.m_Ctrl.SelectItem(0, 1);
}

void DLG_DBSKILLLIST::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
}

void DLG_DBSKILLLIST::OnPageCommand(WPARAM wParam, LPARAM)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Categories changed: the slot rows are redrawn, because their text names categories, before
    // the buffer is applied.
    if (OnCategCommand(id, code, wParam)) {
        RefreshSlots();
        ApplyGroup();
        return;
    }
    if (OnSlotCommand(id, code, wParam)) {
        ApplyGroup();
        return;
    }
    if (id == IDC_SKL_EDIT_SKILLS && code == BN_CLICKED) {
        // The skill sheet works on this group's skills; their categories
        // and the slots' categories must name categories that exist.
        m_Buffer.Normalize();
        RefreshSlots();
        OpenSkillSheet();
    }
}

// The skill sheet holds the other windows, the database sheet among them,
// until it is destroyed.
void DLG_DBSKILLLIST::OpenSkillSheet()
{
    // Any previous sheet is deleted before a new one is made.
    DeleteAndNull(&m_lpSkillSheet);
    // With nothrow, a failed allocation gives null instead of throwing; OutOfMemoryClose then
    // handles it.
    m_lpSkillSheet = new (std::nothrow) PROP_DBSKILL(1, this, m_lpWindowList);
    if (!m_lpSkillSheet) {
        OutOfMemoryClose();
        return;
    }
    m_lpSkillSheet->Open();
    // The pointer is checked again because closing the sheet nulls it. A sheet object whose window
    // never opened (no m_hSheet) is deleted.
    if (m_lpSkillSheet && !m_lpSkillSheet->m_hSheet) DeleteAndNull(&m_lpSkillSheet);
}

// 1 when the categories changed (the slot texts name them).
int DLG_DBSKILLLIST::OnCategCommand(unsigned short id, int code, WPARAM wParam)
{
    CTRL_LIST_CLASS<cCateg>& list = m_CategList.m_Ctrl;
    if (id == IDC_SKL_CATEG_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
        return 0;
    }
    if ((id == IDC_SKL_CATEG_LIST && code == LBN_DBLCLK) || (id == IDC_SKL_CATEG_EDIT && code == BN_CLICKED)) {
        list.m_nLastCmd = LISTCMD_EDIT;
        // A nonzero result means the category was changed. When nothing changed, the slot texts
        // are still redrawn, and 0 keeps the buffer from being applied.
        const int edited = list.EditItem(&m_lpCategDlg, IDD_CATEG, m_lpWindowList, DB_ROW_DIALOG_MODE, 1);
        if (!edited) RefreshSlots();
        return edited;
    }
    // New and Clear return their own changed flag, which becomes the return value.
    if (code == BN_CLICKED && id == IDC_SKL_CATEG_NEW) return list.New();
    if (code == BN_CLICKED && id == IDC_SKL_CATEG_CLEAR) return list.Clear();
    if (code == BN_CLICKED && id == IDC_SKL_CATEG_COUNT) return AskListCount(m_CategList, IDC_SKL_CATEG_COUNT);
    // Neither an accelerator nor a menu command gives 0; a handled one redraws the rows and
    // reports a change.
    if (!list.OnAccelCommand(wParam) && !list.OnMenuCommand(wParam)) return 0;
    list.Refresh();
    return 1;
}

// 1 when the slots changed.
int DLG_DBSKILLLIST::OnSlotCommand(unsigned short id, int code, WPARAM wParam)
{
    CTRL_LIST_CLASS<cSlot>& list = m_SlotList.m_Ctrl;
    if (id == IDC_SKL_SLOT_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
        return 0;
    }
    if ((id == IDC_SKL_SLOT_LIST && code == LBN_DBLCLK) || (id == IDC_SKL_SLOT_EDIT && code == BN_CLICKED)) {
        list.m_nLastCmd = LISTCMD_EDIT;
        // The editor's result passes through as the changed flag.
        return list.EditItem(&m_lpSlotDlg, IDD_SLOT, m_lpWindowList, DB_ROW_DIALOG_MODE, 1);
    }
    if (code == BN_CLICKED && id == IDC_SKL_SLOT_NEW) return list.New();
    if (code == BN_CLICKED && id == IDC_SKL_SLOT_CLEAR) return list.Clear();
    if (code == BN_CLICKED && id == IDC_SKL_SLOT_COUNT) return AskListCount(m_SlotList, IDC_SKL_SLOT_COUNT);
    if (!list.OnAccelCommand(wParam) && !list.OnMenuCommand(wParam)) return 0;
    list.Refresh();
    return 1;
}

template <class U> int DLG_DBSKILLLIST::AskListCount(CTRL_LIST_ITEM<U>& list, unsigned short buttonId)
{
    // The prompt starts at the current count and accepts 1 to the list's m_nMaxCount.
    int count = list.m_Ctrl.Count();
    CTRL_CLASS* owner = FindCtrl(m_Buttons, buttonId);
    if (!InputNumber(this, m_lpWindowList, &count, 1, list.m_Param.m_nMaxCount, "データ数", owner, 0)) return 0;
    // The result of SetCount is the changed flag.
    return list.m_Ctrl.SetCount(count);
}

void DLG_DBSKILLLIST::OnRefreshPending()
{
    MakeOptionLists();
    // Only the money-variable combo is rebuilt; the slot-type labels are fixed.
    m_Combos[1].m_Ctrl.SetItems(&m_PtValNames, nullptr);
    m_Combos[1].m_Ctrl.DataToCtrl();
    UpdateEnable();
}

void DLG_DBSKILLLIST::OnRightClick()
{
    // The first list found under the click point gets its menu, checked in the order main,
    // categories, slots.
    if (m_List.m_Ctrl.SelectByPoint(m_ptPopup))
        PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    else if (m_CategList.m_Ctrl.SelectByPoint(m_ptPopup))
        PopupMenu(m_CategList.m_Ctrl.m_hPopupMenu);
    else if (m_SlotList.m_Ctrl.SelectByPoint(m_ptPopup))
        PopupMenu(m_SlotList.m_Ctrl.m_hPopupMenu);
}

void DLG_DBSKILLLIST::MakeOptionLists() { MakeNumberedNameList(m_PtValNames, g_Database.m_PtValList); }

void DLG_DBSKILLLIST::UpdateEnable()
{
    // Reads the check state from the window, not the buffer.
    const auto checked = [this](int id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED ? 1 : 0; };
    EnableCtrl(m_EditVals, IDC_SKL_RESERVE_COUNT, checked(IDC_SKL_RESERVE));
    EnableCtrl(m_EditStrs, IDC_SKL_SENSE_WORD, checked(IDC_SKL_SHOW_SENSE));
    // The combo's current selection index, not the buffer value, is compared with
    // SLOTTYPE_LIMITED.
    const int limited = SendDlgItemMessageA(m_hWnd, IDC_SKL_SLOTTYPE, CB_GETCURSEL, 0, 0) == SLOTTYPE_LIMITED;
    // The slot list and the four kSlotCtrlIds buttons are enabled only when the slot type is
    // limited.
    m_SlotList.m_Ctrl.Enable(limited);
    for (unsigned short id : kSlotCtrlIds) EnableCtrl(m_Buttons, id, limited);
    for (int i = 0; i < kMenuCommands; ++i)
        EnableCtrl(m_EditStrs, (unsigned short)(IDC_SKL_MENU_TEXT_0 + i), checked(IDC_SKL_MENU_CHECK_0 + i));
    // The learn texts follow the learn-confirm check and the forget texts follow the
    // forget-confirm check; the sell texts are left enabled.
    for (unsigned short id : {IDC_SKL_LEARN_TEXT_0, IDC_SKL_LEARN_TEXT_1})
        EnableCtrl(m_EditStrs, id, checked(IDC_SKL_CONFIRM_LEARN));
    for (unsigned short id : {IDC_SKL_FORGET_TEXT_0, IDC_SKL_FORGET_TEXT_1})
        EnableCtrl(m_EditStrs, id, checked(IDC_SKL_CONFIRM_FORGET));
}

void DLG_DBSKILLLIST::CategItemText(std::string& text, int, cCateg* categ) { text = categ->m_strName; }

void DLG_DBSKILLLIST::SlotItemText(std::string& text, int, cSlot* slot)
{
    DLG_DBSKILLLIST* page = Page();
    // Slot rows name categories from the page buffer; with no page, null is passed instead.
    SlotText(text, *slot, page ? &page->m_Buffer.m_CategList : nullptr);
}
