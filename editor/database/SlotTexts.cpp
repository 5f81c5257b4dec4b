/*
 * Builds the display texts for skill group sense rows, element resistance rows and slot lists.
 * Names come from g_SkillGroupList and g_System behind index checks, so an index out of range
 * gives an empty name. While building, the slot texts also rewrite out-of-range category indices
 * in the records to 0.
 */
#include "editor/database/SlotTexts.h"

#include "model/Globals.h"
#include "model/System.h"

namespace {

const char* SkillGroupName(int g)
{
    // An index out of range gives an empty name instead of reading past the list.
    return g >= 0 && g < g_SkillGroupList.Count() ? g_SkillGroupList[(size_t)g].m_strName.c_str() : "";
}

// What the record holds afterwards is what the row shows.
void KeepCategInGroup(cAcqCond& cond, const VECTOR_CLASS<cCateg>* categs)
{
    const int count = categs ? categs->Count() : 0;
    // With no list the count is 0, so every index resets to 0, and CategName then still returns an
    // empty name for it.
    if (cond.m_nCateg < 0 || cond.m_nCateg >= count) cond.m_nCateg = 0;
}

}  // namespace

const char* CategName(const VECTOR_CLASS<cCateg>* categs, int c)
{
    return categs && c >= 0 && c < categs->Count() ? (*categs)[(size_t)c].m_strName.c_str() : "";
}

VECTOR_CLASS<cCateg>* GroupCategs(int g)
{
    return g >= 0 && g < g_SkillGroupList.Count() ? &g_SkillGroupList[(size_t)g].m_CategList : nullptr;
}

void SenseRowText(std::string& text, int g, const VECTOR_CLASS<int>& senses)
{
    const VECTOR_CLASS<cCateg>* categs = GroupCategs(g);
    text = std::string(SkillGroupName(g)) + " - ";
    // The position in senses is used as the category index, so senses beyond the group's
    // categories print with no name.
    for (int j = 0; j < senses.Count(); ++j)
        text += std::string(CategName(categs, j)) + std::to_string(senses[(size_t)j]) + " ";
}

void ElemRateText(std::string& text, int e, int rate)
{
    const VECTOR_CLASS<cElem>& elems = g_System.m_Elem;
    const char* name = e >= 0 && e < elems.Count() ? elems[(size_t)e].m_strName.c_str() : "";
    text = std::string(name) + " " + std::to_string(rate);
}

void SlotText(std::string& text, cSlot& slot, const VECTOR_CLASS<cCateg>* categs)
{
    text.clear();
    if (slot.m_bAllCateg) {
        text = "無制限";
        return;
    }
    for (cAcqCond& cond : slot.m_AcqCondList) {
        KeepCategInGroup(cond, categs);
        text += std::string(CategName(categs, cond.m_nCateg)) + " ";
    }
}

void OrgSlotRowText(std::string& text, int g, cOrgSlotList& slots)
{
    const VECTOR_CLASS<cCateg>* categs = GroupCategs(g);
    text = std::string(SkillGroupName(g)) + " - ";
    for (cSlot& slot : slots.m_SlotList) {
        if (slot.m_bAllCateg) text += "無制限 ";
        for (cAcqCond& cond : slot.m_AcqCondList) {
            KeepCategInGroup(cond, categs);
            // Names within one slot are joined with no separator; the space after each slot
            // separates the slots.
            text += CategName(categs, cond.m_nCateg);
        }
        text += " ";
    }
}
