/*
 * Decides which skill groups a list shows in each kind of scene, and builds the texts, widths and
 * captions that the drawing code places, without drawing anything itself. Group stepping goes
 * through NextVisibleSkillGroup, and the select, validate and find-first helpers all fall back on
 * it, so every group change wraps the same way. RestoreListCursor checks a remembered group and
 * row against the character's slots or the party's stock, and the cChara and cParty cursor methods
 * feed it their stored pairs. Row texts come back as ROW_TEXT offsets from a row's corner, so one
 * list can be placed anywhere.
 */
#include "game/SkillListView.h"

#include "common/Containers.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PtVal.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "game/Party.h"

namespace {

// Looks a skill up by its number, used as the index into its group's skill list; both indices go
// through At.
const cSkill& SkillIn(int group, int skill) { return g_SkillGroupList.At(group).m_SkillList.At(skill); }

bool ValidGroup(int group) { return group >= 0 && group < g_SkillGroupList.Count(); }

const VECTOR_CLASS<STRING_CLASS>& Terms() { return g_System.m_Text; }

// A row's columns from its corner: the 16-pixel category icon, the name,
// the use column (uses left, "/" and the maximum, each a little lower; or
// the SP cost), the price, and a stock row's count after the last of them.
const int kNameX = 16;
const int kUsesLeftX = 150;
const int kUsesSlashX = 167;
const int kUsesMaxX = 174;
const int kSpCostX = 148;
const int kPriceX = 208;
const int kCountX = 208;
// A priced stock row moves its count from 208 to 320, past the price column, which also starts at
// 208.
const int kPricedCountX = 320;

}  // namespace

// Returns 1 only when the group exists, the scene kind indexes its per-scene flag list, and that
// flag is nonzero; an unknown kind hides every group.
int IsSkillGroupShown(int group, int sceneKind)
{
    if (!ValidGroup(group)) return 0;
    const VECTOR_CLASS<int>& flags = g_SkillGroupList[(size_t)group].m_nScene;
    return sceneKind >= 0 && sceneKind < flags.Count() && flags[(size_t)sceneKind] ? 1 : 0;
}

int CountSkillGroupsInScene(int sceneKind)
{
    int count = 0;
    // Each group is asked in turn, so the count equals the number of groups NextVisibleSkillGroup
    // can land on.
    for (int g = 0; g < g_SkillGroupList.Count(); ++g) count += IsSkillGroupShown(g, sceneKind);
    return count;
}

int NextVisibleSkillGroup(int& group, int sceneKind)
{
    const int n = g_SkillGroupList.Count();
    // An invalid group steps from group 0 on.
    const int from = ValidGroup(group) ? group : -1;
    // With 4 groups and group 2 passed in, it tries 3, 0, 1 and finally 2 itself; if only 0 and 2
    // are shown, it stops at 0. The last try lets a lone shown group return 1 with its own index.
    // With no groups the loop does not run and 0 comes back.
    for (int i = 1; i <= n; ++i) {
        const int g = (from + i) % n;
        if (IsSkillGroupShown(g, sceneKind)) {
            group = g;
            return 1;
        }
    }
    return 0;
}

int SelectNextSkillGroup(int& group, int& row, int& scroll, int sceneKind)
{
    const int before = group;
    const int found = NextVisibleSkillGroup(group, sceneKind);
    // Comparing with the old index, not the return value, keeps row and scroll when the only shown
    // group is the current one.
    if (group != before) {
        row = 0;
        scroll = 0;
    }
    return found;
}

int SelectSkillGroupFrom(int& group, int from, int sceneKind)
{
    group = from;
    // A shown from is taken as is; a hidden but valid from starts stepping after itself, so a
    // hidden group 3 first tries 4.
    if (IsSkillGroupShown(from, sceneKind)) return 1;
    return NextVisibleSkillGroup(group, sceneKind);
}

int ValidateSkillGroup(int& group, int sceneKind)
{
    if (IsSkillGroupShown(group, sceneKind)) return 1;
    return NextVisibleSkillGroup(group, sceneKind);
}

