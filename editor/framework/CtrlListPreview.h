// Listening to the sound effect or the music chosen in a combo box of the
// database pages.
#pragma once

#include <windows.h>

#include "common/BgmPlay.h"
#include "common/MciSound.h"
#include "editor/framework/CtrlCombo.h"

// The editor's interface-sound table and music manager, set at start-up;
// while null nothing is played (as with the sound table switched off).
void SetListPreviewPlayers(cMciSound* sounds, cBgmPlay* music);

// 1 played; 0 for entry "なし", an entry past the list, or a file that
// could not be played (then "読み込み失敗！" is shown).
int PlaySelectedSound(VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& combos, unsigned short id);
int PlaySelectedBgm(VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& combos, unsigned short id);
// Ends a music preview (nothing while no music manager is set).
void StopPreviewBgm();
