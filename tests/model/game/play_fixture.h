// The small character project with what play adds: three party variables
// (money, scout power, difficulty) bound to a list of common variables, two
// friend records and one enemy record (entry 0 of each table is the empty
// record), and the stock of the one skill group.
#pragma once

#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "tests/model/chara_fixture.h"

class PlayProject : public CharaProject {
protected:
    enum { VAR_MONEY = 1, VAR_SCOUT = 2, VAR_DIFFICULTY = 3 };

    void SetUp() override
    {
        CharaProject::SetUp();
        g_bTestPlayMode = 0;
        VECTOR_CLASS<cPtVal>& vars = g_Database.m_PtValList;
        vars.clear();
        vars.Resize(4);
        SetVariable(VAR_MONEY, "G", 0, 999999);
        SetVariable(VAR_SCOUT, "pt", 0, 100);
        SetVariable(VAR_DIFFICULTY, "", 0, 10);
        g_System.m_nMoneyVal = VAR_MONEY;
        g_System.m_nScoutPowerVal = VAR_SCOUT;
        g_System.m_nDifficultyVal = VAR_DIFFICULTY;
        m_common.Resize(1000);
        BindPartyVariables(vars, m_common);

        g_FriendList.clear();
        g_FriendList.Resize(3);
        g_FriendList[0].m_nClass = 0;
        const char* names[] = {"", "Aoi", "Mei"};
        for (int id = 1; id < 3; ++id) {
            cFriend& f = g_FriendList[id];
            f = SetUpEntry<cFriend>();
            f.m_nId = id;
            f.m_strName = names[id];
            f.m_bRandomName = 0;
        }
        g_EnemyList.clear();
        g_EnemyList.Resize(2);
        g_EnemyList[0].m_nClass = 0;
        g_EnemyList[1] = SetUpEntry<cEnemy>();
        g_EnemyList[1].m_nId = 1;
        m_stock.Resize(1);
        m_stock[0].Resize(g_SkillGroupList[0].m_SkillList.Count());
    }

    // Variable i on common variable i.
    static void SetVariable(int i, const char* unit, int min, int max)
    {
        cPtVal& var = g_Database.m_PtValList[i];
        var.m_sUnit = unit;
        var.m_nGVal = i;
        var.m_nMin = min;
        var.m_nMax = max;
    }

    static cSkill& Skill(int s) { return g_SkillGroupList[0].m_SkillList[s]; }

    // A friend of class 1 as play has it, with these skills in its slots.
    static cFriend FriendHolding(std::initializer_list<int> skills)
    {
        cFriend f = g_FriendList[1];
        int j = 0;
        for (int s : skills) {
            f.m_Slots[0][j].m_nGroup = 0;
            f.m_Slots[0][j].m_nSkill = s;
            ++j;
        }
        f.ApplySkillBonuses();
        return f;
    }

    VECTOR_CLASS<int> m_common;
    SKILL_STOCK m_stock;
    KeepGlobal<cDatabase> m_keepDatabase{g_Database};
};
