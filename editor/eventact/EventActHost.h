// Where the action chooser and the action dialogs meet the event editor
// that runs them (DLG_MAIN::m_lpEventSetDlg of g_lpDlgMain). The event
// editor's class stays behind these few calls; each answers as if no event
// editor ran when there is none.
#pragma once

#include "model/Event.h"

class DLG_CLASS;
class DLG_EVENTACT;

// The running event editor's chooser (its m_lpEventActDlg), or null.
DLG_EVENTACT* RunningEventActDlg();
// 1 while the action being edited was just inserted (its m_bNewAct).
int IsNewEventAct();
// 1 while the start event is edited (DLG_MAIN::m_bStartEvent).
int IsEditingStartEvent();
// The event editor's page list refreshed and redrawn, so that the edited
// page's row shows its action count.
void RefreshEventPageList();
// The working action at the current row of the event editor's action list;
// null when no data row is current (nothing chosen, or the trailing row).
cEventAct* CurrentEventAct(DLG_CLASS* eventSet);
