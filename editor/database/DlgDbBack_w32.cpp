/*
 * Binds the background record held in m_Buffer to the page's controls: chip width and height, the
 * three colour channels, both scroll speeds, name, picture path and display type. The constructor
 * only fills in the control parameters, and AttachCtrls then ties them to the dialog items.
 * UpdateTypeControls runs after setup, on each pending refresh and after each command, and greys
 * the controls the chosen display type does not use. OnPaint fills the swatch from the colour
 * edits themselves, so the swatch shows a value while it is still being typed.
 */
#include "editor/database/DlgDbBack.h"

#include "common/BgmPlay.h"
#include "model/Database.h"
#include "model/OptionLabels.h"

namespace {

const cFileChoice kBackChoice = {"image\\back\\", "画像の選択", "ImageFile ( *.png;*.bmp )\0*.png;*.bmp\0", "png;bmp"};
// Upper bound for both chip dimensions, whose lower bound is 1.
const int kChipMax = 640;
const int kSwatchSize = 32;

}  // namespace

DLG_DB_BACK::DLG_DB_BACK(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    VECTOR_CLASS<cEdBack>& list = g_Database.m_BackList;
    // The list is grown to at least two records before it is bound, so the page never starts on a
    // list shorter than that.
    if (list.Count() < 2) list.Resize(2);
    BindMainList(&list, IDC_BACK_LIST, 1);
    m_EditVals.Resize(2);
    m_EditVals[0].m_Param.Set(IDC_BACK_CHIP_W, &m_Buffer.m_nChipWidth, 1, kChipMax, IDC_BACK_CHIP_W_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_BACK_CHIP_H, &m_Buffer.m_nChipHeight, 1, kChipMax, IDC_BACK_CHIP_H_SPIN, 1);
    m_ColourEdits.Resize(3);
    m_ColourEdits[0].m_Param.Set(IDC_BACK_RED, &m_Buffer.m_byRed, 0, 255, IDC_BACK_RED_SPIN, 1);
    m_ColourEdits[1].m_Param.Set(IDC_BACK_GREEN, &m_Buffer.m_byGreen, 0, 255, IDC_BACK_GREEN_SPIN, 1);
    m_ColourEdits[2].m_Param.Set(IDC_BACK_BLUE, &m_Buffer.m_byBlue, 0, 255, IDC_BACK_BLUE_SPIN, 1);
    m_ScrollEdits.Resize(2);
    // Scroll speeds move by 0.1 per spin step, within -64 to 64 horizontally and -48 to 48
    // vertically.
    m_ScrollEdits[0].m_Param.Set(IDC_BACK_SCROLL_X, &m_Buffer.m_dScrollX, -64.0, 64.0, IDC_BACK_SCROLL_X_SPIN, 0.1);
    m_ScrollEdits[1].m_Param.Set(IDC_BACK_SCROLL_Y, &m_Buffer.m_dScrollY, -48.0, 48.0, IDC_BACK_SCROLL_Y_SPIN, 0.1);
    m_EditStrs.Resize(2);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_sName, MEDIA_NAME_CHARS, 1);
    m_EditStrs[1].m_Param.Set(IDC_MEDIA_PATH, &m_Buffer.m_sPath, MEDIA_PATH_BYTES, 0);
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetLabels(IDC_BACK_TYPE, EnumField(&m_Buffer.m_eDisplayType), g_BackTypeLabels, 0);
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_BACK_SWATCH, kSwatchSize, kSwatchSize, -1, -1);
    m_Buttons.Resize(2);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Buttons[1].m_nID = IDC_MEDIA_BROWSE;
}

void DLG_DB_BACK::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditVals(m_ColourEdits);
    AttachEditVals(m_ScrollEdits);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
}

void DLG_DB_BACK::OnPageCommand(WPARAM wParam, LPARAM)
{
    // Only a click on the browse button is handled here, and every other notification returns at
    // once.
    if (LOWORD(wParam) != IDC_MEDIA_BROWSE || HIWORD(wParam) != BN_CLICKED) return;
    // A file chosen outside the relative folder sets m_bEndCommand, which ends the command there,
    // as OnPlay does on the music page.
    if (BrowseFile(this, FindCtrl(m_EditStrs, IDC_MEDIA_PATH), kBackChoice) == BROWSE_NOT_RELATIVE)
        m_bEndCommand = 1;
}

int DLG_DB_BACK::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) g_BgmPlay.Stop();
    return DLG_DBLIST::WndProc(hWnd, msg, wParam, lParam);
}

void DLG_DB_BACK::UpdateTypeControls()
{
    CTRL_COMBO_CLASS<int>& type = m_Combos[0].m_Ctrl;
    cBackEnables enables;
    // The combo's current selection decides, not the buffer's stored type. If BackTypeEnables
    // rejects the value, every control keeps its present enabled state.
    if (!BackTypeEnables(type.IndexToValue((int)SendMessageA(type.m_hWnd, CB_GETCURSEL, 0, 0)), &enables)) return;
    for (unsigned short id : {IDC_BACK_CHIP_W, IDC_BACK_CHIP_H}) EnableCtrl(m_EditVals, id, enables.chipSize);
    EnableCtrl(m_EditStrs, IDC_MEDIA_PATH, enables.picture);
    EnableCtrl(m_Buttons, IDC_MEDIA_BROWSE, enables.picture);
    for (unsigned short id : {IDC_BACK_RED, IDC_BACK_GREEN, IDC_BACK_BLUE}) EnableCtrl(m_ColourEdits, id, enables.colour);
}

// The values as typed, before they reach the record.
void DLG_DB_BACK::OnPaint()
{
    if (!m_bInitialized) return;
    CTRL_PICTURE_CLASS& swatch = m_Pictures[0].m_Ctrl;
    if (!swatch.m_WndSurface.m_hDC) return;
    // SwatchColour combines the three channel edits, each limited to 0 to 255, into the fill
    // value.
    swatch.m_BackSurface.Fill(SwatchColour(m_ColourEdits[0].m_Ctrl.GetValue(), m_ColourEdits[1].m_Ctrl.GetValue(),
                                           m_ColourEdits[2].m_Ctrl.GetValue()));
    // The whole kSwatchSize-square back surface is copied onto the window surface in one blit.
    swatch.m_WndSurface.Blt(0, 0, kSwatchSize, kSwatchSize, &swatch.m_BackSurface, 0, 0, 0);
}
