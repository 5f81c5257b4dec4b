// What a computer-controlled combatant does in its turn, and whether a held
// or stocked skill can be used in battle (the player's lists ask the same).
#include <vector>

#include "game/Party.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Clamp.h"
#include "model/Globals.h"
#include "model/Random.h"
#include "model/System.h"

namespace {

bool IsEquipmentKind(int kind)
{
    // These kinds are passive; ChooseAiAction skips AI entries naming them.
    return kind == SKILLKIND_PHYSICAL_WEAPON || kind == SKILLKIND_MAGIC_WEAPON || kind == SKILLKIND_ARMOR;
}

// value x 100 / maximum; 0 where there is no maximum to measure against.
double Percent(double value, double maximum) { return maximum == 0 ? 0.0 : value * 100.0 / maximum; }

// Predicted actions not yet taken; AI condition parameter 12 reads it.
int PendingActions(const cBattleChara* c)
{
    int n = 0;
    for (const cActTimeInfo& entry : c->m_ActTimes)
        if (!entry.m_bDone) ++n;
    return n;
}

}  // namespace

int IsQuickSkill(int cmdKind, int group, int skill)
{
    // Only skill and quick commands can be quick; an attack, stock or no command gives 0 whatever
    // the skill.
    if (cmdKind != CMDKIND_SKILL && cmdKind != CMDKIND_QUICK) return 0;
    return BattleSkill(group, skill).m_bBattleQuick != 0;
}

int cBattleScene::CanUseSlotSkill(const cBattleChara* combatant, const cAcqSkill* entry, int quick) const
{
    if (!entry) return 0;
    const cSkill& skill = BattleSkill(entry->m_nGroup, entry->m_nSkill);
    if (skill.m_bUnused) return 0;
    // A quick use needs the skill's quick flag and a normal use needs its battle flag; the SP cost
    // is then judged by the entry against the current SP.
    if (!(quick ? skill.m_bBattleQuick : skill.m_bBattleSkill)) return 0;
    return entry->CanUse(combatant->m_Param[PARAM_SP].m_nNow);
}

int cBattleScene::CanUseStockSkill(const cBattleChara* combatant, const cHasSkill* item) const
{
    if (!item) return 0;
    const cSkill& skill = BattleSkill(item->m_nGroup, item->m_nSkill);
    if (skill.m_bUnused || !skill.m_bBattleStock) return 0;
    // The party must hold at least one of the skill in stock.
    if (g_Party.GetStockCount(item->m_nGroup, item->m_nSkill) <= 0) return 0;
    // Some groups let a stocked skill be used only by who could learn it.
    if (!g_SkillGroupList.At(item->m_nGroup).m_bStockUseAsLearn) return 1;
    // A combatant with no source character fails the learn check and cannot use it.
    return combatant->m_lpSource && combatant->m_lpSource->CheckSkillCondition(item->m_nGroup, item->m_nSkill, 1);
}

void cBattleScene::SetChoice(int cmdKind, int group, int skill, cAcqSkill* entry)
{
    m_nCmdKind = cmdKind;
    m_nSkillGroup = group;
    m_nSkill = skill;
    m_lpAcqEntry = entry;
    // Every choice made here clears the stock entry, so a stocked skill is never left chosen by
    // accident.
    m_lpStockEntry = nullptr;
}

void cBattleScene::ChooseAutoAction(cBattleChara* self, cBattleChara* opponent)
{
    if (!IsAutoBattle()) {
        // A quick action first, then the turn's own action after it.
        if (!self->m_bQuickUsed && ChooseAiAction(self, opponent, 1)) {
            self->m_bQuickUsed = 1;
            return;
        }
        if (ChooseAiAction(self, opponent, 0)) return;
    } else {
        cAcqSkill* entry = self->GetEquippedEntry();
        if (entry && CanUseSlotSkill(self, entry, 0)) {
            SetChoice(CMDKIND_SKILL, self->GetEquippedSlotGroup(), entry->m_nSkill, entry);
            return;
        }
    }
    // When nothing is chosen, the automatic battle does nothing (CMDKIND_NONE) and a manual battle
    // makes a normal attack.
    SetChoice(IsAutoBattle() ? CMDKIND_NONE : CMDKIND_ATTACK, 0, 0, nullptr);
}

