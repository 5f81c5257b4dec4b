// Skills on the map: which a unit may fight with or heal with, from its
// slots or from the party stock, which units a skill may aim at, and the
// recovery itself. The battle has checks of its own; these read the
// skill's map flags.
#include "game/Party.h"
#include "game/gfx/GameHelpers.h"
#include "game/scenes/battle/BattleAction.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapScene.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Skill.h"

namespace {

// Neither the empty first skill of a group nor a record that names nothing.
bool IsRealSkill(int skillIndex, const cSkill& skill) { return skillIndex != 0 && skill.m_nNo != 0; }

// This is the current magic (m_nNow), which is the value the heal formula takes.
int CurrentMagic(const cChara* unit) { return unit->m_Param[PARAM_MAG].m_nNow; }

}  // namespace

// Rejects the empty first skill, weapon and armour kinds, and skills without the battle flag. With
// checkUse at zero, SP is not checked, so the list can show skills the unit cannot afford yet.
int cMapScene::IsMapSkillUsable(cChara* unit, cAcqSkill* slot, int checkUse)
{
    const cSkill& skill = BattleSkill(slot->m_nGroup, slot->m_nSkill);
    if (!IsRealSkill(slot->m_nSkill, skill)) return 0;
    if (skill.m_nKind == SKILLKIND_PHYSICAL_WEAPON || skill.m_nKind == SKILLKIND_MAGIC_WEAPON ||
        skill.m_nKind == SKILLKIND_ARMOR)
        return 0;
    if (!skill.m_bBattleSkill) return 0;
    return !checkUse || slot->CanUse(unit->m_Param[PARAM_SP].m_nNow) ? 1 : 0;
}

int cMapScene::IsHealSkillUsable(cChara* unit, cAcqSkill* slot)
{
    const cSkill& skill = BattleSkill(slot->m_nGroup, slot->m_nSkill);
    if (!IsRealSkill(slot->m_nSkill, skill) || skill.m_nKind != SKILLKIND_RECOVERY) return 0;
    // A heal from a slot needs the recovery kind, the map flag and enough current SP for the
    // slot's CanUse.
    return skill.m_bMapSkill && slot->CanUse(unit->m_Param[PARAM_SP].m_nNow) ? 1 : 0;
}

// A stock entry needs a nonzero count, the recovery kind, the map-stock flag and HasSkill. Only
// when its group sets m_bStockUseAsLearn must the unit also meet the skill's learn condition.
int cMapScene::IsHealStockUsable(cChara* unit, cHasSkill* entry)
{
    if (entry->m_nSkill == 0 || entry->m_nCount == 0) return 0;
    const cSkill& skill = BattleSkill(entry->m_nGroup, entry->m_nSkill);
    if (skill.m_nNo == 0 || skill.m_nKind != SKILLKIND_RECOVERY) return 0;
    if (!skill.m_bMapStock || !entry->HasSkill()) return 0;
    if (!g_SkillGroupList.At(entry->m_nGroup).m_bStockUseAsLearn) return 1;
    return unit->CheckSkillCondition(entry->m_nGroup, entry->m_nSkill, 1) ? 1 : 0;
}

int cMapScene::CanSkillTarget(cChara* target, cChara* user, const cSkill* skill)
{
    if (!target || !target->IsAliveOnMap()) return 0;
    const int side = skill->CheckTargetSide(user->m_bEnemy);
    // Any side result other than 0 or 1 rejects the target. Otherwise the target's m_bEnemy must
    // equal it.
    if (side != 0 && side != 1) return 0;
    if (target->m_bEnemy != side) return 0;
    if (skill->m_nKind != SKILLKIND_RECOVERY) return 1;
    const cParam& hp = target->m_Param[PARAM_HP];
    const cParam& sp = target->m_Param[PARAM_SP];
    const int heal = CalcHealValue(CurrentMagic(user), skill->m_nEffectValue, skill->m_nDamageRate,
                                   skill->m_nSubEffectA[PARAM_HP]);
    // A recovery needs something to restore: a positive HP heal while HP is below its m_nValue, or
    // a positive SP effect while SP is below its m_nValue.
    if (heal > 0 && hp.m_nNow < hp.m_nValue) return 1;
    return skill->m_nSubEffectA[PARAM_SP] > 0 && sp.m_nNow < sp.m_nValue ? 1 : 0;
}

int cMapScene::CanSlotSkillTarget(cChara* target, cChara* user, cAcqSkill* slot)
{
    return CanSkillTarget(target, user, &BattleSkill(slot->m_nGroup, slot->m_nSkill));
}

// Each of slot and entry is checked only when given. For a non-recovery skill that passes the
// target check, the result is 1 and nothing is spent.
int cMapScene::UseHealOn(cChara* target, cChara* user, const cSkill* skill, cAcqSkill* slot, cHasSkill* entry)
{
    if (slot && !IsHealSkillUsable(user, slot)) return 0;
    if (entry && !IsHealStockUsable(user, entry)) return 0;
    if (!CanSkillTarget(target, user, skill)) return 0;
    if (skill->m_nKind != SKILLKIND_RECOVERY) return 1;
    if (slot) slot->UseOne(&user->m_Param[PARAM_SP]);
    if (entry) entry->ReturnToStock(g_Party.m_StockList);
    // With m_bNoAbilityEffect set, the user's magic is taken as 0 in the heal formula.
    const int magic = skill->m_bNoAbilityEffect ? 0 : CurrentMagic(user);
    const int hp = CalcHealValue(magic, skill->m_nEffectValue, skill->m_nDamageRate, skill->m_nSubEffectA[PARAM_HP]);
    // A miss still spends the use: the recovery was tried.
    ApplyHeal(target, hp, skill->m_nSubEffectA[PARAM_SP], skill->m_nHitRate, skill->m_nCriticalRate, skill->m_nElem);
    return 1;
}

// Returns 0 on a missed hit roll and changes nothing. The element rate is a percentage from the
// target's class; for example HP 40 at rate 150 gives 40*150/100 = 60, and rate 0 gives 0. The
// product is formed in 64 bits and saturated to int.
int cMapScene::ApplyHeal(cChara* target, int hp, int sp, int hitRate, int critRate, int element)
{
    if (!RandPercent(hitRate)) return 0;
    if (element != 0) {
        const int rate = g_ClassList.At(target->m_nClass).m_ElemRate.At(element);
        hp = SaturateInt((long long)hp * rate / 100);
        sp = SaturateInt((long long)sp * rate / 100);
    }
    // A critical doubles only the HP part.
    if (RandPercent(critRate)) hp = SaturateInt((long long)hp * 2);
    cParam& hpParam = target->m_Param[PARAM_HP];
    cParam& spParam = target->m_Param[PARAM_SP];
    // HP is kept between 1 and its m_nValue, SP between 0 and its m_nValue, so a heal never brings
    // HP to 0.
    AddClamp(&hpParam.m_nNow, hp, 1, hpParam.m_nValue);
    AddClamp(&spParam.m_nNow, sp, 0, spParam.m_nValue);
    return 1;
}
