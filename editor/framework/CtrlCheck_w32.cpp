/*
 * Moves a flag field to and from a check box's state through BM_SETCHECK and BM_GETCHECK. Storing
 * back is skipped while the dialog loads. The template is built for int and unsigned char only.
 */
#include "editor/framework/CtrlCheck.h"

template <class T> void CTRL_CHECK_CLASS<T>::DataToCtrl()
{
    if (m_pField) SendMessageA(m_hWnd, BM_SETCHECK, (WPARAM)*m_pField, 0);
}

template <class T> void CTRL_CHECK_CLASS<T>::CtrlToData()
{
    if (ParentLoading() || !m_pField) return;
    *m_pField = (T)SendMessageA(m_hWnd, BM_GETCHECK, 0, 0);
}

template class CTRL_CHECK_CLASS<int>;
template class CTRL_CHECK_CLASS<unsigned char>;
