/*
 * Checks the file form of a VECTOR_CLASS list of cSampleInner records: its exact bytes, a load
 * that gives back equal records, how the stored count sets the loaded length, and that newer,
 * short or inconsistent files leave a list as it was. Lists are written through CreateDataFile,
 * Write and CloseDataFile and read back with LoadFile, which returns 1 on success and 0 on
 * refusal. The flags g_bNewerFile and g_bFixUpOnRead are global, so each test that sets one clears
 * it again before it ends.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "common/DataFile.h"
#include "common/SampleRecord.h"

namespace t_common_listfile_test {

// Gives n records with values base, base+1, ..., base+n-1; every text holds a CR LF pair so the
// fix-up test has something to change.
VECTOR_CLASS<cSampleInner> Numbered(int n, int base)
{
    VECTOR_CLASS<cSampleInner> list(n);
    for (int i = 0; i < n; ++i) {
        list[i].m_nValue = base + i;
        list[i].m_strText = "t\r\n";
    }
    return list;
}

// ASSERT_TRUE in a void helper only ends this helper; the calling test goes on and then fails on
// the missing or partial file.
void SaveList(VECTOR_CLASS<cSampleInner>& list, const char* path)
{
    HANDLE file;
    ASSERT_TRUE(CreateDataFile(&file, path));
    list.Write(file);
    ASSERT_TRUE(CloseDataFile(file));
}

TEST(ListFile, WrittenFormAndRoundTrip)
{
    VECTOR_CLASS<cSampleInner> list = Numbered(3, 1);
    SaveList(list, "three.dat");
    std::vector<uint8_t> expected;
    // Expected bytes: the fixed leading value 461, the record count, then each record as its value
    // followed by its string, all built with the same PutU32 and PutString helpers.
    PutU32(expected, 461);
    PutU32(expected, 3);
    for (int i = 0; i < 3; ++i) {
        PutU32(expected, 1 + i);
        PutString(expected, "t\r\n");
    }
    EXPECT_EQ(expected, ReadAllBytes("three.dat"));

    VECTOR_CLASS<cSampleInner> read;
    ASSERT_EQ(1, VECTOR_CLASS<cSampleInner>::LoadFile(&read, "three.dat"));
    ASSERT_EQ(3, read.Count());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cSerial::IsEqual(&list[i], &read[i]));
}

TEST(ListFile, CountDecidesTheLength)
{
    struct Case {
        int stored;
        int before;
        int after;
    } cases[] = {{0, 0, 0}, {0, 5, 5}, {2, 5, 2}, {4, 2, 4}};
    for (const Case& c : cases) {
        VECTOR_CLASS<cSampleInner> stored = Numbered(c.stored, 100);
        SaveList(stored, "count.dat");
        VECTOR_CLASS<cSampleInner> list = Numbered(c.before, 0);
        ASSERT_EQ(1, VECTOR_CLASS<cSampleInner>::LoadFile(&list, "count.dat"));
        ASSERT_EQ(c.after, list.Count());
        if (c.stored > 0) {
            // The last element comes from the file, so for stored 2 it holds 100 + 2 - 1 = 101.
            EXPECT_EQ(100 + c.after - 1, list[c.after - 1].m_nValue);
        } else if (c.before > 0) {
            // Nothing was stored, so the old elements stay; for before 5 the last one still holds
            // 4.
            EXPECT_EQ(c.before - 1, list[c.before - 1].m_nValue);
        }
    }
}

TEST(ListFile, NewerAndDamagedFilesLeaveTheListAlone)
{
    VECTOR_CLASS<cSampleInner> stored = Numbered(4, 100);
    SaveList(stored, "list.dat");
    std::vector<uint8_t> bytes = ReadAllBytes("list.dat");

    std::vector<uint8_t> newer = bytes;
    // A changed first byte makes the load refuse the file and set g_bNewerFile, which is cleared
    // so later tests start clean.
    newer[0] = 0xCE;
    WriteAllBytes("newer.dat", newer);
    VECTOR_CLASS<cSampleInner> list = Numbered(2, 0);
    EXPECT_EQ(0, VECTOR_CLASS<cSampleInner>::LoadFile(&list, "newer.dat"));
    EXPECT_EQ(1, g_bNewerFile);
    g_bNewerFile = 0;

    WriteAllBytes("short.dat", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3));
    EXPECT_EQ(0, VECTOR_CLASS<cSampleInner>::LoadFile(&list, "short.dat"));

    // As many records as bytes left: one byte each would fit, a record
    // (an int and a string length at least) cannot.
    std::vector<uint8_t> tight = bytes;
    // The count sits after the 4-byte leading value, so size - 8 is the number of bytes that
    // follow it; it is stored low byte first at offsets 4 to 7.
    const uint32_t left = (uint32_t)(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) tight[4 + (size_t)i] = (uint8_t)(left >> (8 * i));
    WriteAllBytes("tight.dat", tight);
    EXPECT_EQ(0, VECTOR_CLASS<cSampleInner>::LoadFile(&list, "tight.dat"));

    std::vector<uint8_t> huge = bytes;
    // A count of 0x00FFFFFF, far more records than the file holds.
    huge[4] = 0xFF; huge[5] = 0xFF; huge[6] = 0xFF; huge[7] = 0x00;
    WriteAllBytes("huge.dat", huge);
    EXPECT_EQ(0, VECTOR_CLASS<cSampleInner>::LoadFile(&list, "huge.dat"));

    // Every refused load left the list from Numbered(2, 0) untouched, so element 1 still holds 1.
    ASSERT_EQ(2, list.Count());
    EXPECT_EQ(1, list[1].m_nValue);
}

TEST(ListFile, GameFixesUpEveryElement)
{
    VECTOR_CLASS<cSampleInner> stored = Numbered(2, 0);
    SaveList(stored, "fix.dat");
    VECTOR_CLASS<cSampleInner> list;
    // With the flag set, each element read has its CR LF turned into LF; the flag is cleared
    // straight after so other tests load unchanged text.
    g_bFixUpOnRead = 1;
    ASSERT_EQ(1, VECTOR_CLASS<cSampleInner>::LoadFile(&list, "fix.dat"));
    g_bFixUpOnRead = 0;
    EXPECT_EQ("t\n", list[1].m_strText);
}

}  // namespace t_common_listfile_test
