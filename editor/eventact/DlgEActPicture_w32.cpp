/*
 * Edits a picture action. The constructor ties each control to a parameter of the action, and
 * UpdateEnable greys out what the current settings make meaningless, with erasing and position
 * deciding most of it.
 */
#include "editor/eventact/DlgEActPicture.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_PICTURE::DLG_EACT_PICTURE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                                   CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakePictureChoices(&m_PictureChoices);
    BindItems(IDC_EAPIC_NO, 0, &m_PictureChoices, 1);
    BindCheck(IDC_EACT_ERASE, 3);
    BindCheck(IDC_EAPIC_HAS_ID, 1);
    BindEditVal(IDC_EAPIC_ID, 2, 0, 999, IDC_EAPIC_ID_SPIN);
    BindLabels(IDC_EACT_POSITION, 4, g_PicturePosLabels);
    // Cell X and Y (−20..20, −15..15) apply only at positions 9 and 10. The pixel offsets apply at
    // every position.
    BindEditVal(IDC_EAPIC_X, 5, -20, 20, IDC_EAPIC_X_SPIN);
    BindEditVal(IDC_EAPIC_Y, 6, -15, 15, IDC_EAPIC_Y_SPIN);
    BindEditVal(IDC_EACT_OFFSET_X, 7, -640, 640, IDC_EACT_OFFSET_X_SPIN);
    BindEditVal(IDC_EACT_OFFSET_Y, 8, -480, 480, IDC_EACT_OFFSET_Y_SPIN);
    BindEditVal(IDC_EAPIC_SCALE, 14, 1, 1000, IDC_EAPIC_SCALE_SPIN);
    BindCheck(IDC_EAPIC_FLIP_H, 9);
    BindCheck(IDC_EAPIC_FLIP_V, 10);
    BindEditVal(IDC_EAPIC_ALPHA, 11, 0, 255, IDC_EAPIC_ALPHA_SPIN);
    BindCheck(IDC_EAPIC_INSIDE, 12);
    BindCheck(IDC_EACT_FOLLOW, 13);
    BindLabels(IDC_EACT_TIME_MODE, 15, g_PictureTimeLabels);
    BindEditVal(IDC_EACT_TIME, 16, 1, 9999, IDC_EACT_TIME_SPIN);
    BindCheck(IDC_EACT_TOGGLE, 17);
}

// With erase checked, every field that describes the picture is disabled. Otherwise the fixed
// fields are enabled, and cell X/Y and the time fields follow the position and the time mode.
void DLG_EACT_PICTURE::UpdateEnable()
{
    if (IsChecked(IDC_EACT_ERASE)) {
        const unsigned short shown[] = {IDC_EAPIC_NO,      IDC_EACT_POSITION, IDC_EAPIC_X,       IDC_EAPIC_Y,
                                        IDC_EACT_OFFSET_X, IDC_EACT_OFFSET_Y, IDC_EAPIC_FLIP_H,  IDC_EAPIC_FLIP_V,
                                        IDC_EAPIC_INSIDE,  IDC_EACT_FOLLOW,   IDC_EAPIC_SCALE,   IDC_EAPIC_ALPHA,
                                        IDC_EACT_TIME_MODE, IDC_EACT_TIME,    IDC_EACT_TOGGLE};
        // The erase and has-ID checks are not in this list, so they stay usable while erasing.
        EnableIds(shown, (int)(sizeof(shown) / sizeof(shown[0])), 0);
    } else {
        const unsigned short always[] = {IDC_EAPIC_NO,     IDC_EACT_POSITION, IDC_EACT_OFFSET_X, IDC_EACT_OFFSET_Y,
                                         IDC_EAPIC_FLIP_H, IDC_EAPIC_FLIP_V,  IDC_EAPIC_INSIDE,  IDC_EAPIC_SCALE,
                                         IDC_EAPIC_ALPHA,  IDC_EACT_TIME_MODE};
        EnableIds(always, (int)(sizeof(always) / sizeof(always[0])), 1);
        const int position = ComboValue(IDC_EACT_POSITION);
        EnableId(IDC_EAPIC_X, position == 9 || position == 10);
        EnableId(IDC_EAPIC_Y, position == 9 || position == 10);
        ApplyDisplayTimeRule(IDC_EACT_TIME_MODE, IDC_EACT_TIME, IDC_EACT_FOLLOW, IDC_EACT_TOGGLE);
    }
    // This runs after either branch, so the ID edit follows its check even while erasing. For
    // example, erase on with has-ID off leaves the ID disabled.
    EnableId(IDC_EAPIC_ID, IsChecked(IDC_EAPIC_HAS_ID));
}
