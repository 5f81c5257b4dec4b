// One entry of a skill group: an action, an effect on time or terrain, or an
// equipment type. Element 0 of every group is the group's "no skill" entry.
#pragma once

#include "common/Serial.h"

// m_nKind.
enum SKILLKIND {
    SKILLKIND_PHYSICAL_ATTACK = 0,  // "物理攻撃"
    SKILLKIND_MAGIC_ATTACK = 1,     // "魔法攻撃"
    SKILLKIND_RECOVERY = 2,         // "回復"
    SKILLKIND_DAMAGE_GUARD = 3,     // "ダメージ軽減"
    SKILLKIND_TIME = 4,             // "時間"
    SKILLKIND_SUPPORT = 5,          // "補助"
    SKILLKIND_LAND = 6,             // "地形"
    SKILLKIND_PHYSICAL_WEAPON = 7,  // "物理武器（使用不可）": never an action
    SKILLKIND_MAGIC_WEAPON = 8,     // "魔法武器（使用不可）": never an action
    SKILLKIND_ARMOR = 9,            // "防具（使用不可）": never an action
};

const int SKILL_PARAM_COUNT = 9;

#ifdef QV_GAME
struct SD;

// How a list row of a skill is greyed: never, always, or when the skill is
// not usable in that list.
enum GREYKIND {
    GREYKIND_NEVER = 0,
    GREYKIND_ALWAYS = 1,
    GREYKIND_MAP_SKILL = 2,
    GREYKIND_MAP_STOCK = 3,
    GREYKIND_BATTLE_SKILL = 4,
    GREYKIND_QUICK = 5,
    GREYKIND_BATTLE_STOCK = 6,
};
#endif

class cSkill : public cSerial {
public:
    int m_nReserved = 0;
    int m_nNo = 0;
    int m_bUnused = 0;
    int m_nPrice = 0;
    int m_nStockMax = 0;
    int m_nResourceType = 0;       // 0 "SPを消費", 1 "回数を制限"
    int m_nSpCost = 0;
    int m_nUseCount = 0;
    int m_bUseCountInfinite = 0;
    int m_bStockVanish = 0;
    int m_nCateg = 0;              // index into the group's categories
    int m_nNeedSense = 0;
    int m_nLearnClass = 0;         // index into g_ClassList
    int m_bCannotForget = 0;
    int m_nKind = 0;               // SKILLKIND
    int m_bMapSkill = 0;
    int m_bMapStock = 0;
    int m_bBattleSkill = 0;
    int m_bBattleQuick = 0;
    int m_bBattleStock = 0;
    int m_nTarget = 0;             // 0 "自分", 1 "相手", 2 "時間", 3 "地形"
    int m_nWeaponType = 0;         // 0 "物理武器", 1 "魔法武器"
    int m_nCompatiType = 0;        // index into the compatibility types
    int m_bSameCompatiType = 0;
    int m_nElem = 0;               // index into the system's elements
    int m_nElemValue = 0;
    int m_bSameElem = 0;
    int m_nHitRate = 0;
    int m_bSameHitRate = 0;
    int m_nEffectValue = 0;
    int m_nDamageRate = 0;
    int m_nCriticalRate = 0;
    int m_bAddCritical = 0;
    int m_bNoAbilityEffect = 0;
    int m_nSubEffectA[SKILL_PARAM_COUNT] = {};
    int m_bSubEffectAPercent = 0;
    int m_nSubEffectB[SKILL_PARAM_COUNT] = {};
    int m_bSubEffectBPercent = 0;
    int m_nSpecial = 0;
    int m_nSpecialValue = 0;
    int m_bSortNo = 0;
    double m_dSortNo = 0.0;
    int m_bSameEffect = 0;
    int m_nEffect = 0;
    int m_nCharaAnim = 0;
    int m_nEffectAnim = 0;
    int m_nScale = 0;
    unsigned char m_byAlpha = 0;
    short m_sHue = 0;
    short m_sSaturation = 0;
    short m_sBrightness = 0;
    int m_nLearnRate = 0;
    int m_nLearnRateSenseOld = 0;  // what files before 122 stored; only the upgrade reads it
    double m_dLearnRateSense = 0.0;
    int m_nLearnLvMin = 0;
    int m_nLearnLvMax = 0;
    double m_dLearnLvSense = 0.0;
    int m_nReserved2 = 0;
    int m_nRankMin = 0;
    int m_nRankMax = 0;
    int m_nRarity = 0;
    STRING_CLASS m_strName;
    STRING_CLASS m_strText;
    int m_nSound = 0;
    STRING_CLASS m_strReserved;

    cSkill() { Init(); }

    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    void Normalize();
    void NormalizeClass();
    bool IsActionSkill() const;
    // What one use costs a skill paid with SP.
    int GetSpCost() const { return m_nSpCost; }
#ifdef QV_GAME
    // The shop's price: the price at the system's rate.
    int GetRatedPrice() const;
    // Which side the skill aims at, seen from side: by the target rule.
    int CheckTargetSide(int side) const;
    // Whether a row of the skill is drawn greyed under the grey kind (GREYKIND).
    int IsGreyedIn(int greyKind) const;
    // A row of the skill with the small font: its icons, name, uses or SP
    // cost, and price (0 none, 1 the price, 2 the rated price).
    void DrawRow(SD* surface, int x, int y, int group, int greyKind, int showUses, int usesLeft,
                 int priceMode) const;
    void DrawRowNoPrice(SD* surface, int x, int y, int group, int greyKind, int showUses, int usesLeft) const;
    void DrawName(SD* surface, int x, int y) const;
    // The name in a box of its own width (battle messages).
    void DrawNameBox(SD* surface, int x, int y, int group) const;
#endif
};
