#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "common/MesBox.h"
#include "common/Platform.h"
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
    EXPECT_EQ(0, InitReportFile(std::string(300, 'a').c_str()));  // too long: refused, not cut
}

// A failure told in a box with its report line is told whatever became of
// the report: never set, deleted while the program ran, or a file that
// cannot be opened for writing (a folder in its place refuses even the
// machine's root). Only the line is lost.
TEST_F(ReportTest, TheBoxComesWhenItsLineCannotBeWritten)
{
    const struct {
        const char* what;
        void (*spoil)();
    } cases[] = {
        {"never set", [] { g_szReportFileName[0] = '\0'; }},
        {"deleted", [] { std::filesystem::remove("report_under_test.txt"); }},
        {"a folder in its place",
         [] {
             std::filesystem::remove("report_under_test.txt");
             std::filesystem::create_directory("report_under_test.txt");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(1, InitReportFile("report_under_test.txt"));
        c.spoil();
        const int boxes = MesBoxCount();
        EXPECT_EQ(0, WriteReportBox("%s の保存に失敗しました！", "data\\x.dat"));
        EXPECT_EQ(boxes + 1, MesBoxCount());
        EXPECT_EQ("data\\x.dat の保存に失敗しました！", LastMesBoxText());
        EXPECT_EQ(kMbOk, LastMesBox().type);
        std::filesystem::remove("report_under_test.txt");
    }
}

// A report file that cannot be made is named in a box that says what to do,
// and the start is refused.
TEST_F(ReportTest, AReportFileThatCannotBeMadeIsNamedInABox)
{
    std::filesystem::remove("report_under_test.txt");
    std::filesystem::create_directory("report_under_test.txt");
    const int boxes = MesBoxCount();
    EXPECT_EQ(0, InitReportFileOrSay("report_under_test.txt"));
    std::filesystem::remove("report_under_test.txt");
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_EQ("report_under_test.txt を作成できません！\nこのファイルのあるフォルダに書き込みできるようにして下さい。",
              LastMesBoxText());
    EXPECT_EQ("エラー", LastMesBox().caption);
    EXPECT_EQ(1, InitReportFileOrSay("report_under_test.txt"));
    EXPECT_EQ(boxes + 1, MesBoxCount());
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

// The lines of a text file written in CR LF, and whatever is not such a line.
std::vector<std::string> CrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back("unended: " + text.substr(start));
    return lines;
}

// Long enough that a line written over another shows.
std::string ThreadLine(int thread, int i)
{
    char head[32];
    std::snprintf(head, sizeof(head), "thread %d line %03d ", thread, i);
    return head + std::string(40, (char)('a' + thread));
}

// The game writes report lines from its window, game-loop and event
// threads; each line lands whole and none is written over another, in the
// report and in the trace file alike.
TEST_F(ReportTest, LinesFromSeveralThreadsAreAllKeptWhole)
{
    FileDelete("trace_threads.txt");
    ECInit(1, "trace_threads.txt");
    g_bECFileCreated = 0;
    const int kThreads = 8, kLinesEach = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // A line to the report, one to the trace file, one to both.
            for (int i = 0; i < kLinesEach; ++i) {
                const std::string line = ThreadLine(t, i);
                if (i % 3 == 0) WriteReport("%s", line.c_str());
                if (i % 3 == 1) ECWriteLine(line.c_str());
                if (i % 3 == 2) WriteReportEC("%s", line.c_str());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    ECInit(0, "EC_Test.txt");
    g_bECFileCreated = 0;

    std::set<std::string> wanted, wantedTrace;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLinesEach; ++i) {
            if (i % 3 != 1) wanted.insert(ThreadLine(t, i));
            if (i % 3 != 0) wantedTrace.insert(ThreadLine(t, i));
        }
    }
    const std::vector<std::string> lines = CrLfLines(ReadAllText("report_under_test.txt"));
    EXPECT_EQ(wanted.size(), lines.size());
    EXPECT_TRUE(wanted == std::set<std::string>(lines.begin(), lines.end()));
    const std::vector<std::string> traced = CrLfLines(ReadAllText("trace_threads.txt"));
    EXPECT_EQ(wantedTrace.size(), traced.size());
    EXPECT_TRUE(wantedTrace == std::set<std::string>(traced.begin(), traced.end()));
}

}  // namespace t_common_report_test
