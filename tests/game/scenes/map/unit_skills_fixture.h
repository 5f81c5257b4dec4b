// The map board with skills to fight and heal with: skill 1 an attack, 2 a
// heal of the user's own side usable from the map skill list and the stock
// (30 points, always hitting, spent from the stock), 3 a magic weapon, 4 an
// attack of two counted uses. Party units hold them in their slots; the
// party stock's first row holds three of the heal. Sounds are recorded.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/Party.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "model/Random.h"
#include "model/Skill.h"
#include "tests/game/scenes/map/map_fixture.h"

class UnitSkills : public MapBoard {
protected:
    enum { SKILL_ATTACK = 1, SKILL_HEAL = 2, SKILL_MAGIC_WEAPON = 3, SKILL_COUNTED = 4 };
    enum { HEAL_POWER = 30, FULL = 100 };

    void SetUp() override
    {
        MapBoard::SetUp();
        cSkill& heal = Skill(SKILL_HEAL);
        heal.m_nKind = SKILLKIND_RECOVERY;
        heal.m_nTarget = 0;
        heal.m_bBattleSkill = 0;
        heal.m_bMapSkill = 1;
        heal.m_bMapStock = 1;
        heal.m_bStockVanish = 1;
        heal.m_nStockMax = 99;
        heal.m_nEffectValue = HEAL_POWER;
        heal.m_nDamageRate = 100;
        heal.m_nHitRate = 100;
        Skill(SKILL_MAGIC_WEAPON).m_nKind = SKILLKIND_MAGIC_WEAPON;
        Skill(SKILL_COUNTED).m_nResourceType = 1;
        Skill(SKILL_COUNTED).m_nUseCount = 2;
        g_System.m_dDamageAtk = 1.0;
        cHasSkill& stock = StockRow(0);
        stock.m_nGroup = 0;
        stock.m_nSkill = SKILL_HEAL;
        stock.m_nCount = 3;
        s_played.clear();
        g_BattleHooks.lpfnPlaySE = [](int n) { s_played.push_back(n); };
        g_Input.At(0) = INPUT_CLASS();
    }
    void TearDown() override
    {
        g_BattleHooks.lpfnPlaySE = nullptr;
        g_Input.At(0) = INPUT_CLASS();
        MapBoard::TearDown();
    }

    // A party unit on the cell with the skills in its first slots, HP and
    // SP full, no magic to add to a heal.
    cChara* Holder(int x, int y, std::initializer_list<int> skills)
    {
        cFriend& member = g_Roster.At(m_nFriends++);
        member = FriendHolding(skills);
        Put(&member, x, y);
        SetLife(&member, FULL, FULL);
        member.m_Param[PARAM_MAG].m_nNow = 0;
        return &member;
    }
    static void SetLife(cChara* unit, int hp, int sp)
    {
        unit->m_Param[PARAM_HP].m_nValue = FULL;
        unit->m_Param[PARAM_SP].m_nValue = FULL;
        unit->m_Param[PARAM_HP].m_nNow = hp;
        unit->m_Param[PARAM_SP].m_nNow = sp;
    }
    static int Hp(const cChara* unit) { return unit->m_Param[PARAM_HP].m_nNow; }
    static int Sp(const cChara* unit) { return unit->m_Param[PARAM_SP].m_nNow; }
    static cAcqSkill& SlotOf(cChara* unit, int row) { return unit->m_Slots.At(0).At(row); }
    static cHasSkill& StockRow(int row) { return g_Party.m_StockList.At(0).At(row); }
    static int LastSound() { return s_played.empty() ? -1 : s_played.back(); }

    static std::vector<int> s_played;
    KeepGlobal<cBattleHooks> m_keepHooks{g_BattleHooks};
};

inline std::vector<int> UnitSkills::s_played;
