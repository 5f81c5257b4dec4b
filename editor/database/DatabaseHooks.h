// The database sheet's entries in the main dialog's hook table.
#pragma once

void InstallDatabaseHooks();
