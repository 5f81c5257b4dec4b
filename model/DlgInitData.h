// A record that only tells the programs apart: 0 in the editor, 1 in the
// game. Nothing reads the value and no file stores the record.
#pragma once

#include "common/Serial.h"

enum DLGINIT_PROGRAM : int { DLGINIT_EDITOR = 0, DLGINIT_GAME = 1 };

class cDlgInitData : public cSerial {
public:
    explicit cDlgInitData(DLGINIT_PROGRAM program)
    {
        cSerial::Init();
        m_eProgram = program;
    }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    DLGINIT_PROGRAM m_eProgram = DLGINIT_EDITOR;  // always
};
