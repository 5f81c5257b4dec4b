// "System.dat": what a new project writes, what the save modes rewrite, and
// what the normalise step puts right before every write and after every read.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/DataFile.h"
#include "common/MainWindow.h"
#include "model/Database.h"
#include "model/System.h"
#include "tests/model/system_image.h"

namespace t_model_system_file_test {

// Project-relative path that SaveFile(0) writes. The fixture passes it through HostPath before
// touching the disk.
const char* const kSystemPath = "data\\database\\System.dat";

// Each test starts with the database folder present and no System.dat in it. The upgrade-mode test
// depends on that missing file for its first step.
class SystemFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(HostPath("data\\database"));
        std::filesystem::remove(HostPath(kSystemPath));
        // Normalize checks indices against these global lists, so every test starts from the same
        // list sizes unless it resizes them.
        g_Database.Clear();  // two party variables, backgrounds and music entries
    }
};

TEST_F(SystemFile, NewProjectWritesTheDefaultRecordByteForByte)
{
    cSystem system;
    // Mode 0 writes the file unconditionally, here where no file existed.
    system.SaveFile(0);
    Bytes expected = DefaultSystemImage().File(461);
    Bytes written = ReadAllBytes(kSystemPath);
    // Sizes are compared first so the byte loop stays in range. The reported index then locates
    // the first differing field in DefaultSystemImage's stored order.
    ASSERT_EQ(expected.size(), written.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(expected[i], written[i]) << "at byte " << i;
}

TEST_F(SystemFile, UpgradeModeRewritesOnlyOlderFiles)
{
    cSystem system;
    system.m_nFont = 7;

    // Mode 1 with no existing file writes nothing, so ReadAllBytes finds no bytes.
    system.SaveFile(1);  // no file yet
    EXPECT_TRUE(ReadAllBytes(kSystemPath).empty());

    Bytes current = DefaultSystemImage().File(461);
    WriteAllBytes(kSystemPath, current);
    // A file already at version 461 is left byte for byte, so the in-memory font 7 does not reach
    // it.
    system.SaveFile(1);
    EXPECT_EQ(current, ReadAllBytes(kSystemPath));

    Bytes old = current;
    old[0] = 0xCC;  // version 460, same layout
    old[1] = 0x01;
    WriteAllBytes(kSystemPath, old);
    // The older file is rewritten at the current version from the record in memory. The reread
    // therefore shows version 461 in g_nFileVersion and font 7.
    system.SaveFile(1);
    cSystem reread;
    ASSERT_EQ(1, reread.Load(kSystemPath));
    EXPECT_EQ(461u, g_nFileVersion);
    EXPECT_EQ(7, reread.m_nFont);

    system.m_nFont = 9;
    // Mode 0 overwrites even a current-version file.
    system.SaveFile(0);
    ASSERT_EQ(1, reread.Load(kSystemPath));
    EXPECT_EQ(9, reread.m_nFont);
}

TEST_F(SystemFile, WrittenRecordReadsBackEqual)
{
    cSystem written;
    written.m_GameName = "ゲーム";
    written.m_nTurnMode = TURNMODE_SIMPLE;
    written.m_nBaseActCount[0] = 3;
    written.m_nBaseActCount[1] = 2;
    written.m_dStatusRate[8] = 1.5;
    written.m_byColorKey[1] = 255;
    written.m_sWinBright = -200;
    written.m_OldBack.Resize(2);
    written.m_Text[64] = "";
    written.m_Ini[3].m_Value = "text";
    written.m_ParamInfo[0].m_nMax = 12345;
    ASSERT_EQ(1, written.Save("system_roundtrip.dat"));

    cSystem read;
    ASSERT_EQ(1, read.Load("system_roundtrip.dat"));
    EXPECT_EQ(1, cSerial::IsEqual(&written, &read));
    // Derived members follow the settings they come from.
    EXPECT_EQ(3.0, read.m_dActCount[0]);
    EXPECT_EQ(2.0, read.m_dActCount[1]);
    EXPECT_EQ(12345, read.m_nHpMax);
    EXPECT_EQ(5, read.m_ParamInfo[0].m_nDigits);
}

TEST_F(SystemFile, CopiesAreEqualAndCompareFindsOneChangedMember)
{
    cSystem a;
    cSystem b(a);
    EXPECT_EQ(1, cSerial::IsEqual(&a, &b));
    b.m_Ini[6].m_nValue = 0;
    EXPECT_EQ(0, cSerial::IsEqual(&a, &b));
    // Each check starts again from a copy of a, so each inequality comes from the one changed
    // member.
    b = a;
    b.m_dActCount[1] = 2.8;
    EXPECT_EQ(0, cSerial::IsEqual(&a, &b));
    b = a;
    b.m_FormCmd[12].m_bEnable = 0;
    EXPECT_EQ(0, cSerial::IsEqual(&a, &b));
}

TEST_F(SystemFile, NormalizeBringsIndicesBackIntoTheLists)
{
    // Five money/difficulty entries and three backgrounds. The music list keeps the Clear size,
    // which the cases show holds two entries: 1 is inside it and 2 is not.
    g_Database.m_PtValList.Resize(5);
    g_Database.m_BackList.Resize(3);
    struct Case {
        int money, formBack, bgm;
        int wantMoney, wantFormBack, wantBgm;
    } cases[] = {
        {4, 2, 1, 4, 2, 1},   // inside every list
        {5, 3, 2, 0, 1, 0},   // one past the end
        {7, 7, 9, 0, 1, 0},
        {-1, -1, -1, 0, 1, 0},  // negative counts as too large
    };
    for (const Case& c : cases) {
        cSystem system;
        system.m_nMoneyVal = system.m_nDifficultyVal = c.money;
        system.m_nFormBack = c.formBack;
        system.m_Bgm[4] = c.bgm;
        // Save normalises the record in memory as well as the file, so the record itself is
        // checked before reading back.
        ASSERT_EQ(1, system.Save("system_normalize.dat"));
        // Out-of-range money returns to 0. For example, 5 with five entries is one past the end.
        EXPECT_EQ(c.wantMoney, system.m_nMoneyVal) << c.money;
        EXPECT_EQ(c.wantMoney, system.m_nDifficultyVal) << c.money;
        // An out-of-range background returns to 1, not 0.
        EXPECT_EQ(c.wantFormBack, system.m_nFormBack) << c.formBack;
        EXPECT_EQ(c.wantBgm, system.m_Bgm[4]) << c.bgm;

        cSystem read;
        ASSERT_EQ(1, read.Load("system_normalize.dat"));
        EXPECT_EQ(c.wantMoney, read.m_nMoneyVal);
        EXPECT_EQ(c.wantFormBack, read.m_nFormBack);
    }
}

TEST(SystemRates, ActionCountsFollowTheBattleRules)
{
    const int init[2] = {600, 500};
    struct Case {
        int time, agi0, agi1, hold;
        double want0, want1;
    } cases[] = {
        {27, 100, 100, 1, 3.3, 2.7},  // s = 100 each, attacker needs 4 steps, defender waits 5
        {27, 100, 100, 0, 3.3, 3.2},
        {27, 300, 100, 0, 4.65, 1.85},  // shares 150 and 50
        {27, 0, 100, 0, 0.6, 5.9},      // an attacker with no share never gains
        // No shares at all, and a waiting defender behind an attacker that
        // never acts: both stay at their initial values.
        {27, 0, 0, 1, 0.6, 0.5},
        {27, 0, 0, 0, 0.6, 0.5},
        {27, 0, 100, 1, 0.6, 0.5},
        {27, 100, -100, 1, 0.6, 0.5},
    };
    for (const Case& c : cases) {
        const int agi[2] = {c.agi0, c.agi1};
        // Outputs start at -1, so a case where the function writes nothing fails.
        double out[2] = {-1, -1};
        // With no share applied, the initial values 600 and 500 come out as 0.6 and 0.5, as the
        // last four cases show.
        cSystem::CalcActTimeRate(out, c.time, init, agi, c.hold);
        EXPECT_DOUBLE_EQ(c.want0, out[0]) << c.agi0 << "/" << c.agi1 << " hold " << c.hold;
        EXPECT_DOUBLE_EQ(c.want1, out[1]) << c.agi0 << "/" << c.agi1 << " hold " << c.hold;
    }

    const int counts[2] = {1, 1};
    double out[2] = {};
    // Counts of 1 each give rates of 1.0 each.
    cSystem::SetActTimeRate(out, counts);
    EXPECT_EQ(1.0, out[0]);
    EXPECT_EQ(1.0, out[1]);
}

TEST(SystemRates, NewRecordHoldsTheDerivedValues)
{
    cSystem system;
    // The defaults of time 27, initial 600/500, agility rate 100/100 and a waiting defender are
    // the inputs of the first CalcActTimeRate case, hence 3.3 and 2.7.
    EXPECT_EQ(3.3, system.m_dActCount[0]);
    EXPECT_EQ(2.7, system.m_dActCount[1]);
    EXPECT_EQ(999, system.m_nHpMax);
    ASSERT_EQ(15, system.m_ParamInfo.Count());
    // Digits follow each maximum: 8 has 1 digit and 999999 has 6.
    EXPECT_EQ(1, system.m_ParamInfo[11].m_nDigits);
    EXPECT_EQ(6, system.m_ParamInfo[14].m_nDigits);
}

// A readable file whose parameter list is shorter than its 15 entries gets
// the missing ones from the defaults; the entries it holds stay its own.
TEST_F(SystemFile, ShortParameterListIsFilledWithTheDefaults)
{
    const std::vector<ParamImage> defaults = DefaultParams();
    for (int count : {0, 1, 14}) {
        SCOPED_TRACE(count);
        std::vector<ParamImage> stored(defaults.begin(), defaults.begin() + count);
        // Entry 0 gets its own maximum, 4321, so the test can tell the kept entry apart from the
        // default 999.
        if (count > 0) stored[0] = {"体力", 0, 4, 4321};
        SystemImage image = DefaultSystemImage();
        // Built at version 461, so each stored entry carries its maximum word.
        image.Set("m_ParamInfo", Params(stored, 461));
        WriteAllBytes("system_short_params.dat", image.File(461));
        const int closes = g_nMainWindowCloseRequests;
        cSystem read;
        ASSERT_EQ(1, read.Load("system_short_params.dat"));
        EXPECT_EQ(closes, g_nMainWindowCloseRequests) << "a guarded access went out of range";
        ASSERT_EQ(15, read.m_ParamInfo.Count());
        for (int i = count; i < 15; ++i) {
            EXPECT_EQ(defaults[(size_t)i].name, read.m_ParamInfo[(size_t)i].m_Name.c_str()) << i;
            EXPECT_EQ(defaults[(size_t)i].max, read.m_ParamInfo[(size_t)i].m_nMax) << i;
        }
        // m_nHpMax follows entry 0. It is 4321 from the file, or 999 from the defaults when the
        // file held no entries.
        EXPECT_EQ(count > 0 ? 4321 : 999, read.m_nHpMax);
        if (count > 0) {
            EXPECT_STREQ("体力", read.m_ParamInfo[0].m_Name.c_str());
        }
    }
}

}  // namespace t_model_system_file_test
