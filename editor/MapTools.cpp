#include "editor/MapTools.h"

#include <cstdlib>
#include <new>
#include <vector>

int WrapAdd(int* value, int delta, int lo, int hi)
{
    *value += delta;
    if (*value < lo)
        *value = hi;
    else if (*value > hi)
        *value = lo;
    return *value;
}

int MapCursorFromMouse(int mx, int my, int w, int h, int firstX, int firstY, int stageW, int stageH, int* cellX,
                       int* cellY, int* pixelX, int* pixelY)
{
    const bool inside = mx >= 0 && mx < w && my >= 0 && my < h;
    if (!inside) {
        mx = mx < 0 ? 0 : (mx > w - 1 ? w - 1 : mx);
        my = my < 0 ? 0 : (my > h - 1 ? h - 1 : my);
    }
    int cx = firstX + mx / MAP_CELL;
    int cy = firstY + my / MAP_CELL;
    if (inside && (cx >= stageW || cy >= stageH)) return 0;
    if (cx > stageW - 1) cx = stageW - 1;
    if (cy > stageH - 1) cy = stageH - 1;
    *cellX = cx;
    *cellY = cy;
    *pixelX = mx / MAP_CELL * MAP_CELL;
    *pixelY = my / MAP_CELL * MAP_CELL;
    return 1;
}

// The block's size as the tools walk it: never beyond the 64 x 64 the block
// holds, whatever a palette or a stage file left in the state.
int cMapTools::BlockW() const { return m_State.m_nBlockW > BLOCK_MAX ? BLOCK_MAX : m_State.m_nBlockW; }
int cMapTools::BlockH() const { return m_State.m_nBlockH > BLOCK_MAX ? BLOCK_MAX : m_State.m_nBlockH; }

void cMapTools::PenTool(unsigned msg)
{
    if (msg == MAPMSG_LUP || (msg == MAPMSG_MOVE && !m_bLeftHeld)) m_State.m_nPenX = -1;  // the stroke ended
    if (msg != MAPMSG_LDOWN && msg != MAPMSG_MOVE) return;
    if (Refused()) return;
    if (msg == MAPMSG_LDOWN) {
        if (m_State.m_nPalette != PALETTE_EVENT) {
            m_Port.PushUndo();
        } else {
            // The event editor takes its own snapshot when it opens.
            const bool editorOpens =
                (m_bEditPlaced && m_Stage.HasEventAt(m_nCursorX, m_nCursorY)) || m_bEditBefore;
            if (!editorOpens) m_Port.PushUndo();
        }
    }
    if (!m_bLeftHeld) return;
    // The mouse may jump several cells between two messages of a stroke:
    // the cells between are painted as a slow drag would have painted them.
    if (msg == MAPMSG_MOVE && m_State.m_nPenX >= 0)
        WalkLine(m_State.m_nPenX, m_State.m_nPenY, m_nCursorX, m_nCursorY, [&](int x, int y, int step) {
            if (step > 0) PenBlockAt(x, y);
        });
    else
        PenBlockAt(m_nCursorX, m_nCursorY);
    m_State.m_nPenX = m_nCursorX;
    m_State.m_nPenY = m_nCursorY;
    m_Port.RefreshPalette();
}

void cMapTools::PenBlockAt(int x, int y)
{
    for (int i = 0; i < BlockH() && y + i < m_Stage.m_nHeight; ++i)
        for (int j = 0; j < BlockW() && x + j < m_Stage.m_nWidth; ++j) PenAt(x + j, y + i, i, j);
}

void cMapTools::PenAt(int x, int y, int i, int j)
{
    switch (m_State.m_nPalette) {
    case PALETTE_CHIP: {
        const int chip = m_State.m_ChipBlock[i][j];
        if (IsValidChip(chip, m_nLandCount)) Chip(x, y) = chip;
        break;
    }
    case PALETTE_ENEMY:
        PlaceEnemy(x, y, m_State.m_EnemyBlock[i][j]);
        break;
    case PALETTE_EVENT:
        if (m_State.m_nSelEntry != -1) EventPenAt(x, y);
        break;
    }
}

// The cell is cleared of enemies; a block entry naming a placed enemy then
// moves that enemy here, so a block of empty cells erases.
void cMapTools::PlaceEnemy(int x, int y, int index)
{
    for (cPutEnemy& enemy : m_Stage.m_PutEnemy)
        if (enemy.m_nX == x && enemy.m_nY == y) enemy.m_nX = -1;
    if (index < 0 || index >= m_Stage.m_PutEnemy.Count()) return;
    cPutEnemy& enemy = m_Stage.m_PutEnemy.At(index);
    enemy.m_nX = x;
    enemy.m_nY = y;
    m_Port.EnemyListChanged();
}

