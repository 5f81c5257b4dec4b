/*
 * Edits one slot through a working copy of its acquisition conditions. The constructor finds the
 * slot, taking a row of an open org-slot dialog's m_Work first and otherwise a row of the
 * skill-group page's buffer, along with the category list that names it. It then binds the list,
 * checks, combos, buttons and preview. Commands insert or delete conditions and redraw the
 * preview; OK stores every control into the slot.
 */
#include "editor/database/DlgSlot.h"

#include "editor/SymbolList.h"
#include "editor/database/DlgOrgSlot.h"
#include "editor/database/PropDatabase.h"
#include "editor/database/SlotTexts.h"
#include "editor/database/SymbolPreview.h"

namespace {

const int kCategMax = 99;
const int kSymbolSize = 16;
// The preview's place in dialog units.
const int kPreviewX = 162;
const int kPreviewY = 168;

DLG_SLOT* Instance() { return static_cast<DLG_SLOT*>(DLG_SLOT::s_lpInstance); }

// "1 名前", "2 名前" ...: the categories to choose from.
void MakeCategChoices(COMBO_ITEMS& out, const VECTOR_CLASS<cCateg>* categs)
{
    out.clear();
    if (!categs) return;
    // Labels count from 1, so three categories give choices 1 to 3 with their names; a null list
    // leaves no choices.
    for (int c = 0; c < categs->Count(); ++c)
        out.push_back((std::to_string(c + 1) + " " + CategName(categs, c)).c_str());
}

}  // namespace

DLG_SLOT::DLG_SLOT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                   int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_ORGSLOT* orgSlots = sheet && sheet->m_lpClass ? sheet->m_lpClass->m_lpOrgSlotDlg : nullptr;
    // An open org-slot dialog takes precedence over the skill-group page, so the slot edited is
    // the one picked there.
    if (orgSlots) {
        const int element = orgSlots->m_List.m_Ctrl.GetSelectedIndex();
        if (element >= 0) m_lpSlot = &orgSlots->m_Work.At(element);
        m_lpCategs = GroupCategs(orgSlots->m_nGroup);
    } else if (DLG_DBSKILLLIST* page = sheet ? sheet->m_lpSkillList : nullptr) {
        const int element = page->m_SlotList.m_Ctrl.GetSelectedIndex();
        if (element >= 0) m_lpSlot = &page->m_Buffer.m_SlotList.At(element);
        m_lpCategs = &page->m_Buffer.m_CategList;
    }
    // The choices are built even when no slot was found; the list, checks, combos, buttons and
    // preview then stay unbound.
    MakeCategChoices(m_CategNames, m_lpCategs);
    MakeSymbolNumberList(&m_SymbolNames);
    if (!m_lpSlot) return;

    CTRL_LIST_PARAM<cAcqCond>& p = m_List.m_Param;
    p.m_nID = IDC_SLOT_CATEG_LIST;
    p.m_bMultiSel = 1;
    p.m_lpSrc = &m_lpSlot->m_AcqCondList;
    p.m_lpWork = &m_Work;
    p.m_bNumbering = 1;
    p.m_nMinCount = 0;
    p.m_nMaxCount = kCategMax;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = CategItemText;

    m_Checks.Resize(2);
    m_Checks[0].m_nID = IDC_SLOT_ALL;
    m_Checks[0].m_pField = &m_lpSlot->m_bAllCateg;
    m_Checks[1].m_nID = IDC_SLOT_SHOW_ALL;
    m_Checks[1].m_pField = &m_lpSlot->m_bShowAllSymbols;
    m_Combos.Resize(2);
    // The insert choice is bound to m_nInsertCateg, not to the slot, so storing it on OK changes
    // nothing in the slot.
    m_Combos[0].m_Param.SetItems(IDC_SLOT_CATEG_CHOICE, &m_nInsertCateg, &m_CategNames, 0);
    m_Combos[1].m_Param.SetItems(IDC_SLOT_SYMBOL, &m_lpSlot->m_nEmptySymbol, &m_SymbolNames, 0);
    m_Buttons.Resize(2);
    m_Buttons[0].m_nID = IDC_SLOT_INSERT;
    m_Buttons[1].m_nID = IDC_SLOT_DELETE;
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_SLOT_SYMBOL_PREVIEW, kSymbolSize, kSymbolSize, kPreviewX, kPreviewY);
}

