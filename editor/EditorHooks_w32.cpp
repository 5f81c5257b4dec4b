#include "editor/EditorHooks.h"

#include "editor/DlgChip.h"
#include "editor/database/DatabaseHooks.h"

void InstallEditorHooks()
{
    InstallDatabaseHooks();
    InstallChipHooks();
}
