#include "game/CharaTextures.h"

#include "common/Report.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/gfx/DDLayer.h"
#include "model/Class.h"
#include "model/Globals.h"

namespace {

// Colour of a class or of the party's windows.
struct HSV_COLOR {
    short nHue;
    short nSat;
    short nVal;
};

IMAGE_INFO StripInfo(int width, int twin)
{
    IMAGE_INFO info = {};
    info.szFileName[0] = 'E';
    info.bTransparent = 1;
    info.bOptional = 1;
    info.nWidth = width;
    info.nHeight = CHARA_STRIP_HEIGHT;
    if (twin) {
        info.bSizeOnly = lpDTCon ? 1 : 0;
        info.nMirrorWidth = CHARA_FRAME_WIDTH;
    }
    return info;
}

bool CreateStripSurface(SD* sd, const IMAGE_INFO& info)
{
    return DDCreateSurface(sd, info.nWidth, info.nHeight, info.bTransparent, info.nDDMemory, info.nDTMemoryType,
                           info.bSizeOnly, 0);
}

// The class's strip of its sheet, in the class colour: only the parts the
// colour sheet holds when there is one, else the whole strip.
void ColourStrip(SD* strip, SD* work, int sheetImage, int row, const HSV_COLOR& colour)
{
    const int width = strip->nWidth;
    const int sy = row * CHARA_STRIP_HEIGHT;
    DDBlt(strip, 0, 0, width, CHARA_STRIP_HEIGHT, &g_Surfaces[sheetImage], 0, sy, 0);
    SD* colourSheet = &g_Surfaces[sheetImage - IMG_CHARACTER + IMG_CHARACTER_COLOR];
    if (HasPicture(*colourSheet) && HasPicture(*work)) {
        DDFillSurface(work, 0);
        DDBlt(work, 0, 0, width, CHARA_STRIP_HEIGHT, colourSheet, 0, sy, 0);
        DDShiftHSV(work, 0, 0, width, CHARA_STRIP_HEIGHT, colour.nHue, colour.nSat, colour.nVal);
        DDBlt(strip, 0, 0, width, CHARA_STRIP_HEIGHT, work, 0, 0, 1);
    } else {
        DDShiftHSV(strip, 0, 0, width, CHARA_STRIP_HEIGHT, colour.nHue, colour.nSat, colour.nVal);
    }
}

void BuildClassTextures(int c, SD* work)
{
    const cClass& cls = g_ClassList[c];
    int sheetImage = 0, row = 0;
    const bool valid = CharaStripOf(cls.m_nGraphic, &sheetImage, &row);
    if (!valid) WriteReport("キャラ画像番号が不正です！ Class = %d (%d)", c, cls.m_nGraphic);
    const int width = valid ? g_Surfaces[sheetImage].nWidth : 0;
    g_CharaTextures.push_back(SD());
    g_CharaTextures.push_back(SD());
    g_CharaTextureInfo.push_back(StripInfo(width, 0));
    g_CharaTextureInfo.push_back(StripInfo(width, 1));
    if (!valid) return;
    SD* strip = &g_CharaTextures[2 * c];
    SD* twin = &g_CharaTextures[2 * c + 1];
    if (!CreateStripSurface(twin, g_CharaTextureInfo[2 * c + 1]) ||
        !CreateStripSurface(strip, g_CharaTextureInfo[2 * c])) {
        WriteReport("キャラテクスチャの作成に失敗！ Class = %d", c);
        return;
    }
    ColourStrip(strip, work, sheetImage, row, HSV_COLOR{cls.m_nHue, cls.m_nSaturation, cls.m_nBrightness});
    // The twin draws the strip's picture with every frame flipped.
    twin->lpAliasSD = strip;
    twin->nMirrorWidth = CHARA_FRAME_WIDTH;
}

}  // namespace

void RecolorWindowImage(const cParty& party, int height)
{
    SD* window = &g_Surfaces[IMG_WINDOW];
    // The player sets the skin's hue, brightness and opacity; its
    // saturation stays the picture's own.
    DDAdjustHSVCopy(window, 0, 0, window->nWidth, height, &g_Surfaces[IMG_WINDOW_SOURCE], (short)party.m_nWinHue, 0,
                    (short)party.m_nWinSat, (unsigned char)party.m_nWinVal);
}

void ApplyWindowColor(const cParty& party) { RecolorWindowImage(party, g_Surfaces[IMG_WINDOW_SOURCE].nHeight); }

void MakeActedCharaSheet(SD* target)
{
    SD* sheet = &g_Surfaces[IMG_MAPCHARA];
    // Every colour at about half brightness, the alpha kept.
    const BLEND_PARAM half = {0xFF808080, kDefaultStageState};
    DDBltBlend(target, 0, 0, sheet->nWidth, sheet->nHeight, sheet, 0, 0, 0, &half);
}

void ReleaseCharaTextures()
{
    DDReleaseSurfaceVector(g_CharaTextures);
    g_CharaTextures.clear();
    g_CharaTextureInfo.clear();
}

void BuildCharaTextures()
{
    ReleaseCharaTextures();
    // Reserved first: the restore list keeps pointers to these surfaces.
    g_CharaTextures.reserve(2 * g_ClassList.size());
    g_CharaTextureInfo.reserve(2 * g_ClassList.size());
    SD work;
    if (!DDCreateSurface(&work, 960, CHARA_STRIP_HEIGHT, 1, 0, 0, 0, 0)) WriteReport("sd_ColorWork err");
    for (int c = 0; c < g_ClassList.Count(); ++c) BuildClassTextures(c, &work);
    DDReleaseSurface(&work);
}

void RebuildLostCharaTextures()
{
    bool lost = false;
    for (SD& sd : g_CharaTextures) {
        // DirectDraw restores the image table's surfaces alone: the strips
        // stay lost, and their pictures with them.
        if (!lpDTCon && DDIsSurfaceLost(&sd)) sd.bContentsLost = 1;
        lost = lost || sd.bContentsLost;
    }
    if (!lost) return;
    BuildCharaTextures();
    for (SD& sd : g_CharaTextures) sd.bContentsLost = 0;
}