void FindFirstSlotGroup(int& group, int sceneKind, const SKILL_SLOTS& slotLists)
{
    // The loop stops at the shorter of the slot lists and the group list, so a group without a
    // slot list is never chosen here.
    for (int g = 0; g < slotLists.Count() && g < g_SkillGroupList.Count(); ++g) {
        if (!IsSkillGroupShown(g, sceneKind)) continue;
        for (const cAcqSkill& entry : slotLists[(size_t)g]) {
            if (entry.m_nSkill != 0) {
                group = g;
                return;
            }
        }
    }
    // When no shown group has a filled slot, the current group is kept if shown, else it steps to
    // the next shown one.
    ValidateSkillGroup(group, sceneKind);
}

void FindFirstStockGroup(int& group, int sceneKind, const SKILL_STOCK& stockLists)
{
    for (int g = 0; g < stockLists.Count() && g < g_SkillGroupList.Count(); ++g) {
        if (!IsSkillGroupShown(g, sceneKind)) continue;
        for (const cHasSkill& entry : stockLists[(size_t)g]) {
            // Only a positive count marks an entry as held; a count of 0 or below is skipped.
            if (entry.m_nCount > 0) {
                group = g;
                return;
            }
        }
    }
    ValidateSkillGroup(group, sceneKind);
}

void FindFirstSkillGroup(int& group, int sceneKind, const cChara& chara)
{
    // Outside the automatic battle mode, the first shown group with a filled slot is chosen; in
    // it, the equipped slot's group wins when that group is shown.
    if (g_System.m_nBattleMode != BATTLEMODE_AUTO) {
        FindFirstSlotGroup(group, sceneKind, chara.m_Slots);
        return;
    }
    const int equipped = chara.GetEquippedSlotGroup();
    if (equipped >= 0 && IsSkillGroupShown(equipped, sceneKind))
        group = equipped;
    else
        ValidateSkillGroup(group, sceneKind);
}

int GreyKindOfScene(int sceneKind)
{
    switch (sceneKind) {
    case SKILLSCENE_MAP_SKILL: return GREYKIND_MAP_SKILL;
    case SKILLSCENE_MAP_STOCK: return GREYKIND_MAP_STOCK;
    case SKILLSCENE_BATTLE_SKILL: return GREYKIND_BATTLE_SKILL;
    case SKILLSCENE_BATTLE_QUICK: return GREYKIND_QUICK;
    case SKILLSCENE_BATTLE_STOCK: return GREYKIND_BATTLE_STOCK;
    default: return GREYKIND_NEVER;
    }
}

namespace {

// The rows of a group's slot list, or else of its stock list.
int ListRowCount(int group, const SKILL_SLOTS* slotLists, const SKILL_STOCK* stockLists)
{
    if (group < 0) return 0;
    // Slot lists take precedence when both are given; a group past the end of the lists has no
    // rows.
    if (slotLists) return group < slotLists->Count() ? (*slotLists)[(size_t)group].Count() : 0;
    if (stockLists) return group < stockLists->Count() ? (*stockLists)[(size_t)group].Count() : 0;
    return 0;
}

// The skill at a list's row: a slot's, or a stock entry's while the party
// holds any of it; 0 for an empty row or one past the list.
int SkillAtRow(int group, int row, const SKILL_SLOTS* slotLists, const SKILL_STOCK* stockLists)
{
    // The range check comes first, so with both list pointers null no list is ever read.
    if (row < 0 || row >= ListRowCount(group, slotLists, stockLists)) return 0;
    if (slotLists) return (*slotLists)[(size_t)group][(size_t)row].m_nSkill;
    const cHasSkill& entry = (*stockLists)[(size_t)group][(size_t)row];
    return entry.m_nCount > 0 ? entry.m_nSkill : 0;
}

// A row of a group shown in the kind that holds a skill usable there.
bool RowUsable(int group, int row, int sceneKind, const SKILL_SLOTS* slotLists, const SKILL_STOCK* stockLists)
{
    if (!IsSkillGroupShown(group, sceneKind)) return false;
    const int skill = SkillAtRow(group, row, slotLists, stockLists);
    // A row counts as usable only when its skill is not greyed for the grey kind that
    // GreyKindOfScene gives for this scene kind.
    return skill != 0 && !SkillIn(group, skill).IsGreyedIn(GreyKindOfScene(sceneKind));
}

}  // namespace

