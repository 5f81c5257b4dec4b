/*
 * Checks how the land, arena, element and world-chip records store their members as 32-bit words
 * and strings, and how the land reader repairs what it reads. Each test either sets members and
 * compares StoredBytes with an image built from the fixture's byte helpers, or feeds a hand-built
 * image to ReadStored and inspects the result. A write followed by a read must compare equal
 * through cSerial::IsEqual. The land tests also cover a fresh record's defaults, the version-60
 * layout, and clamping of move cost, background and element-modifier count.
 */
#include "model/Arena.h"
#include "model/Elem.h"
#include "model/Land.h"
#include "model/WorldChip.h"
#include "tests/model/Records2Fixture.h"

class Records2Land : public Records2Project {};

TEST_F(Records2Land, LandStoresItsMembersInOrderAndReadsThemBack)
{
    cLand land;
    EXPECT_EQ(1, land.m_nMoveCost);
    EXPECT_EQ(1, land.m_nBack);
    EXPECT_EQ(1, land.m_bTraining);
    EXPECT_EQ((VECTOR_CLASS<int>{100, 100, 100}), land.m_ElemMod);

    land.m_nNo = 1;
    land.m_nMoveCost = 2;
    land.m_bNoMove = 1;
    land.m_nGraphic = 4;
    land.m_bParamPercent = 1;
    for (int i = 0; i < 9; ++i) land.m_nParamMod[i] = 10 + i;
    land.m_ElemMod = {50, 60, 70};
    land.m_nSpecial = 1;
    land.m_nSpecialValue = 30;
    land.m_bTraining = 0;
    land.m_strName = "草原";
    land.m_strText = "t";
    land.m_nBack = 2;
    // Order traced: number, move cost, no-move flag, graphic and percent flag (words 0-4), nine
    // parameter modifiers (words 5-13), the element count 3 and its three values, then special,
    // special value and training; name, text and background follow.
    Bytes expected = U32s({1, 2, 1, 4, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 3, 50, 60, 70, 1, 30, 0});
    PutString(expected, "草原");
    PutString(expected, "t");
    PutU32(expected, 2);
    EXPECT_EQ(expected, StoredBytes(land));
    cLand back = RoundTrip(land);
    EXPECT_TRUE(cSerial::IsEqual(&land, &back));
}

TEST_F(Records2Land, LandOfVersion60SkipsTheBackgroundNameAndGetsElementModifiers)
{
    cLand old;
    old.m_nGraphic = 7;
    old.m_strText = "old";
    // A version-60 image stops where that version's land stopped; the background then came as a
    // string, appended here so the reader has it to skip.
    Bytes stored = StoredBytes(old, 60);
    PutString(stored, "back01.bmp");  // the background, still named by a string
    cLand back;
    // Emptied so the check below shows the reader itself supplies the three 100 modifiers for a
    // version without them.
    back.m_ElemMod.clear();
    ReadStored(back, 60, stored);
    EXPECT_EQ(7, back.m_nGraphic);
    EXPECT_EQ("old", back.m_strText);
    EXPECT_EQ(1, back.m_nBack);
    EXPECT_EQ((VECTOR_CLASS<int>{100, 100, 100}), back.m_ElemMod);
}

TEST_F(Records2Land, LandNormalisesMoveCostBackgroundAndElementCount)
{
    cLand land;
    land.m_ElemMod = {1, 2, 3, 4, 5};
    Bytes stored = StoredBytes(land);
    // 56 bytes in: five leading words plus nine modifiers put the element count at word 14.
    size_t elems = 4 * 14;  // after nine parameter modifiers
    // Five modifiers are written with a count of 3; word 17 holds the third value, so 4 and 5 are
    // not stored.
    EXPECT_EQ(3u, U32At(stored, elems));
    EXPECT_EQ(3u, U32At(stored, elems + 12));

    // Traced: a move cost of 0 or -4 becomes 1 and 9 stays; a background of 2 stays while 3 or -1
    // becomes 1; one modifier is padded with 100s to three, and four are cut to three.
    struct Case {
        int moveCost, back;
        VECTOR_CLASS<int> elemMod;
        int expectedMoveCost, expectedBack;
        VECTOR_CLASS<int> expectedElemMod;
    } cases[] = {
        {0, 2, {7}, 1, 2, {7, 100, 100}},
        {-4, 3, {1, 2, 3}, 1, 1, {1, 2, 3}},
        {9, -1, {1, 2, 3, 4}, 9, 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        cLand back;
        // The file image is built by hand: a write would normalise first.
        Bytes image = U32s({0, (uint32_t)c.moveCost, 0, 0, 0});
        Append(image, Bytes(36, 0));
        PutU32(image, (uint32_t)c.elemMod.size());
        for (int v : c.elemMod) PutU32(image, (uint32_t)v);
        // Special, special value and training, then an empty name and text ahead of the background
        // word.
        Append(image, U32s({0, 0, 1}));
        PutString(image, "");
        PutString(image, "");
        PutU32(image, (uint32_t)c.back);
        ReadStored(back, DATA_VERSION, image);
        EXPECT_EQ(c.expectedMoveCost, back.m_nMoveCost) << "move cost " << c.moveCost;
        EXPECT_EQ(c.expectedBack, back.m_nBack) << "background " << c.back;
        EXPECT_EQ(c.expectedElemMod, back.m_ElemMod);
    }
}

TEST_F(Records2Land, ArenaElementAndWorldChipStoreTheirMembersInOrder)
{
    cArena arena;
    EXPECT_EQ(1, arena.m_nEnemy);
    EXPECT_EQ(1, arena.m_nNeedWins);
    EXPECT_EQ(1, arena.m_nRewardVar);
    // A default arena: one word, an empty name, then ten words whose 1s are the defaults checked
    // above.
    Bytes expected = U32s({0});
    PutString(expected, "");
    Append(expected, U32s({0, 0, 0, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(expected, StoredBytes(arena));
    arena.m_strName = "闘技場";
    arena.m_nGainLevel = 3;
    cArena arenaBack = RoundTrip(arena);
    EXPECT_TRUE(cSerial::IsEqual(&arena, &arenaBack));

    cElem elem;
    elem.m_strName = "火";
    elem.m_nValue = 5;
    expected = U32s({5});
    PutString(expected, "火");
    EXPECT_EQ(expected, StoredBytes(elem));

    cWorldChip chip;
    chip.m_nNo = 1;
    chip.m_bNoMove = 1;
    chip.m_nGraphic = 9;
    chip.m_strName = "山";
    chip.m_strText = "x";
    expected = U32s({1, 1, 9});
    PutString(expected, "山");
    PutString(expected, "x");
    EXPECT_EQ(expected, StoredBytes(chip));
    cWorldChip chipBack = RoundTrip(chip);
    EXPECT_TRUE(cSerial::IsEqual(&chip, &chipBack));
}
