// The input mapping, auto-repeat, one-shot buttons and the key
// configuration file, over a scripted keyboard and joystick.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/gfx/FramePacing.h"
#include "game/gfx/Input.h"
#include "tests/TestFiles.h"
#include "tests/game/gfx/ManualClock.h"

namespace t_game_gfx_input_test {

const int VK_LEFT_ = 0x25, VK_UP_ = 0x26, VK_RIGHT_ = 0x27, VK_DOWN_ = 0x28;

// Keys held and joysticks plugged in, as a test sets them; counts polls.
class ScriptedSource : public INPUT_SOURCE {
public:
    std::set<int> keys;
    bool joyPresent[16] = {};
    JOY_STATE joy[16];
    std::vector<int> polls;
    std::set<int> presses;  // taps made since the last read
    // A stall inside the next read: the clock moves on before the keys are
    // looked at.
    ManualClock* clock = nullptr;
    unsigned stallInRead = 0;

    bool KeyDown(int vk) override
    {
        if (clock && stallInRead) {
            clock->now += stallInRead;
            stallInRead = 0;
        }
        return keys.count(vk) != 0;
    }
    bool TakePress(int vk) override { return presses.erase(vk) != 0; }
    bool PollJoystick(int id, JOY_STATE* state) override
    {
        polls.push_back(id);
        if (id < 0 || id >= 16 || !joyPresent[id]) return false;
        *state = joy[id];
        return true;
    }
    void Center(int id)
    {
        joyPresent[id] = true;
        joy[id].dwXpos = joy[id].dwYpos = 32767;
        joy[id].dwButtons = 0;
    }
};

struct InputFixture {
    ScriptedSource source;
    INPUT_CLASS input;
    KEY_CONFIG config;
    InputFixture()
    {
        input.m_lpSource = &source;
        input.InitButtonMasks();
        DefaultKeyConfig(&config);
        input.m_lpKeyConfig = &config;
    }
    void ReadFixed() { ASSERT_EQ(1, input.Read(0, 3, 60)); }
};

TEST(InputRead, KeyboardAndJoystickDirections)
{
    struct Case {
        const char* name;
        std::set<int> keys;
        bool joy;
        unsigned x, y;
        int dirKey;
        unsigned short dir;
    } cases[] = {
        {"nothing", {}, false, 0, 0, 5, 0},
        {"left and right", {VK_LEFT_, VK_RIGHT_}, false, 0, 0, 5, DIR_LEFT | DIR_RIGHT},
        {"up and left", {VK_UP_, VK_LEFT_}, false, 0, 0, 1, DIR_UP | DIR_LEFT},
        {"down and right", {VK_DOWN_, VK_RIGHT_}, false, 0, 0, 9, DIR_DOWN | DIR_RIGHT},
        {"joystick centred: keys count", {VK_UP_}, true, 32767, 32767, 2, DIR_UP},
        {"joystick hides the arrow keys", {VK_UP_, VK_LEFT_}, true, 60000, 32767, 6, DIR_RIGHT},
        {"joystick at the axis bounds", {}, true, 10000, 55535, 7, DIR_LEFT | DIR_DOWN},
        {"joystick just inside", {}, true, 10001, 55534, 5, 0},
    };
    for (const Case& c : cases) {
        InputFixture f;
        f.source.keys = c.keys;
        if (c.joy) {
            f.source.Center(0);
            f.source.joy[0].dwXpos = c.x;
            f.source.joy[0].dwYpos = c.y;
        }
        f.ReadFixed();
        EXPECT_EQ(c.dirKey, f.input.m_nDirKey) << c.name;
        EXPECT_EQ(c.dir, f.input.m_wDir) << c.name;
    }
}

TEST(InputRead, ButtonsAndModes)
{
    InputFixture f;
    f.source.Center(0);
    f.source.keys = {'Z', 'F', VK_LEFT_};
    f.ReadFixed();
    EXPECT_EQ(1 | 128, f.input.m_wButton);

    // A joystick button hides the keyboard's buttons, not its directions.
    f.source.joy[0].dwButtons = 4;
    f.ReadFixed();
    EXPECT_EQ(4, f.input.m_wButton);
    EXPECT_EQ(DIR_LEFT, f.input.m_wDir);

    // Mode 1 reads the joystick alone; mode 2 the keyboard alone.
    f.source.joy[0].dwXpos = 0;
    ASSERT_EQ(1, f.input.Read(0, 1, 60));
    EXPECT_EQ(4, f.input.m_wButton);
    f.source.keys = {'X'};
    ASSERT_EQ(1, f.input.Read(0, 2, 60));
    EXPECT_EQ(2, f.input.m_wButton);
    EXPECT_EQ(0, f.input.m_wDir);

    // While the configuration is in use the fixed reading does nothing, and
    // the other way round.
    EXPECT_EQ(0, f.input.ReadMapped(60));
    f.config.bUse = 1;
    EXPECT_EQ(0, f.input.Read(0, 3, 60));
    EXPECT_EQ(2, f.input.m_wButton);
}

TEST(InputRead, FailedJoystickWaitsTwiceTheRetryInFrames)
{
    InputFixture f;
    f.ReadFixed();  // frame 0: the poll fails
    ASSERT_EQ(1u, f.source.polls.size());
    EXPECT_EQ(120, f.input.m_nJoyRetry);
    f.source.Center(0);  // plugged in meanwhile
    for (int frame = 1; frame <= 120; ++frame) f.ReadFixed();
    EXPECT_EQ(1u, f.source.polls.size());
    f.ReadFixed();
    EXPECT_EQ(2u, f.source.polls.size());
    EXPECT_EQ(1, f.input.m_bJoyOK);
    // Once it answers it is polled every frame.
    f.ReadFixed();
    EXPECT_EQ(3u, f.source.polls.size());
}

TEST(InputReadMapped, KeysJoysticksAndTheButtonNineOverlap)
{
    InputFixture f;
    f.config.bUse = 1;
    f.config.nJoysticks = 2;
    f.config.Entries[0] = {1, (uint16_t)JOY_AXIS_LEFT, 0};   // left: joystick 1's x axis
    f.config.Entries[2] = {0, (uint16_t)JOY_AXIS_UP, 0};     // up: joystick 0's y axis
    f.config.Entries[4] = {0, 0x10, 0};                      // button 0: joystick 0 button 4
    f.config.Entries[5] = {5, 0x01, 0};                      // button 1: a joystick never polled
    f.source.Center(0);
    f.source.Center(1);

    struct Case {
        const char* name;
        std::set<int> keys;
        unsigned x1, y0, buttons0, buttons1;
        int dirKey;
        unsigned short dir, button;
    } cases[] = {
        {"keys of the unchanged entries", {VK_RIGHT_, VK_DOWN_, 'C'}, 32767, 32767, 0, 0, 9, DIR_RIGHT | DIR_DOWN, 4},
        {"axes of two joysticks", {}, 0, 0, 0, 0, 1, DIR_LEFT | DIR_UP, 0},
        {"remapped keys no longer count", {VK_LEFT_, VK_UP_, 'Z'}, 32767, 32767, 0, 0, 5, 0, 0},
        {"joystick button", {}, 32767, 32767, 0x10, 0, 5, 0, 1},
        {"button 9 is the left axis code", {}, 32767, 32767, 0, 256, 4, DIR_LEFT, 0},
    };
    for (const Case& c : cases) {
        f.source.keys = c.keys;
        f.source.joy[1].dwXpos = c.x1;
        f.source.joy[0].dwYpos = c.y0;
        f.source.joy[0].dwButtons = c.buttons0;
        f.source.joy[1].dwButtons = c.buttons1;
        ASSERT_EQ(1, f.input.ReadMapped(60)) << c.name;
        EXPECT_EQ(c.dirKey, f.input.m_nDirKey) << c.name;
        EXPECT_EQ(c.dir, f.input.m_wDir) << c.name;
        EXPECT_EQ(c.button, f.input.m_wButton) << c.name;
    }
    // Every configured joystick is polled each frame; a failed one leaves
    // its entries released and the shared retry wait set.
    f.source.polls.clear();
    f.source.joyPresent[1] = false;
    f.source.joy[1].dwXpos = 0;
    f.input.ReadMapped(60);
    EXPECT_EQ((std::vector<int>{0, 1}), f.source.polls);
    EXPECT_EQ(0, f.input.m_wDir & DIR_LEFT);
    EXPECT_EQ(120, f.input.m_nJoyRetry);
}

TEST(InputCheckJoyAxis, OnlyAxisCodesTestTheAxes)
{
    JOY_STATE low, high;
    low.dwXpos = low.dwYpos = 10000;
    high.dwXpos = high.dwYpos = 55535;
    const struct {
        short code;
        bool low, high;
    } cases[] = {{256, true, false}, {512, false, true}, {1024, true, false}, {2048, false, true}, {1, false, false},
                 {768, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.low, INPUT_CLASS::CheckJoyAxis(&low, c.code)) << c.code;
        EXPECT_EQ(c.high, INPUT_CLASS::CheckJoyAxis(&high, c.code)) << c.code;
    }
}

TEST(InputRepeat, HeldDirectionRepeatsAfterTheDelay)
{
    // Delay and interval at 60 and at 20 frames a second, and an interval
    // below 1, which counts as 1.
    const struct {
        int delay, interval;
        std::vector<int> reported;
    } cases[] = {
        {18, 6, {0, 18, 24, 30}},
        {6, 2, {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
        {28, 0, {0, 28, 29, 30}},
    };
    for (const auto& c : cases) {
        InputFixture f;
        f.input.SetRepeat(c.delay, c.interval);
        f.source.keys = {VK_DOWN_};
        std::vector<int> reported;
        for (int frame = 0; frame <= 30; ++frame) {
            f.ReadFixed();
            f.input.Repeat();
            if (f.input.m_wDir & DIR_DOWN) reported.push_back(frame);
            EXPECT_EQ(8, f.input.m_nDirKey);  // not filtered
        }
        EXPECT_EQ(c.reported, reported) << c.delay << " " << c.interval;
    }
}

TEST(InputRepeat, ChangesAreReportedAtOnceAndAxesCountApart)
{
    InputFixture f;
    f.input.SetRepeat(18, 6);
    f.source.keys = {VK_DOWN_};
    f.ReadFixed();
    f.input.Repeat();
    // Released, then pressed again with another direction: both at once.
    f.source.keys = {};
    f.ReadFixed();
    f.input.Repeat();
    f.source.keys = {VK_DOWN_, VK_LEFT_};
    f.ReadFixed();
    f.input.Repeat();
    EXPECT_EQ(DIR_DOWN | DIR_LEFT, f.input.m_wDir);
    EXPECT_EQ(0x809u, f.input.m_wDirHistory & 0xFFF);
    // The held vertical stays quiet when only the horizontal changes.
    f.source.keys = {VK_DOWN_};
    f.ReadFixed();
    f.input.Repeat();
    EXPECT_EQ(0, f.input.m_wDir);
}

// The game's loop on a clock of the test's: a frame when the pacing lets it
// through, which reads the keys, filters them as the scenes do and costs
// work ms; otherwise a sleep of 1 ms. Counts the frames that saw Down after
// the repeat.
struct PacedLoop {
    InputFixture f;
    ManualClock clock;
    cFrameClock* previous;
    FRAME_WAIT wait;
    int fps;
    unsigned work;
    int downs = 0;
    PacedLoop(int fps_, unsigned work_) : previous(SetFrameClock(&clock)), fps(fps_), work(work_)
    {
        clock.now = 10000;
        const int delay = fps * 18 / 60, interval = fps * 6 / 60;
        f.input.SetRepeat(delay, interval);
        f.input.SetRepeatFrameRate(fps);
    }
    ~PacedLoop() { SetFrameClock(previous); }
    // Runs the loop until the clock reads `until`; a key given is held from
    // the start for `hold` ms.
    void RunUntil(unsigned until, int key = 0, unsigned hold = 0)
    {
        const unsigned release = clock.now + hold;
        if (key) f.source.keys = {key};
        while ((int)(until - clock.now) > 0) {
            if (key && (int)(clock.now - release) >= 0) f.source.keys.clear();
            if (!wait.Due(fps, clock.now)) {
                clock.Sleep(1);
                continue;
            }
            // As the game reads: the configured mapping when it is in use.
            ASSERT_EQ(1, f.config.bUse ? f.input.ReadMapped(60) : f.input.Read(0, 3, 60));
            f.input.Repeat();
            downs += (f.input.m_wDir & DIR_DOWN) != 0;
            clock.now += work;
        }
        f.source.keys.clear();
    }
};

TEST(InputRepeat, FramesRunBackToBackAfterAHitchCountNoSooner)
{
    // A stall of the loop leaves the pacing behind, and it lets the frames it
    // missed through at once; a tap or a held key in them still moves as
    // many steps as in steady frames.
    const struct {
        int fps;
        unsigned work;   // ms a frame costs
        unsigned stall;  // ms the loop stood still before the key
        unsigned hold;   // ms the key is held
        int steps;
    } cases[] = {
        {60, 2, 0, 120, 1},
        {60, 2, 500, 120, 1},
        {60, 0, 500, 120, 1},
        {60, 4, 900, 250, 1},
        {30, 1, 500, 200, 1},
        // Held past the delay (300 ms) and not to the first interval after it.
        {60, 2, 0, 390, 2},
        {60, 2, 500, 390, 2},
        {30, 1, 700, 390, 2},
        // Held past the delay and two intervals (100 ms each).
        {60, 1, 500, 520, 4},
    };
    for (const auto& c : cases) {
        PacedLoop loop(c.fps, c.work);
        // Into the pacing's second window, which the stall then outlasts.
        loop.RunUntil(loop.clock.now + 1300);
        loop.clock.now += c.stall;
        loop.RunUntil(loop.clock.now + 2000, VK_DOWN_, c.hold);
        EXPECT_EQ(c.steps, loop.downs) << c.fps << " fps, stall " << c.stall << ", held " << c.hold;
    }
}

TEST(InputRepeat, AReadStalledInTheMiddleCountsFromWhatItFound)
{
    // The loop stands still inside a read, and the key it then finds held
    // is the first it sees of it; the frames missed meanwhile run back to
    // back after it. Held briefly after the stall, the key moves one step;
    // held past the delay, two.
    const struct {
        bool mapped;
        unsigned stall;
        unsigned heldAfter;
        int steps;
    } cases[] = {
        {false, 400, 120, 1}, {false, 900, 200, 1}, {true, 400, 120, 1}, {false, 400, 390, 2},
    };
    for (const auto& c : cases) {
        PacedLoop loop(60, 2);
        loop.f.config.bUse = c.mapped;
        loop.RunUntil(loop.clock.now + 1300);
        loop.f.source.clock = &loop.clock;
        loop.f.source.stallInRead = c.stall;
        loop.RunUntil(loop.clock.now + 2000, VK_DOWN_, c.stall + c.heldAfter);
        EXPECT_EQ(c.steps, loop.downs) << "mapped " << c.mapped << ", stall " << c.stall << ", held "
                                       << c.heldAfter;
    }
}

TEST(InputRead, TapsBetweenTwoReadsAreSeenOnce)
{
    InputFixture f;
    f.input.SetRepeat(18, 6);
    f.source.presses = {VK_DOWN_, 'Z'};
    f.ReadFixed();
    f.input.Repeat();
    f.input.Trigger(0);
    EXPECT_EQ(DIR_DOWN, f.input.m_wDir);
    EXPECT_EQ(1, f.input.m_wButton);
    EXPECT_EQ(8, f.input.m_nDirKey);
    f.ReadFixed();
    f.input.Repeat();
    f.input.Trigger(0);
    EXPECT_EQ(0, f.input.m_wDir);
    EXPECT_EQ(0, f.input.m_wButton);

    // A tap that spans a read is not seen again when it is let go.
    f.source.keys = {VK_DOWN_};
    f.source.presses = {VK_DOWN_};
    f.ReadFixed();
    f.source.keys.clear();
    f.ReadFixed();
    EXPECT_EQ(0, f.input.m_wDir);

    // Through the key configuration too.
    f.config.bUse = 1;
    f.source.presses = {'X'};
    ASSERT_EQ(1, f.input.ReadMapped(60));
    EXPECT_EQ(2, f.input.m_wButton);
}

TEST(InputTrigger, PressReportedOnceUntilEveryButtonIsReleased)
{
    InputFixture f;
    struct Frame {
        std::set<int> keys;
        unsigned short reported;
    } frames[] = {
        {{'Z'}, 1}, {{'Z'}, 0}, {{'Z'}, 0}, {{'Z'}, 0}, {{'Z'}, 0}, {{'Z'}, 0}, {{'Z'}, 0}, {{'Z'}, 0}, {{'Z'}, 0},
        {{'Z'}, 0},
        {{'Z', 'X'}, 0},  // X pressed while Z is still held
        {{'X'}, 0},       // Z let go, X still held
        {{}, 0},
        {{'X'}, 2},
        // A new press with another button already held reports both.
        {{}, 0},
        {{'C', 'F'}, 4 | 128},
    };
    int n = 0;
    for (const Frame& fr : frames) {
        f.source.keys = fr.keys;
        f.ReadFixed();
        f.input.Trigger(0);
        EXPECT_EQ(fr.reported, f.input.m_wButton) << "frame " << n;
        ++n;
    }
}

TEST(InputTrigger, MaskLeavesOtherButtonsAlone)
{
    InputFixture f;
    f.source.keys = {'Z', 'X'};
    f.ReadFixed();
    f.input.Trigger(2);
    EXPECT_EQ(3, f.input.m_wButton);  // X is new; Z is outside the mask
    f.ReadFixed();
    f.input.Trigger(2);
    EXPECT_EQ(1, f.input.m_wButton);
}

TEST(KeyConfig, DefaultsAndTheStoredLayout)
{
    KEY_CONFIG c;
    std::memset(&c, 0xCD, sizeof(c));
    DefaultKeyConfig(&c);
    const int codes[12] = {0x25, 0x27, 0x26, 0x28, 0x5A, 0x58, 0x43, 0x56, 0x41, 0x53, 0x44, 0x46};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(8, c.Entries[i].nDevice) << i;
        EXPECT_EQ(codes[i], c.Entries[i].wCode) << i;
        EXPECT_EQ(0, c.Entries[i].wUnused) << i;
    }
    EXPECT_EQ(12, c.nEntries);
    EXPECT_EQ(1, c.nJoysticks);
    EXPECT_EQ(0, c.bUse);

    // A stored file: entry 1 remapped to joystick 0's x axis, in use.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 12; ++i) {
        PutU32(bytes, i == 1 ? 0 : 8);
        uint32_t code = i == 1 ? 512 : (uint32_t)codes[i];
        PutU32(bytes, code);
    }
    PutU32(bytes, 12);
    PutU32(bytes, 1);
    PutU32(bytes, 1);
    ASSERT_EQ(108u, bytes.size());
    WriteAllBytes("KeyConfig.dat", bytes);
    KEY_CONFIG loaded;
    ASSERT_EQ(1, LoadKeyConfig("KeyConfig.dat", &loaded));
    EXPECT_EQ(0, loaded.Entries[1].nDevice);
    EXPECT_EQ(512, loaded.Entries[1].wCode);
    EXPECT_EQ(1, loaded.bUse);

    // With the use flag 0 the file is read, but the fixed mapping is used.
    bytes[104] = 0;
    WriteAllBytes("KeyConfig.dat", bytes);
    InputFixture f;
    ASSERT_EQ(1, LoadKeyConfig("KeyConfig.dat", &f.config));
    f.source.keys = {VK_RIGHT_};
    EXPECT_EQ(0, f.input.ReadMapped(60));
    f.ReadFixed();
    EXPECT_EQ(DIR_RIGHT, f.input.m_wDir);
}

TEST(KeyConfig, FilesTheReadsCannotTrustAreRefusedOthersKept)
{
    std::vector<uint8_t> good;
    KEY_CONFIG defaults;
    DefaultKeyConfig(&defaults);
    const uint8_t* raw = (const uint8_t*)&defaults;
    good.assign(raw, raw + sizeof(defaults));

    auto withU32 = [&](size_t offset, uint32_t v) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i) b[offset + (size_t)i] = (uint8_t)(v >> (8 * i));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int result;
    } cases[] = {
        {"whole", good, 1},
        {"short", std::vector<uint8_t>(good.begin(), good.end() - 1), 0},
        {"empty", {}, 0},
        {"three entries", withU32(96, 3), 1},
        {"no entries", withU32(96, 0), 1},
        {"negative entry count", withU32(96, 0xFFFFFFFF), 0},
        {"four entries", withU32(96, 4), 1},
        {"thirteen entries", withU32(96, 13), 0},
        {"huge entry count", withU32(96, 0x7FFFFFFF), 0},
        {"negative joysticks", withU32(100, 0xFFFFFFFF), 0},
        {"seventeen joysticks", withU32(100, 17), 0},
        {"no joysticks, keyboard only", withU32(100, 0), 1},
        {"entry on joystick 1 of 1", withU32(8 * 3, 1), 1},
        {"entry on a negative joystick", withU32(8 * 3, 0xFFFFFFFF), 1},
        {"entry on joystick 0 of 1", withU32(8 * 3, 0), 1},
    };
    for (const Case& c : cases) {
        WriteAllBytes("KeyConfigCase.dat", c.bytes);
        KEY_CONFIG out;
        std::memset(&out, 0x5A, sizeof(out));
        EXPECT_EQ(c.result, LoadKeyConfig("KeyConfigCase.dat", &out)) << c.name;
        if (!c.result) {
            EXPECT_EQ(0x5A5A5A5A, out.nEntries) << c.name << ": left as it was";
        }
    }
    KEY_CONFIG out;
    EXPECT_EQ(0, LoadKeyConfig("no_such_folder\\KeyConfig.dat", &out));
}

