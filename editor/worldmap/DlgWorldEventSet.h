// The editor of one world event: its name and 1 to 99 pages, each saying
// what kind of point it is (stage, road, wall), which graphic it shows,
// which stage it plays, when it appears and what clearing it does. It edits
// a copy and writes it back on OK with an undo point of the world map; the
// common-variable names it renames are written to the project at once.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"
#include "editor/framework/Dialog.h"
#include "model/GValInfo.h"
#include "model/WorldEvent.h"

class DLG_WORLDEVENT_SET : public DLG_BASE<DLG_WORLDEVENT_SET> {
public:
    cWorldEvent* m_lpTarget;
    cWorldEvent m_Event;
    VECTOR_CLASS<cWorldEventPage> m_PageWork;
    cWorldEventPage m_PageBuf;
    CTRL_LIST_ITEM<cWorldEventPage> m_PageList;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    COMBO_ITEMS m_GraphicItems;
    COMBO_ITEMS m_GValItems;
    COMBO_ITEMS m_VarGValItems;

    DLG_WORLDEVENT_SET(int resourceId, DLG_CLASS* parent, int kind, cWorldEvent* target, cWindowList* windowList,
                       CTRL_CLASS* ownerCtrl, int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override { DrawGraphic(); }

    void BuildNameLists();
    void BuildGValNames();
    void UpdateEnable();
    void DrawGraphic();
    // The common-variable names to path, replaced only when written whole;
    // 0 (the author told) otherwise.
    static int SaveGValInfo(VECTOR_CLASS<cGValInfo>* list, const char* path);

private:
    int ChooseStageFile();
    void RenameGVal(int value, unsigned short button);
    void StoreCtrls();
    void Accept();
    int ComboValue(unsigned short id, int offset);
    void EnableIds(const unsigned short* ids, int count, int enable);
};
