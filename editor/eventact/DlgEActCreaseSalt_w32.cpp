#include "editor/eventact/DlgEActCreaseSalt.h"

#include "editor/resources/EventActIds.h"

// Binds one amount of -999999 to 999999 to parameter 0 and writes no defaults, so a new action
// shows what its sized parameter holds.
DLG_EACT_CREASESALT::DLG_EACT_CREASESALT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                         int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    BindEditVal(IDC_EASALT_VALUE, 0, -999999, 999999, IDC_EASALT_VALUE_SPIN);
}
