/*
 * Binds system page 5 to g_System on construction: per parameter a visibility check, a name edit
 * and, where the row table gives one, a limit edit, then the command rows, the terms and the
 * prediction checks.
 */
#include "editor/database/DlgDbSystem5.h"

DLG_DBSYSTEM_5::DLG_DBSYSTEM_5(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    cSystem& s = g_System;
    for (int i = 0; i < SYSTEM_PARAM_COUNT; ++i) {
        const cParamRowIds& ids = g_SystemParamIds[i];
        cParamInfo& param = s.m_ParamInfo.At(i);
        BindCheck(m_Checks, ids.show, &param.m_bShow);
        BindEditStr(ids.name, &param.m_Name, ids.nameLimit, 1);
        // A row with max 0 has no limit edit; limits run from 1.
        if (ids.max) BindEditVal(m_EditVals, ids.max, &param.m_nMax, 1, 999999, ids.maxSpin, 1);
    }
    BindCommandRows();
    BindTerms();
    BindCheck(m_Checks, IDC_SYS5_GAMEMODE_IMAGE, &s.m_bGameModeImage);
    BindCheck(m_Checks, IDC_SYS5_PREDICTION, &s.m_bEffectWindow);
    for (int i = 0; i < SYSTEM_PREDICTION_ROWS; ++i)
        BindCheck(m_Checks, g_SystemPredictionIds[i].check, &s.m_EffectItem.At(i));
    BindCheck(m_Checks, 1496, &s.m_bTwoSkillLists);
}
