// A held skill: one entry of the party's stock and shop lists, and the rules
// for using a held skill that character slots follow alike.
#pragma once

#include "common/Serial.h"

class cParam;

class cHasSkill : public cSerial {
public:
    int m_nGroup = 0;  // index into g_SkillGroupList
    int m_nSkill = 0;  // skill within the group; 0 = empty entry
    int m_nCount = 0;  // how many are held; 9999 in a shop list means unlimited

    cHasSkill() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int IsValid() const;
    int HasSkill() const;
    int CanUse(int points) const;
    void UseOne(cParam* sp);
    void ReturnToStock(VECTOR_CLASS<VECTOR_CLASS<cHasSkill>>& stockLists) const;
#ifdef QV_GAME
    // The entry's skill as a list row, its count as the uses left.
    void DrawLine(struct SD* surface, int x, int y, int greyKind, int showUses) const;
    // A stock or shop row: the skill's row and, when countShown, the count
    // (none for an unlimited shop entry).
    void DrawStockRow(struct SD* surface, int x, int y, int greyKind, int showUses, int countShown,
                      int priceMode) const;
    void DrawName(struct SD* surface, int x, int y) const;
#endif
};

// The party stock (and the shop inventory): one list per skill group.
typedef VECTOR_CLASS<VECTOR_CLASS<cHasSkill>> SKILL_STOCK;

// A shop entry of this count is never sold out.
const int SHOP_UNLIMITED = 9999;

void SwapHasSkill(cHasSkill& a, cHasSkill& b);

// Index of the first entry holding the skill; -1 when none does.
int FindStockEntry(const VECTOR_CLASS<cHasSkill>& list, int skill);
// Its count; 0 when no entry holds the skill.
int GetStockEntryCount(const VECTOR_CLASS<cHasSkill>& list, int skill);
// Adds delta of the skill (removes for a negative delta), held within
// [0, the skill's maximum number held]. 0 when refused or, adding to a held
// skill, when the count did not move.
int AddToStockList(VECTOR_CLASS<cHasSkill>& list, int group, int skill, int delta);

// The rules of a held skill given by its group, skill and count, shared by
// stock entries and character slots.
int IsHeldSkillValid(int skill, int count);
int CanUseHeldSkill(int group, int skill, int count, int points);
void UseHeldSkill(int group, int skill, int* count, cParam* sp);
