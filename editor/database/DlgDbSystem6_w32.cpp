#include "editor/database/DlgDbSystem6.h"

DLG_DBSYSTEM_6::DLG_DBSYSTEM_6(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    cSystem& s = g_System;
    // The window's initial colour, brightness and transparency, each beside
    // its configuration command.
    BindEditVal(m_EditShorts, 1623, &s.m_sWinColor, (short)0, (short)359, 1624, (short)1);
    BindEditVal(m_EditShorts, 1627, &s.m_sWinBright, (short)-255, (short)255, 1628, (short)1);
    BindEditVal(m_EditShorts, 1625, &s.m_sWinAlpha, (short)-255, (short)255, 1626, (short)1);
    BindCommandRows();
    BindTerms();
}
