/*
 * Binds every field of system page 2 to its control on construction: the enemy correction rates,
 * the hire, revive and release prices, the skill sell rate, the experience formula, five checks
 * and the party-variable combos. The controls work on g_System through the pointers given here.
 * The four party-variable combos share one name list, built by page 1's MakePtValList.
 * OnRefreshPending rebuilds that list and reloads it into each combo when the database's variable
 * list may have changed.
 */
#include "editor/database/DlgDbSystem2.h"

#include <iterator>

#include "editor/database/DlgDbSystem.h"
#include "model/OptionLabels.h"

namespace {

// The party-variable combos: money, and what hiring, reviving and releasing
// are paid from or into.
const unsigned short kPtValCombos[] = {1418, 1419, 1420, 1421};

}  // namespace

DLG_DBSYSTEM_2::DLG_DBSYSTEM_2(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    cSystem& s = g_System;
    // One edit and up-down per entry of m_nEnemyStatusRate, numbered in step: entry 2 gets edit
    // 1354 and up-down 1363.
    for (int i = 0; i < (int)std::size(s.m_nEnemyStatusRate); ++i)
        BindEditVal(m_EditVals, (unsigned short)(1352 + i), &s.m_nEnemyStatusRate[i], 0, 999,
                    (unsigned short)(1361 + i), 1);
    BindEditVal(m_EditVals, 1170, &s.m_nHireBase, 0, 999999, 1171, 1);
    BindEditVal(m_EditVals, 1172, &s.m_nHirePerLevel, 0, 999999, 1173, 1);
    BindEditVal(m_EditVals, 1174, &s.m_nReviveBase, 0, 999999, 1175, 1);
    BindEditVal(m_EditVals, 1176, &s.m_nRevivePerLevel, 0, 999999, 1177, 1);
    BindEditVal(m_EditVals, 1179, &s.m_nReleaseBase, 0, 999999, 1180, 1);
    BindEditVal(m_EditVals, 1181, &s.m_nReleasePerLevel, 0, 999999, 1182, 1);
    BindEditVal(m_EditVals, 1183, &s.m_nSkillSellRate, 0, 999, 1184, 1);
    BindEditVal(m_EditVals, 1164, &s.m_nExpBase, 0, 1000, 1165, 1);
    BindEditVal(m_EditVals, 1166, &s.m_nExpMin, 0, 9999, 1167, 1);
    BindEditVal(m_EditVals, 1168, &s.m_nExpMax, 0, 9999, 1169, 1);

    BindEditVal(m_EditDoubles, 21185, &s.m_dExpLevelRate, 0.0, 100.0, 21186, 0.1);
    BindEditVal(m_EditDoubles, 21187, &s.m_dExpDifficultyRate, -100.0, 100.0, 21188, 0.1);
    BindEditVal(m_EditDoubles, 1187, &s.m_dExpFinishRate, 0.0, 100.0, 1188, 0.1);

    BindCheck(m_Checks, 1037, &s.m_bReviveAfterClear);
    BindCheck(m_Checks, 1038, &s.m_bActAgainOnKill);
    BindCheck(m_Checks, 1039, &s.m_bAutoTurnEnd);
    BindCheck(m_Checks, 1040, &s.m_bLeader);
    BindCheck(m_Checks, 1041, &s.m_bShowCompatiMark);

    DLG_DBSYSTEM::MakePtValList(&m_PtValNames);
    int* const ptVals[] = {&s.m_nMoneyVal, &s.m_nHireVal, &s.m_nReviveVal, &s.m_nReleaseVal};
    // The last argument 1 matches the offset of the list: the combo's first name stores variable
    // 1.
    for (int i = 0; i < 4; ++i) BindItems(kPtValCombos[i], ptVals[i], &m_PtValNames, 1);
    BindLabels(1422, &s.m_nNoCompatiMode, g_CompatiNoneLabels);
}

void DLG_DBSYSTEM_2::OnRefreshPending()
{
    // The list is rebuilt before the combos reload, since ReloadCombo reads m_PtValNames as it
    // stands.
    DLG_DBSYSTEM::MakePtValList(&m_PtValNames);
    for (unsigned short id : kPtValCombos) ReloadCombo(id, &m_PtValNames);
}
