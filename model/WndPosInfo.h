// One editor window's placement, kept in the editor settings. A window
// writes it when it closes and reads it when it is created.
#pragma once

#ifndef QV_GAME
#include "common/Serial.h"

class cWndPosInfo : public cSerial {
public:
    cWndPosInfo() { cSerial::Init(); }
    ~cWndPosInfo() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    // A placement saved on a larger display must not put the corner off screen.
    void ClampToScreen();

    int m_bValid = 0;   // always; 0: the window takes its own default placement
    int m_nLeft = 0;    // always
    int m_nTop = 0;     // always
    int m_nCx = 0;      // always
    int m_nCy = 0;      // always
    int m_nExtra = 0;   // always; 1 once the editor settings are constructed, read by nothing
};
#endif

// The client area of a maximised window (SM_CXFULLSCREEN, SM_CYFULLSCREEN).
// Both programs keep saved window corners inside it.
void GetFullScreenClientSize(int* cx, int* cy);
