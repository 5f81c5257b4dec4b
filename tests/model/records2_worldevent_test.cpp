/*
 * Checks the world-event page and world event: member order in the stored image, defaults kept
 * when an old version lacks members, and path rewriting for old files. Pages are built in memory,
 * written with StoredBytes at a chosen version and read back with ReadStored. The event test
 * compares only the head, which comes before the pages.
 */
#include "model/WorldEvent.h"
#include "tests/model/Records2Fixture.h"

class Records2WorldEvent : public Records2Project {};

TEST_F(Records2WorldEvent, PageStoresItsMembersInOrderAndKeepsDefaultsOfOldFiles)
{
    cWorldEventPage page;
    EXPECT_EQ(1, page.m_nVariationGVal);
    // Pointers let the thirteen integer members take 1 to 13 in their stored order.
    int* ints[] = {&page.m_eType, &page.m_nGraphic, &page.m_nStageNo, &page.m_bPassable, &page.m_bReplayable,
                   &page.m_eGameClear, &page.m_nCondStage, &page.m_nGVal, &page.m_nGValValue, &page.m_eGValCmp,
                   &page.m_bVariation, &page.m_nVariationGVal, &page.m_nVariationValue};
    for (int i = 0; i < 13; ++i) *ints[i] = i + 1;
    page.m_sStageName = "砦";
    page.m_sStageFile = "data\\stg\\a.stg2";
    Bytes expected = U32s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    PutString(expected, "砦");
    PutString(expected, "data\\stg\\a.stg2");
    EXPECT_EQ(expected, StoredBytes(page));
    cWorldEventPage back = RoundTrip(page);
    EXPECT_TRUE(cSerial::IsEqual(&page, &back));

    cWorldEventPage old;
    // A version-53 image holds no variation members, so they keep the page defaults, while the
    // comparison value 10 is still read.
    ReadStored(old, 53, StoredBytes(page, 53));
    EXPECT_EQ(0, old.m_bVariation);
    EXPECT_EQ(1, old.m_nVariationGVal);
    EXPECT_EQ(0, old.m_nVariationValue);
    EXPECT_EQ(10, old.m_eGValCmp);
}

TEST_F(Records2WorldEvent, PageOfOldFilesGetsTheNewStageExtensionAndNoStageName)
{
    // Version 105 replaces the text from the last dot with .stg2: .stg becomes .stg2 and a path
    // without a dot stays. In data\stg.old\s1 the last dot sits in the folder name, so everything
    // from it becomes .stg2. Version 106 keeps the path.
    struct Case {
        unsigned version;
        const char* stored;
        const char* expected;
    } cases[] = {
        {105, "data\\stg\\s1.stg", "data\\stg\\s1.stg2"},
        {105, "data\\stg\\noext", "data\\stg\\noext"},
        {105, "data\\stg.old\\s1", "data\\stg.stg2"},
        {105, "", ""},
        {106, "data\\stg\\s1.stg", "data\\stg\\s1.stg"},
    };
    for (const Case& c : cases) {
        cWorldEventPage source;
        source.m_sStageFile = c.stored;
        cWorldEventPage back;
        // Set beforehand so the check shows the reader empties the stage name for these versions.
        back.m_sStageName = "前の名前";
        ReadStored(back, c.version, StoredBytes(source, c.version));
        EXPECT_EQ(c.expected, back.m_sStageFile) << c.version << " " << c.stored;
        EXPECT_EQ("", back.m_sStageName) << "a stage name from before 107";
    }
}

TEST_F(Records2WorldEvent, EventHasOnePageAndReadsBackWhatWasWritten)
{
    cWorldEvent fresh;
    ASSERT_EQ(1u, fresh.m_Pages.size());
    EXPECT_EQ(0, fresh.m_Pages[0].m_eType);
    EXPECT_EQ(0, fresh.m_Pages[0].m_nStageNo);

    cWorldEvent event;
    event.m_nX = 2;
    event.m_nY = 3;
    event.m_sName = "城";
    event.m_Pages.Resize(2);
    event.m_Pages[1].m_nStageNo = 4;
    Bytes stored = StoredBytes(event);
    Bytes head = U32s({2, 3});
    PutString(head, "城");
    PutU32(head, 2);
    // Only the head is compared: x, y, the name and the page count 2.
    EXPECT_TRUE(std::equal(head.begin(), head.end(), stored.begin()));
    cWorldEvent back = RoundTrip(event);
    EXPECT_TRUE(cSerial::IsEqual(&event, &back));
}
