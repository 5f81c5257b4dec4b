// A skill group and its parts: categories, menu commands, slots with their
// acceptable categories, and the obsolete shop entry of old event actions.
#pragma once

#include "model/Globals.h"
#include "common/Serial.h"
#include "model/Skill.h"

// The index into cSkillList::m_nScene: where the group's skill list may be
// viewed and used.
enum SKILLSCENE {
    SKILLSCENE_FORMATION = 0,        // "編成パート全般"
    SKILLSCENE_FORMATION_STOCK = 1,  // "編成パート「ストック」"
    SKILLSCENE_FORMATION_SHOP = 2,   // "編成パート「ショップ」"
    SKILLSCENE_UNLABELLED = 3,       // no control; keeps its stored value
    SKILLSCENE_MAP = 4,              // "マップパート全般"
    SKILLSCENE_AUTO_MAP = 5,         // "オート戦闘：マップパート「闘う」「待機」「装備」"
    SKILLSCENE_MAP_SKILL = 6,        // "マップパート「スキル」（回復スキルのみ使用可）"
    SKILLSCENE_MAP_STOCK = 7,        // "マップパート「ストック」（回復スキルのみ使用可）"
    SKILLSCENE_BATTLE_SKILL = 8,     // "マニュアル戦闘：戦闘パート「スキル」"
    SKILLSCENE_BATTLE_QUICK = 9,     // "マニュアル戦闘：戦闘パート「クイック」"
    SKILLSCENE_BATTLE_STOCK = 10,    // "マニュアル戦闘：戦闘パート「ストック」"
    SKILLSCENE_COUNT = 11,
};

// m_nSlotType of a group.
enum SLOTTYPE {
    SLOTTYPE_LIMITED = 0,    // "スロット数とカテゴリーの制限有り"
    SLOTTYPE_UNLIMITED = 1,  // "スロット数とカテゴリーの制限無し"
    SLOTTYPE_NONE = 2,       // "スロットなし"
};

class cCateg : public cSerial {
public:
    STRING_CLASS m_strName;
    int m_nSymbol = 0;
    double m_dRate = 0.0;  // share of a random sense increase; 0 takes it out

    cCateg();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
};

class cCmd : public cSerial {
public:
    STRING_CLASS m_strName;
    int m_bEnable = 0;

    cCmd();
    explicit cCmd(const char* name);
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    // Menus remember command numbers, never rows: a switched-off command
    // leaves its menu without renumbering the others.
    static int GetCmdCount(const VECTOR_CLASS<cCmd>& list);
    // The number of the switched-on command at the position; 0 when there
    // is none (after a debug report).
    static int GetCmdNum(int position, const VECTOR_CLASS<cCmd>& list);
    // The row of a command number among the switched-on commands; 0 for a
    // switched-off command and, after a debug report, for a number outside
    // the list.
    static int GetCursorPos(int number, const VECTOR_CLASS<cCmd>& list);
    // The width of the widest switched-on name plus one character; one
    // character when none is switched on.
    static int GetMaxWidth(const VECTOR_CLASS<cCmd>& list, int charWidth);
};

class cAcqCond : public cSerial {
public:
    int m_nCateg = 0;  // index into the group's categories

    cAcqCond();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cSlot : public cSerial {
public:
    int m_bAllCateg = 0;
    VECTOR_CLASS<cAcqCond> m_AcqCondList;
    int m_bShowAllSymbols = 0;
    int m_nEmptySymbol = 0;

    cSlot() { Init(); }
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cShopSkill : public cSerial {
public:
    int m_nGroup = 0;  // index into g_SkillGroupList
    int m_nSkill = 0;  // index into that group's skills
    int m_nExtra1 = 0;
    int m_nExtra2 = 0;

    cShopSkill();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    void Normalize();
};

class cSkillList : public cSerial {
public:
    int m_nNo = 0;
    STRING_CLASS m_strName;
    VECTOR_CLASS<cCateg> m_CategList;
    int m_nSlotType = 0;  // SLOTTYPE
    VECTOR_CLASS<cSlot> m_SlotList;
    int m_nSlotCount = 0;
    int m_bReserve = 0;
    int m_nReserveCount = 0;
    int m_bShowSpInHeader = 0;
    int m_bShowNeedSense = 0;
    int m_bShowSense = 0;
    STRING_CLASS m_strSense;
    int m_nReserved = 0;
    int m_bSameKindMulti = 0;
    int m_bRestoreUseCount = 0;
    int m_bStockUseAsLearn = 0;
    int m_nMoneyVar = 0;  // index into the party variables
    int m_bForgetOnDeath = 0;
    int m_bForgetOnRelease = 0;
    int m_bTestLearnAll = 0;
    int m_bTestStockAll = 0;
    VECTOR_CLASS<int> m_nScene;  // SKILLSCENE_COUNT flags
    VECTOR_CLASS<cCmd> m_CmdMenu;
    int m_bForgetToStock = 0;
    int m_bConfirmLearn = 0;
    int m_bConfirmForget = 0;
    VECTOR_CLASS<cCmd> m_CmdLearn;
    VECTOR_CLASS<cCmd> m_CmdSell;
    VECTOR_CLASS<cCmd> m_CmdForget;
    VECTOR_CLASS<cSkill> m_SkillList;

    cSkillList();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;
    void Normalize();
};
