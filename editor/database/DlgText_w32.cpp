/*
 * Binds a multi-line edit to the body text at the help page's selected row, plus a symbol look-up
 * combo whose choice only redraws its preview picture.
 */
#include "editor/database/DlgText.h"

#include "editor/SymbolList.h"
#include "editor/database/PropDatabase.h"
#include "editor/database/SymbolPreview.h"

namespace {

const int kLineChars = 39;
const int kLines = 29;

}  // namespace

DLG_TEXT::DLG_TEXT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                   int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    MakeSymbolNumberList(&m_SymbolNames);
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetItems(IDC_SYMBOL_LOOKUP, &m_nLookupSymbol, &m_SymbolNames, 0);
    m_Pictures.Resize(1);
    // The look-up combo and its preview are set up before the row check, so they work even when
    // there is no row to edit.
    m_Pictures[0].m_Param.Set(IDC_SYMBOL_LOOKUP_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
    // The text of the page's current row, in the page's edit buffer.
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DB_HELP* page = sheet ? sheet->m_lpHelp : nullptr;
    const int element = page ? page->m_TextList.m_Ctrl.GetSelectedIndex() : -1;
    if (element < 0) return;
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.SetMultiLine(IDC_TEXT_BODY, &page->m_Buffer.m_Text.At(element).m_sText, 1, kLineChars,
                                       kLines);
}

void DLG_TEXT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_TEXT::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_SYMBOL_LOOKUP && HIWORD(wParam) == CBN_SELCHANGE) DrawSymbol();
    // Every command reaches the base, a look-up change included, after the preview is redrawn.
    DLG_BASE::OnDlgCommand(wParam, lParam);
}

void DLG_TEXT::DrawSymbol()
{
    // A paint can arrive before OnInitDialog has attached the controls; m_bInitialized, which is
    // set last there, holds the drawing off until then.
    if (m_bInitialized) DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[0].m_Ctrl);
}
