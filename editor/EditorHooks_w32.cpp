#include "editor/EditorHooks.h"

#include "editor/database/DatabaseHooks.h"

void InstallEditorHooks()
{
    InstallDatabaseHooks();
}