// Returns 1 only when the remembered pair is kept. On 0 the cursor is row 0 of the first shown
// group from group 0 on, or of group 0 itself when none is shown.
int RestoreListCursor(int rememberedGroup, int rememberedRow, int sceneKind, const SKILL_SLOTS* slotLists,
                      const SKILL_STOCK* stockLists, int* group, int* row)
{
    if (RowUsable(rememberedGroup, rememberedRow, sceneKind, slotLists, stockLists)) {
        *group = rememberedGroup;
        *row = rememberedRow;
        return 1;
    }
    *group = 0;
    *row = 0;
    ValidateSkillGroup(*group, sceneKind);
    return 0;
}

int HasUsableListRow(int sceneKind, const SKILL_SLOTS* slotLists, const SKILL_STOCK* stockLists)
{
    // Scans every group and row and stops at the first usable one; hidden groups fail inside
    // RowUsable.
    for (int g = 0; g < g_SkillGroupList.Count(); ++g)
        for (int r = 0; r < ListRowCount(g, slotLists, stockLists); ++r)
            if (RowUsable(g, r, sceneKind, slotLists, stockLists)) return 1;
    return 0;
}

int SecondListGroup(int group, int sceneKind, int* second)
{
    // *second is written only when 1 is returned, so callers give it a starting value of their
    // own.
    if (!g_System.m_bTwoSkillLists) return 0;
    int next = group;
    if (!NextVisibleSkillGroup(next, sceneKind) || next == group) return 0;
    *second = next;
    return 1;
}

int SkillUseColumn(const cSkill& skill)
{
    // Kinds from SKILLKIND_PHYSICAL_WEAPON upward never get a use column, nor do skills usable
    // neither on the map, nor in battle, nor as quick skills. Of the rest, a nonzero resource type
    // means counted uses and zero means an SP cost.
    if (skill.m_nKind >= SKILLKIND_PHYSICAL_WEAPON) return USECOLUMN_NONE;
    if (!skill.m_bMapSkill && !skill.m_bBattleSkill && !skill.m_bBattleQuick) return USECOLUMN_NONE;
    return skill.m_nResourceType != 0 ? USECOLUMN_COUNTED : USECOLUMN_SP;
}

std::string UsesText(int uses, int unlimited)
{
    if (unlimited) return "-";
    std::string text;
    // %2d keeps one-digit counts aligned: 7 becomes a space followed by 7.
    FormatString(text, "%2d", uses);
    return text;
}

// x is added to the offset; with x 0 and price mode 1 the result is 320, and any mode other than 0
// takes the priced offset.
int StockCountX(int x, int priceMode) { return x + (priceMode == 0 ? kCountX : kPricedCountX); }

std::string StockCountText(int count, int priceMode)
{
    std::string text;
    if (count == SHOP_UNLIMITED) return text;
    // Price mode 1 puts a system term before the count; every other mode puts a term after it.
    if (priceMode == 1)
        FormatString(text, " %s%2d", Terms().At(23).c_str(), count);
    else
        FormatString(text, "%2d%s", count, Terms().At(13).c_str());
    return text;
}

std::string PriceText(const cSkill& skill, int group, int priceMode)
{
    std::string text;
    // Mode 1 shows the skill's own price and mode 2 its rated price. Other modes show nothing,
    // which is how SkillRowTexts drops the price column.
    if (priceMode != 1 && priceMode != 2) return text;
    const int price = priceMode == 1 ? skill.m_nPrice : skill.GetRatedPrice();
    const cSkillList& list = g_SkillGroupList.At(group);
    const VECTOR_CLASS<cPtVal>& vars = g_Database.m_PtValList;
    // The unit is the money variable's unit when the group's index falls inside the database's
    // list, else nothing. %6d right-aligns the number, so 150 gets three leading spaces.
    const char* unit = list.m_nMoneyVar >= 0 && list.m_nMoneyVar < vars.Count()
                           ? vars[(size_t)list.m_nMoneyVar].m_sUnit.c_str()
                           : "";
    FormatString(text, "%6d%s", price, unit);
    return text;
}

