// Ids of the database sheet's system pages and the attribute dialog that the
// code refers to by name; the rows the pages bind in loops keep their ids in
// the tables of editor/database/DbSystemTables.cpp and the pages' sources.
// A page's ids are its own: other pages use the same numbers for other
// controls.
#pragma once

#define IDD_ELEM 119

// The header bitmap every system page carries.
#define IDC_SYS_BITMAP 1075

// Page 1.
#define IDC_SYS1_SCOUT_POWER 1038
#define IDC_SYS1_SCOUT_VAL 1419
#define IDC_SYS1_CHANGE 1039
#define IDC_SYS1_CHANGE_AMOUNT 1170
#define IDC_SYS1_CHANGE_COUNT 1172

// Page 3: the controls the reference counts are worked out from, and the
// two read-only edits that show them.
#define IDC_SYS3_TURN_MODE 1383
#define IDC_SYS3_ACT_ORDER 1384
#define IDC_SYS3_BATTLE_TIME 1161
#define IDC_SYS3_INIT_ACT_ATTACKER 1271
#define IDC_SYS3_INIT_ACT_DEFENDER 1273
#define IDC_SYS3_AGI_RATE_ATTACKER 1156
#define IDC_SYS3_AGI_RATE_DEFENDER 1158
#define IDC_SYS3_DEFENDER_WAITS 1037
#define IDC_SYS3_BASE_AGI 1177
#define IDC_SYS3_BASE_ACTS_ATTACKER 1275
#define IDC_SYS3_BASE_ACTS_DEFENDER 1299
#define IDC_SYS3_AGI_PER_ACT_ATTACKER 1277
#define IDC_SYS3_AGI_PER_ACT_DEFENDER 1301
#define IDC_SYS3_MAX_ACTS_ATTACKER 1297
#define IDC_SYS3_MAX_ACTS_DEFENDER 1303
#define IDC_SYS3_ACT_COUNT_ATTACKER 1163
#define IDC_SYS3_ACT_COUNT_DEFENDER 1164

// Page 4: the attribute list with its buttons, the arena rewards that
// follow their checks, and the two previews.
#define IDC_SYS4_ELEM_LIST 1074
#define IDC_SYS4_ELEM_NEW 1067
#define IDC_SYS4_ELEM_EDIT 1077
#define IDC_SYS4_ELEM_CLEAR 1069
#define IDC_SYS4_ELEM_COUNT 1070
#define IDC_SYS4_ARENA_EXP 1047
#define IDC_SYS4_ARENA_EXP_RATE 1683
#define IDC_SYS4_ARENA_MONEY 1048
#define IDC_SYS4_ARENA_MONEY_RATE 1685
#define IDC_SYS4_CLEAR_MARK 1691
#define IDC_SYS4_CLEAR_MARK_PREVIEW 1692
#define IDC_SYS4_FORM_BACK 1595
#define IDC_SYS4_FONT 1596
#define IDC_SYS4_FONT_SAMPLE 1628

// Page 5: the effect prediction window, and the title commands drawn from
// "image\GameMode.png".
#define IDC_SYS5_PREDICTION 1470
#define IDC_SYS5_GAMEMODE_IMAGE 1482

// The attribute dialog.
#define IDC_ELEM_NAME 1044
