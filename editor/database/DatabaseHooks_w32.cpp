#include "editor/database/DatabaseHooks.h"

#include "common/Utility.h"
#include "editor/DlgMain.h"
#include "editor/MainHooks.h"
#include "editor/database/PropDatabase.h"

namespace {

void OnSheetClosed()
{
    if (g_lpDlgMain) g_lpDlgMain->OnDatabaseClosed();
}

int OpenSheet(DLG_MAIN* main)
{
    OpenDatabaseSheet(&main->m_lpDatabaseSheet, main, main->m_lpWindowList, OnSheetClosed);
    return 1;
}

void DeleteSheet(DLG_MAIN* main) { DeleteAndNull(&main->m_lpDatabaseSheet); }

int SheetAnimates(DLG_MAIN* main) { return main->m_lpDatabaseSheet && main->m_lpDatabaseSheet->IsAnimPageCurrent(); }

void SheetIdle(DLG_MAIN* main)
{
    if (main->m_lpDatabaseSheet) main->m_lpDatabaseSheet->OnIdle(1);
}

}  // namespace

void InstallDatabaseHooks()
{
    g_MainHooks.lpfnOpenDatabaseSheet = OpenSheet;
    g_MainHooks.lpfnDeleteDatabaseSheet = DeleteSheet;
    g_MainHooks.lpfnDatabaseSheetAnimates = SheetAnimates;
    g_MainHooks.lpfnDatabaseSheetIdle = SheetIdle;
}
