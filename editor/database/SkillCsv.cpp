/*
 * Converts a skill list to and from a table of CSV cells, and moves that table to and from files.
 * Export writes nine fixed head rows: a marker cell with the data type under it, hint and limit
 * rows, and a title row that starts with "No.". One numbered row per skill follows, formatted
 * column by column, and CsvText and SaveCsvFile write it out. LoadCsvFile and ParseCsvText read
 * the text back into the same table shape. ImportSkillCsv finds the data type and the title row,
 * checks numbering, count and every cell, and only then stores values with range clamps and length
 * cuts.
 */
#include "editor/database/SkillCsv.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "common/PlatformFile.h"
#include "common/Report.h"
#include "common/Utility.h"
#include "model/Skill.h"

namespace {

// Marker cell written by export; HasDataType accepts a file only when the data type sits in the
// cell directly below it.
const char kDataTypeCell[] = "データタイプ";
// Title of the numbering column; the first row holding this cell in any column is taken as the
// title row.
const char kNumberCell[] = "No.";

// Bytes of the character at p: 2 for a lead byte with its trail byte, 0 for
// a lead byte the text ends after, else 1.
int CharBytes(const char* p)
{
    if (IsDbcsPair(p)) return 2;
    const unsigned char c = (unsigned char)*p;
    // Returning 0 lets callers stop instead of stepping past the terminator with a two-byte step.
    if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && p[1] == '\0') return 0;
    return 1;
}

// A comma, quote, CR or LF forces quoting; any other cell is written bare.
bool NeedsQuotes(const STRING_CLASS& cell) { return cell.find_first_of(",\"\r\n") != STRING_CLASS::npos; }

