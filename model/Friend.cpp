#include "model/Friend.h"

#include "model/Arena.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/TestPlay.h"

#ifdef QV_GAME
int g_bFriendsLoaded = 0;
int g_bReadingSaveHeaders = 0;
SKILL_STOCK* g_lpFitStock = nullptr;
#endif

int cFriend::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    if (!cChara::Serialize(mode, other, file, version)) return 0;
    cSerialWalk<cFriend> w(this, mode, other, file, version);
    w.Value(&cFriend::m_nFriendValue1);
    w.Value(&cFriend::m_nFriendValue2);
    w.Value(&cFriend::m_bInShop);
    w.Value(&cFriend::m_bRehire);
    w.Value(&cFriend::m_bNoRelease);
    w.Value(&cFriend::m_bRegenerate, Since(121));
    return w.Result();
}

void cFriend::Init()
{
    cSerial::Init();
    cChara::Init();
    // Friends made while the friend table is read must not take their arena
    // bytes from the arena list held before; a write fits them.
    NormalizeButArenas();
    m_bEnemy = 0;
    m_bRandomName = 1;
    m_bRandomGrowth = 1;
    m_bRandomSkill = 1;
    m_bRehire = 1;
    m_bInShop = 1;
    m_bNoRelease = 0;
    m_bRegenerate = 1;
}

void cFriend::Normalize()
{
    NormalizeButArenas();
    FitArenas();
}

void cFriend::NormalizeButArenas()
{
    cChara::Normalize();
#ifdef QV_GAME
    if (!g_bReadingSaveHeaders) FitSlotSkills();
#endif
    ApplySkillBonuses();
}

void cFriend::FitArenas()
{
    if (!g_ArenaList.empty() && m_nClass != 0) m_ArenaList.Resize(g_ArenaList.Count());
}

int cFriend::Read(HANDLE file)
{
    const int result = cSerial::Read(file);
    if (g_nFileVersion < DATA_VERSION) {
        if (g_nFileVersion < 121) m_bRegenerate = 1;
        if (g_nFileVersion < 214 && m_bRandomSkill) m_bRandomSense = 1;
        if (g_nFileVersion < 232) m_nGenVersion = 0;
    }
    NormalizeButArenas();
#ifdef QV_GAME
    // A rule of the running test play, applied as the game reads its
    // characters (the database and the saved party): the editor never
    // applies it, so no project file takes it.
    if (TestPlayMaxArenaLevel()) m_nArenaLevel = g_System.m_ParamInfo.At(12).m_nMax;
    if (g_nFileVersion < 425) CacheRandomSums();
    if (g_bFriendsLoaded && (unsigned)m_nId >= (unsigned)g_FriendList.size()) {
        // A party member the project no longer has cannot be rebuilt from
        // its entry: the save is refused like a damaged one.
        g_bDataFileDamaged = 1;
        return 0;
    }
    // A free entry (no class) holds no character to rebuild: rebuilding it
    // from the blank record would change it, and a later save with it.
    if (g_bFriendsLoaded && m_nClass != 0) {
        const int level = m_nLevel;
        const int exp = m_nExp;
        Generate(m_bRandomGrowth, 0, 0, 1, g_FriendList.At(m_nId));
        m_nLevel = level;
        m_nExp = exp;
        SetLevel(level, exp, 0, 1);
        RestoreAll();
    }
#endif
    return result;
}

#ifdef QV_GAME
// A slotted skill the slot no longer takes (the project changed since the
// friend was stored) moves to the reserve, else back to the party stock,
// else it is dropped; one that can be neither forgotten nor stocked stays.
void cFriend::FitSlotSkills()
{
    if (g_ClassList.empty()) return;
    const int groups = m_Slots.Count() < g_SkillGroupList.Count() ? m_Slots.Count() : g_SkillGroupList.Count();
    for (int g = 0; g < groups; ++g) {
        const cSkillList& list = g_SkillGroupList[g];
        for (int j = 0; j < m_Slots[g].Count(); ++j) {
            cAcqSkill& entry = m_Slots[g][j];
            if (entry.m_nSkill == 0 || CanSetSkill(g, j, entry.m_nSkill, 1, 0)) continue;
            if (list.m_bReserve && MoveToReserve(g, j)) continue;
            if (g_lpFitStock && !g_lpFitStock->empty() && ForgetSlot(g, j, list.m_bForgetToStock, g_lpFitStock) != 0)
                continue;
            entry.m_nSkill = 0;
            entry.m_nUses = 0;
        }
    }
}
#endif

int cFriend::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}
