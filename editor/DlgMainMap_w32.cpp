// The main dialog's map view: painting the stage and routing the map's
// mouse messages to the tools (MapTools.h), whose questions to the windows
// around the map cMainToolPort answers.
#include <string>

#include "common/Cursor.h"
#include "common/DibSurface.h"
#include "common/MesBox.h"
#include "editor/DlgMain.h"
#include "editor/EditorImages.h"
#include "editor/MapTools.h"
#include "editor/MapView.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"

// The enemy palette's button that opens the enemy placement dialog.
static const unsigned short kEnemyEditCommand = 1226;

// Answers the map tools' requests for the main dialog. Each override forwards to DLG_MAIN or,
// through g_MainHooks, to the enemy palette. The enemy calls do nothing while that palette is
// closed or its hook is unset.
class cMainToolPort : public cMapToolPort {
public:
    explicit cMainToolPort(DLG_MAIN* main) : m_lpMain(main) {}

    void PushUndo() override { m_lpMain->PushUndo(); }
    void RefreshPalette() override { m_lpMain->RefreshPalette(); }
    void EnemyListChanged() override
    {
        if (m_lpMain->m_lpEnemyDlg && g_MainHooks.lpfnEnemyPaletteSelChange)
            g_MainHooks.lpfnEnemyPaletteSelChange(m_lpMain->m_lpEnemyDlg);
    }
    void SelectEnemyRow(int row) override
    {
        if (m_lpMain->m_lpEnemyDlg && g_MainHooks.lpfnEnemyPaletteSelect)
            g_MainHooks.lpfnEnemyPaletteSelect(m_lpMain->m_lpEnemyDlg, row);
    }
    void EditSelectedEnemy() override
    {
        // SendMessageA returns only after the palette has handled its own edit-button command.
        if (m_lpMain->m_lpEnemyDlg && m_lpMain->m_lpEnemyDlg->m_hWnd)
            SendMessageA(m_lpMain->m_lpEnemyDlg->m_hWnd, WM_COMMAND, kEnemyEditCommand, 0);
    }
    void EditPlacedEvent(cEvent* event) override
    {
        cStageEditState& state = g_StageEditState;
        // m_bStartEvent is cleared so the event dialog takes state.m_lpEditEvent rather than
        // g_StartEvent. m_bEditExistingEvent 1 marks an event that is already on the stage.
        m_lpMain->m_bStartEvent = 0;
        state.m_bEditExistingEvent = 1;
        state.m_lpEditEvent = event;
        m_lpMain->RunModal(&m_lpMain->m_lpEventSetDlg, g_MainHooks.lpfnNewEventSetDlg);
    }
    void EditNewEvent(int x, int y) override
    {
        cStageEditState& state = g_StageEditState;
        m_lpMain->m_bStartEvent = 0;
        state.m_bEditExistingEvent = 0;
        // The event palette's current event is the template. It is copied into m_NewEvent, which
        // the dialog edits, and then given the clicked cell.
        m_lpMain->m_NewEvent = state.m_PltEvent;
        m_lpMain->m_NewEvent.m_nX = x;
        m_lpMain->m_NewEvent.m_nY = y;
        state.m_lpEditEvent = &m_lpMain->m_NewEvent;
        // The event is put on the stage only when the dialog returns nonzero. A zero result leaves
        // m_NewEvent unplaced.
        if (m_lpMain->RunModal(&m_lpMain->m_lpEventSetDlg, g_MainHooks.lpfnNewEventSetDlg))
            g_Stage.PutEvent(&m_lpMain->m_NewEvent, x, y);
    }
    void OutOfMemory() override
    {
        OutOfMemoryClose();
        SetArrowCursor();
    }

private:
    // The dialog whose members these calls reach; the port does not delete it.
    DLG_MAIN* m_lpMain;
};

namespace {

// The tools as one mouse message sees the editor.
struct ToolRun {
    // Declared before tools, so it is constructed first and the reference tools takes to it is to
    // a built object.
    cMainToolPort port;
    cMapTools tools;

    // A ToolRun is built anew for every tool call, so cMapTools' own members start from this
    // snapshot each time: land count, cursor cell, left-button state and the two event-edit
    // settings. Anything a stroke must keep between messages has to live in the stage or edit
    // state the tools are given.
    ToolRun(DLG_MAIN* main) : port(main), tools(g_Stage, g_StageEditState, port)
    {
        tools.m_nLandCount = g_LandList.Count();
        tools.m_nCursorX = g_MapCursor.m_lpTop->nX;
        tools.m_nCursorY = g_MapCursor.m_lpTop->nY;
        tools.m_bLeftHeld = main->m_Mouse.lHeld;
        tools.m_bEditPlaced = g_EditConfig.m_bEventEditPlaced;
        tools.m_bEditBefore = g_EditConfig.m_bEventEditBefore;
    }
};

// A chip of the line or rectangle preview, then its cell's frame.
void DrawPreviewCell(cDibSurface* surface, int px, int py, int chip, int frame)
{
    // The land's graphic index picks a tile from the map chip image, which is laid out eight tiles
    // per row. Graphic 11 is column 3, row 1, so the source is (3*MAP_CELL, MAP_CELL). A chip that
    // IsValidChip rejects draws no tile; only the frame is drawn, if asked for.
    if (IsValidChip(chip, g_LandList.Count())) {
        const int g = g_LandList[(size_t)chip].m_nGraphic;
        surface->Blt(px, py, MAP_CELL, MAP_CELL, &g_ImageSurfaces[MAPCHIP_IMAGE], (g % 8) * MAP_CELL,
                     (g / 8) * MAP_CELL, 0);
    }
    if (frame) surface->FrameRect(px, py, MAP_CELL, MAP_CELL);
}

}  // namespace

