// The event editor, the event palette and the action palette on the
// template project with an open stage: a placed event to edit, and the
// timer-driven steps that play the user inside their modal loops.
#pragma once

#include "tests/editor/EditorFixture.h"
#include "tests/editor/ModalSteps.h"

#include <string>

#include "editor/events/DlgEvent.h"
#include "editor/events/DlgEventActPlt.h"
#include "editor/events/DlgEventSet.h"
#include "editor/events/EventHooks.h"
#include "editor/resources/EventIds.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/MainIds.h"
#include "model/ProjectPaths.h"

// The event editor once no dialog of its own runs over it.
inline HWND EditorOnTop()
{
    if (Shown<DLG_EVENTACTPLT>()) return nullptr;
    return Shown<DLG_EVENT_SET>();
}

inline void SetCheck(HWND dialog, int id, int on)
{
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
    ClickNow(dialog, id);
}

// Only the rows given are selected, the first one current.
inline void SelectRows(HWND dialog, int listId, std::initializer_list<int> rows)
{
    HWND box = GetDlgItem(dialog, listId);
    SendMessageA(box, LB_SETSEL, FALSE, -1);
    for (int row : rows) SendMessageA(box, LB_SETSEL, TRUE, row);
    SendMessageA(box, LB_SETCARETINDEX, *rows.begin(), FALSE);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), (LPARAM)box);
}

inline int RowCount(HWND dialog, int listId) { return (int)SendDlgItemMessageA(dialog, listId, LB_GETCOUNT, 0, 0); }

inline std::string RowText(HWND dialog, int listId, int row)
{
    char text[1024] = "";
    SendDlgItemMessageA(dialog, listId, LB_GETTEXT, row, (LPARAM)text);
    return text;
}

// A list command as its shortcut gives it: the list has the focus.
inline void ListCommand(HWND dialog, int listId, unsigned short command)
{
    SetFocus(GetDlgItem(dialog, listId));
    SendMessageA(dialog, WM_COMMAND, command, 0);
}

inline cEventAct MakeAct(EACT_KIND kind, int first = 0, const char* text = nullptr)
{
    cEventAct act;
    act.m_eKind = kind;
    act.m_Ints.Resize(g_EventActInfo[kind].m_nInts);
    if (!act.m_Ints.empty()) act.m_Ints[0] = first;
    act.m_Texts.Resize(g_EventActInfo[kind].m_nTexts);
    if (text) act.m_Texts.At(0) = text;
    return act;
}

// A stage event of the given pages; page 0 holds the actions.
inline cEvent MakeEvent(const char* name, int pages, std::initializer_list<cEventAct> acts)
{
    cEvent event;
    event.m_sName = name;
    event.m_Pages.Resize(pages);
    for (const cEventAct& act : acts) event.m_Pages[0].m_Acts.push_back(act);
    return event;
}

inline cEventActPlt MakeEntry(const char* name, std::initializer_list<cEventAct> acts)
{
    cEventActPlt entry;
    entry.m_sName = name;
    for (const cEventAct& act : acts) entry.m_Acts.push_back(act);
    return entry;
}

class EventEditor : public EditorProject {
protected:
    void SetUp() override
    {
        EditorProject::SetUp();
        if (HasFatalFailure()) return;
        CreateDirectoryA("e_data", nullptr);
        InstallEventHooks();
        g_EditConfig.m_WndPos[WNDPOS_EVENT].m_bValid = 0;
        cStageEditState& state = g_StageEditState;
        state.m_PageClipboard.clear();
        state.m_ActClipboard.clear();
        state.m_bEventPltChanged = 0;
        g_EventActPltList.clear();
        g_StartEvent = cEvent();
        cEvent chest = MakeEvent("宝箱", 2, {MakeAct(EACT_CREASESALT, 5), MakeAct(EACT_WAIT, 10)});
        g_Stage.PutEvent(&chest, 3, 4);
        OpenStage();
        BoxAnswers::Set({});
    }

    void SetCursorCell(int x, int y)
    {
        g_MapCursor.m_lpTop->nX = x;
        g_MapCursor.m_lpTop->nY = y;
    }
    // The event editor on the placed event at the cell, as the map's popup
    // item "編集" runs it.
    void EditPlaced(int x, int y)
    {
        SetCursorCell(x, y);
        Main()->PrepareEventPopup();
        Command(ID_EVENT_EDIT);
    }
    cEvent& Placed(int x, int y) { return *g_Stage.GetEventAt(x, y); }
};
