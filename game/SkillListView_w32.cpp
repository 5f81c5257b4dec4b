/*
 * Draws the skill and stock lists onto an SD surface with DDBlt, DDFillRect and the game fonts,
 * using the positions and texts that SkillListView.cpp builds. Every list is a window whose first
 * 16-pixel row holds the caption, with one row per entry below it from firstRow on, stopping at
 * the row count or the list's end. Rows go through DrawRowTexts, where the category icon and one
 * font, chosen by the skill's grey state, draw every text; greying a whole row therefore means
 * passing GREYKIND_ALWAYS. The second-list functions draw the next shown group's list from its
 * first row once SecondListGroup finds such a group.
 */
#include "game/SkillListView.h"

#include <algorithm>

#include "common/Utility.h"
#include "game/GameFonts.h"
#include "game/GameUtility.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "model/Globals.h"
#include "model/SkillList.h"
#include "model/System.h"

namespace {

const int ROW = 16;
// The most rows a second list shows.
const int SECOND_LIST_ROWS = 10;

// Greyed rows use the small blue font and others the small font; no other mark shows greying.
Font& RowFont(int greyed) { return g_Fonts[greyed ? FONT_SMALL_BLUE : FONT_SMALL]; }

int CategorySymbol(int group, int categ)
{
    const VECTOR_CLASS<cCateg>& categs = g_SkillGroupList.At(group).m_CategList;
    // Returns -1 for a category outside the group's list.
    return categ >= 0 && categ < categs.Count() ? categs[(size_t)categ].m_nSymbol : -1;
}

void DrawEquipIcon(SD* surface, int x, int y)
{
    SD* sheet = &g_Surfaces[IMG_ACCESSORY];
    // The blit runs only when an icon-sized cell at 64, 112 fits inside the accessory sheet, so a
    // smaller sheet leaves the mark out.
    if (CellInSheet(64, 112, ICON_SIZE, ICON_SIZE, sheet->nWidth, sheet->nHeight))
        DDBlt(surface, x, y, ICON_SIZE, ICON_SIZE, sheet, 64, 112, 1);
}

// The list window: its box and the 1-pixel line under the caption row.
void DrawListWindow(SD* surface, int x, int y, int width, int rows)
{
    g_Fonts[FONT_TEXT].DrawWindow(surface, x, y, width, ListWindowHeight(rows));
    // The line fills the last pixel row of the 16-pixel caption row.
    DDFillRect(surface, x, y + 15, width, 1, 0xFFFAFAFA);
}

const cSkill& SkillIn(int group, int skill) { return g_SkillGroupList.At(group).m_SkillList.At(skill); }

// A row of the skill: its category icon and its texts, greyed together.
void DrawRowTexts(SD* surface, int x, int y, const cSkill& skill, int group, int greyKind,
                  const VECTOR_CLASS<ROW_TEXT>& texts)
{
    // Row texts are offsets added to the row's corner. One font is chosen before the loop, so
    // every text of the row greys together.
    if (skill.m_nNo != 0) DrawIcon16(surface, x, y, CategorySymbol(group, skill.m_nCateg));
    Font& font = RowFont(skill.IsGreyedIn(greyKind));
    for (const ROW_TEXT& text : texts) font.Draw(surface, x + text.x, y + text.y, text.text.c_str());
}

}  // namespace

void cSkill::DrawRow(SD* surface, int x, int y, int group, int greyKind, int showUses, int usesLeft,
                     int priceMode) const
{
    // Texts are built first and drawn second, so the row layout stays in SkillListView.cpp.
    DrawRowTexts(surface, x, y, *this, group, greyKind, SkillRowTexts(*this, group, showUses, usesLeft, priceMode));
}

void cSkill::DrawRowNoPrice(SD* surface, int x, int y, int group, int greyKind, int showUses, int usesLeft) const
{
    // Price mode 0 makes PriceText empty, so no price column is drawn.
    DrawRow(surface, x, y, group, greyKind, showUses, usesLeft, 0);
}

