// Decimal width of a number, shared by the system settings and the editor's
// number formatting.
#pragma once

// The number of decimal digits of the value's magnitude, 1 to 10 (0 has one).
int GetDigitCount(int value);
