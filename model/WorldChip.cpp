/*
 * Stores a world-map tile type: number, movement flag, graphic, name and text, in the same order
 * in every version.
 */
#include "model/WorldChip.h"

int cWorldChip::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cWorldChip> w(this, mode, other, file, version);
    w.Value(&cWorldChip::m_nNo);
    w.Value(&cWorldChip::m_bNoMove);
    w.Value(&cWorldChip::m_nGraphic);
    w.String(&cWorldChip::m_strName);
    w.String(&cWorldChip::m_strText);
    return w.Result();
}
