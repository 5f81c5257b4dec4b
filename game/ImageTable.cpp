#include "game/ImageTable.h"

// Fields: file name, transparent, memory kind, texture memory type, exact
// size, load value, optional, mirror cell width, mirror off, width, height.
#define IMAGE(name, transparent, memory, exact, optional, mirror) \
    {name, transparent, memory, 0, exact, 0, optional, mirror, 0, 0, 0}
#define EMPTY_IMAGE(transparent, memory, width, height) {"E", transparent, memory, 0, 0, 0, 0, 0, 0, width, height}
// A character sheet and its mirrored twin, which takes the sheet's size and
// draws the sheet's picture with every 48-pixel frame flipped.
#define CHARA_SHEET(name, optional) IMAGE(name, 1, 1, 0, optional, 0), IMAGE(name, 1, 1, 1, optional, 48)

// clang-format off
IMAGE_INFO g_ImageTable[IMAGE_COUNT] = {
    IMAGE("image\\Palette.bmp", 0, 1, 0, 0, 0),
    IMAGE("image\\Debug.*", 1, 0, 0, 1, 0),
    IMAGE("image\\Back_WorldMap.*", 1, 0, 0, 1, 0),
    IMAGE("image\\Back_WorldMapMenu.*", 1, 0, 0, 1, 0),
    IMAGE("image\\Back_StageMap.*", 1, 0, 0, 1, 0),
    IMAGE("image\\Back_Battle.*", 1, 0, 0, 1, 0),
    IMAGE("image\\Loading.*", 1, 0, 0, 1, 0),
    EMPTY_IMAGE(0, 0, 640, 480),
    IMAGE("image\\Window.*", 0, 0, 0, 0, 0),
    IMAGE("image\\Title.*", 0, 0, 0, 0, 0),
    IMAGE("image\\GameMode.*", 1, 0, 0, 0, 0),
    IMAGE("image\\Symbol.*", 1, 0, 0, 0, 0),
    IMAGE("image\\Accessory.*", 1, 0, 0, 0, 0),
    CHARA_SHEET("image\\Character1.*", 0),
    CHARA_SHEET("image\\Character2.*", 1),
    CHARA_SHEET("image\\Character3.*", 1),
    CHARA_SHEET("image\\Character4.*", 1),
    CHARA_SHEET("image\\Character5.*", 1),
    CHARA_SHEET("image\\Character6.*", 1),
    CHARA_SHEET("image\\Character7.*", 1),
    CHARA_SHEET("image\\Character8.*", 1),
    CHARA_SHEET("image\\Character1_color.*", 1),
    CHARA_SHEET("image\\Character2_color.*", 1),
    CHARA_SHEET("image\\Character3_color.*", 1),
    CHARA_SHEET("image\\Character4_color.*", 1),
    CHARA_SHEET("image\\Character5_color.*", 1),
    CHARA_SHEET("image\\Character6_color.*", 1),
    CHARA_SHEET("image\\Character7_color.*", 1),
    CHARA_SHEET("image\\Character8_color.*", 1),
    IMAGE("image\\WorldMapChip.*", 1, 0, 0, 0, 0),
    IMAGE("image\\WorldEvent.*", 1, 1, 0, 0, 0),
    IMAGE("image\\WorldBack.*", 0, 1, 0, 1, 0),
    IMAGE("image\\MapChip.*", 0, 0, 0, 0, 0),
    IMAGE("image\\MapChara.*", 1, 0, 0, 0, 0),
    EMPTY_IMAGE(1, 1, 512, 640),
    IMAGE("image\\Event.*", 1, 0, 0, 0, 0),
    IMAGE("image\\Time.*", 0, 0, 0, 0, 0),
    IMAGE("image\\Effect1.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect2.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect3.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect4.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect5.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect6.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect7.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Effect8.*", 1, 1, 0, 0, 0),
    EMPTY_IMAGE(1, 1, 1024, 512),
    IMAGE("image\\Number.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Number_b.*", 1, 1, 0, 0, 0),
    IMAGE("image\\Word.*", 1, 0, 0, 0, 0),
    IMAGE("image\\back\\Back_Grass.*", 0, 0, 0, 0, 0),
    EMPTY_IMAGE(0, 0, 640, 480),
};

// The loading picture is in the list although start-up loads and shows it
// first: the list reloads it with the rest.
const int g_StartupImageList[STARTUP_IMAGE_COUNT] = {
    49, 50,
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
    53, 54, 55, 56, 57, 58, 59, 60,
    12, 11, 6, 7, 8, 63, 1,
};
// clang-format on

const int g_TitleImageList[2] = {9, 10};
const int g_WorldMapImageList[4] = {47, 45, 46, 66};
const int g_ReadyImageList[1] = {48};
const int g_MapImageList[3] = {48, 51, 64};
const int g_BattleImageList[3] = {52, 61, 62};

SD g_Surfaces[IMAGE_COUNT];
VECTOR_CLASS<SD> g_SceneSurfaces;
VECTOR_CLASS<IMAGE_INFO> g_SceneImages;
