// The character base shared by friend (party) and enemy records: identity,
// class and level, the nine parameters with their growth, senses, skill
// slots and the learning schedule, and the state the game keeps while the
// character is in play. Database entries and the game's save data store
// characters in this one form.
#pragma once

#include "common/Serial.h"
#include "model/HasSkill.h"
#include "model/SkillList.h"

// "HP", "SP", "攻撃", "守備", "魔力", "抵抗", "技能", "反応", "敏捷".
const int CHARA_PARAM_COUNT = 9;
const int CHARA_CURSOR_COUNT = 6;

// One status parameter.
class cParam : public cSerial {
public:
    int m_nParamNo = 0;  // which parameter, 0..8
    int m_nValue = 0;    // the value; for HP and SP the maximum
    int m_nNow = 0;      // remaining HP/SP; for the others the value with skill bonuses

    cParam() {}
    ~cParam() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

// One skill slot (or reserve entry) of a character.
class cAcqSkill : public cSerial {
public:
    int m_nGroup = 0;   // index into g_SkillGroupList
    int m_nSkill = 0;   // skill within the group; 0 = empty
    int m_nUses = 0;    // uses left of a use-limited skill
    int m_bEquip = 0;   // the equipped mark
    cSlot m_Slot;       // which categories the slot accepts

    cAcqSkill() { Init(); }
    ~cAcqSkill() override {}
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
#ifdef QV_GAME
    // The use rules of a held skill, with the uses left as its count.
    int CanUse(int points) const { return CanUseHeldSkill(m_nGroup, m_nSkill, m_nUses, points); }
    void UseOne(cParam* sp) { UseHeldSkill(m_nGroup, m_nSkill, &m_nUses, sp); }
#endif
};

// A character's slots or reserve: one list per skill group.
typedef VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>> SKILL_SLOTS;

// One entry of the learning schedule: a skill learned at a level.
class cLearnSkill : public cSerial {
public:
    int m_nGroup = 0;
    int m_nSkill = 1;
    int m_nLevel = 0;  // "習得LV"

    cLearnSkill()
    {
        cSerial::Init();
        m_nSkill = 1;
    }
    ~cLearnSkill() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

void ResetAcqSkills(VECTOR_CLASS<cAcqSkill>& list);

// value * percent / 100, rounded half away from zero, formed without
// overflow; a result beyond the int range saturates.
int PercentRound(int value, int percent);
// *target + delta clamped into [low, high] (low tested first); returns it.
int AddClamp(int* target, int delta, int low, int high);

#ifdef QV_GAME
// What a weapon lends a skill that shows its weapon's effect: effect
// graphic, effect animation, hue, saturation, value, opacity, scale,
// character animation and sound.
struct SKILL_EFFECT {
    int nEffect = 0;
    int nEffectAnim = 0;
    int nHue = 0;
    int nSaturation = 0;
    int nBrightness = 0;
    int nAlpha = 0;
    int nScale = 0;
    int nCharaAnim = 0;
    int nSound = 0;
};
#endif

#ifdef QV_GAME
class cEvent;
class cPutEnemy;
#endif

class cChara : public cSerial {
public:
    int m_nId = 0;
    STRING_CLASS m_strName;                     // "名前"
    int m_bRandomName = 0;                      // "ランダムで名前を決定"
    int m_nRandomNameList = 0;                  // "ランダム名前リストファイル"
    STRING_CLASS m_strComment;                  // "説明"
    STRING_CLASS m_strTrainingComment;
    int m_bTrainingComment = 0;                 // "トレーニング用の説明"
    int m_bEnemy = 0;                           // 0 friend, 1 enemy
    int m_bLeader = 0;
    int m_nClass = 1;                           // "クラス"; 0 marks an empty record
    int m_nLevel = 1;                           // "レベル"
    int m_nMaxLevel = 0;
    int m_nExp = 0;                             // 100 make one level
    int m_nRandomGrowthTotal = 0;
    int m_nRandomSenseTotal = 0;
    int m_nInitParam[CHARA_PARAM_COUNT] = {};   // "初期値"; 0 = the class's
    int m_nFinalParam[CHARA_PARAM_COUNT] = {};  // "最終値"; 0 = no growth
    int m_nBaseInit[CHARA_PARAM_COUNT] = {};
    int m_nBaseFinal[CHARA_PARAM_COUNT] = {};
    int m_nGrowthRest[CHARA_PARAM_COUNT] = {};  // hundredths carried between levels
    int m_nGrowthSeed[CHARA_PARAM_COUNT] = {};
    VECTOR_CLASS<int> m_GrowthTable[CHARA_PARAM_COUNT];        // hundredths per level
    VECTOR_CLASS<int> m_RandomGrowthTable[CHARA_PARAM_COUNT];  // hundredths per level
    int m_bGrows[CHARA_PARAM_COUNT] = {};
    int m_bRandomGrowth = 0;                    // "ランダム能力値成長"
    int m_bRandomSense = 0;                     // "ランダムセンス上昇"
    int m_bRandomSkill = 0;                     // "ランダムスキル習得"
    int m_nGrowthTiming = 0;                    // "成長時期" -10..10
    int m_nGenVersion = 0;
    cParam m_Param[CHARA_PARAM_COUNT];
    int m_bFixedExp = 0;                        // "獲得EXを固定 →"
    int m_nFixedExp = 0;
    int m_nPartyVar = 1;                        // "撃破時の獲得金"
    int m_nPartyVarAmount = 0;
    int m_nTurnMark1 = 0;
    int m_nTurnMark2 = 0;
    int m_nGameState1 = 0;
    int m_nGameState2 = 0;
    int m_nTurnMark3 = 0;
    int m_bDefeated = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_bHasGroup = 0;
    int m_nGroupNo = 0;
    int m_bHasCharaId = 0;
    int m_nCharaId = 0;
    int m_nGameState3 = 0;
    int m_nGameState4 = 0;
    int m_nGameState5 = 0;
    int m_nCompatiType = 0;
    int m_nCompatSymbol = 0;
    int m_nCursor[CHARA_CURSOR_COUNT] = {};     // (group, row) of map, battle and quick lists
    int m_nArenaLevel = 0;
    VECTOR_CLASS<char> m_ArenaList;             // one byte per arena
    VECTOR_CLASS<VECTOR_CLASS<int>> m_Sense;       // [group][category]
    VECTOR_CLASS<VECTOR_CLASS<int>> m_SenseBase;
    VECTOR_CLASS<VECTOR_CLASS<int>> m_SenseBonus;
    VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>> m_Slots;    // per skill group
    VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>> m_Reserve;  // per skill group
    VECTOR_CLASS<cLearnSkill> m_LearnList;            // "習得スキル"
#ifdef QV_GAME
    // The stage event this unit carries on the map. A run-time link, never
    // stored: a file cannot plant an address.
    cEvent* m_lpCarriedEvent = nullptr;
    // An ally an event put on the map, and whether it joins the party once
    // the stage is cleared. Run-time marks, never stored.
    int m_bEventAlly = 0;
    int m_bJoinsAfterStage = 0;
#endif

