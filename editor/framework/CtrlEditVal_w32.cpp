/*
 * Binds a Win32 edit, and an optional up-down, to a number field of type T. Attach copies the
 * limits and step, attaches the spin, subclasses the edit and shows the field. Typed characters
 * pass the subclass procedure's filter, OnChange reparses and reshows the text, and OnKillFocus
 * settles an entry that holds nothing usable. GetValue and ShowValue pass m_bEmpty and
 * m_strPending between parsing and formatting, and m_bBusy keeps a text rewrite from re-entering
 * the handler that made it.
 */
#include "editor/framework/CtrlEditVal.h"

#include <commctrl.h>
#include <imm.h>

#include "editor/framework/Dialog.h"

namespace {

const char kEditValProp[] = "CTRL_EDITVAL_CLASS";
const int kTextLimit = 1024;  // at most 1023 characters are read

}  // namespace

template <class T> CTRL_EDITVAL_CLASS<T>::~CTRL_EDITVAL_CLASS()
{
    ReleaseSubclass(kEditValProp);
}

template <class T> void CTRL_EDITVAL_CLASS<T>::Attach(DLG_CLASS* dlg, const CTRL_EDITVAL_PARAM<T>& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    // "-" and "." must be typable.
    RemoveStyle(ES_NUMBER);
    m_pField = param.m_pField;
    m_Min = param.m_Min;
    m_Max = param.m_Max;
    m_Step = param.m_Step;
    // The number of decimals comes from the step, so GetValue and ShowValue parse and format with
    // the step's precision.
    m_nDecimals = StepDecimals<T>(param.m_Step);
    if (param.m_nSpinID) {
        CTRL_SPIN_PARAM<T> spin = {param.m_nSpinID, m_hWnd, m_pField, m_Step, m_Min, m_Max, (double)m_Min < 0};
        m_Spin.Attach(dlg, spin);
        // The up-down never writes the edit's text itself.
        m_Spin.RemoveStyle(UDS_SETBUDDYINT);
    }
    m_nValueType = GetValueType<T>();
    m_bFloat = m_nValueType == EDITVALTYPE_FLOAT || m_nValueType == EDITVALTYPE_DOUBLE;
    // m_bEmpty is cleared before the forced ShowValue so that the field's value is written, or 0
    // when there is no field.
    Subclass(kEditValProp, EditValSubclassProc);
    m_bEmpty = 0;
    ShowValue(m_pField ? *m_pField : (T)0, 1);
}

template <class T> T CTRL_EDITVAL_CLASS<T>::GetValue()
{
    char buffer[kTextLimit] = "";
    GetWindowTextA(m_hWnd, buffer, kTextLimit);
    return ParseEditValText<T>(buffer, m_Min, m_nDecimals, &m_bEmpty, &m_strPending);
}

template <class T> void CTRL_EDITVAL_CLASS<T>::ShowValue(T value, int force)
{
    std::string text;
    if (FormatEditValText<T>(value, m_Min, m_Max, m_nDecimals, force, m_bEmpty, m_strPending, &text))
        SetWindowTextA(m_hWnd, text.c_str());
}

template <class T> void CTRL_EDITVAL_CLASS<T>::DataToCtrl()
{
    m_bEmpty = 0;
    ShowValue(m_pField ? *m_pField : (T)0, 1);
}

template <class T> void CTRL_EDITVAL_CLASS<T>::CtrlToData()
{
    if (ParentLoading() || !m_pField) return;
    *m_pField = GetValue();
    ClampValue(m_pField, m_Min, m_Max);
}

template <class T> void CTRL_EDITVAL_CLASS<T>::OnChange()
{
    // ShowValue may rewrite the text, which changes it again; m_bBusy keeps that nested change
    // from running this body a second time.
    if (m_bBusy) return;
    m_bBusy = 1;
    DWORD start = 0, end = 0;
    // The selection is read before the rewrite and put back after it, so the caret stays where the
    // user was typing.
    SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    T value = GetValue();
    if (!m_bEmpty) ShowValue(value, 0);
    SendMessageA(m_hWnd, EM_SETSEL, start, end);
    m_bBusy = 0;
}

