// Name lists for combo boxes and record lists written as data files.
#include <gtest/gtest.h>

#include "common/DataFile.h"
#include "editor/framework/CtrlListNames.h"
#include "model/GValInfo.h"
#include "model/Land.h"
#include "model/MoveAI.h"
#include "tests/TestFiles.h"

namespace t_editor_framework_list_names_file_test {

// Named builds count default records whose m_sName is "n" plus the index, so Named<cGValInfo>(3)
// gives n0, n1, n2 and each expected entry traces back to its record.
template <class T> VECTOR_CLASS<T> Named(int count)
{
    VECTOR_CLASS<T> records(count);
    for (int i = 0; i < count; ++i) records[i].m_sName = std::string("n") + std::to_string(i);
    return records;
}

// Strings copies the list into std::vector<std::string>, so one EXPECT_EQ compares the whole list
// and prints both sides when it fails.
std::vector<std::string> Strings(const VECTOR_CLASS<STRING_CLASS>& out) { return {out.begin(), out.end()}; }

TEST(NameList, FirstTextStartNumberingWidthAndOffset)
{
    VECTOR_CLASS<STRING_CLASS> out;
    const VECTOR_CLASS<cGValInfo> five = Named<cGValInfo>(5);
    // From start 1: records 1 to 4.
    MakeNameList(out, five, nullptr, 1, 1, 3, 0);
    EXPECT_EQ(Strings(out), (std::vector<std::string>{"001 n1", "002 n2", "003 n3", "004 n4"}));
    // A first text stands alone for record 0, whatever it holds.
    MakeNameList(out, five, "なし", 0, 1, 3, 0);
    EXPECT_EQ(Strings(out), (std::vector<std::string>{"なし", "001 n1", "002 n2", "003 n3", "004 n4"}));
    // Numbering off and width 0 give bare names, from record 3 to the end: n3, n4.
    MakeNameList(out, five, nullptr, 3, 0, 0, 0);
    EXPECT_EQ(Strings(out), (std::vector<std::string>{"n3", "n4"}));

    // The width is a minimum: offset 1 numbers record 999 as 1000.
    VECTOR_CLASS<cLand> lands(1000);
    lands[0].m_strName = "plain";
    MakeNameList(out, lands, nullptr, 0, 1, 3, 1);
    // Records 1 to 999 have empty names and still give one entry each, so the count is 1000.
    ASSERT_EQ(out.Count(), 1000);
    EXPECT_EQ(out[0], "001 plain");
    EXPECT_EQ(out[999].substr(0, 5), "1000 ");

    // MakeNumberedNameList gives the same list as start 1, numbering on, width 3 and offset 0.
    MakeNumberedNameList(out, five);
    EXPECT_EQ(Strings(out), (std::vector<std::string>{"001 n1", "002 n2", "003 n3", "004 n4"}));
    // The only record is record 0, which is skipped, so nothing is listed.
    MakeNumberedNameList(out, Named<cGValInfo>(1));
    EXPECT_TRUE(out.empty());
}

TEST(SaveListToFile, WritesVersionCountAndRecords)
{
    VECTOR_CLASS<cMoveAITemplate> none;
    ASSERT_EQ(SaveListToFile(none, "MoveAITemplate.dat"), 1);
    const std::vector<unsigned char> bytes = ReadAllBytes("MoveAITemplate.dat");
    ASSERT_EQ(bytes.size(), 8u);
    // Bytes 0-1 are read as a little-endian 16-bit version and bytes 4-7 as a little-endian 32-bit
    // record count; bytes 2-3 are not checked.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 461);
    EXPECT_EQ(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24, 0);

    VECTOR_CLASS<cMoveAITemplate> two(2);
    two[1].m_strName = "guard";
    ASSERT_EQ(SaveListToFile(two, "MoveAITemplate.dat"), 1);
    VECTOR_CLASS<cMoveAITemplate> back;
    // Loading the file back checks that the written layout matches what LoadFile reads, down to
    // the second record's name.
    ASSERT_EQ(VECTOR_CLASS<cMoveAITemplate>::LoadFile(&back, "MoveAITemplate.dat"), 1);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[1].m_strName, "guard");

    // A file that cannot be created gives 0.
    EXPECT_EQ(SaveListToFile(two, "no_such_folder/x.dat"), 0);
}

}  // namespace t_editor_framework_list_names_file_test
