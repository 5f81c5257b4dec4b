// A test dialog whose controls are bound to the fields of a record, the way
// every editor dialog binds its own, plus helpers to drive it hidden.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/WindowList.h"
#include "editor/framework/Dialog.h"
#include "tests/editor/framework/FrameworkTestIds.h"

// Each field is bound by address to one control in DLG_TEST_RECORD, so these defaults are what the
// controls show after OnInitDialog fills them.
struct TEST_RECORD {
    int nHP = 150;
    double dRate = 2.5;
    int nElem = 20;
    int bFlag = 1;
    int nVolume = 30;
    STRING_CLASS strText = "abc";
    int nKind = 2;
    unsigned char nLevel = 7;
    unsigned char bUFlag = 0;
    STRING_CLASS strName = "name";
};

// The array is static, so the returned pointer stays valid for as long as the combo binding may
// read through it.
inline const char* const* KindLabels()
{
    static const char* const labels[] = {"剣", "槍", "弓", ""};
    return labels;
}

// Counts what the framework calls on a control.
class SPY_CTRL : public CTRL_CLASS {
public:
    // Each counter is raised by one override below, so a test can tell which framework calls
    // reached the spy and how often.
    int nKeyDowns = 0;
    int nNotifies = 0;
    int nScrolls = 0;
    int nDataToCtrl = 0;
    SPY_CTRL() { m_nCtrlType = CTRLTYPE_LABEL; }
    void OnKeyDown(WPARAM, LPARAM, int) override { ++nKeyDowns; }
    // The comma expression raises the counter and still returns 0.
    int OnNotify(WPARAM, LPARAM) override { return ++nNotifies, 0; }
    int OnScroll(WPARAM, LPARAM) override { return ++nScrolls, 0; }
    void DataToCtrl() override { ++nDataToCtrl; }
};

class DLG_TEST_RECORD : public DLG_BASE<DLG_TEST_RECORD> {
public:
    TEST_RECORD m_Record;
    COMBO_ITEMS m_ElemNames;
    VECTOR_CLASS<int> m_ElemMap;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<double>> m_EditDoubles;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<unsigned char>> m_EditBytes;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_CHECK_ITEM<unsigned char>> m_ByteChecks;
    VECTOR_CLASS<CTRL_SLIDER_ITEM<int>> m_Sliders;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    SPY_CTRL m_Spy;
    int m_nPaints = 0;
    int m_nSliderCommands = 0;
    unsigned short m_nLastChangedId = 0;

    // The constructor only records each binding's id and field address; the items are attached to
    // their windows in OnInitDialog, once the dialog's controls exist.
    explicit DLG_TEST_RECORD(cWindowList* list) : DLG_BASE(IDD_TEST_RECORD, nullptr, WNDKIND_DIALOG, list)
    {
        m_nOwnScrollBars = OWN_HSCROLL | OWN_VSCROLL;
        m_ElemNames = {"火", "水", "風", "土"};
        m_ElemMap = {10, 20, 40};
        // Resize comes first because each binding is filled through operator[] on an element that
        // must already exist.
        m_EditVals.Resize(1);
        m_EditVals[0].m_Param.Set(IDC_T_HP, &m_Record.nHP, 0, 999, IDC_T_HP_SPIN, 1);
        m_EditDoubles.Resize(1);
        m_EditDoubles[0].m_Param.Set(IDC_T_RATE, &m_Record.dRate, 0.0, 100.0, 0, 0.1);
        m_EditBytes.Resize(1);
        m_EditBytes[0].m_Param.Set(IDC_T_LEVEL, &m_Record.nLevel, 1, 200, 0, 1);
        m_Combos.Resize(2);
        m_Combos[0].m_Param.SetItemsMap(IDC_T_ELEM, &m_Record.nElem, &m_ElemNames, 0, &m_ElemMap);
        m_Combos[1].m_Param.SetLabels(IDC_T_KIND, &m_Record.nKind, KindLabels(), 1);
        m_Checks.Resize(1);
        m_Checks[0].m_nID = IDC_T_FLAG;
        m_Checks[0].m_pField = &m_Record.bFlag;
        m_ByteChecks.Resize(1);
        m_ByteChecks[0].m_nID = IDC_T_UFLAG;
        m_ByteChecks[0].m_pField = &m_Record.bUFlag;
        m_Sliders.Resize(1);
        m_Sliders[0].m_Param.Set(IDC_T_VOLUME, &m_Record.nVolume, 0, 100, 10, 1, IDC_T_VOLUME_EDIT);
        m_EditStrs.Resize(2);
        m_EditStrs[0].m_Param.SetMultiLine(IDC_T_TEXT, &m_Record.strText, 0, 10, 3);
        m_EditStrs[1].m_Param.Set(IDC_T_NAME, &m_Record.strName, 5, 0);
        m_Buttons.Resize(1);
        m_Buttons[0].m_nID = IDC_T_BUTTON;
    }
    // The base runs first, then every item is attached, and only then does DataToCtrls copy the
    // record into the controls; m_bInitialized is set last, after the controls hold the record's
    // values.
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        AttachItems(m_EditVals);
        AttachItems(m_EditDoubles);
        AttachItems(m_EditBytes);
        AttachItems(m_Combos);
        AttachItems(m_Checks);
        AttachItems(m_ByteChecks);
        AttachItems(m_Sliders);
        AttachItems(m_EditStrs);
        AttachItems(m_Buttons);
        CTRL_PICTURE_PARAM view;
        view.Set(IDC_T_VIEW, 0, 0, -1, -1);
        m_Picture.Attach(this, view);
        // The spy shares the button's id and is pushed onto m_CtrlList by hand before DataToCtrls,
        // so a walk over that list there or later reaches it too.
        m_Spy.CTRL_CLASS::Attach(this, IDC_T_BUTTON);
        m_CtrlList.push_back(&m_Spy);
        DataToCtrls();
        m_bInitialized = 1;
    }

    // A test reads these to see how many commands came from the slider and which control, if any,
    // GetChangedCtrlId reported for the last command.
    void OnDlgCommand(WPARAM wParam, LPARAM lParam)
    {
        if (LOWORD(wParam) == IDC_T_VOLUME) ++m_nSliderCommands;
        m_nLastChangedId = GetChangedCtrlId(wParam);
    }

    // Counts paints instead of drawing, so tests can check whether a repaint was requested.
    void OnPaint() override { ++m_nPaints; }

    HWND Item(int id) { return GetDlgItem(m_hWnd, id); }
    std::string Text(int id)
    {
        // Starting empty means a failed read returns an empty string; longer text is cut to fit
        // the 1024-byte buffer.
        char buffer[1024] = "";
        GetDlgItemTextA(m_hWnd, id, buffer, sizeof(buffer));
        return buffer;
    }
    // Types the characters into the control one by one, as the keyboard would.
    void Type(int id, const std::string& keys)
    {
        // The cast through unsigned char stops a high byte from sign-extending into a huge WPARAM;
        // an lParam of 1 is a repeat count of one.
        for (char c : keys) SendMessageA(Item(id), WM_CHAR, (WPARAM)(unsigned char)c, 1);
    }
};

inline void EnsureCommonControls()
{
    // Registers the common control classes the templates use, such as spins and sliders; it must
    // run before a dialog is created from a template that contains them.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
}

inline void PumpMessages()
{
    MSG msg;
    // Drains every pending message for the thread's windows without blocking, so work posted by
    // closed dialogs runs before the test ends.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
