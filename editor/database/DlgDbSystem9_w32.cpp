#include "editor/database/DlgDbSystem9.h"

namespace {

const int kIniKeyBytes = 64;

}  // namespace

DLG_DBSYSTEM_9::DLG_DBSYSTEM_9(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    BindCommandRows();
    BindTerms();
    // Only a key that holds a number has a default value to edit.
    for (int r = 0; r < SYSTEM_INI_COUNT; ++r) {
        const cIniRowIds& ids = g_SystemIniIds[r];
        cIni& ini = g_System.m_Ini.At(r);
        BindEditStr(ids.key, &ini.m_Key, kIniKeyBytes, 0);
        if (ini.m_nKind == INI_KIND_INT) BindEditVal(m_EditVals, ids.value, &ini.m_nValue, 0, 99, ids.valueSpin, 1);
    }
}
