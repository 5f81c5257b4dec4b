// The world-chip page: the kinds of cell of the world map, each with a
// name, a graphic of the world-map chip picture and whether it can be
// crossed. The chips live inside g_WorldMap and reach the disk with it.
#pragma once

#include "editor/database/DbPage.h"
#include "model/WorldChip.h"

class DLG_DBWORLDCHIP : public DLG_DBLIST<DLG_DBWORLDCHIP, cWorldChip> {
public:
    DLG_DBWORLDCHIP(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachCtrls();
    // Also from the sheet's idle step, so the preview follows the graphic
    // number as it is typed.
    void OnPaint() override;
    void DrawChipPreview();
    void Apply() { ApplyRenumbering(&cWorldChip::m_nNo); }
};
