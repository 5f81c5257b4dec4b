// What the editor keeps between runs (its settings, the sheet scale) and the
// test-play settings: their file images, the members older files lack or
// carry extra, and the settings file of the old place.
#include <gtest/gtest.h>

#include <climits>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/EditConfig.h"
#include "model/PropSheetSize.h"
#include "model/TestPlay.h"
#include "model/WndPosInfo.h"
#include "tests/TestFiles.h"
#include "tests/model/WorkFolder.h"

namespace t_model_editor_settings_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The settings file as a given version lays it out, built by hand from a
// record's values; the values dropped by later versions are 999.
Bytes ConfigImage(uint32_t version, const cEditConfig& c)
{
    // Members go out in file order as 32-bit words and strings, so any change in the loader's
    // order shows as a byte mismatch.
    Bytes b;
    PutU32(b, version);
    PutString(b, c.m_LastStage);
    PutU32(b, (uint32_t)c.m_nPalette);
    // Versions before 74 hold an extra word after the palette. If the loader failed to skip it,
    // 999 would show up as the undo depth.
    if (version < 74) PutU32(b, 999);
    PutU32(b, (uint32_t)c.m_nUndoMax);
    for (int flag : {c.m_bEventEditPlaced, c.m_bEventEditBefore, c.m_bWorldEventEditPlaced,
                     c.m_bWorldEventEditBefore, c.m_bWorldEventAutoStageNo})
        PutU32(b, (uint32_t)flag);
    // Before 77 one more dropped word sits ahead of the old auto-find flag.
    if (version < 77) PutU32(b, 999);
    PutU32(b, (uint32_t)c.m_bOldAutoFind);
    PutString(b, c.m_OldGamePath);
    PutString(b, c.m_DefaultStage);
    PutString(b, c.m_SpareText);
    // From version 26 on the spare number is written; older images end their plain members with
    // the spare text.
    if (version >= 26) PutU32(b, (uint32_t)c.m_nSpare);
    for (const cWndPosInfo& p : c.m_WndPos)
        for (int v : {p.m_bValid, p.m_nLeft, p.m_nTop, p.m_nCx, p.m_nCy, p.m_nExtra}) PutU32(b, (uint32_t)v);
    return b;
}

// Marks the placement as valid and leaves m_nExtra as it was.
void SetPlacement(cWndPosInfo* p, int left, int top, int cx, int cy)
{
    p->m_bValid = 1;
    p->m_nLeft = left;
    p->m_nTop = top;
    p->m_nCx = cx;
    p->m_nCy = cy;
}

// Settings unlike the defaults in every member.
void FillStored(cEditConfig* c)
{
    c->m_nPalette = 2;
    c->m_nUndoMax = 7;
    c->m_bEventEditPlaced = 0;
    c->m_bEventEditBefore = 1;
    c->m_bWorldEventEditPlaced = 0;
    c->m_bWorldEventEditBefore = 1;
    c->m_bWorldEventAutoStageNo = 0;
    c->m_bOldAutoFind = 0;
    c->m_OldGamePath = "old\\Game.exe";
    c->m_SpareText = "spare";
    c->m_nSpare = 5;
    // Placement i gets left 10 + i and top 20 + i, so placement 1 has top 21, which the Init check
    // relies on.
    for (int i = 0; i < EDIT_WNDPOS_COUNT; ++i) {
        SetPlacement(&c->m_WndPos[i], 10 + i, 20 + i, 300, 200);
        c->m_WndPos[i].m_nExtra = i % 2;
    }
}

