/*
 * Binds the land page to g_LandList, which always holds at least one land. Each land's attribute
 * modifiers are bound as an inner list that starts at element 1. Edit slot 1 holds the map chip
 * number, shared by PickGraphic, which writes it, and DrawChipPreview, which reads it from the
 * control, so the preview follows the edit before the buffer is applied. The symbol combo writes
 * only to m_nSymbol. Row edits of a modifier ask for a number, store it in the buffer and apply
 * the buffer to the current land.
 */
#include "editor/database/DlgDbLand.h"

#include "editor/EditorImages.h"
#include "editor/SelectGraphic.h"
#include "editor/SymbolList.h"
#include "editor/database/CharaPageRules.h"
#include "editor/database/SlotTexts.h"
#include "editor/database/SymbolPreview.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"

namespace {

const int kLandNameChars = 8;
const int kLandTextChars = 32;
// Move cost runs from 1 to this value.
const int kMoveCostMax = 9;
// Chip numbers run from 0 to this value; PickGraphic clamps to the same range.
const int kGraphicMax = 255;
const int kParamModMax = 999999;
const int kEffectValueMax = 999999;
const int kElemModMax = 999;
// Largest number of attribute modifier rows a land can hold.
const int kElemMax = 99;
// Digit width passed to MakeNameList for the background numbers.
const int kBackNumberWidth = 3;

}  // namespace

DLG_DBLAND::DLG_DBLAND(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    // An empty list gets one land so that the page has a record to show.
    if (g_LandList.empty()) g_LandList.Resize(1);
    // Land 0 is an ordinary land.
    BindMainList(&g_LandList, IDC_LAND_LIST, 0);
    cLand& b = m_Buffer;
    // Entry 0 belongs to element 0, which no land is modified against.
    CTRL_LIST_PARAM<int>& elems = m_ElemList.m_Param;
    elems.m_nID = IDC_LAND_ELEM_LIST;
    elems.m_bMultiSel = 1;
    elems.m_lpWork = &b.m_ElemMod;
    elems.m_bNumbering = 0;
    elems.m_nMinCount = 1;
    elems.m_nMaxCount = kElemMax;
    // The inner list starts its rows at element 1, which leaves entry 0 out of the list.
    elems.m_nFirst = 1;
    elems.m_bExtraRow = 1;
    elems.m_lpfnItemText = ElemItemText;

    // Slot layout: 0 move cost, 1 chip graphic, 2 effect value, then one slot per parameter from
    // 3; the code below reads slot 1 by index.
    m_EditVals.Resize(3 + CHARA_PARAM_COUNT);
    m_EditVals[0].m_Param.Set(IDC_LAND_MOVE_COST, &b.m_nMoveCost, 1, kMoveCostMax, IDC_LAND_MOVE_COST_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_LAND_GRAPHIC, &b.m_nGraphic, 0, kGraphicMax, IDC_LAND_GRAPHIC_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_LAND_EFFECT_VALUE, &b.m_nSpecialValue, 0, kEffectValueMax,
                              IDC_LAND_EFFECT_VALUE_SPIN, 1);
    // The control ids are found by offset from IDC_LAND_PARAM_HP and IDC_LAND_PARAM_HP_SPIN, so
    // both id runs must be consecutive in parameter order.
    for (int k = 0; k < CHARA_PARAM_COUNT; ++k)
        m_EditVals[(size_t)(3 + k)].m_Param.Set((unsigned short)(IDC_LAND_PARAM_HP + k), &b.m_nParamMod[k],
                                                -kParamModMax, kParamModMax,
                                                (unsigned short)(IDC_LAND_PARAM_HP_SPIN + k), 1);
    m_EditStrs.Resize(2);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &b.m_strName, kLandNameChars, 1);
    m_EditStrs[1].m_Param.Set(IDC_LAND_TEXT, &b.m_strText, kLandTextChars, 1);
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_LAND_NOMOVE, &b.m_bNoMove}, {IDC_LAND_TRAINING, &b.m_bTraining},
                  {IDC_LAND_PERCENT, &b.m_bParamPercent}};
    m_Checks.Resize((int)(sizeof checks / sizeof checks[0]));
    for (size_t k = 0; k < m_Checks.size(); ++k) {
        m_Checks[k].m_nID = checks[k].id;
        m_Checks[k].m_pField = checks[k].field;
    }
    MakeOptionLists();
    // The look-up starts at symbol 0 each time the page is built.
    m_nSymbol = 0;
    MakeSymbolNumberList(&m_SymbolNames);
    m_Combos.Resize(3);
    m_Combos[0].m_Param.SetItems(IDC_LAND_BACK, &b.m_nBack, &m_BackNames, 1);
    m_Combos[1].m_Param.SetLabels(IDC_LAND_EFFECT, &b.m_nSpecial, g_LandEffectLabels, 0);
    m_Combos[2].m_Param.SetItems(IDC_LAND_SYMBOL, &m_nSymbol, &m_SymbolNames, 0);
    m_Pictures.Resize(2);
    m_Pictures[0].m_Param.Set(IDC_LAND_CHIP_PREVIEW, CHIP_SIZE, CHIP_SIZE, -1, -1);
    m_Pictures[1].m_Param.Set(IDC_LAND_SYMBOL_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
    m_Buttons.Resize(2);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Buttons[1].m_nID = IDC_LAND_GRAPHIC_PICK;
}