void cMapTools::EventPenAt(int x, int y)
{
    cEvent* placed = m_Stage.GetEventAt(x, y);
    if (m_bEditPlaced && placed)
        m_Port.EditPlacedEvent(placed);
    else if (m_bEditBefore)
        m_Port.EditNewEvent(x, y);
    else
        m_Stage.PutEvent(&m_State.m_PltEvent, x, y);
}

// A move with the button up means the stroke's release went to another
// window: the stroke ends unpainted, as the preview has already gone, and a
// release that comes later has no start cell to draw from.
void cMapTools::EndLostStroke(unsigned msg)
{
    if (msg == MAPMSG_MOVE && !m_bLeftHeld) m_State.m_bToolStroke = 0;
}

void cMapTools::LineTool(unsigned msg)
{
    if (Refused()) return;
    if (msg == MAPMSG_LDOWN) {
        m_State.m_nLineX = m_nCursorX;
        m_State.m_nLineY = m_nCursorY;
        m_State.m_bToolStroke = 1;
        m_Port.PushUndo();
        return;
    }
    EndLostStroke(msg);
    // A release whose press was elsewhere (a dialog's double-click closed
    // over the map) ends no stroke: its start cell is stale.
    if (msg != MAPMSG_LUP || !m_State.m_bToolStroke) return;
    m_State.m_bToolStroke = 0;
    int k = 0;
    WalkLine(m_State.m_nLineX, m_State.m_nLineY, m_nCursorX, m_nCursorY, [&](int x, int y, int) {
        const int chip = m_State.m_ChipBlock[0][k];
        if (OnMap(x, y) && ChipMode() && IsValidChip(chip, m_nLandCount)) Chip(x, y) = chip;
        WrapAdd(&k, 1, 0, BlockW() - 1);
    });
    m_Port.RefreshPalette();
}

void cMapTools::RectTool(unsigned msg)
{
    if (Refused()) return;
    if (msg == MAPMSG_LDOWN) {
        m_State.m_nRectX = m_nCursorX;
        m_State.m_nRectY = m_nCursorY;
        m_State.m_bToolStroke = 1;
        m_Port.PushUndo();
    }
    EndLostStroke(msg);
    if (!m_State.m_bToolStroke) return;
    if ((msg == MAPMSG_LDOWN || msg == MAPMSG_MOVE) && m_bLeftHeld) {
        m_State.m_nRectW = std::abs(m_nCursorX - m_State.m_nRectX) + 1;
        m_State.m_nRectH = std::abs(m_nCursorY - m_State.m_nRectY) + 1;
    }
    if (msg != MAPMSG_LUP) return;
    m_State.m_bToolStroke = 0;
    // From here on the press cell is the rectangle's top-left one.
    const cFrame cells = RectCells();
    m_State.m_nRectX = cells.x;
    m_State.m_nRectY = cells.y;
    m_State.m_nRectW = cells.w;
    m_State.m_nRectH = cells.h;
    if (ChipMode()) {
        TileRect(cells.x, cells.y, cells.w, cells.h, BlockW(), BlockH(), m_Stage.m_nWidth,
                 m_Stage.m_nHeight, [&](int x, int y, int r, int c) {
                     const int chip = m_State.m_ChipBlock[r][c];
                     if (IsValidChip(chip, m_nLandCount)) Chip(x, y) = chip;
                 });
    }
    m_Port.RefreshPalette();
}

cFrame cMapTools::RectCells() const
{
    cFrame cells;
    cells.x = m_nCursorX < m_State.m_nRectX ? m_nCursorX : m_State.m_nRectX;
    cells.y = m_nCursorY < m_State.m_nRectY ? m_nCursorY : m_State.m_nRectY;
    cells.w = std::abs(m_nCursorX - m_State.m_nRectX) + 1;
    cells.h = std::abs(m_nCursorY - m_State.m_nRectY) + 1;
    return cells;
}

// The fill paints map chips only; the enemy and event palettes have none to
// paint with.
void cMapTools::FillTool(unsigned msg)
{
    if (msg != MAPMSG_LDOWN || !ChipMode() || Refused()) return;
    if (!OnMap(m_nCursorX, m_nCursorY)) return;
    m_Port.PushUndo();
    if (!FloodFill(m_nCursorX, m_nCursorY, 0, 0)) {
        m_Port.OutOfMemory();
        return;
    }
    m_Port.RefreshPalette();
}

