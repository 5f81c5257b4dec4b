// Decimal width of a number and its padded text, shared by the system
// settings, the editor's number formatting and the game's messages.
#pragma once

#include <string>

// The number of decimal digits of the value, 1 to 10 (0 has one).
int GetDigitCountU(unsigned value);
// The same for the value's magnitude: the sign does not count.
int GetDigitCount(int value);
// At least minDigits digits (0 = the value's own); without zero fill the
// leading zeros become spaces, the last digit always stays. The sign stands
// in front of the padding: "-  7", "+7".
void IntToStringEx(std::string& out, int value, int minDigits, int zeroFill, int plus);
