// Character animations: a named list of frames, each showing one cell of the
// character picture for a time, optionally moving it.
#pragma once

#include "common/Serial.h"

class cCharaAnim : public cSerial {
public:
    int m_nCell = 0;
    int m_nTime = 0;  // 1/60 s
    int m_bEffectStart = 0;
    int m_nMoveX = 0;
    int m_nMoveY = 0;
    int m_bInstantMove = 0;

    cCharaAnim();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cCharaAnimPat : public cSerial {
public:
    STRING_CLASS m_sName;
    VECTOR_CLASS<cCharaAnim> m_Frames;
    short m_nPreviewGraphic = 0;

    cCharaAnimPat();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};
