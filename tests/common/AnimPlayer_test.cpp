// The animation player: ticks, loops, holds, jumps and interruption.
#include <gtest/gtest.h>

#include <vector>

#include "common/AnimPlayer.h"
#include "common/MainWindow.h"

namespace t_common_AnimPlayer_test {

ANIM_FRAMES Frames(std::initializer_list<cAnimFrame> frames) { return ANIM_FRAMES(frames); }

// Builds one frame. In these tests a negative value is a control frame: -1 holds, -2 loops back to
// frame 0, and -3 jumps to the animation its duration names. The third argument marks a frame that
// refuses an unforced change.
cAnimFrame F(int value, int duration = 0, int noInterrupt = 0)
{
    cAnimFrame f;
    f.m_nValue = value;
    f.m_nDuration = duration;
    f.m_bNoInterrupt = noInterrupt;
    return f;
}

// Calls Update once per tick and keeps each returned value, so a whole sequence can be compared at
// once.
std::vector<int> Tick(cAnimPlayer& player, int ticks)
{
    std::vector<int> values;
    for (int i = 0; i < ticks; ++i) values.push_back(player.Update());
    return values;
}

TEST(AnimPlayer, SequencesTickByTick)
{
    struct Case {
        const char* name;
        ANIM_FRAMES frames;
        std::vector<int> values;
    } cases[] = {
        {"loop", Frames({F(5, 2), F(6, 1), F(-2)}), {5, 5, 6, 5, 5, 6, 5}},
        {"hold", Frames({F(5, 1), F(-1)}), {5, 5, 5, 5, 5}},
        {"hold after two", Frames({F(5, 0), F(6, 0), F(-1)}), {6, 6, 6, 6}},
        {"duration 0 is left on the next tick", Frames({F(1, 0), F(2, 0), F(3, 0), F(-2)}), {2, 3, 1, 2, 3}},
        // no closing control frame: the last frame stays
        {"open end", Frames({F(5, 1), F(6, 1)}), {5, 6, 6, 6, 6, 6}},
        {"single open frame", Frames({F(7, 0)}), {7, 7, 7}},
    };
    // Trace of "loop": F(5, 2) gives 5 on ticks one and two, and F(6, 1) gives 6 on tick three. On
    // tick four the -2 frame returns to frame 0, so 5 shows again in that same tick.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An index out of range in the player would raise the close-request count, so the count is
        // read before each case and compared after it.
        int closes = g_nMainWindowCloseRequests;
        cAnimPlayer player;
        player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>({c.frames}));
        EXPECT_TRUE(Tick(player, (int)c.values.size()) == c.values);
        EXPECT_EQ(closes, g_nMainWindowCloseRequests) << "no access out of range";
    }
}

TEST(AnimPlayer, JumpShowsTheTargetsFirstValueInTheSameTick)
{
    cAnimPlayer player;
    player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>({
        Frames({F(1, 0), F(-3, 2)}),
        Frames({F(99)}),
        Frames({F(20, 1), F(21, 0), F(-2)}),
    }));
    // Frame 0 has duration 0, so the first tick leaves it at once and reaches the jump frame. That
    // frame's duration 2 names animation 2, whose value 20 is what this tick returns.
    EXPECT_EQ(20, player.Update());
    EXPECT_EQ(2, player.m_nAnim);
    EXPECT_EQ(0, player.m_nFrame);
    // The jump starts the target at count 0, so its first frame shows one tick longer.
    EXPECT_TRUE(Tick(player, 5) == std::vector<int>({20, 21, 20, 21, 20}));
}

TEST(AnimPlayer, NoInterruptFrameRefusesAnUnforcedChange)
{
    cAnimPlayer player;
    player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>({
        Frames({F(1, 0), F(2, 5, 1), F(-1)}),
        Frames({F(30, 3)}),
    }));
    EXPECT_EQ(1, player.SetAnim(1, 0)) << "frame 0 may be interrupted";
    EXPECT_EQ(1, player.SetAnim(0, 0));
    EXPECT_EQ(2, player.Update());
    // Frame 1 is marked no-interrupt, so the unforced change returns 0 and leaves the animation,
    // frame and count as they were.
    EXPECT_EQ(0, player.SetAnim(1, 0));
    EXPECT_EQ(0, player.m_nAnim);
    EXPECT_EQ(1, player.m_nFrame);
    EXPECT_EQ(1, player.m_nCount);
    // A second argument of 1 forces the change past the no-interrupt frame and restarts the count
    // at 0.
    EXPECT_EQ(1, player.SetAnim(1, 1));
    EXPECT_EQ(30, player.GetValue());
    EXPECT_EQ(0, player.m_nCount);
}

TEST(AnimPlayer, EmptyPlayerDoesNotTick)
{
    int closes = g_nMainWindowCloseRequests;
    cAnimPlayer player;
    EXPECT_EQ(0, player.Update());
    EXPECT_EQ(0, player.m_nCount);
    EXPECT_EQ(0, player.GetValue());
    // With no animations held, SetAnim still reports success and raises no close request.
    EXPECT_EQ(1, player.SetAnim(0, 0));
    EXPECT_EQ(closes, g_nMainWindowCloseRequests);

    // New animations start from the beginning.
    player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>({Frames({F(4, 9)}), Frames({F(8, 9)})}));
    player.SetAnim(1, 1);
    player.Update();
    // Without the reset, m_nAnim would stay 1, past the end of the new single-animation list.
    player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>({Frames({F(4, 9)})}));
    EXPECT_EQ(0, player.m_nAnim);
    EXPECT_EQ(0, player.m_nCount);
    EXPECT_EQ(4, player.GetValue());
}

}  // namespace t_common_AnimPlayer_test
