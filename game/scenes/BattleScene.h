// The battle scene: one fight between two combatants. This header holds the
// scene's rule side: who acts when, what an action does, what the computer
// chooses, and the members those rules work on. It builds without the
// graphics layer, so the rules run natively; the scene's phases and its
// screen are added to the same class beside it.
#pragma once

#include "game/scenes/BattleAction.h"
#include "model/HasSkill.h"

// Texts shown one after the other.
class cMessageList {
public:
    VECTOR_CLASS<STRING_CLASS> m_Texts;
    int m_nIndex = 0;  // the text shown

    void AddText(const char* text) { m_Texts.push_back(STRING_CLASS(text)); }
    // True, with the index back at 0, once the last text has been passed.
    bool Next();
    void Clear();
    bool Empty() const { return m_Texts.empty(); }
};

class cBattleScene {
public:
    typedef int (cBattleScene::*APPLY_FUNC)(cBattleChara* actor, const cSkill& skill, cBattleChara* target);

    cBattleChara m_First;                 // left, side 0
    cBattleChara m_Second;                // right, side 1
    cBattleChara* m_lpAttacker = nullptr; // the attacking side ("突撃側")
    cBattleChara* m_lpDefender = nullptr; // the intercepting side ("迎撃側")
    cBattleChara* m_lpActing = nullptr;   // whose turn it is
    cBattleChara* m_lpOpponent = nullptr;
    int m_nTime = 0;
    int m_nTotalTime = 0;
    int m_bFirstActs = 0;                 // the first combatant is the one to act
    int m_nLand = 0;
    // The command being carried out.
    int m_nCmdKind = CMDKIND_ATTACK;
    int m_bQuick = 0;                     // the skill list was opened as the Quick list
    int m_nSkillGroup = 0;
    int m_nSkill = 0;
    cAcqSkill* m_lpAcqEntry = nullptr;    // the actor's slot entry of the skill
    cHasSkill* m_lpStockEntry = nullptr;  // the party stock entry of the skill
    cBattleAction m_Action;
    cMessageList m_StatusMsg;             // shown above the target after an action
    cMessageList m_ResultMsg;             // shown at the end
    APPLY_FUNC m_ApplyTable[ACTION_KIND_COUNT];
    int m_bMatchOver = 0;

    cBattleScene();
    ~cBattleScene();
    cBattleScene(const cBattleScene&) = delete;
    cBattleScene& operator=(const cBattleScene&) = delete;

    // Turns and actions.
    void BeginTurn(cBattleChara* combatant);
    void PrepareAction();
    void ExecuteAction();
    void ExecuteAttack(cBattleChara* actor, cBattleChara* target);
    void ExecuteSkill(cBattleChara* actor, const cSkill& skill, cBattleChara* other);
    // Apply handlers by effect kind: 1 when the action took effect, 0 when
    // it missed.
    int ApplyDamage(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyValue(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyGuard(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyTime(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyLand(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    void AddParamMessage(cBattleChara* combatant, int param, int change);
    void LoadBackground();

    // Battle time: 0 nobody acts, 1 the first combatant, 2 the second, 3 time is over.
    int NextActor();
    int AdvanceTime();
    void RebuildActionTimes(int removeCurrent);
    void ShiftTime(int n, cBattleChara* combatant);

    // The computer's choice.
    void ChooseAutoAction(cBattleChara* self, cBattleChara* opponent);
    int ChooseAiAction(cBattleChara* self, cBattleChara* opponent, int quick);
    int CheckAiConditions(cBattleChara* self, const VECTOR_CLASS<cBattleAICond>& conditions, cBattleChara* opponent);
    int CanUseSlotSkill(const cBattleChara* combatant, const cAcqSkill* entry, int quick) const;
    int CanUseStockSkill(const cBattleChara* combatant, const cHasSkill* item) const;

private:
    void ApplyValueChange(cBattleChara* target, int value);
    int RollMiss(cBattleChara* target);
    void PaySkill(cBattleChara* actor, const cSkill& skill);
    cBattleChara* Opposite(const cBattleChara* combatant);
    void SetChoice(int cmdKind, int group, int skill, cAcqSkill* entry);
};

// The battle scene while one exists, else null.
extern cBattleScene* g_lpBattleScene;
// Set when the attacking side acts and cleared by the next time query that
// finds it not acting; kept by the process from one battle to the next.
extern int g_bAttackerActedLatch;

// Lays out the predicted action times of both combatants from time start
// on, and the battle's total time into *total.
void BuildActionTimes(cBattleChara* attacker, cBattleChara* defender, int start, int* total, int land,
                      int removeCurrent, int resetValues);
// Drops the combatant's pending action times, and with removeCurrent the
// last one done at time t.
void PruneActionTimes(cBattleChara* combatant, int t, int removeCurrent);
// Command kind 1 or 2 with a skill the Quick list offers.
int IsQuickSkill(int cmdKind, int group, int skill);
