/*
 * Drives the skill page of the database editor and the property sheet that hosts it. The
 * DLG_DBSKILL constructor binds each edit, slider, check box, combo, picture and button to a field
 * of m_Buffer and the list to the skills of the group selected on the skill-group page.
 * AttachCtrls wires those controls and indexes most of them by ID, so UpdateKindEnable can apply
 * the rules SkillEnableRules returns. Idle ticks redraw the symbol and recoloured-effect previews,
 * and the recoloured image is rebuilt only when the effect number or a colour slider changes.
 * Apply renumbers the records and hands the buffer back to the group page, and CSV export and
 * import run Apply before naming the file after the group's current row.
 */
#include "editor/database/DlgDbSkill.h"

#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Platform.h"
#include "editor/EditorImages.h"
#include "editor/GraphicDraw.h"
#include "editor/SelectGraphic.h"
#include "editor/SymbolList.h"
#include "editor/database/DlgDbAnim.h"
#include "editor/database/PropDatabase.h"
#include "editor/database/SkillCsv.h"
#include "editor/database/SkillEnable.h"
#include "editor/database/SymbolPreview.h"
#include "editor/framework/CtrlListPreview.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/System.h"

// Called with the CSV path after the export outcomes and a successful import; it is held as a
// pointer so the call can be replaced, with ShowInExplorer as the default.
int (*g_lpfnShowCsvFile)(const char* path, HWND owner) = ShowInExplorer;

