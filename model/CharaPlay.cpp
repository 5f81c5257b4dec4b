// The rules of a character in play: set-up from its database entry, the
// skill it attacks with in the automatic battle, the per-turn marks, prices,
// experience, and what an enemy unit's attacks and a unit's weapons allow.
#ifdef QV_GAME
#include <vector>

#include "model/BattleAI.h"
#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PutEnemy.h"
#include "model/Random.h"
#include "model/Stage.h"
#include "model/System.h"

namespace {

const cSkill& SkillAt(int group, int skill) { return g_SkillGroupList.At(group).m_SkillList.At(skill); }

bool IsAutoBattle() { return g_System.m_nBattleMode == BATTLEMODE_AUTO; }

// Class 0 marks an empty record, which costs nothing. Otherwise the price is level × perLevel +
// base, computed in 64 bits and saturated; for example, level 12, perLevel 50 and base 100 give
// 700.
int LevelPrice(const cChara& chara, int base, int perLevel)
{
    if (chara.m_nClass == 0) return 0;
    return SaturateInt((long long)chara.m_nLevel * perLevel + base);
}

// An equipped skill the character cannot pay for gives way to the class's
// normal attack.
void ReplaceUnusableEquip(cChara& chara)
{
    // The entry is null when nothing is equipped, and then nothing changes. Otherwise the check
    // uses the remaining SP, which is the current value of parameter 1.
    const cAcqSkill* entry = chara.GetEquippedEntry();
    if (entry && !entry->CanUse(chara.m_Param[1].m_nNow)) chara.SelectDefaultSkill();
}

// The slotted skills of the kind, in group and slot order.
std::vector<const cSkill*> SlottedSkills(const cChara& chara, int kind)
{
    std::vector<const cSkill*> found;
    // Both counts bound the loop, so a character with more slot groups than the skill group list
    // has is not indexed past that list.
    for (int g = 0; g < chara.m_Slots.Count() && g < g_SkillGroupList.Count(); ++g) {
        const VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[g].m_SkillList;
        for (const cAcqSkill& entry : chara.m_Slots[g]) {
            // Skill 0 means an empty slot; it is skipped together with any index past the group's
            // skill count.
            if (entry.m_nSkill <= 0 || entry.m_nSkill >= skills.Count()) continue;
            if (skills[entry.m_nSkill].m_nKind == kind) found.push_back(&skills[entry.m_nSkill]);
        }
    }
    return found;
}

// The slotted weapons of the kind asked for: physical, or magic when asked.
std::vector<const cSkill*> SlottedWeapons(const cChara& chara, int magic)
{
    return SlottedSkills(chara, magic ? SKILLKIND_MAGIC_WEAPON : SKILLKIND_PHYSICAL_WEAPON);
}

}  // namespace

void cChara::Setup()
{
    // Level and experience are saved before Generate rebuilds the character from its database
    // entry. They are written back afterwards, whatever Generate left in them. SetLevel then
    // regrows the character to that level.
    const int level = m_nLevel;
    const int exp = m_nExp;
    if (m_bRandomName) PickRandomName();
    const cChara& source = m_bEnemy ? static_cast<const cChara&>(g_EnemyList.At(m_nId))
                                    : static_cast<const cChara&>(g_FriendList.At(m_nId));
    // Enemies are generated with a scout value of 0, and friends with the party's extra variable.
    Generate(m_bRandomGrowth, m_bEnemy ? 0 : GetExtraVariable(), 0, 0, source);
    m_nLevel = level;
    m_nExp = exp;
    SetLevel(level, exp, 0, 0);
    RestoreAll();
}

// The base does nothing; cFriend and cEnemy provide the choice.
void cChara::SelectAttackSkill() {}

void cFriend::SelectAttackSkill()
{
    if (IsAutoBattle()) ReplaceUnusableEquip(*this);
}

