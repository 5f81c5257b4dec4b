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
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }
    // A level outside 0..10 from a damaged file is taken as the nearest end.
    int Read(HANDLE file) override;
    // The sound-effect volume of the level, in hundredths of a decibel.
    int GetVolumeDb() const;
};

extern cOption g_Option;