namespace {

// Pixel side of the square effect preview; it both sizes the picture control and bounds the Blt in
// DrawEffectPreview, so the two stay equal.
const int kEffectPreviewSize = 64;
const int kSymbolPreviewSize = 32;
// Shown by Confirm after any answer other than yes, under the caller's caption.
const char kCancelled[] = "中止しました。";
const char kExportCaption[] = "CSVファイルの保存";
const char kImportCaption[] = "CSVファイルの読込";

// One int edit with its spin buddy, the cSkill member it binds through a pointer-to-member, and
// its clamp range; the constructor resolves the member against m_Buffer.
struct cIntEdit {
    unsigned short id, spin;
    int cSkill::*field;
    int min, max;
};

// The number edits bound to int fields, after the eighteen sub-effect ones.
const cIntEdit kIntEdits[] = {
    {IDC_SKILL_PRICE, IDC_SKILL_PRICE_SPIN, &cSkill::m_nPrice, 0, 999999},
    {IDC_SKILL_STOCK_MAX, IDC_SKILL_STOCK_MAX_SPIN, &cSkill::m_nStockMax, 1, 99},
    {IDC_SKILL_SP_COST, IDC_SKILL_SP_COST_SPIN, &cSkill::m_nSpCost, 0, 999},
    {IDC_SKILL_USE_COUNT, IDC_SKILL_USE_COUNT_SPIN, &cSkill::m_nUseCount, 0, 99},
    {IDC_SKILL_NEED_SENSE, IDC_SKILL_NEED_SENSE_SPIN, &cSkill::m_nNeedSense, 0, 99},
    {IDC_SKILL_LEARN_RATE, IDC_SKILL_LEARN_RATE_SPIN, &cSkill::m_nLearnRate, 0, 100},
    {IDC_SKILL_LEARN_LV_MIN, IDC_SKILL_LEARN_LV_MIN_SPIN, &cSkill::m_nLearnLvMin, 0, 100},
    {IDC_SKILL_LEARN_LV_MAX, IDC_SKILL_LEARN_LV_MAX_SPIN, &cSkill::m_nLearnLvMax, 0, 100},
    {IDC_SKILL_RANK_MIN, IDC_SKILL_RANK_MIN_SPIN, &cSkill::m_nRankMin, 0, 999},
    {IDC_SKILL_RANK_MAX, IDC_SKILL_RANK_MAX_SPIN, &cSkill::m_nRankMax, 0, 999},
    {IDC_SKILL_RARITY, IDC_SKILL_RARITY_SPIN, &cSkill::m_nRarity, 0, 100},
    {IDC_SKILL_ELEM_VALUE, IDC_SKILL_ELEM_VALUE_SPIN, &cSkill::m_nElemValue, -999, 999},
    {IDC_SKILL_HIT, IDC_SKILL_HIT_SPIN, &cSkill::m_nHitRate, 0, 999},
    {IDC_SKILL_EFFECT_VALUE, IDC_SKILL_EFFECT_VALUE_SPIN, &cSkill::m_nEffectValue, -999999, 999999},
    {IDC_SKILL_DAMAGE, IDC_SKILL_DAMAGE_SPIN, &cSkill::m_nDamageRate, 0, 999},
    {IDC_SKILL_CRITICAL, IDC_SKILL_CRITICAL_SPIN, &cSkill::m_nCriticalRate, 0, 999},
    {IDC_SKILL_SPECIAL_VALUE, IDC_SKILL_SPECIAL_VALUE_SPIN, &cSkill::m_nSpecialValue, 0, 999999},
    {IDC_SKILL_EFFECT, IDC_SKILL_EFFECT_SPIN, &cSkill::m_nEffect, 1, 127},
    {IDC_SKILL_SCALE, IDC_SKILL_SCALE_SPIN, &cSkill::m_nScale, 1, 900},
};

// The constructor indexes these by parameter number and places each B edit at p + 9, so both
// arrays rely on SKILL_PARAM_COUNT being at most nine.
const unsigned short kSubASpins[9] = {11060, 11061, 11062, 11063, 11064, 11065, 11066, 11067, 11068};
const unsigned short kSubBSpins[9] = {11069, 11070, 11072, 11073, 11074, 11075, 11076, 11077, 11078};

// A check box ID and the int flag of cSkill it shows; the constructor resolves the member against
// m_Buffer.
struct cCheck {
    unsigned short id;
    int cSkill::*field;
};

// The order and count here set the order and size of m_Checks.
const cCheck kChecks[] = {
    {IDC_SKILL_UNUSED, &cSkill::m_bUnused},
    {IDC_SKILL_STOCK_VANISH, &cSkill::m_bStockVanish},
    {IDC_SKILL_UNLIMITED, &cSkill::m_bUseCountInfinite},
    {IDC_SKILL_CANNOT_FORGET, &cSkill::m_bCannotForget},
    {IDC_SKILL_SORT_USED, &cSkill::m_bSortNo},
    {IDC_SKILL_MAP_SKILL, &cSkill::m_bMapSkill},
    {IDC_SKILL_MAP_STOCK, &cSkill::m_bMapStock},
    {IDC_SKILL_BATTLE_SKILL, &cSkill::m_bBattleSkill},
    {IDC_SKILL_BATTLE_QUICK, &cSkill::m_bBattleQuick},
    {IDC_SKILL_BATTLE_STOCK, &cSkill::m_bBattleStock},
    {IDC_SKILL_SAME_COMPATI, &cSkill::m_bSameCompatiType},
    {IDC_SKILL_SAME_ELEM, &cSkill::m_bSameElem},
    {IDC_SKILL_SAME_HIT, &cSkill::m_bSameHitRate},
    {IDC_SKILL_ADD_CRITICAL, &cSkill::m_bAddCritical},
    {IDC_SKILL_NO_ABILITY, &cSkill::m_bNoAbilityEffect},
    {IDC_SKILL_SUB_A_PERCENT, &cSkill::m_bSubEffectAPercent},
    {IDC_SKILL_SUB_B_PERCENT, &cSkill::m_bSubEffectBPercent},
    {IDC_SKILL_SAME_EFFECT, &cSkill::m_bSameEffect},
};

// Stores the address of each element's control, so the map stays usable only while the vectors
// keep their elements in place; a repeated ID keeps the last control mapped.
template <class ITEM> void MapCtrls(std::map<unsigned short, CTRL_CLASS*>& map, VECTOR_CLASS<ITEM>& items)
{
    for (ITEM& item : items) map[(unsigned short)item.m_Ctrl.m_nCtrlID] = &item.m_Ctrl;
}

}  // namespace

// Returns null when the host has no sheet slot or the sheet is not open, and every caller in this
// file checks for that.
DLG_DBSKILLLIST* SkillGroupPage()
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    return sheet ? sheet->m_lpSkillList : nullptr;
}

