// The pictures derived from loaded ones: the window skin in the party's
// window colour, the darkened map-character sheet of units that have acted,
// and one coloured strip (with a mirrored twin) per character class.
#pragma once

#include "common/Containers.h"
#include "game/gfx/DDTypes.h"

class cParty;

const int CHARA_STRIPS_PER_SHEET = 20;
const int CHARA_STRIP_HEIGHT = 48;
const int CHARA_FRAME_WIDTH = 48;
const int CHARA_PICTURE_COUNT = 160;  // eight sheets of twenty strips

// The sheet (its g_Surfaces index) and the strip of a class picture number;
// false for a number past the eight sheets.
bool CharaStripOf(int picture, int* sheetImage, int* strip);

// Two per class in class order: entry 2c the class's strip, 2c + 1 its twin.
extern VECTOR_CLASS<SD> g_CharaTextures;
extern VECTOR_CLASS<IMAGE_INFO> g_CharaTextureInfo;

void RecolorWindowImage(const cParty& party, int height);
void ApplyWindowColor(const cParty& party);
void MakeActedCharaSheet(SD* target);
void BuildCharaTextures();
void ReleaseCharaTextures();
// After the display lost its surfaces: the strips are built again when any
// of them came back without its picture.
void RebuildLostCharaTextures();
