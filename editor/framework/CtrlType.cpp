/*
 * Looks up, by control kind and notification code, which handler DLG_CLASS::OnCommand calls. It
 * also decides whether GetChangedCtrlId counts the command as a value change.
 */
#include "editor/framework/CtrlType.h"

int CtrlCommandRoute(int ctrlType, int code)
{
    switch (ctrlType) {
    case CTRLTYPE_EDITVAL:
    case CTRLTYPE_EDITSTR:
        // For edits, EN_UPDATE goes to OnChange and EN_KILLFOCUS goes to OnKillFocus.
        if (code == CTRLCODE_EN_UPDATE) return CTRLROUTE_CHANGE;
        if (code == CTRLCODE_EN_KILLFOCUS) return CTRLROUTE_KILLFOCUS;
        return CTRLROUTE_NONE;
    case CTRLTYPE_COMBO:
        return code == CTRLCODE_SELCHANGE ? CTRLROUTE_CHANGE : CTRLROUTE_NONE;
    // Lists also route losing focus, while combos route only selection changes.
    case CTRLTYPE_LIST:
        if (code == CTRLCODE_SELCHANGE) return CTRLROUTE_CHANGE;
        if (code == CTRLCODE_LBN_KILLFOCUS) return CTRLROUTE_KILLFOCUS;
        return CTRLROUTE_NONE;
    // Buttons, check boxes and sliders are never routed.
    default:
        return CTRLROUTE_NONE;
    }
}

int CtrlReportsChange(int ctrlType, int code)
{
    switch (ctrlType) {
    case CTRLTYPE_BUTTON:
        return code == CTRLCODE_BN_CLICKED;
    case CTRLTYPE_EDITVAL:
    case CTRLTYPE_EDITSTR:
        return code == CTRLCODE_EN_UPDATE;
    case CTRLTYPE_CHECK:
    // Any code counts for these, including the code 0 a slider sends with its own id.
    case CTRLTYPE_SLIDER:
        return 1;
    case CTRLTYPE_COMBO:
        return code == CTRLCODE_SELCHANGE;
    default:
        return 0;
    }
}
