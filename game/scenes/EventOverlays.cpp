/*
 * Both picture lists are globals that start empty.
 */
#include "game/scenes/EventOverlays.h"

LIST_CLASS<SD> g_PictureSurfaces;
LIST_CLASS<IMAGE_INFO> g_PictureImages;
