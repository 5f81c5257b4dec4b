/*
 * Edits the world-map chips, kept in g_WorldMap.m_WorldChip, through a main list whose chosen
 * entry is loaded into m_Buffer for the graphic, name and passable check. DrawChipPreview cuts the
 * chip picked by the graphic edit out of the world-chip image.
 */
#include "editor/database/DlgDbWorldChip.h"

#include "editor/EditorImages.h"
#include "model/Globals.h"
#include "model/WorldMap.h"

namespace {

// The editor's picture of world-map chips: 32 x 32 cells, 8 a row.
const int CHIP_SIZE = 32;
const int CHIPS_PER_ROW = 8;

}  // namespace

DLG_DBWORLDCHIP::DLG_DBWORLDCHIP(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    VECTOR_CLASS<cWorldChip>& chips = g_WorldMap.m_WorldChip;
    // An empty list is given one chip, so the list has an entry to select.
    if (chips.empty()) chips.Resize(1);
    // Chip 0 is an ordinary chip.
    BindMainList(&chips, IDC_WCHIP_LIST, 0);
    m_EditVals.Resize(1);
    // Graphics 0 to 255, 32 rows of 8 in the chip picture.
    m_EditVals[0].m_Param.Set(IDC_WCHIP_GRAPHIC, &m_Buffer.m_nGraphic, 0, 255, IDC_WCHIP_GRAPHIC_SPIN, 1);
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_strName, 8, 1);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_WCHIP_NOMOVE;
    m_Checks[0].m_pField = &m_Buffer.m_bNoMove;
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_WCHIP_PREVIEW, CHIP_SIZE, CHIP_SIZE, -1, -1);
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
}

void DLG_DBWORLDCHIP::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
}

void DLG_DBWORLDCHIP::OnPaint()
{
    if (m_bInitialized) DrawChipPreview();
}

void DLG_DBWORLDCHIP::DrawChipPreview()
{
    CTRL_PICTURE_CLASS& picture = m_Pictures[0].m_Ctrl;
    if (!picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    back.Fill(0);
    // Read from the edit, not m_Buffer, so the preview follows typing; graphic 13 is cut from x 5
    // * 32 = 160, y 1 * 32 = 32.
    const int n = m_EditVals[0].m_Ctrl.GetValue();
    back.Blt(0, 0, CHIP_SIZE, CHIP_SIZE, &g_ImageSurfaces[WORLD_CHIP_IMAGE], n % CHIPS_PER_ROW * CHIP_SIZE,
             n / CHIPS_PER_ROW * CHIP_SIZE, 0);
    picture.m_WndSurface.Blt(0, 0, CHIP_SIZE, CHIP_SIZE, &back, 0, 0, 0);
}
