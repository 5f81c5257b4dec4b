// The game's party variables: the project's party-variable records, each
// bound to one of the running party's common variables and held within its
// bounds. Money, the scout power, the difficulty and each skill group's
// currency are party variables the system settings choose.
#pragma once

#ifdef QV_GAME
#include "common/Containers.h"

class cPtVal;

// Points every variable at its common variable and clamps it.
void BindPartyVariables(VECTOR_CLASS<cPtVal>& vars, VECTOR_CLASS<int>& common);
void ClampAllPartyVariables();

// A variable not bound yet reads 0 and takes no value.
int GetPartyVariable(int i);
int AddPartyVariable(int i, int delta);
// The variable's unit text.
const char* GetPartyVariableName(int i);

int GetMoney();
// Stores the value as it is: the next change or binding clamps it.
void SetMoney(int value);
int AddMoney(int delta);

int GetSkillGroupMoney(int group);
int AddSkillGroupMoney(int group, int delta);

// The scout power: 0 while the system's scout power is switched off, and
// then neither set nor changed.
int GetExtraVariable();
void SetExtraVariable(int value);
void AddExtraVariable(int delta);

int GetDifficulty();
int* GetDifficultyPtr();
void SetDifficulty(int value);
#endif
