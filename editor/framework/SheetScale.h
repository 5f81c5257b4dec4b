// The scale of the property sheets' page templates. Pure.
#pragma once

#include <cstddef>

extern double g_dSheetRateX;
extern double g_dSheetRateY;

// Scales the width and height of an extended dialog template in place
// (a rate of exactly 1.0 leaves its side alone); the controls stay as they
// are. 0 when the bytes are no extended template.
int ScaleDlgTemplateBytes(unsigned char* tmpl, size_t size, double rateX, double rateY);
// A stored scale factor as it may be used: one that is no number or lies
// outside what any sheet needs (1/4 to 4) is 1.0.
double UsableSheetRate(double rate);

// The width and height of an extended dialog template, in its dialog units;
// 0 when the bytes are no extended template.
int DlgTemplateSize(const unsigned char* tmpl, int* cx, int* cy);

// The point size of an extended dialog template's font, where it is
// stored, or 0 when the bytes hold no extended template with a font.
int DlgTemplateFontSize(const unsigned char* tmpl, size_t size);
// Sets that point size in place; 0 when there is none to set.
int SetDlgTemplateFontSize(unsigned char* tmpl, size_t size, int points);
