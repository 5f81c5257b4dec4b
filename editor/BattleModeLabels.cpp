/*
 * The index of a label is the stored mode value; the empty last entry is the end mark that loops
 * test with [0].
 */
#include "editor/BattleModeLabels.h"

const char* const g_BattleModeLabels[] = {
    "マニュアル（戦闘で戦闘コマンドを選択）",
    "オート（マップで戦闘コマンドを選択）",
    "",
};
