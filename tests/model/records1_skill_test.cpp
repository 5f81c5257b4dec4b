#include <gtest/gtest.h>

#include "model/Class.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Skill.h"
#include "model/System.h"
#include "tests/model/Records1Io.h"

namespace t_model_records1_skill_test {

class SkillTest : public ::testing::Test {
protected:
    KeepGlobal<VECTOR_CLASS<cCompatiType>> m_compati{g_Database.m_CompatiTypeList};
    KeepGlobal<VECTOR_CLASS<cElem>> m_elems{g_System.m_Elem};
    KeepGlobal<VECTOR_CLASS<cClass>> m_classes{g_ClassList};
};

cSkill DistinctSkill()
{
    cSkill s;
    s.m_nReserved = 7;
    s.m_nNo = 3;
    s.m_bUnused = 1;
    s.m_nPrice = 1200;
    s.m_nKind = SKILLKIND_MAGIC_ATTACK;
    s.m_nTarget = 1;
    s.m_nWeaponType = 1;
    s.m_nCompatiType = 1;
    s.m_nElemValue = -40;
    s.m_nEffectValue = -999999;
    for (int i = 0; i < SKILL_PARAM_COUNT; ++i) {
        s.m_nSubEffectA[i] = i * 3 - 10;
        s.m_nSubEffectB[i] = 100 + i;
    }
    s.m_dSortNo = 12.34;
    s.m_byAlpha = 128;
    s.m_sHue = 359;
    s.m_sSaturation = -255;
    s.m_sBrightness = 17;
    s.m_nLearnRateSenseOld = 4;
    s.m_dLearnRateSense = 0.5;
    s.m_dLearnLvSense = 1.5;
    s.m_nReserved2 = 9;
    s.m_nRarity = 100;
    s.m_strName = "炎の剣";
    s.m_strText = "line1\r\nline2";
    s.m_nSound = 5;
    s.m_strReserved = "r";
    return s;
}

TEST_F(SkillTest, DefaultSkillIsStoredIn327BytesWithItsDefaults)
{
    cSkill skill;
    Bytes bytes = StoredBytes(skill);
    ASSERT_EQ(327u, bytes.size());
    // Every non-zero byte of a default skill: the defaults and the three
    // empty strings' length words; all else is zero.
    struct { size_t offset; uint32_t value; } u32s[] = {
        {16, 99}, {28, 50}, {36, 1}, {44, 1}, {68, 1}, {108, 100}, {120, 100}, {240, 1}, {244, 1},
        {248, 1}, {252, 200}, {311, 1}, {315, 1}, {319, 1}, {323, 1},
    };
    Bytes expected(327, 0);
    for (auto& v : u32s) std::memcpy(&expected[v.offset], &v.value, 4);
    expected[256] = 255;  // opacity, one byte
    EXPECT_EQ(expected, bytes);

    skill.m_strName = "炎の剣";  // three 2-byte characters
    EXPECT_EQ(334u, StoredBytes(skill).size());
}

TEST_F(SkillTest, RoundTripKeepsEveryMember)
{
    cSkill skill = DistinctSkill();
    cSkill back = RoundTrip(skill);
    EXPECT_TRUE(cSerial::IsEqual(&skill, &back));
    EXPECT_EQ("line1\r\nline2", back.m_strText);  // the editor keeps carriage returns

    cSkill copy(skill);
    EXPECT_TRUE(cSerial::IsEqual(&copy, &skill));
    copy.m_strReserved = "x";
    EXPECT_FALSE(cSerial::IsEqual(&copy, &skill));
}

// Files of modern layouts, written as that release did, then upgraded.
TEST_F(SkillTest, UpgradesOnRead)
{
    struct Case {
        unsigned version;
        int kind;
        double learnRateSense;
        int weaponType;
    } cases[] = {
        {260, SKILLKIND_ARMOR, 0.5, 0},          // magic weapon became armour
        {261, SKILLKIND_MAGIC_WEAPON, 0.5, 1},   // stored kind and weapon type kept
        {460, SKILLKIND_MAGIC_WEAPON, 0.5, 1},
        {122, SKILLKIND_ARMOR, 0.5, 0},          // stored double kept
        {121, SKILLKIND_ARMOR, 4.0, 0},          // double from the old int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cSkill skill = DistinctSkill();
        skill.m_nKind = SKILLKIND_MAGIC_WEAPON;
        skill.m_nWeaponType = 1;
        Bytes body = StoredBytes(skill, c.version);
        cSkill back;
        back.m_nWeaponType = 1;  // a value the upgrade must clear below 261
        ReadStored(back, c.version, body);
        EXPECT_EQ(c.kind, back.m_nKind);
        EXPECT_DOUBLE_EQ(c.learnRateSense, back.m_dLearnRateSense);
        EXPECT_EQ(c.weaponType, back.m_nWeaponType);
    }
    // A kind other than 8 is not touched by the armour upgrade.
    cSkill weapon = DistinctSkill();
    weapon.m_nKind = SKILLKIND_PHYSICAL_WEAPON;
    EXPECT_EQ(SKILLKIND_PHYSICAL_WEAPON, RoundTrip(weapon, 200).m_nKind);

    // Members that old files lack get their values even over a used record.
    cSkill old = DistinctSkill();
    Bytes body = StoredBytes(old, 78);
    cSkill back;
    back.m_nDamageRate = 5;
    ReadStored(back, 78, body);
    EXPECT_EQ(100, back.m_nDamageRate);
}

// Layouts with dropped members: built from a newer layout with the dropped
// bytes put where old releases stored them.
TEST_F(SkillTest, OldLayoutsWithDroppedMembers)
{
    const uint32_t marker = 0x5A5A1234;  // m_nLearnRate, right after the dropped values
    cSkill skill = DistinctSkill();
    skill.m_nLearnRate = (int)marker;
    skill.m_nScale = 150;

    // 39 and 38 both store the colour shifts; 38 adds two values after them.
    Bytes v39 = StoredBytes(skill, 39);
    Bytes v38 = v39;
    v38.insert(v38.begin() + (long)FindU32(v38, marker), 8, 0xEE);
    for (unsigned version : {38u, 39u}) {
        SCOPED_TRACE(version);
        cSkill back;
        ReadStored(back, version, version == 38 ? v38 : v39);
        EXPECT_EQ(359, back.m_sHue);
        EXPECT_EQ(-255, back.m_sSaturation);
        EXPECT_EQ(17, back.m_sBrightness);
        EXPECT_EQ((int)marker, back.m_nLearnRate);
        EXPECT_EQ(150, back.m_nScale);
        EXPECT_EQ("r", back.m_strReserved);
    }

    // 37 has no colour shifts: the dropped values follow the opacity, and
    // 35 lacks the scale too, which the upgrade sets.
    for (unsigned version : {37u, 35u}) {
        SCOPED_TRACE(version);
        Bytes body = StoredBytes(skill, version);
        body.insert(body.begin() + (long)FindU32(body, marker), 8, 0xEE);
        cSkill back;
        back.m_sHue = 12;
        ReadStored(back, version, body);
        EXPECT_EQ(12, back.m_sHue);
        EXPECT_EQ(128, back.m_byAlpha);
        EXPECT_EQ((int)marker, back.m_nLearnRate);
        EXPECT_EQ(version == 35 ? 200 : 150, back.m_nScale);
    }

    // 4 stores a string where the sound index stands now (and the two
    // dropped values as every file before 39).
    Bytes v4 = StoredBytes(skill, 4);
    v4.insert(v4.begin() + (long)FindU32(v4, marker), 8, 0xEE);
    Bytes old;
    PutString(old, "old.wav");
    v4.insert(v4.end() - 6, old.begin(), old.end());  // before m_strReserved ("r")
    cSkill back;
    ReadStored(back, 4, v4);
    EXPECT_EQ(1, back.m_nSound);
    EXPECT_EQ("r", back.m_strReserved);
    EXPECT_EQ(skill.m_strText, back.m_strText);
}

TEST_F(SkillTest, IndicesOutsideTheirListsBecomeZeroOnReadAndWrite)
{
    g_Database.m_CompatiTypeList.Resize(3);
    g_System.m_Elem.Resize(2);
    struct Case {
        int compati, elem, compatiAfter, elemAfter;
    } cases[] = {
        {-1, -1, 0, 0}, {3, 2, 0, 0}, {2, 1, 2, 1}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compati);
        cSkill skill;
        skill.m_nCompatiType = c.compati;
        skill.m_nElem = c.elem;
        Bytes body = StoredBytes(skill);
        EXPECT_EQ(c.compatiAfter, skill.m_nCompatiType);  // write normalised first
        EXPECT_EQ(c.elemAfter, skill.m_nElem);
        EXPECT_EQ((uint32_t)c.compatiAfter, U32At(body, 88));

        // Stored out of range (as a damaged or older project may hold).
        std::memcpy(&body[88], &c.compati, 4);
        std::memcpy(&body[96], &c.elem, 4);
        cSkill back;
        ReadStored(back, DATA_VERSION, body);
        EXPECT_EQ(c.compatiAfter, back.m_nCompatiType);
        EXPECT_EQ(c.elemAfter, back.m_nElem);
    }
}

