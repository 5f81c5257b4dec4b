// The game's fonts: Shift-JIS text in fixed cells (or proportional lines)
// with "#P" icons, drawn through a D3DX font and sprite in Direct3D mode or a
// GDI font in DirectDraw mode; window boxes of a skin with a coloured frame;
// numbers from a digit sheet; and the bitmap glyph sheets a font may blit
// its glyphs from instead of rendering them.
#pragma once

#include <cstdint>
#include <string>

#include "common/Containers.h"
#include "game/gfx/DDTypes.h"

struct ID3DXFont;
struct ID3DXSprite;
struct HFONT__;
struct HDC__;
class FastFont;
struct TEXT_PIECE;

// One row of the font table the game core hands to Font::InitAll.
struct FONT_ROW {
    char szFaceName[256];  // Direct3D uses its first 32 bytes
    int nCharWidth;
    int nCharHeight;
    int nCellWidth;
    int nCellHeight;
    uint32_t dwColor;
    int nSkin;  // index into the surface array of DDInit
    int nFrameWidth;
    uint32_t dwFrameColor;
    int nIcons;  // index into the surface array of DDInit
    int bFastFont;
};

struct TEXT_EXTENT {
    int cx;
    int cy;
};

class Font {
public:
    int m_nID = 0;
    HFONT__* m_hFont = nullptr;        // DirectDraw mode
    ID3DXFont* m_lpFont = nullptr;     // Direct3D mode
    ID3DXSprite* m_lpSprite = nullptr; // Direct3D mode: what the font draws through
    const char* m_lpszFaceName = nullptr;  // the caller's text, not a copy
    int m_nCharWidth = 0;
    int m_nCharHeight = 0;
    int m_nCellWidth = 0;   // 0: proportional lines
    int m_nCellHeight = 0;  // line advance
    uint32_t m_dwColor = 0; // ARGB
    int m_bCenter = 0;      // every glyph centred in its cell
    SD m_WorkSD;            // screen-sized: text that cannot be drawn in place
    SD* m_lpSkinSD = nullptr;
    int m_nFrameWidth = 0;
    uint32_t m_dwFrameColor = 0;
    SD* m_lpIconSD = nullptr;
    int m_bIcon = 0;
    int m_bFastFont = 0;
    FastFont* m_lpFastFont_Half = nullptr;     // owned
    FastFont* m_lpFastFont_FullAdd = nullptr;  // owned

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // Leaves the font list; what the font holds is freed by Release.
    ~Font();

    void Create(const char* faceName, int charWidth, int charHeight, int cellWidth, int cellHeight, uint32_t color,
                SD* skin, int frameWidth, uint32_t frameColor, SD* icons, int fastFont);
    // Create for each row, its surface indices taken into the array of DDInit.
    static int InitAll(Font* fonts, const FONT_ROW* rows, int count);

    // The text's top-left corner at (x, y); 0 when the scene cannot begin.
    int Draw(SD* lpSD, int x, int y, const char* text);
    // At most 1023 bytes of formatted text.
    int Printf(SD* lpSD, int x, int y, const char* format, ...);
    // lpSD gives a proportional font its device context.
    TEXT_EXTENT GetTextSize(SD* lpSD, const char* text);

    // The size of a message text: by the cells of a fixed-width font, else
    // measured with the window's device context.
    void MeasureMessage(int* size, struct HWND__* window, const char* text);

    void DrawWindow(SD* lpSD, int x, int y, int w, int h);
    void DrawTextWindowAuto(SD* lpSD, int x, int y, const char* text);
    // A size of 0 is taken from the text.
    void DrawTextWindowRect(SD* lpSD, int x, int y, int w, int h, const char* text, int indent);
    void PrintfWindow(SD* lpSD, int x, int y, int w, int h, const char* format, ...);

    // After the device or the surfaces were restored.
    void OnResetDevice();
    void Release();

    // Inner steps. DrawRichText draws the glyphs of a text at (x, y) of the
    // surface drawn on (through dc in DirectDraw mode); glyphs from the
    // sheets go straight to the real target at (targetX, targetY).
    void DrawRichText(SD* lpDraw, HDC__* dc, int x, int y, const char* text, SD* lpTarget, int targetX,
                      int targetY);
    // One character (one or two bytes) in the cell at (px, py).
    void DrawGlyph(SD* lpDraw, HDC__* dc, int px, int py, const char* glyph, int bytes);
    void DrawIcons(SD* lpSD, int x, int y, const char* text);
    void BuildHalfSheet(int rebuild);
    void BuildFullSheet(int rebuild);

private:
    void CreateSheets();
    int DrawD3D(SD* lpSD, int x, int y, const char* text);
    int DrawDirectDraw(SD* lpSD, int x, int y, const char* text);
    // The text and its icons drawn into a render target in place.
    int DrawInPlace(SD* lpDraw, int x, int y, const char* text, SD* lpTarget, int targetX, int targetY);
    // A glyph blitted from a sheet; false when it must be drawn with the font.
    bool DrawFromSheet(SD* lpTarget, int x, int y, const TEXT_PIECE& piece);
    void DrawLines(HDC__* dc, int x, int y, const char* text);
    void DrawTextInSheet(FastFont* sheet, const char* text);
    void RebuildSheet(FastFont* sheet);
    void ClearWorkArea(int w, int h);
    // A box's corner, 10000 centring it on the skin.
    void BoxAt(int* x, int* y, int w, int h) const;
};

// Every created font, in creation order; the device restore walks it.
extern LIST_CLASS<Font*>& g_FontList;

// The top-left w x h of the skin at (x, y), and a frame of frameWidth in
// frameColor around it (outside the box).
void DrawWindowFrame(SD* lpDst, int x, int y, int w, int h, SD* skin, int frameWidth, uint32_t frameColor);
// Four bars of the given thickness along the rectangle's inner edges, in one
// fill batch.
void DrawWindowEdges(SD* lpDst, int x, int y, int w, int h, int thickness, uint32_t color);
// value's digits from the sheet (digit d at sx + d x digitWidth, sy), at
// least minDigits wide, the number right-aligned in that width or centred.
void DrawNumber(SD* lpDst, int x, int y, int digitWidth, int digitHeight, SD* sheet, int sx, int sy, int flags,
                int value, int minDigits, int center);

// One character of a two-byte glyph sheet and its cell.
struct FastGlyph {
    char szChar[2];
    int nIndex;
    int x, y;  // the cell's corner on the sheet
};

// A sheet of pre-drawn glyphs in cells of the font's cell size.
class FastFont {
public:
    int m_nKind;  // 0 single-byte set, 1 two-byte set
    int m_nGlyphWidth;
    int m_nGlyphHeight;
    int m_nColumns;
    int m_nRows;
    int m_nCapacity;
    SD m_SheetSD;
    LIST_CLASS<FastGlyph> m_GlyphList;  // in cell order
    int m_nCount = 0;

    FastFont(int kind, int glyphWidth, int glyphHeight, int columns, int rows);
    ~FastFont();
    FastFont(const FastFont&) = delete;
    FastFont& operator=(const FastFont&) = delete;

    long DrawHalf(SD* lpDst, int x, int y, char c, int flags);
    // 1 when the character is on the sheet.
    int DrawFull(SD* lpDst, int x, int y, const char* pair, int flags);
    // 0 when the sheet is full.
    int AddGlyph(const char* pair);
    // The two-byte characters of the sheet in cell order.
    std::string Characters() const;
};

void DeleteFastFont(FastFont** p);
