// The player's options: music on or off and the sound-effect volume level,
// kept in "user_data\Option.dat".
#pragma once

#include "common/Serial.h"

extern const char OPTION_FILE[];

class cOption : public cSerial {
public:
    int m_bBgm = 1;
    int m_nSeLevel = 7;  // 0 to 10

    cOption() {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

extern cOption g_Option;
