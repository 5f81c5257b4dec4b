/*
 * Works out where the game's fonts put things without drawing anything: "#P" icon codes, bracket
 * shifts, a glyph's corner in its cell, text sizes, centred boxes, padded numbers and the glyph
 * sheets' grids and texts. The functions share no state and return their results or write them
 * through out-pointers. CellTextSize measures each line with CountMessageChars and takes its
 * height from CountTextLines.
 */
#include "game/gfx/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cstring>

const char* const kNudgedFace = "ＭＳ Ｐゴシック";

const char kFastFontPreset[] =
    "０１２３４５６７８９ー～、。．！？「」（）｛｝・…※→↑↓←＋－＝○●×ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"
    "やゆよらりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょアイウエオカキクケコサシスセソ"
    "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダヂヅデトバビブベボヴパピプペポ"
    "ァィゥェォッャュョ□■☆★％＆＜＞：";

int PictureCodeLength(const char* text, int* number)
{
    std::string digits;
    if (!ParsePictureCode(text, &digits)) return 0;
    // The code's extent as message texts count it: "#P", its digits, an
    // optional closing ".".
    int length = 2 + (int)digits.size();
    // The digits follow "#P" directly, so text[length] is the byte right after them, and a "."
    // there is taken as the code's end.
    if (text[length] == '.') ++length;
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checking after each digit stops before the long long could overflow; "#P2147483648"
        // gives -1 with length 12.
        if (value > INT_MAX) {
            *number = -1;
            return length;
        }
    }
    *number = (int)value;
    return length;
}

int GlyphNudge(const char* glyph, int bytes, int cellWidth, int center, const char* faceName)
{
    // A null face name counts as a different face, so it never nudges.
    if (center || !faceName || std::strcmp(faceName, kNudgedFace) != 0) return 0;
    static const char* const kPairs[] = {"（", "）", "｛", "｝"};
    bool bracket = false;
    if (bytes == 2) {
        // A pair is a bracket when both of its bytes match one full-width bracket's first two
        // bytes.
        for (const char* pair : kPairs) bracket = bracket || (glyph[0] == pair[0] && glyph[1] == pair[1]);
    } else {
        bracket = glyph[0] == '(' || glyph[0] == ')' || glyph[0] == '{' || glyph[0] == '}';
    }
    // The shift rounds down: a 16-pixel cell gives 4, a 10-pixel cell 2.
    return bracket ? cellWidth >> 2 : 0;
}

void GlyphOrigin(int px, int py, int bytes, int cellWidth, int cellHeight, int center, int glyphWidth,
                 int glyphHeight, int* x, int* y)
{
    // Halves round down, so a 10x10 glyph in a 24x24 cell at (0,0) lands at (7,7), and a single
    // byte in a 32-pixel cell goes 4 right and 1 down.
    if (center) {
        *x = px + (cellWidth >> 1) - (glyphWidth >> 1);
        *y = py + (cellHeight >> 1) - (glyphHeight >> 1);
    } else if (bytes == 1) {
        // A cell under 16 pixels has no row above the glyph to give: one
        // row up would put the glyph's top on a box's frame, or above the
        // screen.
        *x = px + (cellWidth >> 3);
        *y = py + std::max((cellHeight >> 4) - 1, 0);
    } else {
        *x = px;
        *y = py;
    }
}

int CountTextLines(const char* text)
{
    // Starting at 1 makes an empty text one line, and a trailing newline adds an empty last line.
    int lines = 1;
    for (const char* p = text; *p; ++p)
        if (*p == '\n') ++lines;
    return lines;
}

void CellTextSize(const char* text, int cellWidth, int cellHeight, int* width, int* height)
{
    int widest = 0;
    const char* line = text;
    for (;;) {
        const char* end = std::strchr(line, '\n');
        // Each line is copied without its newline so that CountMessageChars counts that line
        // alone.
        const std::string one = end ? std::string(line, end) : std::string(line);
        const int chars = CountMessageChars(one.c_str());
        if (chars > widest) widest = chars;
        // A final empty line adds no width but still gets a row of height.
        if (!end) break;
        line = end + 1;
    }
    *width = widest * cellWidth;
    *height = CountTextLines(text) * cellHeight;
}

int BoxPosition(int position, int extent, int size)
{
    // Any other value passes through; with extent 640 and size 200 a centred box starts at 220.
    return position == kCentredBox ? (extent >> 1) - (size >> 1) : position;
}

int NumberDigits(int value, int digits[10])
{
    if (value < 0) return 0;
    int reversed[10];
    int count = 0;
    // The do-while gives 0 one digit, and a non-negative int has at most 10 digits, which fits
    // both arrays.
    do {
        reversed[count++] = value % 10;
        value /= 10;
    } while (value > 0);
    for (int i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return count;
}

int NumberPad(int digitCount, int minDigits, int digitWidth, int center)
{
    // For 2 digits, a minimum of 5 and width 8, the pad is 24, or 12 when centred.
    if (digitCount >= minDigits) return 0;
    const int pad = (minDigits - digitCount) * digitWidth;
    return center ? pad / 2 : pad;
}

bool FullSheetGrid(int direct3D, int cellWidth, int cellHeight, int screenWidth, int screenHeight, int* columns,
                   int* rows)
{
    if (cellWidth <= 0 || cellHeight <= 0) return false;
    // 24-pixel cells on the card give 1024 / 24 = 42 across, which the cap cuts to 32.
    const int across = (direct3D ? 1024 : screenWidth) / cellWidth;
    const int down = (direct3D ? 1024 : screenHeight) / cellHeight;
    *columns = across < 32 ? across : 32;
    *rows = down < (direct3D ? 32 : 30) ? down : (direct3D ? 32 : 30);
    return true;
}

std::string HalfSheetText()
{
    // Row 0 is just a newline, so the text holds no zero byte, and row r then holds bytes 16r to
    // 16r + 15.
    std::string text = "\n";
    for (int row = 1; row < kHalfSheetRows; ++row) {
        for (int column = 0; column < kHalfSheetColumns; ++column) text += (char)(row * kHalfSheetColumns + column);
        text += '\n';
    }
    return text;
}

std::string FullSheetText(const std::string& pairs, int columns)
{
    std::string text;
    int inRow = 0;
    // Reads two bytes at a time and drops a lone trailing byte; 5 pairs with 2 columns give two
    // ended rows and a last row of one pair with no newline.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        text.append(pairs, i, 2);
        if (++inRow == columns) {
            text += '\n';
            inRow = 0;
        }
    }
    return text;
}
