// Entry texts of combo boxes built from a list of records: an optional first
// entry such as "なし", then the records' names, optionally numbered with
// zero-padded numbers. Pure.
#pragma once

#include <string>

#include "editor/framework/NumberFormat.h"
#include "common/Containers.h"
#include "common/Serial.h"

// The name member of the records that name lists show.
template <class T> auto ListRecordName(const T& record, int) -> decltype(record.m_strName.c_str())
{
    return record.m_strName.c_str();
}
template <class T> auto ListRecordName(const T& record, long) -> decltype(record.m_sName.c_str())
{
    return record.m_sName.c_str();
}
template <class T> const char* ListRecordName(const T& record) { return ListRecordName(record, 0); }

// Entry k stands for record k + start. The number of record i is offset + i
// with at least width digits.
template <class S, class T>
void MakeNameList(VECTOR_CLASS<S>& out, const VECTOR_CLASS<T>& records, const char* firstText, int start,
                  int numbered, int width, int offset)
{
    out.Resize(records.Count() - start);
    for (int i = start; i < records.Count(); ++i) {
        std::string number, entry;
        IntToString(number, offset + i, width);
        if (i == start && firstText)
            FormatString(entry, "%s", firstText);
        else if (numbered)
            FormatString(entry, "%s %s", number.c_str(), ListRecordName(records[i]));
        else
            FormatString(entry, "%s", ListRecordName(records[i]));
        out.At(i - start) = entry.c_str();
    }
}

// Records 1 on, numbered from 001; record 0 is left out.
template <class S, class T> void MakeNumberedNameList(VECTOR_CLASS<S>& out, const VECTOR_CLASS<T>& records)
{
    out.Resize(records.Count() - 1);
    for (int i = 1; i < records.Count(); ++i) {
        std::string number, entry;
        IntToString(number, i, 3);
        FormatString(entry, "%s %s", number.c_str(), ListRecordName(records[i]));
        out.At(i - 1) = entry.c_str();
    }
}

// The row text of records shown by their first text: the name, or for a
// condition line its text.
template <class T> void MakeNameItemText(std::string& text, int, T* record)
{
    FormatString(text, "%s", ListRecordName(*record));
}
template <class T> auto ListRecordText(const T& record, int) -> decltype(record.m_sText.c_str())
{
    return record.m_sText.c_str();
}
template <class T> const char* ListRecordText(const T& record, long) { return ListRecordName(record); }
// The row text of stage events and condition lines.
template <class T> void MakeEventItemText(std::string& text, int, T* record)
{
    FormatString(text, "%s", ListRecordText(*record, 0));
}
