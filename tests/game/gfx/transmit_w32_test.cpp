// The transparent colour in each back-end, processor access to a render
// target, fills, and the DirectDraw copy of a bitmap that does not fit or
// is longer than the pictures the programs read.
#include <filesystem>

#include "GfxFixtures.h"
#include "common/BitmapLoadProbe.h"
#include "common/PictureDecode.h"

namespace t_game_gfx_transmit_w32_test {

using namespace gfxtest;

class TransmitTest : public LayerTest {};

TEST_F(TransmitTest, Direct3DKeyColourAndClearValue)
{
    ASSERT_TRUE(StartD3D());
    DDSetTransmit(255, 0, 255);
    EXPECT_EQ(0xFFFF00FFu, lpDTCon->dwKeyColor);
    EXPECT_EQ(0u, lpDTCon->dwClearTransparent);
    DDSetTransmit(10, 20, 30);
    EXPECT_EQ(0xFF0A141Eu, lpDTCon->dwKeyColor);
    EXPECT_EQ(30, lpDTCon->rgbTransmit.rgbtBlue);
    EXPECT_EQ(10, lpDTCon->rgbTransmit.rgbtRed);
}

TEST_F(TransmitTest, DirectDrawKeyValueIsInTheDisplaysLayout)
{
    ASSERT_TRUE(StartDirectDraw());
    DDSetTransmit(255, 0, 0);
    EXPECT_EQ(0x00FF0000u, g_dwColorKey);
    EXPECT_EQ(255, lpDDCon->rgbTransmit.rgbtRed);
    EXPECT_EQ(0, lpDDCon->rgbTransmit.rgbtBlue);
    // A transparent surface takes the key as its source colour key.
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[0], 8, 8, 1, 0, 0, 0, 0));
    DDCOLORKEY key = {};
    ASSERT_EQ(DD_OK, m_Surfaces[0].lpDDPart->lpSurface->GetColorKey(DDCKEY_SRCBLT, &key));
    EXPECT_EQ(0x00FF0000u, key.dwColorSpaceLowValue);
    // A colour fill puts red where red belongs.
    DDFillRectRGB(&m_Surfaces[0], -4, 2, 100, 3, 255, 0, 0);
    EXPECT_EQ(0x00FF0000u, PixelAt(&m_Surfaces[0], 7, 4) & 0xFFFFFF);
    EXPECT_EQ(0u, PixelAt(&m_Surfaces[0], 0, 1) & 0xFFFFFF);
}

TEST_F(TransmitTest, RenderTargetWrittenThroughTheLockShowsTheChange)
{
    ASSERT_TRUE(StartD3D());
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[0], 16, 16, 0, 0, 0, 0, 0));
    ASSERT_EQ(1, m_Surfaces[0].lpDT->bRenderTarget);
    {
        SURFACE_LOCK lock;
        ASSERT_EQ(1, lock.Lock(&m_Surfaces[0], 32));
        EXPECT_EQ(32, lock.m_nBpp);
        EXPECT_GE(lock.m_nPitch, 16);
        const uint32_t value = 0xFF123456;
        CopyMemory(lock.m_lpBits + (4 * lock.m_nPitch + 3) * 4, &value, 4);
    }
    // Read back from the card, not from the copy the lock wrote.
    IDirect3DSurface9* copy = nullptr;
    ASSERT_EQ(D3D_OK, lpDevice->CreateOffscreenPlainSurface(16, 16, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr));
    ASSERT_EQ(D3D_OK, lpDevice->GetRenderTargetData(m_Surfaces[0].lpDT->lpSurface, copy));
    D3DLOCKED_RECT locked = {};
    ASSERT_EQ(D3D_OK, copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    const uint32_t* row = (const uint32_t*)((const uint8_t*)locked.pBits + 4 * locked.Pitch);
    EXPECT_EQ(0xFF123456u, row[3]);
    EXPECT_EQ(0u, row[2]);  // cleared with the (transparent black) key colour at creation
    copy->UnlockRect();
    copy->Release();
}

TEST_F(TransmitTest, Direct3DFills)
{
    ASSERT_TRUE(StartD3D());
    DDSetTransmit(255, 0, 255);
    // A render target: the key colour on a transparent one clears to alpha 0.
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[0], 16, 16, 1, 0, 0, 0, 0));
    DDFillRectRGB(&m_Surfaces[0], 0, 0, 16, 16, 0, 0, 200);
    DDFillRect(&m_Surfaces[0], 2, 2, 4, 4, 0xFFFF00FF);
    EXPECT_EQ(0u, PixelAt(&m_Surfaces[0], 3, 3));
    EXPECT_EQ(0xFF0000C8u, PixelAt(&m_Surfaces[0], 8, 8));
    // A plain texture is written by the processor, cut at its edges.
    WriteImage("image\\plain.bmp", RgbBmp(8, 8, [](int, int) { return 0x202020u; }));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&m_Surfaces[1], "image\\plain.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    DDFillRect(&m_Surfaces[1], 6, -2, 10, 4, 0x80402010);
    EXPECT_EQ(0x80402010u, PixelAt(&m_Surfaces[1], 7, 1));
    EXPECT_EQ(0xFF202020u, PixelAt(&m_Surfaces[1], 5, 1));
    EXPECT_EQ(0xFF202020u, PixelAt(&m_Surfaces[1], 7, 2));
}

