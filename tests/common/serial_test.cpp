#include <gtest/gtest.h>

#include "TestFiles.h"
#include "common/DataFile.h"
#include "common/SampleRecord.h"

namespace t_common_serial_test {

std::vector<uint8_t> BytesOfSave(cSerial& record, const char* path)
{
    EXPECT_EQ(1, record.Save(path));
    return ReadAllBytes(path);
}

class cStrings : public cSerial {
public:
    STRING_CLASS m_strText;
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override
    {
        cSerialWalk<cStrings> w(this, mode, other, file, version);
        w.String(&cStrings::m_strText);
        return w.Result();
    }
};

TEST(StringMember, StoredForms)
{
    struct Case {
        std::string text;
        std::vector<uint8_t> stored;
    } cases[] = {
        {"", {0x01, 0, 0, 0}},
        {"abc", {0x04, 0, 0, 0, 'a', 'b', 'c', 0}},
        {std::string("ab\0cd", 5), {0x03, 0, 0, 0, 'a', 'b', 0}},  // cut at the embedded zero
    };
    for (const Case& c : cases) {
        cStrings record;
        record.m_strText = STRING_CLASS(c.text);
        std::vector<uint8_t> bytes = BytesOfSave(record, "strings.dat");
        EXPECT_EQ(Versioned(461, c.stored), bytes) << c.text;
    }
}

TEST(StringMember, StoredTextWithoutZeroKeepsAllBytes)
{
    WriteAllBytes("nozero.dat", Versioned(461, {0x03, 0, 0, 0, 'x', 'y', 'z'}));
    cStrings record;
    ASSERT_EQ(1, record.Load("nozero.dat"));
    EXPECT_EQ("xyz", record.m_strText);
}

TEST(RecordBase, VersionWordAndEveryKindRoundTrip)
{
    cSampleRecord written;
    written.FillSample();
    std::vector<uint8_t> bytes = BytesOfSave(written, "sample.dat");
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ((std::vector<uint8_t>{0xCD, 0x01, 0x00, 0x00}), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4));

    cSampleRecord read;
    ASSERT_EQ(1, read.Load("sample.dat"));
    EXPECT_TRUE(cSerial::IsEqual(&written, &read));
    EXPECT_EQ("line\r\nnext", read.m_Texts[2]);  // the editor keeps carriage returns
    EXPECT_EQ(2, read.m_Ints.Count());
    EXPECT_EQ(8, read.m_Pair[1].m_nValue);
}

TEST(RecordBase, PlainValueBytes)
{
    cSampleRecord record;
    record.m_nFirst = 0x01020304;
    record.m_nShort = -2;
    record.m_eKind = SAMPLE_C;
    std::vector<uint8_t> bytes = BytesOfSave(record, "plain.dat");
    ASSERT_GE(bytes.size(), 4u + 4 + 1 + 2 + 8 + 4);
    EXPECT_EQ((std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 0x00, 0xFE, 0xFF}),
              std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 11));
    EXPECT_EQ(7, bytes[4 + 4 + 1 + 2 + 8]);
}

TEST(RecordBase, FixUpRemovesCarriageReturnsEverywhere)
{
    cSampleRecord written;
    written.FillSample();
    ASSERT_EQ(1, written.Save("fixup.dat"));
    g_bFixUpOnRead = 1;
    cSampleRecord read;
    const int loaded = read.Load("fixup.dat");
    g_bFixUpOnRead = 0;
    ASSERT_EQ(1, loaded);
    EXPECT_EQ("line\nnext", read.m_Texts[2]);
    EXPECT_EQ("in\nner", read.m_Inners[1].m_strText);
}

TEST(RecordBase, CopyCompareReset)
{
    cSampleRecord a, b;
    a.FillSample();
    EXPECT_FALSE(cSerial::IsEqual(&a, &b));
    b.CopyFrom(&a);
    EXPECT_TRUE(cSerial::IsEqual(&a, &b));

    b.m_InnerTables[0][0].m_nValue = 5;  // a difference deep inside
    EXPECT_FALSE(cSerial::IsEqual(&a, &b));
    b.Assign(a);
    b.m_Ints.push_back(1);  // vectors of different length
    EXPECT_FALSE(cSerial::IsEqual(&a, &b));

    b.Init();
    cSampleRecord fresh;
    EXPECT_TRUE(cSerial::IsEqual(&fresh, &b));
    EXPECT_TRUE(b.m_strName.empty());
    EXPECT_TRUE(b.m_Inners.empty());
    EXPECT_EQ(0.0, b.m_dRate);
}

