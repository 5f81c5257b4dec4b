// A number edit bound to a field of type T (int, unsigned char, short or
// double): only number characters get in, full-width digits typed through
// the input method become ASCII ones, the shown number stays inside the
// limits while the user types, and CtrlToData stores it clamped.
#pragma once

#include <string>

#include "editor/framework/CtrlSpin.h"
#include "editor/framework/EditValText.h"

template <class T> struct CTRL_EDITVAL_PARAM {
    unsigned short m_nID = 0;
    T* m_pField = nullptr;
    T m_Min = 0;
    T m_Max = 0;
    unsigned short m_nSpinID = 0;  // 0 = no up-down
    T m_Step = 0;

    void Set(unsigned short id, T* field, T minimum, T maximum, unsigned short spinId, T step)
    {
        m_nID = id;
        m_pField = field;
        m_Min = minimum;
        m_Max = maximum;
        m_nSpinID = spinId;
        m_Step = step;
    }
};

template <class T> class CTRL_EDITVAL_CLASS : public CTRL_EDIT_CLASS {
public:
    T* m_pField = nullptr;
    CTRL_SPIN_CLASS<T> m_Spin;
    T m_Min = 0;
    T m_Max = 0;
    T m_Step = 0;
    int m_nValueType = -1;    // EDITVALTYPE
    int m_bFloat = 0;
    int m_nDecimals = 0;
    int m_bEmpty = 0;         // the last GetValue found nothing usable
    std::string m_strPending; // shown instead of the number while typing

    CTRL_EDITVAL_CLASS() { m_nCtrlType = CTRLTYPE_EDITVAL; }
    ~CTRL_EDITVAL_CLASS() override;
    int Enable(int enable) override;
    void DataToCtrl() override;
    void CtrlToData() override;
    void OnChange() override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    void OnKillFocus() override;

    void Attach(DLG_CLASS* dlg, const CTRL_EDITVAL_PARAM<T>& param);
    void ShowValue(T value, int force);
    T GetValue();
};

template <class T> struct CTRL_EDITVAL_ITEM {
    CTRL_EDITVAL_CLASS<T> m_Ctrl;
    CTRL_EDITVAL_PARAM<T> m_Param;
};

// The procedure installed on every number edit (window property
// "CTRL_EDITVAL_CLASS" holds the object).
LRESULT CALLBACK EditValSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
