/*
 * Gives a skill its defaults, its versioned file layout and its load and save hooks. Read runs the
 * generic walk first, then patches fields whose meaning or presence depends on the file version,
 * and only then clamps the compatibility-type and element indexes against the loaded lists. Write
 * clamps those indexes before writing. The learn-class index is clamped separately by
 * NormalizeClass. In the game build, the skill also answers questions about its shop price, list
 * greying and target side.
 */
#include "model/Skill.h"

#include "model/Chara.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// An index that, taken as unsigned, is not below its list's count.
bool OutsideList(int index, size_t count) { return (size_t)(unsigned)index >= count; }

}  // namespace

void cSkill::Init()
{
    cSerial::Init();
    Normalize();
    // Only these fields start away from zero; every other field keeps its in-class zero.
    m_nStockMax = 99;
    m_nHitRate = 100;
    m_nDamageRate = 100;
    m_nUseCount = 50;
    m_bStockVanish = 1;
    m_nNeedSense = 1;
    m_bBattleSkill = 1;
    m_nScale = 200;
    m_byAlpha = 255;
    m_nEffect = 1;
    m_nCharaAnim = 1;
    m_nEffectAnim = 1;
    m_nSound = 1;
}

// One walk describes the layout for every mode, field by field in file order, so reordering any
// line changes the file format. Since(n) marks a field first stored in version n, and Until(n)
// marks bytes that only older files carry.
int cSkill::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cSkill> w(this, mode, other, file, version);
    w.Value(&cSkill::m_nReserved);
    w.Value(&cSkill::m_nNo);
    w.Value(&cSkill::m_bUnused, Since(109));
    w.Value(&cSkill::m_nPrice);
    w.Value(&cSkill::m_nStockMax);
    w.Value(&cSkill::m_nResourceType);
    w.Value(&cSkill::m_nSpCost);
    w.Value(&cSkill::m_nUseCount);
    w.Value(&cSkill::m_bUseCountInfinite);
    w.Value(&cSkill::m_bStockVanish);
    w.Value(&cSkill::m_nCateg);
    w.Value(&cSkill::m_nNeedSense);
    w.Value(&cSkill::m_nLearnClass);
    w.Value(&cSkill::m_bCannotForget, Since(30));
    w.Value(&cSkill::m_nKind);
    w.Value(&cSkill::m_bMapSkill);
    w.Value(&cSkill::m_bMapStock);
    w.Value(&cSkill::m_bBattleSkill);
    w.Value(&cSkill::m_bBattleQuick);
    w.Value(&cSkill::m_bBattleStock);
    w.Value(&cSkill::m_nTarget);
    w.Value(&cSkill::m_nWeaponType, Since(261));
    w.Value(&cSkill::m_nCompatiType, Since(99));
    w.Value(&cSkill::m_bSameCompatiType, Since(99));
    w.Value(&cSkill::m_nElem);
    w.Value(&cSkill::m_nElemValue, Since(18));
    w.Value(&cSkill::m_bSameElem, Since(18));
    w.Value(&cSkill::m_nHitRate);
    w.Value(&cSkill::m_bSameHitRate, Since(17));
    w.Value(&cSkill::m_nEffectValue);
    w.Value(&cSkill::m_nDamageRate, Since(79));
    w.Value(&cSkill::m_nCriticalRate);
    w.Value(&cSkill::m_bAddCritical);
    w.Value(&cSkill::m_bNoAbilityEffect);
    w.Array(&cSkill::m_nSubEffectA);
    w.Value(&cSkill::m_bSubEffectAPercent);
    w.Array(&cSkill::m_nSubEffectB, Since(80));
    w.Value(&cSkill::m_bSubEffectBPercent, Since(80));
    w.Value(&cSkill::m_nSpecial);
    w.Value(&cSkill::m_nSpecialValue);
    w.Value(&cSkill::m_bSortNo, Since(102));
    w.Value(&cSkill::m_dSortNo, Since(102));
    w.Value(&cSkill::m_bSameEffect, Since(17));
    w.Value(&cSkill::m_nEffect);
    w.Value(&cSkill::m_nCharaAnim, Since(14));
    w.Value(&cSkill::m_nEffectAnim, Since(14));
    w.Value(&cSkill::m_nScale, Since(36));
    w.Value(&cSkill::m_byAlpha);
    w.Value(&cSkill::m_sHue, Since(38));
    w.Value(&cSkill::m_sSaturation, Since(38));
    w.Value(&cSkill::m_sBrightness, Since(38));
    // Two four-byte values that older files still hold here; they are read past and not kept.
    w.Dropped(4, Until(39));
    w.Dropped(4, Until(39));
    w.Value(&cSkill::m_nLearnRate);
    w.Value(&cSkill::m_nLearnRateSenseOld);
    w.Value(&cSkill::m_dLearnRateSense, Since(122));
    w.Value(&cSkill::m_nLearnLvMin);
    w.Value(&cSkill::m_nLearnLvMax);
    w.Value(&cSkill::m_nReserved2);
    w.Value(&cSkill::m_dLearnLvSense);
    w.Value(&cSkill::m_nRankMin, Since(103));
    w.Value(&cSkill::m_nRankMax, Since(103));
    w.Value(&cSkill::m_nRarity, Since(103));
    w.String(&cSkill::m_strName);
    w.String(&cSkill::m_strText);
    w.Value(&cSkill::m_nSound, Since(5));
    w.DroppedString(Until(5));  // where files before version 5 kept a sound name
    w.String(&cSkill::m_strReserved);
    return w.Result();
}