void AppendCell(std::string& out, const STRING_CLASS& cell)
{
    if (!NeedsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    // Each quote is doubled inside the surrounding quotes: a"b is written as "a""b".
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void WriteValue(STRING_CLASS& out, const cCsvColumn& column, const cSkill& skill)
{
    // FieldOf gives the member of this skill that the column describes; each cast below must match
    // the column's type.
    const void* field = column.FieldOf((void*)&skill);
    switch (column.m_nType) {
    case CSVVALUETYPE_STRING: out = *(const STRING_CLASS*)field; break;
    case CSVVALUETYPE_INT:
    // LONG is read through an int pointer, the same as INT.
    case CSVVALUETYPE_LONG: FormatString(out, "%d", *(const int*)field); break;
    case CSVVALUETYPE_SHORT: FormatString(out, "%d", *(const short*)field); break;
    case CSVVALUETYPE_CHAR: FormatString(out, "%d", *(const signed char*)field); break;
    case CSVVALUETYPE_UCHAR: FormatString(out, "%u", *(const unsigned char*)field); break;
    // Precision comes from the column: with m_nDecimals 2, a value of 1.5 is written as 1.50.
    case CSVVALUETYPE_DOUBLE: FormatString(out, "%.*f", column.m_nDecimals, *(const double*)field); break;
    case CSVVALUETYPE_FLOAT: FormatString(out, "%.*f", column.m_nDecimals, (double)*(const float*)field); break;
    default: out.clear(); break;
    }
}

// The whole table as one text, for the trace switch only.
void TraceTable(const char* format, const CsvTable& table)
{
    // Returns before any joining, so tracing costs nothing while the switch is off.
    if (!g_ECSwitch) return;
    std::string all;
    for (size_t r = 0; r < table.size(); ++r) {
        if (r) all += "\n";
        for (size_t c = 0; c < table[r].size(); ++c) {
            if (c) all += ", ";
            all += table[r][c];
        }
    }
    ECMSP(format, all.c_str());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text, already in half-width digits, is a whole number: a sign,
// digits, and for a decimal column a point with digits. Empty reads as 0.
bool IsNumberCell(const STRING_CLASS& text, bool decimal)
{
    const char* p = text.c_str();
    // An empty cell passes, and ReadInteger and strtod both read it as 0.
    if (!*p) return true;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (IsDigit(*p)) ++p, ++digits;
    // Only decimal columns accept a point, so "1.5" fails for an integer column.
    if (decimal && *p == '.') {
        ++p;
        while (IsDigit(*p)) ++p, ++digits;
    }
    // At least one digit is needed, so "-" or "." alone fails, while "5." and ".5" pass for a
    // decimal column.
    return digits > 0 && *p == '\0';
}

// The integer of a checked cell, held at +-10^12 so no digit count
// overflows before the range test.
long long ReadInteger(const STRING_CLASS& text)
{
    const char* p = text.c_str();
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    long long value = 0;
    for (; IsDigit(*p); ++p) {
        // Digits stop accumulating once the value reaches 10^12. Fourteen nines give 9999999999999
        // after the thirteenth digit and the rest are skipped, and StoreInteger then clamps the
        // result.
        if (value < 1000000000000LL) value = value * 10 + (*p - '0');
    }
    return negative ? -value : value;
}

// Any type value from INT to FLOAT inclusive counts as numeric.
bool IsNumberType(int type) { return type >= CSVVALUETYPE_INT && type <= CSVVALUETYPE_FLOAT; }

// The cell as it is read for a column: numbers in half-width form.
STRING_CLASS CellForColumn(const STRING_CLASS& cell, const cCsvColumn& column)
{
    STRING_CLASS text = cell;
    // Full-width digits, minus and point become ASCII before the check and the store, so both
    // spellings import alike.
    if (IsNumberType(column.m_nType)) ToHalfWidthDigits(text);
    return text;
}

bool CellFits(const STRING_CLASS& text, const cCsvColumn& column)
{
    if (column.m_nType == CSVVALUETYPE_STRING)
        return column.m_bLineBreaks || text.find_first_of("\r\n") == STRING_CLASS::npos;
    // Types that are neither string nor numeric pass unchecked, and the store pass writes nothing
    // for them.
    if (!IsNumberType(column.m_nType)) return true;
    return IsNumberCell(text, column.m_nType == CSVVALUETYPE_DOUBLE || column.m_nType == CSVVALUETYPE_FLOAT);
}

// Each notice is a box with an OK button, so a file with many clamped values shows one box per
// value.
void Notice(const std::string& text) { MesBox(text.c_str(), "", kMbOk); }

void StoreInteger(const STRING_CLASS& text, const cCsvColumn& column, cSkill& skill)
{
    long long value = ReadInteger(text);
    // The bounds pass through int, so fractional bounds are truncated: an m_dMax of 255.9 gives
    // 255.
    const long long min = (long long)(int)column.m_dMin, max = (long long)(int)column.m_dMax;
    // Example: for a UCHAR column with range 0..255, a cell of 300 is clamped to 255, a notice is
    // shown, and then 255 is stored.
    const bool clamped = value < min || value > max;
    if (value < min) value = min;
    if (value > max) value = max;
    void* field = column.FieldOf(&skill);
    if (clamped) {
        std::string notice;
        const char* format = column.m_nType == CSVVALUETYPE_UCHAR
                                 ? "「%s」の「%s」が定められた範囲にありません。値は「%u」になります。"
                                 : "「%s」の「%s」が定められた範囲にありません。値は「%d」になります。";
        FormatString(notice, format, skill.m_strName.c_str(), column.m_strTitle.c_str(), (int)value);
        Notice(notice);
    }
    switch (column.m_nType) {
    case CSVVALUETYPE_SHORT: *(short*)field = (short)value; break;
    case CSVVALUETYPE_CHAR: *(signed char*)field = (signed char)value; break;
    case CSVVALUETYPE_UCHAR: *(unsigned char*)field = (unsigned char)value; break;
    // INT, LONG and any other numeric type not listed are stored as int.
    default: *(int*)field = (int)value; break;
    }
}

void StoreDecimal(const STRING_CLASS& text, const cCsvColumn& column, cSkill& skill)
{
    double value = strtod(text.c_str(), nullptr);
    double min = column.m_dMin, max = column.m_dMax;
    if (column.m_nType == CSVVALUETYPE_FLOAT) {
        // For FLOAT columns the value and both bounds are first rounded to float, so the range
        // test matches what is stored.
        value = (float)value;
        min = (float)min;
        max = (float)max;
    }
    const bool clamped = value < min || value > max;
    if (value < min) value = min;
    if (value > max) value = max;
    if (clamped) {
        std::string notice;
        FormatString(notice, "「%s」の「%s」が定められた範囲にありません。値は「%lf」になります。",
                     skill.m_strName.c_str(), column.m_strTitle.c_str(), value);
        Notice(notice);
    }
    void* field = column.FieldOf(&skill);
    if (column.m_nType == CSVVALUETYPE_FLOAT)
        *(float*)field = (float)value;
    else
        *(double*)field = value;
}

void StoreText(const STRING_CLASS& text, const cCsvColumn& column, cSkill& skill)
{
    STRING_CLASS value = text;
    // Length is counted in characters and cut to m_nCharLimit characters, so a double-byte
    // character is never split.
    if (CountMessageChars(value.c_str()) > column.m_nCharLimit) {
        value = SubstrByChars(value, 0, column.m_nCharLimit);
        std::string notice;
        FormatString(notice, "「%s」の「%s」の文字数がオーバーしています。値は「%s」になります。",
                     skill.m_strName.c_str(), column.m_strTitle.c_str(), value.c_str());
        Notice(notice);
    }
    *(STRING_CLASS*)column.FieldOf(&skill) = value;
}

bool HasDataType(const CsvTable& table, const char* dataType)
{
    // The r + 1 bound keeps the row below in range, so a marker in the last row never matches.
    for (size_t r = 0; r + 1 < table.size(); ++r) {
        for (size_t c = 0; c < table[r].size(); ++c) {
            if (table[r][c] == kDataTypeCell && c < table[r + 1].size() && table[r + 1][c] == dataType)
                return true;
        }
    }
    return false;
}

int FindTitleRow(const CsvTable& table)
{
    for (size_t r = 0; r < table.size(); ++r) {
        for (const STRING_CLASS& cell : table[r])
            if (cell == kNumberCell) return (int)r;
    }
    return -1;
}

const cCsvColumn* ColumnTitled(const CSV_COLUMNS& columns, const STRING_CLASS& title)
{
    // The first column with the title wins; file titles with no column give null and are skipped.
    for (const cCsvColumn& column : columns)
        if (column.m_strTitle == title) return &column;
    return nullptr;
}

int Refuse(const char* text)
{
    // Returns 0 so ImportSkillCsv can refuse a file in a single return statement.
    ErrorBoxF("%s", text);
    return 0;
}

// Calls visit(column, cell, skill index, table row) for every value cell of
// the file, column by column in the title row's order.
template <class F> void ForEachValueCell(const CsvTable& table, int titleRow, int skillCount,
                                         const CSV_COLUMNS& columns, F visit)
{
    const VECTOR_CLASS<STRING_CLASS>& titles = table[(size_t)titleRow];
    for (size_t h = 0; h < titles.size(); ++h) {
        const cCsvColumn* column = ColumnTitled(columns, titles[h]);
        if (!column) continue;
        // Skill i sits i rows below the title row; ImportSkillCsv has already checked that those
        // rows exist.
        for (int i = 1; i <= skillCount; ++i) {
            const size_t row = (size_t)(titleRow + i);
            // A row too short for this column ends the column, so it and the rows below keep their
            // current values for it.
            if (h >= table[row].size()) break;
            // A false result stops the whole walk; the check pass uses this to stop at the first
            // bad cell.
            if (!visit(*column, table[row][h], i, (int)row)) return;
        }
    }
}

}  // namespace

int ExportSkillCsv(CsvTable& table, const VECTOR_CLASS<cSkill>& skills, const CSV_COLUMNS& columns,
                   const char* dataType)
{
    // Earlier content is dropped. Rows 0 to 8 form the head and rows from 9 on are skills.
    table.clear();
    auto row = [&table](std::initializer_list<const char*> cells) {
        table.emplace_back();
        for (const char* cell : cells) table.back().push_back(cell);
    };
    row({"テキストエディタではなくExcelで編集してください。"});
    row({"※データ行より上（設定値以外）は原則編集禁止。データが読み込めなくなる可能性があります。"});
    row({""});
    row({kDataTypeCell});
    row({dataType});
    row({""});
    row({"ヒント→"});
    row({"制限→"});
    row({kNumberCell});
    // Hints, limits and titles follow each row's label cell, so column c sits in cell c+1 here and
    // in every data row.
    for (const cCsvColumn& column : columns) {
        table[6].push_back(column.m_strHint);
        table[7].push_back(column.m_strLimit);
        table[8].push_back(column.m_strTitle);
    }
    // Skill 0 is not written. Row numbers start at 1 and equal the skill index, which import
    // checks.
    for (int i = 1; i < skills.Count(); ++i) {
        table.emplace_back();
        VECTOR_CLASS<STRING_CLASS>& cells = table.back();
        cells.resize(columns.size() + 1);
        FormatString(cells[0], "%d", i);
        for (size_t c = 0; c < columns.size(); ++c) WriteValue(cells[c + 1], columns[c], skills[(size_t)i]);
    }
    TraceTable("Convert csvData = %s", table);
    return 1;
}

std::string CsvText(const CsvTable& table)
{
    std::string text;
    for (const VECTOR_CLASS<STRING_CLASS>& row : table) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c) text += ',';
            AppendCell(text, row[c]);
        }
        // Every row ends in CR LF, the last one included.
        text += "\r\n";
    }
    return text;
}

