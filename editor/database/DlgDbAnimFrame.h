// The modal dialog that edits one frame of the current animation of an
// animation page, in place in the page's edit buffer: OK stores, Cancel
// leaves the frame as it was. It shows the typed cell on the page's graphic.
#pragma once

#include "editor/framework/Dialog.h"
#include "model/CharaAnim.h"
#include "model/EffectAnim.h"

template <class D, class F> class DLG_DBANIMFRAME : public DLG_BASE<D> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;
    short* m_lpGraphic = nullptr;  // the page's preview number

    DLG_DBANIMFRAME(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                    int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

protected:
    void BindFrame(F& frame, short* graphic);
};

struct DLG_DB_CHARAANIM;
struct DLG_DB_EFFECTANIM;

class DLG_DB_CHARAANIM_ANIM : public DLG_DBANIMFRAME<DLG_DB_CHARAANIM_ANIM, cCharaAnim> {
public:
    typedef DLG_DB_CHARAANIM Page;
    DLG_DB_CHARAANIM_ANIM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                          int center);
};

class DLG_DB_EFFECTANIM_ANIM : public DLG_DBANIMFRAME<DLG_DB_EFFECTANIM_ANIM, cEffectAnim> {
public:
    typedef DLG_DB_EFFECTANIM Page;
    DLG_DB_EFFECTANIM_ANIM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows,
                           CTRL_CLASS* ownerCtrl, int center);
};
