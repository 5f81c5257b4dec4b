// The project's data: one global object per database table, media list and
// settings record, reached directly by both programs. The records normalise
// their index fields against the entry counts of these lists.
#pragma once

#include "common/Containers.h"
#include "common/Picture.h"

class cDlgInitData;
class cGValInfo;
class cDatabase;
class cSystem;
class cTestPlay;
class cLand;
class cSkillList;
class cClass;
class cFriend;
class cEnemy;
class cArena;
class cStage;
class cWorldMap;
class cEvent;
#ifndef QV_GAME
class cMoveAITemplate;
class cEventActPlt;
class cEditConfig;
class cPropSheetSize;
class cStageEditState;
class cWorldMapEditState;
class CURSOR_CLASS;
#endif

// 0 in the editor, 1 in the game.
extern cDlgInitData g_DlgInitData;
// "data\GValInfo.dat"; the editor keeps exactly 1000 entries.
extern VECTOR_CLASS<cGValInfo> g_GValInfoList;
// The nine media and help lists.
extern cDatabase g_Database;
// "data\database\System.dat".
extern cSystem g_System;
// "e_data\Testplay.dat".
extern cTestPlay g_TestPlay;
// "data\database\Land.dat".
extern VECTOR_CLASS<cLand> g_LandList;
// "data\database\Skill.dat".
extern VECTOR_CLASS<cSkillList> g_SkillGroupList;
// "data\database\Class.dat".
extern VECTOR_CLASS<cClass> g_ClassList;
// "data\database\Friend.dat".
extern VECTOR_CLASS<cFriend> g_FriendList;
// "data\database\Enemy.dat".
extern VECTOR_CLASS<cEnemy> g_EnemyList;
// "data\database\Arena.dat".
extern VECTOR_CLASS<cArena> g_ArenaList;
// The stage being edited (editor) or played (game).
extern cStage g_Stage;
// "data\database\WorldMap.dat".
extern cWorldMap g_WorldMap;
// "data\database\StartEvent.dat".
extern cEvent g_StartEvent;
// The random-name globals, g_RandomNameFiles (editor) and g_RandomNames
// (game), are declared with their readers in model/RandomName.h.

#ifndef QV_GAME
// Editor only: the game has none of these.
// "data\MoveAITemplate.dat".
extern VECTOR_CLASS<cMoveAITemplate> g_MoveAITemplates;
// "data\EventPlt.dat".
extern VECTOR_CLASS<cEvent> g_EventPltList;
// "data\EventActionPlt.dat".
extern VECTOR_CLASS<cEventActPlt> g_EventActPltList;
// "e_data\EditConfig.dat".
extern cEditConfig g_EditConfig;
// "e_data\SheetSize.dat".
extern cPropSheetSize g_PropSheetSize;
// The stage editor's state.
extern cStageEditState g_StageEditState;
// The world-map editor's state.
extern cWorldMapEditState g_WorldMapEditState;
// The cursor stack of the stage and world-map views; its top record holds
// the cell under the mouse.
extern CURSOR_CLASS g_MapCursor;
#ifdef _WIN32
class cDibSurface;
// One drawing surface per entry of the editor's image table (g_ImageTable).
extern cDibSurface g_ImageSurfaces[IMAGE_TABLE_COUNT];
#endif
#endif
