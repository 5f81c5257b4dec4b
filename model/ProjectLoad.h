// Loading the whole project at start-up, bringing files of older releases up
// to date, and opening the current stage file. The game reads a subset of the
// same files through the pieces at the end.
#pragma once

#include "common/Serial.h"

#ifndef QV_GAME
// The start-up load of every project file in a fixed order; 1 when all were
// read, 0 at the first failure after its message (g_bNewerFile tells a file
// too new from a missing one). A list that names entries of a list read
// after it is fitted to that list once it is in (the skills' learning
// classes, the friends' arena bytes). The editor passes its picture step
// (LoadEditorImages), which runs after the files. An event palette file
// that is there but cannot be read is told, marked in
// g_StageEditState.m_bEventPltUnread and replaced in memory by the default
// palette; a missing one is replaced silently. Ends with
// UpgradeDatabaseFiles.
int LoadDatabase(int (*loadImages)() = nullptr);
// Rewrites the database files an older release wrote. 0 when a file could
// not be written (the author was told; the old file stays).
int UpgradeDatabaseFiles();
// Every database file from memory, as the database sheet saves them. A file
// that cannot be written is reported and keeps its old contents; the others
// are written all the same. 1 when every file was written.
int SaveDatabaseFiles();
// Memory holds database edits that a file lacks: the last SaveDatabaseFiles
// could not write every file. Its edits were taken into the lists before the
// write, so they outlive the sheet that made them; the next save that
// writes every file clears it.
extern int g_bDatabaseUnsaved;
// "data\GValInfo.dat" from the variable names, when they differ from what
// the file holds (one that cannot be read differs). 1 when the file holds
// them; 0 after the failure's message.
int SaveChangedGValInfo();
// g_Stage from a stage file; 1 on success, and the stage editor's state
// names it as the open stage. An empty path leaves the stage alone, a file
// that cannot be read puts the default stage in place; no stage is open
// after either.
int LoadStageFile(const char* path);
#endif

#ifdef QV_GAME
// The game's pieces of the same load: its start-up calls them at its own
// places between its other steps.
// Test play only: "e_data\Testplay.dat", or the defaults when it cannot be read.
void LoadGameTestPlay();
// A single-record file; 0 after the box "%s のロードに失敗！" and a close of the
// game window.
int LoadGameRecord(cSerial* record, const char* path);
// The box "%s のロードに失敗！" and a close of the game window.
void ReportGameLoadFailure(const char* path);
// The database files after the system settings and "System.ini": the
// editor's table of project files as the game reads it, GValInfo (failure
// not looked at), Land, Skill, Class, Friend, Enemy, Arena, WorldMap,
// StartEvent. Skill groups and skills are numbered by position; the skills'
// learning classes are fitted once the classes are read, the friends' arena
// bytes once the arenas are. 0 after the failure's box.
int LoadGameDatabaseFiles();
#endif
