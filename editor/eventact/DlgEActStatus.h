// The dialog of a status action: an assignment whose left side is a
// character's status or a variable and whose right side is a constant, a
// random number, a status or a variable, with an operator between them.
// The constant and random operands take the limits of the chosen status.
// The start event may use neither a character's status nor the event
// variable: OK refuses them there.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_STATUS : public DLG_EACT_BASE {
public:
    // The left status row chosen last in any status dialog; -1 for none.
    static int s_nRememberedStatus;
    EACT_CHOICES m_StatusNames;
    EACT_CHOICES m_GValNames;

    DLG_EACT_STATUS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                    int centerOnOwner);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnable() override;

    void OnStatusChanged(unsigned short id);
    void UpdateLeftVariable();
    void UpdateRightVariable();

private:
    void UpdateVariable(int isVariable, unsigned short varKindId, unsigned short gvalId, unsigned short renameId);
    void SetOperandLimits(unsigned short id, int minimum, int maximum);
    // The refusal OK shows in the start event; null when none applies.
    const char* StartEventRefusal();
    void Rename(unsigned short buttonId);
};
