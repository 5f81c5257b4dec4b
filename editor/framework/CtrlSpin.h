// The up-down control beside a number edit. The edit owns it and handles
// its notifications; it is never in the dialog's control list.
#pragma once

#include "editor/framework/Control.h"

template <class T> struct CTRL_SPIN_PARAM {
    unsigned short m_nID;
    HWND m_hBuddy;    // the edit's window
    T* m_pField;
    T m_Step;
    T m_Min;
    T m_Max;
    int m_bNegative;  // the minimum is below 0
};

template <class T> class CTRL_SPIN_CLASS : public CTRL_CLASS {
public:
    T* m_pField = nullptr;
    HWND m_hBuddy = nullptr;
    T m_Step = 0;
    T m_Min = 0;
    T m_Max = 0;
    int m_bNegative = 0;

    CTRL_SPIN_CLASS() { m_nCtrlType = CTRLTYPE_SPIN; }
    void Attach(DLG_CLASS* dlg, const CTRL_SPIN_PARAM<T>& param);
    void SetRange(T minimum, T maximum);
};