void cEnemy::Setup()
{
    cChara::Setup();
    // The order matters: first the base set-up, then the status rate, then the AI skills, then the
    // difficulty rise and the skill bonuses. RestoreAll comes last, so HP and SP are filled to
    // maxima that already include every rise.
    ApplyStatusRate(g_System.m_nEnemyStatusRate, 0);
    for (cBattleAI& ai : m_BattleAI) {
        // A normal attack, action 0, names no skill to learn.
        if (ai.m_nAction != 1 && ai.m_nAction != 2) continue;
        LearnSkill(ai.m_nSkillGroup, ai.m_nSkill, 1);
        // The slot that the skill landed in is recorded here; SelectAttackSkill and
        // CanAttackWithKind later read it.
        ai.m_nSlot = FindSlotOfSkill(ai.m_nSkillGroup, ai.m_nSkill);
    }
    if (IsAutoBattle()) {
        for (const cBattleAI& ai : m_BattleAI) {
            // Only skill actions (1) qualify, not quick ones (2), and only if the skill is marked
            // as a battle skill. The first match is equipped and the loop ends.
            if (ai.m_nAction != 1 || !SkillAt(ai.m_nSkillGroup, ai.m_nSkill).m_bBattleSkill) continue;
            EquipSkill(ai.m_nSkillGroup, ai.m_nSlot);
            break;
        }
    }
    const long long difficulty = GetDifficulty();
    for (int k = 0; k < CHARA_PARAM_COUNT; ++k) {
        int& value = m_Param[k].m_nValue;
        const long long rise = difficulty * g_System.m_nEnemyUp[k];
        // With the percent setting, the rise is a percentage of the value; otherwise it is added
        // flat. For example, value 200, difficulty 2 and a per-parameter rise of 10 give 20: the
        // percent setting yields 200 + 40 = 240, and the flat setting yields 220.
        if (g_System.m_bEnemyUpPercent)
            value = SaturateInt((long long)value + PercentRound(value, SaturateInt(rise)));
        else
            value = SaturateInt(value + rise);
    }
    ApplySkillBonuses();
    RestoreAll();
}

void cEnemy::SelectAttackSkill()
{
    if (!IsAutoBattle()) return;
    for (const cBattleAI& ai : m_BattleAI) {
        if (ai.m_nAction != 1 || !SkillAt(ai.m_nSkillGroup, ai.m_nSkill).m_bBattleSkill) continue;
        // An AI skill whose slot cannot be paid for with the current SP is passed over. If none is
        // left, SelectDefaultSkill takes over.
        if (!CanUseSlot(ai.m_nSkillGroup, ai.m_nSlot)) continue;
        EquipSkill(ai.m_nSkillGroup, ai.m_nSlot);
        return;
    }
    SelectDefaultSkill();
}

void cChara::ClearBattleMarks()
{
    // Only the placed, fixed and acted marks are cleared; the defeated mark is left to the
    // callers.
    m_nTurnMark1 = 0;
    m_nTurnMark2 = 0;
    m_nTurnMark3 = 0;
}

int cChara::SyncCarriedEvent()
{
    if (!m_lpCarriedEvent) return 0;
    m_lpCarriedEvent->m_nX = m_nX;
    m_lpCarriedEvent->m_nY = m_nY;
    return 1;
}

