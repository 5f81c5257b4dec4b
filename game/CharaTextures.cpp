/*
 * Holds the class strip textures and maps a class picture number to its sheet image and strip row.
 */
#include "game/CharaTextures.h"

#include "game/ImageTable.h"

VECTOR_CLASS<SD> g_CharaTextures;
VECTOR_CLASS<IMAGE_INFO> g_CharaTextureInfo;

bool CharaStripOf(int picture, int* sheetImage, int* strip)
{
    if (picture < 0 || picture >= CHARA_PICTURE_COUNT) return false;
    *sheetImage = CharaSheetImage(picture / CHARA_STRIPS_PER_SHEET);
    *strip = picture % CHARA_STRIPS_PER_SHEET;
    return true;
}
