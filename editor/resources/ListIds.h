// Accelerator tables, popup menus and command ids of the list controls,
// shared by the resource script and the code.
#pragma once

// Accelerator tables: mode 1 (insert and delete) sets 1-3, mode 0 (new and
// clear) sets 1-3.
#define IDR_LIST_ACCEL_1_1 117
#define IDR_LIST_ACCEL_1_2 130
#define IDR_LIST_ACCEL_1_3 131
#define IDR_LIST_ACCEL_0_1 132
#define IDR_LIST_ACCEL_0_2 133
#define IDR_LIST_ACCEL_0_3 134

// Popup menus, paired with the tables above in the same order.
#define IDR_LIST_MENU_1_1 116
#define IDR_LIST_MENU_1_2 169
#define IDR_LIST_MENU_1_3 174
#define IDR_LIST_MENU_0_1 170
#define IDR_LIST_MENU_0_2 171
#define IDR_LIST_MENU_0_3 177
#define IDR_LIST_MENU_ACTION 176
#define IDR_LIST_MENU_CLIP 120

// Accelerator command ids.
#define ID_ACCEL_CUT_1 40030
#define ID_ACCEL_COPY_1 40031
#define ID_ACCEL_PASTE_1 40032
#define ID_ACCEL_NEW_1 40082
#define ID_ACCEL_INSERT_1 40069
#define ID_ACCEL_CLEAR_1 40083
#define ID_ACCEL_DELETE_1 40034
#define ID_ACCEL_CUT_2 40040
#define ID_ACCEL_COPY_2 40035
#define ID_ACCEL_PASTE_2 40038
#define ID_ACCEL_NEW_2 40084
#define ID_ACCEL_INSERT_2 40071
#define ID_ACCEL_CLEAR_2 40085
#define ID_ACCEL_DELETE_2 40039
#define ID_ACCEL_CUT_3 40101
#define ID_ACCEL_COPY_3 40093
#define ID_ACCEL_PASTE_3 40098
#define ID_ACCEL_NEW_3 40104
#define ID_ACCEL_INSERT_3 40094
#define ID_ACCEL_CLEAR_3 40100
#define ID_ACCEL_DELETE_3 40099

// Popup menu command ids.
#define ID_MENU_CUT_1 40027
#define ID_MENU_COPY_1 40024
#define ID_MENU_PASTE_1 40025
#define ID_MENU_INSERT_1 40070
#define ID_MENU_CLEAR_1 40081
#define ID_MENU_DELETE_1 40029
#define ID_MENU_CUT_2 40075
#define ID_MENU_COPY_2 40076
#define ID_MENU_PASTE_2 40077
#define ID_MENU_INSERT_2 40078
#define ID_MENU_CLEAR_2 40086
#define ID_MENU_DELETE_2 40079
#define ID_MENU_CUT_3 40088
#define ID_MENU_COPY_3 40089
#define ID_MENU_PASTE_3 40090
#define ID_MENU_INSERT_3 40091
#define ID_MENU_CLEAR_3 40133
#define ID_MENU_DELETE_3 40092

// The action list's own popup items.
#define ID_MENU_ACTPLT_PASTE_NONE 35500
#define ID_MENU_ACTPLT_OVERWRITE_NONE 35000
#define ID_MENU_ACTPLT_SAVE_NEW 40127
#define ID_MENU_ACTPLT_SORT 40126

// Shortcuts that the windows owning the tables handle themselves.
#define ID_ACCEL_NEWFILE_1 40033
#define ID_ACCEL_OPEN_1 40062
#define ID_ACCEL_SAVE_1 40026
#define ID_ACCEL_TEST_1 40108
#define ID_ACCEL_REDO_1 40064
#define ID_ACCEL_UNDO_1 40063
#define ID_ACCEL_NEWFILE_2 40036
#define ID_ACCEL_OPEN_2 40074
#define ID_ACCEL_SAVE_2 40037
#define ID_ACCEL_REDO_2 40072
#define ID_ACCEL_UNDO_2 40073
#define ID_ACCEL_NEWFILE_3 40095
#define ID_ACCEL_OPEN_3 40096
#define ID_ACCEL_SAVE_3 40097
#define ID_ACCEL_REDO_3 40102
#define ID_ACCEL_UNDO_3 40103
