// Resources of the map-chip palette and the graphic picker.
#pragma once

#define IDD_CHIP 103
#define IDD_SELECTGRAPHIC 213

#define IDC_CHIP_VIEW 1075
#define IDC_CHIP_TOOLBAR 137
#define IDC_CHIP_STATUS 1
#define IDC_SELECTGRAPHIC_VIEW 1075

// The palette's tool buttons.
#define ID_CHIP_TOOL_PEN 40041
#define ID_CHIP_TOOL_LINE 40047
#define ID_CHIP_TOOL_RECT 40042
#define ID_CHIP_TOOL_FILL 40043
