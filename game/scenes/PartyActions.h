// Event actions on the party that the map's events and the start event of a
// new game share. Each takes the action, completes at once and returns 1.
#pragma once

class cEventAct;

// Money + int[0] within the money variable's bounds; writes "BEFORE",
// "CHANGE" and "AFTER".
int DoMoneyOperation(const cEventAct& act);
// The stock of skill int[1] of group int[0] + int[2]; writes "SKILL".
int DoStockOperation(const cEventAct& act);
