/*
 * Carries out one battle action. ExecuteAction picks the actor from m_bFirstActs and sends an
 * attack or a skill command on. PrepareAction fills m_Action, which every step then reads for hit,
 * critical and value. A skill's effect kind picks a handler from m_ApplyTable; the handler rolls
 * hit and critical, changes HP, guard, time or land, and returns 1 when the action took effect.
 * The skill's cost is paid after its handler returns. g_lpBattleScene points at the scene from its
 * constructor until its destructor.
 */
#include "game/scenes/battle/BattleScene.h"

#include <string>

#include "common/Report.h"
#include "game/Party.h"
#include "game/gfx/GameHelpers.h"
#include "game/scenes/shared/BattleHooks.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Clamp.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/System.h"

// Set by the constructor; the destructor clears it only while it still points at that scene.
cBattleScene* g_lpBattleScene = nullptr;

namespace {

// Sound of a critical hit.
const int SE_CRITICAL = 15;

// The product is formed in 64 bits before SaturateInt narrows it, so a large value cannot wrap to
// a negative one when a critical doubles it.
int Doubled(int v) { return SaturateInt(2LL * v); }

}  // namespace

// Returns false while a text remains and true once past the last, rewinding to 0. With 3 texts,
// index 0 goes to 1 (false), then 2 (false), then 3, which wraps to 0 (true). On an empty list the
// first call returns true.
bool cMessageList::Next()
{
    if (++m_nIndex < m_Texts.Count()) return false;
    m_nIndex = 0;
    return true;
}

// The next list built into it starts from its first text.
void cMessageList::Clear()
{
    m_Texts.clear();
    m_nIndex = 0;
}

// Wraps a member handler as a capture-free lambda, which converts to the plain APPLY_FUNC pointer
// the table holds.
#define APPLY_ENTRY(handler) \
    [](cBattleScene* s, cBattleChara* a, const cSkill& k, cBattleChara* t) { return s->handler(a, k, t); }

// The table is indexed by the skill's effect kind: kinds 0 and 1 deal damage, 2 and 5 change a
// value, 3 guards, 4 shifts time and 6 changes land.
cBattleScene::cBattleScene()
    : m_ApplyTable{APPLY_ENTRY(ApplyDamage), APPLY_ENTRY(ApplyDamage), APPLY_ENTRY(ApplyValue),
                   APPLY_ENTRY(ApplyGuard),  APPLY_ENTRY(ApplyTime),   APPLY_ENTRY(ApplyValue),
                   APPLY_ENTRY(ApplyLand)}
{
    FillPhaseTable();
    g_lpBattleScene = this;
}
#undef APPLY_ENTRY

cBattleScene::~cBattleScene()
{
    ReleaseBattlePictures();
    // The check keeps a scene destroyed after a newer one was built from clearing the newer one's
    // pointer.
    if (g_lpBattleScene == this) g_lpBattleScene = nullptr;
}

// Any pointer that is not m_First, null included, yields m_First.
cBattleChara* cBattleScene::Opposite(const cBattleChara* combatant)
{
    return combatant == &m_First ? &m_Second : &m_First;
}

// Drops the guard that ApplyGuard stacked on this combatant, putting its rate back to the neutral
// 100, and clears the quick flag before the combatant acts.
void cBattleScene::BeginTurn(cBattleChara* combatant)
{
    combatant->m_bQuickUsed = 0;
    combatant->m_bGuard = 0;
    combatant->m_nGuardAmount = 0;
    combatant->m_nGuardRate = 100;
    m_StatusMsg.Clear();
    ++combatant->m_nTurn;
}

// Every execute path calls this before it reads m_Action. The target is always the side that does
// not act.
void cBattleScene::PrepareAction()
{
    cBattleChara* actor = m_bFirstActs ? &m_First : &m_Second;
    m_Action.Set(&m_First, &m_Second, actor, Opposite(actor), m_nLand, m_nCmdKind, m_bQuick, m_nSkillGroup,
                 m_nSkill, m_lpAcqEntry);
}

// A change of -5 adds the parameter's name followed by " - 5". The magnitude is negated in long
// long, so INT_MIN still prints as a positive number. A zero change adds nothing.
void cBattleScene::AddParamMessage(cBattleChara* combatant, int param, int change)
{
    if (change == 0) return;
    std::string text = g_System.m_ParamInfo.At(param).m_Name;
    text += change > 0 ? " + " : " - ";
    text += std::to_string(change > 0 ? (long long)change : -(long long)change);
    m_StatusMsg.AddText(text.c_str());
}

