/*
 * Builds the texts of the skill combo for group g from g_SkillGroupList. Entry i - 1 holds skill
 * i, so skill 5 named "Blast" in category "Fire" becomes "005 Fire-Blast".
 */
#include "editor/SkillNames.h"

#include <string>

#include "editor/framework/NumberFormat.h"
#include "model/Globals.h"
#include "model/SkillList.h"

void MakeSkillNames(VECTOR_CLASS<STRING_CLASS>* names, int g)
{
    // A group removed meanwhile has no skills to offer.
    if (g < 0 || g >= g_SkillGroupList.Count() || g_SkillGroupList[(size_t)g].m_SkillList.empty()) {
        names->clear();
        return;
    }
    const cSkillList& group = g_SkillGroupList[(size_t)g];
    const VECTOR_CLASS<cSkill>& skills = group.m_SkillList;
    // Skill 0 is left out, so N skills give N - 1 names. An empty list returns above, so the size
    // is never negative.
    names->Resize(skills.Count() - 1);
    for (int i = 1; i < skills.Count(); ++i) {
        std::string number, entry;
        IntToString(number, i, 3);
        const cSkill& skill = skills[(size_t)i];
        const int c = skill.m_nCateg;
        // A category number outside the group's list gives an empty name, as in "005 -Blast".
        const char* categ = c >= 0 && c < group.m_CategList.Count() ? group.m_CategList[(size_t)c].m_strName.c_str() : "";
        FormatString(entry, "%s %s-%s", number.c_str(), categ, skill.m_strName.c_str());
        names->At(i - 1) = entry.c_str();
    }
}
