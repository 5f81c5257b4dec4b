/*
 * Settles the outcome of a battle. BuildResult applies the after-battle recovery to survivors and
 * decides the winner; in the arena it also weighs the wins needed, revivals and, when neither side
 * can act, HP. It fills a message list with the outcome, and AddGains and AddLevelUp extend that
 * list with experience, money, arena rewards and level growth. EndBattle runs once the result has
 * been read: it writes state back to the characters and picks the next scene, which is the map,
 * the ready scene or another arena battle. Throughout, m_First is side A and m_Second is side B of
 * g_ArenaBattle.
 */
#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/Utility.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "model/Arena.h"
#include "model/Clamp.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/Skill.h"
#include "model/Stage.h"
#include "model/System.h"

namespace {

// Terms of the system's text list.
enum {
    TERM_REVIVED = 35,
    TERM_WINS = 36,
    TERM_VICTORY = 37,
    TERM_DEFEATED_ENEMY = 62,
    TERM_FALLEN = 63,
    TERM_NEW_SKILL = 64,
};
// Parameters of the system's parameter list that name result lines.
enum { PARAMNAME_LEVEL = 9, PARAMNAME_EXP = 10, PARAMNAME_ARENA_LEVEL = 12 };
// Skill effect kinds of equipment.
const int SKILLKIND_EQUIP_FIRST = 7;
const int SKILLKIND_EQUIP_LAST = 9;

const char* Term(int n) { return g_System.m_Text.At(n).c_str(); }
const char* ParamName(int n) { return g_System.m_ParamInfo.At(n).m_Name.c_str(); }
const char* PartyVarName(int n) { return g_Database.m_PtValList.At(n).m_sName.c_str(); }

// Adds text as one message after TrimString with mode 1, and adds nothing when the result is
// empty, so a gain block with no lines leaves no blank message.
void AddTrimmed(cMessageList& list, const std::string& text)
{
    STRING_CLASS trimmed(text.c_str());
    TrimString(trimmed, 1);
    if (!trimmed.empty()) list.AddText(trimmed.c_str());
}

// Marks arena m_nNo as cleared, growing the list first: with m_nNo 5 and 3 entries, the list
// becomes 6 long. A missing arena or a negative number does nothing.
void SetArenaCleared(cChara& c, const cArena* arena)
{
    if (!arena || arena->m_nNo < 0) return;
    if (arena->m_nNo >= c.m_ArenaList.Count()) c.m_ArenaList.Resize(arena->m_nNo + 1);
    c.m_ArenaList[arena->m_nNo] = 1;
}

void HealFully(cChara* c)
{
    if (!c) return;
    // Every parameter from PARAM_HP through PARAM_SP goes back to its maximum.
    for (int param = PARAM_HP; param <= PARAM_SP; ++param) c->m_Param[param].m_nNow = c->m_Param[param].m_nValue;
}

// The character takes its combatant's HP, SP and remaining uses.
void TakeOver(cBattleChara& combatant)
{
    cChara* c = combatant.m_lpSource;
    if (!c) return;
    for (int param = PARAM_HP; param <= PARAM_SP; ++param) c->m_Param[param].m_nNow = combatant.m_Param[param].m_nNow;
    combatant.WriteBackUses();
}

// 0 when there is no map scene, which selects the uncleared stage rates.
int StageCleared()
{
    const cMapScene* map = MapScene();
    return map ? map->m_nStageCleared : 0;
}

// The recovery one skill or the land gives to a maximum.
int ShareOf(int maximum, int value, int percent) { return percent ? PercentRound(maximum, value) : value; }

}  // namespace

// Each of HP and SP gains the sum of three sources. Slot skills of the equipment kinds, 7 to 9,
// add their effect A. In auto battle, the equipped entry adds its effect B when it is not of such
// a kind. The land adds its modifier. Each source is a flat amount or, when its percent flag is
// set, a share of the maximum. The sum runs in 64 bits and is saturated to int before it is added.
void cBattleScene::RecoverAfterBattle(cBattleChara& combatant)
{
    const cAcqSkill* equipped = combatant.GetEquippedEntry();
    const cLand& land = g_LandList.At(m_nLand);
    for (int param = PARAM_HP; param <= PARAM_SP; ++param) {
        cParam& value = combatant.m_Param[param];
        long long sum = 0;
        for (const VECTOR_CLASS<cAcqSkill>& group : combatant.m_Slots)
            for (const cAcqSkill& entry : group) {
                // Empty slots hold skill 0 and add nothing.
                if (entry.m_nSkill == 0) continue;
                const cSkill& skill = BattleSkill(entry.m_nGroup, entry.m_nSkill);
                if (skill.m_nKind >= SKILLKIND_EQUIP_FIRST && skill.m_nKind <= SKILLKIND_EQUIP_LAST)
                    sum += ShareOf(value.m_nValue, skill.m_nSubEffectA[param], skill.m_bSubEffectAPercent);
                else if (IsAutoBattle() && &entry == equipped)
                    sum += ShareOf(value.m_nValue, skill.m_nSubEffectB[param], skill.m_bSubEffectBPercent);
            }
        sum += ShareOf(value.m_nValue, land.m_nParamMod[param], land.m_bParamPercent);
        // The lower bound is 1 for HP and 0 for SP; the upper bound is the maximum.
        const int low = param == PARAM_HP ? 1 : 0;
        AddClamp(&value.m_nNow, SaturateInt(sum), low, value.m_nValue);
    }
}

