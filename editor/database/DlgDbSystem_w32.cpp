/*
 * Binds system page 1 to g_System on construction and provides the party-variable name list that
 * pages 2 and 3 also use. The scout-variable combo draws on that list, and OnRefreshPending
 * rebuilds it from g_Database before reloading the combo.
 */
#include "editor/database/DlgDbSystem.h"

#include <iterator>

#include "model/Database.h"

DLG_DBSYSTEM::DLG_DBSYSTEM(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    cSystem& s = g_System;
    BindEditVal(m_EditVals, 1152, &s.m_nGrowthSumMin, 0, 999999, 1154, 1);
    BindEditVal(m_EditVals, 1153, &s.m_nGrowthSumMax, 0, 999999, 1155, 1);
    BindEditVal(m_EditVals, 1158, &s.m_nSenseSumMin, 0, 1000, 1159, 1);
    BindEditVal(m_EditVals, 1160, &s.m_nSenseSumMax, 0, 1000, 1161, 1);
    // The units start at 1, where the sums start at 0.
    BindEditVal(m_EditVals, 1168, &s.m_nGrowthUnit, 1, 9999, 1169, 1);
    BindEditVal(m_EditVals, 1174, &s.m_nSenseUnit, 1, 9999, 1175, 1);
    BindEditVal(m_EditVals, IDC_SYS1_CHANGE_AMOUNT, &s.m_nChangeAmount, 1, 9999, 1171, 1);
    BindEditVal(m_EditVals, IDC_SYS1_CHANGE_COUNT, &s.m_nChangeCount, 1, 99, 1173, 1);
    // The growth period may be negative, from -10 to 10.
    BindEditVal(m_EditVals, 1164, &s.m_nGrowthTimeMin, -10, 10, 1165, 1);
    BindEditVal(m_EditVals, 1166, &s.m_nGrowthTimeMax, -10, 10, 1167, 1);

    // Step 0.001, finer than the 0.1 of the rates below.
    BindEditVal(m_EditDoubles, 1156, &s.m_dGrowthScout, 0.0, 100.0, 1178, 0.001);
    BindEditVal(m_EditDoubles, 1162, &s.m_dSenseScout, 0.0, 100.0, 1163, 0.001);
    // Entry i of m_dStatusRate gets edit 1334 + i and up-down 1343 + i: entry 3 gets 1337 and
    // 1346.
    for (int i = 0; i < (int)std::size(s.m_dStatusRate); ++i)
        BindEditVal(m_EditDoubles, (unsigned short)(1334 + i), &s.m_dStatusRate[i], 0.0, 99.9,
                    (unsigned short)(1343 + i), 0.1);

    BindEditStr(1003, &s.m_GameName, 16, 1);

    BindCheck(m_Checks, 1035, &s.m_bGrowthScoutCap);
    BindCheck(m_Checks, 1036, &s.m_bSenseScoutCap);
    BindCheck(m_Checks, IDC_SYS1_SCOUT_POWER, &s.m_bScoutPower);
    BindCheck(m_Checks, IDC_SYS1_CHANGE, &s.m_bStatusChange);

    MakePtValList(&m_PtValNames);
    BindItems(IDC_SYS1_SCOUT_VAL, &s.m_nScoutPowerVal, &m_PtValNames, 1);
}

void DLG_DBSYSTEM::MakePtValList(COMBO_ITEMS* names) { MakeNumberedNameList(*names, g_Database.m_PtValList); }

void DLG_DBSYSTEM::OnRefreshPending()
{
    MakePtValList(&m_PtValNames);
    ReloadCombo(IDC_SYS1_SCOUT_VAL, &m_PtValNames);
    UpdateEnables();
}
