/*
 * Checks the guarded containers: an index outside VECTOR_CLASS or LIST_CLASS writes an err line to
 * the report file, adds one close request for the main window and returns an element to use
 * instead of storage outside the container. It also covers insertion, removal, resizing, record
 * assignment and the length cap of FormatString. LastReportLine reads back the line the last error
 * wrote.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "common/MainWindow.h"
#include "common/Report.h"
#include "common/SampleRecord.h"

namespace t_common_containers_test {

struct Bytes24 {
    char data[24] = {};
    bool operator==(const Bytes24& o) const { return std::memcmp(data, o.data, sizeof data) == 0; }
};

// Every report line ends in CR LF. The final pair is cut off and the text after the previous pair
// is returned; the whole text is returned when there is only one line, and an empty string when
// there are fewer than two characters.
std::string LastReportLine()
{
    std::string text = ReadAllText(g_szReportFileName);
    if (text.size() < 2) return "";
    EXPECT_EQ("\r\n", text.substr(text.size() - 2));
    text.resize(text.size() - 2);
    size_t at = text.rfind("\r\n");
    return at == std::string::npos ? text : text.substr(at + 2);
}

TEST(GuardedVector, BadIndexIsReportedAndTheFirstElementReturned)
{
    VECTOR_CLASS<int> v{10, 20, 30};
    struct Case {
        int index;
        const char* line;
    } cases[] = {{-1, "err V[-1] ( 3 , 4 )"}, {3, "err V[3] ( 3 , 4 )"}};
    for (const Case& c : cases) {
        int closes = g_nMainWindowCloseRequests;
        EXPECT_EQ(10, v.At(c.index));
        EXPECT_EQ(c.line, LastReportLine());
        EXPECT_EQ(closes + 1, g_nMainWindowCloseRequests);
    }
    EXPECT_EQ(30, v.At(2));
    VECTOR_CLASS<int> empty;
    empty.At(0) = 5;  // some element to write into, never outside storage
    EXPECT_EQ("err V[0] ( 0 , 4 )", LastReportLine());
}

TEST(GuardedList, BadIndexReturnsTheSameDefaultElement)
{
    LIST_CLASS<Bytes24> list;
    list.resize(2);
    // Every bad index hands back the same element: a write through one reference is read through
    // another, and the addresses match.
    Bytes24& first = list.At(5);
    EXPECT_EQ("err L[5] ( 2 , 24 )", LastReportLine());
    first.data[0] = 'x';
    EXPECT_EQ('x', list.At(-3).data[0]);
    EXPECT_EQ(&first, &list.At(7));
}

TEST(GuardedVector, InsertRemoveAndResize)
{
    struct InsertCase {
        VECTOR_CLASS<int> start;
        unsigned index;
        VECTOR_CLASS<int> result;
    } inserts[] = {
        {{}, 0, {9}},
        {{1, 2, 3}, 3, {1, 2, 3, 9}},
        {{1, 2, 3}, (unsigned)-1, {1, 2, 3, 9}},
        {{1, 2, 3}, 1, {1, 9, 2, 3}},
    };
    for (InsertCase& c : inserts) {
        c.start.Insert(c.index, 9);
        EXPECT_EQ(c.result, c.start) << c.index;
    }

    VECTOR_CLASS<int> v{1, 2, 3};
    VECTOR_CLASS<int> other{1};
    EXPECT_EQ(0, v.RemoveAt(3));
    EXPECT_EQ(0, v.Remove(&other[0]));
    EXPECT_EQ(1, v.Remove(&v[1]));
    EXPECT_EQ((VECTOR_CLASS<int>{1, 3}), v);
    // The value 3 is read from v[1] yet still lands intact while the insertion moves the elements.
    EXPECT_EQ(1, v.InsertBefore(&v[0], v[1]));  // a value from the vector itself
    EXPECT_EQ((VECTOR_CLASS<int>{3, 1, 3}), v);
    v.Resize(5);
    EXPECT_EQ((VECTOR_CLASS<int>{3, 1, 3, 0, 0}), v);
    v.Fill(4);
    EXPECT_EQ((VECTOR_CLASS<int>{4, 4, 4, 4, 4}), v);
    v.Release();
    EXPECT_EQ(0u, v.capacity());

    LIST_CLASS<int> list;
    list.push_back(1); list.push_back(2); list.push_back(1);
    // Only the first matching element is removed, so the later 1 stays.
    EXPECT_EQ(1, list.Remove(1));
    EXPECT_EQ((std::list<int>{2, 1}), static_cast<std::list<int>&>(list));
    EXPECT_EQ(0, list.Remove(7));
}

TEST(GuardedVector, AssignmentCopiesRecords)
{
    VECTOR_CLASS<cSampleRecord> two(2), five(5);
    two[1].FillSample();
    five = two;
    ASSERT_EQ(2, five.Count());
    EXPECT_TRUE(cSerial::IsEqual(&two[1], &five[1]));
}

TEST(FormatString, CutsAt4196)
{
    std::string out;
    FormatString(out, "%d-%s", 7, "x");
    EXPECT_EQ("7-x", out);
    FormatString(out, "%s", std::string(5000, 'a').c_str());
    EXPECT_EQ(4196u, out.size());
}

}  // namespace t_common_containers_test
