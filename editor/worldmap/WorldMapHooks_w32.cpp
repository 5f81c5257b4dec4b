/*
 * Fills in the main window's hook table with the world-map editor's functions, so the main window
 * can create the editor, read its minimized flag, show or hide its window group, and follow
 * palette changes without calling the dialog class directly. InstallWorldMapHooks must run before
 * the main window uses these entries.
 */
#include "editor/worldmap/WorldMapHooks.h"

#include <new>

#include "common/View.h"
#include "editor/DlgMain.h"
#include "editor/MainHooks.h"
#include "editor/ViewMain.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/worldmap/DlgWorldMap.h"

namespace {

DLG_CLASS* NewWorldMap(DLG_MAIN* main)
{
    return new (std::nothrow) DLG_WORLDMAP(IDD_WORLDMAP, main, WNDKIND_DIALOG, &g_WindowList);
}

// Returns a pointer into the dialog's own flag, so the caller reads and writes it in place.
int* WorldMapMinimized(DLG_CLASS* worldMap) { return &static_cast<DLG_WORLDMAP*>(worldMap)->m_bMinimized; }

void WorldMapShowAll(DLG_CLASS* worldMap, int show)
{
    if (worldMap) worldMap->ShowGroup(show);
}

void WorldMapPaletteChanged(DLG_CLASS* worldMap, int palette)
{
    DLG_WORLDMAP* dlg = static_cast<DLG_WORLDMAP*>(worldMap);
    dlg->UpdatePaletteMenu();
    dlg->UpdatePaletteButtons();
    // The menu checks and toolbar buttons are updated first, then the matching palette dialog is
    // opened. Palettes other than 0 and 1 open nothing.
    if (palette == 0) dlg->OpenChipPalette();
    if (palette == 1) dlg->OpenEventPalette();
}

}  // namespace

void InstallWorldMapHooks()
{
    g_MainHooks.lpfnNewWorldMap = NewWorldMap;
    g_MainHooks.lpfnWorldMapMinimized = WorldMapMinimized;
    g_MainHooks.lpfnWorldMapShowAll = WorldMapShowAll;
    g_MainHooks.lpfnWorldMapPaletteChanged = WorldMapPaletteChanged;
}
