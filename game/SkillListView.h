// The skill and stock lists of the menus, the map and the battle: which
// skill group a list shows in a kind of scene (SKILLSCENE), stepping through
// the groups, the remembered list positions, and the sizes, columns and
// texts the drawing places. Drawing itself is in SkillListView_w32.cpp.
#pragma once

#include <string>

#include "model/Chara.h"
#include "model/HasSkill.h"

class cSkill;

// Group selection; the group index is passed by reference.
int IsSkillGroupShown(int group, int sceneKind);
int CountSkillGroupsInScene(int sceneKind);
// From group + 1 on, wrapping to 0, the next group shown in the kind: 1 and
// the group moved (back to itself when it is the only one shown); 0 with the
// group unchanged when none is shown.
int NextVisibleSkillGroup(int& group, int sceneKind);
// The next group; a changed group starts at row and scroll 0.
int SelectNextSkillGroup(int& group, int& row, int& scroll, int sceneKind);
int SelectSkillGroupFrom(int& group, int from, int sceneKind);
// Keeps a valid group shown in the kind, else steps to the next one.
int ValidateSkillGroup(int& group, int sceneKind);
// The first group shown in the kind with a filled slot; with a stock entry
// held; or, in the automatic battle, the group of the equipped slot.
void FindFirstSlotGroup(int& group, int sceneKind, const SKILL_SLOTS& slotLists);
void FindFirstStockGroup(int& group, int sceneKind, const SKILL_STOCK& stockLists);
void FindFirstSkillGroup(int& group, int sceneKind, const cChara& chara);

// The grey kind of the list a scene kind stands for (map skill, map stock,
// battle skill, quick, battle stock); never greyed for any other.
int GreyKindOfScene(int sceneKind);
// A remembered position stays when its group is shown in the kind and the
// skill at its row is usable there; else (0, 0) and the first shown group.
int RestoreListCursor(int rememberedGroup, int rememberedRow, int sceneKind, const SKILL_SLOTS* slotLists,
                      const SKILL_STOCK* stockLists, int* group, int* row);
// Whether a row of some group shown in the kind holds a skill usable there:
// a list opens with one wherever its cursor starts.
int HasUsableListRow(int sceneKind, const SKILL_SLOTS* slotLists, const SKILL_STOCK* stockLists);

// The group a second list beside the list of `group` shows: only with the
// system's two-lists switch on and when the next shown group differs.
int SecondListGroup(int group, int sceneKind, int* second);

// Rows.
enum USECOLUMN { USECOLUMN_NONE = 0, USECOLUMN_COUNTED = 1, USECOLUMN_SP = 2 };
int SkillUseColumn(const cSkill& skill);
// "%2d" of a count, or "-" for unlimited uses.
std::string UsesText(int uses, int unlimited);
// The x of a stock row's count: after the price column in a priced row,
// else after the use column. A row without its use column keeps the count
// there, clear of a long name and of the price.
int StockCountX(int x, int priceMode);
// The count's text; empty for an unlimited shop entry.
std::string StockCountText(int count, int priceMode);
// What a price column shows; empty for price mode 0.
std::string PriceText(const cSkill& skill, int group, int priceMode);

// One text of a row in the row font, placed from the row's corner.
struct ROW_TEXT {
    int x, y;
    std::string text;
};
// What a skill's row writes beside its category icon: the needed sense
// under the icon when the group shows it, the name, the use column when
// showUses is set, and the price of the price mode. None for skill 0.
VECTOR_CLASS<ROW_TEXT> SkillRowTexts(const cSkill& skill, int group, int showUses, int usesLeft, int priceMode);
// A stock or shop row: its skill's row with the maximum uses and, when
// countShown, the count.
VECTOR_CLASS<ROW_TEXT> StockRowTexts(const cHasSkill& entry, int showUses, int countShown, int priceMode);

// Lists.
const int SKILL_LIST_WIDTH = 224;
// Every stock list shows counts, so its window reaches past the count
// column with room to spare.
int StockListWidth(int wide, int priced);
int ListWindowHeight(int rows);
std::string SkillListCaption(const cChara& chara, int group, int reserve);
std::string StockListCaption(int group, const char* caption);
// Whether a filled slot row is greyed: by the grey kind, by the target slot
// refusing the skill, or (slots without a target) when it cannot be paid.
int IsSlotRowGreyed(const cChara& chara, int group, int slot, int greyKind, const cSlot* target, int reserve);
// The icons an empty slot shows in the preparation scene.
VECTOR_CLASS<int> EmptySlotIcons(const cChara& chara, int group, const cSlot& slot);
// The note lines under a list, separated by line feeds.
std::string SkillListNotes(int group, int count, int reserve, int noNotes, int noReserveNote, int listSwitchNote,
                           int extraNote);

// Drawing (SkillListView_w32.cpp).
void DrawStockList(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow, int rows,
                   int wide, int priced, int greyKind, const cChara* chara, const cSlot* targetSlot,
                   const cChara* otherChara, const char* caption, const char* emptyText);
void DrawStockListPlain(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow,
                        int rows, int wide, int priced, int greyKind, const char* caption, const char* emptyText);
void DrawStockListForChara(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow,
                           int rows, int greyKind, const cChara& chara, const cSlot* targetSlot);
void DrawStockListEx(SD* surface, int x, int y, const VECTOR_CLASS<cHasSkill>& list, int group, int firstRow,
                     int rows, int wide, int priced, int greyKind, const cChara& otherChara);
// The second list of the next group shown in the kind, when there is one.
void DrawSecondSkillListEx(SD* surface, int x, int y, const cChara& chara, int group, int sceneKind, int greyKind,
                           int reserve);
void DrawSecondSkillList(SD* surface, int x, int y, const cChara& chara, int group, int sceneKind, int greyKind);
void DrawSecondBattleSkillList(SD* surface, int x, int y, const cChara& chara, int group, int sceneKind);
void DrawSecondStockListEx(SD* surface, int x, int y, const SKILL_STOCK& stock, int group, int sceneKind, int rows,
                           int wide, int priced, int greyKind, const cChara* otherChara);
void DrawSecondStockList(SD* surface, int x, int y, const SKILL_STOCK& stock, int group, int sceneKind, int rows,
                         int greyKind);
void DrawSecondStockListForChara(SD* surface, int x, int y, const SKILL_STOCK& stock, int group, int sceneKind,
                                 const cChara& chara);
void DrawSkillListNotes(SD* surface, int x, int y, int group, int rowIndex, int count, int reserve, int noNotes,
                        int noReserveNote, int listSwitchNote, int extraNote);
