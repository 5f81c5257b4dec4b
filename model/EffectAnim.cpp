/*
 * Reads and writes effect animations: a pattern walks its name, preview picture and frame list,
 * and each frame walks its cell, time, move offsets and the instant-move flag. Read sets the flag
 * for frames of older files. A new frame lasts 1, and a new pattern holds one frame.
 */
#include "model/EffectAnim.h"

cEffectAnim::cEffectAnim()
{
    cSerial::Init();
    m_nTime = 1;
}

int cEffectAnim::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEffectAnim> w(this, mode, other, file, version);
    w.Value(&cEffectAnim::m_nCell);
    w.Value(&cEffectAnim::m_nTime);
    // The move offsets are walked from version 29 on; older files leave them as constructed.
    w.Value(&cEffectAnim::m_nMoveX, Since(29));
    w.Value(&cEffectAnim::m_nMoveY, Since(29));
    // Walked from 201 on, while Read sets the flag for 200 and below, so the two version bounds
    // must stay one apart.
    w.Value(&cEffectAnim::m_bInstantMove, Since(201));
    return w.Result();
}

int cEffectAnim::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // Effect frames moved at once before the flag existed.
    if (g_nFileVersion <= 200) m_bInstantMove = 1;
    return result;
}

cEffectAnimPat::cEffectAnimPat()
{
    cSerial::Init();
    m_Frames.Resize(1);
}

int cEffectAnimPat::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEffectAnimPat> w(this, mode, other, file, version);
    w.String(&cEffectAnimPat::m_sName);
    w.Value(&cEffectAnimPat::m_nPreviewGraphic);
    w.Vector(&cEffectAnimPat::m_Frames);
    return w.Result();
}
