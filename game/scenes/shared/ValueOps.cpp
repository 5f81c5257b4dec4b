/*
 * Integer operations on game values: an operation applied with a clamp, the same with the operand
 * taken as a percentage of a base, comparisons, and an add that reports the change it made.
 * Results are worked in 64 bits and then clamped to the given bounds.
 */
#include "game/scenes/shared/ValueOps.h"

#include "model/Chara.h"
#include "model/Clamp.h"

namespace {

// Beyond the bounds, the bound; the lower one is tested first.
long long ClampWide(long long v, int min, int max)
{
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

}  // namespace

void OperateValue(int* v, int a, int op, int min, int max)
{
    // Worked in 64 bits: every sum, difference and product of two ints fits,
    // so an overflow saturates instead of wrapping.
    long long r = *v;
    switch (op) {
    case VALUE_OP_SET: r = a; break;
    case VALUE_OP_ADD: r += a; break;
    case VALUE_OP_SUB: r -= a; break;
    case VALUE_OP_MUL: r *= a; break;
    // Dividing or taking a remainder by zero leaves the value as it was, though it is still
    // clamped.
    case VALUE_OP_DIV: if (a != 0) r /= a; break;
    case VALUE_OP_MOD: if (a != 0) r %= a; break;
    // The percentage is taken of the old value.
    case VALUE_OP_PERCENT: r = PercentRound(*v, a); break;
    default: break;
    }
    *v = (int)ClampWide(r, min, max);
}

void OperateValueRate(int* v, int a, int op, int percentFlag, int base, int min, int max)
{
    if (percentFlag & 0xFF) a = PercentRound(base, a);
    OperateValue(v, a, op, min, max);
}

int CompareValue(int a, int b, int op)
{
    // The magnitude is taken in 64 bits, so the magnitude of INT_MIN fits.
    const long long wide = a;
    const long long magnitude = wide < 0 ? -wide : wide;
    switch (op) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    // A zero divisor counts as dividing evenly. For a = -12 and b = 5, 12 % 5 is 2, so case 6
    // gives 0.
    case 6: return b == 0 || magnitude % b == 0;
    case 7: return b != 0 && magnitude % b != 0;
    default: return 0;
    }
}

int AddClampDelta(int* p, int a, int min, int max, int* change)
{
    const int old = *p;
    *p = (int)ClampWide((long long)*p + a, min, max);
    // change holds the change actually applied: 95 plus 10 with a max of 100 stores 100 and a
    // change of 5.
    if (change) *change = SaturateInt((long long)*p - old);
    return *p;
}
