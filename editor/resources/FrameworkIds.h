// Resource and control ids of the framework's own dialogs, shared by the
// resource script and the code.
#pragma once

#define IDD_INPUT 122
#define IDD_INPUT_STR 164

#define IDC_OK 1006
#define IDC_CANCEL 1007
#define IDC_INPUT_PICTURE 1075
#define IDC_INPUT_EDIT 1077
#define IDC_INPUT_SPIN 1078

// The Apply button the common controls put on a property sheet.
#define IDC_SHEET_APPLY 0x3021

// The own scroll bars of every dialog.
#define IDC_DLG_HSCROLL 1196
#define IDC_DLG_VSCROLL 1197
