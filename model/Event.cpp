/*
 * Event actions, pages, events and action palettes are walked field by field through cSerialWalk,
 * with version gates for fields that only some files hold. An action read from an older file is
 * first upgraded to the current kind numbering and parameter layout, then normalised. Normalising
 * turns an unknown kind into EACT_NONE, gives the int and text lists the counts that
 * g_EventActInfo sets for the kind, and lets the kind's entry in g_EventActClamp fit its values to
 * the database. Pages and events pass a stage's bounds down to their actions, and cells and
 * position groups are clamped only when those bounds are given.
 */
#include "model/Event.h"

#include "model/Clamp.h"
#include "model/StageGrid.h"
#include "model/Database.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/SkillList.h"

// ---- actions ----

cEventAct::cEventAct() { Init(); }

// Unlike assignment, the copy constructor carries the obsolete shop list along.
cEventAct::cEventAct(const cEventAct& other)
    : cSerial(other),
      m_eKind(other.m_eKind),
      m_Ints(other.m_Ints),
      m_Texts(other.m_Texts),
      m_OldShopSkills(other.m_OldShopSkills)
{
}

cEventAct& cEventAct::operator=(const cEventAct& other)
{
    if (this != &other) CopyFrom(&other);
    return *this;
}

cEventAct::~cEventAct() {}

int cEventAct::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEventAct> w(this, mode, other, file, version);
    w.Value(&cEventAct::m_eKind);
    w.RawVector(&cEventAct::m_Ints);
    w.Vector(&cEventAct::m_Texts);
    w.Vector(&cEventAct::m_OldShopSkills, Until(55));
    return w.Result();
}

int cEventAct::Init()
{
    int result = cSerial::Init();
    m_Ints.clear();
    m_Texts.clear();
    Normalize();
    return result;
}

int cEventAct::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // The upgrade runs before Normalize so that the list sizes and the clamp follow the renumbered
    // kind, not the stored one.
    if (g_nFileVersion < DATA_VERSION) Upgrade(g_nFileVersion);
    Normalize();
    return result;
}

int cEventAct::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cEventAct::Normalize(const STAGE_BOUNDS* stage)
{
    // A kind from a damaged file names no row of the tables; the action
    // becomes one that does nothing.
    if (!IsEventActKind(m_eKind)) m_eKind = EACT_NONE;
    const cEventActInfo& info = g_EventActInfo[m_eKind];
    // The kind was checked just above, so its table row exists; the lists grow or shrink to
    // exactly the kind's parameter counts.
    m_Ints.Resize(info.m_nInts);
    m_Texts.Resize(info.m_nTexts);
    // A null entry means the kind needs no clamp.
    if (g_EventActClamp[m_eKind]) g_EventActClamp[m_eKind](this, stage);
}

// Writes a parameter only where the list has one: an old step may address a
// parameter that the kind as read never had.
void cEventAct::SetInt(int index, int value)
{
    if (index >= 0 && index < m_Ints.Count()) m_Ints[(size_t)index] = value;
}

void cEventAct::InsertInt(int index, int value)
{
    // The list does not grow: with [a,b,c,d], inserting 0 at index 1 first shifts it to [a,b,b,c],
    // then sets it to [a,0,b,c], and d is lost.
    ShiftIntsUp(m_Ints, index);
    SetInt(index, value);
}

