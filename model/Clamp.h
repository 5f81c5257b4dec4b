// Keeps an int inside an inclusive range, the lower bound tested first.
#pragma once

// Returns the new *value. A range whose lower bound lies above its upper
// bound comes from a list shorter than the first entry a caller offers
// ([1, count - 1] with one entry, [0, count - 1] with none): the value then
// lands on the list's last entry, or on 0 when the list is empty, so it is
// always an index the list can hold or the conventional "none".
int Clamp(int* value, int low, int high);

// Formulas of the rules computed wider than an int give an int this way:
// beyond the int range the result saturates at its nearest end.
int SaturateInt(long long value);
// The double truncated toward zero, saturating the same way; NaN gives 0.
int TruncToInt(double value);
