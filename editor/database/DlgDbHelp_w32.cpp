/*
 * Binds the help page to g_Database.m_HelpList, whose rows show each entry's heading, and to an
 * inner list of body pages kept inside the buffer. That inner list always holds between one and
 * kTextsMax pages. Two edits hold the parent heading and the title. The symbol look-up combo
 * writes into m_nLookupSymbol, a field of the page rather than of any record, and OnPaint draws
 * the chosen symbol once the page is initialized. A text-list command that changes the pages
 * writes the buffer back to the current entry.
 */
#include "editor/database/DlgDbHelp.h"

#include "editor/SymbolList.h"
#include "editor/database/DlgText.h"
#include "editor/database/DbInnerList.h"
#include "editor/database/SymbolPreview.h"
#include "model/Database.h"

namespace {

const int kHeadingChars = 30;
const int kTextsMax = 999;
const cInnerListIds kTextIds = {IDC_HELP_TEXT_LIST, IDC_HELP_TEXT_INSERT, IDC_HELP_TEXT_EDIT, IDC_HELP_TEXT_DELETE};

// An entry's row shows its heading, not the parent heading.
void HeadingText(std::string& text, int, cEdHelp* entry) { text = entry->m_sTitle; }
// A body page's row shows its whole text.
void WholeText(std::string& text, int, cEdHelpText* body) { text = body->m_sText; }

}  // namespace

DLG_DB_HELP::DLG_DB_HELP(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    VECTOR_CLASS<cEdHelp>& entries = g_Database.m_HelpList;
    // An empty list gets one entry so that the main list has a row to show.
    if (entries.empty()) entries.Resize(1);
    BindMainList(&entries, IDC_HELP_LIST, 0, HeadingText);

    CTRL_LIST_PARAM<cEdHelpText>& texts = m_TextList.m_Param;
    texts.m_nID = IDC_HELP_TEXT_LIST;
    texts.m_bMultiSel = 1;
    texts.m_lpWork = &m_Buffer.m_Text;
    texts.m_bNumbering = 1;
    // Every entry keeps at least one page of body text.
    texts.m_nMinCount = 1;
    texts.m_nMaxCount = kTextsMax;
    texts.m_bExtraRow = 1;
    texts.m_lpfnItemText = WholeText;

    // The names must exist before combo 0 is pointed at them.
    MakeSymbolNumberList(&m_SymbolNames);
    m_EditStrs.Resize(2);
    m_EditStrs[0].m_Param.Set(IDC_HELP_PARENT, &m_Buffer.m_sParent, kHeadingChars, 1);
    m_EditStrs[1].m_Param.Set(IDC_HELP_TITLE, &m_Buffer.m_sTitle, kHeadingChars, 1);
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetItems(IDC_SYMBOL_LOOKUP, &m_nLookupSymbol, &m_SymbolNames, 0);
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_SYMBOL_LOOKUP_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
    m_Buttons.Resize(4);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Buttons[1].m_nID = IDC_HELP_TEXT_INSERT;
    m_Buttons[2].m_nID = IDC_HELP_TEXT_EDIT;
    m_Buttons[3].m_nID = IDC_HELP_TEXT_DELETE;
}

DLG_DB_HELP::~DLG_DB_HELP() { DeleteAndNull(&m_lpTextDlg); }

void DLG_DB_HELP::AttachFurtherLists()
{
    AttachItem(m_TextList);
    m_TextList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
}

void DLG_DB_HELP::AttachCtrls()
{
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
}

void DLG_DB_HELP::OnPageCommand(WPARAM wParam, LPARAM)
{
    // On a change, the edited pages go from the buffer into the current entry.
    if (RunInnerListCommand(m_TextList.m_Ctrl, kTextIds, &m_lpTextDlg, IDD_TEXT, m_lpWindowList, wParam)) m_List.m_Ctrl.ApplyBuffer();
}

void DLG_DB_HELP::OnRightClick() { PopupPageLists(this, m_List.m_Ctrl, m_TextList.m_Ctrl); }

void DLG_DB_HELP::OnPaint()
{
    // OnPaint can arrive from the idle step before the controls are attached; until then, nothing
    // is drawn.
    if (m_bInitialized) DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[0].m_Ctrl);
}
