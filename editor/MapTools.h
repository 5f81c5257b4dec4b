// The stage map's mouse tools as cell arithmetic: which cells the pen, the
// line, the rectangle and the fill write with which entry of the block, the
// right-button block pick, the cursor cell under the mouse and the frame the
// view shows for the tool. Everything here works on a stage and an edit
// state and builds without Windows; the main dialog routes its mouse
// messages to cMapTools and answers what the tools ask of the windows
// through cMapToolPort.
//
// Other editors paint with the same helpers: WrapAdd for cycling through a
// block, MapCursorFromMouse for the cell under the mouse, and the line walk
// and rectangle tiling through WalkLine and TileRect.
#pragma once

#include "common/Utility.h"
#include "model/EditState.h"
#include "model/Stage.h"

// The mouse messages the tools take (the Win32 values, so the dialog passes
// its own message through).
enum MAP_MOUSE_MSG : unsigned {
    MAPMSG_MOVE = 0x0200,       // WM_MOUSEMOVE
    MAPMSG_LDOWN = 0x0201,      // WM_LBUTTONDOWN
    MAPMSG_LUP = 0x0202,        // WM_LBUTTONUP
    MAPMSG_RDOWN = 0x0204,      // WM_RBUTTONDOWN
    MAPMSG_RUP = 0x0205,        // WM_RBUTTONUP
    MAPMSG_RDBLCLK = 0x0206,    // WM_RBUTTONDBLCLK
};

enum { MAP_CELL = 32, BLOCK_MAX = 64 };
enum { TOOL_PEN = 0, TOOL_LINE = 1, TOOL_RECT = 2, TOOL_FILL = 3 };
enum { PALETTE_CHIP = 0, PALETTE_ENEMY = 1, PALETTE_EVENT = 2 };

// value += delta; below lo it becomes hi, above hi it becomes lo.
int WrapAdd(int* value, int delta, int lo, int hi);

// A rectangle as a position and a size (cells or pixels, as named).
struct cFrame {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A chip number names a land of the project.
inline bool IsValidChip(int chip, int landCount) { return chip >= 0 && chip < landCount; }

// The cell of the map cursor for a mouse position (mx, my) relative to the
// view of w x h pixels that shows column first x, row first y. Inside the
// view a position past the map's edge leaves the cursor alone (returns 0);
// outside it the position is pulled into the view and the cell to the map.
int MapCursorFromMouse(int mx, int my, int w, int h, int firstX, int firstY, int stageW, int stageH, int* cellX,
                       int* cellY, int* pixelX, int* pixelY);

// The cells of the line walk from (x0, y0) to (x1, y1), at most 200 steps of
// one cell along the longer axis: visit(x, y, step) for each; it ends on the
// target cell.
template <class F> void WalkLine(int x0, int y0, int x1, int y1, F visit);
// Every cell of the rectangle (x, y, w, h) inside the map, with the block
// row and column it takes: the column keeps counting across rows, so a
// rectangle whose width is no multiple of the block's shows the block
// shifted from row to row.
template <class F> void TileRect(int x, int y, int w, int h, int blockW, int blockH, int stageW, int stageH, F visit);

// What the tools ask of the windows around the map.
class cMapToolPort {
public:
    virtual ~cMapToolPort() {}
    virtual void PushUndo() = 0;
    virtual void RefreshPalette() = 0;
    // The enemy palette's list follows the moved enemies.
    virtual void EnemyListChanged() = 0;
    // The enemy palette's list selects only that row; -1 clears it.
    virtual void SelectEnemyRow(int row) = 0;
    // The enemy placement dialog on the palette's selected row.
    virtual void EditSelectedEnemy() = 0;
    // The event editor on an event standing on the map.
    virtual void EditPlacedEvent(cEvent* event) = 0;
    // The event editor on a new copy of the palette's event for (x, y),
    // which is put there when the editor ends with OK.
    virtual void EditNewEvent(int x, int y) = 0;
    // No memory for the fill's marks.
    virtual void OutOfMemory() = 0;
};

// One mouse message's view of the editor: the stage, its edit state, the
// cursor cell, whether the left button is held, and the project around.
class cMapTools {
public:
    cStage& m_Stage;
    cStageEditState& m_State;
    cMapToolPort& m_Port;
    int m_nLandCount = 0;
    int m_nCursorX = 0;
    int m_nCursorY = 0;
    int m_bLeftHeld = 0;
    int m_bEditPlaced = 1;  // "配置済みなら編集"
    int m_bEditBefore = 1;  // "配置直前に編集"

    cMapTools(cStage& stage, cStageEditState& state, cMapToolPort& port) : m_Stage(stage), m_State(state), m_Port(port)
    {
    }

    // The tools, each for one mouse message once the cursor is where the
    // mouse is (the main dialog routes them, see DLG_MAIN::OnMapMouse).
    void PenTool(unsigned msg);
    void LineTool(unsigned msg);
    void RectTool(unsigned msg);
    void FillTool(unsigned msg);
    // The region of cells of the clicked cell's chip connected to (x, y),
    // tiled with the block so that its entry (r, c) lands on (x, y). 0 when
    // there was no memory for the marks.
    int FloodFill(int x, int y, int c, int r);
    void PickBlock(unsigned msg);
    void EditEnemyAtCursor();

    // The tool frame at the cursor, in view pixels, for a view whose first
    // cell is (firstX, firstY): pen, fill, and line and rectangle while no
    // button is held. 0 when the tool draws something else (a preview or
    // the pick frame, see PickFrame).
    int CursorFrame(int firstX, int firstY, cFrame* frame) const;
    // The outline of the block being picked.
    cFrame PickFrame(int firstX, int firstY) const;
    // The rectangle tool's rectangle while the button is held, in cells.
    cFrame RectCells() const;

private:
    int& Chip(int x, int y) { return m_Stage.m_MapChip.At(x + (y << m_Stage.m_nShift)); }
    bool OnMap(int x, int y) const { return x >= 0 && y >= 0 && x < m_Stage.m_nWidth && y < m_Stage.m_nHeight; }
    bool ChipMode() const { return m_State.m_nPalette == PALETTE_CHIP; }
    // A tool started with a first block chip that names no land does
    // nothing at all in map-chip mode.
    bool Refused() const { return ChipMode() && !IsValidChip(m_State.m_ChipBlock[0][0], m_nLandCount); }
    int BlockW() const;
    int BlockH() const;
    void PenAt(int x, int y, int i, int j);
    // The whole block with its first entry at (x, y).
    void PenBlockAt(int x, int y);
    void PlaceEnemy(int x, int y, int index);
    void EndLostStroke(unsigned msg);
    void EventPenAt(int x, int y);
};

// ---- templates ----

template <class F> void WalkLine(int x0, int y0, int x1, int y1, F visit)
{
    double px = x0 + 0.5, py = y0 + 0.5;
    bool reached = false;
    for (int step = 0; step < 200; ++step) {
        visit((int)px, (int)py, step);
        if (reached) break;
        reached = MovePointToward(&px, &py, x1, y1, 1);
    }
}

template <class F> void TileRect(int x, int y, int w, int h, int blockW, int blockH, int stageW, int stageH, F visit)
{
    int r = 0, c = 0;
    for (int i = 0; i < h && y + i < stageH; ++i) {
        for (int j = 0; j < w && x + j < stageW; ++j) {
            if (x + j >= 0 && y + i >= 0) visit(x + j, y + i, r, c);
            WrapAdd(&c, 1, 0, blockW - 1);
        }
        WrapAdd(&r, 1, 0, blockH - 1);
    }
}
