// A small project for the character rules: class 1 with its own level limit
// and parameters, one skill group of three slots, two reserve entries and
// a handful of skills, parameter maxima of 999999, and a fixed random
// sequence per test. Every global comes back as it was afterwards; a
// guarded access out of range fails the test.
#pragma once

#include <gtest/gtest.h>

#include "common/MainWindow.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Random.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "tests/model/Records1Io.h"

class CharaProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_nCloses = g_nMainWindowCloseRequests;
        g_System.SetDefaults();
        for (int i = 0; i < 9; ++i) {
            g_System.m_ParamInfo[i].m_nMax = 999999;
            g_System.m_dStatusRate[i] = 1.0;
        }
        g_System.m_ParamInfo[12].m_nMax = 50;
        g_System.m_nBattleMode = 0;
        g_System.m_bScoutPower = 0;
        g_System.m_bStatusChange = 0;
        g_TestPlay.SetDefaults();

        g_ClassList.clear();
        g_ClassList.Resize(2);
        SetClass(10, 10, 100);

        g_SkillGroupList.clear();
        g_SkillGroupList.Resize(1);
        cSkillList& group = g_SkillGroupList[0];
        group.m_CategList.Resize(2);
        group.m_nSlotType = SLOTTYPE_UNLIMITED;
        group.m_nSlotCount = 3;
        group.m_bReserve = 1;
        group.m_nReserveCount = 2;
        group.m_SkillList.Resize(6);
        for (int s = 0; s < 6; ++s) {
            cSkill& skill = group.m_SkillList[s];
            skill.m_nNo = s;
            skill.m_nNeedSense = 0;
            skill.m_nKind = SKILLKIND_PHYSICAL_ATTACK;
            skill.m_bBattleSkill = 1;
        }
        for (cClass& cls : g_ClassList) cls.Normalize();
        SeedRandom(1);
        ClearRandomSequence();
    }
    void TearDown() override
    {
        ClearRandomSequence();
        EXPECT_EQ(m_nCloses, g_nMainWindowCloseRequests) << "a guarded access went out of range";
    }

    // Class 1: level limit, and the same initial and final value for all nine parameters.
    static void SetClass(int maxLevel, int init, int final)
    {
        cClass& cls = g_ClassList[1];
        cls.m_nMaxLevel = maxLevel;
        for (int i = 0; i < 9; ++i) {
            cls.m_nInitParam[i] = init;
            cls.m_nFinalParam[i] = final;
        }
    }

    // A database entry of class 1, normalised and set up as the game does.
    template <class C>
    static C SetUpEntry()
    {
        C entry;
        entry.m_nClass = 1;
        entry.Normalize();
        entry.SetupStatus(0);
        return entry;
    }

    int m_nCloses = 0;
    KeepGlobal<cSystem> m_keepSystem{g_System};
    KeepGlobal<cTestPlay> m_keepTestPlay{g_TestPlay};
    KeepGlobal<VECTOR_CLASS<cClass>> m_keepClasses{g_ClassList};
    KeepGlobal<VECTOR_CLASS<cSkillList>> m_keepSkills{g_SkillGroupList};
    KeepGlobal<VECTOR_CLASS<cFriend>> m_keepFriends{g_FriendList};
    KeepGlobal<VECTOR_CLASS<cEnemy>> m_keepEnemies{g_EnemyList};
    KeepGlobal<VECTOR_CLASS<cArena>> m_keepArenas{g_ArenaList};
};
