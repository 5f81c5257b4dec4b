// The event editor's side of the action palette: the popup's submenus and
// the commands that save the selected actions into the palette, overwrite
// an entry, paste one and open the palette dialog.
#include <string>

#include "common/MesBox.h"
#include "editor/DlgMain.h"
#include "editor/events/ActPaletteMenu.h"
#include "editor/events/DlgEventActPlt.h"
#include "editor/events/DlgEventSet.h"
#include "editor/resources/EventIds.h"
#include "model/DatabaseFiles.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"

namespace {

const int kMaxEntries = 999;

void EmptyMenu(HMENU menu)
{
    while (GetMenuItemCount(menu) > 0)
        if (!DeleteMenu(menu, 0, MF_BYPOSITION)) break;
}

}  // namespace

void DLG_EVENT_SET::UpdatePaletteMenus()
{
    HMENU popup = m_ActList.m_Ctrl.m_hPopupMenu;
    HMENU pasteMenu = popup ? GetSubMenu(popup, 8) : nullptr;
    HMENU saveMenu = popup ? GetSubMenu(popup, 9) : nullptr;
    HMENU overwriteMenu = saveMenu ? GetSubMenu(saveMenu, 1) : nullptr;
    if (!pasteMenu) ECMSP("err_Menu_Paste");
    if (!saveMenu) ECMSP("err_Menu_Save_1");
    if (saveMenu && !overwriteMenu) ECMSP("err_Menu_Save_2");
    // By position, so that the resource's "（未登録）" goes as well as every
    // item an earlier palette left.
    if (pasteMenu) EmptyMenu(pasteMenu);
    if (overwriteMenu) EmptyMenu(overwriteMenu);
    for (int n = 0; n < g_EventActPltList.Count(); ++n) {
        std::string text;
        ActPaletteItemText(text, n, g_EventActPltList[(size_t)n].m_sName.c_str());
        if (pasteMenu && !AppendMenuA(pasteMenu, MF_STRING, ActPaletteItemId(n, 1), text.c_str())) ECMSP("err3");
        if (overwriteMenu && !AppendMenuA(overwriteMenu, MF_STRING, ActPaletteItemId(n, 0), text.c_str()))
            ECMSP("err3");
    }
    if (m_hWnd) DrawMenuBar(m_hWnd);
}

// The selected data rows of the action list, in list order; 0 (with a
// beep) when none is selected.
int DLG_EVENT_SET::CollectSelectedActs(VECTOR_CLASS<cEventAct>& acts)
{
    CTRL_LIST_CLASS<cEventAct>& list = m_ActList.m_Ctrl;
    acts.clear();
    for (int r = 0; r < list.m_SelFlags.Count(); ++r)
        if (list.m_SelFlags[(size_t)r] && list.IsDataRow(r)) acts.push_back(m_PageBuf.m_Acts[(size_t)r]);
    if (acts.empty()) {
        MessageBeep(MB_OK);
        return 0;
    }
    return 1;
}

void DLG_EVENT_SET::RunPaletteDialog(int mode)
{
    DLG_CLASS::OpenModal(&m_lpEventActPltDlg, (int)IDD_EVENTACTPLT, this, (int)WNDKIND_DIALOG, m_lpWindowList, mode,
                         (CTRL_CLASS*)nullptr, 0);
    UpdatePaletteMenus();
}

void DLG_EVENT_SET::SaveNewPaletteEntry()
{
    if (g_EventActPltList.Count() >= kMaxEntries) {
        ErrorBoxF("%d個までしか保存できません！", kMaxEntries);
        return;
    }
    cEventActPlt entry;
    if (!CollectSelectedActs(entry.m_Acts)) return;
    m_PltCopy = g_EventActPltList;
    m_PltCopy.push_back(entry);
    RunPaletteDialog(1);
}

void DLG_EVENT_SET::SortPalette()
{
    m_PltCopy = g_EventActPltList;
    RunPaletteDialog(0);
}

// The palette and its file change at once, whatever becomes of the event,
// and the palette only once its file is written: a file that cannot be
// written has told the author and leaves the palette as the file has it, so
// that no paste offers what the next start would not.
void DLG_EVENT_SET::OverwritePaletteEntry(int entry)
{
    if (entry >= g_EventActPltList.Count()) return;
    VECTOR_CLASS<cEventAct> acts;
    if (!CollectSelectedActs(acts)) return;
    std::string question;
    AppendFormat(question, "「%s」を上書きします。\nよろしいですか？\n", g_EventActPltList[(size_t)entry].m_sName.c_str());
    if (MesBoxOwner(m_hWnd, question.c_str(), "アクションパレットの上書き保存", MB_YESNO) != IDYES) return;
    VECTOR_CLASS<cEventActPlt> palette = g_EventActPltList;
    palette[(size_t)entry].m_Acts = acts;
    if (!SaveListFile(&palette, EVENT_ACTION_PLT_FILE_PATH)) return;
    g_EventActPltList = palette;
}

void DLG_EVENT_SET::PastePaletteEntry(int entry)
{
    if (entry >= g_EventActPltList.Count()) return;
    const VECTOR_CLASS<cEventAct>& saved = g_EventActPltList[(size_t)entry].m_Acts;
    VECTOR_CLASS<cEventAct> acts;
    // The start event runs before any stage: only the kinds it may use.
    if (IsStartEvent())
        KeepStartEventActs(acts, saved);
    else
        acts = saved;
    m_ActList.m_Ctrl.Paste(acts);
    ApplyActions();
}