// The stage paths and the spare number are left out here, because older versions rewrite or lack
// them; each caller checks those separately.
void ExpectStoredMembers(const cEditConfig& want, const cEditConfig& got, const std::string& what)
{
    EXPECT_EQ(want.m_nPalette, got.m_nPalette) << what;
    EXPECT_EQ(want.m_nUndoMax, got.m_nUndoMax) << what;
    EXPECT_EQ(want.m_bEventEditPlaced, got.m_bEventEditPlaced) << what;
    EXPECT_EQ(want.m_bEventEditBefore, got.m_bEventEditBefore) << what;
    EXPECT_EQ(want.m_bWorldEventEditPlaced, got.m_bWorldEventEditPlaced) << what;
    EXPECT_EQ(want.m_bWorldEventEditBefore, got.m_bWorldEventEditBefore) << what;
    EXPECT_EQ(want.m_bWorldEventAutoStageNo, got.m_bWorldEventAutoStageNo) << what;
    EXPECT_EQ(want.m_bOldAutoFind, got.m_bOldAutoFind) << what;
    EXPECT_EQ(want.m_OldGamePath, got.m_OldGamePath) << what;
    EXPECT_EQ(want.m_SpareText, got.m_SpareText) << what;
    for (int i = 0; i < EDIT_WNDPOS_COUNT; ++i) {
        const cWndPosInfo& w = want.m_WndPos[i];
        const cWndPosInfo& g = got.m_WndPos[i];
        // One condition per placement, so a failure names the placement by its index.
        EXPECT_TRUE(w.m_bValid == g.m_bValid && w.m_nLeft == g.m_nLeft && w.m_nTop == g.m_nTop &&
                    w.m_nCx == g.m_nCx && w.m_nCy == g.m_nCy && w.m_nExtra == g.m_nExtra)
            << what << ", placement " << i;
    }
}

TEST(EditConfig, NewSettingsAndTheirFile)
{
    cEditConfig config;
    EXPECT_EQ(3, config.m_nUndoMax);
    EXPECT_EQ(0, config.m_nPalette);
    // The bitwise AND of the six flags is 1 only if each one is 1.
    EXPECT_EQ(1, config.m_bEventEditPlaced & config.m_bEventEditBefore & config.m_bWorldEventEditPlaced &
                     config.m_bWorldEventEditBefore & config.m_bWorldEventAutoStageNo & config.m_bOldAutoFind);
    EXPECT_EQ("data\\stg\\Default.stg2", config.m_DefaultStage);
    EXPECT_EQ("", config.m_LastStage);
    for (const cWndPosInfo& p : config.m_WndPos) {
        // The OR is zero only if all five fields are zero; m_nExtra alone starts at 1.
        EXPECT_EQ(0, p.m_bValid | p.m_nLeft | p.m_nTop | p.m_nCx | p.m_nCy);
        EXPECT_EQ(1, p.m_nExtra);
    }
    ASSERT_TRUE(config.Save("EditConfig_test.dat"));
    // Saving writes the current version, 461, and must match the hand-built image byte for byte.
    EXPECT_EQ(ConfigImage(461, config), ReadAllBytes("EditConfig_test.dat"));

    // Init resets the stored members; the placements are not among them.
    FillStored(&config);
    config.Init();
    EXPECT_EQ(3, config.m_nUndoMax);
    EXPECT_EQ(21, config.m_WndPos[1].m_nTop);
}

