// The steps that play the author in the event editor, the action chooser
// and the action dialogs: inserting a new action of a kind on the last row,
// editing a row, and taking the page's actions when the editor ends; and
// the fixture that runs the event editor on the placed event with them.
#pragma once

#include "tests/editor/events/EventEditorFixture.h"

#include <string>
#include <vector>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/DlgEventAct.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

inline HWND Chooser() { return Shown<DLG_EVENTACT>(); }
inline HWND ActDialog() { return Shown<DLG_EACT_BASE>(); }

// The event editor once neither the chooser nor an action dialog is alive.
inline HWND EditorFree()
{
    if (DLG_BASE<DLG_EVENTACT>::s_lpInstance || DLG_BASE<DLG_EACT_BASE>::s_lpInstance) return nullptr;
    return EditorOnTop();
}

inline DLG_EVENT_SET* Editor() { return static_cast<DLG_EVENT_SET*>(DLG_BASE<DLG_EVENT_SET>::s_lpInstance); }

inline int KindButton(int kind) { return IDC_EVENTACT_BUTTON_BASE + kind; }

inline void Then(HWND (*find)(), std::function<void(HWND)> act) { ModalSteps().push_back({find, std::move(act)}); }

// Insert on the trailing row: a new last action.
inline void InsertLast()
{
    Then(EditorFree, [](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {RowCount(d, IDC_ESET_ACTIONS) - 1});
        Click(d, IDC_ESET_ACT_INSERT);
    });
}

inline void InsertKind(int kind)
{
    InsertLast();
    Then(Chooser, [kind](HWND d) { Click(d, KindButton(kind)); });
}

inline void EditRow(int row)
{
    Then(EditorFree, [row](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {row});
        Click(d, IDC_ESET_ACT_EDIT);
    });
}

// The last step: the page's actions as the event editor holds them.
inline void TakeActsAndCancel(VECTOR_CLASS<cEventAct>* acts)
{
    Then(EditorFree, [acts](HWND d) {
        *acts = Editor()->m_PageBuf.m_Acts;
        Click(d, IDC_CANCEL);
    });
}

inline std::string Enabled(HWND dialog, const std::vector<int>& ids)
{
    std::string flags;
    for (int id : ids) flags += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
    return flags;
}

inline std::vector<int> Ints(const cEventAct& act) { return std::vector<int>(act.m_Ints.begin(), act.m_Ints.end()); }

inline cEventAct NewAct(int kind)
{
    cEventAct act;
    act.m_eKind = (EACT_KIND)kind;
    SizeEventActParams(&act);
    WriteEventActDefaults(&act);
    return act;
}

class EventActDialogs : public EventEditor {
protected:
    // The placed event's editor, run with the steps queued; the event at
    // the cell takes the pages given.
    void RunOnPlaced(const cEvent* pages = nullptr)
    {
        if (pages) Placed(3, 4).m_Pages = pages->m_Pages;
        EditPlaced(3, 4);
    }
};
