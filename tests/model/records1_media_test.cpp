/*
 * Tests the list records that the database holds: global-variable info, party variables,
 * compatibility types, help entries, pictures, sounds, music, backgrounds and the two kinds of
 * animation, plus cDatabase as a whole. Each record is round-tripped with values away from its
 * defaults and compared with cSerial::IsEqual. The default stored bytes of the newer records are
 * pinned, and reads at older versions are shown to take or skip gated members and apply upgrades.
 * Further checks cover the party variable's unstored value link, the database's default list sizes
 * and version gates, and ClampSkillClasses.
 */
#include <gtest/gtest.h>

#include "model/Database.h"
#include "model/Class.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "tests/model/Records1Io.h"

namespace t_model_records1_media_test {

// Every record gets values that differ from its defaults, so a member left out of the write or the
// read makes IsEqual fail.
TEST(Media, RoundTripOfEveryListRecord)
{
    cGValInfo gval;
    gval.m_sName = "所持金";

    cPtVal ptval;
    ptval.m_sName = "お金";
    ptval.m_sUnit = "G";
    ptval.m_nGVal = 12;
    ptval.m_nMin = -999999;
    ptval.m_bShowStatus = 1;
    ptval.m_bShowSave = 1;

    cCompatiType compati;
    compati.m_sName = "竜";
    compati.m_bCategSymbol = 1;
    compati.m_nSymbol = 4;
    compati.m_Infl.Resize(2);
    compati.m_Infl[1].m_nTarget = 0;
    compati.m_Infl[1].m_eParam = INFL_PARAM_DAMAGE;
    compati.m_Infl[1].m_eOp = INFL_OP_PERCENT;
    compati.m_Infl[1].m_nOperand = -150;

    cEdHelp help;
    help.m_sParent = "基本";
    help.m_sTitle = "移動";
    help.m_Text.Resize(2);
    help.m_Text[1].m_sText = "#P3.の上を\r\n歩く";

    cEdPicture picture;
    picture.m_sName = "title";
    picture.m_bNameIsFileName = 1;
    picture.m_sPath = "image\\picture\\title.png";

    cEdSound sound;
    sound.m_sPath = "wave\\hit.wav";
    sound.m_bNameIsFileName = 0;

    cEdBgm bgm;
    bgm.m_sPath = "bgm\\Stage.ogg";
    bgm.m_nVolume = 75;

    cEdBack back;
    back.m_eDisplayType = BACK_DISPLAY_COLOR;
    back.m_nChipWidth = 48;
    back.m_byRed = 1;
    back.m_byGreen = 0x80;
    back.m_byBlue = 0xFF;
    // A negative fraction and a positive value check that the doubles come back whole. The blue
    // check below shows that byte 0xFF is kept unchanged.
    back.m_dScrollX = -0.25;
    back.m_dScrollY = 3.5;

    cCharaAnimPat chara;
    chara.m_sName = "斬る";
    chara.m_nPreviewGraphic = -2;
    chara.m_Frames.Resize(3);
    chara.m_Frames[2].m_nMoveX = -16;
    chara.m_Frames[2].m_bInstantMove = 1;
    chara.m_Frames[1].m_bEffectStart = 1;

    cEffectAnimPat effect;
    effect.m_nPreviewGraphic = 300;
    effect.m_Frames.Resize(2);
    effect.m_Frames[1].m_nCell = 5;
    effect.m_Frames[1].m_nMoveY = 8;

    cGValInfo gvalBack = RoundTrip(gval);
    EXPECT_TRUE(cSerial::IsEqual(&gval, &gvalBack));
    cPtVal ptvalBack = RoundTrip(ptval);
    EXPECT_TRUE(cSerial::IsEqual(&ptval, &ptvalBack));
    cCompatiType compatiBack = RoundTrip(compati);
    EXPECT_TRUE(cSerial::IsEqual(&compati, &compatiBack));
    cEdHelp helpBack = RoundTrip(help);
    EXPECT_TRUE(cSerial::IsEqual(&help, &helpBack));
    cEdPicture pictureBack = RoundTrip(picture);
    EXPECT_TRUE(cSerial::IsEqual(&picture, &pictureBack));
    cEdSound soundBack = RoundTrip(sound);
    EXPECT_TRUE(cSerial::IsEqual(&sound, &soundBack));
    cEdBgm bgmBack = RoundTrip(bgm);
    EXPECT_TRUE(cSerial::IsEqual(&bgm, &bgmBack));
    cEdBack backBack = RoundTrip(back);
    EXPECT_TRUE(cSerial::IsEqual(&back, &backBack));
    EXPECT_EQ(0xFF, backBack.m_byBlue);
    EXPECT_DOUBLE_EQ(-0.25, backBack.m_dScrollX);
    cCharaAnimPat charaBack = RoundTrip(chara);
    EXPECT_TRUE(cSerial::IsEqual(&chara, &charaBack));
    cEffectAnimPat effectBack = RoundTrip(effect);
    EXPECT_TRUE(cSerial::IsEqual(&effect, &effectBack));

    // A difference deep inside is found.
    effectBack.m_Frames[1].m_nMoveY = 9;
    EXPECT_FALSE(cSerial::IsEqual(&effect, &effectBack));
    helpBack.m_Text[1].m_sText = "x";
    EXPECT_FALSE(cSerial::IsEqual(&help, &helpBack));
}

TEST(Media, StoredFormsOfNewRecords)
{
    // A help entry: two empty headings, one empty body text.
    cEdHelp help;
    // Each empty string is stored as a length word of 1 with no bytes after it. The order is
    // parent, title, the text count of 1, then the one empty text.
    Bytes expected;
    PutU32(expected, 1);
    PutU32(expected, 1);
    PutU32(expected, 1);
    PutU32(expected, 1);
    EXPECT_EQ(expected, StoredBytes(help));

    // A character animation: name, two bytes of graphic, one frame of six ints.
    cCharaAnimPat chara;
    expected.clear();
    PutU32(expected, 1);
    // The graphic is stored as two bytes. In the one default frame only the second int is 1.
    expected.insert(expected.end(), {0, 0});
    PutU32(expected, 1);
    for (int v : {0, 1, 0, 0, 0, 0}) PutU32(expected, (uint32_t)v);
    EXPECT_EQ(expected, StoredBytes(chara));

    // A background: string, three ints, string, three bytes, two doubles.
    cEdBack back;
    // 4 + 12 + 4 + 3 + 16 = 39 bytes: each empty string is just its four-byte length word, and
    // each double takes eight bytes.
    EXPECT_EQ(4u + 12 + 4 + 3 + 16, StoredBytes(back).size());
    EXPECT_EQ(32, back.m_nChipWidth);
    EXPECT_EQ(32, back.m_nChipHeight);

    // The constructor defaults of records whose stored form is not pinned here.
    cInfl infl;
    EXPECT_EQ(1, infl.m_nTarget);
    EXPECT_EQ(INFL_PARAM_HIT, infl.m_eParam);
    EXPECT_EQ(INFL_OP_SET, infl.m_eOp);
    EXPECT_EQ(0, infl.m_nOperand);
    EXPECT_EQ(1, cEdSound().m_bNameIsFileName);
    EXPECT_EQ(0, cEdPicture().m_bNameIsFileName);
    EXPECT_EQ(100, cEdBgm().m_nVolume);
    cPtVal ptval;
    EXPECT_EQ(1, ptval.m_nGVal);
    EXPECT_EQ(999999, ptval.m_nMax);
}

TEST(Media, GatesAndUpgrades)
{
    // Music before 100 has no volume: a loaded entry keeps 100.
    cEdBgm bgm;
    bgm.m_nVolume = 40;
    // Written at 99 with no volume word, the read keeps the constructor's 100.
    EXPECT_EQ(100, RoundTrip(bgm, 99).m_nVolume);
    EXPECT_EQ(40, RoundTrip(bgm, 100).m_nVolume);

    // Party variables before 31 have no save flag.
    cPtVal ptval;
    ptval.m_bShowSave = 1;
    EXPECT_EQ(0, RoundTrip(ptval, 30).m_bShowSave);
    EXPECT_EQ(1, RoundTrip(ptval, 31).m_bShowSave);

    // Compatibility types up to 340 use the category symbol.
    cCompatiType compati;
    compati.m_nSymbol = 6;
    // Reads at 340 or below set the category-symbol flag and zero the symbol, whatever the record
    // held.
    cCompatiType old = RoundTrip(compati, 340);
    EXPECT_EQ(1, old.m_bCategSymbol);
    EXPECT_EQ(0, old.m_nSymbol);
    cCompatiType current = RoundTrip(compati, 341);
    EXPECT_EQ(0, current.m_bCategSymbol);
    EXPECT_EQ(6, current.m_nSymbol);

    // Character frames: moves from 28, instant move from 120, no upgrade.
    cCharaAnim chara;
    chara.m_nMoveX = 5;
    chara.m_nMoveY = 6;
    chara.m_bInstantMove = 1;
    // Version 27 carries no moves. Versions 28 and 119 carry the moves but still no instant flag.
    struct { unsigned version; int moveX, instant; } charaCases[] = {{27, 0, 0}, {28, 5, 0}, {119, 5, 0}, {120, 5, 1}};
    for (auto& c : charaCases) {
        cCharaAnim back = RoundTrip(chara, c.version);
        EXPECT_EQ(c.moveX, back.m_nMoveX) << c.version;
        EXPECT_EQ(c.instant, back.m_bInstantMove) << c.version;
    }

    // Effect frames: moves from 29; up to 200 every frame moves at once.
    cEffectAnim effect;
    effect.m_nMoveX = 5;
    effect.m_bInstantMove = 0;
    // At 200 and below the read forces the instant flag to 1 despite the stored 0. At 201 the 0 is
    // kept.
    struct { unsigned version; int moveX, instant; } effectCases[] = {{28, 0, 1}, {29, 5, 1}, {200, 5, 1}, {201, 5, 0}};
    for (auto& c : effectCases) {
        cEffectAnim back = RoundTrip(effect, c.version);
        EXPECT_EQ(c.moveX, back.m_nMoveX) << c.version;
        EXPECT_EQ(c.instant, back.m_bInstantMove) << c.version;
    }
    // The frames of an animation get the upgrade through their own read.
    cEffectAnimPat pat;
    pat.m_Frames.Resize(3);
    // At 200, each of the three frames read inside the animation gets the flag set to 1.
    for (const cEffectAnim& f : RoundTrip(pat, 200).m_Frames) EXPECT_EQ(1, f.m_bInstantMove);

    // A help entry stored with no texts keeps none.
    cEdHelp help;
    help.m_Text.clear();
    // A default help entry has one text; when the list is stored empty, none is added on read.
    EXPECT_EQ(0u, RoundTrip(help).m_Text.size());
}

TEST(Media, PartyVariableLinkIsNeverStored)
{
    int value = 0;
    cPtVal ptval;
    ptval.m_pValue = &value;
    Bytes body = StoredBytes(ptval);
    // The last word of the stored form is the link's slot, written as 0 even though the link is
    // set.
    EXPECT_EQ(0u, U32At(body, body.size() - 4));  // the slot is written as 0

    // A stored slot is skipped: the record takes no address from a file.
    const uint32_t junk = 0xDEADBEEF;
    // Filling the slot with junk shows that the read leaves m_pValue null instead of taking a
    // value from the file.
    std::memcpy(&body[body.size() - 4], &junk, 4);
    cPtVal back;
    ReadStored(back, DATA_VERSION, body);
    EXPECT_EQ(nullptr, back.m_pValue);

    cPtVal copy(ptval);
    EXPECT_EQ(&value, copy.m_pValue);
    EXPECT_TRUE(cSerial::IsEqual(&copy, &ptval));
    // The copy and back differ only in the link, so IsEqual compares the link even though it is
    // never stored.
    EXPECT_FALSE(cSerial::IsEqual(&copy, &back));
}

TEST(Database, DefaultsAndGates)
{
    cDatabase db;
    // Every list starts with two entries except help, which has one entry with one text.
    EXPECT_EQ(2u, db.m_CompatiTypeList.size());
    EXPECT_EQ(2u, db.m_PtValList.size());
    EXPECT_EQ(2u, db.m_CharaAnimList.size());
    EXPECT_EQ(2u, db.m_EffectAnimList.size());
    EXPECT_EQ(2u, db.m_PictureList.size());
    EXPECT_EQ(2u, db.m_BackList.size());
    EXPECT_EQ(2u, db.m_SoundList.size());
    EXPECT_EQ(2u, db.m_BgmList.size());
    ASSERT_EQ(1u, db.m_HelpList.size());
    EXPECT_EQ(1u, db.m_HelpList[0].m_Text.size());

    // The whole-record form takes each list at the versions that stored it.
    db.m_CompatiTypeList.Resize(3);
    db.m_BackList.Resize(4);
    db.m_HelpList.Resize(5);
    db.m_BgmList.Resize(1);
    struct Case {
        unsigned version;
        size_t compati, back, help;
    } cases[] = {{65, 2, 2, 1}, {66, 2, 4, 1}, {98, 2, 4, 1}, {99, 3, 4, 1}, {210, 3, 4, 1}, {211, 3, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cDatabase back;
        ReadStored(back, c.version, StoredBytes(db, c.version));
        EXPECT_EQ(c.compati, back.m_CompatiTypeList.size());
        EXPECT_EQ(c.back, back.m_BackList.size());
        EXPECT_EQ(c.help, back.m_HelpList.size());
        EXPECT_EQ(1u, back.m_BgmList.size());
    }
    cDatabase back = RoundTrip(db);
    EXPECT_TRUE(cSerial::IsEqual(&db, &back));
    back.Clear();
    // Clear brings the lists back to their defaults, so the music list returns to two entries.
    EXPECT_EQ(2u, back.m_BgmList.size());
    EXPECT_FALSE(cSerial::IsEqual(&db, &back));
}

TEST(Database, ClampSkillClasses)
{
    KeepGlobal<VECTOR_CLASS<cSkillList>> groups(g_SkillGroupList);
    KeepGlobal<VECTOR_CLASS<cClass>> classes(g_ClassList);
    g_ClassList.Resize(2);
    g_SkillGroupList.Resize(2);
    g_SkillGroupList[0].m_SkillList[1].m_nLearnClass = 1;
    g_SkillGroupList[1].m_SkillList[0].m_nLearnClass = 2;
    g_SkillGroupList[1].m_SkillList[1].m_nLearnClass = -5;
    // With two classes, a learning class of 1 is kept, while 2 and -5 fall outside 0..1 and become
    // 0.
    g_Database.ClampSkillClasses();
    EXPECT_EQ(1, g_SkillGroupList[0].m_SkillList[1].m_nLearnClass);
    EXPECT_EQ(0, g_SkillGroupList[1].m_SkillList[0].m_nLearnClass);
    EXPECT_EQ(0, g_SkillGroupList[1].m_SkillList[1].m_nLearnClass);
}

}  // namespace t_model_records1_media_test
