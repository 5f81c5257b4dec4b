// A battle between friend 1 (the first combatant, side 0, attacking) and
// enemy 1 (the second, side 1) on land 1 of three, in the time mode, with
// every coefficient 1, no damage spread, three elements, three compatibility
// types and the skills of group 0 set as plain physical attacks on the
// opponent. The combatants' parameters are set by each test.
#pragma once

#include <memory>

#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/CompatiType.h"
#include "model/Land.h"
#include "tests/game/game_fixture.h"

class BattleProject : public GameProject {
protected:
    enum { SKILL_COUNT = 10, LAND = 1 };

    void SetUp() override
    {
        GameProject::SetUp();
        cSystem& sys = g_System;
        sys.m_dHitRate = sys.m_dCriticalRate = sys.m_dDamageAtk = sys.m_dDamageDef = 1.0;
        sys.m_nDamageRateMin = sys.m_nDamageRateMax = 100;
        sys.m_nBattleHealRate = 100;
        sys.m_nHpMax = 9999;
        sys.m_bNoEvadeOnGuard = 0;
        sys.m_bNoCostOnMiss = 0;
        sys.m_nNoCompatiMode = 0;
        sys.m_bReviveAfterClear = 0;
        sys.m_nTurnMode = TURNMODE_TIME;
        sys.m_nBattleTime = 30;
        sys.m_nInitActVal[0] = sys.m_nInitActVal[1] = 0;
        sys.m_nAgiRate[0] = sys.m_nAgiRate[1] = 100;
        sys.m_nBaseAgi = 0;
        sys.m_bDefenderWaits = 0;
        sys.m_Elem.clear();
        sys.m_Elem.Resize(3);
        g_Database.m_CompatiTypeList.clear();
        g_Database.m_CompatiTypeList.Resize(3);
        g_LandList.clear();
        g_LandList.Resize(3);
        for (cLand& land : g_LandList) land.m_ElemMod.assign(3, 100);
        cClass& cls = g_ClassList[1];
        cls.m_ElemRate.assign(3, 100);
        cls.m_nAttackGroup = 0;
        cls.m_nAttackSkill = 1;

        VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[0].m_SkillList;
        skills.clear();
        skills.Resize(SKILL_COUNT);
        for (int s = 0; s < SKILL_COUNT; ++s) {
            cSkill& skill = skills[s];
            skill.m_nNo = s;
            skill.m_nNeedSense = 0;
            skill.m_nKind = SKILLKIND_PHYSICAL_ATTACK;
            skill.m_nTarget = 1;
            skill.m_nHitRate = 100;
            skill.m_nCriticalRate = 0;
            skill.m_nDamageRate = 100;
            skill.m_bBattleSkill = 1;
        }

        m_friend = FriendHolding({2, 3, 4});
        m_enemy = g_EnemyList[1];
        g_ArenaBattle = cArenaBattle();
        g_BattleHooks = cBattleHooks();
        g_bAttackerActedLatch = 0;
        m_scene.reset(new cBattleScene);
        First().SetFromFriend(&m_friend);
        First().m_nSide = 0;
        Second().SetFromEnemy(&m_enemy);
        Second().m_nSide = 1;
        m_scene->m_lpAttacker = &First();
        m_scene->m_lpDefender = &Second();
        First().m_bAttacker = 1;
        m_scene->m_nLand = LAND;
        m_scene->m_bFirstActs = 1;
    }
    void TearDown() override
    {
        m_scene.reset();
        GameProject::TearDown();
    }

    cBattleScene& Scene() { return *m_scene; }
    cBattleChara& First() { return m_scene->m_First; }
    cBattleChara& Second() { return m_scene->m_Second; }

    // Maximum and current value of a parameter, its land-free value alike.
    static void SetParam(cBattleChara& c, int param, int value)
    {
        c.m_Param[param].m_nValue = value;
        c.m_Param[param].m_nNow = value;
        c.m_nLandFree[param] = value;
    }
    // The first combatant uses the skill (a skill command) on the second.
    void Command(int skill, int cmdKind = CMDKIND_SKILL, cAcqSkill* entry = nullptr)
    {
        Scene().m_nCmdKind = cmdKind;
        Scene().m_nSkillGroup = 0;
        Scene().m_nSkill = skill;
        Scene().m_lpAcqEntry = entry;
        Scene().m_lpStockEntry = nullptr;
    }
    const cBattleAction& Prepared()
    {
        Scene().PrepareAction();
        return Scene().m_Action;
    }

    cFriend m_friend;
    cEnemy m_enemy;
    std::unique_ptr<cBattleScene> m_scene;
    KeepGlobal<VECTOR_CLASS<cLand>> m_keepLands{g_LandList};
    KeepGlobal<cArenaBattle> m_keepArena{g_ArenaBattle};
    KeepGlobal<cBattleHooks> m_keepHooks{g_BattleHooks};
};
