// The editor's own global objects, in the order they are built before the
// main function (and destroyed, in reverse, after it): the window registry
// outlives the frame object, whose destruction still deletes the main
// dialog held in it.
#include "common/AnimPlayer.h"
#include "common/BgmPlay.h"
#include "editor/EditorApp.h"
#include "editor/ViewMain.h"
#include "editor/database/CsvColumn.h"

cEditorApp g_EditorApp;
cWindowList g_WindowList;
VIEW_MAIN g_ViewMain;
cBgmPlay g_BgmPlay;
cAnimPlayer g_PreviewAnim;
CSV_COLUMNS g_SkillCsvColumns;
