// Decimal width of a number, shared by the system settings and the editor's
// number formatting.
#pragma once

// The number of decimal digits of the value, 1 to 10 (0 has one).
int GetDigitCountU(unsigned value);
// The same for the value's magnitude: the sign does not count.
int GetDigitCount(int value);
