#include "editor/EditorHooks.h"

#include "editor/TestPlay.h"
#include "editor/database/DatabaseHooks.h"

void InstallEditorHooks()
{
    InstallDatabaseHooks();
    InstallTestPlayHooks();
}
