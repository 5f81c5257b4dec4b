/*
 * Builds the battle-time copy of a character and carries the outcome back. SetFromFriend or
 * SetFromEnemy fills parameters, slots and AI entries from the source character, and Reset clears
 * the turn data and motions. ApplyLand layers a land's modifiers over the values saved in
 * m_nLandFree. At the end, RenewMapChara and WriteBackUses copy defeat, HP, SP and counted skill
 * uses back to the unit. The serializers walk their fields in a fixed order, and the lookups for
 * element, element rate and effect fall back to the skill's own data when there is no source
 * character.
 */
#include "game/scenes/battle/BattleChara.h"

#include <climits>

#include "common/Report.h"
#include "game/Party.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/System.h"

const cSkill& BattleSkill(int group, int skill) { return g_SkillGroupList.At(group).m_SkillList.At(skill); }

bool IsAutoBattle() { return g_System.m_nBattleMode == BATTLEMODE_AUTO; }

namespace {

// True only when both indices are non-negative and inside the group list and that group's entries;
// GetSlotEntry and WriteBackUses rely on it to turn stray indices into null or a skip.
bool InSlots(const SKILL_SLOTS& slots, int group, int index)
{
    return group >= 0 && index >= 0 && group < slots.Count() && index < slots[group].Count();
}

// A slot entry naming a skill its group has.
const cSkill* SkillOfEntry(int group, const cAcqSkill& entry)
{
    if (group < 0 || group >= g_SkillGroupList.Count()) return nullptr;
    const VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[group].m_SkillList;
    // An entry naming skill 0 or less, or an index past the group's list, gives null, so
    // WriteBackUses passes over it.
    if (entry.m_nSkill <= 0 || entry.m_nSkill >= skills.Count()) return nullptr;
    return &skills[entry.m_nSkill];
}

}  // namespace

int cHasItem::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    // Fields are walked in this order for every mode, so inserting or reordering a call changes
    // the stored layout.
    cSerialWalk<cHasItem> w(this, mode, other, file, version);
    w.Value(&cHasItem::m_nValue1);
    w.Value(&cHasItem::m_nValue2);
    return w.Result();
}

int cActTimeInfo::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cActTimeInfo> w(this, mode, other, file, version);
    w.Value(&cActTimeInfo::m_nTime);
    w.Value(&cActTimeInfo::m_bDone);
    return w.Result();
}

cBattleChara::cBattleChara()
{
    // Each parameter record holds its own index, 0 up to CHARA_PARAM_COUNT - 1.
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) m_Param[i].m_nParamNo = i;
    Reset();
}

int cBattleChara::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cBattleChara> w(this, mode, other, file, version);
    // The source character goes through Link rather than Value; parameters, slots, AI entries,
    // layout rects, the motion player and the popup are not walked here.
    w.Link(&cBattleChara::m_lpSource);
    w.String(&cBattleChara::m_strName);
    w.Value(&cBattleChara::m_bEnemy);
    w.Value(&cBattleChara::m_nSide);
    w.Value(&cBattleChara::m_bLeader);
    w.Value(&cBattleChara::m_nClass);
    w.Array(&cBattleChara::m_nLandFree);
    w.Value(&cBattleChara::m_nActValue);
    w.Value(&cBattleChara::m_bAttacker);
    w.Value(&cBattleChara::m_bActed);
    w.Value(&cBattleChara::m_bQuickUsed);
    w.Value(&cBattleChara::m_bGuard);
    w.Value(&cBattleChara::m_nGuardAmount);
    w.Value(&cBattleChara::m_nGuardRate);
    w.Value(&cBattleChara::m_nDefeated);
    w.Value(&cBattleChara::m_nCompatiType);
    w.Value(&cBattleChara::m_nCompatSymbol);
    w.Array(&cBattleChara::m_nReserved);
    w.Value(&cBattleChara::m_dScale);
    w.Value(&cBattleChara::m_dMotionX);
    w.Value(&cBattleChara::m_dMotionY);
    w.Value(&cBattleChara::m_dMotionSpeedX);
    w.Value(&cBattleChara::m_dMotionSpeedY);
    w.Value(&cBattleChara::m_nMotion);
    w.Value(&cBattleChara::m_nEffectFrame);
    w.Value(&cBattleChara::m_nShake);
    w.Value(&cBattleChara::m_bCritical);
    return w.Result();
}