TEST(EditConfig, OlderFilesAndTheirStagePaths)
{
    // 9 + 300 + 4 = 313 characters.
    const std::string longPath = "data\\stg\\" + std::string(300, 'L') + ".stg";
    struct Case {
        uint32_t version;
        const char* last;
        std::string defaultStage;
        const char* lastRead;
        std::string defaultRead;
    } cases[] = {
        {25, "data\\stg\\Last.stg", "data\\stg\\Mine.stg", "data\\stg\\Last.stg2", "data\\stg\\Mine.stg2"},
        {73, "a.stg", "b.stg", "a.stg2", "b.stg2"},
        {76, "a.stg", "b.stg", "a.stg2", "b.stg2"},
        {105, "data\\stg\\Last.stg", "data\\stg\\NoDot", "data\\stg\\Last.stg2", "data\\stg\\NoDot"},
        {105, "", longPath, "", longPath + "2"},  // longer than any path buffer: changed, not cut
        {106, "data\\stg\\Last.stg", "data\\stg\\Mine.stg", "data\\stg\\Last.stg", "data\\stg\\Mine.stg"},
        {461, "data\\stg\\Last.stg", "data\\stg\\Mine.stg", "data\\stg\\Last.stg", "data\\stg\\Mine.stg"},
    };
    for (const Case& c : cases) {
        std::string what = "version " + std::to_string(c.version);
        cEditConfig stored;
        FillStored(&stored);
        stored.m_LastStage = c.last;
        stored.m_DefaultStage = c.defaultStage;
        WriteAllBytes("EditConfig_test.dat", ConfigImage(c.version, stored));
        cEditConfig read;
        // A marker value: files before version 26 carry no spare number, so Load must leave 42 as
        // it is.
        read.m_nSpare = 42;
        ASSERT_EQ(1, read.Load("EditConfig_test.dat")) << what;
        ExpectStoredMembers(stored, read, what);
        EXPECT_EQ(c.version >= 26 ? 5 : 42, read.m_nSpare) << what;
        // Before 106 a path ending in ".stg" is read as ".stg2", and a path without a dot is left
        // alone. From 106 on, paths are read unchanged.
        EXPECT_EQ(std::string(c.lastRead), read.m_LastStage) << what;
        EXPECT_EQ(c.defaultRead, read.m_DefaultStage) << what;
    }
}

// A place on a monitor left of, above or right of the primary one is read
// as it was left: the window decides on opening whether that monitor is
// still there.
TEST(EditConfig, PlacementsOnAnyMonitorAreReadAsStored)
{
    cEditConfig stored;
    FillStored(&stored);
    // Large, negative and extreme values, even a negative width, go through Save and Load without
    // being clamped.
    SetPlacement(&stored.m_WndPos[WNDPOS_MAIN], -1000, 5000, 9000, -5);
    SetPlacement(&stored.m_WndPos[WNDPOS_CHIP], 1500, -768, 256, 600);
    SetPlacement(&stored.m_WndPos[WNDPOS_WORLDEVENT], INT_MAX, INT_MIN, 640, 480);
    WriteAllBytes("EditConfig_test.dat", ConfigImage(461, stored));
    cEditConfig read;
    ASSERT_EQ(1, read.Load("EditConfig_test.dat"));
    ExpectStoredMembers(stored, read, "as stored");
}

TEST(EditConfig, SettingsOfTheOldPlaceMoveOnce)
{
    cEditConfig stored;
    FillStored(&stored);
    const Bytes oldFile = ConfigImage(300, stored);
    struct Case {
        const char* what;
        bool oldThere;
        bool newThere;    // a newer release's file that this one cannot read
        // Both numbers are m_nUndoMax: FillStored sets 7 and a new record starts at 3.
        int undoRead;     // 7: the old file's settings; 3: the defaults
        bool oldKept;
    } cases[] = {
        {"only the old file", true, false, 7, false},
        {"an unreadable new file wins", true, true, 3, true},
        {"no file at all", false, false, 3, false},
    };
    for (const Case& c : cases) {
        ScopedWorkFolder folder(std::string("edit_config_") + std::to_string(&c - cases));
        fs::create_directories("data");
        fs::create_directories("e_data");
        Bytes newer = ConfigImage(461, stored);
        newer[0] = 0xCE;  // version 462
        newer[1] = 0x01;
        if (c.oldThere) WriteAllBytes("data\\EditConfig.dat", oldFile);
        if (c.newThere) WriteAllBytes("e_data\\EditConfig.dat", newer);
        cEditConfig config;
        LoadEditConfig(&config);
        EXPECT_EQ(c.undoRead, config.m_nUndoMax) << c.what;
        EXPECT_EQ(c.oldKept, fs::exists(HostPath("data\\EditConfig.dat"))) << c.what;
        Bytes now = ReadAllBytes("e_data\\EditConfig.dat");
        // The new file: untouched, the old settings in the current form, or none.
        Bytes want = c.newThere ? newer : c.oldThere ? ConfigImage(461, config) : Bytes();
        EXPECT_EQ(want, now) << c.what;
    }
}

