/*
 * Reads, writes or compares the sheet-size record field by field through cSerialWalk; the order of
 * the calls is the order of the fields in the file.
 */
#include "model/PropSheetSize.h"

#ifndef QV_GAME
int cPropSheetSize::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cPropSheetSize> w(this, mode, other, file, version);
    w.Value(&cPropSheetSize::m_nOsMajor);
    w.Value(&cPropSheetSize::m_nOsMinor);
    w.String(&cPropSheetSize::m_FontName);
    w.Value(&cPropSheetSize::m_nFontWidth);
    w.Value(&cPropSheetSize::m_nFontHeight);
    w.Value(&cPropSheetSize::m_dRateX);
    w.Value(&cPropSheetSize::m_dRateY);
    return w.Result();
}
#endif
