// The text side of the number edits: which characters survive, how the text
// is read as a number, and what is shown for a value. Pure, so the rules can
// be checked without a window.
#pragma once

#include <limits>
#include <string>

enum EDITVALTYPE {
    EDITVALTYPE_CHAR = 0,
    EDITVALTYPE_UCHAR = 1,
    EDITVALTYPE_SHORT = 2,
    EDITVALTYPE_USHORT = 3,
    EDITVALTYPE_INT = 4,
    EDITVALTYPE_UINT = 5,
    EDITVALTYPE_FLOAT = 6,
    EDITVALTYPE_DOUBLE = 7,
};

template <class T> inline int GetValueType() { return -1; }
template <> inline int GetValueType<char>() { return EDITVALTYPE_CHAR; }
template <> inline int GetValueType<unsigned char>() { return EDITVALTYPE_UCHAR; }
template <> inline int GetValueType<short>() { return EDITVALTYPE_SHORT; }
template <> inline int GetValueType<unsigned short>() { return EDITVALTYPE_USHORT; }
template <> inline int GetValueType<int>() { return EDITVALTYPE_INT; }
template <> inline int GetValueType<unsigned int>() { return EDITVALTYPE_UINT; }
template <> inline int GetValueType<float>() { return EDITVALTYPE_FLOAT; }
template <> inline int GetValueType<double>() { return EDITVALTYPE_DOUBLE; }

template <class T> inline bool IsFloatValueType()
{
    return GetValueType<T>() == EDITVALTYPE_FLOAT || GetValueType<T>() == EDITVALTYPE_DOUBLE;
}

// The range a typed integer is held to before the edit's own limits apply.
template <class T> inline long long TypeMax() { return (long long)std::numeric_limits<T>::max(); }
template <class T> inline long long TypeMin() { return (long long)std::numeric_limits<T>::min(); }

// Decimals that a step needs: 1 for 0.5, 2 for 0.25, 0 for a whole step.
int GetStepDecimals(double step);
template <class T> inline int StepDecimals(T step) { return IsFloatValueType<T>() ? GetStepDecimals((double)step) : 0; }

// Clamps the value in place into [minimum, maximum], the minimum tested
// first, and returns it.
template <class T> inline T ClampValue(T* value, T minimum, T maximum)
{
    if (*value < minimum)
        *value = minimum;
    else if (*value > maximum)
        *value = maximum;
    return *value;
}


// Keeps a leading "-", every "." and the digits; a double-byte character
// goes whole, any other byte goes.
void FilterNumberText(std::string& text);

// Reads the edit's text as a value of T (GetValue): sets empty when nothing
// usable is left and keeps in pending what must be shown instead of the
// formatted number while the user types ("-", "-0", or a float's text).
template <class T>
T ParseEditValText(const std::string& text, T minimum, int decimals, int* empty, std::string* pending);

// The text ShowValue puts into the edit for the value: 0 when the edit is to
// keep what it shows.
template <class T>
int FormatEditValText(T value, T minimum, T maximum, int decimals, int force, int empty, const std::string& pending,
                      std::string* out);

// The ASCII characters that the full-width digits, minus sign and full stop
// of an input-method result stand for, in order; every other character of
// the result is dropped.
std::string FullWidthNumberChars(const std::string& result);

// Whether a typed character may reach a number edit: "-", ".", the digits
// and the codes 1 to 39 (control characters, space up to the apostrophe).
int IsEditValChar(unsigned code);
