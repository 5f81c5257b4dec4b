// Resource and control ids of the database sheet's pages, shared by the
// resource script and the code.
#pragma once

// The pages, in the order of the sheet's tabs.
#define IDD_DBCLASS 111
#define IDD_DBFRIEND 110
#define IDD_DBENEMY 127
#define IDD_DBARENA 235
#define IDD_DBSKILLLIST 196
#define IDD_DBCOMPATITYPE 227
#define IDD_DBLAND 194
#define IDD_DB_PTVAL 197
#define IDD_DB_CHARAANIM 209
#define IDD_DB_EFFECTANIM 210
#define IDD_DB_PICTURE 217
#define IDD_DB_BACK 220
#define IDD_DB_SOUND 123
#define IDD_DB_BGM 195
#define IDD_DB_HELP 230
#define IDD_DBWORLDCHIP 226
#define IDD_DBSYSTEM 112
#define IDD_DBSYSTEM_2 128
#define IDD_DBSYSTEM_3 172
#define IDD_DBSYSTEM_4 191
#define IDD_DBSYSTEM_5 203
#define IDD_DBSYSTEM_6 204
#define IDD_DBSYSTEM_7 205
#define IDD_DBSYSTEM_8 206
#define IDD_DBSYSTEM_9 207
#define IDD_DBSYSTEM_10 208

// The frame every list page shares.
#define IDC_DB_DEBUG_PICTURE 1075
#define IDC_DB_NEW 1066
#define IDC_DB_CLEAR 1067
#define IDC_DB_COUNT 11071
#define IDC_DB_NAME 1044

// The world-chip page.
#define IDC_WCHIP_LIST 1634
#define IDC_WCHIP_GRAPHIC 1511
#define IDC_WCHIP_GRAPHIC_SPIN 1512
#define IDC_WCHIP_NOMOVE 1035
#define IDC_WCHIP_PREVIEW 1070