DLG_DBSKILL::DLG_DBSKILL(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    DLG_DBSKILLLIST* groupPage = SkillGroupPage();
    // Shared by every page built while no group page exists, and it outlives them all.
    static VECTOR_CLASS<cSkill> s_NoGroup;
    VECTOR_CLASS<cSkill>& skills = groupPage ? groupPage->m_Buffer.m_SkillList : s_NoGroup;
    // Element 0 is the group's reserved skill: a group always shows one.
    if (skills.Count() < 2) skills.Resize(2);
    // SkillItemText supplies each row's text.
    BindMainList(&skills, IDC_SKILL_LIST, 1, SkillItemText);

    // Holds 18 + 19 = 37 edits: sub-effect A at 0 to 8, sub-effect B at 9 to 17, then kIntEdits in
    // table order from 18.
    m_EditVals.Resize(18 + (int)(sizeof(kIntEdits) / sizeof(kIntEdits[0])));
    for (int p = 0; p < SKILL_PARAM_COUNT; ++p) {
        m_EditVals[(size_t)p].m_Param.Set(g_SubEffectAIds[p], &m_Buffer.m_nSubEffectA[p], -999999, 999999,
                                          kSubASpins[p], 1);
        m_EditVals[(size_t)p + 9].m_Param.Set(g_SubEffectBIds[p], &m_Buffer.m_nSubEffectB[p], -999999, 999999,
                                              kSubBSpins[p], 1);
    }
    // Starts after the 18 sub-effect slots filled above.
    size_t n = 18;
    // Applies each table entry's pointer-to-member to m_Buffer, so every edit writes straight into
    // the skill being edited.
    for (const cIntEdit& e : kIntEdits) m_EditVals[n++].m_Param.Set(e.id, &(m_Buffer.*e.field), e.min, e.max, e.spin, 1);
    m_ByteEdits.Resize(1);
    m_ByteEdits[0].m_Param.Set(IDC_SKILL_ALPHA, &m_Buffer.m_byAlpha, (unsigned char)0, (unsigned char)255,
                               IDC_SKILL_ALPHA_SPIN, (unsigned char)1);
    m_DoubleEdits.Resize(3);
    m_DoubleEdits[0].m_Param.Set(IDC_SKILL_LEARN_RATE_SENSE, &m_Buffer.m_dLearnRateSense, 0.0, 100.0,
                                 IDC_SKILL_LEARN_RATE_SENSE_SPIN, 0.1);
    m_DoubleEdits[1].m_Param.Set(IDC_SKILL_LEARN_LV_SENSE, &m_Buffer.m_dLearnLvSense, 0.0, 100.0,
                                 IDC_SKILL_LEARN_LV_SENSE_SPIN, 0.1);
    // The 0.01 step and 999.99 limit give the sort number two decimal places.
    m_DoubleEdits[2].m_Param.Set(IDC_SKILL_SORT_NO, &m_Buffer.m_dSortNo, 0.0, 999.99, IDC_SKILL_SORT_NO_SPIN, 0.01);
    m_Sliders.Resize(3);
    m_Sliders[0].m_Param.Set(IDC_SKILL_HUE, &m_Buffer.m_sHue, (short)0, (short)359, (short)30, (short)1,
                             IDC_SKILL_HUE_EDIT);
    m_Sliders[1].m_Param.Set(IDC_SKILL_SATURATION, &m_Buffer.m_sSaturation, (short)-255, (short)255, (short)30,
                             (short)1, IDC_SKILL_SATURATION_EDIT);
    m_Sliders[2].m_Param.Set(IDC_SKILL_BRIGHTNESS, &m_Buffer.m_sBrightness, (short)-255, (short)255, (short)30,
                             (short)1, IDC_SKILL_BRIGHTNESS_EDIT);
    m_EditStrs.Resize(2);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_strName, 8, 1);
    m_EditStrs[1].m_Param.Set(IDC_SKILL_TEXT, &m_Buffer.m_strText, 38, 1);
    // The check boxes follow kChecks one to one, each taking the address of its flag in m_Buffer.
    m_Checks.Resize(sizeof(kChecks) / sizeof(kChecks[0]));
    for (size_t i = 0; i < m_Checks.size(); ++i) {
        m_Checks[i].m_nID = kChecks[i].id;
        m_Checks[i].m_pField = &(m_Buffer.*kChecks[i].field);
    }
    MakeOptionLists();
    MakeSymbolNumberList(&m_SymbolNames);
    // DrawPreviews reads m_Combos[0] by index, so the symbol combo must stay first; it is bound to
    // m_nSymbolRef rather than to a field of the skill.
    m_Combos.Resize(13);
    m_Combos[0].m_Param.SetItems(IDC_SKILL_SYMBOL_REF, &m_nSymbolRef, &m_SymbolNames, 0);
    m_Combos[1].m_Param.SetLabels(IDC_SKILL_RESOURCE, &m_Buffer.m_nResourceType, g_SkillResourceLabels, 0);
    m_Combos[2].m_Param.SetItems(IDC_SKILL_CATEG, &m_Buffer.m_nCateg, &m_CategNames, 0);
    m_Combos[3].m_Param.SetItems(IDC_SKILL_LEARN_CLASS, &m_Buffer.m_nLearnClass, &m_ClassNames, 0);
    m_Combos[4].m_Param.SetLabels(IDC_SKILL_KIND, &m_Buffer.m_nKind, g_SkillKindLabels, 0);
    m_Combos[5].m_Param.SetLabels(IDC_SKILL_TARGET, &m_Buffer.m_nTarget, g_SkillTargetLabels, 0);
    m_Combos[6].m_Param.SetLabels(IDC_SKILL_WEAPON, &m_Buffer.m_nWeaponType, g_SkillWeaponLabels, 0);
    m_Combos[7].m_Param.SetItems(IDC_SKILL_COMPATI, &m_Buffer.m_nCompatiType, &m_CompatiNames, 0);
    m_Combos[8].m_Param.SetItems(IDC_SKILL_ELEM, &m_Buffer.m_nElem, &m_ElemNames, 0);
    m_Combos[9].m_Param.SetLabels(IDC_SKILL_SPECIAL, &m_Buffer.m_nSpecial, g_SkillEffectLabels, 0);
    m_Combos[10].m_Param.SetItems(IDC_SKILL_EFFECT_ANIM, &m_Buffer.m_nEffectAnim, &m_EffectAnimNames, 1);
    m_Combos[11].m_Param.SetItems(IDC_SKILL_CHARA_ANIM, &m_Buffer.m_nCharaAnim, &m_CharaAnimNames, 1);
    m_Combos[12].m_Param.SetItems(IDC_SKILL_SOUND, &m_Buffer.m_nSound, &m_SoundNames, 0);
    // Index 0 is the symbol preview and index 1 the effect preview; DrawPreviews and
    // DrawEffectPreview address them by these indices.
    m_Pictures.Resize(2);
    m_Pictures[0].m_Param.Set(IDC_SKILL_SYMBOL_PREVIEW, kSymbolPreviewSize, kSymbolPreviewSize, -1, -1);
    m_Pictures[1].m_Param.Set(IDC_SKILL_EFFECT_PREVIEW, kEffectPreviewSize, kEffectPreviewSize, -1, -1);
    // OnPageCommand hands m_Buttons[1] to SelectEffectGraphic, so the effect-select button must
    // stay at index 1.
    m_Buttons.Resize(4);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Buttons[1].m_nID = IDC_SKILL_EFFECT_SELECT;
    m_Buttons[2].m_nID = IDC_SKILL_CSV_IMPORT;
    m_Buttons[3].m_nID = IDC_SKILL_CSV_EXPORT;
}

