// A control the dialog paints itself: it draws into a 32-bit back buffer of
// the control's size and copies that to the control's window.
#pragma once

#include "common/DibSurface.h"
#include "editor/framework/Control.h"

struct CTRL_PICTURE_PARAM {
    unsigned short m_nID = 0;
    int m_nWidth = 0;   // both non-zero: the control takes this size
    int m_nHeight = 0;
    int m_nX = -1;      // dialog units; -1 keeps the position
    int m_nY = -1;

    void Set(unsigned short id, int width, int height, int x, int y)
    {
        m_nID = id;
        m_nWidth = width;
        m_nHeight = height;
        m_nX = x;
        m_nY = y;
    }
};

class CTRL_PICTURE_CLASS : public CTRL_CLASS {
public:
    cDibSurface m_WndSurface;   // holds only the window's device context
    cDibSurface m_BackSurface;

    CTRL_PICTURE_CLASS() { m_nCtrlType = CTRLTYPE_PICTURE; }
    CTRL_PICTURE_CLASS(const CTRL_PICTURE_CLASS& other);
    CTRL_PICTURE_CLASS& operator=(const CTRL_PICTURE_CLASS& other);
    ~CTRL_PICTURE_CLASS() override;
    // 1 when the back buffer was created.
    int Attach(DLG_CLASS* dlg, const CTRL_PICTURE_PARAM& param);

private:
    void ReleaseWindowDC();
};

struct CTRL_PICTURE_ITEM {
    CTRL_PICTURE_CLASS m_Ctrl;
    CTRL_PICTURE_PARAM m_Param;
};
