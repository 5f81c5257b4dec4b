/*
 * Carries out the money and stock event actions and writes their outcome as text into the party's
 * text variables, so that later messages can show it. Both take their operands from the action's
 * int list. The stock action also names the changed skill.
 */
#include "game/scenes/PartyActions.h"

#include <cstdlib>

#include "game/Party.h"
#include "model/Clamp.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/Skill.h"
#include "model/SkillList.h"

namespace {

// "#P" and the symbol of the skill's category, then its name.
void WriteSkillText(int group, int skill)
{
    // The group, the skill and its category are each looked up by index, and the category gives
    // the symbol written after "#P".
    const cSkillList& list = g_SkillGroupList.At(group);
    const cSkill& entry = list.m_SkillList.At(skill);
    FormatString(g_Party.m_TextVal.At(TEXTVAL_SKILL), "#P%d%s", list.m_CategList.At(entry.m_nCateg).m_nSymbol,
                 entry.m_strName.c_str());
}

}  // namespace

// Records the amount before the change, applies the change, then writes the real difference. For
// example, with 100 money and int[0] of -30, the function writes BEFORE "100", CHANGE "-30" and
// AFTER "70". When AddMoney limits the result, CHANGE shows what actually changed rather than
// int[0].
int DoMoneyOperation(const cEventAct& act)
{
    FormatString(g_Party.m_TextVal.At(TEXTVAL_BEFORE), "%d", GetMoney());
    const int now = AddMoney(act.m_Ints.At(0));
    // The amount before the change is read back from the text just written.
    const int before = std::atoi(g_Party.m_TextVal.At(TEXTVAL_BEFORE).c_str());
    // The difference is worked in 64 bits and saturated, so extreme amounts cannot overflow.
    FormatString(g_Party.m_TextVal.At(TEXTVAL_CHANGE), "%d", SaturateInt((long long)now - before));
    FormatString(g_Party.m_TextVal.At(TEXTVAL_AFTER), "%d", now);
    return 1;
}

int DoStockOperation(const cEventAct& act)
{
    const int group = act.m_Ints.At(0);
    const int skill = act.m_Ints.At(1);
    g_Party.AddStock(group, skill, act.m_Ints.At(2));
    WriteSkillText(group, skill);
    return 1;
}
