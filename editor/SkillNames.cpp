#include "editor/SkillNames.h"

#include <string>

#include "editor/framework/NumberFormat.h"
#include "model/Globals.h"
#include "model/SkillList.h"

void MakeSkillNames(VECTOR_CLASS<STRING_CLASS>* names, int g)
{
    const cSkillList& group = g_SkillGroupList.At(g);
    const VECTOR_CLASS<cSkill>& skills = group.m_SkillList;
    names->Resize(skills.Count() - 1);
    for (int i = 1; i < skills.Count(); ++i) {
        std::string number, entry;
        IntToString(number, i, 3);
        const cSkill& skill = skills[(size_t)i];
        FormatString(entry, "%s %s-%s", number.c_str(), group.m_CategList.At(skill.m_nCateg).m_strName.c_str(),
                     skill.m_strName.c_str());
        names->At(i - 1) = entry.c_str();
    }
}
