// The world-map editor's entries in g_MainHooks.
#pragma once

void InstallWorldMapHooks();
