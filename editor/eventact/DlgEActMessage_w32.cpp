/*
 * Builds the message-action editor. The constructor fills the choice lists and ties each control
 * to a parameter of the action; the symbol and variable references are tied to members instead.
 * After initialization, each change of a bound control runs UpdateEnable, which greys out the
 * controls the current settings make meaningless. OnPaint draws the chosen symbol from the shared
 * symbol image into the preview.
 */
#include "editor/eventact/DlgEActMessage.h"

#include "editor/EditorImages.h"
#include "editor/SymbolList.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"

namespace {

// Symbols sit in a grid of 16-by-16-pixel cells in the symbol image, and OnPaint indexes that grid
// with this size.
const int kSymbolCell = 16;
const int kLineChars = 30;
const int kLines = 29;

}  // namespace

DLG_EACT_MESSAGE::DLG_EACT_MESSAGE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                                   CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeSymbolNumberList(&m_SymbolChoices);
    MakeGValChoices(&m_GValChoices);
    MakePictureChoices(&m_PictureChoices);
    BindText(IDC_EAMSG_TEXT, 0, kLineChars, kLines);
    BindItemsTo(IDC_EAMSG_SYMBOL, &m_nSymbol, &m_SymbolChoices, 0);
    BindPicture(IDC_EAMSG_SYMBOL_VIEW, 192, 182);
    BindItemsTo(IDC_EACT_GVAL, &m_nGVal, &m_GValChoices, 1);
    BindButton(IDC_EACT_RENAME);
    BindCheck(IDC_EAMSG_AUTO_UPDATE, 12);
    BindCheck(IDC_EACT_ERASE, 15);
    BindCheck(IDC_EAMSG_HAS_ID, 13);
    BindEditVal(IDC_EAMSG_ID, 14, 0, 999, IDC_EAMSG_ID_SPIN);
    BindCheck(IDC_EAMSG_WINDOW, 10);
    BindLabels(IDC_EAMSG_WIDTH, 11, g_MessageWidthLabels);
    BindLabels(IDC_EACT_POSITION, 0, g_MessagePosLabels);
    // Cell X and Y (−20..20, −15..15) are enabled only at positions 9 and 10. The pixel offsets
    // stay enabled at every position while the message is shown.
    BindEditVal(IDC_EACT_X, 1, -20, 20, IDC_EACT_X_SPIN);
    BindEditVal(IDC_EACT_Y, 2, -15, 15, IDC_EACT_Y_SPIN);
    BindEditVal(IDC_EACT_OFFSET_X, 3, -640, 640, IDC_EACT_OFFSET_X_SPIN);
    BindEditVal(IDC_EACT_OFFSET_Y, 4, -480, 480, IDC_EACT_OFFSET_Y_SPIN);
    BindCheck(IDC_EAMSG_INSIDE, 5);
    BindCheck(IDC_EACT_FOLLOW, 6);
    BindLabels(IDC_EACT_TIME_MODE, 7, g_MessageTimeLabels);
    BindEditVal(IDC_EACT_TIME, 8, 1, 9999, IDC_EACT_TIME_SPIN);
    BindCheck(IDC_EACT_TOGGLE, 9);
    BindCheck(IDC_EAMSG_PICTURE, 16);
    BindItems(IDC_EAMSG_PIC_NO, 17, &m_PictureChoices, 1);
    BindLabels(IDC_EAMSG_PIC_POS, 18, g_MessagePicturePosLabels);
    BindEditVal(IDC_EAMSG_PIC_X, 19, -640, 640, IDC_EAMSG_PIC_X_SPIN);
    BindEditVal(IDC_EAMSG_PIC_Y, 20, -480, 480, IDC_EAMSG_PIC_Y_SPIN);
    BindEditVal(IDC_EAMSG_PIC_SCALE, 25, 1, 1000, IDC_EAMSG_PIC_SCALE_SPIN);
    BindCheck(IDC_EAMSG_PIC_FLIP_H, 21);
    BindCheck(IDC_EAMSG_PIC_FLIP_V, 22);
    BindEditVal(IDC_EAMSG_PIC_ALPHA, 23, 0, 255, IDC_EAMSG_PIC_ALPHA_SPIN);
    BindCheck(IDC_EAMSG_PIC_INSIDE, 24);
}

// With erase checked, every control that describes the message is disabled. Otherwise
// EnableWhenShown decides each one. The ID edit follows the has-ID check in both cases.
void DLG_EACT_MESSAGE::UpdateEnable()
{
    if (IsChecked(IDC_EACT_ERASE)) {
        const unsigned short shown[] = {
            IDC_EAMSG_TEXT,     IDC_EAMSG_AUTO_UPDATE, IDC_EAMSG_WINDOW,     IDC_EAMSG_INSIDE,  IDC_EACT_FOLLOW,
            IDC_EACT_TOGGLE,    IDC_EAMSG_PICTURE,     IDC_EAMSG_PIC_INSIDE, IDC_EAMSG_PIC_FLIP_H,
            IDC_EAMSG_PIC_FLIP_V, IDC_EAMSG_WIDTH,     IDC_EACT_POSITION,    IDC_EACT_TIME_MODE, IDC_EAMSG_PIC_NO,
            IDC_EAMSG_PIC_POS,  IDC_EACT_X,            IDC_EACT_Y,           IDC_EACT_OFFSET_X, IDC_EACT_OFFSET_Y,
            IDC_EACT_TIME,      IDC_EAMSG_PIC_SCALE,   IDC_EAMSG_PIC_ALPHA,  IDC_EAMSG_PIC_X,   IDC_EAMSG_PIC_Y};
        // Controls outside this list keep their state, such as the references, the erase check and
        // the has-ID check.
        EnableIds(shown, (int)(sizeof(shown) / sizeof(shown[0])), 0);
    } else {
        EnableWhenShown();
    }
    EnableId(IDC_EAMSG_ID, IsChecked(IDC_EAMSG_HAS_ID));
}