// The kinds and parameters of older files, step by step in the order they
// were introduced; each step sees the kind the steps before it left.
void cEventAct::Upgrade(unsigned version)
{
    if (!IsEventActKind(m_eKind)) m_eKind = EACT_NONE;
    // The lists are sized for the kind as read, so the indexes the steps below address exist up to
    // that kind's counts.
    m_Ints.Resize(g_EventActInfo[m_eKind].m_nInts);
    m_Texts.Resize(g_EventActInfo[m_eKind].m_nTexts);

    int kind = m_eKind;
    if (version < 25) {
        // Two kinds were inserted here: a stored 4 stays 4, a stored 5 becomes 6, and a stored 6
        // becomes 7 and then 8.
        if (kind >= 5) ++kind;
        if (kind >= 7) ++kind;
    }
    if (version < 57 && kind == EACT_MESSAGE) SetInt(21, 100);
    if (version < 59) {
        if (kind == EACT_MESSAGE) {
            InsertInt(20, 0);
            InsertInt(21, 0);
        } else if (kind == EACT_PICTURE) {
            InsertInt(9, 0);
            InsertInt(10, 0);
        }
    }
    if (version < 60) {
        if (kind == EACT_MESSAGE)
            InsertInt(9, 0);
        else if (kind == EACT_PICTURE)
            InsertInt(16, 0);
    }
    if (version < 62) {
        if (kind == EACT_MESSAGE)
            InsertInt(23, 255);
        else if (kind == EACT_PICTURE)
            InsertInt(11, 255);
    }
    // A kind was inserted at 8, so every kind from 8 up, as renumbered so far, moves one higher.
    if (version < 67 && kind >= 8) ++kind;
    if (version < 71 && kind == EACT_CHANGEBGM) {
        // The old BGM parameters are discarded: the list becomes fifteen entries, all set to 0.
        m_Ints.Resize(15);
        m_Ints.Fill(0);
    }
    if (version < 95 && kind >= 8) ++kind;
    if (version < 103 && kind >= 21) ++kind;
    if (version < 126 && kind == EACT_CHANGEMAPCHIP) InsertInt(1, 0);
    // The list still has the length of the kind as read, which for a kind
    // read as 14 holds no third parameter.
    if (version < 281 && kind == EACT_PLAYSOUND && m_Ints.Count() > 0) SetInt(2, m_Ints[0] == 2 ? 1 : 0);
    // Only the kind is stored here; the caller's Normalize then resizes the lists to the new
    // kind's counts.
    m_eKind = (EACT_KIND)kind;
}

void ShiftIntsUp(VECTOR_CLASS<int>& v, int i)
{
    // A negative index changes nothing, and an index at or past the last element leaves the loop
    // empty.
    if (i < 0) return;
    for (int k = v.Count() - 1; k > i; --k) v.At(k) = v.At(k - 1);
}

// ---- parameter clamps ----

namespace {

int FriendCount() { return g_FriendList.Count(); }

unsigned SkillCountOf(int group)
{
    // The unsigned cast makes a negative group fail the same test, so a negative group and one
    // past the list both give zero skills.
    if ((unsigned)group >= g_SkillGroupList.size()) return 0;
    return (unsigned)g_SkillGroupList[(size_t)group].m_SkillList.size();
}

// Called through the table, a clamp runs right after Normalize resized the list to the kind's
// count, so its indexes fall within that list.
void ClampInt(cEventAct* act, int index, int low, int high) { Clamp(&act->m_Ints.At(index), low, high); }

// The cells and position groups of the stage, where the action has one.
void ClampCell(cEventAct* act, int column, const STAGE_BOUNDS* stage)
{
    // Without a stage there are no bounds to fit a cell to, so both coordinates stay as stored.
    if (!stage) return;
    // Index column holds x and column + 1 holds y: on a 20 by 15 stage they end within 0-19 and
    // 0-14.
    ClampInt(act, column, 0, stage->nWidth - 1);
    ClampInt(act, column + 1, 0, stage->nHeight - 1);
}

void ClampGroup(cEventAct* act, int index, const STAGE_BOUNDS* stage)
{
    // Groups are fitted from 1, so group 0 is never kept here.
    if (stage) ClampInt(act, index, 1, stage->nGroups - 1);
}

}  // namespace

void DoNothing(cEventAct*, const STAGE_BOUNDS*) {}

void ClampEactPicture(cEventAct* act, const STAGE_BOUNDS*)
{
    ClampInt(act, 0, 0, g_Database.m_PictureList.Count() - 1);
}

void ClampEactSetMapCursor(cEventAct* act, const STAGE_BOUNDS* stage)
{
    ClampGroup(act, 1, stage);
    ClampCell(act, 2, stage);
}

void ClampEactWarp(cEventAct* act, const STAGE_BOUNDS* stage) { ClampCell(act, 1, stage); }

