/*
 * Implements the two animation pages and their frame dialogs. Each page binds its list of
 * animations from the database, binds the name and preview number to its edit buffer, and keeps a
 * frame list working on the buffer's frames. Insert, Edit and Delete on that list open the frame
 * dialog; when that handling returns nonzero, the main list's ApplyBuffer runs. The frame dialog
 * binds to the frame selected in the page's frame list and draws that frame's cell from the page's
 * preview graphic. The page's idle tick steps the shared preview player and draws its current
 * cell.
 */
#include "editor/database/DlgDbAnim.h"

#include "editor/EditorImages.h"
#include "editor/GraphicDraw.h"
#include "editor/SelectGraphic.h"
#include "editor/database/DbInnerList.h"
#include "editor/database/PropDatabase.h"
#include "model/Database.h"

namespace {

// Name limit 12. An animation holds 1 to 99 frames. A frame's cell runs from 0 to 640 and its time
// from 0 to 999.
const int kAnimNameChars = 12;
const int kFrameMax = 99;
const int kCellMax = 640;
const int kTimeMax = 999;
const cInnerListIds kFrameIds = {IDC_ANIM_FRAME_LIST, IDC_ANIM_INSERT, IDC_ANIM_EDIT, IDC_ANIM_DELETE};

// The animation page the frame dialog of type D belongs to.
DLG_DB_CHARAANIM* SheetPage(DLG_DB_CHARAANIM_ANIM*)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    return sheet ? sheet->m_lpCharaAnim : nullptr;
}
DLG_DB_EFFECTANIM* SheetPage(DLG_DB_EFFECTANIM_ANIM*)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    return sheet ? sheet->m_lpEffectAnim : nullptr;
}

// One cell of graphic n into a picture control, over black.
template <class D> void DrawCell(CTRL_PICTURE_CLASS& picture, int n, int cell)
{
    // Before the picture has a window DC, nothing is drawn.
    if (!picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    // The back surface is filled with 0 before drawing, so no earlier cell shows through. It is
    // then copied to the window as one kPreviewSize square.
    back.Fill(0);
    D::Draw(&back, n, cell);
    picture.m_WndSurface.Blt(0, 0, D::kPreviewSize, D::kPreviewSize, &back, 0, 0, 0);
}

}  // namespace

// Both kinds load into the one shared player, so whichever page calls last decides what the
// preview plays.
void SetCharaAnimPreview(const cCharaAnimPat& pattern) { LoadPreview(g_PreviewAnim, pattern); }
void SetEffectAnimPreview(const cEffectAnimPat& pattern) { LoadPreview(g_PreviewAnim, pattern); }

VECTOR_CLASS<cCharaAnimPat>& DLG_DB_CHARAANIM::List() { return g_Database.m_CharaAnimList; }
VECTOR_CLASS<cEffectAnimPat>& DLG_DB_EFFECTANIM::List() { return g_Database.m_EffectAnimList; }
int DLG_DB_CHARAANIM::Select(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    return SelectCharaGraphic(result, parent, ctrl);
}
int DLG_DB_EFFECTANIM::Select(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    return SelectEffectGraphic(result, parent, ctrl);
}
void DLG_DB_CHARAANIM::Draw(cDibSurface* surface, int n, int cell) { DrawCharaGraphic(surface, 0, 0, n, cell); }
void DLG_DB_EFFECTANIM::Draw(cDibSurface* surface, int n, int cell) { DrawEffectGraphic(surface, 0, 0, n, cell); }

template <class D, class P, class F, class FRAME_DLG>
DLG_DBANIM<D, P, F, FRAME_DLG>::DLG_DBANIM(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST<D, P>(resourceId, owner, kind, windows)
{
    VECTOR_CLASS<P>& list = D::List();
    // The list is grown to at least two animations before binding. For example, an empty list gets
    // two entries and a list of 5 keeps its 5.
    if (list.Count() < 2) list.Resize(2);
    this->BindMainList(&list, D::kListId, 1);

    CTRL_LIST_PARAM<F>& frames = m_FrameList.m_Param;
    frames.m_nID = IDC_ANIM_FRAME_LIST;
    frames.m_bMultiSel = 1;
    // The frame list works directly on the buffer's frames and keeps at least 1 of them.
    frames.m_lpWork = &this->m_Buffer.m_Frames;
    frames.m_nMinCount = 1;
    frames.m_nMaxCount = kFrameMax;
    frames.m_bExtraRow = 1;
    frames.m_lpfnItemText = FrameItemText;

    m_NumberEdit.Resize(1);
    // The preview number runs from 1 to kGraphicMax in steps of 1; kGraphicMax is 159 for
    // characters and 127 for effects.
    m_NumberEdit[0].m_Param.Set(IDC_ANIM_PREVIEW_NO, &this->m_Buffer.m_nPreviewGraphic, (short)1, D::kGraphicMax,
                                IDC_ANIM_PREVIEW_NO_SPIN, (short)1);
    this->m_EditStrs.Resize(1);
    this->m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &this->m_Buffer.m_sName, kAnimNameChars, 1);
    this->m_Buttons.Resize(2);
    this->m_Buttons[0].m_nID = IDC_DB_COUNT;
    this->m_Buttons[1].m_nID = IDC_ANIM_SELECT;
    this->m_Pictures.Resize(1);
    this->m_Pictures[0].m_Param.Set(IDC_ANIM_PREVIEW, D::kPreviewSize, D::kPreviewSize, -1, -1);
}