void cBattleScene::BuildResult(cMessageList& result)
{
    // Defeated combatants get no recovery.
    for (cBattleChara* c : {&m_First, &m_Second})
        if (!c->m_nDefeated) RecoverAfterBattle(*c);
    cArenaBattle& arena = g_ArenaBattle;
    const char* firstName = m_First.m_strName.c_str();
    const char* secondName = m_Second.m_strName.c_str();
    int gains = 0;
    int opponentDefeated = 0;
    if (arena.m_bArena) {
        // If both combatants fall, B wins, because aWon needs A to be standing.
        int aWon = m_Second.m_nDefeated != 0 && !m_First.m_nDefeated;
        int bWon = m_First.m_nDefeated != 0;
        // In auto battle, when neither side can use its equipped skill, current HP decides the
        // battle.
        if (!aWon && !bWon && IsAutoBattle()) {
            bool canFight = false;
            for (cBattleChara* c : {&m_First, &m_Second}) {
                const cAcqSkill* entry = c->GetEquippedEntry();
                if (entry && CanUseSlotSkill(c, entry, 0)) canFight = true;
            }
            if (!canFight) {
                const int hpA = m_First.m_Param[PARAM_HP].m_nNow;
                const int hpB = m_Second.m_Param[PARAM_HP].m_nNow;
                // Equal HP goes to the intercepting side.
                aWon = hpA > hpB || (hpA == hpB && !arena.m_bAAttacks);
                // Example: with both at 40 HP and A attacking, B wins.
                bWon = !aWon;
            }
        }
        arena.m_bAWon = aWon;
        arena.m_bBWon = bWon;
        // A win over an opponent with revivals left only reports the revival. No win is counted,
        // no gains are given, and EndBattle sets up the rematch.
        if (aWon && arena.m_nRevive >= 1) {
            result.AddText(BattleFormat("%s%s", secondName, Term(TERM_REVIVED)).c_str());
            return;
        }
        // A need of 0 means a single battle with no win count.
        if (arena.m_nNeedWins == 0) {
            if (aWon || bWon) {
                result.AddText(BattleFormat("%s%s", aWon ? firstName : secondName, Term(TERM_VICTORY)).c_str());
                // A single battle is decided by its one win.
                m_bMatchOver = 1;
            }
            return;
        }
        // Only A's deciding win, with an arena record, brings gains, and it counts as a defeat of
        // the opponent.
        if (aWon) {
            ++arena.m_nAWins;
            if (arena.m_nAWins >= arena.m_nNeedWins) {
                m_bMatchOver = 1;
                if (arena.m_lpArena) {
                    gains = 1;
                    opponentDefeated = 1;
                }
            }
        } else if (bWon) {
            ++arena.m_nBWins;
            if (arena.m_nBWins >= arena.m_nNeedWins) m_bMatchOver = 1;
        }
        // Example with two wins needed: A's first win reads as A with 1 win, and its second reads
        // 2 - 0 with A's victory.
        if (aWon || bWon) {
            const char* winner = aWon ? firstName : secondName;
            if (m_bMatchOver)
                result.AddText(
                    BattleFormat("%d - %d %s%s", arena.m_nAWins, arena.m_nBWins, winner, Term(TERM_VICTORY)).c_str());
            else
                result.AddText(
                    BattleFormat("%s %d%s", winner, aWon ? arena.m_nAWins : arena.m_nBWins, Term(TERM_WINS)).c_str());
        }
    } else {
        // m_First gains whenever it is not defeated, even if m_Second also stands;
        // opponentDefeated then decides whether money is due.
        gains = !m_First.m_nDefeated;
        if (m_Second.m_nDefeated) {
            result.AddText(BattleFormat("%s%s", secondName, Term(TERM_DEFEATED_ENEMY)).c_str());
            opponentDefeated = 1;
            // The defeat flag is set only for an id inside g_Party.m_DefeatFlag.
            if (const cChara* e = m_Second.m_lpSource)
                if (e->m_nId >= 0 && e->m_nId < g_Party.m_DefeatFlag.Count()) g_Party.m_DefeatFlag[e->m_nId] = 1;
        }
        if (m_First.m_nDefeated) result.AddText(BattleFormat("%s%s", firstName, Term(TERM_FALLEN)).c_str());
    }
    if (gains && m_First.m_lpSource && m_Second.m_lpSource) AddGains(result, opponentDefeated);
}

