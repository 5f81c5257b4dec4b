// The project's folder layout: every path is relative to the program's
// current folder. Constant-initialised, so they are ready before any global
// object that copies one is constructed.
#pragma once

constexpr const char* DATA_FOLDER = "data\\";                 // the project's data folder
constexpr const char* DEFAULT_FOLDER = "default\\";           // template copied on the first run
constexpr const char* DEFAULT_STAGE_PATH = "data\\stg\\Default.stg2";
constexpr const char* STAGE_FILE_EXT = "stg2";                // extension of stage files

#ifndef QV_GAME
constexpr const char* SHEET_SIZE_FILE_PATH = "e_data\\SheetSize.dat";
constexpr const char* OLD_EDIT_CONFIG_FILE_PATH = "data\\EditConfig.dat";   // moved to e_data on start
constexpr const char* EDIT_CONFIG_FILE_PATH = "e_data\\EditConfig.dat";
constexpr const char* DEFAULT_EVENT_PLT_FILE_PATH = "data\\plt\\default.plt";
constexpr const char* SKILL_CSV_FILE_PREFIX = "csv\\Skill";  // two digits and ".csv" follow
#endif

// The editor's palettes; the game reads none of them.
constexpr const char* MOVEAI_TEMPLATE_FILE_PATH = "data\\MoveAITemplate.dat";
constexpr const char* EVENT_PLT_FILE_PATH = "data\\EventPlt.dat";
constexpr const char* EVENT_ACTION_PLT_FILE_PATH = "data\\EventActionPlt.dat";

constexpr const char* TESTPLAY_FILE_PATH = "e_data\\Testplay.dat";
constexpr const char* GVALINFO_FILE_PATH = "data\\GValInfo.dat";
constexpr const char* WORLDMAP_FILE_PATH = "data\\database\\WorldMap.dat";
constexpr const char* START_EVENT_FILE_PATH = "data\\database\\StartEvent.dat";
constexpr const char* CLASS_FILE_PATH = "data\\database\\Class.dat";
constexpr const char* FRIEND_FILE_PATH = "data\\database\\Friend.dat";
constexpr const char* ENEMY_FILE_PATH = "data\\database\\Enemy.dat";
constexpr const char* ARENA_FILE_PATH = "data\\database\\Arena.dat";
constexpr const char* SKILL_FILE_PATH = "data\\database\\Skill.dat";
constexpr const char* LAND_FILE_PATH = "data\\database\\Land.dat";
constexpr const char* SYSTEM_FILE_PATH = "data\\database\\System.dat";

// The nine lists of cDatabase.
constexpr const char* COMPATITYPE_FILE_PATH = "data\\database\\CompatiType.dat";
constexpr const char* PARTYVAL_FILE_PATH = "data\\database\\PartyVal.dat";
constexpr const char* PICTURE_FILE_PATH = "data\\database\\Picture.dat";
constexpr const char* BACK_FILE_PATH = "data\\database\\Back.dat";
constexpr const char* SOUND_FILE_PATH = "data\\database\\Sound.dat";
constexpr const char* BGM_FILE_PATH = "data\\database\\Bgm.dat";
constexpr const char* CHARAANIM_FILE_PATH = "data\\database\\CharaAnim.dat";
constexpr const char* EFFECTANIM_FILE_PATH = "data\\database\\EffectAnim.dat";
constexpr const char* HELP_FILE_PATH = "data\\database\\Help.dat";

#ifdef QV_GAME
constexpr const char* KEY_CONFIG_FILE_PATH = "user_data\\KeyConfig.dat";
constexpr const char* WINDOW_FILE_PATH = "user_data\\Window.dat";
constexpr const char* OPTION_FILE_PATH = "user_data\\Option.dat";
constexpr const char* SAVE_FILE_PREFIX = "user_data\\SaveData";  // slot i: i + 1 in two digits and ".dat"
#endif
