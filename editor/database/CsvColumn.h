// One column of a table the editor exchanges with a spreadsheet: which
// field of a record it carries, as which value type, in which range, with
// the hint and limit texts the file shows above the title row. Pure.
#pragma once

#include <cstddef>

#include "common/Containers.h"
#include "common/Serial.h"

class cSkill;

enum CSVVALUETYPE {
    CSVVALUETYPE_STRING = 0,
    CSVVALUETYPE_INT = 1,
    CSVVALUETYPE_SHORT = 2,
    CSVVALUETYPE_CHAR = 3,
    CSVVALUETYPE_UCHAR = 4,
    CSVVALUETYPE_LONG = 5,
    CSVVALUETYPE_DOUBLE = 6,
    CSVVALUETYPE_FLOAT = 7,
    CSVVALUETYPE_MEMO = 8,
};

class cCsvColumn {
public:
    STRING_CLASS m_strTitle;
    STRING_CLASS m_strHint;
    STRING_CLASS m_strLimit;
    int m_nType = CSVVALUETYPE_MEMO;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    int m_nDecimals = 0;
    int m_nCharLimit = 0;
    // The field as its byte offset inside the record; array elements (the
    // sub-effect parameters) have no member pointer of their own.
    size_t m_nField = 0;
    int m_nWidth = 0;
    // A text the record may hold with line breaks: what is exported with
    // them is taken back.
    int m_bLineBreaks = 0;

    void SetString(const char* title, const char* hint, size_t field, int charLimit, int lineBreaks = 0);
    void SetValue(const char* title, const char* hint, size_t field, int type, double min, double max, int decimals);
    void SetMemo(const char* title, const char* hint);

    // The field inside one record.
    void* FieldOf(void* record) const { return (char*)record + m_nField; }
};

typedef VECTOR_CLASS<cCsvColumn> CSV_COLUMNS;

// The skill table's 42 columns in file order, appended to columns.
void MakeSkillCsvColumns(CSV_COLUMNS& columns);

extern CSV_COLUMNS g_SkillCsvColumns;