// The category list is rebuilt only while a group page exists; otherwise m_CategNames keeps its
// previous contents.
void DLG_DBSKILL::MakeOptionLists()
{
    DLG_DBSKILLLIST* groupPage = SkillGroupPage();
    if (groupPage) MakeNameList(m_CategNames, groupPage->m_Buffer.m_CategList, nullptr, 0, 0, 0, 0);
    MakeNameList(m_ClassNames, g_ClassList, "全クラス習得可", 0, 1, 3, 0);
    MakeNameList(m_CompatiNames, g_Database.m_CompatiTypeList, "なし", 0, 1, 3, 0);
    MakeNameList(m_ElemNames, g_System.m_Elem, "なし", 0, 1, 2, 0);
    MakeNameList(m_CharaAnimNames, g_Database.m_CharaAnimList, nullptr, 1, 1, 3, 0);
    MakeNameList(m_EffectAnimNames, g_Database.m_EffectAnimList, nullptr, 1, 1, 3, 0);
    MakeNameList(m_SoundNames, g_Database.m_SoundList, "なし", 0, 1, 3, 0);
}

// The string edits and pictures are attached but not mapped, so the enable rules cannot reach them
// through m_CtrlById.
void DLG_DBSKILL::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditVals(m_ByteEdits);
    AttachEditVals(m_DoubleEdits);
    AttachSliders(m_Sliders);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
    MapCtrls(m_CtrlById, m_EditVals);
    MapCtrls(m_CtrlById, m_ByteEdits);
    MapCtrls(m_CtrlById, m_DoubleEdits);
    MapCtrls(m_CtrlById, m_Sliders);
    MapCtrls(m_CtrlById, m_Checks);
    MapCtrls(m_CtrlById, m_Combos);
    MapCtrls(m_CtrlById, m_Buttons);
    // The special-effect controls stay bound and mapped but are hidden every time the controls are
    // attached.
    for (unsigned short id : {IDC_SKILL_SPECIAL, IDC_SKILL_SPECIAL_VALUE, IDC_SKILL_SPECIAL_VALUE_SPIN,
                              IDC_SKILL_LABEL_SPECIAL})
        ShowWindow(GetDlgItem(m_hWnd, id), SW_HIDE);
}

