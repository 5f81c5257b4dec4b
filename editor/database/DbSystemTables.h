// Which control of the system pages edits which command, term, parameter
// and "System.ini" key of the system settings. The command lists and the
// term list keep their lengths and order for good (the game acts on a
// command's position in its list), so each row here names one entry of
// them once and for all; the pages bind their rows by walking these tables.
// Pure.
#pragma once

#include <vector>

#include "editor/resources/DatabaseSystemIds.h"
#include "model/System.h"

// One command: the check box of its on/off flag and the edit of its name.
struct cCmdRowIds {
    unsigned short check;
    unsigned short edit;
};

// A command list as its page shows it, every command of the list in order.
struct cCmdListIds {
    VECTOR_CLASS<cCmd> cSystem::*list;
    int page;              // system page, 5 to 9
    int nameLimit;         // in displayed characters
    int nameFollowsCheck;  // a command switched off cannot be renamed
    std::vector<cCmdRowIds> rows;
};
const int SYSTEM_CMD_LIST_COUNT = 16;
extern const cCmdListIds g_SystemCmdIds[SYSTEM_CMD_LIST_COUNT];

// The edit of one term on its page.
struct cTermIds {
    int term;
    int page;
    unsigned short edit;
    int limit;  // displayed characters
};
extern const cTermIds g_SystemTermIds[SYSTEM_TEXT_COUNT];

// Page 5's rows of the character parameters: show check, name edit and, on
// the first nine, the edit of the upper limit with its up-down (0: none).
struct cParamRowIds {
    unsigned short show;
    unsigned short name;
    unsigned short max;
    unsigned short maxSpin;
    int nameLimit;
};
extern const cParamRowIds g_SystemParamIds[SYSTEM_PARAM_COUNT];

// Page 5's effect prediction: the window's check, and per row of the window
// the check of the row and the edit of its term.
const int SYSTEM_PREDICTION_ROWS = 4;
extern const cCmdRowIds g_SystemPredictionIds[SYSTEM_PREDICTION_ROWS];

// Page 9's rows of "System.ini": the key edit and the default-value edit
// with its up-down.
struct cIniRowIds {
    unsigned short key;
    unsigned short value;
    unsigned short valueSpin;
};
extern const cIniRowIds g_SystemIniIds[SYSTEM_INI_COUNT];