void DLG_MAIN::OnPaint()
{
    // Nothing is drawn until OnInitDialog has attached the view and set m_bInitialized.
    if (!m_bInitialized || !m_Picture.m_hWnd || !IsWindow(m_Picture.m_hWnd)) return;
    cDibSurface& back = m_Picture.m_BackSurface;
    // The back surface is cleared and rebuilt in full on every call. Later layers draw over
    // earlier ones: chips, enemies, events, group positions, grid, and the tool frame on top.
    back.Fill(RGB(0, 0, 0));
    if (g_StageEditState.m_bStageOpen) {
        DrawStageChips(&back, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY);
        DrawStageEnemies(&back, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY);
        DrawStageEvents(&back, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY);
        DrawGroupPositions(&back, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY);
        DrawMapGrid(&back, m_nAreaW, m_nAreaH);
        DrawToolFrame(&back);
    }
    // The finished picture reaches the window in one blit, so the window is updated only from a
    // complete picture.
    m_Picture.m_WndSurface.Blt(0, 0, m_nAreaW, m_nAreaH, &back, 0, 0, 1);
    if (!g_StageEditState.m_bStageOpen || !m_hStatusBar) return;
    std::string text;
    FormatString(text, "座標 (%d,%d)", g_MapCursor.m_lpTop->nX, g_MapCursor.m_lpTop->nY);
    // Part 255 is the status bar's simple-mode part (SB_SIMPLEID).
    SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, (LPARAM)text.c_str());
}

void DLG_MAIN::OnMapMouse(UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    cStageEditState& state = g_StageEditState;
    if (!state.m_bStageOpen) return;
    // Where the message happened, not where the mouse is now: the messages
    // of a stroke may be queued while the mouse has gone on.
    m_Mouse.x = (short)LOWORD(lParam) - m_nAreaX;
    // Subtracting the drawing area's origin gives view coordinates. The short casts keep positions
    // left of or above the client area negative.
    m_Mouse.y = (short)HIWORD(lParam) - m_nAreaY;
    // The cursor cell is updated before any tool runs, so the tools and the repaint that follows
    // see the cell of this message.
    UpdateMapCursor(&g_MapCursor, m_Mouse.x, m_Mouse.y);
    // Tools act only while the main dialog is the active window. A click that activates it still
    // moves the cursor and takes focus below.
    if (GetActiveWindow() == m_hWnd) {
        if (msg == WM_LBUTTONDOWN) state.m_bStageChanged = 1;
        // m_nTool indexes the four handlers the constructor stores; any other value runs no tool.
        if (state.m_nTool >= 0 && state.m_nTool < 4) (this->*m_ToolHandler[state.m_nTool])(msg);
        // A right double-click edits the enemy under the cursor. Other messages go to the block
        // picker only in the chip and enemy palettes.
        if (msg == WM_RBUTTONDBLCLK)
            EditEnemyAtCursor();
        else if (state.m_nPalette == PALETTE_CHIP || state.m_nPalette == PALETTE_ENEMY)
            PickBlock(msg);
    }
    if ((msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) && m_hWnd) SetFocus(m_hWnd);
}

void DLG_MAIN::UpdateMapCursor(CURSOR_CLASS* cursor, int mx, int my)
{
    CURSOR_MEMORY& top = *cursor->m_lpTop;
    int x, y, px, py;
    // When MapCursorFromMouse returns 0, the cursor keeps the cell and pixel it already had.
    if (!MapCursorFromMouse(mx, my, m_nAreaW, m_nAreaH, m_nScrollX, m_nScrollY, g_Stage.m_nWidth, g_Stage.m_nHeight,
                            &x, &y, &px, &py))
        return;
    top.nX = x;
    top.nY = y;
    top.nPixelX = px;
    top.nPixelY = py;
}

