#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "common/Report.h"
#include "common/DataFile.h"
#include "common/SampleRecord.h"

namespace {

std::vector<uint8_t> WithVersion(uint32_t version, std::vector<uint8_t> content = {})
{
    std::vector<uint8_t> bytes;
    PutU32(bytes, version);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

}  // namespace

TEST(DataFile, VersionCheckOnOpen)
{
    struct Case {
        uint32_t version;
        bool accepted;
    } cases[] = {{461, true}, {40, true}, {0, true}, {462, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        WriteAllBytes("version.dat", WithVersion(c.version));
        g_bNewerFile = c.accepted;  // the open must set it either way
        HANDLE file = OpenDataFile("version.dat");
        EXPECT_EQ(c.accepted, file != INVALID_HANDLE_VALUE) << c.version;
        EXPECT_EQ(c.accepted ? 0 : 1, g_bNewerFile) << c.version;
        if (file != INVALID_HANDLE_VALUE) {
            EXPECT_EQ(c.version, g_nFileVersion);
            CloseDataFile(file);
        }
    }
}

TEST(DataFile, NewerFileRefusedAndRecordUntouched)
{
    cSampleRecord written;
    written.FillSample();
    ASSERT_EQ(1, written.Save("newer.dat"));
    std::vector<uint8_t> bytes = ReadAllBytes("newer.dat");
    bytes[0] = 0xCE;  // 462
    WriteAllBytes("newer.dat", bytes);

    cSampleRecord read;
    EXPECT_EQ(0, read.Load("newer.dat"));
    EXPECT_EQ(1, g_bNewerFile);
    cSampleRecord fresh;
    EXPECT_TRUE(cSerial::IsEqual(&fresh, &read));

    // A missing file afterwards leaves the flag as the refusal set it.
    EXPECT_EQ(0, read.Load("missing.dat"));
    EXPECT_EQ(1, g_bNewerFile);
    g_bNewerFile = 0;
}

TEST(DataFile, EmptyPathOpensTheFileNamedErr)
{
    EXPECT_EQ(INVALID_HANDLE_VALUE, OpenDataFile(""));
    WriteAllBytes("err", WithVersion(461));
    HANDLE file = OpenDataFile(nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, file);
    if (file != INVALID_HANDLE_VALUE) CloseDataFile(file);
    FileDelete("err");
}

TEST(DataFile, SaveReplacesALongerFileWholly)
{
    WriteAllBytes("replace.dat", std::vector<uint8_t>(1000, 0x55));
    cSampleInner record;
    record.m_nValue = 3;
    ASSERT_EQ(1, record.Save("replace.dat"));
    std::vector<uint8_t> expected = WithVersion(461);
    PutU32(expected, 3);
    PutString(expected, "");
    EXPECT_EQ(expected, ReadAllBytes("replace.dat"));
    EXPECT_FALSE(FileExists("replace.dat.tmp"));
}

TEST(DataFile, FailedSaveLeavesTheOldFile)
{
    std::vector<uint8_t> old = WithVersion(461, {1, 2, 3});
    WriteAllBytes("keep.dat", old);
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory("keep.dat.tmp");
    cSampleInner record;
    EXPECT_EQ(0, record.Save("keep.dat"));
    EXPECT_EQ(old, ReadAllBytes("keep.dat"));
    std::filesystem::remove("keep.dat.tmp");
}

TEST(DataFile, TruncatedFilesFailTheLoad)
{
    cSampleRecord written;
    written.FillSample();
    ASSERT_EQ(1, written.Save("whole.dat"));
    std::vector<uint8_t> whole = ReadAllBytes("whole.dat");
    // Every cut inside the content fails cleanly: nothing read past the end.
    for (size_t cut = 5; cut < whole.size(); cut += 3) {
        WriteAllBytes("cut.dat", std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
        cSampleRecord read;
        EXPECT_EQ(0, read.Load("cut.dat")) << cut;
    }
    // A version word alone is a record with nothing stored: members keep their values.
    WriteAllBytes("cut.dat", WithVersion(461));
    cSampleRecord read;
    EXPECT_EQ(0, read.Load("cut.dat"));
    // Shorter than a version word: not a data file at all.
    WriteAllBytes("cut.dat", {0xCD, 0x01});
    EXPECT_EQ(INVALID_HANDLE_VALUE, OpenDataFile("cut.dat"));
}

TEST(DataFile, AbsurdCountsAndLengthsAreRefused)
{
    // The record's int comes first, so each length below is what the string
    // reader itself sees; the first row shows the int is read whole.
    struct Case {
        const char* what;
        std::vector<uint8_t> content;
        int expected;
    } cases[] = {
        {"string of the bytes left", {5, 0, 0, 0, 2, 0, 0, 0, 'a', 0}, 1},
        {"string length one past the end", {5, 0, 0, 0, 3, 0, 0, 0, 'a', 0}, 0},
        {"string length past the end", {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, 0},
        {"string length 4 GiB", {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 0},
    };
    for (const Case& c : cases) {
        WriteAllBytes("absurd.dat", WithVersion(461, c.content));
        cSampleInner read;
        read.m_nValue = 1;
        EXPECT_EQ(c.expected, read.Load("absurd.dat")) << c.what;
        if (c.expected) {
            EXPECT_STREQ("a", read.m_strText.c_str()) << c.what;
        }
    }
    // Vector counts: a record whose first vector claims a billion elements.
    cSampleRecord source;
    ASSERT_EQ(1, source.Save("counts.dat"));
    std::vector<uint8_t> bytes = ReadAllBytes("counts.dat");
    const size_t ints = 4 + 4 + 1 + 2 + 8 + 4 + 4 + 12 + 16 + 4;  // offset of the int vector's count
    for (uint32_t count : {0x40000000u, 0x80000000u, 0xFFFFFFFFu}) {
        std::vector<uint8_t> damaged = bytes;
        for (int i = 0; i < 4; ++i) damaged[ints + i] = (uint8_t)(count >> (8 * i));
        WriteAllBytes("counts.dat", damaged);
        cSampleRecord read;
        int result = read.Load("counts.dat");
        // A negative count is the stored "leave as it was"; a huge one is damage.
        EXPECT_EQ(count == 0x40000000u ? 0 : 1, result) << count;
    }
}

// A count no larger than the bytes left (one byte per element would fit)
// whose elements cannot all be in the file: each counted reader fails the
// load instead of reading past the end.
TEST(DataFile, CountsThatPassTheByteBoundButCannotHoldTheirElements)
{
    cSampleRecord source;
    ASSERT_EQ(1, source.Save("bound.dat"));
    const std::vector<uint8_t> bytes = ReadAllBytes("bound.dat");
    const size_t ints = 4 + 4 + 1 + 2 + 8 + 4 + 4 + 12 + 16 + 4;  // offset of the int vector's count
    struct Case {
        const char* reader;
        size_t countAt;  // the n-th count after the int vector's
    } cases[] = {
        {"raw int vector", 0}, {"vector of int vectors", 2}, {"string vector", 3},
        {"record vector", 4}, {"vector of record vectors", 5},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        const size_t at = ints + 4 * c.countAt;
        const uint32_t left = (uint32_t)(damaged.size() - at - 4);
        for (int i = 0; i < 4; ++i) damaged[at + (size_t)i] = (uint8_t)(left >> (8 * i));
        WriteAllBytes("bound.dat", damaged);
        cSampleRecord read;
        EXPECT_EQ(0, read.Load("bound.dat")) << c.reader;
    }
}
