// The random-name lists: text files "data\random_name\RandomName%0.3d_<label>.txt",
// one Shift-JIS name per line. The editor only lists them; the game reads
// the names and draws one for a character that asks for a random name.
#pragma once

#include <string>

#include "common/Containers.h"
#include "common/Serial.h"

// Every "*.txt" of data\random_name as "data\random_name\" + file name;
// 0 when the folder cannot be listed or holds no such file.
int ListRandomNameFiles(VECTOR_CLASS<STRING_CLASS>& out);

// The names of one list file's bytes, by the rules of the list files.
VECTOR_CLASS<STRING_CLASS> ParseRandomNames(const std::string& bytes);

#ifndef QV_GAME
// The labels ("%0.3d %s") of the lists for the character pages.
extern VECTOR_CLASS<STRING_CLASS> g_RandomNameFiles;
int LoadRandomNames(VECTOR_CLASS<STRING_CLASS>& out);
#else
// The names of every list, indexed by list number.
extern VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>> g_RandomNames;
int ReadRandomNameFiles(VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>>& out);
#endif
