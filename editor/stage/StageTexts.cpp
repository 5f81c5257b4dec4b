/*
 * Builds row texts and choice lists for the stage dialogs from g_EnemyList, g_SkillGroupList and
 * g_Stage. Each function first clears or overwrites its output. The position-group and skill lists
 * skip entry 0 and show each entry's index, so a row's text can differ from its place in the
 * combo.
 */
#include "editor/stage/StageTexts.h"

#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/GroupPos.h"
#include "model/MoveAI.h"
#include "model/OptionLabels.h"
#include "model/PutEnemy.h"
#include "model/SkillList.h"
#include "model/Stage.h"

namespace {

// A label of a table ended by an empty text; empty past its end.
template <size_t N> const char* Label(const char* const (&labels)[N], int value)
{
    // N - 1 leaves out the table's closing empty text. Example: with four entries, the last empty,
    // values 0 to 2 give labels, while 3 or -1 give "".
    return value >= 0 && value < (int)N - 1 ? labels[value] : "";
}

const int kHealKind = 2;

}  // namespace

void PutEnemyText(std::string& text, const cPutEnemy& enemy)
{
    std::string cell = "(--,--)";
    // An X of -1 keeps the cell as "(--,--)".
    if (enemy.m_nX != -1) FormatString(cell, "(%d,%d)", enemy.m_nX, enemy.m_nY);
    // Enemy number 0 shows only the cell and 未設定.
    if (enemy.m_nEnemy == 0) {
        FormatString(text, "%s 未設定", cell.c_str());
        return;
    }
    std::string group = "-";
    if (enemy.m_bHasGroup) FormatString(group, "%d", enemy.m_nGroupNo);
    // The enemy record is looked up by its number.
    const cEnemy& record = g_EnemyList.At(enemy.m_nEnemy);
    FormatString(text, "グ%s %s %d-%-8s LV%d ", group.c_str(), cell.c_str(), enemy.m_nEnemy,
                 record.m_strName.c_str(), record.m_nLevel);
}

void MoveAIText(std::string& text, const cMoveAI& entry)
{
    const char* range = Label(g_MoveAIRangeLabels, entry.m_nRange);
    const char* target = Label(g_MoveAITargetLabels, entry.m_nTarget);
    const char* action = Label(g_MoveAIActionLabels, entry.m_nAction);
    text.clear();
    // Actions 0 and 1 share one form, and the heal action adds the skill. For any other action the
    // text stays empty, and only the condition suffix below can be appended.
    if (entry.m_nAction == 0 || entry.m_nAction == 1) {
        FormatString(text, "%s で %s に %s", range, target, action);
    } else if (entry.m_nAction == kHealKind) {
        const char* skill = "";
        // The skill name stays empty when the group or skill index is out of range.
        if (entry.m_nSkillGroup >= 0 && entry.m_nSkillGroup < g_SkillGroupList.Count()) {
            const VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[(size_t)entry.m_nSkillGroup].m_SkillList;
            if (entry.m_nSkill >= 0 && entry.m_nSkill < skills.Count()) skill = skills[(size_t)entry.m_nSkill].m_strName.c_str();
        }
        FormatString(text, "%s で %s に %s(%s)", range, target, action, skill);
    }
    if (entry.HasCondition()) text += "   ※条件あり";
}

void GroupPosText(std::string& text, const cGroupPos& group)
{
    FormatString(text, "%-8s 中心座標(%d,%d)", group.m_sName.c_str(), group.m_nCenterX, group.m_nCenterY);
}

void SkillNamesOfKind(VECTOR_CLASS<STRING_CLASS>& names, VECTOR_CLASS<int>& values, int g, int kind)
{
    names.clear();
    values.clear();
    if (g < 0 || g >= g_SkillGroupList.Count()) return;
    const VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[(size_t)g].m_SkillList;
    // Starts at 1, so skill 0 is never offered. Example: a kind-2 skill at index 3 with number 12
    // gives "3 name" and the value 12.
    for (int k = 1; k < skills.Count(); ++k) {
        const cSkill& skill = skills[(size_t)k];
        if (skill.m_nKind != kind) continue;
        std::string entry;
        FormatString(entry, "%d %s", k, skill.m_strName.c_str());
        names.push_back(entry.c_str());
        values.push_back(skill.m_nNo);
    }
}

void DestinationNames(VECTOR_CLASS<STRING_CLASS>& names, VECTOR_CLASS<int>& values)
{
    names.clear();
    values.clear();
    for (int i = 1; i < g_Stage.m_GroupPos.Count(); ++i) {
        const cGroupPos& group = g_Stage.m_GroupPos[(size_t)i];
        // Groups of five or more cells are left out; the value kept is the group's index.
        if (group.m_Cells.Count() >= 5) continue;
        std::string entry;
        FormatString(entry, "%d %s", i, group.m_sName.c_str());
        names.push_back(entry.c_str());
        values.push_back(i);
    }
}

void GroupNames(VECTOR_CLASS<STRING_CLASS>& names, const char* firstText)
{
    names.clear();
    // A first text shifts every group down one row. Example: with it, group 1 is row 1; without
    // it, row 0.
    if (firstText) names.push_back(firstText);
    for (int i = 1; i < g_Stage.m_GroupPos.Count(); ++i) {
        std::string entry;
        FormatString(entry, "%02d %s", i, g_Stage.m_GroupPos[(size_t)i].m_sName.c_str());
        names.push_back(entry.c_str());
    }
}
