// What the player's phases of the map scene share: the input of the frame,
// the system sounds they play and the cursor sound of a move.
#pragma once

#include "game/GameGlobals.h"
#include "game/Scene.h"
#include "game/gfx/Input.h"
#include "game/scenes/BattleHooks.h"
#include "game/scenes/MapScene.h"

// The axes PlayMapCursorSE sounds for.
enum { AXIS_HORIZONTAL = 1, AXIS_VERTICAL = 2, AXIS_BOTH = 3 };

inline INPUT_CLASS& MapInput() { return g_Input.At(0); }
inline bool MapPressed(int button) { return (MapInput().m_wButton & button) != 0; }
// The game window plays it once the scene is built in; natively nothing.
inline void PlayMapSE(int n) { PlayBattleSE(n); }
// The cursor sound when the frame's directions move along the axes.
void PlayMapCursorSE(int axes);

// The x of a two-choice window: centred by its widest line.
int TwoChoiceX(const STRING_CLASS& text);
// The top cursor record zeroed and put on the second row ("do not").
void OpenTwoChoice();
