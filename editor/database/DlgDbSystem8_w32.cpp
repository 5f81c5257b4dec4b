/*
 * Binds system page 8's command rows and terms to g_System on construction.
 */
#include "editor/database/DlgDbSystem8.h"

DLG_DBSYSTEM_8::DLG_DBSYSTEM_8(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    BindCommandRows();
    BindTerms();
}
