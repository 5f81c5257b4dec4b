// Decimal formatting of the editor's number columns and prompts, and the
// bounded append that list texts are built with.
#pragma once

#include <string>

#include "model/DigitCount.h"

void IntToString(std::string& out, int value, int minDigits);

// printf-style formatting appended to text; one call adds at most 4195 bytes.
std::string& AppendFormat(std::string& text, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
