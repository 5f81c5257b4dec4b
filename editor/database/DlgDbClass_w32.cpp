/*
 * Wires the class record in m_Buffer to the class page: scalar edits, the nine initial and final
 * parameters, two flags, the attack and compatibility combos, the colour-shift sliders, and three
 * inner lists for senses, element rates and slot lists. Edits of rows in those lists run child
 * dialogs or a number prompt, then push the buffer through the main list with ApplyBuffer. The
 * attack-skill combo depends on the chosen attack group, so UpdateAttackCombos rebuilds its items
 * only when the shown group changes. The coloured character image is rebuilt into a shared work
 * surface only when the graphic or one of the three shifts differs from the last build.
 * DrawCharaPreview and OnPaint only draw that image.
 */
#include "editor/database/DlgDbClass.h"

#include <commctrl.h>

#include "editor/EditorImages.h"
#include "editor/GraphicDraw.h"
#include "editor/SelectGraphic.h"
#include "editor/SkillNames.h"
#include "editor/SymbolList.h"
#include "editor/database/DlgOrgSlot.h"
#include "editor/database/DlgSense.h"
#include "editor/database/SlotTexts.h"
#include "editor/database/SymbolPreview.h"
#include "model/Database.h"
#include "model/Globals.h"

namespace {

const int kClassNameChars = 12;
const int kGraphicMin = 1;
const int kGraphicMax = 159;
const int kParamMax = 999999;
const int kElemRateMax = 999;
const int kInnerListMax = 999;
const int kSlotListMax = 99;
const int kElemMax = 99;
const int kCompatiNumberWidth = 3;
const int kCharaPreviewSize = 48;
// The colour the character preview is laid on.
const unsigned kCharaPreviewBack = 66;

// Control IDs of the initial and final values and of their spins, in parameter order. Index i of
// each array belongs to parameter i, and BindCtrls relies on that pairing.
const unsigned short kInitIds[CLASS_PARAM_COUNT] = {1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 21071};
const unsigned short kInitSpinIds[CLASS_PARAM_COUNT] = {1054, 1056, 1058, 1059, 1060, 1061, 1062, 1063, 21072};
const unsigned short kFinalIds[CLASS_PARAM_COUNT] = {1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1078};
const unsigned short kFinalSpinIds[CLASS_PARAM_COUNT] = {1055, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088};

// Holds the settings the three inner lists share: multi-selection, no row numbers and an extra
// row. The lists differ only in the bound vector, the count limits, m_nFirst and the row-text
// callback.
template <class U>
void BindInnerList(CTRL_LIST_PARAM<U>& p, unsigned id, VECTOR_CLASS<U>* work, int minimum, int maximum, int first,
                   LIST_ITEM_TEXT_FN<U> itemText)
{
    p.m_nID = id;
    p.m_bMultiSel = 1;
    p.m_lpWork = work;
    p.m_bNumbering = 0;
    p.m_nMinCount = minimum;
    p.m_nMaxCount = maximum;
    p.m_nFirst = first;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = itemText;
}

// Returns the combo's selected index, or CB_ERR (-1) when nothing is selected.
int Selection(CTRL_CLASS& combo) { return (int)SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0); }

}  // namespace

DLG_DBCLASS::DLG_DBCLASS(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    if (g_ClassList.Count() < 2) g_ClassList.Resize(2);
    BindMainList(&g_ClassList, IDC_CLASS_LIST, 1);
    BindInnerList(m_SenseList.m_Param, IDC_CLASS_SENSE_LIST, &m_Buffer.m_Sense, 0, kInnerListMax, 0, SenseItemText);
    // Element rates need at least one row and set m_nFirst to 1. Senses allow 0 to 999 rows from
    // 0, and slot lists allow 1 to 99 rows from 0.
    BindInnerList(m_ElemList.m_Param, IDC_CLASS_ELEM_LIST, &m_Buffer.m_ElemRate, 1, kElemMax, 1, ElemItemText);
    BindInnerList(m_OrgSlotList.m_Param, IDC_CLASS_SLOT_LIST, &m_Buffer.m_OrgSlotList, 1, kSlotListMax, 0,
                  OrgSlotItemText);
    MakeSymbolNumberList(&m_SymbolNames);
    MakeOptionLists();
    BindCtrls();
}

DLG_DBCLASS::~DLG_DBCLASS()
{
    // Any sense or slot-list editor still open is deleted together with the page.
    DeleteAndNull(&m_lpSenseDlg);
    DeleteAndNull(&m_lpOrgSlotDlg);
}

