// The game's pictures: one array of surfaces indexed like a fixed table of
// image descriptions, and the lists of entries that start-up and each scene
// load. Start-up loads its list once; a scene loads its own list when it is
// set up and releases it when it is deleted.
#pragma once

#include "game/gfx/DDTypes.h"

enum {
    IMAGE_COUNT = 67,
    STARTUP_IMAGE_COUNT = 49,
    CHARA_SHEET_COUNT = 8,
};

// Entries of g_ImageTable that the game addresses by name.
enum IMAGE_ID {
    IMG_PALETTE = 0,
    IMG_DEBUG = 1,
    IMG_BACK_WORLDMAP = 2,      // background slots: the scene puts a file name in first
    IMG_BACK_WORLDMAPMENU = 3,
    IMG_BACK_STAGEMAP = 4,
    IMG_BACK_BATTLE = 5,
    IMG_LOADING = 6,
    IMG_WINDOW = 7,             // the window skin, recoloured from IMG_WINDOW_SOURCE
    IMG_WINDOW_SOURCE = 8,
    IMG_TITLE = 9,
    IMG_GAMEMODE = 10,
    IMG_SYMBOL = 11,
    IMG_ACCESSORY = 12,
    IMG_CHARACTER = 13,         // sheet k at 13 + 2k, its mirrored twin at 14 + 2k
    IMG_CHARACTER_COLOR = 29,   // colour sheet k at 29 + 2k, its twin at 30 + 2k
    IMG_WORLDMAPCHIP = 45,
    IMG_WORLDEVENT = 46,
    IMG_WORLDBACK = 47,
    IMG_MAPCHIP = 48,
    IMG_MAPCHARA = 49,
    IMG_MAPCHARA_ACTED = 50,
    IMG_EVENT = 51,
    IMG_TIME = 52,
    IMG_EFFECT = 53,            // Effect1 to Effect8 at 53 to 60
    IMG_BATTLE_WORK = 61,
    IMG_NUMBER = 62,
    IMG_NUMBER_B = 63,
    IMG_WORD = 64,
    IMG_BACK_GRASS = 65,
    IMG_WORLDMAP_WORK = 66,
};

// The surface holds a picture (a failed or optional load leaves none).
inline bool HasPicture(const SD& sd) { return sd.lpDT || sd.lpDDPart; }

inline int CharaSheetImage(int sheet) { return IMG_CHARACTER + 2 * sheet; }
inline int CharaColorImage(int sheet) { return IMG_CHARACTER_COLOR + 2 * sheet; }

// Read-only after start-up, except the file names of the background slots.
extern IMAGE_INFO g_ImageTable[IMAGE_COUNT];
extern SD g_Surfaces[IMAGE_COUNT];
// The work surfaces a menu scene draws its windows into, with their image
// entries; the scene that builds them releases them.
extern VECTOR_CLASS<SD> g_SceneSurfaces;
extern VECTOR_CLASS<IMAGE_INFO> g_SceneImages;
// Releases the scene work surfaces and empties both lists.
void ReleaseSceneSurfaces();

extern const int g_StartupImageList[STARTUP_IMAGE_COUNT];
extern const int g_TitleImageList[2];
extern const int g_WorldMapImageList[4];
extern const int g_ReadyImageList[1];
extern const int g_MapImageList[3];
extern const int g_BattleImageList[3];