// UpdateEnable has already refreshed the colour cache, so the later UpdateColoredEffect call
// returns at once unless the values changed in between.
void DLG_DBSKILL::InitExtras()
{
    UpdateEnable();
    // An out-of-range number leaves the current preview animation in place, whereas Previews
    // clears it.
    const int anim = ComboValue(IDC_SKILL_EFFECT_ANIM);
    if (anim >= 0 && anim < g_Database.m_EffectAnimList.Count())
        SetEffectAnimPreview(g_Database.m_EffectAnimList[(size_t)anim]);
    UpdateColoredEffect();
}

// Finds the combo by ID and turns its selected index into a stored value through IndexToValue; an
// ID with no bound combo gives -1.
int DLG_DBSKILL::ComboValue(unsigned short id)
{
    for (CTRL_COMBO_ITEM<int>& combo : m_Combos)
        if (combo.m_Ctrl.m_nCtrlID == id)
            return combo.m_Ctrl.IndexToValue((int)SendMessageA(combo.m_Ctrl.m_hWnd, CB_GETCURSEL, 0, 0));
    return -1;
}

void DLG_DBSKILL::SetComboValue(unsigned short id, int value)
{
    // The target combo's items are its values.
    SendDlgItemMessageA(m_hWnd, id, CB_SETCURSEL, (WPARAM)value, 0);
}