template <class T> void CTRL_EDITVAL_CLASS<T>::OnKillFocus()
{
    if (m_bBusy) return;
    m_bBusy = 1;
    T value = GetValue();
    // Leaving an entry with nothing usable shows m_Min when it is above 0, else 0: with limits
    // 1..99 it becomes 1, and with -5..5 it becomes 0.
    if (m_bEmpty) {
        m_strPending.clear();
        value = m_Min > 0 ? m_Min : (T)0;
    }
    m_bEmpty = 0;
    ShowValue(value, 1);
    m_bBusy = 0;
}

template <class T> int CTRL_EDITVAL_CLASS<T>::OnNotify(WPARAM wParam, LPARAM lParam)
{
    const NMHDR* header = (const NMHDR*)lParam;
    // Only a UDN_DELTAPOS from this edit's own up-down is handled here; any other notification
    // returns 0.
    if (!m_Spin.m_nCtrlID || !header || wParam != m_Spin.m_nCtrlID || header->code != (UINT)UDN_DELTAPOS) return 0;
    const NMUPDOWN* updown = (const NMUPDOWN*)lParam;
    // Worked out in double and held to the limits before it becomes a T, so
    // a step below 0 of an unsigned char cannot wrap round to 255.
    double value = (double)GetValue() + (double)updown->iDelta * (double)m_Spin.m_Step;
    if (value < (double)m_Min) value = (double)m_Min;
    if (value > (double)m_Max) value = (double)m_Max;
    m_bEmpty = 0;
    m_strPending.clear();
    ShowValue((T)value, 1);
    return 1;
}

template <class T> int CTRL_EDITVAL_CLASS<T>::Enable(int enable)
{
    int result = EnableWindow(m_hWnd, enable ? TRUE : FALSE);
    if (m_Spin.m_hWnd) EnableWindow(m_Spin.m_hWnd, enable ? TRUE : FALSE);
    return result;
}

// The member definitions live in this file, so the class can be used with these four types only.
template class CTRL_EDITVAL_CLASS<int>;
template class CTRL_EDITVAL_CLASS<unsigned char>;
template class CTRL_EDITVAL_CLASS<short>;
template class CTRL_EDITVAL_CLASS<double>;

namespace {

LRESULT EditValMessage(CTRL_CLASS* ctrl, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = ctrl->m_lpOrgWndProc;
    switch (msg) {
    case WM_CHAR:
        // Characters that IsEditValChar refuses are swallowed before the edit sees them.
        if (!IsEditValChar((unsigned)wParam)) return 0;
        break;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR) {
            char result[1025] = "";
            HIMC imc = ImmGetContext(hWnd);
            // The buffer holds 1024 bytes plus the terminator written at result[bytes]; a negative
            // count becomes 0.
            LONG bytes = imc ? ImmGetCompositionStringA(imc, GCS_RESULTSTR, result, 1024) : 0;
            if (imc) ImmReleaseContext(hWnd, imc);
            if (bytes < 0) bytes = 0;
            if (bytes > 1024) bytes = 1024;
            result[bytes] = 0;
            // Each converted character is resent as WM_CHAR so that it passes the same filter, and
            // returning 0 keeps the composed text itself out of the edit.
            for (char c : FullWidthNumberChars(std::string(result, (size_t)bytes)))
                SendMessageA(hWnd, WM_CHAR, (WPARAM)(unsigned char)c, 1);
            return 0;
        }
        break;
    case WM_DESTROY:
        // previous was read before m_lpOrgWndProc is cleared, so this last message still reaches
        // the saved procedure.
        CTRL_CLASS::Unsubclass(hWnd, kEditValProp);
        // A later attach to a new window subclasses that one.
        ctrl->m_lpOrgWndProc = nullptr;
        break;
    }
    return CallWindowProcA(previous, hWnd, msg, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK EditValSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CTRL_CLASS* ctrl = (CTRL_CLASS*)GetPropA(hWnd, kEditValProp);
    if (!ctrl || !ctrl->m_lpOrgWndProc) return DefWindowProcA(hWnd, msg, wParam, lParam);
    // No exception leaves the window procedure; one thrown while a message is handled yields 0.
    try {
        return EditValMessage(ctrl, hWnd, msg, wParam, lParam);
    } catch (...) {
        return 0;
    }
}
