// The music page: the project's music ("bgm\", MIDI or Ogg Vorbis), each a
// name for a file with its volume, which the page can play through the
// editor's music manager.
#pragma once

#include "editor/database/DbFilePage.h"
#include "model/EdMedia.h"

class DLG_DB_BGM : public DLG_DBFILEPAGE<DLG_DB_BGM, cEdBgm> {
public:
    static const unsigned short kListId = IDC_BGM_LIST;
    static const int kMaxCount = 999;
    static const cFileChoice kChoice;
    static VECTOR_CLASS<cEdBgm>& GlobalList();

    VECTOR_CLASS<CTRL_SLIDER_ITEM<int>> m_Volume;

    DLG_DB_BGM(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachCtrls();
    // The music stops with the page.
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // "再生": once, from the start, at the volume the trackbar shows now.
    void OnPlay();
};
