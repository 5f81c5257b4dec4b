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

}  // namespace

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
