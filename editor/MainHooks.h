// The one place through which the main window reaches the editors that
// live in their own folders: the three palettes, the stage dialogs, the
// event editor, the world-map editor, the database sheet and test play.
//
// Each editor fills its entries in an install function of its own, which
// InstallEditorHooks (editor/EditorHooks) calls before the main dialog is
// made (a static initialiser would not do: nothing would pull its object
// file out of the editor's library):
//
//   static DLG_CLASS* NewChipPalette(DLG_MAIN* main)
//   {
//       return new (std::nothrow) DLG_CHIP(IDD_CHIP, main, WNDKIND_DIALOG, &g_WindowList);
//   }
//   void InstallChipHooks() { g_MainHooks.lpfnNewChipPalette = NewChipPalette; }
//
// An entry left null makes its command do nothing. The main dialog holds
// every window it opens through a base pointer (DLG_MAIN::m_lpChipDlg and
// its siblings), deletes it through the virtual destructor, and leaves
// every other use of the concrete class to the entries below, which cast
// the pointer back to their own class.
#pragma once

class CTRL_CLASS;
class DLG_CLASS;
class DLG_MAIN;
class cEvent;

struct cMainHooks {
    // ---- palettes (modeless, opened with DLG_CLASS::Create) ----
    // A new palette object, not yet created: DLG_CHIP (dialog 103),
    // DLG_ENEMY (141) and DLG_EVENT (166), parent the main dialog, window
    // kind 1, g_WindowList. Null when there was no memory for it.
    DLG_CLASS* (*lpfnNewChipPalette)(DLG_MAIN* main);
    DLG_CLASS* (*lpfnNewEnemyPalette)(DLG_MAIN* main);
    DLG_CLASS* (*lpfnNewEventPalette)(DLG_MAIN* main);
    // DLG_CHIP::UpdateLayout: the chip palette refits its scroll range to
    // the land count.
    void (*lpfnRefitChipPalette)(DLG_CLASS* chipPalette);
    // The enemy palette's list rebuilt and redrawn from the stage.
    void (*lpfnRefreshEnemyPalette)(DLG_CLASS* enemyPalette);
    // The map's tools on the enemy palette's list: CTRL_LIST_CLASS::
    // OnSelChange once the pen moved placed enemies; SelectOnly of a row
    // (a placed-enemy index), or ClearSelection for -1.
    void (*lpfnEnemyPaletteSelChange)(DLG_CLASS* enemyPalette);
    void (*lpfnEnemyPaletteSelect)(DLG_CLASS* enemyPalette, int row);
    // CTRL_LIST_CLASS<cEvent>::SetClip on the event palette's list: its
    // clipboard becomes one copy of the event.
    void (*lpfnSetEventPaletteClip)(DLG_CLASS* eventPalette, const cEvent& event);

    // ---- modal dialogs (run with DLG_CLASS::DoModal, then deleted) ----
    // DLG_STAGE (144), DLG_GROUPPOS (146), DLG_TESTPLAY (232): parent the
    // main dialog, kind 1, g_WindowList. DLG_EVENT_SET (167) additionally
    // with no calling list and 0; it edits the event that
    // g_StageEditState.m_lpEditEvent points to.
    DLG_CLASS* (*lpfnNewStageDlg)(DLG_MAIN* main);
    DLG_CLASS* (*lpfnNewGroupPosDlg)(DLG_MAIN* main);
    DLG_CLASS* (*lpfnNewEventSetDlg)(DLG_MAIN* main);
    DLG_CLASS* (*lpfnNewTestPlayDlg)(DLG_MAIN* main);
    // The event editor's action list, at which the dialogs it opens are
    // placed (DLG_CLASS::OpenModal); null when it has none.
    CTRL_CLASS* (*lpfnEventSetActionList)(DLG_CLASS* eventSet);

    // ---- test play ----
    // DLG_MAIN::StartTestPlay: finds and starts the game.
    int (*lpfnStartTestPlay)(DLG_MAIN* main);

    // ---- the world-map editor (modeless, DLG_WORLDMAP, dialog 152) ----
    DLG_CLASS* (*lpfnNewWorldMap)(DLG_MAIN* main);
    // Its own minimised flag.
    int* (*lpfnWorldMapMinimized)(DLG_CLASS* worldMap);
    // DLG_WORLDMAP::ShowAll (show 1) or DLG_WORLDMAP::HideAll (show 0).
    void (*lpfnWorldMapShowAll)(DLG_CLASS* worldMap, int show);
    // g_WorldMapEditState chose palette 0 (chips) or 1 (events):
    // DLG_WORLDMAP::UpdatePaletteMenu, UpdatePaletteButtons and
    // OpenChipPalette or OpenEventPalette.
    void (*lpfnWorldMapPaletteChanged)(DLG_CLASS* worldMap, int palette);

    // ---- the database sheet (PROP_DATABASE, in DLG_MAIN::m_lpDatabaseSheet) ----
    // The database command: deletes any sheet, makes a new one (modeless,
    // parent the main dialog) into main->m_lpDatabaseSheet and creates it,
    // telling the author when its size could not be adjusted. The sheet
    // hides and disables the other windows while it is open and gives them
    // back before it goes, or when it could not be made; as it goes it
    // tells DLG_MAIN::OnDatabaseClosed. Returns 1.
    int (*lpfnOpenDatabaseSheet)(DLG_MAIN* main);
    // Deletes the sheet in main->m_lpDatabaseSheet and nulls it.
    void (*lpfnDeleteDatabaseSheet)(DLG_MAIN* main);
    // The editor's close with the sheet open: where it or the skill sheet
    // over it holds changes not yet applied, asks whether to save them. Yes
    // applies and saves them as OK does, No drops them as Cancel does; both
    // close the sheets. 0 when the editor stays open: Cancel, or a save
    // that failed (the sheets stay, with the changes). With no sheet open it
    // asks only about what a failed save left in memory (g_bDatabaseUnsaved):
    // Yes writes every database file, and a file that fails again keeps the
    // editor open.
    int (*lpfnConfirmDatabaseSave)(DLG_MAIN* main);
    // Whether an animation can show: the character- or effect-animation
    // page (8, 9) is in front, or the skill page holds an open skill sheet.
    int (*lpfnDatabaseSheetAnimates)(DLG_MAIN* main);
    // One idle tick: PROP_DATABASE::OnIdle (1), and PROP_DBSKILL::OnIdle
    // (1) while the skill sheet is open.
    void (*lpfnDatabaseSheetIdle)(DLG_MAIN* main);

    // ---- start-up ----
    // MakeSkillCsvColumns into g_SkillCsvColumns.
    void (*lpfnMakeSkillCsvColumns)();
};

extern cMainHooks g_MainHooks;
