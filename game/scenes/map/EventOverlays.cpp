/*
 * Holds the two parallel global lists of overlay surfaces and image entries, and puts a new pair
 * into both lists at the same place.
 */
#include "game/scenes/map/EventOverlays.h"

#include <iterator>

LIST_CLASS<SD> g_PictureSurfaces;
LIST_CLASS<IMAGE_INFO> g_PictureImages;

SD* InsertOverlaySurface(int insert, int index, const IMAGE_INFO& image)
{
    // Both lists stay parallel: a position past either end appends.
    const bool inside = insert && index >= 0 && index < g_PictureSurfaces.Count() && index < g_PictureImages.Count();
    auto surface = inside ? std::next(g_PictureSurfaces.begin(), index) : g_PictureSurfaces.end();
    auto info = inside ? std::next(g_PictureImages.begin(), index) : g_PictureImages.end();
    g_PictureImages.insert(info, image);
    // The pointer is to the element held in the list, the one the caller fills in.
    return &*g_PictureSurfaces.insert(surface, SD());
}
