#include "editor/database/DatabaseHooks.h"

#include "common/Utility.h"
#include "editor/DlgMain.h"
#include "editor/MainHooks.h"
#include "editor/database/DlgDbSkill.h"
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

PROP_DBSKILL* SkillSheet(DLG_MAIN* main)
{
    PROP_DATABASE* sheet = main->m_lpDatabaseSheet;
    return sheet && sheet->m_lpSkillList ? sheet->m_lpSkillList->m_lpSkillSheet : nullptr;
}

int SheetAnimates(DLG_MAIN* main)
{
    return main->m_lpDatabaseSheet && (main->m_lpDatabaseSheet->IsAnimPageCurrent() || SkillSheet(main));
}

void SheetIdle(DLG_MAIN* main)
{
    if (main->m_lpDatabaseSheet) main->m_lpDatabaseSheet->OnIdle(1);
    if (PROP_DBSKILL* skills = SkillSheet(main)) skills->OnIdle(1);
}

}  // namespace

void InstallDatabaseHooks()
{
    g_MainHooks.lpfnOpenDatabaseSheet = OpenSheet;
    g_MainHooks.lpfnDeleteDatabaseSheet = DeleteSheet;
    g_MainHooks.lpfnDatabaseSheetAnimates = SheetAnimates;
    g_MainHooks.lpfnDatabaseSheetIdle = SheetIdle;
}