void cBattleScene::LoadBackground()
{
    LoadBattleScreenBackground(this);
}

// ---- execution ----

void cBattleScene::ExecuteAction()
{
    cBattleChara* actor = m_bFirstActs ? &m_First : &m_Second;
    cBattleChara* target = Opposite(actor);
    // Only an attack and the command kinds from CMDKIND_SKILL to CMDKIND_STOCK do anything; other
    // kinds return at once.
    if (m_nCmdKind == CMDKIND_ATTACK)
        ExecuteAttack(actor, target);
    else if (m_nCmdKind >= CMDKIND_SKILL && m_nCmdKind <= CMDKIND_STOCK)
        ExecuteSkill(actor, BattleSkill(m_nSkillGroup, m_nSkill), target);
}

// The actor becomes the compatibility type of the action just worked out.
static void TakeActionCompat(cBattleChara* actor, const cBattleAction& action)
{
    actor->m_nCompatiType = action.m_nCompatiType;
    actor->m_nCompatSymbol = action.m_nCompatSymbol;
}

// On a miss the target shows a miss popup with 0, and the return of 1 makes each caller stop
// before any damage.
int cBattleScene::RollMiss(cBattleChara* target)
{
    if (RandPercent(m_Action.m_nHit)) return 0;
    target->m_Popup.m_nStyle = POPUP_MISS;
    target->m_Popup.Show(0);
    return 1;
}

// PrepareAction must come first, because both the compatibility taken and the hit roll read
// m_Action. A critical marks the target and doubles the value before DealDamage, e.g. 40 becomes
// 80.
void cBattleScene::ExecuteAttack(cBattleChara* actor, cBattleChara* target)
{
    PrepareAction();
    TakeActionCompat(actor, m_Action);
    if (RollMiss(target)) return;
    int value = m_Action.m_nValue;
    if (RandPercent(m_Action.m_nCritical)) {
        target->m_bCritical = 1;
        value = Doubled(value);
        target->m_Popup.m_nStyle = POPUP_CRITICAL;
    } else {
        target->m_Popup.m_nStyle = POPUP_HIT;
    }
    // A normal attack has no side effects.
    m_Action.DealDamage(target, value);
}

void cBattleScene::ExecuteSkill(cBattleChara* actor, const cSkill& skill, cBattleChara* other)
{
    // Weapons and armour never act: such a command does nothing at all.
    if (skill.m_nKind < 0 || skill.m_nKind >= ACTION_KIND_COUNT) return;
    // The target is resolved before PrepareAction fills the action record.
    const int aim = GetActionTarget(actor, m_nCmdKind, m_nSkillGroup, m_nSkill, other);
    PrepareAction();
    TakeActionCompat(actor, m_Action);
    int result = 0;
    // Aim 0 and 1 name the first and second combatant. Aim 2 and 3 call the handler with a null
    // target. Any other aim skips the handler, so the result stays 0.
    if (aim >= 0 && aim <= 3) {
        cBattleChara* target = aim == 0 ? &m_First : aim == 1 ? &m_Second : nullptr;
        result = m_ApplyTable[skill.m_nKind](this, actor, skill, target);
    }
    // A skill is paid for when it took effect. On a miss it is paid too, unless m_bNoCostOnMiss is
    // set.
    if (m_nCmdKind != CMDKIND_ATTACK && (result || !g_System.m_bNoCostOnMiss)) PaySkill(actor, skill);
}

// A skill from the actor's slots uses up one use of its slot entry, which is given the actor's SP
// parameter. A stock skill goes back to the party stock. With neither entry, only an error is
// reported.
void cBattleScene::PaySkill(cBattleChara* actor, const cSkill& skill)
{
    if (m_lpAcqEntry)
        m_lpAcqEntry->UseOne(&actor->m_Param[PARAM_SP]);
    else if (m_lpStockEntry)
        m_lpStockEntry->ReturnToStock(g_Party.m_StockList);
    else
        ECSP("Err リソースの消費に失敗！");
}

