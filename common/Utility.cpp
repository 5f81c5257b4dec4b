#include "common/Utility.h"
#include "common/Sjis.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/MesBox.h"
#include "common/Serial.h"
#include "common/Platform.h"

namespace {
FPS_COUNTER g_fpsCounter;
FRAME_PACER g_framePacer;
}  // namespace

int FPS_COUNTER::Count(int counting, unsigned now)
{
    if (!counting) return nPublished;
    if (!bStarted) {
        bStarted = true;
        nWindowStart = now;
    }
    nLastCall = now;
    if (now - nWindowStart >= 1000) {
        nPublished = nRunning;
        nRunning = 0;
        nWindowStart = now;
        return nPublished;
    }
    ++nRunning;
    return nPublished;
}

bool FRAME_PACER::Check(unsigned fps, unsigned now)
{
    if (!bStarted) {
        bStarted = true;
        nNextFrame = now;
    }
    nLastCall = now;
    if (fps == 0) return true;
    // Compared as a signed distance so that the clock's wrap does not stall
    // the pacing for 49 days.
    if ((int32_t)(now - nNextFrame) < 0) return false;
    nNextFrame = now + 1000 / fps;
    return true;
}

int CountFps(int counting)
{
    if (!counting) return g_fpsCounter.nPublished;
    return g_fpsCounter.Count(counting, SystemTimeMs());
}

bool CheckFrameTime(unsigned fps) { return g_framePacer.Check(fps, SystemTimeMs()); }

bool ProbabilityHolds(double rate, int decimals, int randValue)
{
    if (rate <= 0) return false;
    int64_t m = 1;
    for (int i = 0; i < decimals; ++i) m *= 10;
    int64_t drawn = (int64_t)randValue % (100 * m) + 1;
    return (int64_t)(rate * (double)m) >= drawn;
}

bool CheckProbability(double rate, int decimals)
{
    // No number is drawn for a rate that cannot hold, so the sequence of
    // draws stays as callers expect.
    if (rate <= 0) return false;
    return ProbabilityHolds(rate, decimals, std::rand());
}

void RgbToHsv(unsigned char r, unsigned char g, unsigned char b, short* h, short* s, short* v)
{
    int max = r, min = r;
    if (g > max) max = g;
    if (b > max) max = b;
    if (g < min) min = g;
    if (b < min) min = b;
    // Which channel is largest is decided before black is lifted to 1, so
    // black and grey read as red with hue 0.
    bool redMax = r == max;
    bool greenMax = !redMax && g == max;
    if (max == 0) max = 1;
    int delta = max - min;
    if (delta == 0) delta = 1;
    double rd = (double)(max - r) / delta;
    double gd = (double)(max - g) / delta;
    double bd = (double)(max - b) / delta;
    double hue = redMax ? bd - gd : greenMax ? 2 + rd - bd : 4 + gd - rd;
    int degrees = (int)(hue * 60);
    if (degrees < 0) degrees += 360;
    *h = (short)degrees;
    *s = (short)(delta * 255 / max);
    *v = (short)max;
}

void HsvToRgb(short h, short s, unsigned char v, unsigned char* r, unsigned char* g, unsigned char* b)
{
    if (s == 0) {
        *r = *g = *b = v;
        return;
    }
    // Hue is an angle: 360 and beyond, or below 0, name a hue within the circle.
    int hue = h % 360;
    if (hue < 0) hue += 360;
    int sector = hue / 60;
    double f = hue / 60.0 - sector;
    double sat = s / 255.0;
    unsigned char p = (unsigned char)(int)(v * (1 - sat));
    unsigned char q = (unsigned char)(int)(v * (1 - f * sat));
    unsigned char t = (unsigned char)(int)(v * (1 - sat * (1 - f)));
    switch (sector) {
    case 0: *r = v, *g = t, *b = p; break;
    case 1: *r = q, *g = v, *b = p; break;
    case 2: *r = p, *g = v, *b = t; break;
    case 3: *r = p, *g = q, *b = v; break;
    case 4: *r = t, *g = p, *b = v; break;
    default: *r = v, *g = p, *b = q; break;
    }
}

bool MovePointToward(double* x, double* y, int tx, int ty, double speed)
{
    int dx = tx - (int)*x;
    int dy = ty - (int)*y;
    double stepX = dx >= 0 ? 0.1 * speed : -0.1 * speed;
    double stepY = dy >= 0 ? 0.1 * speed : -0.1 * speed;
    dx = std::abs(dx);
    dy = std::abs(dy);
    // A line walk: the longer axis steps every time, the shorter one when
    // the accumulated error overflows.
    double* major = x;
    double* minor = y;
    double majorStep = stepX, minorStep = stepY;
    int majorLength = dx, minorLength = dy;
    if (!(dx > dy)) {
        major = y, minor = x;
        majorStep = stepY, minorStep = stepX;
        majorLength = dy, minorLength = dx;
    }
    int accumulator = majorLength >> 1;
    for (int i = 0; i < 10; ++i) {
        accumulator += minorLength;
        if (accumulator >= majorLength) {
            *minor += minorStep;
            accumulator -= majorLength;
        }
        *major += majorStep;
        if ((int)*x == tx && (int)*y == ty) return true;
    }
    return false;
}

int IsDbcsPair(const char* text)
{
    return IsSjisLeadByte((unsigned char)text[0]) && IsSjisTrailByte((unsigned char)text[1]);
}

int ParsePictureCode(const char* text, std::string* digits)
{
    if (text[0] != '#' || (text[1] != 'P' && text[1] != 'p')) return 0;
    // Anything but a digit ends the code; a "." that ends it belongs to it,
    // which the callers see after the digits.
    for (const char* p = text + 2; *p >= '0' && *p <= '9'; ++p) *digits += *p;
    return !digits->empty();
}

int CountMessageChars(const char* text)
{
    int count = 0;
    const char* p = text;
    while (*p) {
        if (IsDbcsPair(p)) {
            ++count;
            p += 2;
            continue;
        }
        std::string digits;
        if (ParsePictureCode(p, &digits)) {
            ++count;
            p += 2 + digits.size();
            if (*p == '.') ++p;
            continue;
        }
        if (*p != '\n') ++count;
        ++p;
    }
    return count;
}

bool ConfirmQuit(HWND owner, int english)
{
    int answer = english ? ShowMessageBox(owner, "Would you like to quit?\n", "End confirmation", kMbYesNo)
                         : ShowMessageBox(owner, "終了しますか？\n", "終了確認", kMbYesNo);
    return answer == kIdYes;
}

namespace {

// The length of the blank at p (a space, a full-width space, or a line feed
// when they count), 0 when there is none.
size_t BlankAt(const char* p, int newlines)
{
    if (*p == ' ' || (newlines && *p == '\n')) return 1;
    if ((unsigned char)p[0] == 0x81 && (unsigned char)p[1] == 0x40) return 2;
    return 0;
}

}  // namespace

void TrimString(STRING_CLASS& text, int newlines)
{
    size_t start = 0, end = 0, i = 0;
    bool inLead = true;
    // Walked one character at a time so that a trail byte never counts as
    // the start of a full-width space.
    while (i < text.size()) {
        const size_t blank = BlankAt(text.c_str() + i, newlines);
        const size_t step = blank ? blank : (IsDbcsPair(text.c_str() + i) ? 2 : 1);
        if (!blank) {
            if (inLead) start = i;
            inLead = false;
            end = i + step;
        }
        i += step;
    }
    if (inLead) {
        text.clear();
        return;
    }
    text.assign(text.substr(start, end - start));
}
