#include "editor/database/DatabaseHooks.h"

#include "common/MesBox.h"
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

// The skill sheet's changes go into the skill-group page, as its OK takes
// them, and the database sheet saves them with its own.
int ConfirmSave(DLG_MAIN* main)
{
    PROP_DATABASE* sheet = main->m_lpDatabaseSheet;
    if (!sheet || !sheet->m_hSheet) return 1;
    PROP_DBSKILL* skills = SkillSheet(main);
    if (!sheet->HoldsChanges() && !(skills && skills->HoldsChanges())) return 1;
    const HWND front = skills && skills->m_hSheet ? skills->m_hSheet : sheet->m_hSheet;
    const int answer =
        MesBoxOwner(front, "データベースが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    if (answer == IDYES && skills && skills->m_lpPage) skills->m_lpPage->Apply();
    if (skills) DeleteAndNull(&sheet->m_lpSkillList->m_lpSkillSheet);
    if (answer == IDYES && !sheet->Save()) return 0;
    DeleteSheet(main);
    return 1;
}

}  // namespace

void InstallDatabaseHooks()
{
    g_MainHooks.lpfnOpenDatabaseSheet = OpenSheet;
    g_MainHooks.lpfnDeleteDatabaseSheet = DeleteSheet;
    g_MainHooks.lpfnConfirmDatabaseSave = ConfirmSave;
    g_MainHooks.lpfnDatabaseSheetAnimates = SheetAnimates;
    g_MainHooks.lpfnDatabaseSheetIdle = SheetIdle;
}
