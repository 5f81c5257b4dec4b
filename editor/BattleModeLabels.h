// The battle modes by value, ended by an empty string: the first start's
// choice and the system page offer them.
#pragma once

extern const char* const g_BattleModeLabels[];