void DLG_DBCLASS::BindCtrls()
{
    cClass& b = m_Buffer;
    // The five scalar edits come first, and slot 0 is the graphic, which PickGraphic and
    // UpdateColoredChara read. With nine parameters, the initial values take slots 5 to 13 and the
    // final values take 14 to 22.
    m_EditVals.Resize(5 + 2 * CLASS_PARAM_COUNT);
    m_EditVals[0].m_Param.Set(IDC_CLASS_GRAPHIC, &b.m_nGraphic, kGraphicMin, kGraphicMax, IDC_CLASS_GRAPHIC_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_CLASS_SCALE, &b.m_nScale, 1, 900, IDC_CLASS_SCALE_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_CLASS_MOVE, &b.m_nMove, 0, 8, IDC_CLASS_MOVE_SPIN, 1);
    m_EditVals[3].m_Param.Set(IDC_CLASS_EXP, &b.m_nExpRate, 0, 999, IDC_CLASS_EXP_SPIN, 1);
    m_EditVals[4].m_Param.Set(IDC_CLASS_MAXLEVEL, &b.m_nMaxLevel, 1, 99, IDC_CLASS_MAXLEVEL_SPIN, 1);
    for (int i = 0; i < CLASS_PARAM_COUNT; ++i) {
        m_EditVals[(size_t)(5 + i)].m_Param.Set(kInitIds[i], &b.m_nInitParam[i], 0, kParamMax, kInitSpinIds[i], 1);
        m_EditVals[(size_t)(5 + CLASS_PARAM_COUNT + i)].m_Param.Set(kFinalIds[i], &b.m_nFinalParam[i], 0, kParamMax,
                                                                     kFinalSpinIds[i], 1);
    }
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &b.m_strName, kClassNameChars, 1);
    m_Checks.Resize(2);
    m_Checks[0].m_nID = IDC_CLASS_FLY;
    m_Checks[0].m_pField = &b.m_bFly;
    m_Checks[1].m_nID = IDC_CLASS_NO_ATTACK;
    m_Checks[1].m_pField = &b.m_bNoAttack;
    m_Combos.Resize(4);
    // Combo order matters. UpdateAttackCombos reads 0 and 1, the symbol enable and OnPaint read 2
    // and 3, and OnRefreshPending refills only the first three.
    m_Combos[0].m_Param.SetItems(IDC_CLASS_ATTACK_GROUP, &b.m_nAttackGroup, &m_GroupNames, 0);
    m_Combos[1].m_Param.SetItems(IDC_CLASS_ATTACK_SKILL, &b.m_nAttackSkill, &m_SkillNames, 1);
    m_Combos[2].m_Param.SetItems(IDC_CLASS_COMPATI, &b.m_nCompatiType, &m_CompatiNames, 0);
    m_Combos[3].m_Param.SetItems(IDC_CLASS_COMPATI_SYMBOL, &b.m_nCompatSymbol, &m_SymbolNames, 0);
    m_Sliders.Resize(3);
    // Hue runs from 0 to 359, and saturation and value from -255 to 255, each paging by 30.
    // UpdateColoredChara reads the trackbars in this order as hue, saturation and value.
    m_Sliders[0].m_Param.Set(IDC_CLASS_HUE, &b.m_nHue, 0, 359, 30, 1, IDC_CLASS_HUE_EDIT);
    m_Sliders[1].m_Param.Set(IDC_CLASS_SATURATION, &b.m_nSaturation, -255, 255, 30, 1, IDC_CLASS_SATURATION_EDIT);
    m_Sliders[2].m_Param.Set(IDC_CLASS_VALUE, &b.m_nBrightness, -255, 255, 30, 1, IDC_CLASS_VALUE_EDIT);
    m_Pictures.Resize(2);
    m_Pictures[0].m_Param.Set(IDC_CLASS_GRAPHIC_PREVIEW, kCharaPreviewSize, kCharaPreviewSize, -1, -1);
    m_Pictures[1].m_Param.Set(IDC_CLASS_SYMBOL_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
    m_Buttons.Resize(2);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Buttons[1].m_nID = IDC_CLASS_GRAPHIC_PICK;
}

void DLG_DBCLASS::AttachFurtherLists()
{
    AttachItem(m_SenseList);
    AttachItem(m_ElemList);
    AttachItem(m_OrgSlotList);
}

void DLG_DBCLASS::SelectFurtherLists()
{
    // Each inner list starts with its first row selected.
    m_SenseList.m_Ctrl.SelectItem(0, 1);
    m_ElemList.m_Ctrl.SelectItem(0, 1);
    m_OrgSlotList.m_Ctrl.SelectItem(0, 1);
}

void DLG_DBCLASS::InitExtras()
{
    UpdateAttackCombos();
    UpdateColoredChara();
}