void cSkill::DrawName(SD* surface, int x, int y) const
{
    if (m_nNo == 0) return;
    Font& text = g_Fonts[FONT_TEXT];
    // The window is a fixed 608 pixels wide and one row high, whatever the name's length.
    text.DrawWindow(surface, x, y, 608, ROW);
    text.Printf(surface, x, y, "%s", m_strName.c_str());
}

void cSkill::DrawNameBox(SD* surface, int x, int y, int group) const
{
    if (m_nNo == 0) return;
    // The width is one cell per message character plus one for the icon, so 4 characters give 80
    // pixels. The row is never greyed and shows no uses or price.
    g_Fonts[FONT_TEXT].DrawWindow(surface, x, y, (CountMessageChars(m_strName.c_str()) + 1) * ROW, ROW);
    DrawRow(surface, x, y, group, GREYKIND_NEVER, 0, 0, 0);
}

void cHasSkill::DrawLine(SD* surface, int x, int y, int greyKind, int showUses) const
{
    // The stock count is passed as uses left, so a counted skill shows the count over its maximum.
    SkillIn(m_nGroup, m_nSkill).DrawRowNoPrice(surface, x, y, m_nGroup, greyKind, showUses, m_nCount);
}

void cHasSkill::DrawStockRow(SD* surface, int x, int y, int greyKind, int showUses, int countShown,
                             int priceMode) const
{
    if (m_nSkill == 0) return;
    DrawRowTexts(surface, x, y, SkillIn(m_nGroup, m_nSkill), m_nGroup, greyKind,
                 StockRowTexts(*this, showUses, countShown, priceMode));
}

void cHasSkill::DrawName(SD* surface, int x, int y) const
{
    if (m_nSkill == 0) return;
    SkillIn(m_nGroup, m_nSkill).DrawName(surface, x, y);
}

void cChara::DrawSkillList(SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind,
                           const cSlot* target, int reserve) const
{
    DrawListWindow(surface, x, y, SKILL_LIST_WIDTH, rows);
    // The window is drawn first, so a character with class 0 still shows an empty box.
    if (m_nClass == 0) return;
    g_Fonts[FONT_TEXT].Draw(surface, x, y, SkillListCaption(*this, group, reserve).c_str());
    const SKILL_SLOTS& lists = reserve ? m_Reserve : m_Slots;
    // A group beyond the chosen lists leaves only the caption.
    if (group < 0 || group >= lists.Count()) return;
    const VECTOR_CLASS<cAcqSkill>& list = lists[(size_t)group];
    // In slot lists of a group that shows the equip mark, rows shift right by one icon so the mark
    // fits at x.
    const int indent = !reserve && IsEquipMarkShown(group) ? ICON_SIZE : 0;
    // Empty-slot icons appear only for slot rows in SCENE_READY.
    const bool showEmpty = !reserve && g_SceneManager.m_nScene == SCENE_READY;
    for (int j = 0; j < rows && firstRow + j < list.Count(); ++j) {
        const int i = firstRow + j;
        // Rows start one row below y, under the caption.
        const int ry = y + ROW + j * ROW;
        const cAcqSkill& entry = list[(size_t)i];
        if (entry.m_nSkill != 0) {
            // IsSlotRowGreyed has already applied greyKind, so the row is drawn with ALWAYS or
            // NEVER rather than with greyKind again.
            const int greyed = IsSlotRowGreyed(*this, group, i, greyKind, target, reserve);
            SkillIn(group, entry.m_nSkill)
                .DrawRowNoPrice(surface, x + indent, ry, group, greyed ? GREYKIND_ALWAYS : GREYKIND_NEVER, 1,
                                entry.m_nUses);
            if (indent && entry.m_bEquip) DrawEquipIcon(surface, x, ry);
        } else if (showEmpty) {
            const VECTOR_CLASS<int> icons = EmptySlotIcons(*this, group, entry.m_Slot);
            // The icons sit side by side, one icon width apart, after the indent.
            for (int k = 0; k < icons.Count(); ++k) DrawIcon16(surface, x + indent + k * ICON_SIZE, ry, icons[(size_t)k]);
        }
    }
}