int SaveCsvFile(const char* path, const CsvTable& table)
{
    const std::string text = CsvText(table);
    const std::string host = HostPath(path);
    FILE* file = fopen(host.c_str(), "wb");
    if (!file) return 0;
    const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose is checked too, because buffered bytes are flushed there and the flush can fail.
    const bool closed = fclose(file) == 0;
    if (written && closed) return 1;
    // A partial file would be taken for an earlier export and block the next.
    remove(host.c_str());
    return 0;
}

const char* ReadCsvField(const char* p, const char* end, STRING_CLASS* cell, int* rowEnded)
{
    // rowEnded starts at 1, so a field cut off by the end of the text ends its row.
    cell->clear();
    *rowEnded = 1;
    // Inside quotes, commas and line ends are cell text and a doubled quote gives one quote. An
    // unclosed quote runs to the end of the text.
    if (p < end && *p == '"') {
        for (++p; p < end; ++p) {
            if (*p == '"') {
                if (p + 1 < end && p[1] == '"') {
                    *cell += '"';
                    ++p;
                    continue;
                }
                ++p;
                break;
            }
            *cell += *p;
        }
    }
    // After a closing quote, any text up to the separator is appended as is: "ab"c followed by a
    // comma gives abc.
    while (p < end) {
        if (*p == ',') {
            *rowEnded = 0;
            return p + 1;
        }
        if (*p == '\n') return p + 1;
        // A CR not followed by LF stays in the cell, while a bare LF ends the row.
        if (*p == '\r' && p + 1 < end && p[1] == '\n') return p + 2;
        *cell += *p++;
    }
    return p;
}

