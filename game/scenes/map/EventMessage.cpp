// Event messages without the display: their set-up, where their windows go,
// how large they are, and the codes of their texts.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/Sjis.h"
#include "game/Party.h"
#include "game/gfx/Font.h"
#include "game/gfx/TextLayout.h"
#include "game/scenes/map/EventOverlays.h"
#include "game/scenes/map/MapScene.h"
#include "model/DigitCount.h"

namespace {

// The anchors of placement kinds 0-8: centre, left, right, bottom, bottom
// left, bottom right, top, top left, top right.
const int kAnchors[9][2] = {{320, 240}, {160, 240}, {480, 240}, {320, 360}, {160, 360},
                            {480, 360}, {320, 120}, {160, 120}, {480, 120}};
// Common variables are numbered 1 to 999; other numbers leave the code unreplaced.
const int kMaxCommonVariable = 999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return std::isalpha((unsigned char)c) != 0; }
// A double-byte character is skipped whole, whatever its second byte is.
bool StartsPair(const char* p) { return IsSjisLeadByte((unsigned char)p[0]) && p[1] != '\0'; }

// A parsed "#" code: its extent and what replaces it.
struct MESSAGE_CODE {
    // The count includes the "#", so a bare "#" skips one byte.
    size_t length = 1;  // from the "#"
    bool bReplace = false;
    std::string replacement;
};

// "#C" digits, "_" options, "." - at text (the "#").
MESSAGE_CODE ParseCommonCode(const char* text)
{
    MESSAGE_CODE code;
    const char* p = text + 2;
    long long number = 0;
    while (IsDigit(*p)) {
        // Digits stop adding once the number exceeds 999 but are still consumed, e.g. "#C1234"
        // reaches 1234, then is left as text.
        if (number <= kMaxCommonVariable) number = number * 10 + (*p - '0');
        ++p;
    }
    int minDigits = 0, plus = 0, zeroFill = 0;
    if (*p == '_') {
        // Options run until ".", a double-byte character, the end, or another symbol. The last
        // digit sets the minimum width, while P and Z turn on plus sign and zero fill. Other
        // letters are passed over, so "#C12_3z." gives variable 12 as three zero-filled digits
        // over 8 bytes.
        for (++p; *p && *p != '.' && !StartsPair(p); ++p) {
            if (IsDigit(*p))
                minDigits = *p - '0';
            else if (*p == 'p' || *p == 'P')
                plus = 1;
            else if (*p == 'z' || *p == 'Z')
                zeroFill = 1;
            else if (!IsLetter(*p))
                break;
        }
    }
    if (*p == '.') ++p;
    code.length = (size_t)(p - text);
    if (number >= 1 && number <= kMaxCommonVariable) {
        code.bReplace = true;
        IntToStringEx(code.replacement, g_Party.m_CommonVal.At((int)number), minDigits, zeroFill, plus);
    }
    return code;
}

// A name of letters, then ".".
MESSAGE_CODE ParseNameCode(const char* text)
{
    MESSAGE_CODE code;
    // The name is the letters after "#"; a following "." is part of the code.
    const char* p = text + 1;
    while (IsLetter(*p)) ++p;
    const std::string name(text + 1, p);
    if (*p == '.') ++p;
    code.length = (size_t)(p - text);
    for (int i = 0; i < TEXTVAL_COUNT; ++i) {
        if (name.size() != std::strlen(g_TextValNames[i])) continue;
        bool same = true;
        // Only the message's letters are upper-cased, so a table name matches only through its
        // upper-case characters and its exact length.
        for (size_t k = 0; k < name.size() && same; ++k)
            same = std::toupper((unsigned char)name[k]) == g_TextValNames[i][k];
        // An unknown name is not replaced, and scanning continues past it.
        if (!same) continue;
        code.bReplace = true;
        code.replacement = g_Party.m_TextVal.At(i).c_str();
        break;
    }
    return code;
}

MESSAGE_CODE ParseMessageCode(const char* text)
{
    const char kind = text[1];
    if ((kind == 'C' || kind == 'c') && IsDigit(text[2])) return ParseCommonCode(text);
    if ((kind == 'P' || kind == 'p') && IsDigit(text[2])) {
        // A symbol code stays for the text drawing to show.
        MESSAGE_CODE code;
        int number = 0;
        // The length is at least 1, so the scan always moves forward.
        code.length = (size_t)PictureCodeLength(text, &number);
        if (code.length == 0) code.length = 1;
        return code;
    }
    return ParseNameCode(text);
}

}  // namespace

void ExpandMessageText(STRING_CLASS& text)
{
    std::string out = text.c_str();
    size_t i = 0;
    // Scanning resumes after each replacement, so "#" inside an inserted text is not expanded
    // again.
    while (i < out.size()) {
        const char* p = out.c_str() + i;
        if (StartsPair(p)) {
            i += 2;
            continue;
        }
        if (*p != '#') {
            ++i;
            continue;
        }
        const MESSAGE_CODE code = ParseMessageCode(p);
        if (code.bReplace) {
            out.replace(i, code.length, code.replacement);
            i += code.replacement.size();
        } else {
            i += code.length;
        }
    }
    text = out.c_str();
}

