// Map events at run time: the event thread's entry, the start event's
// action table and the shared actions it uses, and the pure rules of the
// interpreter and the stage end (wait counts, end timers, the reward).
#pragma once

#include "game/gfx/Thread.h"
#include "model/EventActInfo.h"

class cEventAct;

// The event thread: seeds its own random numbers and runs the map scene's
// interpreter on the current page.
unsigned THREAD_CALL EventThreadProc(void* arg);

// The actions the start event may use, indexed by the kind; null for the
// others. An entry returns 1 when its action is complete.
typedef int (*START_EVENT_ACT_FUNC)(const cEventAct& act);
extern START_EVENT_ACT_FUNC g_StartEventActTable[EACT_KIND_COUNT];
// One call of the start event's entry for the action: a kind outside the
// table or without an entry is skipped (1). The caller repeats an action
// while this returns 0.
int RunStartEventAct(const cEventAct& act);

// Common variable int[0] op int[1] by int[2]; writes "BEFORE", "CHANGE" and
// "AFTER". Returns 1.
int DoCommonVariableOperation(const cEventAct& act);
// Scene music int[0] of the party becomes int[1]. Returns 1.
int DoChangeBgm(const cEventAct& act);

// Whether a wait of target frames (counted at 60 a second) is over after
// drawn frames at the frame rate.
bool IsWaitOver(int target, int drawn, int frameRate);
// The stage-end timer after one frame: down by 2 x timeScale (60 / frame
// rate), the fraction dropped.
int StepEndTimer(int timer, double timeScale);
// The reward of a clear on the turn: the base less the decrease per turn
// after the first (a percentage of the base with the percent flag), not
// below 0, then scaled by the replay rate when the stage was cleared before.
int CalcStageReward(int base, int decrease, int percentFlag, int turn, int clearedBefore, int replayRate);

// Carries out the requests an event thread posted, oldest first, each taken
// out under the list's lock and done after it was released.
void ServeEventRequests(THREAD_CLASS* thread);
