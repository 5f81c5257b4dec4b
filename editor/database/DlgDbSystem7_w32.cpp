/*
 * Binds system page 7's command rows and terms to g_System on construction.
 */
#include "editor/database/DlgDbSystem7.h"

DLG_DBSYSTEM_7::DLG_DBSYSTEM_7(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    BindCommandRows();
    BindTerms();
}
