/*
 * Fills the main dialog's hook table by calling each editor folder's installer in turn; InitEditor
 * calls it before anything else.
 */
#include "editor/EditorHooks.h"

#include "editor/DlgChip.h"
#include "editor/TestPlay.h"
#include "editor/database/DatabaseHooks.h"
#include "editor/database/SkillHooks.h"
#include "editor/stage/DlgEnemy.h"
#include "editor/events/EventHooks.h"
#include "editor/worldmap/WorldMapHooks.h"

void InstallEditorHooks()
{
    InstallDatabaseHooks();
    InstallSkillHooks();
    InstallWorldMapHooks();
    InstallTestPlayHooks();
    InstallChipHooks();
    InstallStageHooks();
    InstallEventHooks();
}
