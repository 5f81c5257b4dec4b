// Fills the main dialog's hook table (editor/MainHooks.h) with every editor
// that lives in a folder of its own. Called once before the main dialog is
// made; the tests that run the main dialog call it too.
#pragma once

void InstallEditorHooks();
