// The rules behind the preparation scene's party phases: what a skill
// fetches when sold and costs to restore, which slot commands are refused,
// how the learn and forget results sound and read, stepping over the
// roster, and the money side of hiring, reviving and releasing. They build
// without the display; the phases that draw and read keys are in
// ReadyStatus_w32.cpp, ReadyStock_w32.cpp and ReadyMembers_w32.cpp.
#pragma once

class cAcqSkill;
class cFriend;
class cParty;
class cSkill;

// The slot commands of a skill group's menu by number.
enum SLOT_COMMAND {
    SLOTCMD_LEARN = 0,
    SLOTCMD_RESERVE = 1,
    SLOTCMD_EQUIP = 2,
    SLOTCMD_RESTORE = 3,
    SLOTCMD_SELL = 4,
    SLOTCMD_FORGET = 5,
    SLOTCMD_BACK = 6,
};

// The system terms the slot steps explain a refusal with.
enum SLOT_TERM {
    TERM_NOT_RESTORED = 14,
    TERM_CANNOT_FORGET = 15,
    TERM_STOCK_FULL = 16,
};

// Whether the skill counts its uses: limited uses that are not unlimited,
// with a limit above 0 (a limit of 0 counts nothing and divides nothing).
bool HasCountedUses(const cSkill& skill);
// The rated price shared out over the uses, times the uses left; the whole
// rated price for a skill whose uses are not counted.
int SkillSalePrice(const cSkill& skill, int usesLeft);
// The uses a restore may buy back; 0 when the slot cannot be restored.
int RestorableUses(int group, const cAcqSkill& slot);
// The price of one restored use (0 when the uses are not counted).
int RestoreUnitPrice(const cSkill& skill);
// The count cut to what the money pays for, never above missing.
int AffordableRestoreCount(int count, int missing, int unitPrice, int money);
// Whether a command of the slot menu is refused before it opens its step
// (learn and equip are decided by the character's own rules).
bool IsSlotCommandRefused(int command, int group, const cAcqSkill& slot);

// What the player hears and reads after a step. term -1 shows no message;
// sound 0 plays nothing (the step was refused in silence of its own).
struct STEP_OUTCOME {
    int sound;
    int term;
};
// cChara::SetSlotFromStock's result.
STEP_OUTCOME LearnOutcome(int result);
// cChara::ForgetSlot's result.
STEP_OUTCOME ForgetOutcome(int result);

// The next roster entry in use after index (delta 1) or before it
// (delta -1), wrapping between 63 and 0; index itself when no other is.
int StepRosterMember(int index, int delta);
// The roster index of the entry; -1 when it is not in the roster.
int RosterIndexOf(const cFriend* entry);
// Exchanges two roster entries whole; a member may move to a free entry.
void SwapRosterEntries(int a, int b);

// Hiring and reviving take a candidate from a party list.
enum JOIN_RESULT { JOIN_DONE = 0, JOIN_NO_MONEY, JOIN_ROSTER_FULL, JOIN_FAILED };
typedef int (cParty::*JOIN_ACTION)(cFriend* entry);
// The fee is read before the candidate moves and is what is charged.
int JoinFromList(cFriend* candidate, int fee, int payingVariable, JOIN_ACTION join);
// Pays the release money, returns the skills of the groups that ask for it
// to the stock and frees the entry; 0 for a character that cannot go.
int ReleaseMember(int index);

// The first skill group the character shows in the preparation scene, into
// group; false when none is shown or the character holds no slots for it.
bool FindShownSkillGroup(int& group, const cFriend& chara);
