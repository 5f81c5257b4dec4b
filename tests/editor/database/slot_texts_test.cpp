// The row texts of the class page's senses, resistances and slot lists and
// of the slot lists of a class's own slots and of a skill group, over two
// skill groups: "剣" with the categories 斬 and 突, "魔" with none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/database/SlotTexts.h"
#include "model/Globals.h"
#include "model/System.h"

namespace t_editor_database_slot_texts_test {

cSlot MakeSlot(int anyCateg, std::vector<int> categs)
{
    cSlot slot;
    slot.m_bAllCateg = anyCateg;
    slot.m_AcqCondList.clear();
    for (int c : categs) {
        cAcqCond cond;
        cond.m_nCateg = c;
        slot.m_AcqCondList.push_back(cond);
    }
    return slot;
}

std::vector<int> Categs(const cSlot& slot)
{
    std::vector<int> out;
    for (const cAcqCond& cond : slot.m_AcqCondList) out.push_back(cond.m_nCateg);
    return out;
}

class SlotTextsTest : public ::testing::Test {
protected:
    VECTOR_CLASS<cSkillList> savedGroups = g_SkillGroupList;
    VECTOR_CLASS<cElem> savedElems = g_System.m_Elem;

    void SetUp() override
    {
        g_SkillGroupList.clear();
        g_SkillGroupList.Resize(2);
        g_SkillGroupList[0].m_strName = "剣";
        g_SkillGroupList[0].m_CategList.Resize(2);
        g_SkillGroupList[0].m_CategList[0].m_strName = "斬";
        g_SkillGroupList[0].m_CategList[1].m_strName = "突";
        g_SkillGroupList[1].m_strName = "魔";
        g_SkillGroupList[1].m_CategList.clear();
        g_System.m_Elem.Resize(2);
        g_System.m_Elem[0].m_strName = "無";
        g_System.m_Elem[1].m_strName = "炎";
    }
    void TearDown() override
    {
        g_SkillGroupList = savedGroups;
        g_System.m_Elem = savedElems;
    }
};

// A group, category or element removed since the class was loaded shows
// its entry without a name.
TEST_F(SlotTextsTest, SenseAndResistanceRowsNameWhatStillExists)
{
    struct {
        int group;
        std::vector<int> senses;
        const char* text;
    } senses[] = {
        {0, {3, 12}, "剣 - 斬3 突12 "},
        {0, {3, 12, 7}, "剣 - 斬3 突12 7 "},
        {1, {}, "魔 - "},
        {5, {4}, " - 4 "},
    };
    for (const auto& c : senses) {
        VECTOR_CLASS<int> values;
        for (int v : c.senses) values.push_back(v);
        std::string text;
        SenseRowText(text, c.group, values);
        EXPECT_EQ(text, c.text) << c.group;
    }
    struct {
        int elem;
        int rate;
        const char* text;
    } elems[] = {{1, 150, "炎 150"}, {0, 0, "無 0"}, {2, 90, " 90"}, {-1, 90, " 90"}};
    for (const auto& c : elems) {
        std::string text;
        ElemRateText(text, c.elem, c.rate);
        EXPECT_EQ(text, c.text) << c.elem;
    }
}

// Both slot lists and the class page's slot row: "無制限" stands for any
// category, each name is followed by a blank, and a category past the
// group's count is shown and kept as category 0.
TEST_F(SlotTextsTest, SlotTextsShowAndStoreOnlyCategoriesOfTheGroup)
{
    struct {
        int anyCateg;
        std::vector<int> categs;
        const VECTOR_CLASS<cCateg>* from;
        const char* text;
        std::vector<int> kept;
    } slots[] = {
        {0, {0, 1}, &g_SkillGroupList[0].m_CategList, "斬 突 ", {0, 1}},
        {1, {0, 1}, &g_SkillGroupList[0].m_CategList, "無制限", {0, 1}},
        {0, {1, 2, -1}, &g_SkillGroupList[0].m_CategList, "突 斬 斬 ", {1, 0, 0}},
        {0, {}, &g_SkillGroupList[0].m_CategList, "", {}},
        {0, {0, 3}, &g_SkillGroupList[1].m_CategList, "  ", {0, 0}},
        {0, {2}, nullptr, " ", {0}},
    };
    for (auto& c : slots) {
        cSlot slot = MakeSlot(c.anyCateg, c.categs);
        std::string text;
        SlotText(text, slot, c.from);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Categs(slot), c.kept) << c.text;
    }

    cOrgSlotList own;
    own.m_SlotList.clear();
    own.m_SlotList.push_back(MakeSlot(0, {0, 1}));
    own.m_SlotList.push_back(MakeSlot(1, {}));
    own.m_SlotList.push_back(MakeSlot(0, {4}));
    struct {
        int group;
        const char* text;
    } rows[] = {{0, "剣 - 斬突 無制限  斬 "}, {1, "魔 -  無制限   "}, {7, " -  無制限   "}};
    for (const auto& c : rows) {
        cOrgSlotList slots = own;
        std::string text;
        OrgSlotRowText(text, c.group, slots);
        EXPECT_EQ(text, c.text) << c.group;
        EXPECT_EQ(Categs(slots.m_SlotList[2]), std::vector<int>{0});
    }
}

}  // namespace t_editor_database_slot_texts_test
