/*
 * Turns number-edit text into values and values back into text. Typed text is first stripped by
 * FilterNumberText. ParseEditValText then reads it as an integer, or as a double held to the shown
 * decimals. It notes whether anything usable was left and what partial text should stay on screen.
 * FormatEditValText decides from that value, the edit's limits and the pending text whether the
 * edit gets new text or keeps its own. Smaller helpers count a step's decimals, translate
 * full-width input-method characters and screen typed key codes.
 */
#include "editor/framework/EditValText.h"
#include "common/Utility.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "editor/framework/NumberFormat.h"

int GetStepDecimals(double step)
{
    // A step beyond the int range has no decimals worth showing.
    if (!(std::fabs(step) < 2147483647.0)) return 0;
    char printed[64];
    // The decimals are what remains after dropping the trailing zeros (at most 10) and the integer
    // digits plus the point. For example, 0.25 prints as 0.2500000000, which loses eight zeros.
    std::snprintf(printed, sizeof(printed), "%.10lf", step);
    int length = (int)std::string(printed).size();
    int zeros = 0;
    while (zeros < 10 && zeros < length && printed[length - 1 - zeros] == '0') ++zeros;
    int decimals = length - zeros - (GetDigitCount((int)step) + 1);
    return decimals < 0 ? 0 : decimals;
}

void FilterNumberText(std::string& text)
{
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i) {
        // A double-byte pair is skipped whole, so its trail byte is never read as a digit, sign or
        // point.
        if (IsDbcsPair(text.c_str() + i)) {
            ++i;
            continue;
        }
        char c = text[i];
        // A "-" is kept only while nothing has been kept yet, so a minus after a digit is dropped;
        // each "." is kept, even when repeated.
        if ((c == '-' && kept.empty()) || c == '.' || (c >= '0' && c <= '9')) kept += c;
    }
    text.swap(kept);
}

namespace {

// atoi's reading (sign, then digits up to the first other character), held
// inside the long long range so no digit string can overflow.
long long ReadInteger(const char* text)
{
    bool negative = false;
    // A leading "+" is consumed here, though FilterNumberText never leaves one.
    if (*text == '-' || *text == '+') negative = *text++ == '-';
    long long value = 0;
    const long long cap = 100000000000000000LL;  // 1e17: one more digit still fits
    for (; *text >= '0' && *text <= '9'; ++text) {
        // Digits after the value reaches the cap are ignored. Since the cap times 10 plus 9 is far
        // below the long long maximum, the multiplication cannot overflow.
        if (value < cap) value = value * 10 + (*text - '0');
    }
    return negative ? -value : value;
}

double ReadDouble(const char* text, int decimals)
{
    double value = std::atof(text);
    // atof can return NaN or infinities; NaN becomes 0 and infinities become the largest finite
    // doubles.
    if (std::isnan(value)) value = 0.0;
    if (value > DBL_MAX) value = DBL_MAX;
    if (value < -DBL_MAX) value = -DBL_MAX;
    // Held to the shown decimals exactly as printf rounds them.
    char printed[512];
    // Rounding through printf keeps the value equal to the text the edit will show, e.g. 1.234
    // with 1 decimal becomes 1.2.
    std::snprintf(printed, sizeof(printed), "%.*lf", decimals, value);
    return std::atof(printed);
}

// The value reported for an empty edit: the minimum when it is positive, else 0.
template <class T> T NothingTyped(T minimum) { return minimum > 0 ? minimum : (T)0; }

}  // namespace

template <class T>
T ParseEditValText(const std::string& text, T minimum, int decimals, int* empty, std::string* pending)
{
    if (text.empty()) {
        pending->clear();
        *empty = 1;
        return NothingTyped(minimum);
    }
    std::string filtered = text;
    FilterNumberText(filtered);
    T value;
    if (IsFloatValueType<T>()) {
        value = (T)ReadDouble(filtered.c_str(), decimals);
        *pending = filtered;
    } else {
        long long v = ReadInteger(filtered.c_str());
        pending->clear();
        // A lone "-" stays as typed. A negative text whose digits read back to the same value,
        // which only 0 does, shows "-0": "-0", "-00" and "-." all keep "-0" on screen.
        if (filtered == "-")
            *pending = "-";
        else if (!filtered.empty() && filtered[0] == '-' && ReadInteger(filtered.c_str() + 1) == v)
            *pending = "-" + std::to_string(v);
        // Outside the type's range, the value is clamped and the pending text is dropped so that
        // the clamped number is shown.
        if (v > TypeMax<T>()) {
            v = TypeMax<T>();
            pending->clear();
        } else if (v < TypeMin<T>()) {
            v = TypeMin<T>();
            pending->clear();
        }
        value = (T)v;
    }
    // A text filtered down to nothing, such as letters only, also counts as empty.
    if (!filtered.empty()) {
        *empty = 0;
        return value;
    }
    *empty = 1;
    return NothingTyped(minimum);
}

template <class T>
int FormatEditValText(T value, T minimum, T maximum, int decimals, int force, int empty, const std::string& pending,
                      std::string* out)
{
    T shown = value;
    int clamped = 0;
    // Clamping happens before the empty test; clamped records whether a limit was hit.
    if (shown < minimum) {
        shown = minimum;
        clamped = 1;
    } else if (shown > maximum) {
        shown = maximum;
        clamped = 1;
    }
    if (empty) return 0;
    // Integers always get new text: the pending text while it is set, otherwise the clamped
    // number.
    if (!IsFloatValueType<T>()) {
        *out = pending.empty() ? std::to_string((long long)shown) : pending;
        return 1;
    }
    // Floats are reformatted to the decimals only when forced or clamped. Otherwise the pending
    // text is shown, or the edit keeps its text when there is none.
    if (force || clamped) {
        char printed[512];
        std::snprintf(printed, sizeof(printed), "%.*lf", decimals, (double)shown);
        *out = printed;
        return 1;
    }
    if (pending.empty()) return 0;
    *out = pending;
    return 1;
}

#define Q2_EDITVAL_TEXT(T)                                                                                     \
    template T ParseEditValText<T>(const std::string&, T, int, int*, std::string*);                            \
    template int FormatEditValText<T>(T, T, T, int, int, int, const std::string&, std::string*);
// Only these four types are instantiated; using another type needs a line here.
Q2_EDITVAL_TEXT(int)
Q2_EDITVAL_TEXT(unsigned char)
Q2_EDITVAL_TEXT(short)
Q2_EDITVAL_TEXT(double)
#undef Q2_EDITVAL_TEXT

std::string FullWidthNumberChars(const std::string& result)
{
    // Each full-width character takes two bytes here, so bytes 2k and 2k+1 of kFullWidth pair with
    // kAscii[k].
    static const char kFullWidth[] = "１２３４５６７８９０－．";
    static const char kAscii[] = "1234567890-.";
    std::string out;
    for (size_t i = 0; i < result.size(); ++i) {
        // Single bytes are dropped; a pair that matches no entry is dropped too, and i skips its
        // trail byte.
        if (!IsDbcsPair(result.c_str() + i)) continue;
        for (size_t k = 0; kAscii[k]; ++k) {
            if (result[i] == kFullWidth[2 * k] && result[i + 1] == kFullWidth[2 * k + 1]) {
                out += kAscii[k];
                break;
            }
        }
        ++i;
    }
    return out;
}

int IsEditValChar(unsigned code)
{
    return code == '-' || code == '.' || (code >= '0' && code <= '9') || (code >= 1 && code <= 39);
}
