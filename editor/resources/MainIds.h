// Resource, control and command ids of the editor's main window, shared by
// the resource script and the code.
#pragma once

#define IDD_MAIN 134
#define IDD_BATTLEMODE 233

#define IDR_MAIN_MENU 104
#define IDR_MAIN_POPUP 165
// The main dialog's shortcuts are the list's first table of the new and
// clear mode (List.rc), which carries the stage keys as well.
#define IDR_MAIN_ACCEL 132
#define IDI_EDITOR 30000

// Controls.
#define IDC_MAIN_STATUS 1
#define IDC_MAIN_TOOLBAR 107
#define IDC_MAIN_VIEW 1075
#define IDC_BATTLEMODE_COMBO 1382
#define IDC_BATTLEMODE_LABEL 3000

// Menu, toolbar and shortcut commands.
#define ID_PALETTE_CHIP_BUTTON 40003
#define ID_PALETTE_ENEMY_BUTTON 40004
#define ID_PALETTE_EVENT_BUTTON 40005
#define ID_TESTPLAY_BUTTON 40006
#define ID_STAGE_SAVE 40015
#define ID_STAGE_SAVE_AS 40016
#define ID_STAGE_NEW 40017
#define ID_STAGE_OPEN 40018
#define ID_EVENT_COPY 40024
#define ID_EVENT_PASTE 40025
#define ID_STAGE_SAVE_KEY 40026
#define ID_EVENT_CUT 40027
#define ID_EVENT_NEW 40028
#define ID_EVENT_DELETE 40029
#define ID_TESTPLAY 40049
#define ID_PALETTE_EVENT 40050
#define ID_PALETTE_ENEMY 40051
#define ID_PALETTE_CHIP 40052
#define ID_STAGE_CLOSE 40055
#define ID_EVENT_EDIT 40059
#define ID_UNDO 40060
#define ID_REDO 40061
#define ID_STAGE_OPEN_KEY 40062
#define ID_UNDO_KEY 40063
#define ID_REDO_KEY 40064
#define ID_CLEAR_CHIPS 40066
#define ID_CLEAR_ENEMIES 40067
#define ID_CLEAR_EVENTS 40068
#define ID_DEFAULT_STAGE 40087
#define ID_TESTPLAY_KEY 40108
#define ID_STAGE_SETTINGS 40115
#define ID_GROUP_POS 40116
#define ID_DATABASE 40118
#define ID_WORLDMAP 40119
#define ID_START_EVENT 40120
#define ID_EVENTPLT_SAVE 40134
#define ID_TESTPLAY_SETTINGS 40136
