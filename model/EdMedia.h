// The media lists' entries: pictures, sound effects, music and backgrounds.
#pragma once

#include "common/Serial.h"

class cEdPicture : public cSerial {
public:
    STRING_CLASS m_sName;
    int m_bNameIsFileName = 0;
    STRING_CLASS m_sPath;

    cEdPicture() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cEdSound : public cSerial {
public:
    STRING_CLASS m_sName;
    STRING_CLASS m_sPath;
    int m_bNameIsFileName = 0;

    cEdSound() { Init(); }
    // A new or cleared entry takes its name from its file.
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cEdBgm : public cSerial {
public:
    STRING_CLASS m_sName;
    int m_bNameIsFileName = 0;
    STRING_CLASS m_sPath;
    int m_nVolume = 0;  // percent, for the music manager

    cEdBgm() { Init(); }
    // A new or cleared entry: full volume, the name from the file.
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

enum BACK_DISPLAY : int {
    BACK_DISPLAY_CHIPS = 0,    // "マップチップを並べる ※戦闘背景にのみ有効"
    BACK_DISPLAY_PICTURE = 1,  // "画像で指定"
    BACK_DISPLAY_COLOR = 2,    // "色で指定"
};

class cEdBack : public cSerial {
public:
    STRING_CLASS m_sName;
    BACK_DISPLAY m_eDisplayType = BACK_DISPLAY_CHIPS;
    int m_nChipWidth = 0;
    int m_nChipHeight = 0;
    STRING_CLASS m_sPath;
    unsigned char m_byRed = 0;
    unsigned char m_byGreen = 0;
    unsigned char m_byBlue = 0;
    double m_dScrollX = 0.0;
    double m_dScrollY = 0.0;

    cEdBack() { Init(); }
    // A new or cleared entry draws the chips at their own size.
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};
