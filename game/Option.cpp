#include "game/Option.h"

const char OPTION_FILE[] = "user_data\\Option.dat";

cOption g_Option;

int cOption::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cOption> w(this, mode, other, file, version);
    w.Value(&cOption::m_bBgm);
    w.Value(&cOption::m_nSeLevel);
    return w.Result();
}
