/*
 * Stores the two option fields through the serial walk, pulls a read level back into 0 to 10, and
 * looks up the volume for the level in a table.
 */
#include "game/Option.h"

#include "game/GameSettings.h"

const char OPTION_FILE[] = "user_data\\Option.dat";

cOption g_Option;

int cOption::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cOption> w(this, mode, other, file, version);
    w.Value(&cOption::m_bBgm);
    w.Value(&cOption::m_nSeLevel);
    return w.Result();
}

int cOption::Read(HANDLE file)
{
    const int result = cSerial::Read(file);
    m_nSeLevel = ClampSeLevel(m_nSeLevel);
    return result;
}

int cOption::GetVolumeDb() const { return SE_VOLUME_DB[ClampSeLevel(m_nSeLevel)]; }