// Clears only the per-battle turn and motion state; parameters, slots, side, defeat and
// compatibility set by Fill are left as they are.
void cBattleChara::Reset()
{
    cSerial::Init();
    m_nTurn = 0;
    m_nActValue = 0;
    m_bQuickUsed = 0;
    m_bActed = 0;
    m_bGuard = 0;
    m_nGuardAmount = 0;
    m_nGuardRate = 100;
    m_bCritical = 0;
    // Both animations hold the still pose until the action motion replaces
    // the second.
    ANIM_FRAMES still;
    still.push_back({0, INT_MAX, 1});
    still.push_back({ANIM_LOOP, 0, 0});
    VECTOR_CLASS<ANIM_FRAMES> anims;
    anims.push_back(still);
    anims.push_back(still);
    m_Motion.SetAnims(anims);
}

void cBattleChara::SetFromFriend(cChara* chara)
{
    // Bonuses are applied on the character first, so the values Fill copies already include them.
    chara->ApplySkillBonuses();
    Fill(chara);
    if (!IsAutoBattle()) return;
    // The automatic battle fights with the equipped skill alone.
    int group, slot;
    // The slot is searched on the character, but GetSlotEntry reads the snapshot's slots that Fill
    // has just copied, so the entry points into m_Slots.
    chara->FindEquippedSlot(&group, &slot);
    const cAcqSkill* entry = GetSlotEntry(group, slot);
    if (!entry) return;
    cBattleAI ai;
    ai.Init();
    ai.m_nAction = 1;
    ai.m_nSkillGroup = group;
    ai.m_nSlot = slot;
    ai.m_nSkill = entry->m_nSkill;
    // The AI list is replaced only when the equipped slot gives an entry; the single entry is a
    // skill action (1) that ChooseAiAction recognises.
    m_BattleAI.clear();
    m_BattleAI.push_back(ai);
}

void cBattleChara::SetFromEnemy(cChara* chara)
{
    Fill(chara);
    // Only a cEnemy carries an AI list; no skill bonuses are applied on this path.
    if (const cEnemy* enemy = dynamic_cast<const cEnemy*>(chara)) m_BattleAI = enemy->m_BattleAI;
}

void cBattleChara::Fill(cChara* chara)
{
    m_lpSource = chara;
    m_strName = chara->m_strName;
    m_bEnemy = chara->m_bEnemy;
    m_bLeader = chara->m_bLeader;
    m_nClass = chara->m_nClass;
    m_nCompatiType = chara->m_nCompatiType;
    m_nCompatSymbol = chara->m_nCompatSymbol;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        const cParam& from = chara->m_Param[i];
        // HP and SP keep their maximum apart; the others fight with their
        // value as the character has it, skills included.
        m_Param[i].m_nValue = i <= PARAM_SP ? from.m_nValue : from.m_nNow;
        m_Param[i].m_nNow = from.m_nNow;
        // Every current value is saved here, HP and SP included, although ApplyLand restores only
        // from PARAM_ATK onwards.
        m_nLandFree[i] = from.m_nNow;
    }
    m_Slots = chara->m_Slots;
}

void cBattleChara::ApplyLand(int land, int restore)
{
    if (restore)
        for (int i = PARAM_ATK; i < CHARA_PARAM_COUNT; ++i) m_Param[i].m_nNow = m_nLandFree[i];
    if (land == 0) return;
    // HP and SP modifiers act after the battle instead.
    const cLand& record = g_LandList.At(land);
    for (int i = PARAM_ATK; i < CHARA_PARAM_COUNT; ++i) {
        const int mod = record.m_nParamMod[i];
        if (mod == 0) continue;
        // A percent modifier is taken of the maximum m_nValue, for example PercentRound(40, 25)
        // for a value of 40 and a modifier of 25; the result is then clamped to 0..ParamMax(i).
        const int change = record.m_bParamPercent ? PercentRound(m_Param[i].m_nValue, mod) : mod;
        AddClamp(&m_Param[i].m_nNow, change, 0, ParamMax(i));
    }
}

void cBattleChara::RecoverHpSp()
{
    // Only HP and SP return to their maximum; the other parameters keep any land change.
    m_Param[PARAM_HP].m_nNow = m_Param[PARAM_HP].m_nValue;
    m_Param[PARAM_SP].m_nNow = m_Param[PARAM_SP].m_nValue;
}

cAcqSkill* cBattleChara::GetSlotEntry(int group, int index)
{
    return InSlots(m_Slots, group, index) ? &m_Slots[group][index] : nullptr;
}

cAcqSkill* cBattleChara::GetEquippedEntry()
{
    int group, slot;
    FindEquippedSlotIn(m_Slots, &group, &slot);
    return GetSlotEntry(group, slot);
}