void ClampEactPutFriend(cEventAct* act, const STAGE_BOUNDS* stage)
{
    // Friend 0 is never chosen; the action's cell follows at indexes 3 and 4.
    ClampInt(act, 0, 1, FriendCount() - 1);
    ClampCell(act, 3, stage);
}

void ClampEactStartPos(cEventAct* act, const STAGE_BOUNDS* stage) { ClampGroup(act, 0, stage); }

void ClampEactMapChip(cEventAct* act, const STAGE_BOUNDS* stage)
{
    // Both land-chip parameters must name a row of g_LandList.
    ClampInt(act, 2, 0, g_LandList.Count() - 1);
    ClampInt(act, 3, 0, g_LandList.Count() - 1);
    ClampGroup(act, 4, stage);
}

void ClampEactSound(cEventAct* act, const STAGE_BOUNDS*)
{
    // Sound 0 is excluded, just as friend 0 is above.
    ClampInt(act, 0, 1, g_Database.m_SoundList.Count() - 1);
}

void ClampEactBgm(cEventAct* act, const STAGE_BOUNDS*) { ClampInt(act, 1, 0, g_Database.m_BgmList.Count() - 1); }

void ClampEactSkill(cEventAct* act, const STAGE_BOUNDS*)
{
    int& group = act->m_Ints.At(0);
    int& skill = act->m_Ints.At(1);
    // A group past the list, or a negative one through the unsigned cast, resets the whole pair:
    // group 7 with three groups becomes group 0, skill 1.
    if ((unsigned)group >= g_SkillGroupList.size()) {
        group = 0;
        skill = 1;
    }
    // With no skill group at all there is no list to look into: the pair
    // stays at group 0, skill 1.
    if ((unsigned)skill >= SkillCountOf(group)) skill = 1;
}

void ClampEactSkillGroup(cEventAct* act, const STAGE_BOUNDS*)
{
    int& group = act->m_Ints.At(0);
    if ((unsigned)group >= g_SkillGroupList.size()) group = 0;
}

void ClampEactFriend(cEventAct* act, const STAGE_BOUNDS*) { ClampInt(act, 0, 1, FriendCount() - 1); }

// The table is indexed by EACT_KIND, so its rows must stay in the enum's order; DoNothing and
// nullptr both leave an action unchanged.
const EVENTACT_CLAMP g_EventActClamp[EACT_KIND_COUNT] = {
    nullptr,                // EACT_NONE
    nullptr,                // EACT_MESSAGE
    ClampEactPicture,       // EACT_PICTURE
    nullptr,                // EACT_WAIT
    ClampEactSetMapCursor,  // EACT_SETMAPCURSOR
    ClampEactWarp,          // EACT_WARP
    nullptr,                // EACT_CREASEENEMYGROUP
    nullptr,                // EACT_COPYENEMY
    ClampEactPutFriend,     // EACT_PUTFRIEND
    ClampEactStartPos,      // EACT_CHANGESTARTPOS
    nullptr,                // EACT_CREASEEVENTVAL
    nullptr,                // EACT_CREASEGVAL
    ClampEactMapChip,       // EACT_CHANGEMAPCHIP
    DoNothing,              // EACT_CHANGEEVENTPIC
    ClampEactSound,         // EACT_PLAYSOUND
    ClampEactBgm,           // EACT_CHANGEBGM
    DoNothing,              // EACT_STATUS
    nullptr,                // EACT_CREASESALT
    ClampEactSkill,         // EACT_ACQUIRESKILL
    ClampEactSkill,         // EACT_CREASESTOCK
    ClampEactSkill,         // EACT_ADDSHOPSKILL
    ClampEactSkillGroup,    // EACT_GETRANDOMSKILL
    ClampEactFriend,        // EACT_CHANGEFRIENDSHOP
    ClampEactFriend,        // EACT_CHANGEPARTY
    nullptr,                // EACT_STAGECLEAR
    nullptr,                // EACT_GAMEOVER
    nullptr,                // EACT_RETURN
};

// ---- pages ----

