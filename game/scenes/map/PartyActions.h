// Event actions on the party that the map's events and the start event of a
// new game share. Each takes the action, completes at once and returns 1.
#pragma once

#include "common/Containers.h"

class cChara;
class cEventAct;
class cFriend;

// "SKILL" := "#P" with the symbol of the skill's category, then its name.
void WriteSkillText(int group, int skill);
// Money + int[0] within the money variable's bounds; writes "BEFORE",
// "CHANGE" and "AFTER".
int DoMoneyOperation(const cEventAct& act);
// The stock of skill int[1] of group int[0] + int[2]; writes "SKILL".
int DoStockOperation(const cEventAct& act);
// A shop entry of skill int[1] of group int[0]: unlimited (9999) with
// int[2], else int[3] of it; the shop sorted; writes "SKILL".
int DoAddShopItem(const cEventAct& act);
// int[4] skills of group int[0] whose rank range meets [int[1], int[2]],
// each drawn by its rarity, to the stock (int[3] 0) or the shop (1); writes
// "SKILL" of the last one.
int DoRandomSkill(const cEventAct& act);
// int[1] recruits of ally record int[0] added to the recruit list, or (when
// negative) that many of them taken off it; writes "CHARA".
int DoChangeScoutList(const cEventAct& act);
// ChangePartyCount(int[0], int[1]).
int DoChangeParty(const cEventAct& act);
// count members of the ally record added to the roster, or (when negative)
// that many taken out of it, never the leader; the removal stops at the
// first repetition that finds none.
void ChangePartyCount(int allyNumber, int count);
// Takes the entry out of the list.
void EraseFriend(VECTOR_CLASS<cFriend>& list, cFriend* entry);

// The status operation of an event on the subject (none outside the map):
// 0 when it fails (a character's status on the right side with several
// subjects), else 1. Writes "BEFORE", "CHANGE", "INC" and "AFTER".
int DoStatusOperation(cChara* subject, const cEventAct& act, int severalSubjects);
// The start event's form: no subject; always 1.
int StartEventStatusOperation(const cEventAct& act);
