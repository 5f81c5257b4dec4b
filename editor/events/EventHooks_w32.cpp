/*
 * Gives the main dialog its entry points for the event palette and the event editor.
 * InstallEventHooks writes four functions into g_MainHooks, so the main dialog can create these
 * dialogs and reach the event editor's action list without naming their classes.
 */
#include "editor/events/EventHooks.h"

#include <new>

#include "editor/ViewMain.h"
#include "editor/DlgMain.h"
#include "editor/MainHooks.h"
#include "editor/events/DlgEvent.h"
#include "editor/events/DlgEventSet.h"
#include "editor/resources/EventIds.h"

namespace {

DLG_CLASS* NewEventPalette(DLG_MAIN* main)
{
    // The nothrow new gives null when the allocation fails, rather than throwing.
    return new (std::nothrow) DLG_EVENT(IDD_EVENT, main, WNDKIND_DIALOG, &g_WindowList);
}

void SetEventPaletteClip(DLG_CLASS* eventPalette, const cEvent& event)
{
    if (eventPalette) static_cast<DLG_EVENT*>(eventPalette)->SetClip(event);
}

DLG_CLASS* NewEventSetDlg(DLG_MAIN* main)
{
    return new (std::nothrow) DLG_EVENT_SET(IDD_EVENT_SET, main, WNDKIND_DIALOG, &g_WindowList, nullptr, 0);
}

CTRL_CLASS* EventSetActionList(DLG_CLASS* eventSet)
{
    // A null dialog gives a null control.
    return eventSet ? &static_cast<DLG_EVENT_SET*>(eventSet)->m_ActList.m_Ctrl : nullptr;
}

}  // namespace

void InstallEventHooks()
{
    g_MainHooks.lpfnNewEventPalette = NewEventPalette;
    g_MainHooks.lpfnSetEventPaletteClip = SetEventPaletteClip;
    g_MainHooks.lpfnNewEventSetDlg = NewEventSetDlg;
    g_MainHooks.lpfnEventSetActionList = EventSetActionList;
}
