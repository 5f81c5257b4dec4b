// The dialog of a picture action: which picture, its ID (or erasing the
// picture with that ID), where it stands, its scale, flips and opacity, and
// how long it shows.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_PICTURE : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_PictureChoices;

    DLG_EACT_PICTURE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                     int centerOnOwner);
    void UpdateEnable() override;
};
