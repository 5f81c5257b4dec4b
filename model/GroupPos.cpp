/*
 * Stores a stage position group and trims it to a stage's size: cells outside it are dropped and
 * an outside centre coordinate resets to zero.
 */
#include "model/GroupPos.h"

#include <algorithm>


int cGroupPos::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cGroupPos> w(this, mode, other, file, version);
    w.Value(&cGroupPos::m_nCenterX);
    w.Value(&cGroupPos::m_nCenterY);
    w.String(&cGroupPos::m_sName);
    w.RawVector(&cGroupPos::m_Cells);
    return w.Result();
}

int cGroupPos::Init()
{
    int result = cSerial::Init();
    m_Cells.clear();
    return result;
}

void cGroupPos::Normalize(int width, int height)
{
    // Only the upper bounds are checked; on a 10 by 8 stage, cell (10, 3) goes and (9, 7) stays.
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                 [width, height](const auto& cell) { return cell.x >= width || cell.y >= height; }),
                  m_Cells.end());
    if (m_nCenterX >= width) m_nCenterX = 0;
    if (m_nCenterY >= height) m_nCenterY = 0;
}