TEST(KeyConfig, EntriesTheReadCannotServeAreSkippedAndTheRestWork)
{
    // Entry 1 (right) names joystick 3 of 2 polled; entry 4 (button 1) is
    // joystick 1's first button; only three entries are counted, so the
    // button entries after them are not read at all.
    KEY_CONFIG stored;
    DefaultKeyConfig(&stored);
    stored.Entries[1] = {3, 512, 0};
    stored.Entries[4] = {1, 1, 0};
    stored.nJoysticks = 2;
    stored.bUse = 1;
    const uint8_t* raw = (const uint8_t*)&stored;

    struct Case {
        int entries;
        std::set<int> keys;
        unsigned joyButtons;
        unsigned short dir, button;
    } cases[] = {
        {12, {VK_UP_}, 0, DIR_UP, 0},
        {12, {VK_RIGHT_}, 0, 0, 0},  // the keyboard no longer answers for the entry
        {12, {}, 1, 0, 1},           // joystick 1's button
        {3, {VK_UP_, VK_LEFT_}, 0, DIR_UP | DIR_LEFT, 0},
        {3, {VK_DOWN_, 'X'}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries");
        stored.nEntries = c.entries;
        WriteAllBytes("KeyConfigBad.dat", std::vector<uint8_t>(raw, raw + sizeof(stored)));
        InputFixture f;
        ASSERT_EQ(1, LoadKeyConfig("KeyConfigBad.dat", &f.config));
        f.source.Center(0);
        f.source.Center(1);
        f.source.Center(3);
        f.source.joy[1].dwButtons = c.joyButtons;
        f.source.joy[3].dwXpos = 60000;
        f.source.keys = c.keys;
        ASSERT_EQ(1, f.input.ReadMapped(60));
        EXPECT_EQ(c.dir, f.input.m_wDir);
        EXPECT_EQ(c.button, f.input.m_wButton);
        EXPECT_EQ((std::vector<int>{0, 1}), f.source.polls);  // joystick 3 is never asked
    }
}

}  // namespace t_game_gfx_input_test
