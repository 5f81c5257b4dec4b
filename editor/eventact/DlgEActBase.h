// The base of the action dialogs, one per kind of event action 1 to 23. The
// dialog edits, in place, the action the chooser holds (an element of the
// event editor's working list): it sizes the parameters to the kind, writes
// the kind's defaults into a new action, binds its controls to the
// parameters, stores them all on OK and nothing on Cancel, and re-evaluates
// which controls are enabled after every change of a bound control.
//
// A derived dialog binds its controls in its constructor:
//
//   DLG_EACT_WAIT(...) : DLG_EACT_BASE(...)
//   {
//       BindEditVal(IDC_EAWAIT_TIME, 0, 0, 999, IDC_EAWAIT_TIME_SPIN);
//   }
//
// and overrides UpdateEnable when its controls depend on each other.
//
// All action dialogs share one live instance: the chooser runs one at a time.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"
#include "model/Event.h"

class DLG_EACT_BASE : public DLG_BASE<DLG_EACT_BASE> {
public:
    cEventAct* m_lpAct = nullptr;  // null when the chain to the chooser's action is broken
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_EACT_BASE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                  int centerOnOwner);

    // The whole set-up of a dialog without extras: the base part, every
    // bound control attached and shown, UpdateEnable, initialised.
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Which controls are enabled, from the current control values.
    virtual void UpdateEnable() {}

protected:
    // The base part of every set-up: the event editor's page list
    // refreshed, the framework's set-up, its drawing area hidden. 0 when
    // the dialog has no action to edit and has ended with 0.
    int InitBase(WPARAM wParam, LPARAM lParam);
    void AttachBound();
    // OK (store everything, end with 1) and Cancel (end with 0); 1 when the
    // command was one of them.
    int OnOkCancel(unsigned short id);

    // 1 when the event editor's action was just inserted.
    int IsNewAct() const;
    int* Param(int index);
    void BindEditVal(unsigned short id, int index, int minimum, int maximum, unsigned short spinId);
    void BindCheck(unsigned short id, int index);
    void BindLabels(unsigned short id, int index, const char* const* labels);
    void BindItems(unsigned short id, int index, COMBO_ITEMS* items, int offset);
    void BindButton(unsigned short id);
    // A multi-line text counted in display characters.
    void BindText(unsigned short id, int index, int lineChars, int lines);
    // A combo bound to a member of the dialog rather than a parameter.
    void BindItemsTo(unsigned short id, int* field, COMBO_ITEMS* items, int offset);
    void BindPicture(unsigned short id, int x, int y);

    // The value a combo shows (its row with its offset); -1 without a row.
    int ComboValue(unsigned short id);
    int IsChecked(unsigned short id);
    void EnableId(unsigned short id, int enable);
    void EnableIds(const unsigned short* ids, int count, int enable);
    CTRL_COMBO_CLASS<int>* Combo(unsigned short id);
    CTRL_CLASS* BoundCtrl(unsigned short id);
    CTRL_BUTTON_CLASS* Button(unsigned short id);
    // The display duration's rule of the message and picture dialogs: the
    // time edit only for "a time"; following the screen and the A-key
    // toggle only for "until the stage ends".
    void ApplyDisplayTimeRule(unsigned short modeId, unsigned short timeId, unsigned short followId,
                              unsigned short toggleId);
    // Asks for a new name of common variable value (the rename button
    // buttonId under the prompt); 1 when the author gave one. A value
    // naming no variable beeps. With a path, the names are written there
    // first and the variable takes the new name only once they are: 0 when
    // the write failed (the author told).
    int RenameGVal(int value, unsigned short buttonId, const char* path = nullptr);
    // Every bound control into its parameter; a combo that shows no row
    // (its stored value names none) keeps the stored value.
    void StoreCtrls();

private:
    cEventAct m_Spare;  // bound instead of the action when the chain is broken
};

// The window procedure of the chooser and of every action dialog: the close
// box cancels, and after every message the framework handled the dialog
// paints what it shows (OnPaint).
int EventActWndProc(DLG_CLASS* dlg, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A combo refilled with items keeping its row, and keeping no row when it
// showed none (the framework's refill would pick the first).
void RefillComboKeepingNone(CTRL_COMBO_CLASS<int>* combo, COMBO_ITEMS* items);
