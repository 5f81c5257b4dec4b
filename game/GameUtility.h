// Small operations the game's scenes share: the stage file's load, the cell
// index and land of a stage cell, cells in cell lists, the rule-target test, the 16 x 16 icons,
// the vertical command menus, the land information box, the message of a
// player's file that could not be written, and the numeric and text helpers
// of the menus. They hold no state.
#pragma once

#include <string>

#include "common/Serial.h"
#include "model/Point.h"

struct SD;
struct CURSOR_MEMORY;
class cCmd;
class cEndCond;
class cLand;

// g_Stage from a stage file: 1, or the player's error box and 0, g_Stage
// then left as it was.
int LoadStageFile(const char* path);
void StageFileErrorBox(const char* path);

// The stage's cell index of (x, y): x clamped into the stage's width; a
// negative y gives the clamped x itself; y capped at the last row.
int GetMapIndex(int x, int y);
int GetMapIndexOfPoint(const cPoint& point);
// The same for the point a record's first member refers to.
int GetMapIndexOfPointRef(const cPoint* point);
// The land number of the stage's cell (guarded access).
int GetMapChipAt(int x, int y);
int GetMapChipAtPointRef(const cPoint* point);

// 1 when the list holds an entry with equal x and y, else 0.
int IsPointInList(const cPoint& point, const VECTOR_CLASS<cPoint>& list);
int IsXYInList(int x, int y, const VECTOR_CLASS<cPoint>& list);

// Non-zero when the end condition can show a target on the map.
int HasCondTarget(const cEndCond& cond);

// 16 x 16 icons, 32 to a row of the symbol sheet.
const int ICON_SIZE = 16;
const int ICONS_PER_ROW = 32;
// The source corner of icon n on the sheet (column and row truncated toward
// zero).
void IconSource(int n, int* sx, int* sy);
// Whether a w x h cell at (sx, sy) lies wholly inside a sheet of the given
// size: numbers from a project that pick a cell outside draw nothing.
bool CellInSheet(int sx, int sy, int w, int h, int sheetWidth, int sheetHeight);
// Icon n at (x, y) with transparency; nothing for a cell outside the sheet.
void DrawIcon16(SD* target, int x, int y, int n);

// Command menus: a cell is 16 pixels wide whatever the character.
const int MENU_CELL = 16;
// The largest character count among the switched-on names.
int CmdListWidthChars(const VECTOR_CLASS<cCmd>& list);
// The rows a menu draws: the switched-on commands, at most maxRows when
// maxRows is above 0.
int CmdListRows(const VECTOR_CLASS<cCmd>& list, int maxRows);
// The command numbers of the rows drawn: from position top on, one per row.
VECTOR_CLASS<int> CmdListRowNumbers(const VECTOR_CLASS<cCmd>& list, int maxRows, int top);
// The left edge that centres the menu on x; x when nothing is switched on.
int GetCmdListLeft(int x, const VECTOR_CLASS<cCmd>& list);
// The menu's window box (frame non-zero) and the names of the switched-on
// commands from position top on, with the 16-pixel font; the caller draws
// the cursor. Returns the rows drawn.
int DrawCmdList(SD* target, int x, int y, const VECTOR_CLASS<cCmd>& list, int frame, int maxRows, int top);

// What the land information box shows: with the header, the land's name and
// its movement cost (or the no-entry term) on the first line.
std::string LandInfoText(const cLand& land, int header);
void DrawLandInfoText(const cLand& land, SD* target, int x, int y, int header);

// A file of the player's that could not be written (a save slot, the
// options): the refusal sound now, and the words its message shows.
std::string TellUnwrittenFile(const char* path);
// The message's window, centred over the screen the phase has drawn.
void DrawUnwrittenFileMessage(SD* target, const char* text);
// Whether this frame's buttons close the message (Z or X, with the decide
// sound).
bool UnwrittenFileMessageClosed(unsigned short buttons);

// *value + delta; below min gives max and above max gives min. Stored and
// returned.
int AddWrap(int* value, int delta, int min, int max);
double AddWrapDouble(double* value, double delta, double min, double max);
int CountMessageCharsStr(const STRING_CLASS& text);
// The largest visible character count of the text's lines; 0 for none.
int CountMaxLineChars(const STRING_CLASS& text);

// The index of a cell of an 8-column grid (the roster, the chip sheets).
int GridIndex(const CURSOR_MEMORY& cursor);
int GridIndexAt(int column, int row);
// The record's column and row put on the cell of the index; its pixels are
// left for the next move to place.
void SetGridCell(CURSOR_MEMORY& cursor, int index);
// Both records name the same column and row.
bool SameCell(const CURSOR_MEMORY& a, const CURSOR_MEMORY& b);
