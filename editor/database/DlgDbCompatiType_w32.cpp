/*
 * Ties a compatibility type in m_Buffer to its page: the name, the category-symbol flag, its own
 * symbol combo and preview, and the influence list. Insert, edit and delete on the influence list
 * go through RunInnerListCommand with a DLG_INFL child editor. When that reports a change, the
 * buffer is applied to the main list. After setup and after every command, the symbol combo is
 * greyed while the category-symbol box is checked.
 */
#include "editor/database/DlgDbCompatiType.h"

#include "editor/SymbolList.h"
#include "editor/database/DbMediaRules.h"
#include "editor/database/DlgInfl.h"
#include "editor/database/DbInnerList.h"
#include "editor/database/SymbolPreview.h"
#include "model/Database.h"

namespace {

const int kCompatiNameChars = 6;
const int kInflMax = 999;
// Groups the influence list with its insert, edit and delete buttons for RunInnerListCommand.
const cInnerListIds kInflIds = {IDC_COMPAT_INFL_LIST, IDC_COMPAT_INFL_INSERT, IDC_COMPAT_INFL_EDIT, IDC_COMPAT_INFL_DELETE};

}  // namespace

DLG_DBCOMPATITYPE::DLG_DBCOMPATITYPE(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    VECTOR_CLASS<cCompatiType>& types = g_Database.m_CompatiTypeList;
    // At least two types exist before the list is bound.
    if (types.Count() < 2) types.Resize(2);
    BindMainList(&types, IDC_COMPAT_LIST, 1);

    CTRL_LIST_PARAM<cInfl>& infl = m_InflList.m_Param;
    infl.m_nID = IDC_COMPAT_INFL_LIST;
    infl.m_bMultiSel = 1;
    infl.m_lpWork = &m_Buffer.m_Infl;
    // An influence list may be empty and may hold up to 999 rows.
    infl.m_nMinCount = 0;
    infl.m_nMaxCount = kInflMax;
    infl.m_bExtraRow = 1;
    infl.m_lpfnItemText = InflItemText;

    MakeSymbolNumberList(&m_SymbolNames);
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_sName, kCompatiNameChars, 1);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_COMPAT_CATEG_SYMBOL;
    m_Checks[0].m_pField = &m_Buffer.m_bCategSymbol;
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetItems(IDC_COMPAT_SYMBOL, &m_Buffer.m_nSymbol, &m_SymbolNames, 0);
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_COMPAT_SYMBOL_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
}

DLG_DBCOMPATITYPE::~DLG_DBCOMPATITYPE() { DeleteAndNull(&m_lpInflDlg); }

void DLG_DBCOMPATITYPE::AttachFurtherLists()
{
    AttachItem(m_InflList);
    // The influence list gets the shared list accelerators and popup menu.
    m_InflList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_2, IDR_LIST_MENU_1_2, 1, 2);
}

void DLG_DBCOMPATITYPE::AttachCtrls()
{
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
    AttachPictures(m_Pictures);
}

void DLG_DBCOMPATITYPE::OnPageCommand(WPARAM wParam, LPARAM)
{
    if (RunInnerListCommand(m_InflList.m_Ctrl, kInflIds, &m_lpInflDlg, IDD_INFL, m_lpWindowList, wParam)) m_List.m_Ctrl.ApplyBuffer();
}

// A right-click offers a popup covering both the main type list and the influence list.
void DLG_DBCOMPATITYPE::OnRightClick() { PopupPageLists(this, m_List.m_Ctrl, m_InflList.m_Ctrl); }

void DLG_DBCOMPATITYPE::OnPaint()
{
    if (m_bInitialized) DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[0].m_Ctrl);
}

void DLG_DBCOMPATITYPE::InflItemText(std::string& text, int, cInfl* infl)
{
    ::InflItemText(text, *infl, g_Database.m_CompatiTypeList);
}

void DLG_DBCOMPATITYPE::EnableSymbolCombo()
{
    EnableCtrl(m_Combos, IDC_COMPAT_SYMBOL, IsDlgButtonChecked(m_hWnd, IDC_COMPAT_CATEG_SYMBOL) != BST_CHECKED);
}