// Adds experience and money as one message, then level growth, then arena rewards. If this
// character has already cleared the arena, the reward and the arena level are cut by the system's
// repeat percentages. A change to the extra variable during the gains refreshes the scout list.
void cBattleScene::AddGains(cMessageList& result, int opponentDefeated)
{
    cChara& c = *m_First.m_lpSource;
    const cChara& e = *m_Second.m_lpSource;
    const cArena* arenaRecord = g_ArenaBattle.m_bArena ? g_ArenaBattle.m_lpArena : nullptr;
    const int revivals = arenaRecord ? arenaRecord->m_nRevive : 0;
    const int cleared = IsArenaCleared(c, arenaRecord);
    const int extraBefore = GetExtraVariable();

    int exp = c.CalcExpGain(e.m_nLevel, opponentDefeated, e.m_bFixedExp, e.m_nFixedExp);
    if (!g_ArenaBattle.m_bArena) {
        exp = PercentRound(exp, StageCleared() ? g_Stage.m_nExpClearedRate : g_Stage.m_nExpRate);
    } else {
        exp = arenaRecord ? cEnemy::GetArenaExpReward(exp, cleared, revivals) : 0;
    }
    // Negative experience from the rates counts as none.
    if (exp < 0) exp = 0;
    std::string lines;
    // A character at its maximum level gets no experience.
    if (c.m_nLevel < c.m_nMaxLevel && exp > 0) {
        // The 64-bit sum is saturated to the range of int.
        c.m_nExp = SaturateInt((long long)c.m_nExp + exp);
        lines += BattleFormat("%s + %d", ParamName(PARAMNAME_EXP), exp);
    }
    if (opponentDefeated) {
        int money = 0;
        if (!g_ArenaBattle.m_bArena)
            money = PercentRound(e.m_nPartyVarAmount, StageCleared() ? g_Stage.m_nMoneyClearedRate : g_Stage.m_nMoneyRate);
        else if (arenaRecord)
            money = cEnemy::GetArenaMoneyReward(e.m_nPartyVarAmount, cleared, revivals);
        if (money > 0) {
            AddPartyVariable(e.m_nPartyVar, money);
            lines += BattleFormat("\n%s + %d", PartyVarName(e.m_nPartyVar), money);
        }
    }
    AddTrimmed(result, lines);

    // Runs after the experience is added, so LevelUp sees it, whether or not the opponent was
    // defeated.
    AddLevelUp(result);

    if (arenaRecord && opponentDefeated) {
        std::string reward;
        int amount = arenaRecord->m_nRewardValue;
        if (cleared) amount = PercentRound(amount, g_System.m_nArenaRepeatReward);
        if (amount > 0) {
            AddPartyVariable(arenaRecord->m_nRewardVar, amount);
            reward += BattleFormat("%s + %d", PartyVarName(arenaRecord->m_nRewardVar), amount);
        }
        int level = arenaRecord->m_nGainLevel;
        if (cleared) level = PercentRound(level, g_System.m_nArenaRepeatLevel);
        if (level > 0) {
            c.AddArenaLevel(level);
            reward += BattleFormat("\n%s + %d", ParamName(PARAMNAME_ARENA_LEVEL), level);
        }
        AddTrimmed(result, reward);
    }
    if (GetExtraVariable() != extraBefore && arenaRecord) g_Party.RefreshScoutList();
}

