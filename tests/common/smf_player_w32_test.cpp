// The own MIDI player driven against a stand-in stream: what it asks of the
// stream when it opens, plays, pauses, resumes, stops, loops and closes, and
// what it does when the stream reports the end of the music.
#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>

#include <mutex>
#include <string>
#include <vector>

#include "common/SmfPlay.h"
#include "common/SmfStream.h"
#include "tests/TestFiles.h"
#include "tests/common/MidiFixtures.h"

namespace t_common_smf_player_w32_test {

// Records every call; the stream handle is a token, the callback thread is
// kept so the test can play the device's part.
struct StandIn {
    std::mutex lock;
    std::vector<std::string> calls;
    DWORD thread = 0;
    LPMIDIHDR lastOut = nullptr;
    void Put(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(call);
    }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
};
StandIn* g_lpStandIn = nullptr;
HMIDISTRM const kStream = (HMIDISTRM)0x1234;

UINT WINAPI NumDevs() { return 1; }
MMRESULT WINAPI Open(LPHMIDISTRM stream, LPUINT, DWORD, DWORD_PTR callback, DWORD_PTR, DWORD flags)
{
    g_lpStandIn->thread = (DWORD)callback;
    g_lpStandIn->Put(flags == CALLBACK_THREAD ? "open" : "open without thread callback");
    *stream = kStream;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI Property(HMIDISTRM, LPBYTE data, DWORD)
{
    g_lpStandIn->Put("timediv " + std::to_string(((MIDIPROPTIMEDIV*)data)->dwTimeDiv));
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI Prepare(HMIDIOUT, LPMIDIHDR, UINT) { return MMSYSERR_NOERROR; }
MMRESULT WINAPI Out(HMIDISTRM, LPMIDIHDR header, UINT)
{
    g_lpStandIn->lastOut = header;
    g_lpStandIn->Put("out " + std::to_string(header->dwUser));
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI Restart(HMIDISTRM) { return g_lpStandIn->Put("restart"), MMSYSERR_NOERROR; }
MMRESULT WINAPI Stop(HMIDISTRM) { return g_lpStandIn->Put("stop"), MMSYSERR_NOERROR; }
MMRESULT WINAPI Pause(HMIDISTRM) { return g_lpStandIn->Put("pause"), MMSYSERR_NOERROR; }
MMRESULT WINAPI Reset(HMIDIOUT) { return g_lpStandIn->Put("reset"), MMSYSERR_NOERROR; }
MMRESULT WINAPI Unprepare(HMIDIOUT, LPMIDIHDR header, UINT)
{
    g_lpStandIn->Put("unprepare " + std::to_string(header->dwUser));
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI Close(HMIDISTRM stream) { return g_lpStandIn->Put(stream == kStream ? "close" : "close?"), 0; }

class SmfPlayer : public ::testing::Test {
protected:
    StandIn standIn;
    SMF_STREAM_CALLS saved = g_SmfStreamCalls;
    void SetUp() override
    {
        g_lpStandIn = &standIn;
        g_SmfStreamCalls = {NumDevs, Open, Property, Prepare, Out, Restart, Stop, Pause, Reset, Unprepare, Close};
        // One buffer holds the whole tune, its last record the end of track.
        WriteAllBytes("player_tune.mid",
                      Smf(0, 480, {Bytes{0x00, 0x90, 0x40, 0x50, 0x60, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00}}));
    }
    void TearDown() override
    {
        g_SmfStreamCalls = saved;
        g_lpStandIn = nullptr;
    }
    // The device reaching the end-of-track record of the last buffer out;
    // waits until the player thread made the calls expected.
    std::vector<std::string> PlayToTheEnd(size_t calls)
    {
        LPMIDIHDR header = standIn.lastOut;
        header->dwOffset = header->dwBytesRecorded - 12;
        PostThreadMessageA(standIn.thread, MM_MOM_POSITIONCB, 0, (LPARAM)header);
        std::vector<std::string> seen;
        for (int i = 0; i < 500 && seen.size() < calls; ++i) {
            Sleep(10);
            for (const std::string& call : standIn.Take()) seen.push_back(call);
        }
        return seen;
    }
    typedef std::vector<std::string> Calls;
};

TEST_F(SmfPlayer, PlayPauseResumeStopAndClose)
{
    {
        cSmfPlay player("player_tune.mid");
        ASSERT_TRUE(player.IsOpen());
        // Opened on its own thread, the file's time division, the first buffer queued.
        EXPECT_EQ((Calls{"open", "timediv 480", "out 0"}), standIn.Take());
        EXPECT_EQ(0, player.m_nState);

        player.Restart(0);
        EXPECT_EQ((Calls{"restart"}), standIn.Take());  // the whole tune is already queued
        EXPECT_EQ(1, player.m_nState);
        player.Restart(0);
        EXPECT_TRUE(standIn.Take().empty());  // already playing

        EXPECT_EQ(1, player.Stop(1));
        EXPECT_EQ((Calls{"pause"}), standIn.Take());
        EXPECT_EQ(2, player.m_nState);
        player.Stop(1);
        EXPECT_TRUE(standIn.Take().empty());  // paused already

        player.Restart(0);
        EXPECT_EQ((Calls{"restart"}), standIn.Take());  // a paused stream keeps its buffers

        EXPECT_EQ(1, player.Stop(0));
        // Stopped: back to the start, the first part queued again in the other buffer.
        EXPECT_EQ((Calls{"stop", "out 1"}), standIn.Take());
        EXPECT_EQ(0, player.m_nState);
        EXPECT_EQ(0, player.m_bLoop);
    }
    EXPECT_EQ((Calls{"reset", "unprepare 0", "unprepare 1", "close"}), standIn.Take());
}

TEST_F(SmfPlayer, TheEndStopsOrLoops)
{
    struct Case {
        int loop;
        Calls expected;
    } cases[] = {
        {0, {"stop", "out 1"}},
        {1, {"stop", "out 1", "restart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        cSmfPlay player("player_tune.mid");
        ASSERT_TRUE(player.IsOpen());
        player.Restart(c.loop);
        standIn.Take();
        EXPECT_EQ(c.expected, PlayToTheEnd(c.expected.size()));
        EXPECT_EQ(c.loop ? 1 : 0, player.m_nState);
    }
}

}  // namespace t_common_smf_player_w32_test