int cBattleScene::ChooseAiAction(cBattleChara* self, cBattleChara* opponent, int quick)
{
    std::vector<const cBattleAI*> candidates;
    int topLevel = 0;
    for (const cBattleAI& ai : self->m_BattleAI) {
        // Action 2 entries belong to the quick list and all others to the main list; only the list
        // matching quick is read.
        if ((ai.m_nAction == 2) != (quick != 0)) continue;
        if (!CheckAiConditions(self, ai.m_Cond, opponent)) continue;
        if (ai.m_nAction == 1 || ai.m_nAction == 2) {
            if (IsEquipmentKind(BattleSkill(ai.m_nSkillGroup, ai.m_nSkill).m_nKind)) continue;
            // A quick-list skill without the quick flag is checked as a normal skill use.
            const int listQuick = ai.m_nAction == 2 ? IsQuickSkill(CMDKIND_QUICK, ai.m_nSkillGroup, ai.m_nSkill) : 0;
            if (!CanUseSlotSkill(self, self->GetSlotEntry(ai.m_nSkillGroup, ai.m_nSlot), listQuick)) continue;
        }
        // The automatic battle never chooses a plain attack entry (action 0).
        if (IsAutoBattle() && ai.m_nAction == 0) continue;
        // topLevel rises to the highest level seen; lower-level candidates stay in the vector but
        // are skipped below.
        if (candidates.empty() || ai.m_nPriorityLevel > topLevel) topLevel = ai.m_nPriorityLevel;
        candidates.push_back(&ai);
    }
    // Among the highest priority level, each by the weight of its priority value.
    long long sum = 0;
    for (const cBattleAI* ai : candidates)
        if (ai->m_nPriorityLevel == topLevel) sum += ai->m_nPriorityValue;
    if (sum <= 0) return 0;
    // For example, two top-level entries weighing 30 and 10 give sum 40: r 0..29 picks the first
    // and 30..39 the second. A sum of 0 or less means no choice, and the caller falls back.
    const long long r = Rand() % sum;
    long long reach = 0;
    for (const cBattleAI* ai : candidates) {
        if (ai->m_nPriorityLevel != topLevel) continue;
        reach += ai->m_nPriorityValue;
        if (r >= reach) continue;
        const bool usesSkill = ai->m_nAction == 1 || ai->m_nAction == 2;
        // The AI action number is passed as the command kind, which relies on CMDKIND_ATTACK,
        // CMDKIND_SKILL and CMDKIND_QUICK being 0, 1 and 2.
        SetChoice(ai->m_nAction, ai->m_nSkillGroup, ai->m_nSkill,
                  usesSkill ? self->GetSlotEntry(ai->m_nSkillGroup, ai->m_nSlot) : nullptr);
        return 1;
    }
    return 0;
}

int cBattleScene::CheckAiConditions(cBattleChara* self, const VECTOR_CLASS<cBattleAICond>& conditions,
                                    cBattleChara* opponent)
{
    // Every condition must hold, so an empty list passes.
    for (const cBattleAICond& cond : conditions) {
        const cBattleChara* subject = cond.m_nSubject == 0 ? self : cond.m_nSubject == 1 ? opponent : nullptr;
        double value = 0;
        // A parameter condition (0..12) with a subject other than 0 or 1 is skipped, which counts
        // as met.
        if (cond.m_nParam >= 0 && cond.m_nParam <= 12 && !subject) continue;
        if (cond.m_nParam >= 0 && cond.m_nParam < CHARA_PARAM_COUNT) {
            const cParam& param = subject->m_Param[cond.m_nParam];
            // As a percent, the current value is measured against its maximum: 30 HP of 120 gives
            // 25.
            value = cond.m_bPercent ? Percent(param.m_nNow, param.m_nValue) : param.m_nNow;
        } else if (cond.m_nParam == 9) {
            value = subject->m_nClass;
        } else if (cond.m_nParam == 10) {
            value = subject->m_lpSource ? subject->m_lpSource->m_nLevel : 0;
        } else if (cond.m_nParam == 11) {
            value = subject->m_nTurn;
        } else if (cond.m_nParam == 12) {
            value = PendingActions(subject);
        } else if (cond.m_nParam == 13) {
            // Battle time, as a percent of the total time when asked.
            value = cond.m_bPercent ? Percent(m_nTime, m_nTotalTime) : m_nTime;
        } else if (cond.m_nParam == 14) {
            value = (double)m_nLand + 1;
        }
        // An unknown parameter number leaves the value at 0; the value is truncated before the
        // comparison m_nCmp selects.
        if (!CompareValue(TruncToInt(value), cond.m_nValue, cond.m_nCmp)) return 0;
    }
    return 1;
}