int cBattleScene::ApplyDamage(cBattleChara* actor, const cSkill& skill, cBattleChara* target)
{
    // A null target, from aim 2 or 3, returns 0 without a roll. Unlike a plain attack, a critical
    // here plays a sound, and the skill's sub effects follow the damage.
    if (!target || RollMiss(target)) return 0;
    int value = m_Action.m_nValue;
    if (RandPercent(m_Action.m_nCritical)) {
        PlayBattleSE(SE_CRITICAL);
        value = Doubled(value);
        target->m_Popup.m_nStyle = POPUP_CRITICAL;
    } else {
        target->m_Popup.m_nStyle = POPUP_HIT;
    }
    m_Action.DealDamage(target, value);
    m_Action.ApplySubEffects(actor, skill, target);
    return 1;
}

// Recovery heals; a positive value takes HP but never the last one.
void cBattleScene::ApplyValueChange(cBattleChara* target, int value)
{
    // A zero value changes nothing and leaves the popup style as it was.
    if (value < 0) {
        m_Action.DealHeal(target, value);
        target->m_Popup.m_nStyle = POPUP_RECOVERY;
    } else if (value > 0) {
        cParam& hp = target->m_Param[PARAM_HP];
        int change = 0;
        // HP is kept between 1 and its maximum, so this path alone never defeats the target. The
        // popup shows the negated change that AddClampDelta reports.
        AddClampDelta(&hp.m_nNow, -value, 1, hp.m_nValue, &change);
        target->m_Popup.m_nStyle = POPUP_HIT;
        target->m_Popup.Show(-change);
    }
}

int cBattleScene::ApplyValue(cBattleChara* actor, const cSkill& skill, cBattleChara* target)
{
    if (!target || RollMiss(target)) return 0;
    int value = m_Action.m_nValue;
    // The signed value is doubled, so a critical heal grows too, e.g. -20 becomes -40.
    // ApplyValueChange picks the popup style.
    if (RandPercent(m_Action.m_nCritical)) value = Doubled(value);
    ApplyValueChange(target, value);
    m_Action.ApplySubEffects(actor, skill, target);
    return 1;
}

int cBattleScene::ApplyGuard(cBattleChara* actor, const cSkill& skill, cBattleChara* target)
{
    if (!target || RollMiss(target)) return 0;
    // A critical doubles the amount taken off, not the percentage.
    target->m_bGuard = 1;
    const int amount = RandPercent(m_Action.m_nCritical) ? Doubled(skill.m_nEffectValue) : skill.m_nEffectValue;
    target->m_nGuardAmount = SaturateInt((long long)target->m_nGuardAmount + amount);
    // The rate moves by the skill's damage rate minus 100 from the 100 set in BeginTurn. A rate of
    // 70 gives 70, and a second such guard in the same turn gives 40.
    target->m_nGuardRate = SaturateInt((long long)target->m_nGuardRate + skill.m_nDamageRate - 100);
    ApplyValueChange(target, m_Action.m_nValue);
    m_Action.ApplySubEffects(actor, skill, target);
    return 1;
}

int cBattleScene::ApplyTime(cBattleChara* actor, const cSkill& skill, cBattleChara* target)
{
    // Only in time-turn mode does this take effect. It rolls hit alone, with no miss popup, and
    // works on the actor rather than on a target.
    if (g_System.m_nTurnMode != TURNMODE_TIME) return 0;
    if (!RandPercent(m_Action.m_nHit)) return 0;
    ShiftTime(skill.m_nEffectValue, actor);
    actor->m_bQuickUsed = 0;
    // A quick command rebuilds the action times with removeCurrent 0. Otherwise the act value
    // gains 1000 and the current time is removed.
    if (m_nCmdKind == CMDKIND_QUICK) {
        RebuildActionTimes(0);
    } else {
        // The actor acts again at once.
        actor->m_nActValue = SaturateInt((long long)actor->m_nActValue + 1000);
        RebuildActionTimes(1);
    }
    return 1;
}

int cBattleScene::ApplyLand(cBattleChara* actor, const cSkill& skill, cBattleChara* target)
{
    if (!RandPercent(m_Action.m_nHit)) return 0;
    // A power naming no land still counts as taking effect.
    const long long land = (long long)skill.m_nEffectValue - 1;
    if (land < 0 || land >= g_LandList.Count()) return 1;
    m_nLand = (int)land;
    LoadBackground();
    m_First.ApplyLand(m_nLand, 1);
    m_Second.ApplyLand(m_nLand, 1);
    // The new land's battle-time correction counts from now.
    if (g_System.m_nTurnMode == TURNMODE_TIME) RebuildActionTimes(0);
    return 1;
}
