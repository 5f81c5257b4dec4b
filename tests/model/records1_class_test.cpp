/*
 * Tests the class record (cClass) against a project of three skill groups and three elements,
 * which the fixture builds before each test. They cover the defaults of a new class, round trips
 * and copies, reading old stored versions, and a byte-by-byte match of the stored form against an
 * image assembled here. They also check how Normalize resizes the sense rows, element rates and
 * slot lists and clamps the normal-attack indices. RoundTrip, StoredBytes and ReadStored come from
 * Records1Io; the shown checks show that writing normalises the class first.
 */
#include <gtest/gtest.h>

#include "model/Class.h"
#include "model/Globals.h"
#include "model/System.h"
#include "tests/model/Records1Io.h"

namespace t_model_records1_class_test {

// A project of three skill groups with 2, 0 and 5 categories and 3, 1 and 6
// skills, and three elements.
class ClassTest : public ::testing::Test {
protected:
    // gtest constructs the fixture, and so runs the KeepGlobal initialisers below, before SetUp;
    // they therefore see the globals before these lines replace them.
    void SetUp() override
    {
        // Clearing first makes Resize build three new groups rather than keep entries that earlier
        // code left in the global.
        g_SkillGroupList.clear();
        g_SkillGroupList.Resize(3);
        const int categs[] = {2, 0, 5}, skills[] = {3, 1, 6};
        for (size_t i = 0; i < 3; ++i) {
            g_SkillGroupList[i].m_CategList.Resize(categs[i]);
            g_SkillGroupList[i].m_SkillList.Resize(skills[i]);
        }
        g_System.m_Elem.Resize(3);
    }
    KeepGlobal<VECTOR_CLASS<cSkillList>> m_groups{g_SkillGroupList};
    KeepGlobal<VECTOR_CLASS<cElem>> m_elems{g_System.m_Elem};
};

// Returns the length of each sense row. With the fixture's project this is {2, 0, 5}, one row per
// skill group sized by its category count.
std::vector<size_t> SenseShape(const cClass& c)
{
    std::vector<size_t> shape;
    for (const VECTOR_CLASS<int>& row : c.m_Sense) shape.push_back(row.size());
    return shape;
}

// Normalize runs first so the per-group and per-element lists are sized to the project. Only then
// do indexed writes such as m_Sense[2][4] (the last of row 2's five entries) and m_OrgSlotList[1]
// land inside them.
cClass DistinctClass()
{
    cClass c;
    c.Normalize();
    c.m_nId = 4;
    c.m_nHue = 200;
    c.m_nSaturation = -30;
    c.m_nBrightness = 12;
    c.m_nScale = 150;
    c.m_bFly = 1;
    for (int i = 0; i < CLASS_PARAM_COUNT; ++i) {
        c.m_nInitParam[i] = 10 + i;
        c.m_nFinalParam[i] = 100 * i;
    }
    c.m_Sense[0][1] = 7;
    c.m_Sense[2][4] = 99;
    c.m_ElemRate[2] = 50;
    c.m_nCompatiType = 1;
    c.m_nCompatSymbol = 3;
    c.m_nAttackGroup = 2;
    c.m_nAttackSkill = 5;
    c.m_bNoAttack = 1;
    c.m_OrgSlotList[1].m_bUseOwn = 1;
    c.m_OrgSlotList[1].m_SlotList.Resize(3);
    c.m_strName = "剣士";
    return c;
}

TEST_F(ClassTest, ResetGivesDefaultsAndOneSlotList)
{
    cClass c;
    EXPECT_EQ(1, c.m_nGraphic);
    EXPECT_EQ(200, c.m_nScale);
    EXPECT_EQ(4, c.m_nMove);
    EXPECT_EQ(100, c.m_nExpRate);
    EXPECT_EQ(30, c.m_nMaxLevel);
    EXPECT_EQ(1, c.m_nInitParam[8]);
    EXPECT_EQ(1, c.m_nFinalParam[0]);
    EXPECT_EQ(1, c.m_nAttackSkill);
    EXPECT_EQ((std::vector<size_t>{2, 0, 5}), SenseShape(c));
    EXPECT_EQ((std::vector<int>{100, 100, 100}), std::vector<int>(c.m_ElemRate.begin(), c.m_ElemRate.end()));
    // A new class holds one slot list even though the project has three groups; only normalising
    // resizes it.
    ASSERT_EQ(1u, c.m_OrgSlotList.size());
    EXPECT_EQ(0, c.m_OrgSlotList[0].m_bUseOwn);
    EXPECT_EQ(1u, c.m_OrgSlotList[0].m_SlotList.size());

    // Writing normalises first: one slot list per skill group is stored.
    cClass back = RoundTrip(c);
    EXPECT_EQ(3u, back.m_OrgSlotList.size());
    // The original also has three lists, so the write in RoundTrip normalised c itself and not a
    // copy.
    EXPECT_EQ(3u, c.m_OrgSlotList.size());
}

TEST_F(ClassTest, RoundTripAndCopy)
{
    cClass c = DistinctClass();
    cClass back = RoundTrip(c);
    EXPECT_TRUE(cSerial::IsEqual(&c, &back));
    EXPECT_EQ(99, back.m_Sense[2][4]);
    EXPECT_EQ(3u, back.m_OrgSlotList[1].m_SlotList.size());

    cClass copy;
    copy = c;
    EXPECT_TRUE(cSerial::IsEqual(&copy, &c));
    copy.m_Sense[0][0] = 1;
    EXPECT_FALSE(cSerial::IsEqual(&copy, &c));
}

TEST_F(ClassTest, OldLayouts)
{
    cClass c = DistinctClass();
    const uint32_t marker = 0x0C0FFEE0;
    // FindU32 locates this value in the stored bytes, which marks where the dropped values must be
    // spliced in.
    c.m_nFinalParam[8] = (int)marker;  // the dropped values follow it

    // 35: no colour shifts, no scale (set by the upgrade), no dropped values.
    cClass back;
    ReadStored(back, 35, StoredBytes(c, 35));
    EXPECT_EQ(0, back.m_nHue);
    EXPECT_EQ(200, back.m_nScale);
    EXPECT_EQ(2, back.m_nAttackGroup);
    EXPECT_EQ("剣士", back.m_strName);

    // 34: twelve bytes of dropped values after the final parameters.
    Bytes v34 = StoredBytes(c, 34);
    // The 12 filler bytes are three four-byte words put right after the marker. If the version-34
    // read did not skip them, the attack group and the name would come from the filler.
    v34.insert(v34.begin() + (long)FindU32(v34, marker) + 4, 12, 0xEE);
    cClass old;
    ReadStored(old, 34, v34);
    EXPECT_EQ((int)marker, old.m_nFinalParam[8]);
    EXPECT_EQ(2, old.m_nAttackGroup);
    EXPECT_EQ("剣士", old.m_strName);

    // 15: no normal attack stored; the reset values stay.
    Bytes body = StoredBytes(c, 15);
    // Version 15 is below 35, so it needs the dropped words too. It is also below 16, so it stores
    // no attack group or skill.
    body.insert(body.begin() + (long)FindU32(body, marker) + 4, 12, 0xEE);
    cClass v15;
    ReadStored(v15, 15, body);
    EXPECT_EQ(0, v15.m_nAttackGroup);
    EXPECT_EQ(1, v15.m_nAttackSkill);
    EXPECT_EQ("剣士", v15.m_strName);
}

// The stored form built member by member from the class's member table and
// its version gates; every member holds a value of its own, so two swapped
// or mis-gated members change the bytes.
Bytes ClassImage(const cClass& c, unsigned v)
{
    Bytes b;
    auto I = [&b](int x) { PutU32(b, (uint32_t)x); };
    // Writes the short low byte first. The cast to uint16_t shifts without sign extension, so -30
    // (0xFFE2) yields 0xE2 then 0xFF.
    auto H = [&b](short x) {
        b.push_back((uint8_t)(x & 0xFF));
        b.push_back((uint8_t)((uint16_t)x >> 8));
    };
    I(c.m_nId), I(c.m_nGraphic);
    // Each gate mirrors a version threshold. Version 340 writes the colour shifts and scale but
    // not the compatibility pair, which starts at 341. Version 39 writes the scale but no colour
    // shifts.
    if (v >= 40) H(c.m_nHue), H(c.m_nSaturation), H(c.m_nBrightness);
    if (v >= 36) I(c.m_nScale);
    I(c.m_nMove), I(c.m_bFly), I(c.m_nExpRate), I(c.m_nMaxLevel);
    for (int x : c.m_nInitParam) I(x);
    for (int x : c.m_nFinalParam) I(x);
    if (v < 35) I(0), I(0), I(0);  // the three dropped values
    if (v >= 341) I(c.m_nCompatiType), I(c.m_nCompatSymbol);
    if (v >= 16) I(c.m_nAttackGroup), I(c.m_nAttackSkill);
    if (v >= 116) I(c.m_bNoAttack);
    if (v >= 83) {
        I(c.m_OrgSlotList.Count());
        for (const cOrgSlotList& list : c.m_OrgSlotList) {
            I(list.m_bUseOwn);
            I(list.m_SlotList.Count());
            for (const cSlot& slot : list.m_SlotList) {
                EXPECT_TRUE(slot.m_AcqCondList.empty());
                // The image models only slots with no acquisition conditions, and writes their
                // fourth word as 0.
                I(slot.m_bAllCateg), I(slot.m_bShowAllSymbols), I(slot.m_nEmptySymbol), I(0);
            }
        }
    }
    // After the name, each sense row and the element-rate list is written as a count word followed
    // by its ints.
    PutString(b, c.m_strName.c_str());
    I(c.m_Sense.Count());
    for (const VECTOR_CLASS<int>& row : c.m_Sense) {
        I(row.Count());
        for (int x : row) I(x);
    }
    I(c.m_ElemRate.Count());
    for (int x : c.m_ElemRate) I(x);
    return b;
}

TEST_F(ClassTest, StoredFormFollowsTheMemberTable)
{
    cClass c = DistinctClass();
    c.m_nGraphic = 11;
    c.m_nMove = 6;
    c.m_nExpRate = 120;
    c.m_nMaxLevel = 45;
    // These differ from DistinctClass and from the defaults, so every member holds its own value
    // and a swap shows in the bytes.
    c.m_bNoAttack = 2;
    c.m_OrgSlotList[2].m_bUseOwn = 3;
    c.m_OrgSlotList[2].m_SlotList[0].m_nEmptySymbol = 9;
    // This program writes every version from 35 on (below it, the three
    // dropped values are only ever read).
    for (unsigned version : {461u, 340u, 115u, 82u, 39u, 35u}) {
        SCOPED_TRACE(version);
        const Bytes stored = StoredBytes(c, version);  // normalises c first
        EXPECT_EQ(ClassImage(c, version), stored);
    }
    for (unsigned version : {34u, 15u}) {
        SCOPED_TRACE(version);
        cClass back;
        // The image for 34 and 15 includes the three dropped words. The checks on the last members
        // (the sense rows and element rates) show that the read stayed aligned to the end.
        ReadStored(back, version, ClassImage(c, version));  // every byte taken, none past the end
        EXPECT_EQ(45, back.m_nMaxLevel);
        EXPECT_EQ(c.m_nFinalParam[8], back.m_nFinalParam[8]);
        EXPECT_EQ("剣士", back.m_strName);
        EXPECT_EQ(99, back.m_Sense[2][4]);
        EXPECT_EQ(50, back.m_ElemRate[2]);
    }
}

TEST_F(ClassTest, NormalizeFollowsTheProject)
{
    cClass c = DistinctClass();
    c.m_Sense.Resize(4);  // a fourth row from a larger project
    // Normalize drops the extra fourth row and cuts row 0 from six entries back to two, keeping
    // the 7 at index 1.
    c.m_Sense[0].Resize(6);
    c.Normalize();
    EXPECT_EQ((std::vector<size_t>{2, 0, 5}), SenseShape(c));
    EXPECT_EQ(7, c.m_Sense[0][1]);

    // Growing the elements pads with 100 and shrinking truncates, so {100,100,50} becomes
    // {100,100,50,100} and then {100,100}.
    g_System.m_Elem.Resize(4);
    c.Normalize();
    EXPECT_EQ((std::vector<int>{100, 100, 50, 100}), std::vector<int>(c.m_ElemRate.begin(), c.m_ElemRate.end()));
    g_System.m_Elem.Resize(2);
    c.Normalize();
    EXPECT_EQ((std::vector<int>{100, 100}), std::vector<int>(c.m_ElemRate.begin(), c.m_ElemRate.end()));

    struct Case {
        int group, skill, groupAfter, skillAfter;
    } cases[] = {
        {2, 5, 2, 5}, {2, 6, 2, 1}, {0, 3, 0, 1}, {3, 2, 0, 2}, {3, 3, 0, 1}, {-1, 0, 0, 0}, {1, -1, 1, 1},
    };
    for (const Case& k : cases) {
        c.m_nAttackGroup = k.group;
        c.m_nAttackSkill = k.skill;
        c.Normalize();
        EXPECT_EQ(k.groupAfter, c.m_nAttackGroup) << k.group << "," << k.skill;
        EXPECT_EQ(k.skillAfter, c.m_nAttackSkill) << k.group << "," << k.skill;
    }

    // With no skill group at all nothing is looked up.
    g_SkillGroupList.clear();
    c.m_nAttackGroup = 1;
    c.m_nAttackSkill = 9;
    c.Normalize();
    EXPECT_EQ(0, c.m_nAttackGroup);
    EXPECT_EQ(0u, c.m_Sense.size());
    EXPECT_EQ(0u, c.m_OrgSlotList.size());
}

}  // namespace t_model_records1_class_test
