// The dialog that changes an event's graphic: its number, typed or picked
// from the overview of event graphics ("一覧"), with a preview.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_CHANGEEVENTPIC : public DLG_EACT_BASE {
public:
    DLG_EACT_CHANGEEVENTPIC(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                            CTRL_CLASS* ownerCtrl, int centerOnOwner);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
};
