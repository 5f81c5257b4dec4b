#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "common/Report.h"
#include "common/DataFile.h"
#include "common/SampleRecord.h"

namespace t_common_datafile_test {

TEST(DataFile, VersionCheckOnOpen)
{
    struct Case {
        uint32_t version;
        bool accepted;
    } cases[] = {{461, true}, {40, true}, {0, true}, {462, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        WriteAllBytes("version.dat", Versioned(c.version));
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
    WriteAllBytes("err", Versioned(461));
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
    std::vector<uint8_t> expected = Versioned(461);
    PutU32(expected, 3);
    PutString(expected, "");
    EXPECT_EQ(expected, ReadAllBytes("replace.dat"));
    EXPECT_FALSE(FileExists("replace.dat.tmp"));
}

TEST(DataFile, FailedSaveLeavesTheOldFile)
{
    std::vector<uint8_t> old = Versioned(461, {1, 2, 3});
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
    WriteAllBytes("cut.dat", Versioned(461));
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
        WriteAllBytes("absurd.dat", Versioned(461, c.content));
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

// Puts failing system calls in place for one save and the real ones back.
struct FailingCalls {
    DATA_FILE_CALLS saved = g_DataFileCalls;
    ~FailingCalls() { g_DataFileCalls = saved; }
};

int g_nFailWriteOf = 0;  // the n-th file created fails its writes (1-based)
int g_nCreated = 0;
HANDLE g_hFailing = INVALID_HANDLE_VALUE;

BOOL CountingCreate(HANDLE* out, const char* path)
{
    if (!FileCreate(out, path)) return 0;
    if (++g_nCreated == g_nFailWriteOf) g_hFailing = *out;
    return 1;
}
int WriteFailingOne(HANDLE file, const void* buffer, int size)
{
    return file == g_hFailing ? size / 2 : FileWriteCount(file, buffer, size);
}

BOOL NoCreate(HANDLE*, const char*) { return 0; }
int ShortWrite(HANDLE file, const void* buffer, int size) { return FileWriteCount(file, buffer, size / 2); }
BOOL NoFlush(HANDLE) { return 0; }
BOOL FailingClose(HANDLE* file)
{
    FileClose(file);
    return 0;
}
BOOL NoReplace(const char*, const char*) { return 0; }

TEST(DataFile, EachFailingStepOfASaveKeepsTheOldFile)
{
    struct Case {
        const char* step;
        void (*fail)(DATA_FILE_CALLS&);
    } cases[] = {
        {"create", [](DATA_FILE_CALLS& c) { c.lpfnCreate = NoCreate; }},
        {"write", [](DATA_FILE_CALLS& c) { c.lpfnWrite = ShortWrite; }},
        {"flush", [](DATA_FILE_CALLS& c) { c.lpfnFlush = NoFlush; }},
        {"close", [](DATA_FILE_CALLS& c) { c.lpfnClose = FailingClose; }},
        {"replace", [](DATA_FILE_CALLS& c) { c.lpfnReplace = NoReplace; }},
    };
    const std::vector<uint8_t> old = Versioned(461, {9, 9, 9, 9});
    for (const Case& c : cases) {
        WriteAllBytes("durable.dat", old);
        cSampleRecord record;
        record.FillSample();
        {
            FailingCalls scope;
            c.fail(g_DataFileCalls);
            EXPECT_EQ(0, record.Save("durable.dat")) << c.step;
        }
        EXPECT_EQ(old, ReadAllBytes("durable.dat")) << c.step;
        EXPECT_FALSE(FileExists("durable.dat.tmp")) << c.step;
    }
    // With the real calls back the same save goes through.
    cSampleRecord record;
    record.FillSample();
    EXPECT_EQ(1, record.Save("durable.dat"));
    cSampleRecord read;
    EXPECT_EQ(1, read.Load("durable.dat"));
    EXPECT_TRUE(cSerial::IsEqual(&record, &read));
}

TEST(DataFile, TwoOpenSavesKeepTheirOwnFailure)
{
    // Either of two saves written side by side fails alone: the other one's
    // file is written whole whatever the order of the closes.
    for (int failing : {1, 2}) {
        for (bool failingClosesFirst : {true, false}) {
            FailingCalls scope;
            g_nCreated = 0;
            g_nFailWriteOf = failing;
            g_hFailing = INVALID_HANDLE_VALUE;
            g_DataFileCalls.lpfnCreate = CountingCreate;
            g_DataFileCalls.lpfnWrite = WriteFailingOne;
            WriteAllBytes("a.dat", Versioned(461, {1}));
            WriteAllBytes("b.dat", Versioned(461, {2}));
            cSampleRecord record;
            record.FillSample();
            HANDLE a, b;
            ASSERT_TRUE(CreateDataFile(&a, "a.dat"));
            ASSERT_TRUE(CreateDataFile(&b, "b.dat"));
            record.Write(a);
            record.Write(b);
            HANDLE bad = failing == 1 ? a : b;
            HANDLE good = failing == 1 ? b : a;
            BOOL badClosed, goodClosed;
            if (failingClosesFirst) {
                badClosed = CloseDataFile(bad);
                goodClosed = CloseDataFile(good);
            } else {
                goodClosed = CloseDataFile(good);
                badClosed = CloseDataFile(bad);
            }
            EXPECT_FALSE(badClosed) << failing << failingClosesFirst;
            EXPECT_TRUE(goodClosed) << failing << failingClosesFirst;
            const char* goodPath = failing == 1 ? "b.dat" : "a.dat";
            const char* badPath = failing == 1 ? "a.dat" : "b.dat";
            cSampleRecord read;
            EXPECT_EQ(1, read.Load(goodPath));
            EXPECT_TRUE(cSerial::IsEqual(&record, &read));
            EXPECT_EQ(Versioned(461, {(uint8_t)failing}), ReadAllBytes(badPath));
        }
    }
}

TEST(DataFile, FilesLargerThanTheBufferReadBackWhole)
{
    // Members of every size land across the buffer's edges, and a raw vector
    // larger than the buffer goes past it in one piece.
    cSampleRecord record;
    record.FillSample();
    for (int i = 0; i < 150000; ++i) record.m_Ints.push_back(i * 7);
    for (int i = 0; i < 20000; ++i) record.m_Texts.push_back(STRING_CLASS(std::string((size_t)(i % 37), 'a' + i % 26)));
    ASSERT_EQ(1, record.Save("large.dat"));
    cSampleRecord read;
    ASSERT_EQ(1, read.Load("large.dat"));
    EXPECT_TRUE(cSerial::IsEqual(&record, &read));

    // Cut anywhere, it fails, the last byte included.
    const std::vector<uint8_t> whole = ReadAllBytes("large.dat");
    for (size_t cut : {whole.size() - 1, whole.size() / 2, (size_t)256 * 1024, (size_t)256 * 1024 + 3}) {
        WriteAllBytes("cut.dat", std::vector<uint8_t>(whole.begin(), whole.begin() + (std::ptrdiff_t)cut));
        cSampleRecord damaged;
        EXPECT_EQ(0, damaged.Load("cut.dat")) << cut;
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

}  // namespace t_common_datafile_test
