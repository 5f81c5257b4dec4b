// The action palette: named sets of event actions that the author pastes
// into any page. The dialog edits the running event editor's working copy
// of the palette (m_PltCopy): names, descriptions, order, deletion; OK
// writes the copy to "data\EventActionPlt.dat" and, once written, makes it
// the palette.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/Event.h"

class DLG_EVENT_SET;

class DLG_EVENTACTPLT : public DLG_BASE<DLG_EVENTACTPLT> {
public:
    CTRL_LIST_ITEM<cEventActPlt> m_List;
    int m_nMode;  // 0 plain, 1 a new entry was just appended
    VECTOR_CLASS<cEventActPlt>* m_lpPltCopy;
    VECTOR_CLASS<cEventActPlt> m_Work;
    cEventActPlt m_Buffer;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Content;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_EVENTACTPLT(int resourceId, DLG_EVENT_SET* parent, int kind, cWindowList* windowList, int mode,
                    CTRL_CLASS* ownerCtrl, int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

private:
    void MoveEntry(int step);
    void ShowContent();
    void StoreCtrls();
    void Accept();
};
