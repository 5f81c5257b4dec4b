/*
 * Stores a terrain type and keeps it consistent with the current system and database: Normalize
 * runs at Init, after each read and before each write, fitting the move cost, the background index
 * and the element list.
 */
#include "model/Land.h"

#include "model/Database.h"
#include "model/Globals.h"
#include "model/System.h"

int cLand::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cLand> w(this, mode, other, file, version);
    w.Value(&cLand::m_nNo);
    w.Value(&cLand::m_nMoveCost);
    w.Value(&cLand::m_bNoMove);
    w.Value(&cLand::m_nGraphic);
    w.Value(&cLand::m_bParamPercent);
    w.Array(&cLand::m_nParamMod);
    w.RawVector(&cLand::m_ElemMod, Since(94));
    w.Value(&cLand::m_nSpecial);
    w.Value(&cLand::m_nSpecialValue);
    w.Value(&cLand::m_bTraining);
    w.String(&cLand::m_strName);
    w.String(&cLand::m_strText);
    w.Value(&cLand::m_nBack, Since(66));
    // From version 66 the background number is read into m_nBack; earlier files hold a string at
    // that place instead, which is read and discarded so the stream stays aligned.
    if (mode == SERIALMODE_READ && version < 66) {
        // Older files named the battle background by a string.
        STRING_CLASS dropped;
        dropped.Read(file);
    }
    return w.Result();
}

int cLand::Init()
{
    int result = cSerial::Init();
    Normalize();
    m_nBack = 1;
    m_nMoveCost = 1;
    m_bTraining = 1;
    m_ElemMod.Fill(100);
    return result;
}

int cLand::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    Normalize();
    return result;
}

int cLand::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cLand::Normalize()
{
    if (m_nMoveCost <= 0) m_nMoveCost = 1;
    if ((unsigned)m_nBack >= g_Database.m_BackList.size()) m_nBack = 1;
    size_t elements = g_System.m_Elem.size();
    // The element list tracks g_System.m_Elem: with 4 elements, 6 entries shrink to 4, and 2
    // entries grow to 4 with each added entry set to 100.
    if (m_ElemMod.size() > elements)
        m_ElemMod.Resize((int)elements);
    else
        while (m_ElemMod.size() < elements) m_ElemMod.push_back(100);
}
