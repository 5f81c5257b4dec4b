// The status operation of events: a character's HP or SP, a common
// variable or the running event's own variable gets an operator applied with
// a right side, and the texts "BEFORE", "CHANGE", "INC" and "AFTER" tell a
// following message what changed.
#include <cstdlib>

#include "game/Party.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/map/PartyActions.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Event.h"
#include "model/PartyVariables.h"

namespace {

const int kVariableMin = -999999;
const int kVariableMax = 999999;
enum { PARAM_HP = 0, PARAM_SP = 1 };
enum { RIGHT_VALUE = 0, RIGHT_RANDOM = 1, RIGHT_STATUS = 2, RIGHT_VARIABLE = 3 };
enum { LEFT_STATUS = 0, LEFT_VARIABLE = 1 };

int Param(const cEventAct& act, int i) { return act.m_Ints.At(i); }

// The running map event's own variable; none outside a map event.
int* RunningEventVariable()
{
    cMapScene* map = MapScene();
    if (!map || !map->m_lpEvent) return nullptr;
    return &map->m_lpEvent->m_nSpare;
}

int RandomBetween(int a, int b)
{
    const int lower = a < b ? a : b;
    const int upper = a < b ? b : a;
    const long long span = (long long)upper - lower + 1;
    return (int)(lower + std::rand() % span);
}

void WriteNumber(int index, int value) { FormatString(g_Party.m_TextVal.At(index), "%d", value); }

void WriteChange(int before, int after)
{
    WriteNumber(TEXTVAL_CHANGE, SaturateInt((long long)after - before));
    WriteNumber(TEXTVAL_INC, SaturateInt((long long)after - before));
    WriteNumber(TEXTVAL_AFTER, after);
}

// *value op v, with the text variables; base is what a percentage is of.
void Assign(int* value, int v, const cEventAct& act, int base, int min, int max, bool clampPartyVariables)
{
    const int before = *value;
    WriteNumber(TEXTVAL_BEFORE, before);
    OperateValueRate(value, v, Param(act, 5), Param(act, 14), base, min, max);
    if (clampPartyVariables) ClampAllPartyVariables();
    WriteChange(before, *value);
}

}  // namespace

int DoStatusOperation(cChara* subject, const cEventAct& act, int severalSubjects)
{
    int v = 0;
    switch (Param(act, 6)) {
    case RIGHT_VALUE:
        v = Param(act, 7);
        break;
    case RIGHT_RANDOM:
        v = RandomBetween(Param(act, 8), Param(act, 9));
        break;
    case RIGHT_STATUS:
        if (severalSubjects) return 0;
        if (!subject) return 1;
        v = subject->m_Param[Param(act, 13) == 0 ? PARAM_HP : PARAM_SP].m_nNow;
        break;
    case RIGHT_VARIABLE:
        if (Param(act, 10) == 0) {
            v = g_Party.m_CommonVal.At(Param(act, 11));
        } else {
            const int* own = RunningEventVariable();
            v = own ? *own : 0;
        }
        break;
    default:
        break;
    }
    if (Param(act, 0) == LEFT_VARIABLE) {
        if (Param(act, 1) == 0) {
            int& value = g_Party.m_CommonVal.At(Param(act, 2));
            Assign(&value, v, act, value, kVariableMin, kVariableMax, true);
        } else if (Param(act, 1) == 1) {
            if (int* own = RunningEventVariable()) Assign(own, v, act, *own, kVariableMin, kVariableMax, false);
        }
        return 1;
    }
    if (Param(act, 0) != LEFT_STATUS || !subject) return 1;
    const int which = Param(act, 4);
    if (which != PARAM_HP && which != PARAM_SP) return 1;
    cParam& param = subject->m_Param[which];
    Assign(&param.m_nNow, v, act, param.m_nValue, which == PARAM_HP ? 1 : 0, param.m_nValue, false);
    return 1;
}

int StartEventStatusOperation(const cEventAct& act)
{
    DoStatusOperation(nullptr, act, 0);
    return 1;
}
