// The character- and effect-animation pages: a list of named animations,
// each a list of frames edited in a frame dialog, with a looping preview of
// the animation on a chosen graphic. One template serves both; the two
// pages differ only in their records, ids, graphic kind and preview size.
#pragma once

#include "editor/database/AnimPreview.h"
#include "editor/database/DbPage.h"
#include "editor/database/DlgDbAnimFrame.h"
#include "editor/resources/DatabaseAnimIds.h"

class cDibSurface;

// The player both animation pages and the skill page load their preview
// into; the page that loaded last owns it.
extern cAnimPlayer g_PreviewAnim;
void SetCharaAnimPreview(const cCharaAnimPat& pattern);
void SetEffectAnimPreview(const cEffectAnimPat& pattern);

template <class D, class P, class F, class FRAME_DLG> class DLG_DBANIM : public DLG_DBLIST<D, P> {
public:
    CTRL_LIST_ITEM<F> m_FrameList;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<short>> m_NumberEdit;
    FRAME_DLG* m_lpFrameDlg = nullptr;  // while a frame is edited
    int m_bNumberChanged = 0;

    DLG_DBANIM(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DBANIM() override { DeleteAndNull(&m_lpFrameDlg); }

    void AttachFurtherLists();
    void SelectFurtherLists() { m_FrameList.m_Ctrl.SelectItem(0, 0); }
    void AttachCtrls();
    void InitExtras() { CheckPreviewNumber(); }
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { CheckPreviewNumber(); }
    void Previews() { D::SetPreview(this->m_Buffer); }
    void OnRightClick();
    void Apply() { this->ApplyStoring(); }

    int CheckPreviewNumber();
    // The idle tick of the sheet: the preview one tick on (advance 1) or
    // redrawn as it is (0).
    void DrawPreview(int advance);
    static void FrameItemText(std::string& text, int, F* frame) { FrameText(text, *frame); }
};

struct DLG_DB_CHARAANIM : DLG_DBANIM<DLG_DB_CHARAANIM, cCharaAnimPat, cCharaAnim, DLG_DB_CHARAANIM_ANIM> {
    static const unsigned short kListId = IDC_ANIM_CHARA_LIST;
    static const unsigned short kFrameDialog = IDD_DB_CHARAANIM_ANIM;
    static const short kGraphicMax = 159;
    static const int kPreviewSize = 48;
    using DLG_DBANIM::DLG_DBANIM;
    static VECTOR_CLASS<cCharaAnimPat>& List();
    static int Select(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl);
    static void Draw(cDibSurface* surface, int n, int cell);
    static void SetPreview(const cCharaAnimPat& p) { SetCharaAnimPreview(p); }
    static void FrameText(std::string& text, const cCharaAnim& frame) { ::FrameText(text, frame); }
};

struct DLG_DB_EFFECTANIM : DLG_DBANIM<DLG_DB_EFFECTANIM, cEffectAnimPat, cEffectAnim, DLG_DB_EFFECTANIM_ANIM> {
    static const unsigned short kListId = IDC_ANIM_EFFECT_LIST;
    static const unsigned short kFrameDialog = IDD_DB_EFFECTANIM_ANIM;
    static const short kGraphicMax = 127;
    static const int kPreviewSize = 64;
    using DLG_DBANIM::DLG_DBANIM;
    static VECTOR_CLASS<cEffectAnimPat>& List();
    static int Select(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl);
    static void Draw(cDibSurface* surface, int n, int cell);
    static void SetPreview(const cEffectAnimPat& p) { SetEffectAnimPreview(p); }
    static void FrameText(std::string& text, const cEffectAnim& frame) { ::FrameText(text, frame); }
};