    cChara();
    cChara(const cChara& other) = default;
    cChara& operator=(const cChara& other) = default;
    ~cChara() override {}

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    virtual void Init();
#ifdef QV_GAME
    // Rebuilds the character in play from its database entry, keeping its
    // level and experience.
    virtual void Setup();
    virtual void SelectAttackSkill();
#endif

    // Status rules.
    void Normalize();
    void SetupStatus(int bKeepTables);
    void Generate(int bRandomGrowth, int nScout, int bFixed, int bKeep, const cChara& source);
    void ResetBaseStatus();
    void InitGrowthRest(int bFixed, int bKeep);
    void SetLevel(int level, int exp, int bFixed, int bKeep);
    void LevelUp(int bFixed);
    void ApplyStatusRate(const int rates[CHARA_PARAM_COUNT], int bAll);

    // Skill rules.
    void SetupSkillSlots(int bReset);
    int CheckSkillCondition(int group, int skill, int bCheckSense) const;
    int HasSense(int group, int category, int need) const;
    int CanSetSkill(int group, int slot, int skill, int bCheckSense, int bNoDup) const;
    int CanSetSkillInSlot(int group, const cSlot& slot, int skill, int bCheckSense, int bNoDup) const;
    int CanReserveSkill(int group, const cSlot& slot, int category, int need) const;
    int LearnSkill(int group, int skill, int bNoDup);
    void LearnDueSkills(int level);
    void ApplySkillBonuses();
    void CheckEquippedSkill();

#ifdef QV_GAME
    void CacheRandomSums();
    int PickRandomName();
    // HP and SP to their maxima, use-limited skills refilled where their
    // group says so; always 1.
    int RestoreAll();
    int EquipSkill(int group, int index);
    int SelectDefaultSkill();
    // (-1, -1) when nothing is equipped; (0, 0) outside the automatic battle.
    void FindEquippedSlot(int* group, int* slot) const;
    int GetEquippedSlotGroup() const;
    int GetEquippedSlotIndex() const;
    cAcqSkill* GetEquippedEntry();
    // The compatibility type every held weapon of the weapon type shares.
    int GetWeaponCompatiType(int weaponType) const;

    // The marks of a unit in play: placed, fixed, acted, defeated.
    int& Placed() { return m_nTurnMark1; }
    int& Fixed() { return m_nTurnMark2; }
    int& Acted() { return m_nTurnMark3; }
    bool IsAliveOnMap() const { return m_nTurnMark1 != 0 && m_bDefeated == 0; }
    // The cell the unit's move AI chose to go to.
    int& DestX() { return m_nGameState3; }
    int& DestY() { return m_nGameState4; }
    // Set once the enemy unit's move AI has decided in an enemy turn.
    int& EnemyTurnTaken() { return m_nGameState5; }
    // The carried event follows the unit to its cell; 0 when it carries none.
    int SyncCarriedEvent();
    // An enemy unit from its placement on the stage.
    void SetFromPutEnemy(const cPutEnemy& putEnemy);
    void ClearBattleMarks();
    void ResetBattleMarks();
    void ResetTurnState();