// A nested record that counts how often a compare reaches it.
class cCountedInner : public cSerial {
public:
    static int s_nCompares;
    int m_nValue = 0;
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override
    {
        if (mode == SERIALMODE_COMPARE) ++s_nCompares;
        cSerialWalk<cCountedInner> w(this, mode, other, file, version);
        w.Value(&cCountedInner::m_nValue);
        return w.Result();
    }
};
int cCountedInner::s_nCompares = 0;

class cCountedOuter : public cSerial {
public:
    int m_nFirst = 0;
    cCountedInner m_Inner;
    int m_nLast = 0;
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override
    {
        cSerialWalk<cCountedOuter> w(this, mode, other, file, version);
        w.Value(&cCountedOuter::m_nFirst);
        w.Record(&cCountedOuter::m_Inner);
        w.Value(&cCountedOuter::m_nLast);
        return w.Result();
    }
};

TEST(RecordBase, CompareStopsAtTheFirstDifference)
{
    struct Case {
        const char* what;
        int first, inner, last;
        bool equal;
        int innerCompares;
    } cases[] = {
        {"equal", 0, 0, 0, true, 1},
        {"first member differs", 1, 0, 0, false, 0},
        {"nested member differs", 0, 1, 0, false, 1},
        {"last member differs", 0, 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        cCountedOuter a, b;
        b.m_nFirst = c.first;
        b.m_Inner.m_nValue = c.inner;
        b.m_nLast = c.last;
        cCountedInner::s_nCompares = 0;
        EXPECT_EQ(c.equal, cSerial::IsEqual(&a, &b) != 0) << c.what;
        EXPECT_EQ(c.innerCompares, cCountedInner::s_nCompares) << c.what;
    }
}

TEST(RecordBase, UnknownModeChangesNothing)
{
    cSampleRecord a;
    a.FillSample();
    cSampleRecord before = a;
    EXPECT_EQ(1, a.Serialize((SERIALMODE)6, nullptr, INVALID_HANDLE_VALUE, g_nDataVersion));
    EXPECT_TRUE(cSerial::IsEqual(&a, &before));
}

TEST(RecordBase, AddedAndDroppedMembersFollowTheFileVersion)
{
    // A version-40 file holds the member dropped at 41 and not the one added at 41.
    cSampleRecord source;
    source.m_nFirst = 7;
    source.m_nLast = 123;
    std::vector<uint8_t> current = BytesOfSave(source, "v461.dat");
    std::vector<uint8_t> content(current.begin() + 4, current.end());
    const size_t at = 4 + 1 + 2 + 8 + 4;  // the added member follows the first five
    std::vector<uint8_t> old(content.begin(), content.begin() + at);
    PutU32(old, 0xDEADBEEF);  // the dropped member's bytes
    old.insert(old.end(), content.begin() + at + 4, content.end());
    WriteAllBytes("v40.dat", Versioned(40, old));

    cSampleRecord read;
    read.m_nAdded41 = 555;
    ASSERT_EQ(1, read.Load("v40.dat"));
    EXPECT_EQ(40u, g_nFileVersion);
    EXPECT_EQ(555, read.m_nAdded41);  // not in the file: left as it was
    EXPECT_EQ(7, read.m_nFirst);
    EXPECT_EQ(123, read.m_nLast);  // the dropped bytes were consumed
}

TEST(RecordBase, StoredCountsOfZero)
{
    // A raw vector keeps its contents; string and record vectors are emptied.
    cSampleRecord zero;
    BytesOfSave(zero, "zero.dat");
    cSampleRecord read;
    read.m_Ints = {1, 2};
    read.m_Texts = {STRING_CLASS("keep?")};
    read.m_Inners.Resize(3);
    ASSERT_EQ(1, read.Load("zero.dat"));
    EXPECT_EQ(2, read.m_Ints.Count());
    EXPECT_TRUE(read.m_Texts.empty());
    EXPECT_TRUE(read.m_Inners.empty());
}

}  // namespace t_common_serial_test
