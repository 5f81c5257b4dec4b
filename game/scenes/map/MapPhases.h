// What the player's phases of the map scene share: the input of the frame,
// the system sounds they play and the cursor sound of a move.
#pragma once

#include "game/GameGlobals.h"
#include "game/Scene.h"
#include "game/gfx/Input.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/shared/BattleHooks.h"

// The heal sound of the map's skill and stock commands and the enemies' heals.
const int SE_MAP_HEAL = 16;

// Commands of the system's unit command list by number; phase 11 + n runs
// command n.
enum UNIT_COMMAND {
    UNITCMD_SPECIAL = 0,
    UNITCMD_BATTLE = 1,
    UNITCMD_WAIT = 2,
    UNITCMD_EQUIP = 3,
    UNITCMD_SKILL = 4,
    UNITCMD_STOCK = 5,
};

// What an enemy does once it has moved (m_nEnemyActKind).
enum ENEMY_ACTION { ENEMYACT_WAIT = 0, ENEMYACT_BATTLE = 1, ENEMYACT_HEAL = 2 };

// The rows a unit's skill or stock list over the map shows at most.
const int UNIT_LIST_ROWS = 10;
// The top of those lists: below the unit's status window, lower by a row
// for every line of the unit's description.
int UnitListTop(const cChara& unit);

// The axes PlayMapCursorSE sounds for.
enum { AXIS_HORIZONTAL = 1, AXIS_VERTICAL = 2, AXIS_BOTH = 3 };

inline INPUT_CLASS& MapInput() { return g_Input.At(0); }
inline bool MapPressed(int button) { return (MapInput().m_wButton & button) != 0; }
// The game window plays it once the scene is built in; natively nothing.
inline void PlayMapSE(int n) { PlayBattleSE(n); }
// The cursor sound when the frame's directions move along the axes.
void PlayMapCursorSE(int axes);

// The rules window's rows, 16 pixels each from its top + 32: the row of
// condition i (0 to 3) of list 0 (victory), 1 (defeat) or 2 (other), whose
// heading stands a row above its first; the window's last line after them.
const int RULES_ROW_COUNT = 18;
int RuleRow(int list, int i);

// Z on a command menu's row: the decide sound and true for a command the
// menu has a phase for (0 to last); the refusal sound and false for any
// other, such as one a list longer than the menu (a damaged file) holds.
bool AcceptMenuCommand(int command, int last);

// X on a menu or a map cursor: the cancel sound, the cursor's record gone
// and the phase from its start; false when X is not pressed.
bool CancelToPhase(cMapScene& map, int phase);

// The x of a two-choice window: centred by its widest line.
int TwoChoiceX(const STRING_CLASS& text);
// The top cursor record zeroed and put on the second row ("do not").
void OpenTwoChoice();

// Back from a command's list or target to the unit command menu: the record
// above the menu's goes, and the camera returns to the cell the unit moved
// to, kept below the menu's record.
void BackToUnitCommands(cMapScene& map);
// The same once the record above the menu's has gone already.
void ReturnToUnitCommands(cMapScene& map);

// The slot under the list cursor in the unit's group; null on a row the
// group does not have.
cAcqSkill* SlotAtCursor(cChara* unit, int group);

// A list of the groups shown in the automatic battle's map lists, opened on
// the equipped slot when its group is shown there, with at most rowsAbove
// rows above it; else on the first row of the first such group. False when
// no group is shown there.
bool OpenEquippedSlotList(cMapScene& map, int rowsAbove);

// The lines of a unit's description: none for an empty text, one more per
// break. The unit's skill list starts that many lines lower.
int CountLines(const STRING_CLASS& text);
