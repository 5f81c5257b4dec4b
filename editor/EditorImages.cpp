/*
 * Copies a world-map background path, terminator included, into the image table's fixed name
 * field; empty or overlong paths are refused.
 */
#include "editor/EditorImages.h"

#include <cstring>

int SetWorldBackPicture(const char* path)
{
    if (!path || !*path) return 0;
    PICTURE_INFO& entry = g_ImageTable[WORLD_BACK_IMAGE];
    const size_t length = std::strlen(path);
    if (length >= sizeof(entry.szFileName)) return 0;
    std::memcpy(entry.szFileName, path, length + 1);
    return 1;
}