void cChara::SetFromPutEnemy(const cPutEnemy& putEnemy)
{
    m_nId = putEnemy.m_nEnemy;
    m_nX = putEnemy.m_nX;
    m_nY = putEnemy.m_nY;
    m_bHasGroup = putEnemy.m_bHasGroup;
    // The group number and character id are zeroed when their flags are off, so a value from an
    // earlier placement does not remain.
    m_nGroupNo = putEnemy.m_bHasGroup ? putEnemy.m_nGroupNo : 0;
    m_bHasCharaId = putEnemy.m_bHasCharaId;
    m_nCharaId = putEnemy.m_bHasCharaId ? putEnemy.m_nCharaId : 0;
    // Only enemy units take the placement's move AI; any other character gets just its id,
    // position, group and id marks.
    cEnemy* enemy = dynamic_cast<cEnemy*>(this);
    if (!enemy) return;
    enemy->m_MoveAI = putEnemy.m_MoveAI;
    // The destinations are links into the stage being played, which the
    // copy does not carry.
    for (cMoveAI& ai : enemy->m_MoveAI) {
        // A negative or out-of-range destination index gives a null destination instead of a
        // pointer past the stage's group positions.
        const bool named = ai.m_nDest >= 0 && ai.m_nDest < g_Stage.m_GroupPos.Count();
        ai.m_pDest = named ? &g_Stage.m_GroupPos[ai.m_nDest] : nullptr;
    }
}

void cChara::ResetBattleMarks()
{
    ClearBattleMarks();
    RestoreAll();
    // Here revival depends on the system setting, while ResetTurnState always revives.
    if (g_System.m_bReviveAfterClear) m_bDefeated = 0;
}

void cChara::ResetTurnState()
{
    ClearBattleMarks();
    m_bDefeated = 0;
    if (IsAutoBattle()) ReplaceUnusableEquip(*this);
}

int cChara::GetScoutPrice() const { return LevelPrice(*this, g_System.m_nHireBase, g_System.m_nHirePerLevel); }

int cChara::GetRevivePrice() const
{
    return LevelPrice(*this, g_System.m_nReviveBase, g_System.m_nRevivePerLevel);
}

int cChara::GetReleasePrice() const
{
    const cFriend* self = dynamic_cast<const cFriend*>(this);
    // A friend marked as not releasable has a price of 0; every other character pays the level
    // price.
    if (self && self->m_bNoRelease) return 0;
    return LevelPrice(*this, g_System.m_nReleaseBase, g_System.m_nReleasePerLevel);
}

int cChara::CalcExpGain(int targetLevel, int bonus, int fixed, int fixedValue) const
{
    int exp = fixedValue;
    if (!fixed) {
        // For example, with difficulty 0, a target 3 levels above, a level rate of 10 and a base
        // of 20, the result is (0 + 1) × (30 + 20) = 50. A class rate of 150 then makes it 75,
        // before the clamp to [ExpMin, ExpMax]. A lower target makes levels negative, and the
        // clamp bounds the result.
        const double levels = (double)targetLevel - m_nLevel;
        exp = TruncToInt((GetDifficulty() * g_System.m_dExpDifficultyRate + 1.0) *
                         (levels * g_System.m_dExpLevelRate + g_System.m_nExpBase));
    }
    if (bonus) exp = TruncToInt(exp * g_System.m_dExpFinishRate);
    exp = SaturateInt((long long)exp * g_ClassList.At(m_nClass).m_nExpRate / 100);
    // A delta of 0 makes AddClamp a pure clamp; the low bound is tested first.
    return AddClamp(&exp, 0, g_System.m_nExpMin, g_System.m_nExpMax);
}

// The arena level stays within 0 and the maximum given by entry 12 of the parameter info.
int cChara::AddArenaLevel(int n) { return AddClamp(&m_nArenaLevel, n, 0, g_System.m_ParamInfo.At(12).m_nMax); }

int cChara::CanUseSlot(int group, int slot) const
{
    return m_Slots.At(group).At(slot).CanUse(m_Param[1].m_nNow);
}

