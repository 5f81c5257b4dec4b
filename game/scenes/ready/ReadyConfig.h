// The settings the preparation scene's configuration changes: the
// difficulty and the window frame's hue, brightness and transparency, all
// held by the party and so saved with it.
#pragma once

class cParty;

enum CONFIG_ITEM {
    CONFIG_DIFFICULTY = 0,
    CONFIG_HUE = 1,
    CONFIG_BRIGHTNESS = 2,
    CONFIG_TRANSPARENCY = 3,
    CONFIG_BACK = 4,
};

struct CONFIG_VALUE {
    int* lpValue = nullptr;
    int nMin = 0;
    int nMax = 0;
};

// The value an item edits and its bounds; no value for another number.
CONFIG_VALUE ConfigValueOf(int item, cParty& party);
// The edit a frame's directions make, each tested on its own: up +1,
// down -1, right +10, left -10, wrapping at the bounds. Returns whether a
// direction was held.
bool StepConfigValue(const CONFIG_VALUE& value, unsigned short dir);

struct CONFIG_STATE {
    int nItem = 0;
    CONFIG_VALUE value;
    int nBefore = 0;
};
extern CONFIG_STATE g_ConfigState;

struct SD;
// The configuration menu with each switched-on item's current value.
void DrawConfigWindow(SD* surface, int x, int y);