void DLG_DBCLASS::OnPageCommand(WPARAM wParam, LPARAM)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // A double-click on a list and a click on its edit button are both treated as a request to
    // edit.
    const int edit = code == LBN_DBLCLK || code == BN_CLICKED;
    if (id == IDC_CLASS_GRAPHIC_PICK && code == BN_CLICKED) {
        PickGraphic();
    } else if (id == IDC_CLASS_GRAPHIC) {
        DrawCharaPreview();
    } else if (id == IDC_CLASS_SENSE_LIST && code == LBN_SELCHANGE) {
        m_SenseList.m_Ctrl.OnSelChange();
    } else if ((id == IDC_CLASS_SENSE_LIST || id == IDC_CLASS_SENSE_EDIT) && edit) {
        // The last command is marked as an edit before EditItem runs. A successful edit then
        // pushes the buffer into the main list.
        m_SenseList.m_Ctrl.m_nLastCmd = LISTCMD_EDIT;
        if (m_SenseList.m_Ctrl.EditItem(&m_lpSenseDlg, IDD_SENSE, m_lpWindowList, DB_ROW_DIALOG_MODE, 1)) m_List.m_Ctrl.ApplyBuffer();
    } else if (id == IDC_CLASS_ELEM_LIST && code == LBN_SELCHANGE) {
        m_ElemList.m_Ctrl.OnSelChange();
    } else if ((id == IDC_CLASS_ELEM_LIST || id == IDC_CLASS_ELEM_EDIT) && edit) {
        EditElemRate();
    } else if (id == IDC_CLASS_SLOT_LIST && code == LBN_SELCHANGE) {
        m_OrgSlotList.m_Ctrl.OnSelChange();
    } else if ((id == IDC_CLASS_SLOT_LIST || id == IDC_CLASS_SLOT_EDIT) && edit) {
        if (m_OrgSlotList.m_Ctrl.EditSelected(&m_lpOrgSlotDlg, IDD_ORGSLOT, m_lpWindowList, DB_ROW_DIALOG_MODE, 1))
            m_List.m_Ctrl.ApplyBuffer();
    } else if (id == IDC_CLASS_ATTACK_GROUP && code == CBN_SELCHANGE && m_bInitialized) {
        RefillSkillCombo(&m_SkillNames, this, m_Combos, IDC_CLASS_ATTACK_GROUP, IDC_CLASS_ATTACK_SKILL);
    }
}

// The chosen cell goes into the edit, and from there into the buffer with
// the rest of this command (the button counts as a changed control).
void DLG_DBCLASS::PickGraphic()
{
    int cell = 0;
    // If the chooser returns false, the edit keeps its current value.
    if (!SelectCharaGraphic(&cell, this, FindCtrl(m_Buttons, IDC_CLASS_GRAPHIC_PICK))) return;
    CTRL_EDITVAL_CLASS<int>& graphic = m_EditVals[0].m_Ctrl;
    // Half-typed text in the edit is dropped before the picked value is shown.
    graphic.m_strPending.clear();
    // The cell is held to 1 to 159, so a cell of 0 shows 1 and a cell of 200 shows 159.
    graphic.ShowValue(cell < kGraphicMin ? kGraphicMin : cell > kGraphicMax ? kGraphicMax : cell, 1);
}

// A row edit without a current data row does nothing.
void DLG_DBCLASS::EditElemRate()
{
    CTRL_LIST_CLASS<int>& list = m_ElemList.m_Ctrl;
    const int element = list.GetSelectedIndex();
    if (element < 0) return;
    // The rate is edited in a local copy, limited to 0 to 999. The buffer changes only if
    // InputNumber succeeds.
    int rate = m_Buffer.m_ElemRate.At(element);
    if (!InputNumber(this, m_lpWindowList, &rate, 0, kElemRateMax, "属性耐性", &list, 0)) return;
    m_Buffer.m_ElemRate.At(element) = rate;
    list.Refresh();
    m_List.m_Ctrl.ApplyBuffer();
}

void DLG_DBCLASS::OnRefreshPending()
{
    // Group, skill and compatibility names are rebuilt from the current database before the combos
    // take them again.
    MakeOptionLists();
    // Only combos 0 to 2 are refilled. The symbol combo keeps the number list made in the
    // constructor.
    for (int k = 0; k < 3; ++k) {
        m_Combos[(size_t)k].m_Ctrl.SetItems(m_Combos[(size_t)k].m_Param.m_pItems, nullptr);
        m_Combos[(size_t)k].m_Ctrl.DataToCtrl();
    }
    UpdateAttackCombos();
    UpdateColoredChara();
}

void DLG_DBCLASS::MakeOptionLists()
{
    // These skill names follow the buffer's group, while UpdateAttackCombos builds them for the
    // group the combo shows.
    MakeSkillNameLists(&m_GroupNames, &m_SkillNames, m_Buffer.m_nAttackGroup, this, m_Combos, IDC_CLASS_ATTACK_SKILL);
    MakeNameList(m_CompatiNames, g_Database.m_CompatiTypeList, "なし", 0, 1, kCompatiNumberWidth, 0);
}

