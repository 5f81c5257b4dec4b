/*
 * Measures a sheet against its design size, correcting the template factors when a side leaves the
 * accepted band, and chooses the element a page loads into its buffer.
 */
#include "editor/database/DbSheetRules.h"

namespace {

// The band's bounds were single-precision values; they are compared widened.
const double kRateLow = (double)0.98f;
const double kRateHigh = (double)1.04f;

double RateOf(int measured, int design) { return measured > 0 && design > 0 ? measured / (double)design : 1.0; }

// Rescales the factor by design over measured: measured 660 at factor 1.0 for design 640 gives 640
// / 660, about 0.97.
void Correct(int measured, int design, double* factor)
{
    if (measured > 0 && design > 0) *factor = design / (measured / *factor);
}

}  // namespace

int CheckSheetScale(int w, int h, int designW, int designH, double* factorX, double* factorY, double* rateX,
                    double* rateY)
{
    *rateX = RateOf(w, designW);
    *rateY = RateOf(h, designH);
    if (*rateX >= kRateLow && *rateX <= kRateHigh && *rateY >= kRateLow && *rateY <= kRateHigh) return 1;
    Correct(w, designW, factorX);
    Correct(h, designH, factorY);
    return 0;
}

int RefreshElement(int curRow, int first, int count)
{
    int element = curRow < 0 ? first : first + curRow;
    if (element >= count) element = first;  // the trailing row
    return element < count ? element : -1;
}