// First enables the controls that always apply to a shown message. Then it sets each dependent
// group from its switch: the width from the window check, cell X/Y from position 9 or 10, the
// display time from its mode, and the picture fields from the picture check.
void DLG_EACT_MESSAGE::EnableWhenShown()
{
    const unsigned short always[] = {IDC_EAMSG_TEXT,    IDC_EAMSG_AUTO_UPDATE, IDC_EAMSG_WINDOW,
                                     IDC_EACT_POSITION, IDC_EACT_OFFSET_X,     IDC_EACT_OFFSET_Y,
                                     IDC_EAMSG_INSIDE,  IDC_EACT_TIME_MODE,    IDC_EAMSG_PICTURE};
    EnableIds(always, (int)(sizeof(always) / sizeof(always[0])), 1);
    EnableId(IDC_EAMSG_WIDTH, IsChecked(IDC_EAMSG_WINDOW));
    const int position = ComboValue(IDC_EACT_POSITION);
    EnableId(IDC_EACT_X, position == 9 || position == 10);
    EnableId(IDC_EACT_Y, position == 9 || position == 10);
    ApplyDisplayTimeRule(IDC_EACT_TIME_MODE, IDC_EACT_TIME, IDC_EACT_FOLLOW, IDC_EACT_TOGGLE);
    const int picture = IsChecked(IDC_EAMSG_PICTURE);
    const unsigned short pictureIds[] = {IDC_EAMSG_PIC_NO,    IDC_EAMSG_PIC_POS,    IDC_EAMSG_PIC_SCALE,
                                         IDC_EAMSG_PIC_ALPHA, IDC_EAMSG_PIC_FLIP_H, IDC_EAMSG_PIC_FLIP_V,
                                         IDC_EAMSG_PIC_INSIDE};
    EnableIds(pictureIds, (int)(sizeof(pictureIds) / sizeof(pictureIds[0])), picture);
    // The picture offsets need both the picture check and picture position 8. For example, a
    // checked picture at position 3 leaves them disabled.
    const int offsets = picture && ComboValue(IDC_EAMSG_PIC_POS) == 8;
    EnableId(IDC_EAMSG_PIC_X, offsets);
    EnableId(IDC_EAMSG_PIC_Y, offsets);
}

// Handles OK/Cancel first, then the rename button. Otherwise it refreshes the enabled states, but
// only after initialization and only when a bound control's value changed; a rename returns before
// that refresh.
void DLG_EACT_MESSAGE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    const unsigned short id = LOWORD(wParam);
    if (OnOkCancel(id)) return;
    if (id == IDC_EACT_RENAME) {
        // The new name is the project's at once, and only once written: a
        // failed write is reported and leaves the name as the file has it.
        if (HIWORD(wParam) == BN_CLICKED &&
            RenameGVal(ComboValue(IDC_EACT_GVAL), IDC_EACT_RENAME, GVALINFO_FILE_PATH)) {
            // The choice list is rebuilt and put back into the combo, so the new name shows at
            // once.
            MakeGValChoices(&m_GValChoices);
            if (CTRL_COMBO_CLASS<int>* combo = Combo(IDC_EACT_GVAL)) combo->SetItems(&m_GValChoices, nullptr);
        }
        return;
    }
    if (m_bInitialized && GetChangedCtrlId(wParam)) UpdateEnable();
}

// Copies one symbol cell, scaled to the preview's size, onto the cleared back surface and then to
// the window. With an image 256 pixels wide, 16 cells fit in a row, so symbol 37 comes from x = 37
// % 16 * 16 = 80, y = 37 / 16 * 16 = 32.
void DLG_EACT_MESSAGE::OnPaint()
{
    if (!m_bInitialized || m_Pictures.empty()) return;
    CTRL_PICTURE_CLASS& preview = m_Pictures[0].m_Ctrl;
    if (!preview.m_hWnd || !preview.m_WndSurface.m_hDC) return;
    cDibSurface& back = preview.m_BackSurface;
    back.Fill(0);
    cDibSurface& symbols = g_ImageSurfaces[SYMBOL_IMAGE];
    const int perRow = symbols.m_nWidth / kSymbolCell;
    const int n = ComboValue(IDC_EAMSG_SYMBOL);
    // A negative number, or an image narrower than one cell, leaves the preview filled with 0.
    if (perRow > 0 && n >= 0)
        back.StretchBlt(0, 0, back.m_nWidth, back.m_nHeight, &symbols, n % perRow * kSymbolCell,
                        n / perRow * kSymbolCell, kSymbolCell, kSymbolCell, 0);
    preview.m_WndSurface.Blt(0, 0, back.m_nWidth, back.m_nHeight, &back, 0, 0, 1);
}
