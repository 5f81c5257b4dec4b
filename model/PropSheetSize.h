// The scale of the editor's database sheet and the environment in which it
// was measured. "e_data\SheetSize.dat".
#pragma once

#ifndef QV_GAME
#include "common/Serial.h"

class cPropSheetSize : public cSerial {
public:
    cPropSheetSize() { cSerial::Init(); }
    ~cPropSheetSize() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }

    int m_nOsMajor = 0;         // always
    int m_nOsMinor = 0;         // always
    STRING_CLASS m_FontName;    // always; the icon-title font's face name
    int m_nFontWidth = 0;       // always
    int m_nFontHeight = 0;      // always
    double m_dRateX = 0.0;      // always
    double m_dRateY = 0.0;      // always
};
#endif