void cChara::DrawSkillListPlain(SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind) const
{
    DrawSkillList(surface, x, y, group, firstRow, rows, greyKind, nullptr, 0);
}

void cChara::DrawSkillListMark(SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind) const
{
    // Mark and For pass reserve 1, so they draw the reserve lists; For also checks each row
    // against its target slot.
    DrawSkillList(surface, x, y, group, firstRow, rows, greyKind, nullptr, 1);
}

void cChara::DrawSkillListFor(SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind,
                              const cSlot* target) const
{
    DrawSkillList(surface, x, y, group, firstRow, rows, greyKind, target, 1);
}

void DrawStockList(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow, int rows,
                   int wide, int priced, int greyKind, const cChara* chara, const cSlot* targetSlot,
                   const cChara* otherChara, const char* caption, const char* emptyText)
{
    // Any nonzero priced widens the window, while DrawStockRow reads priced as the price mode, so
    // only 1 and 2 print a price.
    DrawListWindow(surface, x, y, StockListWidth(wide, priced), rows);
    g_Fonts[FONT_TEXT].Draw(surface, x, y, StockListCaption(group, caption).c_str());
    const int requiresLearning = g_SkillGroupList.At(group).m_bStockUseAsLearn;
    for (int j = 0; j < rows && firstRow + j < list.Count(); ++j) {
        const cHasSkill& entry = list[(size_t)(firstRow + j)];
        const int ry = y + ROW + j * ROW;
        // Rows with no skill or no count are placeholders: they show emptyText when it is given,
        // otherwise they stay blank.
        if (entry.m_nSkill == 0 || entry.m_nCount <= 0) {
            if (emptyText && *emptyText) g_Fonts[FONT_SMALL].Printf(surface, x + 16, ry, "%s", emptyText);
            continue;
        }
        bool greyed = false;
        // Either of two checks greys a row: a target slot refusing the skill for chara, or
        // otherChara failing the skill's condition in a group whose stock use counts as learning.
        // Without either, greyKind decides.
        if (chara && targetSlot) greyed = !chara->CanSetSkillInSlot(group, *targetSlot, entry.m_nSkill, 1, 0);
        if (otherChara && requiresLearning && !otherChara->CheckSkillCondition(group, entry.m_nSkill, 1))
            greyed = true;
        // Stock rows always show uses and counts.
        entry.DrawStockRow(surface, x, ry, greyed ? GREYKIND_ALWAYS : greyKind, 1, 1, priced);
    }
}

void DrawStockListPlain(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow,
                        int rows, int wide, int priced, int greyKind, const char* caption, const char* emptyText)
{
    DrawStockList(surface, x, y, list, group, firstRow, rows, wide, priced, greyKind, nullptr, nullptr, nullptr,
                  caption, emptyText);
}

void DrawStockListForChara(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow,
                           int rows, int greyKind, const cChara& chara, const cSlot* targetSlot)
{
    // The list is narrow and unpriced, and it takes the caption that StockListCaption builds.
    DrawStockList(surface, x, y, list, group, firstRow, rows, 0, 0, greyKind, &chara, targetSlot, nullptr, nullptr,
                  nullptr);
}

void DrawStockListEx(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow,
                     int rows, int wide, int priced, int greyKind, const cChara& otherChara)
{
    DrawStockList(surface, x, y, list, group, firstRow, rows, wide, priced, greyKind, nullptr, nullptr, &otherChara,
                  nullptr, nullptr);
}

