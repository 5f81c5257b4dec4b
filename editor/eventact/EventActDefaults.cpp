/*
 * Holds the per-kind tables for event actions: the integer parameters a new action of each kind
 * starts with, and the dialog resource that edits each kind. Both tables are indexed by kind
 * number and must follow the kind order. SizeEventActParams first gives an action the parameter
 * counts of its kind from g_EventActInfo. WriteEventActDefaults then writes the kind's listed
 * values into those sized integers.
 */
#include "editor/eventact/EventActDefaults.h"

#include "editor/resources/EventActIds.h"
#include "model/EventActInfo.h"

namespace {

// One default: the index into an action's m_Ints and the value written there.
struct cParamDefault {
    int nIndex;
    int nValue;
};

// A kind's defaults as an array and its length; {nullptr, 0} means the kind writes nothing.
struct cKindDefaults {
    const cParamDefault* pValues;
    int nCount;
};

// Indices need not be contiguous. Any parameter not listed keeps the 0 that sizing gives a new
// integer.
const cParamDefault kMessage[] = {{0, 3},  {5, 1},  {6, 1},    {8, 30},  {10, 1},
                                  {12, 1}, {17, 1}, {23, 255}, {24, 1},  {25, 100}};
const cParamDefault kPicture[] = {{0, 1}, {11, 255}, {12, 1}, {13, 1}, {14, 100}, {16, 30}};
const cParamDefault kWait[] = {{0, 10}};
const cParamDefault kSetMapCursor[] = {{1, 1}};
const cParamDefault kWarp[] = {{3, 1}};
const cParamDefault kEnemyGroup[] = {{0, 1}, {1, 1}, {2, 0}};
const cParamDefault kCopyEnemy[] = {{0, 1}, {1, 1}};
const cParamDefault kPutFriend[] = {{0, 1}, {1, 1}, {2, 1}};
const cParamDefault kStartPos[] = {{0, 1}};
const cParamDefault kGVal[] = {{0, 1}};
const cParamDefault kMapChip[] = {{0, 0}, {2, 0}, {3, 0}, {4, 1}};
const cParamDefault kSound[] = {{0, 1}};
const cParamDefault kBgm[] = {{0, 2}, {2, 1}};
const cParamDefault kStatus[] = {{2, 1}, {11, 1}};
const cParamDefault kAcquireSkill[] = {{0, 0}, {1, 1}};
const cParamDefault kStock[] = {{0, 0}, {1, 1}, {2, 1}};
const cParamDefault kShopSkill[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}};
const cParamDefault kRandomSkill[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}};
const cParamDefault kFriendShop[] = {{0, 1}};
const cParamDefault kParty[] = {{0, 1}, {1, 1}};

// The count comes from the array's size: KIND_DEFAULTS(kWait) gives {kWait, 1} and
// KIND_DEFAULTS(kMessage) gives {kMessage, 10}.
#define KIND_DEFAULTS(table) {table, (int)(sizeof(table) / sizeof(table[0]))}
const cKindDefaults kDefaults[EACT_KIND_COUNT] = {
    {nullptr, 0},                    // none
    KIND_DEFAULTS(kMessage),         KIND_DEFAULTS(kPicture),    KIND_DEFAULTS(kWait),
    KIND_DEFAULTS(kSetMapCursor),    KIND_DEFAULTS(kWarp),       KIND_DEFAULTS(kEnemyGroup),
    KIND_DEFAULTS(kCopyEnemy),       KIND_DEFAULTS(kPutFriend),  KIND_DEFAULTS(kStartPos),
    {nullptr, 0},                    // event variable
    KIND_DEFAULTS(kGVal),            KIND_DEFAULTS(kMapChip),
    {nullptr, 0},                    // event graphic
    KIND_DEFAULTS(kSound),           KIND_DEFAULTS(kBgm),        KIND_DEFAULTS(kStatus),
    {nullptr, 0},                    // money
    KIND_DEFAULTS(kAcquireSkill),    KIND_DEFAULTS(kStock),      KIND_DEFAULTS(kShopSkill),
    KIND_DEFAULTS(kRandomSkill),     KIND_DEFAULTS(kFriendShop), KIND_DEFAULTS(kParty),
    {nullptr, 0},                    {nullptr, 0},               {nullptr, 0},
};
#undef KIND_DEFAULTS

// Kind k's entry is the resource that edits it, with 0 for kinds without a dialog; it must match
// the dialog slots in DLG_EVENTACT::FillButtonInfo.
const unsigned short kDialogIds[EACT_KIND_COUNT] = {
    0,
    IDD_EACT_MESSAGE,
    IDD_EACT_PICTURE,
    IDD_EACT_WAIT,
    IDD_EACT_SETMAPCURSOR,
    IDD_EACT_WARP,
    IDD_EACT_CREASEENEMYGROUP,
    IDD_EACT_COPYENEMY,
    IDD_EACT_PUTFRIEND,
    IDD_EACT_CHANGESTARTPOS,
    IDD_EACT_CREASEEVENTVAL,
    IDD_EACT_CREASEGVAL,
    IDD_EACT_CHANGEMAPCHIP,
    IDD_EACT_CHANGEEVENTPIC,
    IDD_EACT_PLAYSOUND,
    IDD_EACT_CHANGEBGM,
    IDD_EACT_STATUS,
    IDD_EACT_CREASESALT,
    IDD_EACT_ACQUIRESKILL,
    IDD_EACT_CREASESTOCK,
    IDD_EACT_ADDSHOPSKILL,
    IDD_EACT_GETRANDOMSKILL,
    IDD_EACT_CHANGEFRIENDSHOP,
    IDD_EACT_CHANGEPARTY,
    0,
    0,
    0,
};

}  // namespace

void SizeEventActParams(cEventAct* act)
{
    // A null action or a kind outside the table returns before g_EventActInfo is indexed.
    if (!act || !IsEventActKind(act->m_eKind)) return;
    const cEventActInfo& info = g_EventActInfo[act->m_eKind];
    // The counts come from the kind's info row, so changing an action's kind and calling this
    // trims or extends its parameters to the new kind.
    act->m_Ints.Resize(info.m_nInts);
    act->m_Texts.Resize(info.m_nTexts);
}

void WriteEventActDefaults(cEventAct* act)
{
    if (!act || !IsEventActKind(act->m_eKind)) return;
    const cKindDefaults& defaults = kDefaults[act->m_eKind];
    // An index at or past the current integer count is skipped. Called before sizing, the message
    // kind's {23, 255} is lost if m_Ints holds 23 or fewer values.
    for (int k = 0; k < defaults.nCount; ++k) {
        const cParamDefault& value = defaults.pValues[k];
        if (value.nIndex < act->m_Ints.Count()) act->m_Ints[(size_t)value.nIndex] = value.nValue;
    }
}

unsigned short EventActDialogId(int kind) { return IsEventActKind(kind) ? kDialogIds[kind] : 0; }

int EventActKindOfDialog(int dialogId)
{
    // A dialogId of 0 never matches, although kinds 0 and 24 to 26 hold 0. The first kind with a
    // matching id wins.
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind)
        if (dialogId != 0 && kDialogIds[kind] == dialogId) return kind;
    return -1;
}
