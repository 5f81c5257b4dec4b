// The rules of the ally, enemy, land and arena pages apart from their
// windows: the game and reference values beside the parameter edits, the
// row texts of learned skills, battle AI and its conditions, the cell of a
// map chip and the name an arena takes from its enemy. Pure.
//
// Skill groups, skills and categories can be removed on other pages while a
// character still names them; such a name shows as an empty text instead of
// being looked up out of range.
#pragma once

#include <string>

#include "model/BattleAI.h"
#include "model/Chara.h"
#include "model/Enemy.h"

// What the pages show in the two read-only columns.
struct cStatusValues {
    int game[CHARA_PARAM_COUNT];       // at the record's level, with its own values
    int reference[CHARA_PARAM_COUNT];  // at the record's level, from its class alone
};

// The values of a character record at its level, worked on copies with the
// class tables of g_ClassList; the record itself is not changed. rates, the
// system's nine enemy rates in percent, scale an enemy's values: in the game
// column only those that come from the class, in the reference column all;
// null for an ally. 0 (out untouched) when the record's class number is 0 or
// names no class.
int MakeStatusValues(const cChara& record, const int* rates, cStatusValues* out);

// The name of skill s of group g of g_SkillGroupList and of that skill's
// category; empty texts for what does not exist.
void SkillNameParts(int g, int s, std::string* categ, std::string* skill);

// "LV%d %s-%s": the learn level, the skill's category and the skill.
void LearnSkillListText(std::string& text, const cLearnSkill& entry);
// "攻撃 (優先%d-%d)", "スキル %s-%s (優先%d-%d)" or "クイック %s-%s
// (優先%d-%d)" by the action; the empty text for any other action.
void BattleAIListText(std::string& text, const cBattleAI& entry);
// "%s の %s が %d %s" (subject, parameter, value, comparison), the value
// followed directly by "％" when the condition is in percent.
void BattleAICondListText(std::string& text, const cBattleAICond& cond);

// The map-chip picture holds 32 x 32 chips, 8 a row.
const int CHIP_SIZE = 32;
const int CHIPS_PER_ROW = 8;

// The part of chip n's cell that lies inside a picture of the size: its
// top-left pixel and extent. 0 when nothing of it does (or n is negative).
struct cChipCell {
    int x, y, w, h;
};
int ChipCell(int chip, int imageWidth, int imageHeight, cChipCell* cell);

// The longest arena name, in display characters.
const int ARENA_NAME_CHARS = 14;
// The name of enemy e (element e of enemies) cut to an arena name's length.
// 0 (name untouched) when the list has no element e.
int ArenaNameFromEnemy(const VECTOR_CLASS<cEnemy>& enemies, int e, std::string* name);