void cParty::DrawStock(SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind) const
{
    DrawStockList(surface, x, y, m_StockList.At(group), group, firstRow, rows, 0, 0, greyKind, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
}

void cParty::DrawStockFor(SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind,
                          const cChara& chara, const cSlot* targetSlot) const
{
    DrawStockListForChara(surface, x, y, m_StockList.At(group), group, firstRow, rows, greyKind, chara, targetSlot);
}

void DrawSecondSkillListEx(SD* surface, int x, int y, const cChara& chara, int group, int sceneKind, int greyKind,
                           int reserve)
{
    int second = 0;
    if (!SecondListGroup(group, sceneKind, &second)) return;
    const SKILL_SLOTS& lists = reserve ? chara.m_Reserve : chara.m_Slots;
    // At most SECOND_LIST_ROWS rows are shown, and none for a group beyond the lists, though the
    // window and caption are still drawn.
    const int rows = second < lists.Count() ? std::min(SECOND_LIST_ROWS, lists[(size_t)second].Count()) : 0;
    chara.DrawSkillList(surface, x, y, second, 0, rows, greyKind, nullptr, reserve);
}

void DrawSecondSkillList(SD* surface, int x, int y, const cChara& chara, int group, int sceneKind, int greyKind)
{
    DrawSecondSkillListEx(surface, x, y, chara, group, sceneKind, greyKind, 0);
}

void DrawSecondBattleSkillList(SD* surface, int x, int y, const cChara& chara, int group, int sceneKind)
{
    // The grey kind follows the scene kind.
    DrawSecondSkillListEx(surface, x, y, chara, group, sceneKind, GreyKindOfScene(sceneKind), 0);
}

void DrawSecondStockListEx(SD* surface, int x, int y, const SKILL_STOCK& stock, int group, int sceneKind, int rows,
                           int wide, int priced, int greyKind, const cChara* otherChara)
{
    int second = 0;
    // A group beyond the stock leaves nothing drawn; rows are taken as passed, without the
    // SECOND_LIST_ROWS cap.
    if (!SecondListGroup(group, sceneKind, &second) || second >= stock.Count()) return;
    DrawStockList(surface, x, y, stock[(size_t)second], second, 0, rows, wide, priced, greyKind, nullptr, nullptr,
                  otherChara, nullptr, nullptr);
}

void DrawSecondStockList(SD* surface, int x, int y, const SKILL_STOCK& stock, int group, int sceneKind, int rows,
                         int greyKind)
{
    DrawSecondStockListEx(surface, x, y, stock, group, sceneKind, rows, 0, 0, greyKind, nullptr);
}

void DrawSecondStockListForChara(SD* surface, int x, int y, const SKILL_STOCK& stock, int group, int sceneKind,
                                 const cChara& chara)
{
    int second = 0;
    if (!SecondListGroup(group, sceneKind, &second) || second >= stock.Count()) return;
    // The rows are capped at SECOND_LIST_ROWS and greyed by the battle stock kind.
    const int rows = std::min(SECOND_LIST_ROWS, stock[(size_t)second].Count());
    DrawStockListForChara(surface, x, y, stock[(size_t)second], second, 0, rows, GREYKIND_BATTLE_STOCK, chara,
                          nullptr);
}

void DrawSkillListNotes(SD* surface, int x, int y, int group, int rowIndex, int count, int reserve, int noNotes,
                        int noReserveNote, int listSwitchNote, int extraNote)
{
    const std::string text =
        SkillListNotes(group, count, reserve, noNotes, noReserveNote, listSwitchNote, extraNote);
    // Empty notes draw no window.
    if (text.empty()) return;
    // The notes sit 20 pixels below the row at rowIndex; rowIndex 3 puts them at y plus 68.
    g_Fonts[FONT_SMALL].DrawTextWindowRect(surface, x, y + rowIndex * ROW + 20, 0, 0, text.c_str(), 0);
}
