// The event editor: one event's name, whether a character carries it, and
// its 1 to 999 pages, each with its appearance conditions, trigger, graphic
// and list of up to 999 actions. It edits a copy of the event that
// g_StageEditState.m_lpEditEvent points to and writes it back on OK: a
// stage or palette event after an undo point of the stage, the start event
// (g_lpDlgMain->m_bStartEvent) only once its file is written; a failed save
// keeps the editor open. The main dialog holds it in m_lpEventSetDlg while
// it runs.
//
// For the action chooser and the action dialogs (ActionChooser.h): the
// action being edited is the current row of m_ActList, an element of
// m_PageBuf.m_Acts; m_bNewAct says whether it was just inserted; the
// chooser runs in m_lpEventActDlg. After the chooser changed the action
// list, ApplyActions writes the page buffer back into the page list.
#pragma once

#include <windows.h>

#include "editor/events/EventActText.h"
#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/Event.h"

class DLG_EVENTACT;
class DLG_EVENTACTPLT;

class DLG_EVENT_SET : public DLG_BASE<DLG_EVENT_SET> {
public:
    EVENTACT_TEXT_FN m_pfnActText[EACT_KIND_COUNT];
    cEvent m_Event;
    VECTOR_CLASS<cEventPage> m_PageWork;
    cEventPage m_PageBuf;
    VECTOR_CLASS<cEventActPlt> m_PltCopy;
    CTRL_LIST_ITEM<cEventPage> m_PageList;
    // Works on m_PageBuf.m_Acts itself: no source, no edit buffer.
    CTRL_LIST_ITEM<cEventAct> m_ActList;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    // "＋", "の倍数" and "～": only enabled and disabled.
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Statics;
    int m_bNewAct = 0;
    DLG_EVENTACT* m_lpEventActDlg = nullptr;
    DLG_EVENTACTPLT* m_lpEventActPltDlg = nullptr;
    COMBO_ITEMS m_GValItems;
    COMBO_ITEMS m_GroupPosItems;
    COMBO_ITEMS m_FriendItems;

    DLG_EVENT_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                  int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    void BuildBindings();
    void BuildNameLists();
    void BuildGValNames();
    void UpdateEnable();
    void DrawGraphic();
    // The two palette submenus of the action popup from g_EventActPltList.
    void UpdatePaletteMenus();
    // The page buffer, whose action list changed, back into the page list.
    void ApplyActions();

private:
    int IsStartEvent() const;
    void StoreCtrls();
    void Accept();
    void InsertAction();
    void EditAction();
    void RenameGVal();
    void PickGraphic();
    int CollectSelectedActs(VECTOR_CLASS<cEventAct>& acts);
    void SaveNewPaletteEntry();
    void SortPalette();
    void OverwritePaletteEntry(int entry);
    void PastePaletteEntry(int entry);
    void RunPaletteDialog(int mode);
    void EnableIds(const unsigned short* ids, int count, int enable);
    int ComboValue(unsigned short id, int offset);
    int IsChecked(unsigned short id);
};

// The row text of the action list: the kind's name and the summary of the
// formatter that the running event editor holds for it.
void EventActItemText(std::string& text, int row, cEventAct* act);