void DLG_DBCLASS::UpdateAttackCombos()
{
    CTRL_COMBO_CLASS<int>& group = m_Combos[0].m_Ctrl;
    CTRL_COMBO_CLASS<int>& skill = m_Combos[1].m_Ctrl;
    // The skill list is rebuilt only when a group is selected and it differs from
    // m_nAttackGroupShown. Because that field starts at 0, a group-0 class keeps the list
    // MakeOptionLists built, and switching from group 0 to 2 rebuilds it.
    const int shown = Selection(group);
    if (shown >= 0 && group.IndexToValue(shown) != m_nAttackGroupShown) {
        m_nAttackGroupShown = group.IndexToValue(shown);
        MakeSkillNameLists(&m_GroupNames, &m_SkillNames, m_nAttackGroupShown, this, m_Combos,
                           IDC_CLASS_ATTACK_SKILL);
        skill.SetItems(&m_SkillNames, nullptr);
        int index = skill.ValueToIndex(m_Buffer.m_nAttackSkill);
        // If the buffer's skill has no index in the new list, the first skill is selected instead.
        if (index < 0 || index >= m_SkillNames.Count()) index = 0;
        SendMessageA(skill.m_hWnd, CB_SETCURSEL, (WPARAM)index, 0);
    }
    // The state of the no-attack box is read from the dialog, not the buffer, and greys both
    // attack combos.
    const int attack = IsDlgButtonChecked(m_hWnd, IDC_CLASS_NO_ATTACK) != BST_CHECKED;
    group.Enable(attack);
    skill.Enable(attack);
    // The compatibility symbol is enabled unless index 0 is selected, so having nothing selected
    // (-1) also enables it.
    m_Combos[3].m_Ctrl.Enable(Selection(m_Combos[2].m_Ctrl) != 0);
    UpdateColoredChara();
}

void DLG_DBCLASS::UpdateColoredChara()
{
    // The inputs come from the controls rather than the buffer, so the image follows values that
    // are not yet stored.
    const int graphic = m_EditVals[0].m_Ctrl.GetValue();
    short shift[3];
    for (size_t k = 0; k < 3; ++k) shift[k] = (short)SendMessageA(m_Sliders[k].m_Ctrl.m_hWnd, TBM_GETPOS, 0, 0);
    // The rebuild is skipped when nothing changed. m_nColoredGraphic starts at -1, outside the
    // graphic edit's 1 to 159 range, so the first call always builds.
    if (graphic == m_nColoredGraphic && shift[0] == m_nColoredHue && shift[1] == m_nColoredSaturation &&
        shift[2] == m_nColoredValue)
        return;
    m_nColoredGraphic = graphic;
    m_nColoredHue = shift[0];
    m_nColoredSaturation = shift[1];
    m_nColoredValue = shift[2];
    // The coloured image is built into the shared work surface at CHARACTER_WORK_IMAGE.
    MakeColoredChara(&g_ImageSurfaces[CHARACTER_WORK_IMAGE], graphic, shift[0], shift[1], shift[2]);
    ++m_nColoredCharaBuilds;
}

void DLG_DBCLASS::DrawCharaPreview()
{
    CTRL_PICTURE_CLASS& picture = m_Pictures[0].m_Ctrl;
    if (!m_bInitialized || !picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    // The back surface is filled with kCharaPreviewBack first, so nothing of the previous drawing
    // remains around the character.
    back.Fill(kCharaPreviewBack);
    DrawColoredChara(&back, 0, 0, 0, 1);
    picture.m_WndSurface.Blt(0, 0, kCharaPreviewSize, kCharaPreviewSize, &back, 0, 0, 0);
}

void DLG_DBCLASS::OnPaint()
{
    if (!m_bInitialized) return;
    // The symbol shown follows the symbol combo's current selection.
    DrawComboSymbol(m_Pictures[1].m_Ctrl, m_Combos[3].m_Ctrl);
    DrawCharaPreview();
}

// These row-text callbacks unwrap the list element and pass it to the shared formatters along with
// the row index.
void DLG_DBCLASS::SenseItemText(std::string& text, int index, VECTOR_CLASS<int>* senses)
{
    SenseRowText(text, index, *senses);
}

void DLG_DBCLASS::ElemItemText(std::string& text, int index, int* rate) { ElemRateText(text, index, *rate); }

void DLG_DBCLASS::OrgSlotItemText(std::string& text, int index, cOrgSlotList* slots)
{
    OrgSlotRowText(text, index, *slots);
}
