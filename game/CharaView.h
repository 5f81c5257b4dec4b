// How a character is shown: its 32 x 32 sprite on the map board and in the
// party lists, its class picture and its status window. The places, cells
// and texts are computed here; CharaView_w32.cpp draws them.
#pragma once

#include <string>
#include <vector>

#include "model/Chara.h"

// Cells of the map-character sheet and the marks of the system image.
const int MAPCHARA_CELL = 32;
const int MAPCHARA_ROWS = 20;
const int HPBAR_WIDTH = 30;
const int HPBAR_X = 64;       // the bar's frame and fills in the system image
const int HPBAR_FRAME_ROW = 96;
const int HPBAR_FILL_ROW = 97;
const int HPBAR_LOW_ROW = 98;

// Set by the preparation scene while its training phase runs: the status
// window then shows a character's arena text.
extern int g_bTrainingStatusText;

// The sheet (a g_Surfaces index) and the cell corner of the character's
// sprite; false when the character has no sprite (empty or defeated).
bool MapCharaCell(const cChara& chara, int useState, int* image, int* sx, int* sy);
// The HP bar's fill: its width and the row it is taken from; false when the
// maximum is not above 0 (no bar).
bool HpBarFill(int now, int max, int* width, int* row);

// A format with a digit count (" %%%dd" and the like), the count bounded to
// what a formatted number can use so no text passes its buffer.
std::string DigitFormat(const char* pattern, int digits);
int BoundedDigits(int digits);

// One row of the status window: a parameter description and its value.
struct STATUS_ROW {
    int desc;
    int value;
};
// The rating rows beside the class picture: arena level, growth rating and
// sense total, each when shown and above 0.
std::vector<STATUS_ROW> StatusRatingRows(const cChara& chara);
// Level, experience and the class value, each when shown.
std::vector<STATUS_ROW> StatusLevelRows(const cChara& chara);
// The parameters 0 to 8 that are shown.
std::vector<int> StatusParamRows();
// The largest character count among the descriptions' names.
int WidestDescName(const std::vector<STATUS_ROW>& rows);
// The text of a parameter row after its name.
std::string StatusParamValue(const cChara& chara, int param, int showBase);
// The text window under the status window: the arena text in the training
// phase when it has one, else the description; empty for none.
const STRING_CLASS& StatusNoteText(const cChara& chara);
// The equip line of the automatic battle: whether it is drawn, its group and
// slot, and the attack text ("" when the skill hides it or is no attack).
bool StatusEquipLine(const cChara& chara, int* group, int* slot, std::string* attack);