int cEventPage::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    // Fields are read and written in exactly this order; a field marked Since is skipped for files
    // older than the given version.
    cSerialWalk<cEventPage> w(this, mode, other, file, version);
    w.Value(&cEventPage::m_nGraphic);
    w.Value(&cEventPage::m_bTurnCondA, Since(27));
    w.Value(&cEventPage::m_nTurnA);
    w.Value(&cEventPage::m_nTurnAStep, Since(27));
    w.Value(&cEventPage::m_bTurnCondB, Since(27));
    w.Value(&cEventPage::m_nTurnBFrom, Since(27));
    w.Value(&cEventPage::m_nTurnBTo, Since(27));
    w.Value(&cEventPage::m_bEventValCond);
    w.Value(&cEventPage::m_nEventVal);
    w.Value(&cEventPage::m_eEventValCmp);
    w.Value(&cEventPage::m_nGVal);
    w.Value(&cEventPage::m_nGValValue);
    w.Value(&cEventPage::m_eGValCmp);
    w.Value(&cEventPage::m_bFirstTryOnly);
    w.Value(&cEventPage::m_eArea);
    w.Value(&cEventPage::m_eWho);
    w.Value(&cEventPage::m_ePresence);
    w.Value(&cEventPage::m_nFriend, Since(42));
    w.Value(&cEventPage::m_nGroupPosNum);
    w.Value(&cEventPage::m_bEnemyGroupCond, Since(114));
    w.Value(&cEventPage::m_nEnemyGroup, Since(114));
    w.Value(&cEventPage::m_bEnemyCharaCond, Since(114));
    w.Value(&cEventPage::m_nEnemyCharaId, Since(114));
    w.Value(&cEventPage::m_eTiming);
    w.String(&cEventPage::m_sCommandName);
    w.Value(&cEventPage::m_bContinue, Since(75));
    w.Vector(&cEventPage::m_Acts);
    return w.Result();
}

int cEventPage::Init()
{
    int result = cSerial::Init();
    m_Acts.clear();
    // Without a stage, the Normalize call below leaves this 1 as it is.
    m_nGroupPosNum = 1;
    Normalize();
    return result;
}

int cEventPage::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    Normalize();
    return result;
}

int cEventPage::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cEventPage::Normalize(const STAGE_BOUNDS* stage)
{
    // The unsigned cast sends a negative group past the bound as well: -1, or group 6 on a 5-group
    // stage, both become 0.
    if (stage && (unsigned)m_nGroupPosNum >= (unsigned)stage->nGroups) m_nGroupPosNum = 0;
    // An ally outside the friend list becomes 0, which drops the ally condition.
    if ((unsigned)m_nFriend >= g_FriendList.size()) m_nFriend = 0;
    // Read or written on their own, the actions were tidied by their own
    // read or write: only the stage's pass reaches into them.
    if (stage)
        for (cEventAct& act : m_Acts) act.Normalize(stage);
}

// ---- events ----

int cEvent::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEvent> w(this, mode, other, file, version);
    w.Value(&cEvent::m_nX);
    w.Value(&cEvent::m_nY);
    w.Value(&cEvent::m_bCharaHold);
    w.Value(&cEvent::m_nHolder);
    w.Value(&cEvent::m_nSpare);
    w.Value(&cEvent::m_bDone);
    w.String(&cEvent::m_sName);
    w.Vector(&cEvent::m_Pages);
    return w.Result();
}

int cEvent::Init()
{
    int result = cSerial::Init();
    // The event keeps exactly one page.
    m_Pages.Resize(1);
    Normalize();
    return result;
}

void cEvent::Normalize(const STAGE_BOUNDS* stage)
{
    // Without a stage the event has nothing of its own to fit, so nothing changes.
    if (stage)
        for (cEventPage& page : m_Pages) page.Normalize(stage);
}

int cEvent::IsOffMap(int width, int height) const
{
    return IsCellOffMap(m_nX, m_nY, width, height);
}

// ---- action palette ----

int cEventActPlt::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    // A palette carries no version gates: its name, description and actions are walked in this
    // order.
    cSerialWalk<cEventActPlt> w(this, mode, other, file, version);
    w.String(&cEventActPlt::m_sName);
    w.String(&cEventActPlt::m_sDescription);
    w.Vector(&cEventActPlt::m_Acts);
    return w.Result();
}
