// Effect animations: a named list of frames of an effect picture.
#pragma once

#include "common/Serial.h"

// One frame of an effect animation: a cell of the effect picture, how long it is shown, a move
// offset and whether the move is instant; cEffectAnimPat holds a named list of them.
class cEffectAnim : public cSerial {
public:
    int m_nCell = 0;
    int m_nTime = 0;  // 1/60 s
    int m_nMoveX = 0;
    int m_nMoveY = 0;
    int m_bInstantMove = 0;

    cEffectAnim();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
};

class cEffectAnimPat : public cSerial {
public:
    STRING_CLASS m_sName;
    VECTOR_CLASS<cEffectAnim> m_Frames;
    // Declared after m_Frames but walked before it, as the file order comes from Serialize.
    short m_nPreviewGraphic = 0;

    cEffectAnimPat();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};
