// One key of "System.ini" with the default value used when the file lacks it.
#pragma once

#include "common/Serial.h"

enum INI_KIND {
    INI_KIND_INT = 0,
};

class cIni : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    // Makes the entry an integer key; the text value is left alone.
    void SetInt(const char* key, int value);

    int m_nKind = INI_KIND_INT;  // always
    STRING_CLASS m_Key;          // always
    int m_nValue = 0;            // always
    STRING_CLASS m_Value;        // always; carried, never used
};
