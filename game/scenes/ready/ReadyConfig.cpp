/*
 * Maps each configuration item to the integer it edits and that integer's bounds, and steps such a
 * value by the directions held. The difficulty's bounds come from the party variable the system
 * names for it, and the window colour values are fields of the party. g_ConfigState keeps the item
 * being edited and its value before editing, so a cancel can put it back.
 */
#include "game/scenes/ready/ReadyConfig.h"

#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/gfx/Input.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/System.h"

CONFIG_STATE g_ConfigState;

CONFIG_VALUE ConfigValueOf(int item, cParty& party)
{
    // Stays default-built, with a null pointer and bounds 0..0, for CONFIG_BACK or any other
    // number; callers treat that as not editable.
    CONFIG_VALUE value;
    switch (item) {
    case CONFIG_DIFFICULTY: {
        const cPtVal& var = g_Database.m_PtValList.At(g_System.m_nDifficultyVal);
        value = {GetDifficultyPtr(), var.m_nMin, var.m_nMax};
        break;
    }
    case CONFIG_HUE: value = {&party.m_nWinHue, 0, 359}; break;
    case CONFIG_BRIGHTNESS: value = {&party.m_nWinSat, -255, 255}; break;
    case CONFIG_TRANSPARENCY: value = {&party.m_nWinVal, 0, 255}; break;
    default: break;
    }
    return value;
}

bool StepConfigValue(const CONFIG_VALUE& value, unsigned short dir)
{
    if (!value.lpValue) return false;
    const struct {
        unsigned short bit;
        int delta;
    } steps[] = {{DIR_UP, 1}, {DIR_DOWN, -1}, {DIR_RIGHT, 10}, {DIR_LEFT, -10}};
    // Every held bit applies in turn, so up with right adds 1 and then 10, wrapping after each
    // step.
    for (const auto& s : steps)
        if (dir & s.bit) AddWrap(value.lpValue, s.delta, value.nMin, value.nMax);
    return (dir & (DIR_UP | DIR_DOWN | DIR_LEFT | DIR_RIGHT)) != 0;
}
