// The limits of the text edits on a text and its caret.
#include <gtest/gtest.h>

#include <string>

#include "editor/framework/EditStrText.h"

namespace t_editor_framework_editstr_text_test {

TEST(EditStrText, LineCountAndMeasure)
{
    EXPECT_EQ(GetLineCount(""), 0);
    EXPECT_EQ(GetLineCount("a"), 1);
    EXPECT_EQ(GetLineCount("a\r\nb\r\n"), 3);
    EXPECT_EQ(EditStrMeasure("AB\nC", 0), 4);
    EXPECT_EQ(EditStrMeasure("AB\nC", 1), 3);
    EXPECT_EQ(EditStrMeasure("あ#P12.", 1), 2);
    EXPECT_EQ(EditStrMeasure("#P1.2x", 1), 3);
    EXPECT_EQ(EditStrMeasure("あい", 0), 4);
}

TEST(EditStrText, CutsNeverSplitADoubleByteCharacter)
{
    std::string text = "aあい";  // 1 + 2 + 2 bytes
    CutToBytes(text, 4);
    EXPECT_EQ(text, "aあ");
    text = "aあい";
    CutToBytes(text, 2);
    EXPECT_EQ(text, "a");
    text = "abc";
    CutToBytes(text, 5);
    EXPECT_EQ(text, "abc");

    text = "aあい";
    CutToMeasure(text, 4, 0);  // byte measure: "aあ" is 3, "aあい" 5
    EXPECT_EQ(text, "aあ");
    text = "あいう";
    CutToMeasure(text, 2, 1);
    EXPECT_EQ(text, "あい");
}

struct Edit {
    std::string text;
    int start, end;
};

Edit Apply(const EDITSTR_LIMITS& limits, const std::string& last, std::string text, int start, int end,
           int setting = 0, int backspace = 0)
{
    ApplyEditStrLimits(limits, last, setting, backspace, text, start, end);
    return {text, start, end};
}

TEST(EditStrText, OverflowWrapsIntoTheNextLine)
{
    const EDITSTR_LIMITS limits = {10, 3, 0};
    // An 11th character on a line followed by another line moves the last
    // character to the start of the next line; the caret follows the break.
    Edit e = Apply(limits, "abcdefghij\r\nxy", "abcdefghijK\r\nxy", 11, 11);
    EXPECT_EQ(e.text, "abcdefghij\r\nKxy");
    EXPECT_EQ(e.start, 13);
    EXPECT_EQ(e.end, 13);

    // On the last line the overflow opens a new line.
    e = Apply(limits, "abcdefghij", "abcdefghijK", 11, 11);
    EXPECT_EQ(e.text, "abcdefghij\r\nK");

    // A double-byte character that does not fit moves whole.
    const EDITSTR_LIMITS bytes = {5, 3, 0};
    e = Apply(bytes, "abcd", "abcdあ", 6, 6);
    EXPECT_EQ(e.text, "abcd\r\nあ");
}

TEST(EditStrText, TooManyLinesUndoTheKeystroke)
{
    const EDITSTR_LIMITS limits = {10, 2, 0};
    Edit e = Apply(limits, "ab\r\ncd", "ab\r\ncd\r\n", 8, 8);
    EXPECT_EQ(e.text, "ab\r\ncd");
    EXPECT_EQ(e.start, 6);  // the caret as read, kept inside the text

    // One line with counting on: a 21st half-width character wraps, which
    // makes a second line, and is refused.
    const EDITSTR_LIMITS one = {20, 1, 1};
    std::string full;
    for (int i = 0; i < 20; ++i) full += "あ";
    e = Apply(one, full, full + "x", 41, 41);
    EXPECT_EQ(e.text, full);
}

TEST(EditStrText, ProgramSetTextIsCutNotReplaced)
{
    const EDITSTR_LIMITS limits = {4, 1, 0};
    // Too many lines while the program sets the text: the text being set is
    // kept, cut to the line limit.
    Edit e = Apply(limits, "abc\r\ndef", "abc\r\ndef", 0, 0, 1);
    EXPECT_EQ(e.text, "abc\r");
}

TEST(EditStrText, BackspaceJoinsOnlyOntoAShortLine)
{
    const EDITSTR_LIMITS limits = {5, 3, 0};
    // The line above holds 3 bytes plus its line feed: below 5, joined.
    Edit e = Apply(limits, "ab\r\nabc\r\nde", "ab\r\nabcde", 7, 7, 0, 1);
    EXPECT_EQ(e.text, "ab\r\nabcde");
    // 4 bytes plus the line feed reach 5: the join is refused.
    e = Apply(limits, "ab\r\nabcd\r\nde", "ab\r\nabcdde", 8, 8, 0, 1);
    EXPECT_EQ(e.text, "ab\r\nabcd\r\nde");
    // The first line has no line feed before it.
    e = Apply(limits, "abcd\r\nx", "abcdx", 4, 4, 0, 1);
    EXPECT_EQ(e.text, "abcdx");
}

TEST(EditStrText, CaretNeverSitsBetweenCrAndLf)
{
    const EDITSTR_LIMITS limits = {10, 3, 0};
    Edit e = Apply(limits, "ab\r\ncd", "ab\r\ncd", 3, 3);
    EXPECT_EQ(e.start, 4);
    e = Apply(limits, "ab", "ab", 9, 9);
    EXPECT_EQ(e.start, 2);
}

}  // namespace t_editor_framework_editstr_text_test
