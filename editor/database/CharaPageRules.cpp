/*
 * Works out what the ally, enemy, land and arena pages show beside their edits, without touching
 * any window. MakeStatusValues builds throwaway copies of a character and levels them through the
 * class tables, once with the record's own initial and final values and once with them zeroed, so
 * the two columns can be compared. The skill and battle-AI row texts share SkillNameParts, which
 * yields empty texts for any index that no longer exists. ChipCell and ArenaNameFromEnemy are
 * small geometry and text rules for the land and arena pages.
 */
#include "editor/database/CharaPageRules.h"

#include <algorithm>

#include "editor/framework/EditStrText.h"
#include "editor/framework/NumberFormat.h"
#include "model/Class.h"
#include "model/EventLabels.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/SkillList.h"

namespace {

// A copy of the record worked up to its level from the class tables of
// source, as the game builds a character.
void AtLevel(const cChara& record, const cChara& source, cChara* out)
{
    *out = record;
    // Generate draws on source's set-up tables, which is why the caller prepares a separate source
    // for each column before calling.
    out->Generate(0, 0, 1, 0, source);
    out->SetLevel(record.m_nLevel, 1, 1, 0);
}

}  // namespace

int MakeStatusValues(const cChara& record, const int* rates, cStatusValues* out)
{
    // Class 0 is excluded along with out-of-range numbers, so a record with no class chosen leaves
    // out as it was.
    if (record.m_nClass <= 0 || record.m_nClass >= g_ClassList.Count()) return 0;
    cChara own = record;
    own.SetupStatus(0);
    cChara classOnly = record;
    // Zeroing both the initial and final values leaves only what the class contributes, which is
    // what the reference column shows.
    std::fill(classOnly.m_nInitParam, classOnly.m_nInitParam + CHARA_PARAM_COUNT, 0);
    std::fill(classOnly.m_nFinalParam, classOnly.m_nFinalParam + CHARA_PARAM_COUNT, 0);
    classOnly.SetupStatus(0);

    cChara game, reference;
    AtLevel(record, own, &game);
    AtLevel(record, classOnly, &reference);
    // The second argument differs between the two copies, so the game column and the reference
    // column are scaled differently by the same rates.
    if (rates) {
        game.ApplyStatusRate(rates, 0);
        reference.ApplyStatusRate(rates, 1);
    }
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        out->game[i] = game.m_Param[i].m_nNow;
        out->reference[i] = reference.m_Param[i].m_nNow;
    }
    return 1;
}

void SkillNameParts(int g, int s, std::string* categ, std::string* skill)
{
    categ->clear();
    skill->clear();
    // Both outputs are cleared first, so an early return here or below leaves empty texts rather
    // than stale ones.
    if (g < 0 || g >= g_SkillGroupList.Count()) return;
    const cSkillList& group = g_SkillGroupList[(size_t)g];
    if (s < 0 || s >= group.m_SkillList.Count()) return;
    const cSkill& entry = group.m_SkillList[(size_t)s];
    *skill = entry.m_strName.c_str();
    // A skill whose category index is out of range still shows its own name, with an empty
    // category in front.
    if (entry.m_nCateg >= 0 && entry.m_nCateg < group.m_CategList.Count())
        *categ = group.m_CategList[(size_t)entry.m_nCateg].m_strName.c_str();
}

void LearnSkillListText(std::string& text, const cLearnSkill& entry)
{
    std::string categ, skill;
    SkillNameParts(entry.m_nGroup, entry.m_nSkill, &categ, &skill);
    FormatString(text, "LV%d %s-%s", entry.m_nLevel, categ.c_str(), skill.c_str());
}

void BattleAIListText(std::string& text, const cBattleAI& entry)
{
    const int level = entry.m_nPriorityLevel;
    const int value = entry.m_nPriorityValue;
    text.clear();
    if (entry.m_nAction == 0) {
        FormatString(text, "攻撃 (優先%d-%d)", level, value);
        return;
    }
    // Actions other than 0, 1 and 2 keep the text cleared above, so the row shows empty.
    if (entry.m_nAction != 1 && entry.m_nAction != 2) return;
    std::string categ, skill;
    SkillNameParts(entry.m_nSkillGroup, entry.m_nSkill, &categ, &skill);
    FormatString(text, entry.m_nAction == 1 ? "スキル %s-%s (優先%d-%d)" : "クイック %s-%s (優先%d-%d)", categ.c_str(),
                 skill.c_str(), level, value);
}

void BattleAICondListText(std::string& text, const cBattleAICond& cond)
{
    FormatString(text, cond.m_bPercent ? "%s の %s が %d％ %s" : "%s の %s が %d %s",
                 LabelAt(g_BattleAISubjectLabels, cond.m_nSubject), LabelAt(g_BattleAIParamLabels, cond.m_nParam),
                 cond.m_nValue, LabelAt(g_CompareLabels, cond.m_nCmp));
}

int ChipCell(int chip, int imageWidth, int imageHeight, cChipCell* cell)
{
    // With chip 10 and 8 chips a row, x = 10 % 8 * 32 = 64 and y = 10 / 8 * 32 = 32.
    if (chip < 0) return 0;
    cell->x = chip % CHIPS_PER_ROW * CHIP_SIZE;
    cell->y = chip / CHIPS_PER_ROW * CHIP_SIZE;
    // The extent is clipped to the picture, so a cell on a short right or bottom edge comes out
    // narrower. A cell lying wholly outside gets a width or height of 0 or less, and the function
    // then returns 0.
    cell->w = std::min(CHIP_SIZE, imageWidth - cell->x);
    cell->h = std::min(CHIP_SIZE, imageHeight - cell->y);
    return cell->w > 0 && cell->h > 0;
}

int ArenaNameFromEnemy(const VECTOR_CLASS<cEnemy>& enemies, int e, std::string* name)
{
    if (e < 0 || e >= enemies.Count()) return 0;
    *name = enemies[(size_t)e].m_strName.c_str();
    // The name is cut by display measure rather than by bytes, so a wide character counts
    // differently from a narrow one.
    CutToMeasure(*name, ARENA_NAME_CHARS, 1);
    return 1;
}
