// Where the game's fonts put things, without drawing: the cells of a text
// (glyphs, spaces, "#P" icons, newlines), the bracket nudge, a glyph's place
// in its cell, text sizes, centred boxes, number digits, and the layouts of
// the bitmap glyph sheets.
#pragma once

#include <string>

#include "common/Sjis.h"
#include "common/Utility.h"

// One piece of a text laid out in cells.
enum TEXT_PIECE_KIND {
    TEXT_GLYPH,    // a character drawn in its cell (one or two bytes)
    TEXT_SPACE,    // a half-width or full-width space: a cell, nothing drawn
    TEXT_ICON,     // a "#P" code: its icon in one cell
    TEXT_NEWLINE,  // back to the first cell of the next line
};

struct TEXT_PIECE {
    TEXT_PIECE_KIND kind;
    const char* text;  // its first byte
    int bytes;         // 1 or 2 for characters; the whole code for an icon
    int cx, cy;        // its cell's offset from the text's corner
    int icon;          // TEXT_ICON: the icon number, -1 when it does not fit an int
};

// The length of the "#P" code at text (with its terminating "." when there
// is one) and its number; 0 when text does not start with one. A number too
// long for an int gives -1.
int PictureCodeLength(const char* text, int* number);

// Calls f(piece) for each piece of the text in order, the cell position
// advancing one cell per piece and one line per newline.
template <class F>
void WalkCellText(const char* text, int cellWidth, int cellHeight, F f)
{
    int cx = 0, cy = 0;
    const char* p = text;
    while (*p) {
        TEXT_PIECE piece = {TEXT_GLYPH, p, 1, cx, cy, -1};
        int number = 0;
        if (IsDbcsPair(p)) {
            piece.bytes = 2;
            if ((unsigned char)p[0] == 0x81 && (unsigned char)p[1] == 0x40) piece.kind = TEXT_SPACE;
        } else if (*p == ' ') {
            piece.kind = TEXT_SPACE;
        } else if (const int length = PictureCodeLength(p, &number)) {
            piece.kind = TEXT_ICON;
            piece.bytes = length;
            piece.icon = number;
        } else if (*p == '\n') {
            piece.kind = TEXT_NEWLINE;
        }
        f(piece);
        if (piece.kind == TEXT_NEWLINE) {
            cx = 0;
            cy += cellHeight;
        } else {
            cx += cellWidth;
        }
        p += piece.bytes;
    }
}

// The face whose round and curly brackets sit too far left in their cells.
extern const char* const kNudgedFace;
// How far right a glyph is drawn in its cell: a quarter cell for the
// brackets "(", ")", "{", "}" (and their full-width forms) of kNudgedFace
// when glyphs are not centred; else 0.
int GlyphNudge(const char* glyph, int bytes, int cellWidth, int center, const char* faceName);

// The corner a glyph is drawn at in the cell at (px, py): centred by its
// measured size, or a single byte an eighth of a cell right and a sixteenth
// less one down (never above the cell), a pair at the cell's corner.
void GlyphOrigin(int px, int py, int bytes, int cellWidth, int cellHeight, int center, int glyphWidth,
                 int glyphHeight, int* x, int* y);

// A text's size in cells: its widest line's characters (a pair and a "#P"
// code count one each) times the cell width, its lines times the cell height.
void CellTextSize(const char* text, int cellWidth, int cellHeight, int* width, int* height);

// The number of lines of a text: its newlines plus one.
int CountTextLines(const char* text);

// A window box given 10000 as its position is centred on the extent.
const int kCentredBox = 10000;
int BoxPosition(int position, int extent, int size);

// The decimal digits of value, most significant first; their count (0 has
// one digit, a negative value none).
int NumberDigits(int value, int digits[10]);
// How far right a number starts: the missing digits' width, halved when
// centred.
int NumberPad(int digitCount, int minDigits, int digitWidth, int center);

// --- the bitmap glyph sheets ---
// The single-byte sheet: 16 x 16 cells, byte c in column c mod 16, row c div 16.
const int kHalfSheetColumns = 16;
const int kHalfSheetRows = 16;
// The two-byte sheet's columns and rows for a cell size: up to 32 x 32 cells
// within 1024 x 1024 pixels on the card, up to 32 x 30 within the screen in
// DirectDraw. False for an empty cell.
bool FullSheetGrid(int direct3D, int cellWidth, int cellHeight, int screenWidth, int screenHeight, int* columns,
                   int* rows);
// The two-byte characters a sheet starts with, most used first.
extern const char kFastFontPreset[];
// The text that draws every single byte into its cell: rows 1-15, each ended
// by a newline, after the newline of row 0.
std::string HalfSheetText();
// The text that draws the characters (pairs, in order) into cells 0, 1, ...:
// a newline after every columns characters.
std::string FullSheetText(const std::string& pairs, int columns);