// Levels the character up from its current experience. If any level is gained, it reports the
// gain, the growth of each shown parameter and any new slot skill. Names are padded to the widest
// of all parameter names, hidden ones included.
void cBattleScene::AddLevelUp(cMessageList& result)
{
    cChara& c = *m_First.m_lpSource;
    // A full copy of the character is the baseline for every difference below.
    const cChara before = c;
    const int skillsBefore = c.CountSlotSkills();
    c.LevelUp(0);
    const int gained = c.m_nLevel - before.m_nLevel;
    if (gained <= 0) return;
    std::string text = BattleFormat("%s + %d", ParamName(PARAMNAME_LEVEL), gained);
    int width = 0;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        const int n = CountMessageChars(ParamName(i));
        if (n > width) width = n;
    }
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        if (!g_System.m_ParamInfo.At(i).m_bShow) continue;
        STRING_CLASS line("\n");
        AppendPadded(line, ParamName(i), width);
        text += line;
        text += BattleFormat(" + %d", c.m_Param[i].m_nValue - before.m_Param[i].m_nValue);
    }
    if (c.CountSlotSkills() > skillsBefore) text += BattleFormat("\n%s", Term(TERM_NEW_SKILL));
    result.AddText(text.c_str());
    // With scout power on, each level gained adds 1 to the extra variable.
    if (g_System.m_bScoutPower) AddExtraVariable(gained);
    // The combatant's maximum HP and SP follow the character's new maximum, and the current values
    // rise by the growth: 50 of 100 HP becomes 62 of 112.
    cParam& hp = m_First.m_Param[PARAM_HP];
    cParam& sp = m_First.m_Param[PARAM_SP];
    hp.m_nValue = c.m_Param[PARAM_HP].m_nValue;
    sp.m_nValue = c.m_Param[PARAM_SP].m_nValue;
    AddClamp(&hp.m_nNow, c.m_Param[PARAM_HP].m_nValue - before.m_Param[PARAM_HP].m_nValue, 1, hp.m_nValue);
    AddClamp(&sp.m_nNow, c.m_Param[PARAM_SP].m_nValue - before.m_Param[PARAM_SP].m_nValue, 0, sp.m_nValue);
}

// Ends the match at once: both characters are healed and RestoreCharaStates(1) is applied.
void cBattleScene::QuitArena()
{
    m_bMatchOver = 1;
    for (cBattleChara* c : {&m_First, &m_Second}) HealFully(c->m_lpSource);
    g_ArenaBattle.RestoreCharaStates(1);
}

// Writes the battle back and picks the next scene. Outside the arena, in auto battle, a character
// whose equipped skill can't be used falls back to SelectDefaultSkill, and the map follows. In the
// arena, a finished match heals both sides, restores the enemy, settles skill use for a win and
// returns to the ready scene; otherwise another battle follows.
void cBattleScene::EndBattle()
{
    cArenaBattle& arena = g_ArenaBattle;
    if (!arena.m_bArena) {
        if (IsAutoBattle())
            for (cBattleChara* c : {&m_First, &m_Second}) {
                const cAcqSkill* entry = c->GetEquippedEntry();
                if (c->m_lpSource && !(entry && CanUseSlotSkill(c, entry, 0))) c->m_lpSource->SelectDefaultSkill();
            }
        RenewMapChara(&m_First);
        RenewMapChara(&m_Second);
        g_SceneManager.m_nNextScene = SCENE_MAP;
        return;
    }
    cChara* c = m_First.m_lpSource;
    if (m_bMatchOver) {
        HealFully(c);
        HealFully(m_Second.m_lpSource);
        arena.RestoreEnemyStates();
        if (arena.m_lpArena && arena.m_bAWon && c) {
            // IsArenaCleared is read before SetArenaCleared below, so it reflects only earlier
            // clears. Mode 1 always keeps the uses spent, and any mode other than 0 or 1 restores
            // the saved states.
            switch (g_System.m_nArenaConsume) {
            case 0:
                // Only the first clear spends the skills.
                if (IsArenaCleared(*c, arena.m_lpArena))
                    arena.RestoreCharaStates(1);
                else
                    m_First.WriteBackUses();
                break;
            case 1:
                m_First.WriteBackUses();
                break;
            default:
                arena.RestoreCharaStates(1);
                break;
            }
            SetArenaCleared(*c, arena.m_lpArena);
        } else {
            arena.RestoreCharaStates(1);
        }
        g_SceneManager.m_nNextScene = SCENE_READY;
        return;
    }
    // A's win over a reviving opponent: A keeps its HP, SP and uses, the opponent is healed with
    // its saved slots, and B attacks next on a newly chosen land.
    if (arena.m_bAWon && arena.m_nRevive >= 1) {
        --arena.m_nRevive;
        TakeOver(m_First);
        if (cChara* opponent = m_Second.m_lpSource) {
            HealFully(opponent);
            opponent->m_Slots = arena.m_SavedBEnemy;
        }
        arena.m_bAAttacks = 0;
        arena.m_nLand = arena.ChooseLand();
        arena.m_bAWon = arena.m_bBWon = 0;
    } else if (arena.m_bAWon || arena.m_bBWon) {
        HealFully(c);
        HealFully(m_Second.m_lpSource);
        arena.RestoreCharaStates(0);
        arena.NextRound(!arena.m_bAAttacks, 1);
    } else {
        TakeOver(m_First);
        TakeOver(m_Second);
        arena.m_bAAttacks = !arena.m_bAAttacks;
        arena.m_nLand = arena.ChooseLand();
        arena.m_bAWon = arena.m_bBWon = 0;
    }
    g_SceneManager.m_nNextScene = SCENE_BATTLE;
}
