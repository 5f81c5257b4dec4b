/*
 * Game-only access to party variables: each cPtVal in g_Database.m_PtValList is bound to an int of
 * the common-variable array, and additions are clamped to the variable's own minimum and maximum.
 * Until BindPartyVariables runs, reads give 0 and writes are lost. Money, skill-group money, the
 * extra variable and difficulty are party variables chosen by number in g_System or in the skill
 * group.
 */
#ifdef QV_GAME
#include "model/PartyVariables.h"

#include "model/Chara.h"
#include "model/Database.h"
#include "model/SkillList.h"
#include "model/System.h"

namespace {

cPtVal& Variable(int i) { return g_Database.m_PtValList.At(i); }

// The value a variable points at; a variable not bound yet has a scratch
// value that reads 0 again at every use.
int& ValueOf(cPtVal& var)
{
    // One shared scratch int is zeroed on each call, so a write to an unbound variable never
    // persists.
    static int s_unbound;
    if (var.m_pValue) return *var.m_pValue;
    s_unbound = 0;
    return s_unbound;
}

int Clamped(cPtVal& var, int delta) { return AddClamp(&ValueOf(var), delta, var.m_nMin, var.m_nMax); }

}  // namespace

void BindPartyVariables(VECTOR_CLASS<cPtVal>& vars, VECTOR_CLASS<int>& common)
{
    for (cPtVal& var : vars) {
        var.m_pValue = &common.At(var.m_nGVal);
        // A zero delta clamps the newly bound value, so a common value of 150 with a maximum of
        // 100 becomes 100.
        Clamped(var, 0);
    }
}

void ClampAllPartyVariables()
{
    for (cPtVal& var : g_Database.m_PtValList) Clamped(var, 0);
}

int GetPartyVariable(int i) { return ValueOf(Variable(i)); }

int AddPartyVariable(int i, int delta) { return Clamped(Variable(i), delta); }

const char* GetPartyVariableName(int i) { return Variable(i).m_sUnit.c_str(); }

int GetMoney() { return GetPartyVariable(g_System.m_nMoneyVal); }

// The set functions write directly without clamping; the value is clamped again only by a later
// add or by ClampAllPartyVariables.
void SetMoney(int value) { ValueOf(Variable(g_System.m_nMoneyVal)) = value; }

int AddMoney(int delta) { return AddPartyVariable(g_System.m_nMoneyVal, delta); }

int GetSkillGroupMoney(int group) { return GetPartyVariable(g_SkillGroupList.At(group).m_nMoneyVar); }

int AddSkillGroupMoney(int group, int delta)
{
    return AddPartyVariable(g_SkillGroupList.At(group).m_nMoneyVar, delta);
}

int GetExtraVariable() { return g_System.m_bScoutPower ? GetPartyVariable(g_System.m_nScoutPowerVal) : 0; }

void SetExtraVariable(int value)
{
    if (g_System.m_bScoutPower) ValueOf(Variable(g_System.m_nScoutPowerVal)) = value;
}

void AddExtraVariable(int delta)
{
    if (g_System.m_bScoutPower) AddPartyVariable(g_System.m_nScoutPowerVal, delta);
}

int GetDifficulty() { return GetPartyVariable(g_System.m_nDifficultyVal); }

int* GetDifficultyPtr() { return &ValueOf(Variable(g_System.m_nDifficultyVal)); }

void SetDifficulty(int value) { ValueOf(Variable(g_System.m_nDifficultyVal)) = value; }
#endif
