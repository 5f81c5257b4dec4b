// A check box bound to a flag field (int or unsigned char).
#pragma once

#include "editor/framework/Control.h"

template <class T> class CTRL_CHECK_CLASS : public CTRL_CLASS {
public:
    T* m_pField = nullptr;

    CTRL_CHECK_CLASS() { m_nCtrlType = CTRLTYPE_CHECK; }
    void DataToCtrl() override;
    void CtrlToData() override;
};

template <class T> struct CTRL_CHECK_ITEM {
    CTRL_CHECK_CLASS<T> m_Ctrl;
    unsigned short m_nID = 0;
    T* m_pField = nullptr;
};
