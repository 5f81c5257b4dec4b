// Hands the main dialog the event palette, the event editor and the event
// editor's action list (see editor/MainHooks.h).
#pragma once

void InstallEventHooks();
