// The project globals, defined in one place so that they are constructed in
// a fixed order before the main function and destroyed in the reverse order
// after it. No constructor here reads another global; the path strings they
// copy are compile-time constants.
#include "model/Globals.h"

#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/DlgInitData.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Land.h"
#include "model/RandomName.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#ifndef QV_GAME
#include "common/Cursor.h"
#include "common/DibSurface.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/MoveAI.h"
#include "model/PropSheetSize.h"
#endif

#ifndef QV_GAME
// The application object, the window registry, the frame window object and
// the music manager are Windows objects and are defined with the editor.
cDlgInitData g_DlgInitData{DLGINIT_EDITOR};
cTestPlay g_TestPlay;
CURSOR_CLASS g_MapCursor;
cPropSheetSize g_PropSheetSize;
cEditConfig g_EditConfig;
VECTOR_CLASS<cGValInfo> g_GValInfoList;
cStageEditState g_StageEditState;
cWorldMapEditState g_WorldMapEditState;
VECTOR_CLASS<cMoveAITemplate> g_MoveAITemplates;
VECTOR_CLASS<cEvent> g_EventPltList;
cStage g_Stage;
cWorldMap g_WorldMap;
cEvent g_StartEvent{cBeforeMain()};
VECTOR_CLASS<cEventActPlt> g_EventActPltList;
cSystem g_System;
VECTOR_CLASS<cClass> g_ClassList;
VECTOR_CLASS<cFriend> g_FriendList;
VECTOR_CLASS<cEnemy> g_EnemyList;
VECTOR_CLASS<cArena> g_ArenaList;
VECTOR_CLASS<cSkillList> g_SkillGroupList;
VECTOR_CLASS<cLand> g_LandList;
cDatabase g_Database;
VECTOR_CLASS<STRING_CLASS> g_RandomNameFiles;
#ifdef _WIN32
cDibSurface g_ImageSurfaces[IMAGE_TABLE_COUNT];
#endif
#else
cDlgInitData g_DlgInitData{DLGINIT_GAME};
cTestPlay g_TestPlay;
cSystem g_System;
cDatabase g_Database;
cStage g_Stage;
cWorldMap g_WorldMap;
cEvent g_StartEvent{cBeforeMain()};
VECTOR_CLASS<cGValInfo> g_GValInfoList;
VECTOR_CLASS<cClass> g_ClassList;
VECTOR_CLASS<cFriend> g_FriendList;
VECTOR_CLASS<cEnemy> g_EnemyList;
VECTOR_CLASS<cArena> g_ArenaList;
VECTOR_CLASS<cSkillList> g_SkillGroupList;
VECTOR_CLASS<cLand> g_LandList;
VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>> g_RandomNames;
#endif
