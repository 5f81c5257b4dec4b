// A sheet of pre-drawn glyphs: blits from it replace rendering each glyph
// through the font.
#include "game/gfx/DDContext.h"

#include "common/Utility.h"
#include "game/gfx/Font.h"

FastFont::FastFont(int kind, int glyphWidth, int glyphHeight, int columns, int rows)
    : m_nKind(kind),
      m_nGlyphWidth(glyphWidth),
      m_nGlyphHeight(glyphHeight),
      m_nColumns(columns),
      m_nRows(rows),
      m_nCapacity(columns * rows)
{
    DDCreateSurface(&m_SheetSD, glyphWidth * columns, glyphHeight * rows, 1, 0, 0, 0, 0);
}

FastFont::~FastFont() { DDDestroySurface(&m_SheetSD); }

long FastFont::DrawHalf(SD* lpDst, int x, int y, char c, int flags)
{
    // The cast makes bytes above 127 index cells 128 and up instead of negative ones.
    const unsigned char byte = (unsigned char)c;
    // Cells run row by row. With 16 columns, byte 65 sits in column 1, row 4.
    return DDBlt(lpDst, x, y, m_nGlyphWidth, m_nGlyphHeight, &m_SheetSD, byte % m_nColumns * m_nGlyphWidth,
                 byte / m_nColumns * m_nGlyphHeight, flags);
}

int FastFont::DrawFull(SD* lpDst, int x, int y, const char* pair, int flags)
{
    // This is a linear search that compares both bytes. A miss returns 0 so the caller can add the
    // glyph or draw it with the font.
    for (const FastGlyph& glyph : m_GlyphList) {
        if (glyph.szChar[0] != pair[0] || glyph.szChar[1] != pair[1]) continue;
        DDBlt(lpDst, x, y, m_nGlyphWidth, m_nGlyphHeight, &m_SheetSD, glyph.x, glyph.y, flags);
        return 1;
    }
    return 0;
}

int FastFont::AddGlyph(const char* pair)
{
    if (m_nCount >= m_nCapacity) return 0;
    const int index = m_nCount;
    // A new glyph takes the next free cell. With 4 columns, index 5 gets x = 1 x width and y = 1 x
    // height.
    m_GlyphList.push_back({{pair[0], pair[1]}, index, index % m_nColumns * m_nGlyphWidth,
                           index / m_nColumns * m_nGlyphHeight});
    ++m_nCount;
    return 1;
}

std::string FastFont::Characters() const
{
    std::string pairs;
    // Two bytes are appended for each glyph, so bytes 2i and 2i + 1 of the string belong to cell
    // i.
    for (const FastGlyph& glyph : m_GlyphList) pairs.append(glyph.szChar, 2);
    return pairs;
}

void DeleteFastFont(FastFont** p) { DeleteAndNull(p); }
