/*
 * Binds a trackbar to a number field and, when an edit id is given, to a value edit on the same
 * field. Attach sets the range, page and line sizes and the position. Scrolling and DataToCtrl
 * update the edit and then notify the dialog. CtrlToData reads the trackbar's position back into
 * the field.
 */
#include "editor/framework/CtrlSlider.h"

#include <commctrl.h>

#include "editor/framework/Dialog.h"

template <class T> void CTRL_SLIDER_CLASS<T>::Attach(DLG_CLASS* dlg, const CTRL_SLIDER_PARAM<T>& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    m_pField = param.m_pField;
    m_Min = param.m_Min;
    m_Max = param.m_Max;
    m_nPage = param.m_nPage;
    m_nLine = param.m_nLine;
    // With no field bound, the trackbar and edit start at 0.
    const T value = m_pField ? *m_pField : (T)0;
    // Both bounds go through int into the low and high words of the LPARAM.
    SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM((WORD)(int)m_Min, (WORD)(int)m_Max));
    SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, (LPARAM)(int)m_nPage);
    SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, (LPARAM)(int)m_nLine);
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, (LPARAM)(int)value);
    if (param.m_nEditID) {
        CTRL_EDITVAL_PARAM<T> edit;
        // The edit shares the slider's field and range, has no spin id, and steps by 1.
        edit.Set(param.m_nEditID, m_pField, m_Min, m_Max, 0, (T)1);
        m_Edit.Attach(dlg, edit);
        ShowInEdit(value);
    }
    // Attach ends like any move, so the dialog gets a WM_COMMAND with the slider's id at once.
    SetPos(value);
}

template <class T> void CTRL_SLIDER_CLASS<T>::ShowInEdit(T value)
{
    // Sliders without a value edit skip this.
    if (!m_Edit.m_hWnd) return;
    m_Edit.m_bEmpty = 0;
    m_Edit.ShowValue(value, 1);
}

template <class T> void CTRL_SLIDER_CLASS<T>::TellDialog()
{
    SendMessageA(m_hParentWnd, WM_COMMAND, MAKEWPARAM(m_nCtrlID, 0), 0);
}

template <class T> void CTRL_SLIDER_CLASS<T>::SetPos(T value)
{
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, (LPARAM)(int)value);
    ShowInEdit(value);
    TellDialog();
}

template <class T> void CTRL_SLIDER_CLASS<T>::DataToCtrl()
{
    if (m_pField) SetPos(*m_pField);
}

template <class T> void CTRL_SLIDER_CLASS<T>::CtrlToData()
{
    // Skipped while the dialog loads, because SetPos during DataToCtrls would otherwise write the
    // position straight back.
    if (ParentLoading() || !m_pField) return;
    *m_pField = (T)SendMessageA(m_hWnd, TBM_GETPOS, 0, 0);
}

template <class T> int CTRL_SLIDER_CLASS<T>::OnScroll(WPARAM wParam, LPARAM lParam)
{
    // Every listed control sees each scroll message, so only the message from this trackbar's own
    // window is handled.
    if ((HWND)lParam != m_hWnd || !m_hWnd) return 0;
    const T value = (T)SendMessageA(m_hWnd, TBM_GETPOS, 0, 0);
    ShowInEdit(value);
    TellDialog();
    // The other controls still get the scroll message.
    return 0;
}

template <class T> int CTRL_SLIDER_CLASS<T>::Enable(int enable)
{
    // The edit is enabled or disabled with the slider, but only EnableWindow's result is returned.
    int result = EnableWindow(m_hWnd, enable ? TRUE : FALSE);
    if (m_Edit.m_hWnd) m_Edit.Enable(enable);
    return result;
}

// Only int and short sliders are built.
template class CTRL_SLIDER_CLASS<int>;
template class CTRL_SLIDER_CLASS<short>;
