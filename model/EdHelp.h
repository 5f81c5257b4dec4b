// Help entries: a heading under a parent heading and one or more body texts.
#pragma once

#include "common/Serial.h"

class cEdHelpText : public cSerial {
public:
    STRING_CLASS m_sText;

    cEdHelpText() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cEdHelp : public cSerial {
public:
    STRING_CLASS m_sParent;
    STRING_CLASS m_sTitle;
    VECTOR_CLASS<cEdHelpText> m_Text;

    cEdHelp() { Init(); }
    // A new or cleared entry always has one empty body text.
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};
