// The action chooser (DLG_EVENTACT, dialog 170) and, through it, the action
// dialog of the chosen kind, run modally on the current row of the event
// editor's action list. The event editor calls it from its insert and edit
// commands with m_bNewAct set; the chooser runs in the editor's
// m_lpEventActDlg, centred on the action list, with no other window hidden
// or disabled, and edits the action in place.
#pragma once

class DLG_EVENT_SET;

// Non-zero when the action was accepted; 0 when it was cancelled or there
// is no current action.
int RunActionChooser(DLG_EVENT_SET* editor);