int cSkill::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    if (g_nFileVersion < DATA_VERSION) {
        // Files before 36 have no scale field, so the default from Init is restored.
        if (g_nFileVersion < 36) m_nScale = 200;
        if (g_nFileVersion < 79) m_nDamageRate = 100;
        // The integer learn rate of older files becomes the double field that newer files store
        // directly.
        if (g_nFileVersion < 122) m_dLearnRateSense = (double)m_nLearnRateSenseOld;
        // The weapon-type field starts at 261. In older files a magic-weapon kind is folded into
        // armor, and the type is set to 0. For example, a version-200 skill of kind 8 loads as
        // kind 9 with weapon type 0.
        if (g_nFileVersion <= 260) {
            if (m_nKind == SKILLKIND_MAGIC_WEAPON) m_nKind = SKILLKIND_ARMOR;
            m_nWeaponType = 0;
        }
    }
    // Runs after the upgrades, so the clamping sees the final values.
    Normalize();
    return result;
}

int cSkill::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cSkill::Normalize()
{
    // A zero index is in range or becomes zero anyway; skipping the lists
    // then keeps construction independent of the other globals.
    if (m_nCompatiType != 0 && OutsideList(m_nCompatiType, g_Database.m_CompatiTypeList.size())) m_nCompatiType = 0;
    // With three elements, an element of 3 or -1 becomes 0, while 2 stays.
    if (m_nElem != 0 && OutsideList(m_nElem, g_System.m_Elem.size())) m_nElem = 0;
}

void cSkill::NormalizeClass()
{
    // Unlike Normalize, this also tests index 0. With an empty class list, every value, 0
    // included, ends as 0.
    if (OutsideList(m_nLearnClass, g_ClassList.size())) m_nLearnClass = 0;
}

bool cSkill::IsActionSkill() const
{
    // Number 0 is never an action, nor is any equipment kind (7 to 9). For the rest, the
    // battle-use flag decides.
    if (m_nNo == 0) return false;
    if (m_nKind == SKILLKIND_PHYSICAL_WEAPON || m_nKind == SKILLKIND_MAGIC_WEAPON || m_nKind == SKILLKIND_ARMOR)
        return false;
    return m_bBattleSkill != 0;
}

#ifdef QV_GAME
int cSkill::GetRatedPrice() const { return PercentRound(m_nPrice, g_System.m_nSkillSellRate); }

// Returns 1 for greyed. Each list kind greys a skill whose matching usable flag is off;
// GREYKIND_NEVER and unknown values give 0.
int cSkill::IsGreyedIn(int greyKind) const
{
    switch (greyKind) {
    case GREYKIND_ALWAYS: return 1;
    case GREYKIND_MAP_SKILL: return !m_bMapSkill;
    case GREYKIND_MAP_STOCK: return !m_bMapStock;
    case GREYKIND_BATTLE_SKILL: return !m_bBattleSkill;
    case GREYKIND_QUICK: return !m_bBattleQuick;
    case GREYKIND_BATTLE_STOCK: return !m_bBattleStock;
    default: return 0;
    }
}

// Self (0) matches only side 1, and opponent (1) matches every other side. Time (2) and terrain
// (3) return their own rule number, which is nonzero for every side. Unknown rules give 0.
int cSkill::CheckTargetSide(int side) const
{
    switch (m_nTarget) {
    case 0: return side == 1;
    case 1: return side != 1;
    case 2: return 2;
    case 3: return 3;
    default: return 0;
    }
}
#endif