VECTOR_CLASS<ROW_TEXT> SkillRowTexts(const cSkill& skill, int group, int showUses, int usesLeft, int priceMode)
{
    VECTOR_CLASS<ROW_TEXT> texts;
    if (skill.m_nNo == 0) return texts;
    std::string text;
    if (g_SkillGroupList.At(group).m_bShowNeedSense) {
        FormatString(text, "%d", skill.m_nNeedSense);
        texts.push_back({0, 8, text});
    }
    texts.push_back({kNameX, 0, skill.m_strName});
    // With showUses at 0, the switch falls to the default and no use column is added.
    switch (showUses ? SkillUseColumn(skill) : USECOLUMN_NONE) {
    case USECOLUMN_COUNTED:
        // Both halves read the unlimited flag, so an unlimited skill shows a dash on each side of
        // the slash.
        texts.push_back({kUsesLeftX, 0, UsesText(usesLeft, skill.m_bUseCountInfinite)});
        texts.push_back({kUsesSlashX, 3, "/"});
        texts.push_back({kUsesMaxX, 6, UsesText(skill.m_nUseCount, skill.m_bUseCountInfinite)});
        break;
    case USECOLUMN_SP:
        FormatString(text, "%3d", skill.GetSpCost());
        texts.push_back({kSpCostX, 0, text});
        break;
    default: break;
    }
    const std::string price = PriceText(skill, group, priceMode);
    if (!price.empty()) texts.push_back({kPriceX, 0, price});
    return texts;
}

VECTOR_CLASS<ROW_TEXT> StockRowTexts(const cHasSkill& entry, int showUses, int countShown, int priceMode)
{
    VECTOR_CLASS<ROW_TEXT> texts;
    if (entry.m_nSkill == 0) return texts;
    const cSkill& skill = SkillIn(entry.m_nGroup, entry.m_nSkill);
    // The skill's maximum is passed as uses left, so a counted stock row shows its maximum on both
    // sides of the slash.
    texts = SkillRowTexts(skill, entry.m_nGroup, showUses, skill.m_nUseCount, priceMode);
    const std::string count = countShown ? StockCountText(entry.m_nCount, priceMode) : std::string();
    // The count's x is taken from 0 because row text positions are offsets from the row's corner.
    if (!count.empty()) texts.push_back({StockCountX(0, priceMode), 0, count});
    return texts;
}

int StockListWidth(int wide, int priced)
{
    if (wide && priced) return 416;
    if (priced) return 384;
    return wide ? 272 : 256;
}

// One extra row holds the caption; for example, 5 rows give 96 pixels.
int ListWindowHeight(int rows) { return (rows + 1) * 16; }

std::string SkillListCaption(const cChara& chara, int group, int reserve)
{
    const cSkillList& list = g_SkillGroupList.At(group);
    std::string text;
    if (reserve)
        FormatString(text, "%s>%s", list.m_strName.c_str(), Terms().At(6).c_str());
    else if (list.m_bShowSpInHeader)
        FormatString(text, "%s %s %d", list.m_strName.c_str(), g_System.m_ParamInfo.At(1).m_Name.c_str(),
                     chara.m_Param[1].m_nNow);
    else
        text = list.m_strName;
    return text;
}

std::string StockListCaption(int group, const char* caption)
{
    // A non-empty caption replaces the built one; a null or empty caption both lead to building
    // it.
    if (caption && *caption) return caption;
    std::string text;
    FormatString(text, "%s>%s", Terms().At(5).c_str(), g_SkillGroupList.At(group).m_strName.c_str());
    return text;
}

