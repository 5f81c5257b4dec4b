#include "game/scenes/ArenaBattle.h"

cArenaBattle g_ArenaBattle;