// With a stack of its own rather than recursion, so a region of any size is
// filled whole. A cell's block entry depends only on its distance from the
// clicked cell, so the order of the walk does not matter.
int cMapTools::FloodFill(int x, int y, int c, int r)
{
    if (!OnMap(x, y)) return 1;
    const int width = m_Stage.m_nWidth, height = m_Stage.m_nHeight;
    const int blockW = BlockW() < 1 ? 1 : BlockW();
    const int blockH = BlockH() < 1 ? 1 : BlockH();
    const int target = Chip(x, y);
    std::vector<unsigned char> marks;
    std::vector<int> pending;
    try {
        marks.assign((size_t)width * (size_t)height, 0);
        pending.reserve(64);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    auto wrapped = [](int value, int size) { return ((value % size) + size) % size; };
    auto push = [&](int cx, int cy) {
        unsigned char& mark = marks[(size_t)cy * (size_t)width + (size_t)cx];
        if (mark || Chip(cx, cy) != target) return;
        mark = 1;
        pending.push_back(cx + cy * width);
    };
    try {
        push(x, y);
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            const int cx = cell % width, cy = cell / width;
            const int chip = m_State.m_ChipBlock[wrapped(r + cy - y, blockH)][wrapped(c + cx - x, blockW)];
            if (IsValidChip(chip, m_nLandCount)) Chip(cx, cy) = chip;
            if (cx > 0) push(cx - 1, cy);
            if (cx + 1 < width) push(cx + 1, cy);
            if (cy > 0) push(cx, cy - 1);
            if (cy + 1 < height) push(cx, cy + 1);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

void cMapTools::PickBlock(unsigned msg)
{
    if (msg == MAPMSG_RDOWN) {
        m_State.m_nPickX = m_nCursorX;
        m_State.m_nPickY = m_nCursorY;
        m_State.m_nSubTool = SUBTOOL_PICK;
        m_State.m_nSelEntry = -1;
        return;
    }
    if (msg != MAPMSG_RUP) return;
    const int x0 = m_nCursorX < m_State.m_nPickX ? m_nCursorX : m_State.m_nPickX;
    const int y0 = m_nCursorY < m_State.m_nPickY ? m_nCursorY : m_State.m_nPickY;
    int w = std::abs(m_nCursorX - m_State.m_nPickX) + 1;
    int h = std::abs(m_nCursorY - m_State.m_nPickY) + 1;
    if (w > BLOCK_MAX) w = BLOCK_MAX;
    if (h > BLOCK_MAX) h = BLOCK_MAX;
    m_State.m_nBlockW = w;
    m_State.m_nBlockH = h;
    const bool enemyMode = m_State.m_nPalette == PALETTE_ENEMY;
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            if (!OnMap(x0 + j, y0 + i)) continue;
            if (ChipMode()) {
                m_State.m_ChipBlock[i][j] = Chip(x0 + j, y0 + i);
            } else if (enemyMode) {
                int found = -1;
                for (int e = 0; e < m_Stage.m_PutEnemy.Count() && found < 0; ++e)
                    if (m_Stage.m_PutEnemy[e].m_nX == x0 + j && m_Stage.m_PutEnemy[e].m_nY == y0 + i) found = e;
                m_State.m_EnemyBlock[i][j] = found;
            }
        }
    }
    if (enemyMode) {
        const bool single = w == 1 && h == 1 && m_State.m_EnemyBlock[0][0] >= 0;
        m_Port.SelectEnemyRow(single ? m_State.m_EnemyBlock[0][0] : -1);
    }
    m_State.SetTool(m_State.m_nTool);
}

void cMapTools::EditEnemyAtCursor()
{
    if (m_State.m_nPalette != PALETTE_ENEMY || m_State.m_nBlockW != 1 || m_State.m_nBlockH != 1) return;
    const int index = m_State.m_EnemyBlock[0][0];
    if (index < 0) return;
    m_Port.SelectEnemyRow(index);
    m_Port.EditSelectedEnemy();
}

int cMapTools::CursorFrame(int firstX, int firstY, cFrame* frame) const
{
    const int x = (m_nCursorX - firstX) * MAP_CELL;
    const int y = (m_nCursorY - firstY) * MAP_CELL;
    switch (m_State.m_nSubTool) {
    case TOOL_PEN:
        *frame = cFrame{x, y, BlockW() * MAP_CELL, BlockH() * MAP_CELL};
        return 1;
    case TOOL_LINE:
    case TOOL_RECT:
        if (m_bLeftHeld) return 0;
        *frame = cFrame{x, y, MAP_CELL, MAP_CELL};
        return 1;
    case TOOL_FILL:
        *frame = cFrame{x, y, MAP_CELL, MAP_CELL};
        return 1;
    }
    return 0;
}

cFrame cMapTools::PickFrame(int firstX, int firstY) const
{
    const int x0 = m_nCursorX < m_State.m_nPickX ? m_nCursorX : m_State.m_nPickX;
    const int y0 = m_nCursorY < m_State.m_nPickY ? m_nCursorY : m_State.m_nPickY;
    return cFrame{(x0 - firstX) * MAP_CELL, (y0 - firstY) * MAP_CELL,
                  (std::abs(m_nCursorX - m_State.m_nPickX) + 1) * MAP_CELL,
                  (std::abs(m_nCursorY - m_State.m_nPickY) + 1) * MAP_CELL};
}
