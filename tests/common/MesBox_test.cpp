// Message boxes through the sink: texts, captions, the trace switch, and the
// full-screen path over a stand-in for the drawing layer's devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "common/DisplayState.h"
#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Platform.h"
#include "common/Report.h"

namespace t_common_MesBox_test {

// Every record the sink was handed, in order. g_answer is what the sink replies.
std::vector<MesBoxRecord> g_boxes;
int g_answer = kIdOk;
// Calls to the device, in order, so a test can see what happened around the box.
std::vector<std::string> g_events;

// The sink that SetUp installs. It keeps the record, logs "box" among the device calls, and
// answers with g_answer.
int CollectBox(const MesBoxRecord& box)
{
    g_boxes.push_back(box);
    g_events.push_back("box");
    return g_answer;
}

// Stands in for the drawing layer. d3d chooses between the Direct3D and DirectDraw paths, and each
// device call is logged to g_events. dialogModeOk and flipOk let a test make the display switch
// fail.
class FakeHost : public cDDDialogHost {
public:
    bool d3d = true;
    bool sceneOpen = false;
    bool dialogModeOk = true;
    bool flipOk = true;
    bool HasD3DContext() override { return d3d; }
    bool HasD3DDevice() override { return d3d; }
    bool IsSceneOpen() override { return sceneOpen; }
    void EndDeviceScene() override
    {
        g_events.push_back("EndScene");
        // Clearing the flag is what makes a second DDEndScene do nothing in
        // EndSceneOnlyClosesAnOpenScene.
        sceneOpen = false;
    }
    bool SetDialogBoxMode(bool enable) override
    {
        g_events.push_back(enable ? "DialogMode on" : "DialogMode off");
        return dialogModeOk;
    }
    bool FlipToGDISurface() override
    {
        g_events.push_back("Flip");
        return flipOk;
    }
};

class MesBoxTest : public ::testing::Test {
protected:
    FakeHost host;
    MesBoxSinkFn previousSink = nullptr;
    void SetUp() override
    {
        g_boxes.clear();
        g_events.clear();
        g_answer = kIdOk;
        // The previous sink is kept so TearDown can put it back. With both display flags at 0,
        // boxes go down the plain path.
        previousSink = SetMesBoxSink(CollectBox);
        g_lpDDDialogHost = &host;
        g_bDDInitialized = 0;
        g_bDDWindowed = 0;
    }
    void TearDown() override
    {
        SetMesBoxSink(previousSink);
        g_lpDDDialogHost = nullptr;
        g_bDDInitialized = 0;
        g_bDDWindowed = 0;
        // LongTextsAreCutAndOnlyTheTraceBoxSaysSo turns the trace switch on, so it is turned off
        // here before the next test.
        g_ECSwitch = 0;
    }
    void FullScreen(bool d3d)
    {
        // Initialized and not windowed is the combination that sends MesBox down the full-screen
        // path.
        g_bDDInitialized = 1;
        g_bDDWindowed = 0;
        host.d3d = d3d;
    }
    // The cursor count as the system keeps it, read without changing it.
    static int CursorCount()
    {
        SystemShowCursor(1);
        return SystemShowCursor(0);
    }
};

TEST_F(MesBoxTest, ErrorBoxesCarryTheErrorCaptionAndTheFormattedText)
{
    ErrorBox("a");
    // "%s %d%%" formats "b" and 5 and turns %% into a single %, giving "b 5%".
    EXPECT_EQ(1, ErrorBoxF("%s %d%%", "b", 5));
    ASSERT_EQ(2u, g_boxes.size());
    EXPECT_EQ("a", g_boxes[0].text);
    EXPECT_EQ("b 5%", g_boxes[1].text);
    for (const MesBoxRecord& box : g_boxes) {
        EXPECT_EQ("エラー", box.caption);
        EXPECT_EQ(kMbOk, box.type);
    }
}

TEST_F(MesBoxTest, PlainBoxReturnsTheUsersAnswer)
{
    g_answer = kIdYes;
    EXPECT_EQ(kIdYes, MesBox("q", "c", kMbYesNo));
    g_bDDInitialized = 1;
    g_bDDWindowed = 1;  // a windowed game shows plain boxes too
    EXPECT_EQ(kIdYes, MesBoxOwner(nullptr, "q", "c", kMbYesNo));
    // Only the two boxes were logged, so neither plain call touched the device.
    EXPECT_TRUE(g_events == std::vector<std::string>({"box", "box"}));
}

TEST_F(MesBoxTest, LongTextsAreCutAndOnlyTheTraceBoxSaysSo)
{
    std::string longText(5000, 'x');
    ErrorBoxF("%s", longText.c_str());
    ASSERT_EQ(1u, g_boxes.size());
    // A 5000-character text arrives cut to 4195 characters.
    EXPECT_EQ(4195u, g_boxes[0].text.size());

    g_boxes.clear();
    ECMSP("%s", longText.c_str());
    EXPECT_TRUE(g_boxes.empty()) << "the trace switch is off";

    g_ECSwitch = 1;
    ECMSP("%s", longText.c_str());
    ASSERT_EQ(2u, g_boxes.size());
    EXPECT_EQ(4195u, g_boxes[0].text.size());
    // With the switch on, the cut text is followed by a second box under the error caption that
    // reports the cut.
    EXPECT_EQ("バッファ不足で表示失敗 ECMSP()", g_boxes[1].text);
    EXPECT_EQ("エラー", g_boxes[1].caption);
}

TEST_F(MesBoxTest, OutOfMemoryTellsTheUserBeforeClosing)
{
    int before = g_nMainWindowCloseRequests;
    OutOfMemoryClose();
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("メモリが不足しています！", g_boxes[0].text);
    EXPECT_EQ("エラー", g_boxes[0].caption);
    // Exactly one box and one close request; the order between them is checked with real windows
    // in MesBox_w32_test.
    EXPECT_EQ(before + 1, g_nMainWindowCloseRequests);
}

TEST_F(MesBoxTest, FullScreenBoxSwitchesTheDisplayAroundTheBox)
{
    // Direct3D ends an open scene first, then turns dialog mode on around the box and off after
    // it. DirectDraw only flips to the GDI surface before the box and switches nothing back.
    struct Case {
        bool d3d;
        bool sceneOpen;
        std::vector<std::string> events;
    } cases[] = {
        {true, true, {"EndScene", "DialogMode on", "box", "DialogMode off"}},
        {true, false, {"DialogMode on", "box", "DialogMode off"}},
        {false, false, {"Flip", "box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d3d ? "Direct3D" : "DirectDraw");
        g_events.clear();
        FullScreen(c.d3d);
        host.sceneOpen = c.sceneOpen;
        g_answer = kIdNo;
        // The count before the box, so the loop below can bring the cursor back for the next case.
        int before = CursorCount();
        // The sink answers kIdNo, yet the full-screen path returns 1.
        EXPECT_EQ(1, MesBox("t", "c", kMbOk)) << "the box's own answer is not passed on";
        EXPECT_TRUE(g_events == c.events);
        EXPECT_LT(CursorCount(), 0) << "the cursor is hidden again";
        while (CursorCount() < before) SystemShowCursor(1);
    }
}

TEST_F(MesBoxTest, FullScreenBoxIsNotShownWhenTheDisplayCannotSwitch)
{
    for (bool d3d : {true, false}) {
        g_events.clear();
        FullScreen(d3d);
        host.dialogModeOk = false;
        host.flipOk = false;
        // When neither dialog mode nor the flip succeeds, no box is shown and MesBox returns 0.
        EXPECT_EQ(0, MesBox("t", "c", kMbOk));
        EXPECT_EQ(0, (int)std::count(g_events.begin(), g_events.end(), "box"));
    }
}

TEST_F(MesBoxTest, DialogModeDoesNothingForAWindowedDisplay)
{
    g_bDDWindowed = 1;
    host.dialogModeOk = false;
    host.flipOk = false;
    for (bool d3d : {true, false}) {
        host.d3d = d3d;
        // A windowed display needs no switch: both calls return 1 without asking the host, even
        // though the host would fail.
        EXPECT_EQ(1, DDSetDialogMode(1));
        EXPECT_EQ(1, DDSetDialogMode(0));
    }
    EXPECT_TRUE(g_events.empty());
}

TEST_F(MesBoxTest, EndSceneOnlyClosesAnOpenScene)
{
    // The scene is closed here, so nothing is logged. Of the next two calls, only the first logs
    // EndScene.
    DDEndScene();
    host.sceneOpen = true;
    DDEndScene();
    DDEndScene();
    EXPECT_TRUE(g_events == std::vector<std::string>({"EndScene"}));
    g_lpDDDialogHost = nullptr;
    DDEndScene();  // no drawing layer: nothing to end
}

// The game shows boxes from its window, game-loop and event threads. Each
// thread's boxes carry its number in text and caption alike, long enough to
// live on the heap, so a record put together from two boxes shows.
std::string ThreadBoxText(int thread) { return std::string(64, (char)('a' + thread)) + " text"; }
std::string ThreadBoxCaption(int thread) { return std::string(48, (char)('a' + thread)) + " caption"; }

// A record is whole only if its text, caption and type all came from the same thread, whose number
// is also the type.
bool IsWholeRecord(const MesBoxRecord& box)
{
    if (box.text.empty()) return box.caption.empty() && box.type == 0;  // no box yet
    const int thread = box.text[0] - 'a';
    return box.text == ThreadBoxText(thread) && box.caption == ThreadBoxCaption(thread) && box.type == (UINT)thread;
}

// These counters are atomic because the sink runs on all eight box threads at once.
std::atomic<int> g_sunkBoxes{0};
std::atomic<int> g_brokenBoxes{0};

int CountWholeBox(const MesBoxRecord& box)
{
    ++g_sunkBoxes;
    if (!IsWholeRecord(box)) ++g_brokenBoxes;
    return kIdOk;
}

TEST(MesBoxThreads, BoxesFromSeveralThreadsAreEachRecordedWhole)
{
    const int kThreads = 8, kBoxesEach = 2000;
    g_sunkBoxes = 0;
    g_brokenBoxes = 0;
    const MesBoxSinkFn previous = SetMesBoxSink(CountWholeBox);
    // This box also reaches the sink, which is why g_sunkBoxes is expected to be one more than the
    // threads' boxes.
    ShowMessageBox(nullptr, ThreadBoxText(0).c_str(), ThreadBoxCaption(0).c_str(), 0);  // replaces an earlier test's box
    const int before = MesBoxCount();
    std::atomic<bool> done{false};
    int brokenReads = 0;
    // Reads the last record the whole time the box threads run, counting any read that mixes two
    // boxes.
    std::thread reader([&] {
        while (!done)
            if (!IsWholeRecord(LastMesBox())) ++brokenReads;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            const std::string text = ThreadBoxText(t), caption = ThreadBoxCaption(t);
            for (int i = 0; i < kBoxesEach; ++i) ShowMessageBox(nullptr, text.c_str(), caption.c_str(), (UINT)t);
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Set only after every box thread has joined, so the reader covers all of their boxes.
    done = true;
    reader.join();
    SetMesBoxSink(previous);
    // 8 threads times 2000 boxes: the count must rise by exactly 16000, so no box is lost or
    // counted twice.
    EXPECT_EQ(before + kThreads * kBoxesEach, MesBoxCount());
    EXPECT_EQ(1 + kThreads * kBoxesEach, g_sunkBoxes.load());
    EXPECT_EQ(0, g_brokenBoxes.load());
    EXPECT_EQ(0, brokenReads);
    EXPECT_TRUE(IsWholeRecord(LastMesBox()));
}

// A box is modal: while one is up, another thread must still be able to
// show one, or to read the record.
int AskFromAnotherThread(const MesBoxRecord&)
{
    // Runs on a new thread while this sink call stands for the open box. If the record stayed
    // locked for the box's lifetime, this read would not finish within five seconds.
    std::future<int> count = std::async(std::launch::async, [] { return MesBoxCount(); });
    EXPECT_EQ(std::future_status::ready, count.wait_for(std::chrono::seconds(5))) << "the record is locked while a box is up";
    return kIdOk;
}

TEST(MesBoxThreads, TheRecordIsNotHeldWhileABoxIsUp)
{
    const MesBoxSinkFn previous = SetMesBoxSink(AskFromAnotherThread);
    EXPECT_EQ(kIdOk, ShowMessageBox(nullptr, "up", "box", kMbOk));
    SetMesBoxSink(previous);
}

}  // namespace t_common_MesBox_test
