// The stock phase of the preparation scene: the party stock one skill group
// at a time, reordered by exchanging two entries.
#include <windows.h>

#include <algorithm>

#include "common/Cursor.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/gfx/Input.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyMarks.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/Globals.h"
#include "model/SkillList.h"

namespace {

// Runs the stock phase as a small state machine kept in the scene's m_nSubState. The start step
// resets the top cursor, the first row and the skill group, counts the groups once, and hands over
// to the list step in the same frame. Each frame the list step points the scene at the current
// group's skills and stock and moves the cursor; decide pushes the cursor and enters the exchange
// step, and cancel returns to the main menu. The exchange step swaps the held entry with the one
// under the cursor, and both decide and cancel call Pop(2) to go back to the list. A frame that
// ends on a button press draws nothing.
enum STOCK_STEP { STEP_START = 0, STEP_LIST = 1, STEP_EXCHANGE = 2 };

const int kListX = g_ReadyStockPos.x;
const int kListY = g_ReadyStockPos.y;
const int kMaxRows = 20;

// Skill groups shown in the stock list, counted when the phase starts.
int s_nGroupCount = 0;

// True when any of the given bits is set in this frame's input, so BUTTON_DECIDE | BUTTON_F
// accepts either button.
bool Pressed(int button) { return (ReadyInput().m_wButton & button) != 0; }
const unsigned short* Dir() { return &ReadyInput().m_wDir; }
CURSOR_MEMORY& Top() { return *g_Cursor.m_lpTop; }

// Rows are 16 pixels apart, starting 16 below the list's y; m_nFirstRow scrolls when the stock is
// longer than the visible rows.
void MoveOverStock(cReadyScene& scene, CURSOR_MEMORY* marker)
{
    const int count = scene.m_lpShownStock->Count();
    g_Cursor.MoveList(Dir(), 1, &scene.m_nFirstRow, kListY + 16, 16, kListX, scene.m_nVisibleRows, count, 1, marker);
    PlayCursorSE(Dir(), 3, 0);
}

void DrawStockScreen(cReadyScene& scene)
{
    const VECTOR_CLASS<cHasSkill>& stock = *scene.m_lpShownStock;
    scene.DrawMenuScreen(0, 1);
    DrawStockListPlain(ReadyBackBuffer(), kListX, kListY, stock, scene.m_nSkillGroup, scene.m_nFirstRow,
                       scene.m_nVisibleRows, 0, 0, GREYKIND_NEVER, nullptr, nullptr);
    // The name is drawn only when the cursor row lies inside the stock, so an empty list shows no
    // name.
    const int row = Top().nY;
    if (row >= 0 && row < stock.Count()) stock[(size_t)row].DrawName(ReadyBackBuffer(), kListX, kListY - 24);
}

void ListStep(cReadyScene& scene)
{
    if (Pressed(BUTTON_C)) {
        PlaySE(SE_SWITCH);
        SelectNextSkillGroup(scene.m_nSkillGroup, Top().nY, scene.m_nFirstRow, SKILLSCENE_FORMATION_STOCK);
    }
    // These are read again after a possible group switch, so the movement and drawing below use
    // the current group's lists.
    scene.m_lpShownSkills = &g_SkillGroupList.At(scene.m_nSkillGroup).m_SkillList;
    scene.m_lpShownStock = &g_Party.m_StockList.At(scene.m_nSkillGroup);
    // For example, 35 entries show 20 rows and 7 entries show 7.
    scene.m_nVisibleRows = std::min(scene.m_lpShownStock->Count(), kMaxRows);
    MoveOverStock(scene, nullptr);
    if (Pressed(BUTTON_DECIDE | BUTTON_F)) {
        PlaySE(SE_DECIDE);
        // After the push, ExchangeStep reads the entry chosen here through GetMemory(1) while the
        // top cursor picks the second entry.
        g_Cursor.Push(1);
        scene.m_nSubState = STEP_EXCHANGE;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        scene.ReturnToMainMenu();
        return;
    }
    DrawStockScreen(scene);
    DrawSecondStockList(ReadyBackBuffer(), g_ReadySecondStockPos.x, g_ReadySecondStockPos.y, g_Party.m_StockList,
                        scene.m_nSkillGroup, SKILLSCENE_FORMATION_STOCK, kMaxRows, GREYKIND_NEVER);
    DrawSkillListNotes(ReadyBackBuffer(), kListX, kListY, scene.m_nSkillGroup, scene.m_nVisibleRows, s_nGroupCount, 0,
                       1, 0, 0, 0);
    DrawReadyArrow(&Top());
}

void ExchangeStep(cReadyScene& scene)
{
    CURSOR_MEMORY& below = *g_Cursor.GetMemory(1);
    MoveOverStock(scene, &below);
    if (Pressed(BUTTON_DECIDE | BUTTON_F)) {
        PlaySE(SE_DECIDE);
        VECTOR_CLASS<cHasSkill>& stock = *scene.m_lpShownStock;
        const int count = stock.Count();
        // An empty list leaves the cursor on no entry.
        if (below.nY >= 0 && below.nY < count && Top().nY >= 0 && Top().nY < count)
            SwapHasSkill(stock[(size_t)below.nY], stock[(size_t)Top().nY]);
        // A held row of 3 and a cursor row of 0 exchange entries 3 and 0.
        g_Cursor.Pop(2);
        scene.m_nSubState = STEP_LIST;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(2);
        scene.m_nSubState = STEP_LIST;
        return;
    }
    DrawStockScreen(scene);
    DrawHeldMark(&below);
    DrawReadyArrow(&Top());
}

}  // namespace

void cReadyScene::StockPhase()
{
    // The second test below sees STEP_LIST, so the list step also runs in this first frame.
    if (m_nSubState == STEP_START) {
        Top() = CURSOR_MEMORY();
        m_nFirstRow = 0;
        SelectSkillGroupFrom(m_nSkillGroup, 0, SKILLSCENE_FORMATION_STOCK);
        // Counted once here, then used by the list step's notes every frame.
        s_nGroupCount = CountSkillGroupsInScene(SKILLSCENE_FORMATION_STOCK);
        m_nSubState = STEP_LIST;
    }
    if (m_nSubState == STEP_LIST)
        ListStep(*this);
    else if (m_nSubState == STEP_EXCHANGE)
        ExchangeStep(*this);
}
