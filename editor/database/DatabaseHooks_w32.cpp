#include "editor/database/DatabaseHooks.h"

#include "common/MesBox.h"
#include "common/Utility.h"
#include "editor/DlgMain.h"
#include "editor/MainHooks.h"
#include "editor/database/DlgDbSkill.h"
#include "editor/database/PropDatabase.h"
#include "model/ProjectLoad.h"

namespace {

void OnSheetClosed()
{
    if (g_lpDlgMain) g_lpDlgMain->OnDatabaseClosed();
}

// Edits that a failed save took into memory are the new sheet's changes
// too: its Apply is enabled, as the sheet that made them had it.
int OpenSheet(DLG_MAIN* main)
{
    OpenDatabaseSheet(&main->m_lpDatabaseSheet, main, main->m_lpWindowList, OnSheetClosed);
    PROP_DATABASE* sheet = main->m_lpDatabaseSheet;
    if (sheet && sheet->m_hSheet && g_bDatabaseUnsaved)
        SendMessageA(sheet->m_hSheet, PSM_CHANGED, (WPARAM)SendMessageA(sheet->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0),
                     0);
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

const char kSaveQuestion[] = "データベースが変更された可能性があります。\n保存しますか？";

// With the sheet gone, only what a failed save took into memory is asked
// about; a Yes whose save fails again keeps the editor, and the mark.
int ConfirmUnsavedSave(DLG_MAIN* main)
{
    if (!g_bDatabaseUnsaved) return 1;
    const int answer = MesBoxOwner(main->m_hWnd, kSaveQuestion, "保存確認", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    return answer == IDNO || SaveDatabaseFiles();
}

// The skill sheet's changes go into the skill-group page, as its OK takes
// them, and the database sheet saves them with its own.
int ConfirmSave(DLG_MAIN* main)
{
    PROP_DATABASE* sheet = main->m_lpDatabaseSheet;
    if (!sheet || !sheet->m_hSheet) return ConfirmUnsavedSave(main);
    PROP_DBSKILL* skills = SkillSheet(main);
    if (!sheet->HoldsChanges() && !(skills && skills->HoldsChanges()) && !g_bDatabaseUnsaved) return 1;
    const HWND front = skills && skills->m_hSheet ? skills->m_hSheet : sheet->m_hSheet;
    const int answer = MesBoxOwner(front, kSaveQuestion, "保存確認", MB_YESNOCANCEL);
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
