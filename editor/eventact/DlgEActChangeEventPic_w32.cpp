/*
 * Binds the graphic number (0 to kLastGraphic) to parameter 0, together with a list button and a
 * preview picture. Picking from the list writes into the number edit only. OnPaint runs after each
 * handled message and redraws the preview from the edit's current value.
 */
#include "editor/eventact/DlgEActChangeEventPic.h"

#include "editor/GraphicDraw.h"
#include "editor/SelectGraphic.h"
#include "editor/resources/EventActIds.h"

namespace {

const int kLastGraphic = 511;

}  // namespace

DLG_EACT_CHANGEEVENTPIC::DLG_EACT_CHANGEEVENTPIC(int resourceId, DLG_CLASS* parent, int kind,
                                                 cWindowList* windowList, CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    BindEditVal(IDC_EAGFX_NO, 0, 0, kLastGraphic, IDC_EAGFX_NO_SPIN);
    BindButton(IDC_EAGFX_LIST);
    BindPicture(IDC_EAGFX_VIEW, 100, 12);
}

// A picked cell shows in the edit; it reaches the action only on OK.
void DLG_EACT_CHANGEEVENTPIC::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (OnOkCancel(LOWORD(wParam))) return;
    // The number edit is the first and only value binding, reached below as m_EditVals[0].
    if (LOWORD(wParam) != IDC_EAGFX_LIST || HIWORD(wParam) != BN_CLICKED || m_EditVals.empty()) return;
    int picked = 0;
    if (!SelectEventGraphic(&picked, this, Button(IDC_EAGFX_LIST))) return;
    // A pick outside the list is clamped into the edit's range before it is shown.
    if (picked < 0) picked = 0;
    if (picked > kLastGraphic) picked = kLastGraphic;
    CTRL_EDITVAL_CLASS<int>& edit = m_EditVals[0].m_Ctrl;
    // Pending typed text is dropped so the edit shows the picked number.
    edit.m_strPending.clear();
    edit.ShowValue(picked, 1);
}

void DLG_EACT_CHANGEEVENTPIC::OnPaint()
{
    if (!m_bInitialized || m_Pictures.empty() || m_EditVals.empty()) return;
    CTRL_PICTURE_CLASS& preview = m_Pictures[0].m_Ctrl;
    if (!preview.m_hWnd || !preview.m_WndSurface.m_hDC) return;
    cDibSurface& back = preview.m_BackSurface;
    back.Fill(0);
    // Draws from the edit rather than parameter 0, so the preview follows values not yet stored.
    DrawEventGraphic(&back, 0, 0, m_EditVals[0].m_Ctrl.GetValue(), 0);
    // Copies the whole back surface, unlike the fixed square of the symbol preview.
    preview.m_WndSurface.Blt(0, 0, back.m_nWidth, back.m_nHeight, &back, 0, 0, 1);
}
