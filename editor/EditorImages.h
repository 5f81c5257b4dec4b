// The editor's pictures: one drawing surface per entry of its image table
// (g_ImageTable), loaded with the project, and the four overviews composed
// from the sheets so that one cell shows the first frame of one graphic.
#pragma once

#include "common/Picture.h"
#include "model/Globals.h"

// Entries of the image table and of g_ImageSurfaces.
enum EDITOR_IMAGE {
    MAPCHIP_IMAGE = 0,
    MAPCHARA_IMAGE = 1,          // the characters as the map shows them
    CHARACTER_IMAGE = 2,         // Character1 to Character8: 2 to 9
    CHARACTER_COLOR_IMAGE = 10,  // their colour masks: 10 to 17
    EVENT_IMAGE = 18,
    WORLD_BACK_IMAGE = 19,       // the world map's background, named by the world map
    WORLD_CHIP_IMAGE = 20,
    WORLD_EVENT_IMAGE = 21,      // world events: rows of 32, column 0 numbered, column 1 not
    SYMBOL_IMAGE = 22,
    EFFECT_IMAGE = 23,           // Effect1 to Effect8: 23 to 30
    ACCESSORY_IMAGE = 31,
    CHARACTER_OVERVIEW_IMAGE = 32,
    EFFECT_OVERVIEW_IMAGE = 33,
    MAPCHIP_OVERVIEW_IMAGE = 34,
    EVENT_OVERVIEW_IMAGE = 35,
    CHARACTER_WORK_IMAGE = 36,
    EFFECT_WORK_IMAGE = 37,
};
enum { CHARACTER_SHEET_COUNT = 8, EFFECT_SHEET_COUNT = 8 };

// The world-map background into the table's entry. 0 when the path is empty
// or does not fit the entry's name field (the entry then keeps its old name
// and the background is left empty).
int SetWorldBackPicture(const char* path);

#ifdef _WIN32
// g_ImageSurfaces, one surface per entry of the table, is defined with the
// project globals (model/Globals.h).

// Every picture of the table in index order, then the overviews; the
// picture step of the project load (LoadDatabase). 0 after the messages when
// a required picture cannot be loaded; a background that cannot be loaded is
// passed over.
int LoadEditorImages();
#endif
