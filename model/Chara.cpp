/*
 * Writes and reads a character and its parts (status parameters, slot entries and learning
 * entries) and resets them to their defaults. cChara::Init resets class, level, party variable and
 * arena level. It rebuilds the nine parameters, each numbered by its index, and empties the arena
 * list, senses, slots, reserve and learning schedule. Unlike the part types, it does not call
 * cSerial::Init, so the growth arrays, name strings and play marks keep what they held.
 * ResetAcqSkills reinitialises every entry of one slot list in place.
 */
#include "model/Chara.h"

int cParam::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cParam> w(this, mode, other, file, version);
    w.Value(&cParam::m_nParamNo);
    w.Value(&cParam::m_nValue);
    w.Value(&cParam::m_nNow);
    return w.Result();
}

void cAcqSkill::Init()
{
    cSerial::Init();
    // The qualified call runs cSerial's reset, not any override in cSlot. The two flags are set
    // afterwards so that the reset cannot clear them.
    m_Slot.cSerial::Init();
    m_Slot.m_bAllCateg = 1;
    m_Slot.m_bShowAllSymbols = 1;
}

int cAcqSkill::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cAcqSkill> w(this, mode, other, file, version);
    w.Value(&cAcqSkill::m_nGroup);
    w.Value(&cAcqSkill::m_nSkill);
    w.Value(&cAcqSkill::m_nUses);
    w.Value(&cAcqSkill::m_bEquip);
    // The slot is stored as a nested record after the entry's four values.
    w.Record(&cAcqSkill::m_Slot);
    return w.Result();
}

int cLearnSkill::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cLearnSkill> w(this, mode, other, file, version);
    w.Value(&cLearnSkill::m_nGroup);
    w.Value(&cLearnSkill::m_nSkill);
    w.Value(&cLearnSkill::m_nLevel);
    return w.Result();
}

void ResetAcqSkills(VECTOR_CLASS<cAcqSkill>& list)
{
    // The entries are taken by reference, so each one is reset where it stands; an empty list is
    // left unchanged.
    for (cAcqSkill& entry : list) entry.Init();
}

// Unlike cArena and cAcqSkill, the constructor does not call Init; a new character holds only the
// member initializer values.
cChara::cChara() {}

void cChara::Init()
{
    m_nClass = 1;
    m_nLevel = 1;
    m_nPartyVar = 1;
    m_nArenaLevel = 0;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        // Each parameter is reset first and then given its index, so m_nParamNo matches its
        // position 0..8 in the array.
        m_Param[i].cSerial::Init();
        m_Param[i].m_nParamNo = i;
    }
    m_ArenaList.clear();
    m_Sense.clear();
    m_SenseBase.clear();
    m_SenseBonus.clear();
    m_Slots.clear();
    m_Reserve.clear();
    m_LearnList.clear();
}

// The stored order is not the declaration order: the strings and vectors
// come last, and the compatibility values precede the reward fields.
int cChara::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cChara> w(this, mode, other, file, version);
    // The order of these calls is the stored layout, so moving one would make data written earlier
    // load into the wrong fields.
    w.Value(&cChara::m_nId);
    w.Value(&cChara::m_bRandomName);
    w.Value(&cChara::m_nRandomNameList, Since(88));
    w.Value(&cChara::m_bEnemy);
    w.Value(&cChara::m_bLeader);
    w.Value(&cChara::m_nClass);
    w.Value(&cChara::m_nLevel);
    w.Value(&cChara::m_nMaxLevel);
    w.Value(&cChara::m_nExp);
    w.Value(&cChara::m_nRandomGrowthTotal, Since(423));
    w.Value(&cChara::m_nRandomSenseTotal, Since(423));
    w.Array(&cChara::m_nInitParam);
    w.Array(&cChara::m_nFinalParam);
    w.Array(&cChara::m_nBaseInit);
    w.Array(&cChara::m_nBaseFinal);
    w.Array(&cChara::m_nGrowthRest);
    w.Array(&cChara::m_nGrowthSeed, Since(73));
    w.Array(&cChara::m_bGrows);
    w.Value(&cChara::m_bRandomGrowth);
    w.Value(&cChara::m_bRandomSense, Since(214));
    w.Value(&cChara::m_bRandomSkill);
    w.Value(&cChara::m_nGrowthTiming, Since(70));
    w.Value(&cChara::m_nGenVersion, Since(232));
    // The nine parameter records are stored here, among the play-state values, not together with
    // the parameter arrays above.
    w.Records(&cChara::m_Param, Since(4));
    w.Value(&cChara::m_nTurnMark1);
    w.Value(&cChara::m_nTurnMark2, Since(96));
    w.Value(&cChara::m_nGameState1, Since(96));
    w.Value(&cChara::m_nGameState2, Since(96));
    w.Value(&cChara::m_nTurnMark3);
    w.Value(&cChara::m_bDefeated);
    w.Value(&cChara::m_nX);
    w.Value(&cChara::m_nY);
    w.Value(&cChara::m_bHasGroup, Since(45));
    w.Value(&cChara::m_nGroupNo);
    w.Value(&cChara::m_bHasCharaId, Since(52));
    w.Value(&cChara::m_nCharaId, Since(52));
    w.Value(&cChara::m_nGameState3);
    w.Value(&cChara::m_nGameState4);
    w.Value(&cChara::m_nGameState5);
    w.Value(&cChara::m_nCompatiType, Since(99));
    w.Value(&cChara::m_nCompatSymbol, Since(341));
    w.Value(&cChara::m_bFixedExp, Since(34));
    w.Value(&cChara::m_nFixedExp, Since(34));
    w.Value(&cChara::m_nPartyVar, Since(86));
    w.Value(&cChara::m_nPartyVarAmount, Since(86));
    w.Array(&cChara::m_nCursor);
    w.Value(&cChara::m_nArenaLevel, Since(421));
    // The arena list is stored as a raw byte vector right after the arena level.
    w.RawVector(&cChara::m_ArenaList, Since(421));
    w.String(&cChara::m_strName);
    w.String(&cChara::m_strComment);
    w.String(&cChara::m_strTrainingComment, Since(422));
    w.Value(&cChara::m_bTrainingComment, Since(422));
    // The two growth table arrays, nine int vectors each, come after the strings.
    w.RawVectorArray(&cChara::m_GrowthTable);
    w.RawVectorArray(&cChara::m_RandomGrowthTable, Since(69));
    w.IntVectors(&cChara::m_Sense);
    w.IntVectors(&cChara::m_SenseBase, Since(231));
    w.IntVectors(&cChara::m_SenseBonus, Since(231));
    w.Vector(&cChara::m_Slots);
    w.Vector(&cChara::m_Reserve);
    w.Vector(&cChara::m_LearnList);
    return w.Result();
}
