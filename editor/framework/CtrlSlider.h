// A trackbar bound to a number field, optionally with a number edit that
// shows the same value. Moving it tells the dialog through a WM_COMMAND
// with the slider's id; the field changes only on CtrlToData.
#pragma once

#include "editor/framework/CtrlEditVal.h"

template <class T> struct CTRL_SLIDER_PARAM {
    unsigned short m_nID = 0;
    T* m_pField = nullptr;
    T m_Min = 0;
    T m_Max = 0;
    T m_nPage = 0;
    T m_nLine = 0;
    unsigned short m_nEditID = 0;  // 0 = no value edit

    void Set(unsigned short id, T* field, T minimum, T maximum, T page, T line, unsigned short editId)
    {
        m_nID = id;
        m_pField = field;
        m_Min = minimum;
        m_Max = maximum;
        m_nPage = page;
        m_nLine = line;
        m_nEditID = editId;
    }
};

template <class T> class CTRL_SLIDER_CLASS : public CTRL_CLASS {
public:
    T* m_pField = nullptr;
    T m_Min = 0;
    T m_Max = 0;
    T m_nPage = 0;
    T m_nLine = 0;
    CTRL_EDITVAL_CLASS<T> m_Edit;  // not in the dialog's control list

    CTRL_SLIDER_CLASS() { m_nCtrlType = CTRLTYPE_SLIDER; }
    int Enable(int enable) override;
    void DataToCtrl() override;
    void CtrlToData() override;
    int OnScroll(WPARAM wParam, LPARAM lParam) override;

    void Attach(DLG_CLASS* dlg, const CTRL_SLIDER_PARAM<T>& param);
    void SetPos(T value);

private:
    void ShowInEdit(T value);
    void TellDialog();
};

template <class T> struct CTRL_SLIDER_ITEM {
    CTRL_SLIDER_CLASS<T> m_Ctrl;
    CTRL_SLIDER_PARAM<T> m_Param;
};
