// The rules of the system pages apart from their windows: which controls a
// page enables for the state of its check boxes or its turn-switch mode, and
// the two reference action counts of the battle page. Pure.
#pragma once

#include <functional>
#include <vector>

#include "editor/resources/DatabaseSystemIds.h"

// Whether a control should take input.
struct cCtrlEnable {
    unsigned short id;
    int enable;
};
typedef std::vector<cCtrlEnable> CTRL_ENABLES;
// Whether the page's check box of an id is on, as its window shows it.
typedef std::function<int(unsigned short id)> CHECK_STATE;

// The controls of system page 1 to 10 whose enable state follows check
// boxes of the same page (none on pages 2, 3 and 10).
CTRL_ENABLES SystemPageEnables(int page, const CHECK_STATE& checked);
// Page 3: the controls of the chosen turn-switch mode ("タイム" 0, "シンプル"
// 1) take input, the other mode's do not.
CTRL_ENABLES TurnModeEnables(int turnMode);

// Whether a command from the control of the id makes page 3 work out its
// reference counts again.
int ChangesActionCounts(unsigned short id);

// The reference action counts page 3 shows (attacker, interceptor): the
// ones the system file keeps (the base action counts in the "シンプル" mode,
// those of the battle-time rule in the "タイム" mode), held to what the
// read-only edits can show, 0.0 to 999.9.
void ShownActionCounts(double out[2], int turnMode, int battleTime, const int initAct[2], const int agiRate[2],
                       int defenderWaits, const int baseActCounts[2]);