template <class D, class P, class F, class FRAME_DLG> void DLG_DBANIM<D, P, F, FRAME_DLG>::AttachFurtherLists()
{
    this->AttachItem(m_FrameList);
    m_FrameList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
}

template <class D, class P, class F, class FRAME_DLG> void DLG_DBANIM<D, P, F, FRAME_DLG>::AttachCtrls()
{
    this->AttachEditVals(m_NumberEdit);
    this->AttachEditStrs(this->m_EditStrs);
    this->AttachButtons(this->m_Buttons);
    this->AttachPictures(this->m_Pictures);
}

template <class D, class P, class F, class FRAME_DLG>
void DLG_DBANIM<D, P, F, FRAME_DLG>::OnPageCommand(WPARAM wParam, LPARAM)
{
    const unsigned short id = LOWORD(wParam);
    if (id == IDC_ANIM_SELECT) {
        int chosen = 0;
        if (D::Select(&chosen, this, &this->m_Buttons[1].m_Ctrl)) {
            // The chosen graphic is clamped into 1 to kGraphicMax. For example, on the character
            // page 200 shows 159 and 0 shows 1. Only the edit changes here; the buffer takes the
            // value when the controls are stored.
            const short n = (short)std::max(1, std::min((int)D::kGraphicMax, chosen));
            m_NumberEdit[0].m_Ctrl.m_strPending.clear();
            m_NumberEdit[0].m_Ctrl.ShowValue(n, 1);
        }
        return;
    }
    // The frame dialog edits the buffer's frame in place. A nonzero return from the list handling
    // makes the main list take the changed buffer through ApplyBuffer.
    if (RunInnerListCommand(m_FrameList.m_Ctrl, kFrameIds, &m_lpFrameDlg, D::kFrameDialog, this->m_lpWindowList,
                            wParam))
        this->m_List.m_Ctrl.ApplyBuffer();
}

template <class D, class P, class F, class FRAME_DLG> void DLG_DBANIM<D, P, F, FRAME_DLG>::OnRightClick()
{
    PopupPageLists(this, this->m_List.m_Ctrl, m_FrameList.m_Ctrl);
}

template <class D, class P, class F, class FRAME_DLG> int DLG_DBANIM<D, P, F, FRAME_DLG>::CheckPreviewNumber()
{
    // Compares the shown number with the stored preview number of the main list's current
    // animation. The visible row is offset by m_nFirst to index m_Work; for example, row 2 with
    // m_nFirst 1 checks element 3. With no row selected, or with an index past the list, nothing
    // is compared. This method only ever sets m_bNumberChanged, never clears it.
    const short shown = m_NumberEdit[0].m_Ctrl.GetValue();
    const int row = this->m_List.m_Ctrl.GetCurSel();
    const int element = row < 0 ? -1 : row + this->m_List.m_Param.m_nFirst;
    if (element >= 0 && element < this->m_Work.Count() && this->m_Work[(size_t)element].m_nPreviewGraphic != shown)
        m_bNumberChanged = 1;
    return shown;
}

template <class D, class P, class F, class FRAME_DLG> void DLG_DBANIM<D, P, F, FRAME_DLG>::DrawPreview(int advance)
{
    // Ticks that arrive before OnInitDialog draw nothing.
    if (!this->m_bInitialized) return;
    int cell = 0;
    // An empty player leaves the cell at 0. Otherwise advance 1 steps the player with Update and 0
    // reads its current value. The graphic comes from the edit as shown, not from the buffer.
    if (!g_PreviewAnim.m_Anims.empty()) cell = advance ? g_PreviewAnim.Update() : g_PreviewAnim.GetValue();
    DrawCell<D>(this->m_Pictures[0].m_Ctrl, m_NumberEdit[0].m_Ctrl.GetValue(), cell);
}

template class DLG_DBANIM<DLG_DB_CHARAANIM, cCharaAnimPat, cCharaAnim, DLG_DB_CHARAANIM_ANIM>;
template class DLG_DBANIM<DLG_DB_EFFECTANIM, cEffectAnimPat, cEffectAnim, DLG_DB_EFFECTANIM_ANIM>;

// ---- the frame dialogs ----

