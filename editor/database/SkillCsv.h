// A skill group as a CSV file a spreadsheet user can open, edit and import
// back: Shift-JIS without a byte-order mark, CR LF line ends, a cell holding
// a comma, a double quotation mark or a line end quoted with its inner marks
// doubled. Pure; message boxes go through the box sink (common/MesBox.h).
#pragma once

#include <string>

#include "common/Containers.h"
#include "editor/database/CsvColumn.h"

class cSkill;

// The file in memory: rows of cells in file order.
typedef VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>> CsvTable;

// Fills table with the head rows and one row per skill 1 .. N-1. Always 1.
int ExportSkillCsv(CsvTable& table, const VECTOR_CLASS<cSkill>& skills, const CSV_COLUMNS& columns,
                   const char* dataType);
// The file text of a table.
std::string CsvText(const CsvTable& table);
// 1 written whole; 0 when the file could not be opened or written, and then
// no partial file is left behind.
int SaveCsvFile(const char* path, const CsvTable& table);
// 1 read whole into table (its rows appended); 0 when the file could not be
// opened or read.
int LoadCsvFile(const char* path, CsvTable& table);
// Appends the rows of a file's text to table.
void ParseCsvText(const std::string& text, CsvTable& table);
// Reads one field at p into cell (untrimmed) and returns the position after
// the comma or line end that closed it; *rowEnded tells which one did. A
// quoted field runs across line ends.
const char* ReadCsvField(const char* p, const char* end, STRING_CLASS* cell, int* rowEnded);
// Writes the values of the table into skills 1 .. N-1. 0 when the file is
// refused (the reason shown, nothing changed); 1 stored, with one notice per
// clamped number or cut text.
int ImportSkillCsv(VECTOR_CLASS<cSkill>& skills, const CsvTable& table, const CSV_COLUMNS& columns,
                   const char* dataType);

// In place: the full-width digits, minus and full stop become ASCII.
void ToHalfWidthDigits(STRING_CLASS& text);
// count characters from character start; a double-byte character is one.
STRING_CLASS SubstrByChars(const STRING_CLASS& text, int start, int count);
