// TEMPORARY: stand-ins until the fonts, fades and colour work and the party land.
#pragma once
#define PENDING_ADJUST_HSV_COPY(...) ((void)0)
#define PENDING_APPLY_WINDOW_COLOR() ((void)0)
#define PENDING_OPTION_LEVEL 7
#define PENDING_STARTUP_COLORS() MakeActedCharaSheet(&g_Surfaces[IMG_MAPCHARA_ACTED])
#define PENDING_LOAD_OPTIONS() ((void)0)
#define PENDING_BGM_ON 1
#define PENDING_SAVE_SLOTS() ((void)0)
