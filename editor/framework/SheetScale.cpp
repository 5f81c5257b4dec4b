#include "editor/framework/SheetScale.h"

double g_dSheetRateX = 1.0;
double g_dSheetRateY = 1.0;

namespace {

// DLGTEMPLATEEX: dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy.
const size_t kCxOffset = 22;
const size_t kCyOffset = 24;

void ScaleWord(unsigned char* at, double rate)
{
    if (rate == 1.0) return;
    int value = (short)(at[0] | (at[1] << 8));
    int scaled = (int)(rate * value);
    if (scaled > 32767) scaled = 32767;
    if (scaled < -32768) scaled = -32768;
    at[0] = (unsigned char)(scaled & 0xFF);
    at[1] = (unsigned char)((scaled >> 8) & 0xFF);
}

// The offset just past a menu or class field (none, an ordinal, or a
// string of UTF-16 units), or 0 when it runs past the end.
size_t SkipSzOrOrd(const unsigned char* tmpl, size_t size, size_t at)
{
    if (at + 2 > size) return 0;
    const unsigned first = tmpl[at] | (tmpl[at + 1] << 8);
    if (first == 0) return at + 2;
    if (first == 0xFFFF) return at + 4 <= size ? at + 4 : 0;
    for (; at + 2 <= size; at += 2)
        if (!tmpl[at] && !tmpl[at + 1]) return at + 2;
    return 0;
}

// DLGTEMPLATEEX: style at 12, then after the 26-byte header the menu, the
// class and the title, then (with DS_SETFONT) the point size.
size_t FontSizeOffset(const unsigned char* tmpl, size_t size)
{
    if (!tmpl || size < 26 || tmpl[0] != 1 || tmpl[1] != 0 || tmpl[2] != 0xFF || tmpl[3] != 0xFF) return 0;
    const unsigned long style = tmpl[12] | (tmpl[13] << 8) | (tmpl[14] << 16) | ((unsigned long)tmpl[15] << 24);
    if (!(style & 0x40L)) return 0;  // DS_SETFONT
    size_t at = 26;
    for (int field = 0; field < 3 && at; ++field) at = SkipSzOrOrd(tmpl, size, at);
    return at && at + 2 <= size ? at : 0;
}

}  // namespace

int DlgTemplateFontSize(const unsigned char* tmpl, size_t size)
{
    const size_t at = FontSizeOffset(tmpl, size);
    return at ? tmpl[at] | (tmpl[at + 1] << 8) : 0;
}

int SetDlgTemplateFontSize(unsigned char* tmpl, size_t size, int points)
{
    const size_t at = FontSizeOffset(tmpl, size);
    if (!at) return 0;
    tmpl[at] = (unsigned char)(points & 0xFF);
    tmpl[at + 1] = (unsigned char)((points >> 8) & 0xFF);
    return 1;
}

double UsableSheetRate(double rate)
{
    // Written so that a NaN fails the test.
    return rate >= 0.25 && rate <= 4.0 ? rate : 1.0;
}

int DlgTemplateSize(const unsigned char* tmpl, int* cx, int* cy)
{
    if (!tmpl || tmpl[0] != 1 || tmpl[1] != 0 || tmpl[2] != 0xFF || tmpl[3] != 0xFF) return 0;
    *cx = (short)(tmpl[kCxOffset] | (tmpl[kCxOffset + 1] << 8));
    *cy = (short)(tmpl[kCyOffset] | (tmpl[kCyOffset + 1] << 8));
    return 1;
}

int ScaleDlgTemplateBytes(unsigned char* tmpl, size_t size, double rateX, double rateY)
{
    if (!tmpl || size < kCyOffset + 2) return 0;
    if (tmpl[0] != 1 || tmpl[1] != 0 || tmpl[2] != 0xFF || tmpl[3] != 0xFF) return 0;
    ScaleWord(tmpl + kCxOffset, rateX);
    ScaleWord(tmpl + kCyOffset, rateY);
    return 1;
}