int IsSlotRowGreyed(const cChara& chara, int group, int slot, int greyKind, const cSlot* target, int reserve)
{
    const SKILL_SLOTS& lists = reserve ? chara.m_Reserve : chara.m_Slots;
    const cAcqSkill& entry = lists.At(group).At(slot);
    // The checks run in order: the grey kind first, then a given target slot, which must accept
    // the skill for reserve and slot rows alike, then for slot rows the use check against the
    // entry's uses and parameter 1. A reserve row with no target is greyed only by the grey kind.
    if (SkillIn(group, entry.m_nSkill).IsGreyedIn(greyKind)) return 1;
    if (target) return chara.CanSetSkillInSlot(group, *target, entry.m_nSkill, 1, 0) ? 0 : 1;
    if (!reserve) return CanUseHeldSkill(group, entry.m_nSkill, entry.m_nUses, chara.m_Param[1].m_nNow) ? 0 : 1;
    return 0;
}

VECTOR_CLASS<int> EmptySlotIcons(const cChara& chara, int group, const cSlot& slot)
{
    VECTOR_CLASS<int> icons;
    const cSkillList& list = g_SkillGroupList.At(group);
    // Without the show-all flag, the slot shows only its single empty symbol.
    if (!slot.m_bShowAllSymbols) {
        icons.push_back(slot.m_nEmptySymbol);
        return icons;
    }
    // With all categories, there is one icon per category the character has the sense for;
    // otherwise one per acquire condition, so two conditions on one category show its icon twice.
    if (slot.m_bAllCateg) {
        for (int c = 0; c < list.m_CategList.Count(); ++c)
            if (chara.HasSense(group, c, 1)) icons.push_back(list.m_CategList[(size_t)c].m_nSymbol);
    } else {
        for (const cAcqCond& cond : slot.m_AcqCondList) icons.push_back(list.m_CategList.At(cond.m_nCateg).m_nSymbol);
    }
    return icons;
}

std::string SkillListNotes(int group, int count, int reserve, int noNotes, int noReserveNote, int listSwitchNote,
                           int extraNote)
{
    std::string text;
    // A line feed goes only between lines, so the text never starts or ends with one, and it stays
    // empty when nothing is added.
    auto add = [&text](const STRING_CLASS& line) {
        if (!text.empty()) text += "\n";
        text += line;
    };
    // Reserve lists skip both the count note and the list-switch note.
    if (!reserve) {
        if (count > 1) add(Terms().At(8));
        if (!noNotes && listSwitchNote) add(Terms().At(11));
    }
    if (!noNotes && g_SkillGroupList.At(group).m_bReserve && !noReserveNote) add(Terms().At(reserve ? 9 : 10));
    // The extra note is added only when its term has text.
    if (extraNote && !Terms().At(12).empty()) add(Terms().At(12));
    return text;
}

int cChara::RestoreMapSkillCursor(int* group, int* row) const
{
    // Cursor pairs sit side by side in m_nCursor: 0 and 1 for the map list, 2 and 3 for battle, 4
    // and 5 for quick. All three are checked against the character's slots, never the reserve.
    return RestoreListCursor(m_nCursor[0], m_nCursor[1], SKILLSCENE_MAP_SKILL, &m_Slots, nullptr, group, row);
}

int cChara::RestoreBattleSkillCursor(int* group, int* row) const
{
    return RestoreListCursor(m_nCursor[2], m_nCursor[3], SKILLSCENE_BATTLE_SKILL, &m_Slots, nullptr, group, row);
}

int cChara::RestoreQuickCursor(int* group, int* row) const
{
    return RestoreListCursor(m_nCursor[4], m_nCursor[5], SKILLSCENE_BATTLE_QUICK, &m_Slots, nullptr, group, row);
}

int cParty::RestoreMapStockCursor(int* group, int* row) const
{
    // Party stock positions live in m_MapStock and m_BattleStock and are checked against the
    // shared m_StockList.
    return RestoreListCursor(m_MapStock.nGroup, m_MapStock.nRow, SKILLSCENE_MAP_STOCK, nullptr, &m_StockList, group,
                             row);
}

int cParty::RestoreBattleStockCursor(int* group, int* row) const
{
    return RestoreListCursor(m_BattleStock.nGroup, m_BattleStock.nRow, SKILLSCENE_BATTLE_STOCK, nullptr,
                             &m_StockList, group, row);
}