template <class D, class F>
DLG_DBANIMFRAME<D, F>::DLG_DBANIMFRAME(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows,
                                       CTRL_CLASS* ownerCtrl, int center)
    : DLG_BASE<D>(resourceId, parent, kind, windows, ownerCtrl, center)
{
    this->SetSizeInfo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

template <class D, class F> void DLG_DBANIMFRAME<D, F>::BindFrame(F& frame, short* graphic)
{
    m_lpGraphic = graphic;
    m_EditVals.Resize(4);
    // Cell runs from 0 to 640, move X from -640 to 640, move Y from -480 to 480 and time from 0 to
    // 999, all in steps of 1.
    m_EditVals[0].m_Param.Set(IDC_FRAME_CELL, &frame.m_nCell, 0, kCellMax, IDC_FRAME_CELL_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_FRAME_MOVE_X, &frame.m_nMoveX, -640, 640, IDC_FRAME_MOVE_X_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_FRAME_MOVE_Y, &frame.m_nMoveY, -480, 480, IDC_FRAME_MOVE_Y_SPIN, 1);
    m_EditVals[3].m_Param.Set(IDC_FRAME_TIME, &frame.m_nTime, 0, kTimeMax, IDC_FRAME_TIME_SPIN, 1);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_FRAME_INSTANT;
    m_Checks[0].m_pField = &frame.m_bInstantMove;
    m_Pictures.Resize(1);
    // The frame preview is the same square size as its page's preview, placed at (70, 12).
    m_Pictures[0].m_Param.Set(IDC_FRAME_PREVIEW, D::Page::kPreviewSize, D::Page::kPreviewSize, 70, 12);
}

template <class D, class F> void DLG_DBANIMFRAME<D, F>::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(this->m_hWnd, IDC_DB_DEBUG_PICTURE), SW_HIDE);
    this->AttachEditVals(m_EditVals);
    this->AttachChecks(m_Checks);
    this->AttachPictures(m_Pictures);
    this->DataToCtrls();
    this->m_bInitialized = 1;
}

template <class D, class F> void DLG_DBANIMFRAME<D, F>::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    if (id == IDC_OK) {
        // OK copies the controls into the frame, which lives in the page's buffer. Cancel ends
        // without storing, so the frame keeps its earlier values. A cell command repaints the
        // preview. No command reaches the base handler.
        this->CtrlsToData();
        this->End(1);
    } else if (id == IDC_CANCEL) {
        this->End(0);
    } else if (id == IDC_FRAME_CELL) {
        OnPaint();
    }
}

template <class D, class F> int DLG_DBANIMFRAME<D, F>::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Every message is followed by a repaint of the cell. WM_CLOSE ends the dialog with 0, as
    // Cancel does, and reports the message handled.
    const int result = this->DefWndProc(hWnd, msg, wParam, lParam);
    OnPaint();
    if (msg == WM_CLOSE) {
        this->End(0);
        return 1;
    }
    return result ? 1 : 0;
}

template <class D, class F> void DLG_DBANIMFRAME<D, F>::OnPaint()
{
    if (!this->m_bInitialized || m_Pictures.empty() || m_EditVals.empty()) return;
    // With no bound graphic, graphic 0 is drawn. The cell comes from the edit's current value, so
    // typing a cell previews it before OK.
    DrawCell<typename D::Page>(m_Pictures[0].m_Ctrl, m_lpGraphic ? *m_lpGraphic : 0,
                               m_EditVals[0].m_Ctrl.GetValue());
}

DLG_DB_CHARAANIM_ANIM::DLG_DB_CHARAANIM_ANIM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows,
                                             CTRL_CLASS* ownerCtrl, int center)
    : DLG_DBANIMFRAME(resourceId, parent, kind, windows, ownerCtrl, center)
{
    // With no page or no selected frame, nothing is bound and OnPaint returns early on the empty
    // vectors. The character frame dialog adds a second check, the effect-start flag, after the
    // shared bindings.
    DLG_DB_CHARAANIM* page = SheetPage(this);
    const int element = page ? page->m_FrameList.m_Ctrl.GetSelectedIndex() : -1;
    if (element < 0) return;
    cCharaAnim& frame = page->m_Buffer.m_Frames.At(element);
    BindFrame(frame, &page->m_Buffer.m_nPreviewGraphic);
    m_Checks.Resize(2);
    m_Checks[1].m_nID = IDC_FRAME_EFFECT_START;
    m_Checks[1].m_pField = &frame.m_bEffectStart;
}

DLG_DB_EFFECTANIM_ANIM::DLG_DB_EFFECTANIM_ANIM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows,
                                               CTRL_CLASS* ownerCtrl, int center)
    : DLG_DBANIMFRAME(resourceId, parent, kind, windows, ownerCtrl, center)
{
    DLG_DB_EFFECTANIM* page = SheetPage(this);
    const int element = page ? page->m_FrameList.m_Ctrl.GetSelectedIndex() : -1;
    if (element < 0) return;
    BindFrame(page->m_Buffer.m_Frames.At(element), &page->m_Buffer.m_nPreviewGraphic);
}

template class DLG_DBANIMFRAME<DLG_DB_CHARAANIM_ANIM, cCharaAnim>;
template class DLG_DBANIMFRAME<DLG_DB_EFFECTANIM_ANIM, cEffectAnim>;
