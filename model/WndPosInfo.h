// One editor window's placement, kept in the editor settings. A window
// writes it when it closes and reads it when it is created; it is kept as
// it was left, on whichever monitor, and the window decides on opening
// whether that monitor is still there.
#pragma once

#ifndef QV_GAME
#include "common/Serial.h"

class cWndPosInfo : public cSerial {
public:
    cWndPosInfo() { cSerial::Init(); }
    ~cWndPosInfo() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int m_bValid = 0;   // always; 0: the window takes its own default placement
    int m_nLeft = 0;    // always
    int m_nTop = 0;     // always
    int m_nCx = 0;      // always
    int m_nCy = 0;      // always
    int m_nExtra = 0;   // always; 1 once the editor settings are constructed, read by nothing
};
#endif
