// The row texts of the class page's senses, resistances and slot lists and
// of the slot lists of a class's own slots and of a skill group. Pure.
//
// Groups, categories and elements can be removed on other pages while a
// class still holds entries for them; such an entry is shown without a
// name rather than looked up out of range.
#pragma once

#include <string>

#include "model/Class.h"

// The name of category c of a category list, empty when there is none.
const char* CategName(const VECTOR_CLASS<cCateg>* categs, int c);
// The categories of skill group g of g_SkillGroupList, null when there is none.
VECTOR_CLASS<cCateg>* GroupCategs(int g);

// "%s - " with the name of skill group g, then "%s%d " for each entry: the
// name of the group's category and the class's sense for it.
void SenseRowText(std::string& text, int g, const VECTOR_CLASS<int>& senses);
// "%s %d": the name of element e of g_System and the class's resistance.
void ElemRateText(std::string& text, int e, int rate);
// A slot list's row: "無制限" for a slot of any category, else "%s " for
// each acquirable category. A category index that is not below the count
// of categs becomes 0 in the slot.
void SlotText(std::string& text, cSlot& slot, const VECTOR_CLASS<cCateg>* categs);
// "%s - " with the name of skill group g, then for each slot: "無制限 " for
// a slot of any category, the names of its acquirable categories, " ". A
// category index that is not below the group's count becomes 0.
void OrgSlotRowText(std::string& text, int g, cOrgSlotList& slots);
