// One line of text per event action, as the event editor's action list
// shows it: the kind's name, then a short summary of its parameters written
// by the kind's formatter. Kinds 0, 9, 24, 25 and 26 have no formatter and
// show their name only. Pure: the names come from the project's lists.
//
// A parameter that points outside its list or label table (a hand-edited
// file, an action whose kind was just changed) shows an empty text in its
// place; a missing parameter reads as 0.
#pragma once

#include <string>

#include "model/Event.h"

// Appends the summary of the action to out.
typedef void (*EVENTACT_TEXT_FN)(std::string& out, const cEventAct* act);

// The formatters by kind, null where a kind shows its name only; the event
// editor copies them into its own table.
extern const EVENTACT_TEXT_FN g_EventActTextFormatters[EACT_KIND_COUNT];

// out = the kind's name, then the formatter's summary when formatters has
// one for the kind. A kind outside the table gives an empty text.
void MakeEventActText(std::string& out, const cEventAct& act, const EVENTACT_TEXT_FN* formatters);

void FormatActMessage(std::string& out, const cEventAct* act);
void FormatActPicture(std::string& out, const cEventAct* act);
void FormatActWait(std::string& out, const cEventAct* act);
void FormatActSetMapCursor(std::string& out, const cEventAct* act);
void FormatActWarp(std::string& out, const cEventAct* act);
void FormatActEnemyGroup(std::string& out, const cEventAct* act);
void FormatActCopyEnemy(std::string& out, const cEventAct* act);
void FormatActPutFriend(std::string& out, const cEventAct* act);
void FormatActEventVal(std::string& out, const cEventAct* act);
void FormatActGVal(std::string& out, const cEventAct* act);
void FormatActChangeMapChip(std::string& out, const cEventAct* act);
void FormatActChangeEventPic(std::string& out, const cEventAct* act);
void FormatActPlaySound(std::string& out, const cEventAct* act);
void FormatActChangeBgm(std::string& out, const cEventAct* act);
void FormatActStatus(std::string& out, const cEventAct* act);
void FormatActSalt(std::string& out, const cEventAct* act);
void FormatActAcquireSkill(std::string& out, const cEventAct* act);
void FormatActStock(std::string& out, const cEventAct* act);
void FormatActShopSkill(std::string& out, const cEventAct* act);
void FormatActRandomSkill(std::string& out, const cEventAct* act);
void FormatActFriendCount(std::string& out, const cEventAct* act);