TEST_F(TransmitTest, DirectDrawBitmapOfAnotherSizeIsNotCopied)
{
    ASSERT_TRUE(StartDirectDraw());
    WriteImage("image\\small.bmp", RgbBmp(16, 16, [](int, int) { return 0x00FF00u; }));
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[0], 32, 32, 0, 0, 0, 0, 0));
    EXPECT_FALSE(CopyBitmap(&m_Surfaces[0], "image\\small.bmp", 32, 0, 0, 0));
    EXPECT_EQ(0u, PixelAt(&m_Surfaces[0], 0, 0) & 0xFFFFFF);
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[1], 16, 16, 0, 0, 0, 0, 0));
    EXPECT_TRUE(CopyBitmap(&m_Surfaces[1], "image\\small.bmp", 32, 0, 0, 0));
    EXPECT_EQ(0x00FF00u, PixelAt(&m_Surfaces[1], 15, 15) & 0xFFFFFF);
}

TEST_F(TransmitTest, DirectDrawLoadsTheBmpOfAStarName)
{
    ASSERT_TRUE(StartDirectDraw());
    std::filesystem::remove_all("image");
    WriteImage("image\\both.bmp", RgbBmp(6, 3, [](int, int) { return 0x0000FFu; }));
    WriteImage("image\\pngonly.png", RgbPng(6, 3, [](int, int) { return 0x0000FFu; }));
    EXPECT_EQ(0, DDCreateSurfaceFromFile(&m_Surfaces[0], "image\\both.*", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(6, m_Surfaces[0].nWidth);
    EXPECT_STREQ("image\\both.*", m_Surfaces[0].szFileName);
    EXPECT_EQ(0x0000FFu, PixelAt(&m_Surfaces[0], 5, 2) & 0xFFFFFF);
    ResetReport();
    EXPECT_EQ(8, DDCreateSurfaceFromFile(&m_Surfaces[1], "image\\pngonly.*", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(std::vector<std::string>{"LoadImage Err image\\pngonly.bmp"}, ReportLines());
}

// Windows sets aside the whole picture a header claims before it reads a
// row, and reads the rows a header claims whether or not the file holds
// them, so a longer picture than the programs read, or a file short of its
// pixels, is refused from its header before Windows is asked for it, as a
// file Windows cannot load.
TEST_F(TransmitTest, DirectDrawRefusesALongBitmapBeforeWindowsLoadsIt)
{
    ASSERT_TRUE(StartDirectDraw());
    const int max = kMaxPictureSide;
    auto green = [](int, int) { return 0x00FF00u; };
    struct Case {
        const char* path;
        std::vector<uint8_t> bytes;
        int width, height;  // 0: refused
    };
    std::vector<Case> cases = {
        {"image\\maxwide.bmp", RgbBmp(max, 1, green), max, 1},
        {"image\\maxhigh.bmp", RgbBmp(1, max, green), 1, max},
        {"image\\nopadding.bmp", picture_fixtures::Cut(RgbBmp(3, 2, green), 54 + 24 - 3), 3, 2},
        {"image\\wider.bmp", RgbBmp(max + 1, 1, green), 0, 0},
        {"image\\higher.bmp", RgbBmp(1, max + 1, green), 0, 0},
        {"image\\claim.bmp", picture_fixtures::BmpClaiming(590080, 290), 0, 0},
        {"image\\runs.bmp", picture_fixtures::Rle8Claiming(max + 1, max + 1), 0, 0},
    };
    for (const picture_fixtures::ShortBmp& s : picture_fixtures::ShortBmps()) cases.push_back({s.path, s.bytes, 0, 0});
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[1], 4, 4, 0, 0, 0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WriteImage(c.path, c.bytes);
        ResetReport();
        bitmap_probe::LoadImageProbe probe;
        const int code = DDCreateSurfaceFromFile(&m_Surfaces[0], c.path, 0, 32, 0, 0, 0, 0, 0, 0, 0);
        if (c.width) {
            ASSERT_EQ(0, code);
            EXPECT_EQ(c.width, m_Surfaces[0].nWidth);
            EXPECT_EQ(c.height, m_Surfaces[0].nHeight);
            EXPECT_EQ(0x00FF00u, Rgb(&m_Surfaces[0], c.width - 1, c.height - 1));
            EXPECT_EQ(2, probe.Count(c.path));  // its size, then its pixels
        } else {
            EXPECT_EQ(DDSURFACE_LOADIMAGE_ERR, code);
            EXPECT_EQ(std::vector<std::string>{std::string("LoadImage Err ") + c.path}, ReportLines());
            // Nor is a surface restored from the file.
            EXPECT_FALSE(CopyBitmap(&m_Surfaces[1], c.path, 32, 0, 0, 0));
            EXPECT_EQ(0, probe.Count(c.path)) << probe.Describe(c.path);
        }
        DDReleaseSurface(&m_Surfaces[0]);
    }
    // What the refusal spares: asked for the run-length file, Windows sets
    // aside the whole 8-bit picture its few bytes claim.
    const HANDLE expanded = bitmap_probe::LoadImageProbe::Watch(nullptr, "image\\runs.bmp", IMAGE_BITMAP, 0, 0,
                                                                LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    ASSERT_NE(nullptr, expanded);
    DeleteObject(expanded);
    EXPECT_GE(bitmap_probe::LoadImageProbe::Loads().back().committed, (unsigned long long)(max + 1) * (max + 1));
}

}  // namespace t_game_gfx_transmit_w32_test