int cBattleChara::GetEquippedSlotGroup() const
{
    // Each of these repeats the same search, so group, index and GetEquippedEntry agree as long as
    // m_Slots is unchanged between the calls.
    int group, slot;
    FindEquippedSlotIn(m_Slots, &group, &slot);
    return group;
}

int cBattleChara::GetEquippedSlotIndex() const
{
    int group, slot;
    FindEquippedSlotIn(m_Slots, &group, &slot);
    return slot;
}

void cBattleChara::WriteBackUses()
{
    if (!m_lpSource) return;
    SKILL_SLOTS& target = m_lpSource->m_Slots;
    for (int g = 0; g < m_Slots.Count(); ++g) {
        for (int j = 0; j < m_Slots[g].Count(); ++j) {
            const cAcqSkill& entry = m_Slots[g][j];
            const cSkill* skill = SkillOfEntry(g, entry);
            // Only counted skills (resource type not 0) are written back, and only where the
            // source still holds the same skill at the same group and index.
            if (!skill || skill->m_nResourceType == 0 || !InSlots(target, g, j)) continue;
            if (target[g][j].m_nSkill == entry.m_nSkill) target[g][j].m_nUses = entry.m_nUses;
        }
    }
    // The source's bonuses are recomputed once the uses have changed.
    m_lpSource->ApplySkillBonuses();
}

int cBattleChara::GetSkillElement(const cSkill& skill) const
{
    // A same-element skill takes the element of the source's weapon of its weapon type; with no
    // source the skill has no element (0).
    if (skill.m_bSameElem) return m_lpSource ? m_lpSource->GetWeaponElement(skill.m_nWeaponType) : 0;
    return skill.m_nElem;
}

int cBattleChara::GetElementRate(int element) const
{
    if (element == 0) return 100;
    // Summed in long long and clamped to 0..999, for example class 150 with armour -200 gives -50
    // and returns 0, and 900 with 200 returns 999.
    long long rate = g_ClassList.At(m_nClass).m_ElemRate.At(element);
    if (m_lpSource) rate += m_lpSource->GetArmorElementValue(element);
    if (rate < 0) return 0;
    return rate > 999 ? 999 : (int)rate;
}

SKILL_EFFECT cBattleChara::GetEffectParams(const cSkill& skill) const
{
    SKILL_EFFECT effect;
    // A weapon's effect needs a weapon; without one the skill shows its own.
    if (skill.m_bSameEffect && m_lpSource && m_lpSource->PickRandomWeapon(skill.m_nWeaponType, &effect))
        return effect;
    effect.nEffect = skill.m_nEffect;
    effect.nEffectAnim = skill.m_nEffectAnim;
    effect.nHue = skill.m_sHue;
    effect.nSaturation = skill.m_sSaturation;
    effect.nBrightness = skill.m_sBrightness;
    effect.nAlpha = skill.m_byAlpha;
    effect.nScale = skill.m_nScale;
    effect.nCharaAnim = skill.m_nCharaAnim;
    effect.nSound = skill.m_nSound;
    return effect;
}

void RenewMapChara(cBattleChara* combatant)
{
    if (g_ArenaBattle.m_bArena) {
        ECSP("RenewMapChara()はトレーニングでは無効！");
        return;
    }
    // Defeat, HP and SP are copied straight to the unit; a combatant with no source changes
    // nothing.
    cChara* unit = combatant->m_lpSource;
    if (!unit) return;
    unit->m_bDefeated = combatant->m_nDefeated;
    unit->m_Param[PARAM_HP].m_nNow = combatant->m_Param[PARAM_HP].m_nNow;
    unit->m_Param[PARAM_SP].m_nNow = combatant->m_Param[PARAM_SP].m_nNow;
    combatant->WriteBackUses();
    if (!combatant->m_nDefeated) return;
    cChara* fallen = g_ArenaBattle.m_lpAFriend;
    // Only a friend is recorded, and only when fallen friends do not revive after the stage, the
    // unit is not a leaving guest and the arena battle has an m_lpAFriend; that record is copied,
    // not the unit.
    if (!combatant->m_bEnemy && !g_System.m_bReviveAfterClear && !IsLeavingGuest(unit) && fallen) {
        cFriend record;
        // A full cFriend copy when the record is one; otherwise only its cChara part goes into the
        // new record.
        if (const cFriend* member = dynamic_cast<const cFriend*>(fallen))
            record = *member;
        else
            static_cast<cChara&>(record) = *fallen;
        record.m_bLeader = 0;
        g_Party.AddToFallen(record);
        // Its roster entry is free again.
        fallen->m_nClass = 0;
    }
    // Every defeated combatant, friend or enemy, leaves the map.
    RemoveUnitFromMap(unit);
}
