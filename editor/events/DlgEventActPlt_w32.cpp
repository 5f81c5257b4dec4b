/*
 * Runs the action palette editor. The list control shows the event editor's palette copy through
 * the work list m_Work, with m_Buffer holding the selected entry for the name and description
 * edits. Edits flow from the controls into m_Buffer, then into m_Work, then into the copy. Accept
 * saves the copy to the palette file and only then assigns it to g_EventActPltList. Cancel ends
 * the dialog without touching the global palette.
 */
#include "editor/events/DlgEventActPlt.h"

#include <string>
#include <utility>

#include "editor/events/ActPaletteMenu.h"
#include "editor/events/DlgEventSet.h"
#include "editor/resources/EventIds.h"
#include "model/DatabaseFiles.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"

namespace {

const int kMaxEntries = 999;

// A row shows the entry's name only; the list's own numbering adds the number.
void EntryNameText(std::string& text, int, cEventActPlt* entry) { text = entry->m_sName; }

}  // namespace

DLG_EVENTACTPLT::DLG_EVENTACTPLT(int resourceId, DLG_EVENT_SET* parent, int kind, cWindowList* windowList, int mode,
                                 CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, static_cast<DLG_CLASS*>(parent), kind, windowList, ownerCtrl, centerOnOwner),
      m_nMode(mode),
      m_lpPltCopy(&parent->m_PltCopy)
{
    // The list can select several rows, holds 0 to 999 entries and keeps an extra row after the
    // last one.
    CTRL_LIST_PARAM<cEventActPlt>& p = m_List.m_Param;
    p.m_nID = IDC_ACTPLT_LIST;
    p.m_bMultiSel = 1;
    p.m_lpSrc = m_lpPltCopy;
    p.m_lpWork = &m_Work;
    p.m_lpBuffer = &m_Buffer;
    p.m_bNumbering = 1;
    p.m_nMinCount = 0;
    p.m_nMaxCount = kMaxEntries;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = EntryNameText;
    m_EditStrs.Resize(2);
    // The name edit holds up to 64 characters and the description edit up to 256, both editing the
    // buffer of the selected entry.
    m_EditStrs[0].m_Param.Set(IDC_ACTPLT_NAME, &m_Buffer.m_sName, 64, 1);
    m_EditStrs[1].m_Param.Set(IDC_ACTPLT_COMMENT, &m_Buffer.m_sDescription, 256, 0);
    m_Content.Resize(1);
    m_Content[0].m_nID = IDC_ACTPLT_CONTENT;
    const unsigned short buttons[] = {IDC_ACTPLT_UP, IDC_ACTPLT_DOWN, IDC_ACTPLT_DELETE};
    m_Buttons.Resize(3);
    for (int k = 0; k < 3; ++k) m_Buttons[k].m_nID = buttons[k];
}

void DLG_EVENTACTPLT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_List);
    AttachEditStrs(m_EditStrs);
    AttachButtons(m_Content);
    AttachButtons(m_Buttons);
    CTRL_LIST_CLASS<cEventActPlt>& list = m_List.m_Ctrl;
    // A new entry is named first; it is the last one.
    const int row = m_nMode == 1 && list.Count() > 0 ? list.Count() - 1 : 0;
    list.SelectOnly(row, 1);
    DataToCtrls();
    ShowContent();
    m_bInitialized = 1;
}

void DLG_EVENTACTPLT::ShowContent()
{
    std::string text;
    ActPaletteContentText(text, m_Buffer.m_Acts);
    m_Content[0].m_Ctrl.SetText(text);
}

void DLG_EVENTACTPLT::StoreCtrls()
{
    // The edit texts go into m_Buffer first, and then the buffer into the work list; the reverse
    // order would store stale text.
    for (CTRL_EDITSTR_ITEM& item : m_EditStrs) item.m_Ctrl.CtrlToData();
    m_List.m_Ctrl.ApplyBuffer();
}

// The current entry one place up (-1) or down (+1); nothing at either end.
void DLG_EVENTACTPLT::MoveEntry(int step)
{
    CTRL_LIST_CLASS<cEventActPlt>& list = m_List.m_Ctrl;
    const int r = list.GetSelectedIndex();
    if (r == -1) return;
    // The selection is narrowed to the current row even when the move is blocked at an end.
    list.SelectOnly(r, 1);
    const int to = r + step;
    if (to >= 0 && to < m_Work.Count()) {
        // Only the work list is reordered, and the selection moves with the entry: moving row 2
        // down swaps it with row 3 and selects row 3.
        std::swap(m_Work[(size_t)r], m_Work[(size_t)to]);
        list.SelectOnly(to, 1);
    }
    list.Refresh();
    list.Redraw();
    // The other controls reload from the newly selected entry; the list keeps its state.
    DataToCtrlsExcept(&list);
}

// The copy becomes the palette only once its file is written: a file that
// cannot be written has told the author and keeps the dialog open over the
// edit, so that its Cancel leaves the palette as the file has it.
void DLG_EVENTACTPLT::Accept()
{
    // Pending edits are stored, and the list written back, before the copy is saved, so the file
    // gets the latest text.
    StoreCtrls();
    m_List.m_Ctrl.CtrlToData();
    if (!SaveListFile(m_lpPltCopy, EVENT_ACTION_PLT_FILE_PATH)) return;
    g_EventActPltList = *m_lpPltCopy;
    End(1);
}

void DLG_EVENTACTPLT::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    CTRL_LIST_CLASS<cEventActPlt>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_OK:
        Accept();
        return;
    case IDC_CANCEL:
        End(0);
        return;
    case IDC_ACTPLT_UP:
        if (code == BN_CLICKED) MoveEntry(-1);
        break;
    case IDC_ACTPLT_DOWN:
        if (code == BN_CLICKED) MoveEntry(1);
        break;
    case IDC_ACTPLT_DELETE:
        // Controls reload only when Delete reports that it removed something.
        if (code == BN_CLICKED && list.Delete(-1, 0)) DataToCtrlsExcept(&list);
        break;
    case IDC_ACTPLT_LIST:
        if (code == LBN_SELCHANGE) {
            // The list loads the newly selected entry into the buffer, and the other controls show
            // it.
            list.OnSelChange();
            DataToCtrlsExcept(&list);
        }
        break;
    }
    // The content line follows the selected entry's actions after every command.
    ShowContent();
    // A changed edit control is stored at once. The list is skipped because its selection change
    // has already loaded the controls.
    if (GetChangedCtrlId(wParam) && id != IDC_ACTPLT_LIST) StoreCtrls();
}
