#include <gtest/gtest.h>

#include "TestFiles.h"
#include "common/MesBox.h"
#include "common/Report.h"

namespace t_common_report_test {

// Each test gets a report file of its own and restores the shared one.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_szReportFileName;
        ASSERT_EQ(1, InitReportFile("report_under_test.txt"));
    }
    void TearDown() override
    {
        InitReportFile(m_saved.c_str());
        ECInit(0, "EC_Test.txt");
    }
    std::string m_saved;
};

TEST_F(ReportTest, LinesEndInCrLfAndAreAppended)
{
    EXPECT_EQ("", ReadAllText("report_under_test.txt"));
    EXPECT_EQ(1, WriteReport("App : ver %s", "461"));
    EXPECT_EQ(1, WriteReport("a\nb"));
    EXPECT_EQ("App : ver 461\r\na\r\nb\r\n", ReadAllText("report_under_test.txt"));
    ASSERT_EQ(1, InitReportFile("report_under_test.txt"));  // truncated at start
    EXPECT_EQ("", ReadAllText("report_under_test.txt"));
}

TEST_F(ReportTest, NothingIsWrittenBeforeTheFileIsSet)
{
    g_szReportFileName[0] = '\0';
    EXPECT_EQ(0, WriteReport("x"));
    EXPECT_EQ(0, WriteReportEC("x"));
    int boxes = MesBoxCount();
    EXPECT_EQ(0, WriteReportBox("x"));
    EXPECT_EQ(boxes, MesBoxCount());
    EXPECT_EQ(0, InitReportFile(std::string(300, 'a').c_str()));  // too long: refused, not cut
}

TEST_F(ReportTest, PercentSignsInArgumentsStayAsTheyAre)
{
    EXPECT_EQ(1, WriteReportEC("%s", "100%d.mid"));
    int boxes = MesBoxCount();
    EXPECT_EQ(1, WriteReportBox("%s の読み込みに失敗しました！", "a%sb"));
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_EQ("a%sb の読み込みに失敗しました！", LastMesBoxText());
    EXPECT_EQ("100%d.mid\r\na%sb の読み込みに失敗しました！\r\n", ReadAllText("report_under_test.txt"));
    WriteReportEC("%s", std::string(2000, 'z').c_str());
    std::string text = ReadAllText("report_under_test.txt");
    EXPECT_NE(std::string::npos, text.find(std::string(1023, 'z') + "\r\n"));
    EXPECT_EQ(std::string::npos, text.find(std::string(1024, 'z')));
}

TEST_F(ReportTest, TraceOffWritesNoTraceFile)
{
    FileDelete("trace_off.txt");
    ECInit(0, "trace_off.txt");
    ECSP("%s", "x");
    ECWriteLine("y");
    WriteReportEC("z");
    EXPECT_FALSE(FileExists("trace_off.txt"));
}

TEST_F(ReportTest, TraceOnReplacesThenAppends)
{
    WriteAllBytes("trace_on.txt", {'o', 'l', 'd'});
    ECInit(1, "trace_on.txt");
    g_bECFileCreated = 0;
    ECWriteLine("one\ntwo");
    ECSP("%d", 3);
    EXPECT_EQ("one\ntwo\r\n3\r\n", ReadAllText("trace_on.txt"));

    ECSP("%s", std::string(5000, 'q').c_str());
    std::string text = ReadAllText("trace_on.txt");
    std::string expected_tail = std::string(4195, 'q') + "\r\n" + "バッファ不足で表示失敗 ECSP()\r\n";
    ASSERT_GE(text.size(), expected_tail.size());
    EXPECT_EQ(expected_tail, text.substr(text.size() - expected_tail.size()));
    ECInit(0, "EC_Test.txt");
    g_bECFileCreated = 0;
}

}  // namespace t_common_report_test