int cChara::CanAttackWithKind(int kind) const
{
    const cClass& cls = g_ClassList.At(m_nClass);
    // In the manual battle, a normal attack of the kind is enough. In the automatic battle, its
    // slot must also be payable with the current SP.
    if (SkillAt(cls.m_nAttackGroup, cls.m_nAttackSkill).m_nKind == kind) {
        if (!IsAutoBattle()) return 1;
        if (CanUseSlot(cls.m_nAttackGroup, FindSlotOfSkill(cls.m_nAttackGroup, cls.m_nAttackSkill))) return 1;
    }
    const cEnemy* enemy = dynamic_cast<const cEnemy*>(this);
    if (!enemy) return 0;
    // Only enemies can fall back on their skill AI entries; for a friend, the class attack alone
    // decides.
    for (const cBattleAI& ai : enemy->m_BattleAI) {
        if (ai.m_nAction != 1 || SkillAt(ai.m_nSkillGroup, ai.m_nSkill).m_nKind != kind) continue;
        if (CanUseSlot(ai.m_nSkillGroup, ai.m_nSlot)) return 1;
    }
    return 0;
}

int cChara::CanPhysicalAttack() const { return CanAttackWithKind(SKILLKIND_PHYSICAL_ATTACK); }

int cChara::CanMagicAttack() const { return CanAttackWithKind(SKILLKIND_MAGIC_ATTACK); }

int cChara::GetWeaponAverage(int magic) const
{
    const std::vector<const cSkill*> weapons = SlottedWeapons(*this, magic);
    if (weapons.empty()) return 0;
    long long sum = 0;
    for (const cSkill* weapon : weapons) sum += weapon->m_nHitRate;
    // The division truncates; for example, hit rates 70 and 85 give 77. The empty case returns 0
    // before this point, so there is never a division by zero.
    return SaturateInt(sum / (long long)weapons.size());
}

int cChara::GetWeaponSum(int magic) const
{
    long long sum = 0;
    for (const cSkill* weapon : SlottedWeapons(*this, magic)) sum += weapon->m_nCriticalRate;
    return SaturateInt(sum);
}

int cChara::GetWeaponAnimKind(int magic) const
{
    const std::vector<const cSkill*> weapons = SlottedWeapons(*this, magic);
    if (weapons.empty()) return 0;
    // Every weapon is compared with the first one; a single mismatch gives 0.
    for (const cSkill* weapon : weapons)
        if (weapon->m_nCharaAnim != weapons[0]->m_nCharaAnim) return 0;
    return weapons[0]->m_nCharaAnim;
}

int cChara::GetWeaponElement(int magic) const
{
    const std::vector<const cSkill*> weapons = SlottedWeapons(*this, magic);
    if (weapons.empty()) return 0;
    for (const cSkill* weapon : weapons)
        if (weapon->m_nElem != weapons[0]->m_nElem) return 0;
    return weapons[0]->m_nElem;
}

int cChara::GetArmorElementValue(int element) const
{
    long long sum = 0;
    // Only slotted armour whose element matches adds its value; the sum is saturated.
    for (const cSkill* armor : SlottedSkills(*this, SKILLKIND_ARMOR))
        if (armor->m_nElem == element) sum += armor->m_nElemValue;
    return SaturateInt(sum);
}

int cChara::PickRandomWeapon(int magic, SKILL_EFFECT* out) const
{
    const std::vector<const cSkill*> weapons = SlottedWeapons(*this, magic);
    if (weapons.empty()) return 0;
    // The list is not empty here, so the modulo never divides by zero.
    const cSkill& weapon = *weapons[(size_t)Rand() % weapons.size()];
    out->nEffect = weapon.m_nEffect;
    out->nEffectAnim = weapon.m_nEffectAnim;
    out->nHue = weapon.m_sHue;
    out->nSaturation = weapon.m_sSaturation;
    out->nBrightness = weapon.m_sBrightness;
    out->nAlpha = weapon.m_byAlpha;
    out->nScale = weapon.m_nScale;
    out->nCharaAnim = weapon.m_nCharaAnim;
    out->nSound = weapon.m_nSound;
    return 1;
}

int cChara::IsEquipMarkShown(int group) const
{
    if (!IsAutoBattle()) return 0;
    // The mark shows only in the automatic battle and only when entry 2 of the group's command
    // menu is enabled.
    return g_SkillGroupList.At(group).m_CmdMenu.At(2).m_bEnable ? 1 : 0;
}
#endif
