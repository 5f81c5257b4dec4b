#include "game/scenes/shared/BackScroll.h"

#include "game/GameUtility.h"

void BACK_SCROLL::Start(const cEdBack& entry)
{
    if (m_bStarted) return;
    m_bStarted = 1;
    if (entry.m_nChipWidth > 640) m_dX = (entry.m_nChipWidth - 640) / 2;
    if (entry.m_nChipHeight > 480) m_dY = (entry.m_nChipHeight - 480) / 2;
}

namespace {

// A still axis is drawn from the nearest pixel, a moving one from the
// pixel it has passed.
int StartPixel(double offset, double speed) { return speed == 0.0 ? (int)(offset + 0.5) : (int)offset; }

}  // namespace

void BACK_SCROLL::ScrollPicture(const cEdBack& entry, int width, int height, double speedFactor, int* startX,
                                int* startY)
{
    AddWrapDouble(&m_dX, -(entry.m_dScrollX * speedFactor), 0, width - 1);
    AddWrapDouble(&m_dY, -(entry.m_dScrollY * speedFactor), 0, height - 1);
    *startX = StartPixel(m_dX, entry.m_dScrollX);
    *startY = StartPixel(m_dY, entry.m_dScrollY);
}
