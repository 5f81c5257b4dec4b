/*
 * Attach copies the buddy, field and step, then calls SetRange. SetRange stores the bounds, sets
 * the negative-minimum flag, and passes both bounds to the up-down control as 32-bit ints through
 * SpinBound.
 */
#include "editor/framework/CtrlSpin.h"

#include <commctrl.h>

template <class T> void CTRL_SPIN_CLASS<T>::Attach(DLG_CLASS* dlg, const CTRL_SPIN_PARAM<T>& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    m_hBuddy = param.m_hBuddy;
    m_pField = param.m_pField;
    m_Step = param.m_Step;
    SetRange(param.m_Min, param.m_Max);
}

namespace {

// The range as the up-down control is told it.
template <class T> WPARAM SpinBound(T value) { return (WPARAM)(int)value; }
template <> WPARAM SpinBound<unsigned char>(unsigned char value) { return (WPARAM)(unsigned char)value; }
// Doubles are clamped to the int range, so 3e9 becomes 2147483647, and fractions are cut toward
// zero, so -2.7 becomes -2.
template <> WPARAM SpinBound<double>(double value)
{
    if (value > 2147483647.0) return (WPARAM)2147483647;
    if (value < -2147483648.0) return (WPARAM)(int)-2147483647 - 1;
    return (WPARAM)(int)value;  // toward zero
}

}  // namespace

template <class T> void CTRL_SPIN_CLASS<T>::SetRange(T minimum, T maximum)
{
    m_Min = minimum;
    m_Max = maximum;
    // Compared as a double so that every instantiated type is tested the same way; an unsigned
    // char minimum is never negative.
    m_bNegative = (double)minimum < 0;
    SendMessageA(m_hWnd, UDM_SETRANGE32, SpinBound(minimum), (LPARAM)SpinBound(maximum));
}

template class CTRL_SPIN_CLASS<int>;
template class CTRL_SPIN_CLASS<unsigned char>;
template class CTRL_SPIN_CLASS<short>;
template class CTRL_SPIN_CLASS<double>;
