// The dialog of a message action: the text (30 display characters a line,
// 29 lines), its window, place and duration, its ID (or erasing the message
// with that ID), and a picture shown beside it. Two references help the
// author write codes into the text: a symbol number with its preview and a
// common variable, which "_" renames (written to the project at once).
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_MESSAGE : public DLG_EACT_BASE {
public:
    int m_nSymbol = 0;  // the references are the author's; never stored
    EACT_CHOICES m_SymbolChoices;
    int m_nGVal = 1;
    EACT_CHOICES m_GValChoices;
    EACT_CHOICES m_PictureChoices;

    DLG_EACT_MESSAGE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                     int centerOnOwner);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void UpdateEnable() override;

private:
    void EnableWhenShown();
};