void DLG_DBSKILL::SetCheckState(unsigned short id, int checked)
{
    SendDlgItemMessageA(m_hWnd, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Only BST_CHECKED counts, so an indeterminate box reads as 0.
int DLG_DBSKILL::Checked(unsigned short id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }

void DLG_DBSKILL::UpdateEnable()
{
    UpdateKindEnable();
    UpdateColoredEffect();
}

// Reads the live control state rather than m_Buffer, so the rules reflect edits that have not yet
// been stored; a rule ID missing from m_CtrlById is skipped silently.
void DLG_DBSKILL::UpdateKindEnable()
{
    const SKILL_ENABLE rules = SkillEnableRules(
        {ComboValue(IDC_SKILL_KIND), ComboValue(IDC_SKILL_RESOURCE), Checked(IDC_SKILL_UNLIMITED),
         Checked(IDC_SKILL_SORT_USED), Checked(IDC_SKILL_SAME_COMPATI), Checked(IDC_SKILL_SAME_ELEM),
         Checked(IDC_SKILL_SAME_HIT), Checked(IDC_SKILL_SAME_EFFECT)});
    // A negative target means the rules leave the target choice alone.
    if (rules.target >= 0) SetComboValue(IDC_SKILL_TARGET, rules.target);
    for (const auto& [id, on] : rules.enabled) {
        auto found = m_CtrlById.find(id);
        if (found != m_CtrlById.end()) found->second->Enable(on);
    }
    for (unsigned short id : rules.cleared) SetCheckState(id, 0);
}

// Rebuilds the shared EFFECT_WORK_IMAGE surface from the effect number and the three slider
// positions, caching them so repeated calls cost nothing. For example, effect 5 with hue 0 then 30
// rebuilds the image once, and a second call at 30 returns early. Without an IDC_SKILL_EFFECT
// edit, the effect stays 0.
void DLG_DBSKILL::UpdateColoredEffect()
{
    int effect = 0;
    for (CTRL_EDITVAL_ITEM<int>& edit : m_EditVals)
        if (edit.m_Ctrl.m_nCtrlID == IDC_SKILL_EFFECT) effect = edit.m_Ctrl.GetValue();
    // The sliders run from -255 to 359 at most, so the positions fit in short.
    const short hue = (short)SendDlgItemMessageA(m_hWnd, IDC_SKILL_HUE, TBM_GETPOS, 0, 0);
    const short saturation = (short)SendDlgItemMessageA(m_hWnd, IDC_SKILL_SATURATION, TBM_GETPOS, 0, 0);
    const short value = (short)SendDlgItemMessageA(m_hWnd, IDC_SKILL_BRIGHTNESS, TBM_GETPOS, 0, 0);
    if (effect == m_nColoredEffect && hue == m_sColoredHue && saturation == m_sColoredSaturation &&
        value == m_sColoredValue)
        return;
    m_nColoredEffect = effect;
    m_sColoredHue = hue;
    m_sColoredSaturation = saturation;
    m_sColoredValue = value;
    MakeColoredEffect(&g_ImageSurfaces[EFFECT_WORK_IMAGE], effect, hue, saturation, value);
}

void DLG_DBSKILL::Previews()
{
    const int anim = ComboValue(IDC_SKILL_EFFECT_ANIM);
    // A number outside the list plays nothing rather than reporting a bad index.
    if (anim >= 0 && anim < g_Database.m_EffectAnimList.Count())
        SetEffectAnimPreview(g_Database.m_EffectAnimList[(size_t)anim]);
    else
        g_PreviewAnim.SetAnims(VECTOR_CLASS<ANIM_FRAMES>());
    // Zero draws the current frame without advancing the animation.
    DrawPreviews(0);
}

void DLG_DBSKILL::DrawPreviews(int advance)
{
    // Controls are not ready before initialization, so nothing is drawn.
    if (!m_bInitialized) return;
    DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[0].m_Ctrl, kSymbolPreviewSize);
    DrawEffectPreview(advance);
}

void DLG_DBSKILL::DrawEffectPreview(int advance)
{
    CTRL_PICTURE_CLASS& picture = m_Pictures[1].m_Ctrl;
    // Nothing is drawn until the picture has a window DC.
    if (!picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    // The back surface is cleared on every draw so frames do not pile up.
    back.Fill(0);
    int cell = 0;
    // A non-zero advance steps the animation, zero re-reads the current cell, and no animation
    // gives cell 0.
    if (!g_PreviewAnim.m_Anims.empty()) cell = advance ? g_PreviewAnim.Update() : g_PreviewAnim.GetValue();
    DrawColoredEffect(&back, 0, 0, cell);
    picture.m_WndSurface.Blt(0, 0, kEffectPreviewSize, kEffectPreviewSize, &back, 0, 0, 0);
}

void DLG_DBSKILL::OnIdle()
{
    // Draws only while row + 1 indexes an element of m_Work. For example, with a count of 2, row 0
    // draws and row 1 does not.
    const int row = m_List.m_Ctrl.GetCurSel();
    if (m_bInitialized && row >= 0 && row + 1 < m_Work.Count()) DrawPreviews(1);
}

// Formats the row as category-name. A skill named Fire in a category called Magic shows
// Magic-Fire, and with no group page it shows -Fire.
void DLG_DBSKILL::SkillItemText(std::string& text, int, cSkill* skill)
{
    DLG_DBSKILLLIST* groupPage = SkillGroupPage();
    const char* categ = "";
    if (groupPage) {
        const VECTOR_CLASS<cCateg>& categs = groupPage->m_Buffer.m_CategList;
        // A category removed since leaves the name out.
        if (skill->m_nCateg >= 0 && skill->m_nCateg < categs.Count()) categ = categs[(size_t)skill->m_nCateg].m_strName.c_str();
    }
    FormatString(text, "%s-%s", categ, skill->m_strName.c_str());
}

void DLG_DBSKILL::Apply()
{
    // Renumbering runs even when the page was never created, before the window check.
    RenumberRecords(m_Work, &cSkill::m_nNo);
    if (!m_hWnd) return;
    // Moves the list's contents into data before the group page takes its buffer, so the group
    // receives the latest edits.
    m_List.m_Ctrl.CtrlToData();
    if (DLG_DBSKILLLIST* groupPage = SkillGroupPage()) groupPage->TakeBuffer();
}

int DLG_DBSKILL::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        // The base procedure still receives every message, including the one that triggered Apply.
        if (header && header->code == (UINT)PSN_APPLY) Apply();
    }
    return DLG_DBLIST::WndProc(hWnd, msg, wParam, lParam);
}