// Each of these forwards to a fresh ToolRun, so every call sees the current stage, edit state and
// cursor.
void DLG_MAIN::PenTool(UINT msg) { ToolRun(this).tools.PenTool(msg); }
void DLG_MAIN::LineTool(UINT msg) { ToolRun(this).tools.LineTool(msg); }
void DLG_MAIN::RectTool(UINT msg) { ToolRun(this).tools.RectTool(msg); }
void DLG_MAIN::FillTool(UINT msg) { ToolRun(this).tools.FillTool(msg); }
int DLG_MAIN::FloodFill(int x, int y, int c, int r) { return ToolRun(this).tools.FloodFill(x, y, c, r); }
void DLG_MAIN::PickBlock(UINT msg) { ToolRun(this).tools.PickBlock(msg); }
void DLG_MAIN::EditEnemyAtCursor() { ToolRun(this).tools.EditEnemyAtCursor(); }

void DLG_MAIN::DrawToolFrame(cDibSurface* surface)
{
    const cStageEditState& state = g_StageEditState;
    // The pick subtool draws in one colour and every other subtool in another. The pen is deleted
    // at the end, whichever branch drew.
    surface->SetPen(PS_SOLID, 2, state.m_nSubTool == SUBTOOL_PICK ? RGB(255, 0, 128) : RGB(128, 0, 255));
    ToolRun run(this);
    cFrame frame;
    // A frame the tools give for the cursor takes precedence; only without one is the line,
    // rectangle or pick preview drawn.
    if (run.tools.CursorFrame(m_nScrollX, m_nScrollY, &frame)) {
        surface->FrameRect(frame.x, frame.y, frame.w, frame.h);
    } else if (state.m_nSubTool == TOOL_LINE) {
        DrawLinePreview(surface);
    } else if (state.m_nSubTool == TOOL_RECT) {
        DrawRectPreview(surface);
    } else if (state.m_nSubTool == SUBTOOL_PICK) {
        DrawPickFrame(surface);
    }
    surface->DeletePen();
}

void DLG_MAIN::DrawLinePreview(cDibSurface* surface)
{
    const cStageEditState& state = g_StageEditState;
    const int chipMode = state.m_nPalette == PALETTE_CHIP;
    // k walks the first row of the chip block and wraps at its width, capped at BLOCK_MAX. With a
    // width of 3, the line's cells get chips 0, 1, 2, 0, 1, and so on.
    int k = 0;
    WalkLine(state.m_nLineX, state.m_nLineY, g_MapCursor.m_lpTop->nX, g_MapCursor.m_lpTop->nY,
             [&](int x, int y, int) {
                 // Cells off the stage are skipped but still advance k, so the pattern stays tied
                 // to the line's start. Outside the chip palette, -1 is passed in place of a chip
                 // and each cell gets its frame.
                 if (x >= 0 && y >= 0 && x < g_Stage.m_nWidth && y < g_Stage.m_nHeight)
                     DrawPreviewCell(surface, (x - m_nScrollX) * MAP_CELL, (y - m_nScrollY) * MAP_CELL,
                                     chipMode ? state.m_ChipBlock[0][k] : -1, 1);
                 WrapAdd(&k, 1, 0, (state.m_nBlockW > BLOCK_MAX ? BLOCK_MAX : state.m_nBlockW) - 1);
             });
}

void DLG_MAIN::DrawRectPreview(cDibSurface* surface)
{
    const cStageEditState& state = g_StageEditState;
    // RectCells gives the rectangle's corner cell; m_nRectW and m_nRectH give its size in cells.
    const cFrame cells = ToolRun(this).tools.RectCells();
    if (state.m_nPalette == PALETTE_CHIP) {
        const int blockW = state.m_nBlockW > BLOCK_MAX ? BLOCK_MAX : state.m_nBlockW;
        const int blockH = state.m_nBlockH > BLOCK_MAX ? BLOCK_MAX : state.m_nBlockH;
        // TileRect repeats the block, capped at BLOCK_MAX each way, across the rectangle within
        // the stage's width and height. For each cell, r and c pick the block row and column.
        TileRect(cells.x, cells.y, state.m_nRectW, state.m_nRectH, blockW, blockH, g_Stage.m_nWidth,
                 g_Stage.m_nHeight, [&](int x, int y, int r, int c) {
                     DrawPreviewCell(surface, (x - m_nScrollX) * MAP_CELL, (y - m_nScrollY) * MAP_CELL,
                                     state.m_ChipBlock[r][c], 0);
                 });
    }
    // The whole rectangle's outline is drawn in every palette, with cells scaled to pixels and
    // shifted by the scroll.
    surface->FrameRect((cells.x - m_nScrollX) * MAP_CELL, (cells.y - m_nScrollY) * MAP_CELL,
                       state.m_nRectW * MAP_CELL, state.m_nRectH * MAP_CELL);
}

void DLG_MAIN::DrawPickFrame(cDibSurface* surface)
{
    const cFrame frame = ToolRun(this).tools.PickFrame(m_nScrollX, m_nScrollY);
    surface->FrameRect(frame.x, frame.y, frame.w, frame.h);
}