void DLG_DBLAND::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
}

void DLG_DBLAND::OnPageCommand(WPARAM wParam, LPARAM)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Dispatches on the control id (low word) and the notification code (high word); a double
    // click on the list and the edit button both lead to EditElemMod.
    if (id == IDC_LAND_GRAPHIC_PICK && code == BN_CLICKED)
        PickGraphic();
    else if (id == IDC_LAND_ELEM_LIST && code == LBN_SELCHANGE)
        m_ElemList.m_Ctrl.OnSelChange();
    else if ((id == IDC_LAND_ELEM_LIST && code == LBN_DBLCLK) || (id == IDC_LAND_ELEM_EDIT && code == BN_CLICKED))
        EditElemMod();
}

// The chosen chip goes into the edit, and from there into the land with the
// rest of this command (the button counts as a changed control).
void DLG_DBLAND::PickGraphic()
{
    int chip = 0;
    // A cancelled choice leaves the edit as it was.
    if (!SelectMapChipGraphic(&chip, this, FindCtrl(m_Buttons, IDC_LAND_GRAPHIC_PICK))) return;
    CTRL_EDITVAL_CLASS<int>& graphic = m_EditVals[1].m_Ctrl;
    // Pending typed text is dropped so that the picked number replaces whatever the author had
    // begun to type.
    graphic.m_strPending.clear();
    // Clamps into 0..kGraphicMax; for example, 300 shows as 255 and -1 shows as 0.
    graphic.ShowValue(chip < 0 ? 0 : chip > kGraphicMax ? kGraphicMax : chip, 1);
}

// A row edit without a current data row asks nothing.
void DLG_DBLAND::EditElemMod()
{
    CTRL_LIST_CLASS<int>& list = m_ElemList.m_Ctrl;
    // A negative index means no row is selected.
    const int element = list.GetSelectedIndex();
    if (element < 0) return;
    // The value is read into a local copy, so a cancelled prompt leaves the buffer untouched.
    int mod = m_Buffer.m_ElemMod.At(element);
    // The prompt accepts only 0 to kElemModMax.
    if (!InputNumber(this, m_lpWindowList, &mod, 0, kElemModMax, "属性修正(%)", &list, 0)) return;
    m_Buffer.m_ElemMod.At(element) = mod;
    // The row text is redrawn first, then the buffer is copied into the current land.
    list.Refresh();
    m_List.m_Ctrl.ApplyBuffer();
}

void DLG_DBLAND::OnRefreshPending()
{
    MakeOptionLists();
    // Only the background combo is rebuilt; the effect labels are fixed and the symbol list is
    // built once in the constructor.
    m_Combos[0].m_Ctrl.SetItems(&m_BackNames, nullptr);
    m_Combos[0].m_Ctrl.DataToCtrl();
}

void DLG_DBLAND::MakeOptionLists()
{
    MakeNameList(m_BackNames, g_Database.m_BackList, nullptr, 1, 1, kBackNumberWidth, 0);
}

void DLG_DBLAND::OnPaint()
{
    // OnPaint can come from the idle step before the controls exist.
    if (!m_bInitialized) return;
    DrawComboSymbol(m_Pictures[1].m_Ctrl, m_Combos[2].m_Ctrl);
    DrawChipPreview();
}

// A chip picture too small for the chip shows what of the cell lies in it.
void DLG_DBLAND::DrawChipPreview()
{
    CTRL_PICTURE_CLASS& picture = m_Pictures[0].m_Ctrl;
    // Without a window DC there is nothing to draw on yet.
    if (!picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    // Clearing first leaves the preview blank when ChipCell finds no cell, and blank outside a
    // cell smaller than the picture.
    back.Fill(0);
    cDibSurface& chips = g_ImageSurfaces[MAPCHIP_IMAGE];
    cChipCell cell;
    // The chip number is read from the edit control, not the buffer, so the preview shows what is
    // typed.
    if (ChipCell(m_EditVals[1].m_Ctrl.GetValue(), chips.m_nWidth, chips.m_nHeight, &cell))
        back.Blt(0, 0, cell.w, cell.h, &chips, cell.x, cell.y, 0);
    // The whole CHIP_SIZE square of the back surface goes to the window in one copy.
    picture.m_WndSurface.Blt(0, 0, CHIP_SIZE, CHIP_SIZE, &back, 0, 0, 0);
}

// The row text is built from the row index and the modifier value.
void DLG_DBLAND::ElemItemText(std::string& text, int index, int* mod) { ElemRateText(text, index, *mod); }
