// The kinds of bound controls and which notifications of each the dialog
// routes or reports as a change. Pure.
#pragma once

enum CTRLTYPE {
    CTRLTYPE_LABEL = 0,
    CTRLTYPE_BUTTON = 1,
    CTRLTYPE_EDITVAL = 2,
    CTRLTYPE_EDITSTR = 3,
    CTRLTYPE_PICTURE = 4,
    CTRLTYPE_CHECK = 5,
    CTRLTYPE_COMBO = 7,
    CTRLTYPE_LIST = 8,
    CTRLTYPE_SPIN = 9,
    CTRLTYPE_SLIDER = 10,
    CTRLTYPE_SCROLL = 11,
};

// Notification codes, as <windows.h> numbers them.
enum {
    CTRLCODE_BN_CLICKED = 0,
    CTRLCODE_SELCHANGE = 1,  // CBN_SELCHANGE and LBN_SELCHANGE
    CTRLCODE_LBN_KILLFOCUS = 5,
    CTRLCODE_EN_KILLFOCUS = 0x200,
    CTRLCODE_EN_UPDATE = 0x400,
};

// What a WM_COMMAND of a bound control calls on it.
enum CTRLROUTE {
    CTRLROUTE_NONE = 0,
    CTRLROUTE_CHANGE = 1,     // OnChange
    CTRLROUTE_KILLFOCUS = 2,  // OnKillFocus
};

int CtrlCommandRoute(int ctrlType, int code);
// Whether a WM_COMMAND with the code tells that the control's value changed.
int CtrlReportsChange(int ctrlType, int code);