void DLG_DBSKILL::OnPageCommand(WPARAM wParam, LPARAM)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Any notification from the effect edit refreshes the image once the page is initialized.
    if (id == IDC_SKILL_EFFECT && m_bInitialized) {
        UpdateColoredEffect();
        DrawEffectPreview(0);
    } else if (id == IDC_SKILL_EFFECT_SELECT && code == BN_CLICKED) {
        int chosen = 0;
        if (SelectEffectGraphic(&chosen, this, &m_Buttons[1].m_Ctrl)) {
            for (CTRL_EDITVAL_ITEM<int>& edit : m_EditVals) {
                if (edit.m_Ctrl.m_nCtrlID != IDC_SKILL_EFFECT) continue;
                // Pending text is dropped so it cannot replace the chosen value.
                edit.m_Ctrl.m_strPending.clear();
                // Clamps the choice to 1 to 127, the range kIntEdits gives the effect edit.
                edit.m_Ctrl.ShowValue(std::max(1, std::min(127, chosen)), 1);
            }
            UpdateColoredEffect();
        }
    } else if (id == IDC_SKILL_SOUND && code == CBN_SELCHANGE) {
        PlaySelectedSound(m_Combos, IDC_SKILL_SOUND);
    } else if (id == IDC_SKILL_CSV_EXPORT && code == BN_CLICKED) {
        ExportCsv();
    } else if (id == IDC_SKILL_CSV_IMPORT && code == BN_CLICKED) {
        ImportCsv();
    }
}

int DLG_DBSKILL::Confirm(const char* text, const char* caption)
{
    // Any answer but yes, closing the box included, counts as no.
    if (MesBoxOwner(m_hWnd, text, caption, kMbYesNo) == kIdYes) return 1;
    MesBoxOwner(m_hWnd, kCancelled, caption, kMbOk);
    return 0;
}

// Named after the group's place in the skill-group page's list now: a group
// added or pasted since the last save would otherwise carry another's number.
void DLG_DBSKILL::CsvNames(std::string* path, std::string* dataType)
{
    DLG_DBSKILLLIST* groupPage = SkillGroupPage();
    const int row = groupPage ? groupPage->m_List.m_Ctrl.GetCurSel() : -1;
    // Example: row 2 with m_nFirst 0 gives n = 3 and csv\Skill03.csv; with no row selected, n is
    // 1.
    const int n = (row < 0 ? 0 : row + groupPage->m_List.m_Param.m_nFirst) + 1;
    FormatString(*path, "csv\\Skill%02d.csv", n);
    // The data type uses the same number after the fourth CSV table title.
    FormatString(*dataType, "%s%02d", g_CsvTableTitles[3], n);
}

void DLG_DBSKILL::ExportCsv()
{
    const char* question = "このコマンドを実行するには現在の設定（データベース全体）を保存する必要があります。\n\n保存しますか？";
    // Every refusal or failure sets m_bEndCommand before returning.
    if (!Confirm(question, kExportCaption)) return void(m_bEndCommand = 1);
    // Applies before export so the group page's skill list holds the current edits.
    Apply();
    std::string path, dataType, text;
    CsvNames(&path, &dataType);
    DLG_DBSKILLLIST* groupPage = SkillGroupPage();
    const char* name = groupPage ? groupPage->m_Buffer.m_strName.c_str() : "";
    FormatString(text,
                 "%sデータをCSV形式のファイル「%s」（相対パス）に保存します。\n\n※CSV形式のファイルはExcelで編集してください。\n\n「%s」に保存しますか？",
                 name, path.c_str(), path.c_str());
    if (!Confirm(text.c_str(), kExportCaption)) return void(m_bEndCommand = 1);
    // Any existing entry at the path, file or folder, stops the export, and nothing is
    // overwritten.
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        ErrorBoxF("保存に失敗しました。\n「%s」は既に存在します。\n新しいCSVファイルを保存するために既存ファイルを削除するかファイル名を変更してから、再度このコマンドを実行して下さい。",
                  path.c_str());
        g_lpfnShowCsvFile(path.c_str(), m_hWnd);
        return void(m_bEndCommand = 1);
    }
    CsvTable table;
    // After Apply, the group buffer is the data written; m_Work is used only when there is no
    // group page.
    const VECTOR_CLASS<cSkill>& skills = groupPage ? groupPage->m_Buffer.m_SkillList : m_Work;
    if (!ExportSkillCsv(table, skills, g_SkillCsvColumns, dataType.c_str())) {
        ErrorBoxF("保存に失敗しました。\n不正なCSVファイルです。");
        g_lpfnShowCsvFile(path.c_str(), m_hWnd);
        return void(m_bEndCommand = 1);
    }
    if (!SaveCsvFile(path.c_str(), table)) {
        ErrorBoxF("「%s」の保存に失敗しました。\nExcelなどで使用中の可能性があります。", path.c_str());
        g_lpfnShowCsvFile(path.c_str(), m_hWnd);
        return void(m_bEndCommand = 1);
    }
    MesBox("保存完了！", kExportCaption, kMbOk);
    g_lpfnShowCsvFile(path.c_str(), m_hWnd);
}

