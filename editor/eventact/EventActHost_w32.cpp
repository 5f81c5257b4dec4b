/*
 * Connects the action chooser to the main dialog's running event editor. Every query checks
 * g_lpDlgMain and its event editor first and returns null or 0 when either is absent.
 * CurrentEventAct resolves the action being edited from the editor's action list selection, and
 * RunActionChooser opens the chooser on that row.
 */
#include "editor/eventact/EventActHost.h"

#include "editor/DlgMain.h"
#include "editor/eventact/DlgEventAct.h"
#include "editor/events/ActionChooser.h"
#include "editor/events/DlgEventSet.h"
#include "editor/resources/EventActIds.h"

namespace {

DLG_EVENT_SET* RunningEventSet()
{
    // The main dialog's m_lpEventSetDlg, treated as the event editor; null without a main dialog.
    return g_lpDlgMain ? static_cast<DLG_EVENT_SET*>(g_lpDlgMain->m_lpEventSetDlg) : nullptr;
}

}  // namespace

DLG_EVENTACT* RunningEventActDlg()
{
    DLG_EVENT_SET* eventSet = RunningEventSet();
    return eventSet ? eventSet->m_lpEventActDlg : nullptr;
}

int IsNewEventAct()
{
    DLG_EVENT_SET* eventSet = RunningEventSet();
    return eventSet ? eventSet->m_bNewAct : 0;
}

int IsEditingStartEvent() { return g_lpDlgMain ? g_lpDlgMain->m_bStartEvent : 0; }

void RefreshEventPageList()
{
    DLG_EVENT_SET* eventSet = RunningEventSet();
    // A list without a window is neither refreshed nor redrawn.
    if (!eventSet || !eventSet->m_PageList.m_Ctrl.m_hWnd) return;
    eventSet->m_PageList.m_Ctrl.Refresh();
    eventSet->m_PageList.m_Ctrl.Redraw();
}

cEventAct* CurrentEventAct(DLG_CLASS* eventSet)
{
    // Only the running event editor can name the current action; any other dialog gets null.
    if (!eventSet || eventSet != RunningEventSet()) return nullptr;
    CTRL_LIST_CLASS<cEventAct>& list = static_cast<DLG_EVENT_SET*>(eventSet)->m_ActList.m_Ctrl;
    const int index = list.GetSelectedIndex();
    // The selection must fall inside the working list. No selection or the trailing extra row
    // gives null.
    if (!list.m_lpWork || index < 0 || index >= list.m_lpWork->Count()) return nullptr;
    return &(*list.m_lpWork)[(size_t)index];
}

// The chooser edits the current row in place; the event editor takes the
// result (an inserted action goes again on 0).
int RunActionChooser(DLG_EVENT_SET* editor)
{
    // With no current action the chooser is not opened and the call counts as cancelled.
    if (!editor || !CurrentEventAct(editor)) return 0;
    return editor->m_ActList.m_Ctrl.EditItem(&editor->m_lpEventActDlg, IDD_EVENTACT, editor->m_lpWindowList, 0, 1);
}
