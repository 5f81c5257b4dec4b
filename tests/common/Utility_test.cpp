// Frame timing, the percentage test, colour conversion, the point mover,
// message character counts and the quit confirmation.
#include <gtest/gtest.h>

#include <cstring>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "common/Serial.h"
#include "common/Utility.h"

namespace t_common_Utility_test {

TEST(FrameTiming, FpsCounterPublishesOncePerSecond)
{
    FPS_COUNTER counter;
    EXPECT_EQ(0, counter.Count(1, 5000));  // the window starts here
    for (unsigned t = 5010; t < 6000; t += 10) EXPECT_EQ(0, counter.Count(1, t));
    // 1 + 99 calls counted in the first second; the publishing call is not.
    EXPECT_EQ(100, counter.Count(1, 6000));
    EXPECT_EQ(100, counter.Count(0, 9000)) << "without counting nothing changes";
    EXPECT_EQ(100, counter.Count(1, 6500));
    EXPECT_EQ(1, counter.Count(1, 7000));
}

TEST(FrameTiming, PacerDoesNotMakeUpLateness)
{
    FRAME_PACER pacer;
    struct Step {
        unsigned now;
        bool due;
    } steps[] = {
        {1000, true},  {1001, false}, {1015, false}, {1016, true},
        {1031, false}, {1032, true},  {1100, true},  {1101, false}, {1116, true},
    };
    for (const Step& s : steps) EXPECT_EQ(s.due, pacer.Check(60, s.now)) << s.now;
    EXPECT_TRUE(pacer.Check(0, 1117)) << "0 frames a second is unpaced";
}

TEST(FrameTiming, PacerKeepsPacingAcrossTheClockWrap)
{
    FRAME_PACER pacer;
    EXPECT_TRUE(pacer.Check(20, 0xFFFFFFF0u));
    EXPECT_FALSE(pacer.Check(20, 0xFFFFFFF8u));
    EXPECT_TRUE(pacer.Check(20, 40)) << "the next frame was due at 34 after the wrap";
    EXPECT_FALSE(pacer.Check(20, 41));
}

TEST(Probability, RateAgainstTheDrawnNumber)
{
    struct Case {
        double rate;
        int decimals;
        int randValue;
        bool holds;
    } cases[] = {
        {0, 0, 0, false},        {-5, 0, 0, false},      {100, 0, 32767, true},  {100, 0, 99, true},
        {50, 0, 49, true},       {50, 0, 50, false},     {1, 0, 0, true},        {1, 0, 1, false},
        {12.5, 1, 124, true},    {12.5, 1, 125, false},  {12.5, 0, 11, true},    {12.5, 0, 12, false},
        {0.01, 2, 0, true},      {0.01, 2, 1, false},    {99.5, 1, 994, true},   {99.5, 1, 995, false},
        {30, -1, 29, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.holds, ProbabilityHolds(c.rate, c.decimals, c.randValue))
            << c.rate << " " << c.decimals << " " << c.randValue;
}

TEST(Probability, CertainAndImpossibleRates)
{
    srand(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(CheckProbability(0, 0));
        EXPECT_TRUE(CheckProbability(100, 0));
    }
    // A rate of 0 draws nothing, so it leaves the sequence of draws alone.
    srand(11);
    int first = rand();
    srand(11);
    CheckProbability(0, 2);
    EXPECT_EQ(first, rand());
}

TEST(Colour, RgbToHsv)
{
    struct Case {
        unsigned char r, g, b;
        short h, s, v;
    } cases[] = {
        {255, 0, 0, 0, 255, 255},     {0, 255, 0, 120, 255, 255},   {0, 0, 255, 240, 255, 255},
        {255, 255, 0, 60, 255, 255},  {255, 0, 255, 300, 255, 255}, {255, 0, 128, 330, 255, 255},
        {0, 0, 0, 0, 255, 1},         {100, 100, 100, 0, 2, 100},   {255, 255, 255, 0, 1, 255},
        {200, 100, 50, 20, 191, 200},
    };
    for (const Case& c : cases) {
        short h = -1, s = -1, v = -1;
        RgbToHsv(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_EQ(c.h, h) << (int)c.r << "," << (int)c.g << "," << (int)c.b;
        EXPECT_EQ(c.s, s) << (int)c.r << "," << (int)c.g << "," << (int)c.b;
        EXPECT_EQ(c.v, v) << (int)c.r << "," << (int)c.g << "," << (int)c.b;
    }
}

TEST(Colour, HsvToRgbWritesEveryHueAndWrapsTheCircle)
{
    struct Case {
        short h, s;
        unsigned char v;
        unsigned char r, g, b;
    } cases[] = {
        {0, 255, 255, 255, 0, 0},     {120, 255, 255, 0, 255, 0},   {240, 255, 255, 0, 0, 255},
        {60, 255, 255, 255, 255, 0},  {300, 255, 255, 255, 0, 255}, {330, 255, 255, 255, 0, 127},
        {30, 255, 200, 200, 100, 0},  {90, 128, 100, 74, 100, 49},  {45, 0, 77, 77, 77, 77},
        // beyond the circle: the same hue as within it
        {360, 255, 255, 255, 0, 0},   {480, 255, 255, 0, 255, 0},   {-120, 255, 255, 0, 0, 255},
        {719, 255, 255, 255, 0, 4},
    };
    for (const Case& c : cases) {
        unsigned char r = 1, g = 2, b = 3;
        HsvToRgb(c.h, c.s, c.v, &r, &g, &b);
        EXPECT_EQ(c.r, r) << c.h << "," << c.s << "," << (int)c.v;
        EXPECT_EQ(c.g, g) << c.h << "," << c.s << "," << (int)c.v;
        EXPECT_EQ(c.b, b) << c.h << "," << c.s << "," << (int)c.v;
    }
}

TEST(MovePoint, WalksTheLineAndStopsOnTheTarget)
{
    struct Case {
        double x, y;
        int tx, ty;
        double speed;
        bool reached;
        double ex, ey;
    } cases[] = {
        // speed 10: one pixel per sub-step along the longer axis
        {0, 0, 5, 0, 10, true, 5, 0},
        {0, 0, 20, 0, 10, false, 10, 0},
        {0, 0, 0, -3, 10, true, 0, -3},
        {0, 0, 4, 2, 10, true, 4, 2},
        {10, 10, 7, 4, 10, true, 7, 4},
        // the diagonal steps both axes every time
        {0, 0, 3, 3, 10, true, 3, 3},
        // a large step passes the target without meeting it
        {0, 0, 5, 0, 30, false, 30, 0},
    };
    for (const Case& c : cases) {
        double x = c.x, y = c.y;
        EXPECT_EQ(c.reached, MovePointToward(&x, &y, c.tx, c.ty, c.speed)) << c.tx << "," << c.ty;
        EXPECT_NEAR(c.ex, x, 1e-9) << c.tx << "," << c.ty;
        EXPECT_NEAR(c.ey, y, 1e-9) << c.tx << "," << c.ty;
    }
}

TEST(MessageText, CountsVisibleCharacters)
{
    struct Case {
        const char* text;
        int count;
    } cases[] = {
        {"", 0},
        {"AB\nC", 3},
        {"表#P12.", 2},
        {"#P1.2x", 3},
        {"#P1.2.3", 4},  // the code, then 2, . and 3
        {"#p3", 1},
        {"#P", 2},           // no digits: not a code
        {"#Q12", 4},
        {"あい\nう", 3},
        {"#P表1", 4},        // no digit before the character: not a code
        {"\x82", 1},         // a lone lead byte at the end
        {"a#P007b", 2 + 1},  // a, the code, b
    };
    for (const Case& c : cases) EXPECT_EQ(c.count, CountMessageChars(c.text)) << c.text;
}

TEST(MessageText, PictureCodeDigits)
{
    std::string digits;
    EXPECT_EQ(1, ParsePictureCode("#P1.2.3x4", &digits));
    EXPECT_EQ("1", digits);  // the dot ends the code
    digits.clear();
    EXPECT_EQ(1, ParsePictureCode("#p007x", &digits));
    EXPECT_EQ("007", digits);
    digits.clear();
    EXPECT_EQ(0, ParsePictureCode("#P.x", &digits));
    EXPECT_EQ(0, ParsePictureCode("P12", &digits));
    EXPECT_TRUE(digits.empty());
}

TEST(MessageText, ShiftJisPairs)
{
    EXPECT_EQ(1, IsDbcsPair("表"));   // 0x95 0x5C: the trail byte is a backslash
    EXPECT_EQ(1, IsDbcsPair("\xE0\x40"));
    EXPECT_EQ(1, IsDbcsPair("\xFC\xFC"));
    EXPECT_EQ(0, IsDbcsPair("\x81\x7F"));
    EXPECT_EQ(0, IsDbcsPair("\x81"));   // followed by the terminator
    EXPECT_EQ(0, IsDbcsPair("\xA0\x40"));  // half-width katakana is one byte
    EXPECT_EQ(0, IsDbcsPair("ab"));
}

MesBoxRecord g_quitBox;
int g_quitAnswer;
int AnswerQuit(const MesBoxRecord& box)
{
    g_quitBox = box;
    return g_quitAnswer;
}

TEST(MessageText, TrimRemovesBlanksAtBothEnds)
{
    // "\x81\x40" is the full-width space; "\x82\x60" a full-width letter and
    // "\x82\x40" a pair whose trail byte must not pass for a space's.
    const struct {
        const char* text;
        int newlines;
        const char* want;
    } cases[] = {
        {"  a b  ", 0, "a b"},
        {"\x81\x40" "a" "\x81\x40 ", 0, "a"},
        {"\na\n", 0, "\na\n"},
        {"\n a\n ", 1, "a"},
        {"\x82\x40", 0, "\x82\x40"},
        {"x\x82\x40", 0, "x\x82\x40"},
        {" \x81\x40\n", 1, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        STRING_CLASS text(c.text);
        TrimString(text, c.newlines);
        EXPECT_EQ(std::string(c.want), std::string(text)) << c.text;
    }
}

TEST(ConfirmQuit, AsksInTheChosenLanguage)
{
    MesBoxSinkFn previous = SetMesBoxSink(AnswerQuit);
    g_quitAnswer = kIdYes;
    EXPECT_TRUE(ConfirmQuit(nullptr, 0));
    EXPECT_EQ("終了しますか？\n", g_quitBox.text);
    EXPECT_EQ("終了確認", g_quitBox.caption);
    EXPECT_EQ(kMbYesNo, g_quitBox.type);
    g_quitAnswer = kIdNo;
    EXPECT_FALSE(ConfirmQuit(nullptr, 1));
    EXPECT_EQ("Would you like to quit?\n", g_quitBox.text);
    EXPECT_EQ("End confirmation", g_quitBox.caption);
    SetMesBoxSink(previous);
}

}  // namespace t_common_Utility_test