void DLG_DBSKILL::ImportCsv()
{
    const char* question = "このコマンドを実行するには現在の設定（データベース全体）を保存する必要があります。\n\n保存しますか？";
    // Import asks for the same save as export and applies before reading.
    if (!Confirm(question, kImportCaption)) return void(m_bEndCommand = 1);
    Apply();
    std::string path, dataType, text;
    CsvNames(&path, &dataType);
    DLG_DBSKILLLIST* groupPage = SkillGroupPage();
    const char* name = groupPage ? groupPage->m_Buffer.m_strName.c_str() : "";
    FormatString(text,
                 "CSV形式のファイル「%s」（相対パス）から%sデータを読み込んで更新します。\n\n※CSV形式のファイルはExcelで編集してください。\n※現在（読み込む前）のデータ数とCSVファイルのデータ数が一致しないと読み込みに失敗します。\n\n「%s」を読み込みますか？",
                 path.c_str(), name, path.c_str());
    if (!Confirm(text.c_str(), kImportCaption)) return void(m_bEndCommand = 1);
    CsvTable table;
    if (!LoadCsvFile(path.c_str(), table)) {
        ErrorBoxF("「%s」の読み込みに失敗しました。\nファイルが存在しない、またはExcelなどで使用中の可能性があります。",
                  path.c_str());
        return void(m_bEndCommand = 1);
    }
    // A refused file leaves the skills untouched (every cell is checked
    // before any is stored).
    if (!ImportSkillCsv(m_Work, table, g_SkillCsvColumns, dataType.c_str())) return;
    CTRL_LIST_CLASS<cSkill>& list = m_List.m_Ctrl;
    list.Refresh();
    // Selects the last row between two refreshes, so the selection matches the rows just loaded.
    list.SelectOnly(list.RowCount() - 1, 1);
    list.Refresh();
    MesBox("読み込み完了！\n念のため設定値に問題がないか確認してください。\n問題があった場合、「キャンセル」ボタンを押すことで読み込む前の設定に戻せます。",
           path.c_str(), kMbOk);
    g_lpfnShowCsvFile(path.c_str(), m_hWnd);
}

// ---- the sheet ----

PROP_DBSKILL::PROP_DBSKILL(int modeless, DLG_DBSKILLLIST* owner, cWindowList* windowList)
    : PROP_CLASS(modeless, owner, windowList)
{
    m_lpSelf = this;
    // Registers the sheet in the owner's m_lpSkillSheet slot only when both a window list and an
    // owner are given.
    if (windowList && owner) windowList->AddSheet(this, &owner->m_lpSkillSheet);
}

// Deletes the page and nulls the pointer, so a later Open starts fresh.
PROP_DBSKILL::~PROP_DBSKILL() { DeleteAndNull(&m_lpPage); }

void PROP_DBSKILL::Open()
{
    // Uses nothrow new so a failed allocation closes the sheet through OutOfMemoryClose instead of
    // throwing; Create is then never called.
    m_lpPage = new (std::nothrow) DLG_DBSKILL(IDD_DBSKILL, m_lpOwnerDlg, WNDKIND_PAGE, m_lpWindowList);
    if (!m_lpPage) {
        OutOfMemoryClose();
        return;
    }
    // The page is added before Create so the sheet is built with it.
    m_Pages.push_back(m_lpPage);
    Create();
    // The title is set only if the sheet window was created.
    if (m_hSheet) SetWindowTextA(m_hSheet, "スキルの設定");
}

void PROP_DBSKILL::OnIdle(int advance)
{
    // Page 0 draws the previews with the given advance; any other valid page index is repainted
    // instead.
    if (GetCurPage() == 0 && m_lpPage)
        m_lpPage->DrawPreviews(advance);
    else if (GetCurPage() > 0 && GetCurPage() < m_Pages.Count())
        m_Pages[(size_t)GetCurPage()]->OnPaint();
}
