// A record that uses every member kind, for the tests of the record base.
#pragma once

#include "common/Serial.h"

enum SampleKind { SAMPLE_A = 0, SAMPLE_B = 1, SAMPLE_C = 7 };

// A small record with one value and one string, used as a vector element, as an array element and
// as a plain member of cSampleRecord.
class cSampleInner : public cSerial {
public:
    int m_nValue = 0;
    STRING_CLASS m_strText;

    cSampleInner() { Init(); }
    // The walk is given this object, the mode, the other record, the file and the version, and
    // visits the members in the order written. That order fixes their order in the stream, and
    // Result returns what the walk reports.
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override
    {
        cSerialWalk<cSampleInner> w(this, mode, other, file, version);
        w.Value(&cSampleInner::m_nValue);
        w.String(&cSampleInner::m_strText);
        return w.Result();
    }
};

class cSampleRecord : public cSerial {
public:
    int m_nFirst = 0;
    char m_cByte = 0;
    short m_nShort = 0;
    double m_dRate = 0;
    SampleKind m_eKind = SAMPLE_A;
    int m_nAdded41 = 0;
    int m_nTable[3] = {};
    double m_dTable[2] = {};
    STRING_CLASS m_strName;
    VECTOR_CLASS<int> m_Ints;
    VECTOR_CLASS<char> m_Bytes;
    VECTOR_CLASS<VECTOR_CLASS<int>> m_IntTables;
    VECTOR_CLASS<STRING_CLASS> m_Texts;
    VECTOR_CLASS<cSampleInner> m_Inners;
    VECTOR_CLASS<VECTOR_CLASS<cSampleInner>> m_InnerTables;
    cSampleInner m_Pair[2];
    cSampleInner m_Inner;
    int m_nLast = 0;

    cSampleRecord() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override
    {
        // The calls use a different walk call for each member kind: plain values, fixed arrays,
        // strings, raw vectors, nested int vectors, vectors of strings and records, record arrays
        // and single records. m_nLast comes last, so it shows whether everything before it was
        // read in step.
        cSerialWalk<cSampleRecord> w(this, mode, other, file, version);
        w.Value(&cSampleRecord::m_nFirst);
        w.Value(&cSampleRecord::m_cByte);
        w.Value(&cSampleRecord::m_nShort);
        w.Value(&cSampleRecord::m_dRate);
        w.Value(&cSampleRecord::m_eKind);
        // Since(41) limits m_nAdded41 to version 41 and later.
        w.Value(&cSampleRecord::m_nAdded41, Since(41));
        w.Dropped(4, 41);
        w.Array(&cSampleRecord::m_nTable);
        w.Array(&cSampleRecord::m_dTable);
        w.String(&cSampleRecord::m_strName);
        w.RawVector(&cSampleRecord::m_Ints);
        w.RawVector(&cSampleRecord::m_Bytes);
        w.IntVectors(&cSampleRecord::m_IntTables);
        w.Vector(&cSampleRecord::m_Texts);
        w.Vector(&cSampleRecord::m_Inners);
        w.Vector(&cSampleRecord::m_InnerTables);
        w.Records(&cSampleRecord::m_Pair);
        w.Record(&cSampleRecord::m_Inner);
        w.Value(&cSampleRecord::m_nLast);
        return w.Result();
    }

    // Moves each top-level member away from its default. This includes awkward elements such as an
    // empty inner vector, an empty string and texts holding CR LF. m_Inners[0], m_Pair[0] and
    // m_Inner's value stay at their defaults beside the changed ones.
    void FillSample()
    {
        m_nFirst = 11;
        m_cByte = 2;
        m_nShort = -3;
        m_dRate = 1.5;
        m_eKind = SAMPLE_C;
        m_nAdded41 = 41;
        m_nTable[0] = 1; m_nTable[1] = 2; m_nTable[2] = 3;
        m_dTable[0] = 0.25; m_dTable[1] = -2.0;
        m_strName = "abc";
        m_Ints = {5, 6};
        m_Bytes = {1, 0, 1};
        m_IntTables = {VECTOR_CLASS<int>{1}, VECTOR_CLASS<int>{}, VECTOR_CLASS<int>{2, 3}};
        m_Texts = {STRING_CLASS("x"), STRING_CLASS(""), STRING_CLASS("line\r\nnext")};
        m_Inners.Resize(2);
        m_Inners[1].m_nValue = 9;
        m_Inners[1].m_strText = "in\r\nner";
        m_InnerTables.Resize(1);
        m_InnerTables[0].Resize(1);
        m_InnerTables[0][0].m_nValue = 4;
        m_Pair[1].m_nValue = 8;
        m_Inner.m_strText = "deep";
        m_nLast = 99;
    }
};