// The image is the version, the two OS numbers, the font name, the font width and height, and the
// two rates as raw 8-byte doubles in host byte order.
TEST(PropSheetSize, FileImage)
{
    cPropSheetSize size;
    size.m_nOsMajor = 6;
    size.m_nOsMinor = 1;
    size.m_FontName = "IconTitle";
    size.m_nFontWidth = 7;
    size.m_nFontHeight = -12;
    size.m_dRateX = 1.25;
    size.m_dRateY = 0.5;
    ASSERT_TRUE(size.Save("SheetSize_test.dat"));
    Bytes want;
    PutU32(want, 461);
    PutU32(want, 6);
    PutU32(want, 1);
    PutString(want, "IconTitle");
    PutU32(want, 7);
    // The negative height is stored as its 32-bit two's-complement word.
    PutU32(want, (uint32_t)-12);
    for (double d : {1.25, 0.5}) {
        uint8_t raw[8];
        std::memcpy(raw, &d, 8);
        want.insert(want.end(), raw, raw + 8);
    }
    EXPECT_EQ(want, ReadAllBytes("SheetSize_test.dat"));
    cPropSheetSize read;
    ASSERT_EQ(1, read.Load("SheetSize_test.dat"));
    // After loading the image back, the whole record matches the one saved.
    EXPECT_TRUE(cSerial::IsEqual(&size, &read));
}

// The image is the version, the auto-find flag, the game path, then five options: no random
// growth, no random sense, random skill, skill level, training.
TEST(TestPlay, NewSettingsFileImageAndFilesBefore221)
{
    cTestPlay play;
    EXPECT_EQ(1, play.m_bAutoFind);
    EXPECT_EQ("", play.m_GamePath);
    EXPECT_EQ(0, play.m_bNoRandomGrowth | play.m_bNoRandomSense | play.m_nRandomSkill | play.m_nSkillLevel);
    EXPECT_EQ(2, play.m_nTraining);

    play.m_bAutoFind = 0;
    play.m_GamePath = "C:\\Game\\Game.exe";
    play.m_bNoRandomGrowth = 1;
    play.m_bNoRandomSense = 1;
    play.m_nRandomSkill = 2;
    play.m_nSkillLevel = 3;
    play.m_nTraining = 1;
    ASSERT_TRUE(play.Save("Testplay_test.dat"));
    Bytes want;
    PutU32(want, 461);
    PutU32(want, 0);
    PutString(want, "C:\\Game\\Game.exe");
    for (uint32_t v : {1u, 1u, 2u, 3u, 1u}) PutU32(want, v);
    EXPECT_EQ(want, ReadAllBytes("Testplay_test.dat"));

    // Before 221 the file held the five options alone; the search pair stays.
    Bytes old;
    // A version-220 file: the five option words map in order onto the five options, and nothing
    // else is read.
    PutU32(old, 220);
    for (uint32_t v : {0u, 1u, 1u, 2u, 3u}) PutU32(old, v);
    WriteAllBytes("Testplay_test.dat", old);
    cTestPlay read;
    // These values differ from the defaults, so keeping them through Load can be seen.
    read.m_bAutoFind = 0;
    read.m_GamePath = "keep.exe";
    ASSERT_EQ(1, read.Load("Testplay_test.dat"));
    EXPECT_EQ(0, read.m_bAutoFind);
    EXPECT_EQ("keep.exe", read.m_GamePath);
    EXPECT_EQ(0, read.m_bNoRandomGrowth);
    EXPECT_EQ(1, read.m_bNoRandomSense);
    EXPECT_EQ(1, read.m_nRandomSkill);
    EXPECT_EQ(2, read.m_nSkillLevel);
    EXPECT_EQ(3, read.m_nTraining);
}

}  // namespace t_model_editor_settings_test