void ParseMessageText(const Font& font, int* size, const char* text)
{
    // size[0] gets the width and size[1] the height, measured in the font's cell units.
    CellTextSize(text, font.m_nCellWidth, font.m_nCellHeight, &size[0], &size[1]);
}

void GetMessageWindowSize(int widthKind, int* w, int* h, const char* text)
{
    // A nonzero width kind ignores the text and uses the fixed size.
    if (widthKind) {
        *w = MESSAGE_FIXED_W;
        *h = MESSAGE_FIXED_H;
        return;
    }
    int size[2] = {0, 0};
    MeasureMessageWindowText(size, text);
    // A text from a file cannot ask for a surface beyond the screen.
    *w = std::min(size[0] + 2, OVERLAY_SCREEN_W);
    *h = std::min(size[1] + 2, OVERLAY_SCREEN_H);
}

void KeepInsideScreen(int w, int h, int* x, int* y)
{
    if (*x < 0) *x = 0;
    // A window reaching into the last 2 pixels is pulled back so its right or bottom edge meets
    // the screen edge.
    if (*x + w > OVERLAY_SCREEN_W - 2) *x = OVERLAY_SCREEN_W - w;
    if (*y < 0) *y = 0;
    if (*y + h > OVERLAY_SCREEN_H - 2) *y = OVERLAY_SCREEN_H - h;
}

// Kinds 0-8 centre the window on an anchor plus offset, e.g. kind 3 with a 200x100 window gives
// (220, 310). Other kinds place it at a cell, and the stage-cell kind subtracts the camera.
void OVERLAY_PLACE::GetPosition(int w, int h, int cameraX, int cameraY, int* x, int* y)
{
    if (nPos >= 0 && nPos < 9) {
        *x = kAnchors[nPos][0] + nOffsetX - w / 2;
        *y = kAnchors[nPos][1] + nOffsetY - h / 2;
    } else {
        *x = nCellX * MAP_CELL_SIZE + nOffsetX;
        *y = nCellY * MAP_CELL_SIZE + nOffsetY;
        if (nPos == OVERLAY_POS_STAGE_CELL) {
            *x -= cameraX * MAP_CELL_SIZE;
            *y -= cameraY * MAP_CELL_SIZE;
        }
    }
    const int scrollX = cameraX * MAP_CELL_SIZE;
    const int scrollY = cameraY * MAP_CELL_SIZE;
    if (nPos == OVERLAY_POS_STAGE_CELL) {
        // A stage-cell window fixed on screen keeps the place computed on its first call.
        if (bFixedOnScreen) {
            if (!bRemembered) {
                bRemembered = 1;
                nRememberedX = *x;
                nRememberedY = *y;
            }
            *x = nRememberedX;
            *y = nRememberedY;
        }
    } else if (!bFixedOnScreen) {
        // Remembered where it lies on the map, so it moves with the map.
        if (!bRemembered) {
            bRemembered = 1;
            nRememberedX = *x + scrollX;
            nRememberedY = *y + scrollY;
        }
        *x = nRememberedX - scrollX;
        *y = nRememberedY - scrollY;
    }
    if (bKeepInside) KeepInsideScreen(w, h, x, y);
}

void GetOverlayCamera(int* x, int* y)
{
    // Without a map scene the camera counts as 0,0.
    const cMapScene* map = MapScene();
    *x = map ? map->m_nCameraX : 0;
    *y = map ? map->m_nCameraY : 0;
}

void cEventMessage::Setup(const char* text, int pos, int cellX, int cellY, int offsetX, int offsetY, int,
                          int fixedOnScreen, int mode, int time, int hideWithInfo, int, int, int autoUpdate,
                          int showWindow, int widthKind, int hasId, int id, int noSurface)
{
    m_RawText = text;
    m_Text = text;
    m_Place = OVERLAY_PLACE();
    m_Place.nPos = pos;
    m_Place.nCellX = cellX;
    m_Place.nCellY = cellY;
    m_Place.nOffsetX = offsetX;
    m_Place.nOffsetY = offsetY;
    m_Place.bFixedOnScreen = fixedOnScreen;
    m_Place.bKeepInside = 1;
    m_nMode = mode;
    m_nTime = time;
    m_bAutoUpdate = autoUpdate;
    m_nUpdateConst = 60;
    m_bShowWindow = showWindow;
    m_nWidthKind = widthKind;
    m_bHasId = hasId;
    m_nId = id;
    m_lpPicture = nullptr;
    m_bFinished = 0;
    // The text is expanded once here, so later changes to variables do not show until Setup runs
    // again; m_RawText keeps the unexpanded form.
    ExpandMessageText(m_Text);
    GetMessageWindowSize(m_nWidthKind, &m_nWidth, &m_nHeight, m_Text.c_str());
    // Messages shown until stage end do not wait, and only they can hide along with the info
    // display.
    const int untilStageEnd = mode == OVERLAY_UNTIL_STAGE_END;
    m_bWaits = !untilStageEnd;
    m_bHideWithInfo = untilStageEnd ? hideWithInfo : 0;
    if (!noSurface) CreateSurface();
    Render();
}

void cEventMessage::GetPosition(int& x, int& y)
{
    int cameraX = 0, cameraY = 0;
    GetOverlayCamera(&cameraX, &cameraY);
    m_Place.GetPosition(m_nWidth, m_nHeight, cameraX, cameraY, &x, &y);
}