void ParseCsvText(const std::string& text, CsvTable& table)
{
    const char* p = text.data();
    const char* end = p + text.size();
    // Empty text adds no rows, and a final CR LF ends the last row without starting an empty one.
    // Example: a,b followed by CR LF gives one row [a, b].
    while (p < end) {
        table.emplace_back();
        int rowEnded = 0;
        while (!rowEnded) {
            STRING_CLASS cell;
            p = ReadCsvField(p, end, &cell, &rowEnded);
            // Each cell passes through TrimString before it is stored.
            TrimString(cell, 0);
            table.back().push_back(cell);
        }
    }
}

int LoadCsvFile(const char* path, CsvTable& table)
{
    FILE* file = fopen(HostPath(path).c_str(), "rb");
    if (!file) return 0;
    std::string text;
    // Reads in 64 KiB chunks; binary mode passes CR LF to the parser unchanged.
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0) text.append(chunk, got);
    const bool failed = ferror(file) != 0;
    fclose(file);
    // A read error returns before parsing, so the table is left as it was.
    if (failed) return 0;
    ParseCsvText(text, table);
    TraceTable("Load csvData = %s", table);
    return 1;
}

int ImportSkillCsv(VECTOR_CLASS<cSkill>& skills, const CsvTable& table, const CSV_COLUMNS& columns,
                   const char* dataType)
{
    if (g_ECSwitch) {
        for (size_t r = 0; r < table.size(); ++r)
            for (size_t c = 0; c < table[r].size(); ++c)
                ECSP("rCsv[%d][%d].data() = %s", (int)r, (int)c, table[r][c].c_str());
    }
    if (!HasDataType(table, dataType)) return Refuse("不正なファイルです。データタイプのセルが不正です。");
    const int titleRow = FindTitleRow(table);
    if (titleRow < 0) return Refuse("不正なファイルです。「No.」セルがありません。");
    // Every row after the title row counts as data, so a blank line at the end has an empty first
    // cell and fails the numbering check.
    const int rows = table.Count() - titleRow - 1;
    for (int i = 1; i <= rows; ++i) {
        const VECTOR_CLASS<STRING_CLASS>& row = table[(size_t)(titleRow + i)];
        // atoi must give exactly i. An empty first cell reads as 0, and a gap in the numbers
        // refuses the file.
        if (row.empty() || atoi(row[0].c_str()) != i)
            return Refuse("不正なファイルです。「No.」列が1列目にないかデータ番号が昇順（1～X）に並んでいない可能性があります。");
    }
    const int skillCount = skills.Count() - 1;
    // Slot 0 of skills has no row in the file, so N skills need N-1 data rows.
    if (rows != skillCount) {
        ErrorBoxF("不正なファイルです。データ数が一致しません。（csvファイルのデータ %d個 ≠ ゲームのデータ %d個）", rows,
                  skillCount);
        return 0;
    }
    // Every cell is checked before any is stored, so a refused file leaves
    // the skills as they were and shows no clamp notices.
    int badRow = -1;
    const cCsvColumn* badColumn = nullptr;
    ForEachValueCell(table, titleRow, skillCount, columns,
                     [&](const cCsvColumn& column, const STRING_CLASS& cell, int, int row) {
                         // Each cell is normalized just as it will be stored and then checked; the
                         // first misfit stops the walk.
                         if (CellFits(CellForColumn(cell, column), column)) return true;
                         badRow = row;
                         badColumn = &column;
                         return false;
                     });
    if (badColumn) {
        // Table rows are 0-based, so adding 1 gives the 1-based row number shown.
        ErrorBoxF("不正なファイルです。%d行目の「%s」の値を読み込めません。", badRow + 1,
                  badColumn->m_strTitle.c_str());
        return 0;
    }
    ForEachValueCell(table, titleRow, skillCount, columns,
                     [&](const cCsvColumn& column, const STRING_CLASS& cell, int i, int) {
                         cSkill& skill = skills[(size_t)i];
                         const STRING_CLASS text = CellForColumn(cell, column);
                         // This follows the same type split as CellFits: string cells are cut to
                         // length, and decimal and integer cells are clamped.
                         if (column.m_nType == CSVVALUETYPE_STRING)
                             StoreText(text, column, skill);
                         else if (column.m_nType == CSVVALUETYPE_DOUBLE || column.m_nType == CSVVALUETYPE_FLOAT)
                             StoreDecimal(text, column, skill);
                         else if (IsNumberType(column.m_nType))
                             StoreInteger(text, column, skill);
                         return true;
                     });
    return 1;
}

