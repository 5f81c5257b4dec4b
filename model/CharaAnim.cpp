/*
 * Gives character animation frames and patterns their starting values and writes and reads their
 * fields. A new frame lasts 1 time unit, and a new pattern already holds one frame.
 */
#include "model/CharaAnim.h"

cCharaAnim::cCharaAnim()
{
    cSerial::Init();
    // The time is set after the base reset so that it stays 1, not 0.
    m_nTime = 1;
}

int cCharaAnim::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cCharaAnim> w(this, mode, other, file, version);
    w.Value(&cCharaAnim::m_nCell);
    w.Value(&cCharaAnim::m_nTime);
    w.Value(&cCharaAnim::m_bEffectStart);
    w.Value(&cCharaAnim::m_nMoveX, Since(28));
    w.Value(&cCharaAnim::m_nMoveY, Since(28));
    w.Value(&cCharaAnim::m_bInstantMove, Since(120));
    return w.Result();
}

cCharaAnimPat::cCharaAnimPat()
{
    cSerial::Init();
    // The pattern is resized to a single frame, so a newly made pattern is not empty.
    m_Frames.Resize(1);
}

int cCharaAnimPat::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cCharaAnimPat> w(this, mode, other, file, version);
    w.String(&cCharaAnimPat::m_sName);
    // The preview graphic is stored before the frame list, although it is declared after it.
    w.Value(&cCharaAnimPat::m_nPreviewGraphic);
    w.Vector(&cCharaAnimPat::m_Frames);
    return w.Result();
}
