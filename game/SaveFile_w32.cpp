/*
 * Draws the save list by asking LayoutSaveFileList for its items and rendering them in order with
 * the text font. Window items become font windows, line items become fills in
 * SAVE_LIST_LINE_COLOR, and text items become font text, so the layout rules stay in the shared
 * code.
 */
#include "game/SaveFile.h"

#include <windows.h>

#include "game/GameFonts.h"
#include "game/gfx/DDLayer.h"

void DrawSaveFileList(SD* surface, int x, int y, const VECTOR_CLASS<cSaveFileInfo>& list, int first, int rows)
{
    std::vector<SAVE_LIST_ITEM> items;
    LayoutSaveFileList(items, x, y, list, first, rows);
    Font& font = g_Fonts[FONT_TEXT];
    for (const SAVE_LIST_ITEM& item : items) {
        switch (item.nKind) {
        case SAVE_LIST_WINDOW: font.DrawWindow(surface, item.x, item.y, item.w, item.h); break;
        case SAVE_LIST_LINE: DDFillRect(surface, item.x, item.y, item.w, item.h, SAVE_LIST_LINE_COLOR); break;
        case SAVE_LIST_TEXT: font.Draw(surface, item.x, item.y, item.text.c_str()); break;
        }
    }
}