void ToHalfWidthDigits(STRING_CLASS& text)
{
    static const char* const kFull[12] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "０", "－", "．"};
    static const char kHalf[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '.'};
    STRING_CLASS out;
    size_t i = 0;
    while (i < text.size()) {
        // A result of 0 means a lead byte ends the text; the loop stops and the tail is copied
        // after it.
        const int bytes = CharBytes(text.c_str() + i);
        if (bytes == 0) break;
        char half = 0;
        if (bytes == 2) {
            // Only two-byte characters are compared with the twelve full-width forms; every other
            // character is copied unchanged.
            for (int k = 0; k < 12 && !half; ++k)
                if (text.compare(i, 2, kFull[k]) == 0) half = kHalf[k];
        }
        if (half)
            out += half;
        else
            out.append(text, i, (size_t)bytes);
        i += (size_t)bytes;
    }
    // Copies the dangling lead byte left when CharBytes gives 0; appends nothing when the walk
    // reached the end.
    out.append(text, i, STRING_CLASS::npos);
    text = out;
}

STRING_CLASS SubstrByChars(const STRING_CLASS& text, int start, int count)
{
    size_t i = 0, from = STRING_CLASS::npos;
    int chars = 0;
    // A count that is not positive or a negative start gives an empty string.
    if (count <= 0 || start < 0) return STRING_CLASS();
    while (i < text.size()) {
        // Example: for "ab" followed by one double-byte character, start 1 and count 2 set from to
        // 1 and end at byte 4, returning "b" and that character.
        if (chars == start) from = i;
        if (chars == start + count) break;
        const int bytes = CharBytes(text.c_str() + i);
        if (bytes == 0) break;
        i += (size_t)bytes;
        ++chars;
    }
    // A start at or past the character count never sets from, so the result is empty.
    if (from == STRING_CLASS::npos) return STRING_CLASS();
    return text.substr(from, i - from);
}
