// The game's fonts: text in cells or proportional lines with "#P" icons,
// drawn in place on render targets, through the font's work surface onto
// anything else, or with GDI in DirectDraw mode; window boxes and numbers.
#include "game/gfx/DDContext.h"

#include <cstdarg>
#include <new>
#include <string>

#include "common/DibSurface.h"
#include "common/Format.h"
#include "common/MainWindow.h"
#include "common/Report.h"
#include "game/gfx/Font.h"
#include "game/gfx/TextLayout.h"

// Never destroyed: fonts that are globals themselves leave it at exit.
LIST_CLASS<Font*>& g_FontList = *new LIST_CLASS<Font*>();

namespace {

// Alpha blending, with the sprites of one Begin/End sorted by texture.
const DWORD kSpriteFlags = D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE;

// GDI takes red, green and blue the other way round, and no alpha.
COLORREF GdiColor(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

// After following the alias, a picture is a texture in Direct3D mode or a surface in DirectDraw
// mode. Without one, DrawIcons draws nothing.
bool HasPicture(SD* lpSD)
{
    if (!lpSD) return false;
    DDResolveAlias(&lpSD);
    if (lpDTCon) return lpSD->lpDT && lpSD->lpDT->lpTexture;
    return DDSurfaceOf(lpSD) != nullptr;
}

// A rectangle of a transparent surface made see-through, so that text drawn
// into it and blitted with the colour key leaves what lies beneath visible.
void ClearToTransparent(SD* lpSD, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    // The key colour on a transparent render target clears it.
    DDFillRect(lpSD, x, y, w, h, lpDTCon ? lpDTCon->dwKeyColor : g_dwColorKey);
}

SD* SurfaceAt(int index)
{
    // A negative or out-of-range index gives null, and a font built from that row then has no skin
    // or no icons.
    if (!g_lpSurfaceArray || index < 0 || index >= g_nSurfaceCount) return nullptr;
    return &g_lpSurfaceArray[index];
}

// The close is posted, not done, so every caller still returns normally after it.
void CloseGame() { PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0); }

// A GDI device context of a DirectDraw surface with the font selected.
class cSurfaceDC {
public:
    // When there is no surface or GetDC fails, the context stays null. Get then returns null and
    // callers skip their drawing.
    cSurfaceDC(SD* lpSD, HFONT font, uint32_t color) : m_lpSurface(DDSurfaceOf(lpSD))
    {
        if (!m_lpSurface || FAILED(m_lpSurface->GetDC(&m_hDC))) {
            m_hDC = nullptr;
            return;
        }
        // The old font is kept so the destructor can select it back before the context is
        // released. The transparent mode leaves the pixels between strokes untouched.
        m_hOldFont = SelectObject(m_hDC, font);
        SetBkMode(m_hDC, TRANSPARENT);
        SetTextColor(m_hDC, GdiColor(color));
    }
    ~cSurfaceDC()
    {
        if (!m_hDC) return;
        SelectObject(m_hDC, m_hOldFont);
        m_lpSurface->ReleaseDC(m_hDC);
    }
    cSurfaceDC(const cSurfaceDC&) = delete;
    cSurfaceDC& operator=(const cSurfaceDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    IDirectDrawSurface7* m_lpSurface;
    HDC m_hDC = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
};

}  // namespace

// This only leaves the list. The D3DX objects, the GDI font, the sheets and the work surface must
// be freed by Release first.
Font::~Font() { g_FontList.Remove(this); }

// Create may run again on the same font. It first frees the old font objects and sheets, keeps an
// existing work surface, and adds the font to g_FontList only once.
void Font::Create(const char* faceName, int charWidth, int charHeight, int cellWidth, int cellHeight, uint32_t color,
                  SD* skin, int frameWidth, uint32_t frameColor, SD* icons, int fastFont)
{
    m_lpszFaceName = faceName;
    m_nCharWidth = charWidth;
    m_nCharHeight = charHeight;
    m_nCellWidth = cellWidth;
    m_nCellHeight = cellHeight;
    m_dwColor = color;
    m_lpSkinSD = skin;
    m_nFrameWidth = frameWidth;
    m_dwFrameColor = frameColor;
    m_lpIconSD = icons;
    m_bIcon = icons != nullptr;
    if (lpDTCon) {
        D3DXFONT_DESCA desc = {};
        // Width 0 lets the face choose the width, and weight 400 is normal, with the Shift-JIS
        // character set.
        desc.Height = charHeight;
        desc.Width = 0;
        desc.Weight = 400;
        desc.MipLevels = 0;
        desc.Italic = FALSE;
        desc.CharSet = SHIFTJIS_CHARSET;
        // The face name is cut to fit the descriptor's buffer, and a null face becomes an empty
        // name.
        lstrcpynA(desc.FaceName, faceName ? faceName : "", (int)sizeof(desc.FaceName));
        ReleaseCom(m_lpFont);
        ReleaseCom(m_lpSprite);
        // A failed creation leaves the pointer null, and every later use tests m_lpFont or
        // m_lpSprite first.
        if (FAILED(D3DXCreateFontIndirectA(lpDevice, &desc, &m_lpFont))) m_lpFont = nullptr;
        if (FAILED(D3DXCreateSprite(lpDevice, &m_lpSprite))) m_lpSprite = nullptr;
        if (!m_WorkSD.lpDT) DDCreateSurface(&m_WorkSD, g_nScreenWidth, g_nScreenHeight, 1, 0, 0, 0, 0);
        // Fonts are numbered in creation order from the context's counter.
        m_nID = lpDTCon->nFontCounter++;
    } else {
        if (m_hFont) DeleteObject(m_hFont);
        m_hFont = CreateFontA(charHeight, charWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, faceName);
        // In DirectDraw mode, a work surface that cannot be made ends the game. The early return
        // also keeps the font out of g_FontList.
        if (!m_WorkSD.lpDDPart && !DDCreateSurface(&m_WorkSD, g_nScreenWidth, g_nScreenHeight, 1, 0, 0, 0, 0)) {
            ECSP("DDCreateSurface Font::Work");
            CloseGame();
            return;
        }
        // Without a DirectDraw context, every font gets ID 0.
        m_nID = lpDDCon ? lpDDCon->nFontCounter++ : 0;
    }
    if (std::find(g_FontList.begin(), g_FontList.end(), this) == g_FontList.end()) g_FontList.push_back(this);
    m_bFastFont = fastFont;
    // Sheets from an earlier Create are deleted, so new ones follow the new cell size.
    DeleteFastFont(&m_lpFastFont_Half);
    DeleteFastFont(&m_lpFastFont_FullAdd);
    if (fastFont) CreateSheets();
}

void Font::CreateSheets()
{
    int columns = 0, rows = 0;
    // When FullSheetGrid finds no grid for the cell size and screen, the font reports this and
    // keeps drawing without sheets.
    if (!FullSheetGrid(lpDTCon != nullptr, m_nCellWidth, m_nCellHeight, g_nScreenWidth, g_nScreenHeight, &columns,
                       &rows)) {
        ECSP("※フォントクラスで文字間が未設定！");
        // The font then draws without sheets.
        m_bFastFont = 0;
        return;
    }
    // nothrow new returns null instead of throwing. Each failure is reported and closes the game,
    // and both pointers are checked afterwards.
    m_lpFastFont_Half = new (std::nothrow) FastFont(0, m_nCellWidth, m_nCellHeight, kHalfSheetColumns, kHalfSheetRows);
    if (!m_lpFastFont_Half) {
        ECSP("m_lpFastFont_Half Err");
        CloseGame();
    }
    m_lpFastFont_FullAdd = new (std::nothrow) FastFont(1, m_nCellWidth, m_nCellHeight, columns, rows);
    if (!m_lpFastFont_FullAdd) {
        ECSP("m_lpFastFont_FullAdd Err");
        CloseGame();
    }
    // With only one sheet made, fast drawing is off. That sheet stays allocated until the next
    // Create or Release deletes it.
    if (!m_lpFastFont_Half || !m_lpFastFont_FullAdd) {
        m_bFastFont = 0;
        return;
    }
    // Rebuild 0 builds the sheets for the first time, so the two-byte sheet also places its preset
    // characters.
    BuildHalfSheet(0);
    BuildFullSheet(0);
}

int Font::InitAll(Font* fonts, const FONT_ROW* rows, int count)
{
    // fonts and rows must both hold at least count entries. The result is 1 whatever each Create
    // did.
    for (int i = 0; i < count; ++i) {
        const FONT_ROW& r = rows[i];
        fonts[i].Create(r.szFaceName, r.nCharWidth, r.nCharHeight, r.nCellWidth, r.nCellHeight, r.dwColor,
                        SurfaceAt(r.nSkin), r.nFrameWidth, r.dwFrameColor, SurfaceAt(r.nIcons), r.bFastFont);
    }
    return 1;
}

int Font::Draw(SD* lpSD, int x, int y, const char* text)
{
    // A null surface or null text counts as drawn, not as a failure.
    if (!lpSD || !text) return 1;
    return lpDTCon ? DrawD3D(lpSD, x, y, text) : DrawDirectDraw(lpSD, x, y, text);
}

int Font::DrawD3D(SD* lpSD, int x, int y, const char* text)
{
    SD* target = lpSD;
    DDResolveAlias(&target);
    // The alias is resolved and the back buffer mapped, so target is the descriptor that holds the
    // texture.
    DDMapBackBuffer(&target);
    const DT* dt = target->lpDT;
    if (!dt) return 1;
    // A video-memory render target takes the text directly. Anything else gets the text drawn at
    // the work surface's origin, then blitted to (x, y) at the text's size.
    if (dt->bRenderTarget && dt->nMemoryType == DTMEMORYTYPE_VIDEO_RT)
        return DrawInPlace(target, x, y, text, target, x, y);
    const TEXT_EXTENT size = GetTextSize(lpSD, text);
    ClearWorkArea(size.cx, size.cy);
    // The real target is passed along so glyphs from the sheets still land on it directly. Only
    // glyphs drawn with the font go through the work surface.
    if (!DrawInPlace(&m_WorkSD, 0, 0, text, target, x, y)) return 0;
    DDBlt(target, x, y, size.cx, size.cy, &m_WorkSD, 0, 0, 1);
    return 1;
}

int Font::DrawInPlace(SD* lpDraw, int x, int y, const char* text, SD* lpTarget, int targetX, int targetY)
{
    // With glyph sheets every glyph drawn with the font sets up its own scene.
    const bool sprite = !m_bFastFont;
    // Without sheets, the whole text shares one scene and one sprite pass. With sheets, DrawGlyph
    // opens its own scene per glyph, because a new glyph may first be drawn into a sheet surface.
    if (sprite) {
        if (!DDBeginScene()) return 0;
        // A target released by a lost device: nothing to draw on.
        if (!DDSetRenderTarget(lpDraw)) return 1;
        if (m_lpSprite) m_lpSprite->Begin(kSpriteFlags);
    }
    DrawRichText(lpDraw, nullptr, x, y, text, lpTarget, targetX, targetY);
    if (sprite && m_lpSprite) m_lpSprite->End();
    // Icons are drawn after the sprite pass ends but before the render target is restored.
    DrawIcons(lpDraw, x, y, text);
    if (sprite) DDRestoreRenderTarget();
    return 1;
}

int Font::DrawDirectDraw(SD* lpSD, int x, int y, const char* text)
{
    // The text is drawn with GDI into the cleared work area, then blitted with flag 1. The areas
    // cleared to the key colour let the destination show through.
    const TEXT_EXTENT size = GetTextSize(lpSD, text);
    ClearWorkArea(size.cx, size.cy);
    {
        cSurfaceDC dc(&m_WorkSD, m_hFont, m_dwColor);
        // If GetDC failed, nothing is drawn, but the cleared area is still blitted.
        if (dc.Get()) DrawRichText(&m_WorkSD, dc.Get(), 0, 0, text, lpSD, x, y);
    }
    DDBlt(lpSD, x, y, size.cx, size.cy, &m_WorkSD, 0, 0, 1);
    DrawIcons(lpSD, x, y, text);
    return 1;
}

int Font::Printf(SD* lpSD, int x, int y, const char* format, ...)
{
    // Text longer than the buffer is cut by FormatBounded.
    char text[1024];
    va_list args;
    va_start(args, format);
    FormatBounded(text, format, args);
    va_end(args);
    return Draw(lpSD, x, y, text);
}

void Font::ClearWorkArea(int w, int h) { ClearToTransparent(&m_WorkSD, 0, 0, w, h); }

void Font::DrawRichText(SD* lpDraw, HDC__* dc, int x, int y, const char* text, SD* lpTarget, int targetX,
                        int targetY)
{
    // Every blit made while the text is drawn is collected in one batch and drawn at DDBatchEnd.
    DDBatchBegin(1);
    // Proportional fonts draw whole lines through DrawLines and never use the sheets.
    if (m_nCellWidth == 0) {
        DrawLines(dc, x, y, text);
    } else {
        WalkCellText(text, m_nCellWidth, m_nCellHeight, [&](const TEXT_PIECE& piece) {
            if (piece.kind != TEXT_GLYPH) return;
            // The nudge moves only glyphs drawn with the font. Sheet blits land at the cell's
            // corner on the target.
            const int nudge = GlyphNudge(piece.text, piece.bytes, m_nCellWidth, m_bCenter, m_lpszFaceName);
            // Sheet blits go to lpTarget at the target offset, and font glyphs go to lpDraw at (x,
            // y). These differ when DrawD3D uses the work surface.
            if (m_bFastFont && lpTarget && DrawFromSheet(lpTarget, targetX + piece.cx, targetY + piece.cy, piece))
                return;
            DrawGlyph(lpDraw, dc, x + piece.cx + nudge, y + piece.cy, piece.text, piece.bytes);
        });
    }
    DDBatchEnd();
}

bool Font::DrawFromSheet(SD* lpTarget, int x, int y, const TEXT_PIECE& piece)
{
    // A one-byte glyph always comes from the half sheet. A two-byte glyph is looked up on the full
    // sheet or added to it.
    if (piece.bytes == 1) {
        if (!m_lpFastFont_Half) return false;
        m_lpFastFont_Half->DrawHalf(lpTarget, x, y, piece.text[0], 1);
        return true;
    }
    FastFont* sheet = m_lpFastFont_FullAdd;
    if (!sheet) return false;
    if (sheet->DrawFull(lpTarget, x, y, piece.text, 1)) return true;
    // A new character takes the next free cell, drawn there once; on a full
    // sheet it is drawn directly.
    if (!sheet->AddGlyph(piece.text)) return false;
    const FastGlyph& glyph = sheet->m_GlyphList.back();
    DrawGlyph(&sheet->m_SheetSD, nullptr, glyph.x, glyph.y, piece.text, 2);
    sheet->DrawFull(lpTarget, x, y, piece.text, 1);
    return true;
}

void Font::DrawLines(HDC__* dc, int x, int y, const char* text)
{
    // For "AB\nC", "AB" is drawn at y and "C" at y + m_nCellHeight. The loop stops at the first
    // line that does not end in '\n'.
    for (const char* line = text;;) {
        const int length = GetLineLength(line);
        if (length > 0) {
            if (lpDTCon && m_lpFont) {
                // A zero-size rectangle with DT_NOCLIP puts the text's top-left corner at (x, y).
                RECT rect = {x, y, x, y};
                m_lpFont->DrawTextA(m_lpSprite, line, length, &rect, DT_NOCLIP, m_dwColor);
            } else if (!lpDTCon && dc) {
                TextOutA(dc, x, y, line, length);
            }
        }
        if (line[length] != '\n') break;
        line += length + 1;
        y += m_nCellHeight;
    }
}

void Font::DrawGlyph(SD* lpDraw, HDC__* dc, int px, int py, const char* glyph, int bytes)
{
    if (!lpDTCon) {
        // Into a sheet the glyph brings its own device context.
        cSurfaceDC own(dc ? nullptr : lpDraw, m_hFont, m_dwColor);
        HDC target = dc ? dc : own.Get();
        if (!target) return;
        SIZE size = {0, 0};
        // Only centring needs the glyph's measured size. Otherwise GlyphOrigin receives 0 x 0.
        if (m_bCenter) GetTextExtentPoint32A(target, glyph, bytes, &size);
        int gx = 0, gy = 0;
        GlyphOrigin(px, py, bytes, m_nCellWidth, m_nCellHeight, m_bCenter, size.cx, size.cy, &gx, &gy);
        TextOutA(target, gx, gy, glyph, bytes);
        return;
    }
    if (!m_lpFont) return;
    RECT measured = {0, 0, 0, 0};
    // DT_CALCRECT only measures the glyph and draws nothing.
    if (m_bCenter) m_lpFont->DrawTextA(m_lpSprite, glyph, bytes, &measured, DT_CALCRECT, m_dwColor);
    int gx = 0, gy = 0;
    GlyphOrigin(px, py, bytes, m_nCellWidth, m_nCellHeight, m_bCenter, measured.right - measured.left,
                measured.bottom - measured.top, &gx, &gy);
    RECT rect = {gx, gy, gx + m_nCellWidth, gy + m_nCellHeight};
    // Without sheets, DrawInPlace has already opened the scene and the sprite pass. With sheets,
    // the glyph sets up its own scene, target and sprite pass.
    if (!m_bFastFont) {
        m_lpFont->DrawTextA(m_lpSprite, glyph, bytes, &rect, DT_NOCLIP, m_dwColor);
        return;
    }
    // If the scene or the target cannot be set, the glyph is skipped without a trace.
    if (!DDBeginScene() || !DDSetRenderTarget(lpDraw)) return;
    if (m_lpSprite) m_lpSprite->Begin(kSpriteFlags);
    m_lpFont->DrawTextA(m_lpSprite, glyph, bytes, &rect, DT_NOCLIP, m_dwColor);
    if (m_lpSprite) m_lpSprite->End();
    DDRestoreRenderTarget();
}

void Font::DrawIcons(SD* lpSD, int x, int y, const char* text)
{
    if (!m_bIcon || !HasPicture(m_lpIconSD) || m_nCellWidth == 0) return;
    // Icon n comes from column n % columns and row n / columns. With 10 columns, icon 23 is at
    // column 3, row 2.
    const int columns = m_lpIconSD->nWidth / m_nCellWidth;
    if (columns <= 0) return;
    DDBatchBegin(0);
    WalkCellText(text, m_nCellWidth, m_nCellHeight, [&](const TEXT_PIECE& piece) {
        if (piece.kind != TEXT_ICON || piece.icon < 0) return;
        DDBlt(lpSD, x + piece.cx, y + piece.cy, m_nCellWidth, m_nCellHeight, m_lpIconSD,
              piece.icon % columns * m_nCellWidth, piece.icon / columns * m_nCellHeight, 1);
    });
    DDBatchEnd();
}

TEXT_EXTENT Font::GetTextSize(SD* lpSD, const char* text)
{
    TEXT_EXTENT extent = {0, 0};
    if (!text) return extent;
    // Fixed cells size the text from the cells alone. A proportional font is as tall as its line
    // count times m_nCellHeight, and as wide as its widest line.
    if (m_nCellWidth != 0) {
        CellTextSize(text, m_nCellWidth, m_nCellHeight, &extent.cx, &extent.cy);
        return extent;
    }
    extent.cy = CountTextLines(text) * m_nCellHeight;
    // GDI measures on a memory context: the extent does not depend on the
    // surface, and a lost one gives none.
    HDC dc = nullptr;
    HGDIOBJ oldFont = nullptr;
    if (!lpDTCon) {
        dc = CreateCompatibleDC(nullptr);
        oldFont = SelectObject(dc, m_hFont);
    }
    for (const char* line = text;;) {
        const int length = GetLineLength(line);
        int width = 0;
        if (length > 0 && lpDTCon && m_lpFont) {
            RECT rect = {0, 0, 0, 0};
            // D3DX measures here without a sprite.
            m_lpFont->DrawTextA(nullptr, line, length, &rect, DT_CALCRECT, m_dwColor);
            width = rect.right - rect.left;
        } else if (length > 0 && dc) {
            SIZE size = {0, 0};
            GetTextExtentPoint32A(dc, line, length, &size);
            width = size.cx;
        }
        if (width > extent.cx) extent.cx = width;
        if (line[length] != '\n') break;
        line += length + 1;
    }
    // The memory context gets its old font back before it is deleted.
    if (dc) {
        SelectObject(dc, oldFont);
        DeleteDC(dc);
    }
    return extent;
}

void Font::BoxAt(int* x, int* y, int w, int h) const
{
    // Centring uses the skin's size, or the screen's when there is no skin.
    const int width = m_lpSkinSD ? m_lpSkinSD->nWidth : g_nScreenWidth;
    const int height = m_lpSkinSD ? m_lpSkinSD->nHeight : g_nScreenHeight;
    *x = BoxPosition(*x, width, w);
    *y = BoxPosition(*y, height, h);
}

void Font::DrawWindow(SD* lpSD, int x, int y, int w, int h)
{
    BoxAt(&x, &y, w, h);
    DrawWindowFrame(lpSD, x, y, w, h, m_lpSkinSD, m_nFrameWidth, m_dwFrameColor);
}

void Font::DrawTextWindowAuto(SD* lpSD, int x, int y, const char* text)
{
    DrawTextWindowRect(lpSD, x, y, 0, 0, text, 0);
}

void Font::DrawTextWindowRect(SD* lpSD, int x, int y, int w, int h, const char* text, int indent)
{
    if (!text) return;
    if (w == 0 || h == 0) {
        const TEXT_EXTENT size = GetTextSize(lpSD, text);
        // A text 120 wide with indent 16 gives a box 136 wide.
        if (w == 0) w = indent + size.cx;
        if (h == 0) h = size.cy;
    }
    // The box's corner is settled before the frame and text are drawn, so both use the same place.
    BoxAt(&x, &y, w, h);
    DrawWindowFrame(lpSD, x, y, w, h, m_lpSkinSD, m_nFrameWidth, m_dwFrameColor);
    Draw(lpSD, x + indent, y, text);
}

void Font::PrintfWindow(SD* lpSD, int x, int y, int w, int h, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    FormatBounded(text, format, args);
    va_end(args);
    DrawTextWindowRect(lpSD, x, y, w, h, text, 0);
}

void Font::DrawTextInSheet(FastFont* sheet, const char* text)
{
    // The whole sheet is cleared, then the text is drawn with icons and sheets turned off. This
    // way the font renders the glyphs rather than blitting them from the sheet itself. Both flags
    // are restored afterwards.
    ClearToTransparent(&sheet->m_SheetSD, 0, 0, sheet->m_SheetSD.nWidth, sheet->m_SheetSD.nHeight);
    const int icon = m_bIcon, fast = m_bFastFont;
    m_bIcon = 0;
    m_bFastFont = 0;
    Draw(&sheet->m_SheetSD, 0, 0, text);
    m_bIcon = icon;
    m_bFastFont = fast;
}

void Font::BuildHalfSheet(int rebuild)
{
    // The half sheet draws the same text every time, so rebuild makes no difference here.
    if (m_lpFastFont_Half) DrawTextInSheet(m_lpFastFont_Half, HalfSheetText().c_str());
}

void Font::BuildFullSheet(int rebuild)
{
    FastFont* sheet = m_lpFastFont_FullAdd;
    if (!sheet) return;
    // A first build places the preset; a rebuild draws the cells it has.
    if (!rebuild)
        for (const char* p = kFastFontPreset; p[0] && p[1] && sheet->AddGlyph(p); p += 2) {
        }
    // FullSheetText lays the characters out in rows of m_nColumns, so each one lands in its own
    // cell.
    DrawTextInSheet(sheet, FullSheetText(sheet->Characters(), sheet->m_nColumns).c_str());
}

void Font::RebuildSheet(FastFont* sheet)
{
    if (sheet->m_nKind == 0)
        BuildHalfSheet(1);
    else
        BuildFullSheet(1);
}

void Font::OnResetDevice()
{
    FastFont* sheets[2] = {m_lpFastFont_Half, m_lpFastFont_FullAdd};
    // In Direct3D mode, only sheets marked lost are redrawn, and their flag is then cleared.
    if (lpDTCon) {
        for (FastFont* sheet : sheets) {
            if (!sheet || !sheet->m_SheetSD.bContentsLost) continue;
            RebuildSheet(sheet);
            sheet->m_SheetSD.bContentsLost = 0;
        }
        return;
    }
    // In DirectDraw mode, lost surfaces are restored, and every existing sheet is redrawn whether
    // or not it was lost.
    if (DDSurfaceOf(&m_WorkSD) && DeviceStatus().IsLost(&m_WorkSD) == DDERR_SURFACELOST)
        DDSurfaceOf(&m_WorkSD)->Restore();
    for (FastFont* sheet : sheets) {
        IDirectDrawSurface7* surface = sheet ? DDSurfaceOf(&sheet->m_SheetSD) : nullptr;
        if (!surface) continue;
        if (DeviceStatus().IsLost(&sheet->m_SheetSD) == DDERR_SURFACELOST) surface->Restore();
        RebuildSheet(sheet);
    }
}

void Font::Release()
{
    ReleaseCom(m_lpFont);
    ReleaseCom(m_lpSprite);
    if (m_hFont) DeleteObject(m_hFont);
    // Resetting the handle keeps a later Create from deleting it a second time.
    m_hFont = nullptr;
    DeleteFastFont(&m_lpFastFont_Half);
    DeleteFastFont(&m_lpFastFont_FullAdd);
    DDDestroySurface(&m_WorkSD);
}

void DrawWindowEdges(SD* lpDst, int x, int y, int w, int h, int thickness, uint32_t color)
{
    DDFillBatchBegin();
    // The rectangles are top, bottom, left and right, so each corner is filled twice.
    DDFillRect(lpDst, x, y, w, thickness, color);
    DDFillRect(lpDst, x, y + h - thickness, w, thickness, color);
    DDFillRect(lpDst, x, y, thickness, h, color);
    DDFillRect(lpDst, x + w - thickness, y, thickness, h, color);
    DDFillBatchEnd();
}

void DrawWindowFrame(SD* lpDst, int x, int y, int w, int h, SD* skin, int frameWidth, uint32_t frameColor)
{
    if (skin) DDBlt(lpDst, x, y, w, h, skin, 0, 0, 1);
    const int f = frameWidth;
    // A box at (10, 10), 100 x 50, with frameWidth 2 gets edges on (8, 8), 104 x 54, which leaves
    // the box itself uncovered.
    DrawWindowEdges(lpDst, x - f, y - f, w + 2 * f, h + 2 * f, f, frameColor);
}

void DrawNumber(SD* lpDst, int x, int y, int digitWidth, int digitHeight, SD* sheet, int sx, int sy, int flags,
                int value, int minDigits, int center)
{
    int digits[10];
    const int count = NumberDigits(value, digits);
    x += NumberPad(count, minDigits, digitWidth, center);
    // With digitWidth 8, digit 4 is taken from sx + 32, and each digit lands 8 pixels after the
    // one before.
    for (int i = 0; i < count; ++i, x += digitWidth)
        DDBlt(lpDst, x, y, digitWidth, digitHeight, sheet, sx + digits[i] * digitWidth, sy, flags);
}