TEST_F(SkillTest, LearningClassIsClampedOnlyByNormalizeClass)
{
    g_ClassList.Resize(2);
    cSkill skill;
    skill.m_nLearnClass = 2;
    cSkill back = RoundTrip(skill);
    EXPECT_EQ(2, back.m_nLearnClass);  // the class list loads after the skills
    back.NormalizeClass();
    EXPECT_EQ(0, back.m_nLearnClass);
    back.m_nLearnClass = 1;
    back.NormalizeClass();
    EXPECT_EQ(1, back.m_nLearnClass);
    back.m_nLearnClass = -1;
    back.NormalizeClass();
    EXPECT_EQ(0, back.m_nLearnClass);
}

TEST(SkillAction, IsActionSkill)
{
    struct Case {
        int no, kind, battleSkill;
        bool action;
    } cases[] = {
        {1, SKILLKIND_PHYSICAL_ATTACK, 1, true},
        {5, SKILLKIND_LAND, 1, true},
        {0, SKILLKIND_PHYSICAL_ATTACK, 1, false},  // the group's empty entry
        {1, SKILLKIND_PHYSICAL_WEAPON, 1, false},
        {1, SKILLKIND_MAGIC_WEAPON, 1, false},
        {1, SKILLKIND_ARMOR, 1, false},
        {1, SKILLKIND_RECOVERY, 0, false},         // no battle "スキル" permission
    };
    for (const Case& c : cases) {
        cSkill skill;
        skill.m_nNo = c.no;
        skill.m_nKind = c.kind;
        skill.m_bBattleSkill = c.battleSkill;
        skill.m_bBattleQuick = 1;
        EXPECT_EQ(c.action, skill.IsActionSkill()) << c.no << " " << c.kind << " " << c.battleSkill;
    }
}

}  // namespace t_model_records1_skill_test