    int GetScoutPrice() const;
    int GetRevivePrice() const;
    int GetReleasePrice() const;
    int CalcExpGain(int targetLevel, int bonus, int fixed, int fixedValue) const;
    int AddArenaLevel(int n);
    // Whether an enemy unit can attack with a skill of the kind at all.
    int CanPhysicalAttack() const;
    // Filled slots over all skill groups: more after a level-up means a
    // skill was learned.
    int CountSlotSkills() const;
    int CanMagicAttack() const;
    // Whether the unit has a skill to fight with on the map (always in the
    // manual battle); only the map scene can tell.
    bool FindBattleSkill_OneOver();

    // Over the slotted weapons: physical ones, or magic ones when asked.
    int GetWeaponAverage(int magic) const;
    int GetWeaponSum(int magic) const;
    int GetWeaponAnimKind(int magic) const;
    // The element every one of them shares; 0 when there is none or they differ.
    int GetWeaponElement(int magic) const;
    int PickRandomWeapon(int magic, SKILL_EFFECT* out) const;
    // The attribute values of the slotted armour of the element, summed.
    int GetArmorElementValue(int element) const;
    int IsEquipMarkShown(int group) const;

    // Slots, reserve and stock. A stock is the party's, or null for none.
    int FindSlotOfSkill(int group, int skill) const;
    int TestSkillInGroup(int group, int slot, int skill, int bCheckSense, int bNoDup) const
    {
        return CanSetSkill(group, slot, skill, bCheckSense, bNoDup);
    }
    int SetSlotSkill(int group, int slot, int skill, int bNoDup);
    int SwapSlots(int group, int entryA, int entryB);
    // The same over any two entries of the group's slots and reserve.
    int SwapEntries(int group, cAcqSkill& a, cAcqSkill& b);
    int MoveToReserve(int group, int entry);
    // 0 forgotten (or empty), 1 cannot be forgotten, 2 the stock refused it.
    int ForgetSlot(int group, int slot, int bToStock, SKILL_STOCK* stock);
    void ForgetSkillsOnDeath(SKILL_STOCK* stock);
    void ReturnSkillsOnRelease(SKILL_STOCK* stock);
    int IsSlotRestored(int group, int slot, int bCheck) const;
    // 0 done, 1 the reserve is full, 2 the old skill cannot be forgotten,
    // 3 the stock refused the old skill, 4 the slot refuses the skill.
    int SetSlotFromStock(int group, int slot, int skill, SKILL_STOCK* stock);
    void LearnAllSkills();

    // The character on the screens. useState: the party lists of the menus
    // grey a placed character, the board an acted one.
    void DrawMapChara(struct SD* surface, int x, int y, int useState) const;
    void DrawClassPicture(struct SD* surface, int x, int y, int scale, int alternative) const;
    void DrawStatusWindow(struct SD* surface, int x, int y, int showBase) const;
    // A list of one skill group: the slots, or the reserve, greyed by the
    // grey kind and, given a target slot, by what that slot refuses.
    void DrawSkillList(struct SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind,
                       const cSlot* target, int reserve) const;
    void DrawSkillListPlain(struct SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind) const;
    void DrawSkillListMark(struct SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind) const;
    void DrawSkillListFor(struct SD* surface, int x, int y, int group, int firstRow, int rows, int greyKind,
                          const cSlot* target) const;

    // The remembered (group, row) of the map skill, battle skill and quick
    // lists: 1 when it can stay, else (0, 0) moved to a shown group.
    int RestoreMapSkillCursor(int* group, int* row) const;
    int RestoreBattleSkillCursor(int* group, int* row) const;
    int RestoreQuickCursor(int* group, int* row) const;
#endif

private:
    void RandomGrowth(int nScout);
    void RandomSenseRise(int nScout);
    void RandomSkillAcquisition();
    void GrowOneLevel(int param, int hundredths);
    void AddSkillParamBonus(const cSkill& skill, const int* values, int bPercent);
    int HoldsSkill(int group, int skill) const;
#ifdef QV_GAME
    void AutoEquip();
    void UpdateCompatiType();
    int CanAttackWithKind(int kind) const;
    void ForgetGroupsFlagged(int cSkillList::*flag, SKILL_STOCK* stock);

protected:
    // Whether the slot's skill can be used with the current SP.
    int CanUseSlot(int group, int slot) const;
#endif
};

#ifdef QV_GAME
// The first slot entry with the equipped mark, over the groups and slots in
// order: (-1, -1) when none has it; (0, 0) outside the automatic battle.
void FindEquippedSlotIn(const SKILL_SLOTS& slots, int* group, int* slot);

// Puts one of the skill from the stock into the character's slot; the
// slot's skill goes back to the stock first. 0 when the stock refuses it.
int EquipFromStock(SKILL_STOCK* stock, cChara& chara, int group, int slot, int skill);
#endif

// The upper clamp of parameter i (the lower one is always 0).
int ParamMax(int param);
