// System page 4: the arena rules, the attribute list (each attribute named
// in DLG_ELEM), the transparent colour of images, the background of the
// preparation menu, the game's font, the 18 system sounds and the music of
// five scenes. The sounds and music can be tried from the page, and the
// clear mark and the font show previews that follow the combos at once.
#pragma once

#include "editor/database/DbSystemPage.h"
#include "editor/framework/CtrlList.h"
#include "model/Elem.h"

class DLG_ELEM;

class DLG_DBSYSTEM_4 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_4> {
public:
    static const int kPage = 4;

    VECTOR_CLASS<cElem> m_ElemWork;
    CTRL_LIST_ITEM<cElem> m_ElemList;
    DLG_ELEM* m_lpElemDlg = nullptr;
    COMBO_ITEMS m_SymbolNames;
    COMBO_ITEMS m_BgmNames;
    COMBO_ITEMS m_BackNames;

    DLG_DBSYSTEM_4(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnRightClick();
    void OnRefreshPending();
    void Apply();
    // The previews, then the back buffer as on every system page.
    void OnPaint() override;

    static void ElemText(std::string& text, int index, cElem* elem);
    void MakeOptionLists();
    void PlayBgm(int row);
    void BrowseSound(int row);
    void PlaySound(int row);

private:
    void AskElemCount();
    void OnButtonClicked(unsigned short id);
    void DrawClearMark();
    void DrawFontSample();
};
