// Resource and control ids of the database pages for compatibility types,
// help texts, pictures, sound effects, backgrounds, music and party
// variables, and of their two sub-dialogs.
#pragma once

#include "editor/resources/DatabaseIds.h"

#define IDD_INFL 228
#define IDD_TEXT 231

// Shared by the pages with a file: its path, the name-from-file box, the
// browse and play buttons.
#define IDC_MEDIA_SAMENAME 1035
#define IDC_MEDIA_PATH 1045
#define IDC_MEDIA_BROWSE 1379
#define IDC_MEDIA_PLAY 1133

// The compatibility-type page.
#define IDC_COMPAT_LIST 1640
#define IDC_COMPAT_CATEG_SYMBOL 1661
#define IDC_COMPAT_SYMBOL 1662
#define IDC_COMPAT_SYMBOL_PREVIEW 1663
#define IDC_COMPAT_INFL_LIST 1638
#define IDC_COMPAT_INFL_INSERT 1635
#define IDC_COMPAT_INFL_EDIT 1636
#define IDC_COMPAT_INFL_DELETE 1637

// The influence dialog.
#define IDC_INFL_TARGET 1309
#define IDC_INFL_KIND 1310
#define IDC_INFL_OP 1308
#define IDC_INFL_VALUE 11083
#define IDC_INFL_VALUE_SPIN 11082

// The help page and the body-text dialog.
#define IDC_HELP_LIST 1658
#define IDC_HELP_PARENT 1651
#define IDC_HELP_TITLE 1045
#define IDC_HELP_TEXT_LIST 1653
#define IDC_HELP_TEXT_INSERT 1654
#define IDC_HELP_TEXT_EDIT 1655
#define IDC_HELP_TEXT_DELETE 1656
#define IDC_SYMBOL_LOOKUP 1068
#define IDC_SYMBOL_LOOKUP_PREVIEW 1069
#define IDC_TEXT_BODY 1223

// The picture, sound-effect, background and music pages.
#define IDC_PICTURE_LIST 1575
#define IDC_SOUND_LIST 1380
#define IDC_BACK_LIST 1601
#define IDC_BACK_TYPE 1596
#define IDC_BACK_CHIP_W 1602
#define IDC_BACK_CHIP_W_SPIN 1603
#define IDC_BACK_CHIP_H 1604
#define IDC_BACK_CHIP_H_SPIN 1605
#define IDC_BACK_RED 1164
#define IDC_BACK_RED_SPIN 1165
#define IDC_BACK_GREEN 1166
#define IDC_BACK_GREEN_SPIN 1167
#define IDC_BACK_BLUE 1168
#define IDC_BACK_BLUE_SPIN 1169
#define IDC_BACK_SCROLL_X 1597
#define IDC_BACK_SCROLL_X_SPIN 1598
#define IDC_BACK_SCROLL_Y 1599
#define IDC_BACK_SCROLL_Y_SPIN 1600
#define IDC_BACK_SWATCH 1528
#define IDC_BGM_LIST 1381
#define IDC_BGM_VOLUME 1642
#define IDC_BGM_VOLUME_EDIT 1641

// The party-variable page.
#define IDC_PTVAL_LIST 1387
#define IDC_PTVAL_GVAL 1309
#define IDC_PTVAL_RENAME 1250
#define IDC_PTVAL_MIN 1421
#define IDC_PTVAL_MIN_SPIN 1422
#define IDC_PTVAL_MAX 1423
#define IDC_PTVAL_MAX_SPIN 1424
#define IDC_PTVAL_UNIT 1385
#define IDC_PTVAL_SHOW_STATUS 1425
#define IDC_PTVAL_SHOW_SAVE 1426
