/*
 * Edits one category of the skill-list page's current group, in place in that page's edit buffer:
 * the rate, the one-character name and the symbol, with a preview of the symbol. The constructor
 * binds the controls to the row selected in the page's category list. OK stores them into the
 * buffer and ends with IDOK, and a new symbol choice redraws the preview at once. With no page or
 * no selected row, nothing is bound and DrawSymbol does nothing.
 */
#include "editor/database/DlgCateg.h"

#include "editor/SymbolList.h"
#include "editor/database/PropDatabase.h"
#include "editor/database/SymbolPreview.h"

namespace {

const int kCategNameChars = 1;
const double kRateMax = 99.9;
const double kRateStep = 0.1;
// The preview's place in dialog units.
const int kPreviewX = 74;
const int kPreviewY = 27;

}  // namespace

DLG_CATEG::DLG_CATEG(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                     int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    MakeSymbolNumberList(&m_SymbolNames);
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBSKILLLIST* page = sheet ? sheet->m_lpSkillList : nullptr;
    const int element = page ? page->m_CategList.m_Ctrl.GetSelectedIndex() : -1;
    if (element < 0) return;
    cCateg& categ = page->m_Buffer.m_CategList.At(element);
    m_EditVals.Resize(1);
    // The rate runs from 0.0 to 99.9, and the up-down steps it by 0.1.
    m_EditVals[0].m_Param.Set(IDC_CATEG_RATE, &categ.m_dRate, 0.0, kRateMax, IDC_CATEG_RATE_SPIN, kRateStep);
    m_EditStrs.Resize(1);
    // The name limit is kCategNameChars, which is 1.
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &categ.m_strName, kCategNameChars, 1);
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetItems(IDC_CATEG_SYMBOL, &categ.m_nSymbol, &m_SymbolNames, 0);
    m_Pictures.Resize(1);
    // The preview is a square of SYMBOL_PREVIEW_SIZE on each side, placed at (74, 27).
    m_Pictures[0].m_Param.Set(IDC_CATEG_SYMBOL_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, kPreviewX,
                              kPreviewY);
}

void DLG_CATEG::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_CATEG::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    // A new symbol choice redraws the preview and goes no further. Other ids except OK go to the
    // base handler.
    if (id == IDC_CATEG_SYMBOL && HIWORD(wParam) == CBN_SELCHANGE) return DrawSymbol();
    if (id != IDC_OK) return DLG_BASE::OnDlgCommand(wParam, lParam);
    StoreDbPageCtrls(this, 1);
    End(IDOK);
}

void DLG_CATEG::DrawSymbol()
{
    // When no category was bound, both vectors are empty, so there is nothing to draw.
    if (m_Pictures.empty() || m_Combos.empty()) return;
    DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[0].m_Ctrl);
}