void DLG_SLOT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (m_lpSlot) AttachItem(m_List);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
    AttachPictures(m_Pictures);
    DataToCtrls();
    UpdateEnable();
    m_bInitialized = 1;
}

void DLG_SLOT::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    CTRL_LIST_CLASS<cAcqCond>& list = m_List.m_Ctrl;
    if (id == IDC_OK) {
        // A combo that shows no choice (no category to choose) leaves its
        // field as it was.
        StoreDbPageCtrls(this, 1);
        End(IDOK);
        return;
    }
    if (id == IDC_SLOT_INSERT && code == BN_CLICKED)
        InsertCateg();
    else if (id == IDC_SLOT_DELETE && code == BN_CLICKED)
        list.Delete(-1, 0);
    else if (id == IDC_SLOT_CATEG_LIST && code == LBN_SELCHANGE)
        list.OnSelChange();
    else if (id == IDC_SLOT_SYMBOL && code == CBN_SELCHANGE)
        DrawSymbol();
    else if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam))
        list.Refresh();
    else
        DLG_BASE::OnDlgCommand(wParam, lParam);
    // This runs after every command except OK, so clicking either check box, which the base
    // handles, updates the matching controls at once.
    UpdateEnable();
}

int DLG_SLOT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DLG_BASE::WndProc(hWnd, msg, wParam, lParam);
    // The list has no popup menu of its own here.
    if (CheckRightClick() && m_List.m_Ctrl.m_hPopupMenu && m_List.m_Ctrl.SelectByPoint(m_ptPopup))
        PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    return result;
}

// Only a category the group has is inserted: with none there is nothing to
// choose, and the list refuses.
void DLG_SLOT::InsertCateg()
{
    CTRL_COMBO_CLASS<int>* choice = FindCtrl(m_Combos, IDC_SLOT_CATEG_CHOICE);
    // CB_ERR (-1) comes back when the combo is missing or shows no choice, and it fails the range
    // check below like any index past the last choice.
    const int index = choice ? (int)SendMessageA(choice->m_hWnd, CB_GETCURSEL, 0, 0) : CB_ERR;
    if (index < 0 || index >= m_CategNames.Count()) {
        SystemMessageBeep(kMbOk);
        return;
    }
    cAcqCond cond;
    // The combo turns the chosen index into its category value; the new row takes that value only
    // if Insert made one.
    cond.m_nCateg = choice->IndexToValue(index);
    if (m_List.m_Ctrl.Insert()) m_List.m_Ctrl.SetSelectedItem(cond);
}

void DLG_SLOT::UpdateEnable()
{
    // Reads the live check states. With all categories taken, the choice, insert, delete and list
    // are disabled; showing all symbols disables the empty-symbol combo.
    const int all = IsDlgButtonChecked(m_hWnd, IDC_SLOT_ALL) == BST_CHECKED;
    EnableCtrl(m_Combos, IDC_SLOT_CATEG_CHOICE, !all);
    EnableCtrl(m_Buttons, IDC_SLOT_INSERT, !all);
    EnableCtrl(m_Buttons, IDC_SLOT_DELETE, !all);
    m_List.m_Ctrl.Enable(!all);
    EnableCtrl(m_Combos, IDC_SLOT_SYMBOL, IsDlgButtonChecked(m_hWnd, IDC_SLOT_SHOW_ALL) != BST_CHECKED);
}

void DLG_SLOT::DrawSymbol()
{
    // m_Pictures is empty when no slot was found; when it is filled, m_Combos holds the symbol
    // combo at index 1.
    if (m_Pictures.empty()) return;
    DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[1].m_Ctrl, kSymbolSize);
}

void DLG_SLOT::CategItemText(std::string& text, int, cAcqCond* cond)
{
    DLG_SLOT* dlg = Instance();
    // Names the row by its condition's category, looked up in the dialog's category list; with no
    // dialog, a null list is passed.
    text = CategName(dlg ? dlg->m_lpCategs : nullptr, cond->m_nCateg);
}
