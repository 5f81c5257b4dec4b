// The status phase of the preparation scene: the party grid, a member's
// status and skill slots group by group, and the slot commands. Every change
// lands on the roster entry and the party stock at once.
#include <windows.h>

#include <algorithm>

#include "common/Cursor.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/gfx/Font.h"
#include "game/gfx/Input.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyMarks.h"
#include "game/scenes/ready/ReadyRules.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/Clamp.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/System.h"

namespace {

// The phase's steps kept in m_nSubState; the numbers are not consecutive, and StatusPhase
// dispatches only those listed.
enum STATUS_STEP {
    STEP_START = 0,
    STEP_GRID = 1,
    STEP_GRID_EXCHANGE = 2,
    STEP_SLOTS = 3,
    STEP_SLOT_EXCHANGE = 4,
    STEP_RESERVE = 5,
    STEP_RESERVE_EXCHANGE = 6,
    STEP_COMMANDS = 7,
    STEP_STOCK = 8,
    STEP_LEARN_CONFIRM = 9,
    STEP_RESERVE_SOURCE = 10,
    STEP_RESTORE = 11,
    STEP_SELL_CONFIRM = 15,
    STEP_FORGET_CONFIRM = 16,
    STEP_MESSAGE = 17,
};

const int kListX = g_ReadyPlainSkillPos.x;
const int kListY = g_ReadyPlainSkillPos.y;  // the window; rows start 16 lower
const int kSecondListX = g_ReadySecondSkillPos.x;
const int kSideListX = g_ReadyViewListPos.x;  // reserve and stock
const int kCmdX = g_ReadyViewCmdPos.x;
const int kCmdY = g_ReadyViewCmdPos.y;
// A slot's name stands above the list.
const int kNameX = kListX;
const int kNameY = kListY - 24;
// No list shows more than 10 rows at once; longer lists scroll.
const int kMaxRows = 10;

// Kept from frame to frame while the phase runs.
struct STATUS_MEMORY {
    int index = 0;       // roster index of the member shown
    int groupCount = 0;  // skill groups shown in the preparation scene
    int slot = 0;        // the main slot the command menu works on
    int listDepth = 0;   // cursor records while the main slot list is open
};
// Start sets only groupCount; the other fields are set when a member or a slot is chosen, and they
// stay between frames.
STATUS_MEMORY s_Status;

SD* Back() { return ReadyBackBuffer(); }
bool Pressed(int button) { return (ReadyInput().m_wButton & button) != 0; }
const unsigned short* Dir() { return &ReadyInput().m_wDir; }
CURSOR_MEMORY& Top() { return *g_Cursor.m_lpTop; }
bool IsRow(int row, int count) { return row >= 0 && row < count; }

// Valid only after GridStep has chosen a member; every step from the slot list on relies on it.
cFriend& Chara(cReadyScene& scene) { return *scene.m_lpSelected; }
const cSkillList& Group(const cReadyScene& scene) { return g_SkillGroupList.At(scene.m_nSkillGroup); }
// Indexes the shown main slots set by TakeGroupLists with the slot remembered when the command
// menu opened.
cAcqSkill& Slot(cReadyScene& scene) { return scene.m_lpShownSlots->At(s_Status.slot); }
const cSkill& SkillOf(const cReadyScene& scene, const cAcqSkill& entry)
{
    return Group(scene).m_SkillList.At(entry.m_nSkill);
}

// Each step below the slot list has one record of its own, and BackTo pops exactly that one.
void BackTo(cReadyScene& scene, int step)
{
    g_Cursor.Pop(1);
    scene.m_nSubState = step;
}

// One cursor record was opened per step since the list.
void BackToSlotList(cReadyScene& scene)
{
    while (g_Cursor.m_Memory.Count() > s_Status.listDepth && g_Cursor.m_Memory.Count() > 1) g_Cursor.Pop(1);
    scene.m_nSubState = STEP_SLOTS;
}

// Pushes a record for the message and remembers the running step, so that MessageStep's BackTo
// returns there with that step's record on top again.
void ShowMessage(cReadyScene& scene, int term)
{
    g_Cursor.Push(0);
    scene.m_MessageText = g_System.m_Text.At(term);
    scene.m_nMessageReturn = scene.m_nSubState;
    scene.m_nSubState = STEP_MESSAGE;
}

// A step's result: done goes back to the slot list; a refusal with a
// reason shows it; a bare refusal stays.
void ApplyOutcome(cReadyScene& scene, const STEP_OUTCOME& outcome)
{
    // SE_LEARN and SE_DECIDE mean success here; SE_REFUSE with term -1 leaves the step open for
    // another try.
    PlaySE(outcome.sound);
    if (outcome.sound != SE_REFUSE)
        BackToSlotList(scene);
    else if (outcome.term >= 0)
        ShowMessage(scene, outcome.term);
}

// Points the scene at the chosen member's slot and reserve lists, the group's skills and the party
// stock for the group. SlotsStep calls this on every frame, so a member or group switch is picked
// up before anything reads them.
void TakeGroupLists(cReadyScene& scene)
{
    const int group = scene.m_nSkillGroup;
    cFriend& chara = Chara(scene);
    scene.m_lpShownSkills = &g_SkillGroupList.At(group).m_SkillList;
    scene.m_lpShownSlots = &chara.m_Slots.At(group);
    scene.m_lpShownReserve = &chara.m_Reserve.At(group);
    scene.m_lpShownStock = &g_Party.m_StockList.At(group);
}

// Builds a throwaway stock line only to reuse its name drawing for a slot's skill and uses.
void DrawEntryName(int group, int skill, int count)
{
    cHasSkill line;
    line.m_nGroup = group;
    line.m_nSkill = skill;
    line.m_nCount = count;
    line.DrawName(Back(), kNameX, kNameY);
}

void DrawSlotName(const cReadyScene& scene, const VECTOR_CLASS<cAcqSkill>& list, int row)
{
    // Rows outside the list, as on an empty list, draw no name.
    if (!IsRow(row, list.Count())) return;
    DrawEntryName(scene.m_nSkillGroup, list[(size_t)row].m_nSkill, list[(size_t)row].m_nUses);
}

// The screen of every step from the slot list on: status and main slots.
void DrawSlotScreen(cReadyScene& scene)
{
    scene.DrawMenuScreen(0, 1);
    Chara(scene).DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
    Chara(scene).DrawSkillListPlain(Back(), kListX, kListY, scene.m_nSkillGroup, scene.m_nFirstRow,
                                    scene.m_nVisibleRows, GREYKIND_NEVER);
}

void DrawGridScreen(const CURSOR_MEMORY& at)
{
    // The status window follows the grid cursor, not the chosen member.
    g_Roster.At(GridIndex(at)).DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
}

// The left edge of the windows beside the slot command menu.
int BesideCommandsX(const cReadyScene& scene) { return kCmdX + cCmd::GetMaxWidth(Group(scene).m_CmdMenu, 16) + 8; }

void Start(cReadyScene& scene)
{
    // The top record goes back to the first cell each time the phase opens.
    Top() = CURSOR_MEMORY();
    scene.m_nFirstRow = 0;
    s_Status.groupCount = CountSkillGroupsInScene(SKILLSCENE_FORMATION);
    scene.m_nSubState = STEP_GRID;
}

void GridStep(cReadyScene& scene)
{
    // The returned index is the roster entry under the moved grid cursor.
    const int i = MoveOverPartyGrid();
    cFriend& entry = g_Roster.At(i);
    if (Pressed(BUTTON_DECIDE)) {
        // A free entry, or one holding no slots for a shown group, cannot open;
        // FindShownSkillGroup leaves its pick in m_nSkillGroup either way.
        if (entry.m_nClass == 0 || !FindShownSkillGroup(scene.m_nSkillGroup, entry)) {
            Refuse();
            return;
        }
        PlaySE(SE_DECIDE);
        s_Status.index = i;
        scene.m_lpSelected = &entry;
        scene.m_nFirstRow = 0;
        // A record opens for the slot list, on its first row.
        g_Cursor.Push(0);
        // The depth with the slot list's record on top is what BackToSlotList pops back to.
        s_Status.listDepth = g_Cursor.m_Memory.Count();
        scene.m_nSubState = STEP_SLOTS;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        scene.ReturnToMainMenu();
        return;
    }
    // F holds the cell and opens another record to pick the cell to exchange with.
    if (Pressed(BUTTON_F)) {
        PlaySE(SE_DECIDE);
        g_Cursor.Push(1);
        scene.m_nSubState = STEP_GRID_EXCHANGE;
        return;
    }
    scene.DrawMenuScreen(1, 1);
    DrawGridScreen(Top());
    DrawHeldMark(g_Cursor.GetMemory(1));
    DrawGridCursor(&Top());
}

void GridExchangeStep(cReadyScene& scene)
{
    MoveOverPartyGrid();
    if (Pressed(BUTTON_DECIDE | BUTTON_F)) {
        const CURSOR_MEMORY& below = *g_Cursor.GetMemory(1);
        // Choosing the held cell is refused; otherwise the two entries swap whole, a free one
        // included. Every outcome closes the exchange the same way.
        if (SameCell(Top(), below)) {
            Refuse();
        } else {
            PlaySE(SE_DECIDE);
            SwapRosterEntries(GridIndex(Top()), GridIndex(below));
        }
        g_Cursor.Pop(2);
        scene.m_nSubState = STEP_GRID;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(2);
        scene.m_nSubState = STEP_GRID;
        return;
    }
    scene.DrawMenuScreen(1, 1);
    DrawGridScreen(Top());
    DrawHeldMark(g_Cursor.GetMemory(2));
    DrawHeldGridMark(g_Cursor.GetMemory(1));
    DrawGridCursor(&Top());
}

void SlotsStep(cReadyScene& scene)
{
    if (Pressed(BUTTON_S) || Pressed(BUTTON_A)) {
        PlaySE(SE_SWITCH);
        // S steps to the next member in use and A to the previous one. The group index is kept,
        // and TakeGroupLists below retargets the lists.
        s_Status.index = StepRosterMember(s_Status.index, Pressed(BUTTON_S) ? 1 : -1);
        scene.m_lpSelected = &g_Roster.At(s_Status.index);
    }
    // switched keeps V and F from acting on the frame that C changes the group.
    const bool switched = Pressed(BUTTON_C);
    if (switched) {
        PlaySE(SE_SWITCH);
        SelectNextSkillGroup(scene.m_nSkillGroup, Top().nY, scene.m_nFirstRow, SKILLSCENE_FORMATION);
    }
    TakeGroupLists(scene);
    // Refreshed on every frame, so BackToSlotList always returns to this record.
    s_Status.listDepth = g_Cursor.m_Memory.Count();
    const int count = scene.m_lpShownSlots->Count();
    scene.m_nVisibleRows = std::min(count, kMaxRows);
    g_Cursor.MoveList(Dir(), 1, &scene.m_nFirstRow, kListY + 16, 16, kListX, scene.m_nVisibleRows, count, 1, nullptr);
    PlayCursorSE(Dir(), 3, 0);
    if (Pressed(BUTTON_DECIDE)) {
        // An empty slot list has no row to work on.
        if (!IsRow(Top().nY, count)) {
            Refuse();
            return;
        }
        PlaySE(SE_DECIDE);
        // A group whose command menu is empty plays the decide sound but opens nothing.
        if (cCmd::GetCmdCount(Group(scene).m_CmdMenu) >= 1) {
            s_Status.slot = Top().nY;
            g_Cursor.Push(0);
            scene.m_nSubState = STEP_COMMANDS;
        }
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(1);
        // The grid cursor moves to the member's roster index, which S and A may have changed.
        const int cell = RosterIndexOf(scene.m_lpSelected);
        if (cell >= 0) SetGridCell(Top(), cell);
        scene.m_nSubState = STEP_GRID;
        return;
    }
    // V opens the reserve only for groups that keep one.
    if (!switched && Pressed(BUTTON_V) && Group(scene).m_bReserve) {
        PlaySE(SE_SWITCH);
        scene.m_nFirstRow = 0;
        g_Cursor.Push(0);
        scene.m_nSubState = STEP_RESERVE;
        return;
    }
    if (!switched && Pressed(BUTTON_F)) {
        PlaySE(SE_DECIDE);
        g_Cursor.Push(1);
        scene.m_nSubState = STEP_SLOT_EXCHANGE;
        return;
    }
    DrawSlotScreen(scene);
    DrawSlotName(scene, *scene.m_lpShownSlots, Top().nY);
    DrawSecondSkillList(Back(), kSecondListX, kListY, Chara(scene), scene.m_nSkillGroup, SKILLSCENE_FORMATION,
                        GREYKIND_NEVER);
    DrawSkillListNotes(Back(), kListX, kListY, scene.m_nSkillGroup, scene.m_nVisibleRows, s_Status.groupCount, 0, 0,
                       0, 1, 1);
    DrawReadyArrow(&Top());
}

// Exchanging two entries of one list (the main slots or the reserve).
void ExchangeStep(cReadyScene& scene, VECTOR_CLASS<cAcqSkill>& list, int x, int backStep)
{
    const int count = list.Count();
    // below is the held row, pushed when the exchange opened; Top is the row moving against it.
    CURSOR_MEMORY& below = *g_Cursor.GetMemory(1);
    g_Cursor.MoveList(Dir(), 1, &scene.m_nFirstRow, kListY + 16, 16, x, scene.m_nVisibleRows, count, 1, &below);
    PlayCursorSE(Dir(), 3, 0);
    if (Pressed(BUTTON_DECIDE | BUTTON_F)) {
        // Picking the held row or a row outside the list closes the exchange with a refusal.
        if (Top().nY == below.nY || !IsRow(Top().nY, count) || !IsRow(below.nY, count)) {
            Refuse();
            g_Cursor.Pop(2);
            scene.m_nSubState = backStep;
            return;
        }
        // SwapEntries decides whether the two rows may trade; a rejected swap keeps the exchange
        // open.
        if (!Chara(scene).SwapEntries(scene.m_nSkillGroup, list[(size_t)Top().nY], list[(size_t)below.nY])) {
            Refuse();
            return;
        }
        PlaySE(SE_DECIDE);
        g_Cursor.Pop(2);
        scene.m_nSubState = backStep;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(2);
        scene.m_nSubState = backStep;
        return;
    }
    // The main-slot exchange redraws the slot screen, while the reserve exchange draws the marked
    // list at its own x.
    if (backStep == STEP_SLOTS) {
        DrawSlotScreen(scene);
    } else {
        scene.DrawMenuScreen(0, 1);
        Chara(scene).DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
        Chara(scene).DrawSkillListMark(Back(), x, kListY, scene.m_nSkillGroup, scene.m_nFirstRow,
                                       scene.m_nVisibleRows, GREYKIND_NEVER);
    }
    DrawSlotName(scene, list, Top().nY);
    DrawHeldMark(&below);
    DrawReadyArrow(&Top());
}

void ReserveStep(cReadyScene& scene)
{
    const int count = scene.m_lpShownReserve->Count();
    scene.m_nVisibleRows = std::min(count, kMaxRows);
    g_Cursor.MoveList(Dir(), 1, &scene.m_nFirstRow, kListY + 16, 16, kSideListX, scene.m_nVisibleRows, count, 1,
                      nullptr);
    PlayCursorSE(Dir(), 3, 0);
    // Decide or F holds the reserve row and opens its exchange.
    if (Pressed(BUTTON_DECIDE | BUTTON_F)) {
        PlaySE(SE_DECIDE);
        g_Cursor.Push(1);
        scene.m_nSubState = STEP_RESERVE_EXCHANGE;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        // Cancel pops the reserve's record and the slot list's, which lands back on the grid.
        g_Cursor.Pop(1);
        g_Cursor.Pop(1);
        scene.m_nSubState = STEP_GRID;
        return;
    }
    // V toggles back to the main slots, closing only the reserve's record.
    if (Pressed(BUTTON_V)) {
        PlaySE(SE_SWITCH);
        BackTo(scene, STEP_SLOTS);
        return;
    }
    scene.DrawMenuScreen(0, 1);
    Chara(scene).DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
    Chara(scene).DrawSkillListMark(Back(), kSideListX, kListY, scene.m_nSkillGroup, scene.m_nFirstRow,
                                   scene.m_nVisibleRows, GREYKIND_NEVER);
    DrawSlotName(scene, *scene.m_lpShownReserve, Top().nY);
    DrawSkillListNotes(Back(), kSideListX, kListY, scene.m_nSkillGroup, scene.m_nVisibleRows, s_Status.groupCount, 1,
                       0, 0, 0, 1);
    DrawReadyArrow(&Top());
}

void ForgetStep(cReadyScene& scene)
{
    cFriend& chara = Chara(scene);
    const int group = scene.m_nSkillGroup;
    // The group's forget-to-stock setting goes both to the restore check and to ForgetSlot.
    const int toStock = Group(scene).m_bForgetToStock;
    // When IsSlotRestored fails, the refusal comes with a message that returns to the running
    // step, either the commands or the forget confirmation.
    if (!chara.IsSlotRestored(group, s_Status.slot, toStock)) {
        Refuse();
        ShowMessage(scene, TERM_NOT_RESTORED);
        return;
    }
    ApplyOutcome(scene, ForgetOutcome(chara.ForgetSlot(group, s_Status.slot, toStock, &g_Party.m_StockList)));
}

void LearnStep(cReadyScene& scene, int skill)
{
    // The skill number comes from the chosen stock row, and the result code picks the sound and
    // message.
    const int result = Chara(scene).SetSlotFromStock(scene.m_nSkillGroup, s_Status.slot, skill, &g_Party.m_StockList);
    ApplyOutcome(scene, LearnOutcome(result));
}

// A confirmation list opened on its second command.
void OpenConfirmation(cReadyScene& scene, const VECTOR_CLASS<cCmd>& list, int step)
{
    PlaySE(SE_DECIDE);
    g_Cursor.Push(0);
    // The cursor starts on command number 1, so Decide without moving does not confirm.
    Top().nY = cCmd::GetCursorPos(1, list);
    scene.m_nSubState = step;
}

void RunSlotCommand(cReadyScene& scene, int command)
{
    cFriend& chara = Chara(scene);
    const cSkillList& group = Group(scene);
    const int g = scene.m_nSkillGroup;
    // Rule refusals come first, before any step opens or any other sound plays.
    if (IsSlotCommandRefused(command, g, Slot(scene))) {
        Refuse();
        return;
    }
    switch (command) {
    case SLOTCMD_LEARN:
        // Learning needs the same restore check as forgetting.
        if (!chara.IsSlotRestored(g, s_Status.slot, group.m_bForgetToStock)) {
            Refuse();
            ShowMessage(scene, TERM_NOT_RESTORED);
            return;
        }
        PlaySE(SE_DECIDE);
        scene.m_nSecondFirstRow = 0;
        g_Cursor.Push(0);
        scene.m_nSubState = STEP_STOCK;
        return;
    case SLOTCMD_RESERVE:
        PlaySE(SE_DECIDE);
        scene.m_nSecondFirstRow = 0;
        g_Cursor.Push(0);
        scene.m_nSubState = STEP_RESERVE_SOURCE;
        return;
    case SLOTCMD_EQUIP:
        if (!chara.EquipSkill(g, s_Status.slot)) {
            Refuse();
            return;
        }
        // Equipping closes the command record and returns to the slot list in the same frame.
        g_Cursor.Pop(1);
        PlaySE(SE_EQUIP);
        scene.m_nSubState = STEP_SLOTS;
        return;
    case SLOTCMD_RESTORE:
        PlaySE(SE_DECIDE);
        // The count starts at all missing uses, and RestoreStep cuts it to what the money pays
        // for.
        scene.m_nMissingUses = RestorableUses(g, Slot(scene));
        g_Cursor.Push(0);
        scene.m_nSubState = STEP_RESTORE;
        return;
    // Selling always asks, while forgetting asks only when the group's confirmation setting is on.
    case SLOTCMD_SELL: OpenConfirmation(scene, group.m_CmdSell, STEP_SELL_CONFIRM); return;
    case SLOTCMD_FORGET:
        if (group.m_bConfirmForget)
            OpenConfirmation(scene, group.m_CmdForget, STEP_FORGET_CONFIRM);
        else
            ForgetStep(scene);
        return;
    // Reached only by SLOTCMD_BACK, since IsSlotCommandRefused refuses any unlisted number.
    default:
        PlaySE(SE_DECIDE);
        BackTo(scene, STEP_SLOTS);
        return;
    }
}

void CommandsStep(cReadyScene& scene)
{
    const VECTOR_CLASS<cCmd>& commands = Group(scene).m_CmdMenu;
    g_Cursor.MoveGrid(Dir(), kCmdX, kCmdY, 0, 16, 1, cCmd::GetCmdCount(commands));
    PlayCursorSE(Dir(), 2, 0);
    if (Pressed(BUTTON_DECIDE)) {
        // The row is turned into a command number through the group's menu before the rules see
        // it.
        RunSlotCommand(scene, cCmd::GetCmdNum(Top().nY, commands));
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, STEP_SLOTS);
        return;
    }
    DrawSlotScreen(scene);
    DrawSlotName(scene, *scene.m_lpShownSlots, s_Status.slot);
    // The held mark sits on the chosen slot's row, one record below.
    DrawHeldMark(g_Cursor.GetMemory(1));
    DrawCmdList(Back(), kCmdX, kCmdY, commands, 1, 0, 0);
    DrawReadyArrow(&Top());
}

// The stock list and, with the learn confirmation open, its row's marks.
void DrawStockScreen(cReadyScene& scene, int stockDepth)
{
    DrawSlotScreen(scene);
    g_Party.DrawStockFor(Back(), kSideListX, kListY, scene.m_nSkillGroup, scene.m_nSecondFirstRow,
                         scene.m_nSecondVisibleRows, GREYKIND_NEVER, Chara(scene), &Slot(scene).m_Slot);
    // stockDepth is 0 when the stock list is the top record and 1 under the learn confirmation;
    // the slot list row is always two records below the stock's.
    const CURSOR_MEMORY* stockRow = g_Cursor.GetMemory(stockDepth);
    const VECTOR_CLASS<cHasSkill>& stock = *scene.m_lpShownStock;
    if (stockRow && IsRow(stockRow->nY, stock.Count())) stock[(size_t)stockRow->nY].DrawName(Back(), kNameX, kNameY);
    DrawHeldMark(g_Cursor.GetMemory(stockDepth + 2));
}

void StockStep(cReadyScene& scene)
{
    const VECTOR_CLASS<cHasSkill>& stock = *scene.m_lpShownStock;
    const int count = stock.Count();
    scene.m_nSecondVisibleRows = std::min(count, kMaxRows);
    g_Cursor.MoveList(Dir(), 1, &scene.m_nSecondFirstRow, kListY + 16, 16, kSideListX, scene.m_nSecondVisibleRows,
                      count, 1, nullptr);
    PlayCursorSE(Dir(), 3, 0);
    if (Pressed(BUTTON_DECIDE)) {
        if (!IsRow(Top().nY, count)) {
            Refuse();
            return;
        }
        const cHasSkill& entry = stock[(size_t)Top().nY];
        // A valid entry in a group that confirms learning asks first. Otherwise the learn runs at
        // once, but only in groups whose forgotten skills go back to the stock.
        if (entry.IsValid() && Group(scene).m_bConfirmLearn)
            OpenConfirmation(scene, Group(scene).m_CmdLearn, STEP_LEARN_CONFIRM);
        else if (!Group(scene).m_bForgetToStock)
            Refuse();
        else
            LearnStep(scene, entry.m_nSkill);
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        // Cancel from any list a command opened returns to the command menu, not to the slot list.
        BackTo(scene, STEP_COMMANDS);
        return;
    }
    DrawStockScreen(scene, 0);
    DrawReadyArrow(&Top());
}

void LearnConfirmStep(cReadyScene& scene)
{
    const VECTOR_CLASS<cCmd>& list = Group(scene).m_CmdLearn;
    // The stock row is the record under the confirmation, and the box is drawn at x 424, level
    // with that row.
    const CURSOR_MEMORY& stockRow = *g_Cursor.GetMemory(1);
    const int y = stockRow.nPixelY;
    g_Cursor.MoveGrid(Dir(), 424, y, 0, 16, 1, cCmd::GetCmdCount(list));
    PlayCursorSE(Dir(), 2, 0);
    if (Pressed(BUTTON_DECIDE)) {
        // Command 0 learns the stock row's skill; any other command returns to the stock list.
        if (cCmd::GetCmdNum(Top().nY, list) == 0) {
            LearnStep(scene, scene.m_lpShownStock->At(stockRow.nY).m_nSkill);
        } else {
            PlaySE(SE_DECIDE);
            BackTo(scene, STEP_STOCK);
        }
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, STEP_STOCK);
        return;
    }
    DrawStockScreen(scene, 1);
    DrawCmdList(Back(), 424, y, list, 1, 0, 0);
    DrawHeldMark(&stockRow);
    DrawReadyArrow(&Top());
}

void ReserveSourceStep(cReadyScene& scene)
{
    VECTOR_CLASS<cAcqSkill>& reserve = *scene.m_lpShownReserve;
    const int count = reserve.Count();
    scene.m_nSecondVisibleRows = std::min(count, kMaxRows);
    g_Cursor.MoveList(Dir(), 1, &scene.m_nSecondFirstRow, kListY + 16, 16, kSideListX, scene.m_nSecondVisibleRows,
                      count, 1, nullptr);
    PlayCursorSE(Dir(), 3, 0);
    // The chosen main slot and the reserve row swap; a row outside the list or a rejected swap is
    // refused, and the list stays open.
    if (Pressed(BUTTON_DECIDE)) {
        if (!IsRow(Top().nY, count) ||
            !Chara(scene).SwapEntries(scene.m_nSkillGroup, Slot(scene), reserve[(size_t)Top().nY])) {
            Refuse();
            return;
        }
        PlaySE(SE_LEARN);
        BackToSlotList(scene);
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, STEP_COMMANDS);
        return;
    }
    DrawSlotScreen(scene);
    Chara(scene).DrawSkillListFor(Back(), kSideListX, kListY, scene.m_nSkillGroup, scene.m_nSecondFirstRow,
                                  scene.m_nSecondVisibleRows, GREYKIND_NEVER, &Slot(scene).m_Slot);
    DrawSlotName(scene, reserve, Top().nY);
    DrawHeldMark(g_Cursor.GetMemory(2));
    DrawReadyArrow(&Top());
}

// One of the arrows, the first held counting: +1, -1, -10, +10.
int RestoreDelta()
{
    // Holding up and left together adds 1.
    const unsigned short dir = ReadyInput().m_wDir;
    if (dir & DIR_UP) return 1;
    if (dir & DIR_DOWN) return -1;
    if (dir & DIR_LEFT) return -10;
    if (dir & DIR_RIGHT) return 10;
    return 0;
}

void RestoreStep(cReadyScene& scene)
{
    const int x = BesideCommandsX(scene);
    const int y = g_Cursor.GetMemory(1)->nPixelY;
    // The one-row cursor sits under the box, which is level with the command row one record down.
    g_Cursor.MoveGrid(Dir(), x, y + 16, 0, 16, 1, 1);
    PlayCursorSE(Dir(), 3, 0);
    cAcqSkill& slot = Slot(scene);
    const cSkill& skill = SkillOf(scene, slot);
    // Recomputed each frame from the slot, so missing follows the current uses.
    const int missing = RestorableUses(scene.m_nSkillGroup, slot);
    int& count = scene.m_nMissingUses;
    AddClamp(&count, RestoreDelta(), 0, missing);
    // count stays within 0..missing even on frames with no arrow held.
    Clamp(&count, 0, missing);
    const int unit = RestoreUnitPrice(skill);
    // Example: with uses at 4 of 10 and a price of 500, missing is 6 and unit is 50; money of 180
    // cuts a count of 6 (costing 300) to 3, costing 150.
    count = AffordableRestoreCount(count, missing, unit, GetSkillGroupMoney(scene.m_nSkillGroup));
    const int cost = count * unit;
    if (Pressed(BUTTON_DECIDE)) {
        // A count of 0, as when the money buys no use, is refused.
        if (count <= 0) {
            Refuse();
            return;
        }
        PlaySE(SE_TRADE);
        // Uses never go past the skill's limit, and the money taken is for the count bought.
        AddClamp(&slot.m_nUses, count, 0, skill.m_nUseCount);
        AddSkillGroupMoney(scene.m_nSkillGroup, -cost);
        BackToSlotList(scene);
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, STEP_COMMANDS);
        return;
    }
    DrawSlotScreen(scene);
    DrawSlotName(scene, *scene.m_lpShownSlots, s_Status.slot);
    Font& font = g_Fonts[FONT_TEXT];
    font.DrawWindow(Back(), x, y, 220, 32);
    cHasSkill line;
    line.m_nGroup = scene.m_nSkillGroup;
    line.m_nSkill = slot.m_nSkill;
    line.m_nCount = slot.m_nUses;
    line.DrawLine(Back(), x, y, GREYKIND_NEVER, 1);
    // The window shows the skill line, the uses to add, and their total cost in the group's money
    // variable.
    font.Printf(Back(), x + 16, y + 16, "+%d", count);
    font.Printf(Back(), x + 80, y + 16, "%8d%s", cost, GetPartyVariableName(Group(scene).m_nMoneyVar));
    DrawHeldMark(g_Cursor.GetMemory(2));
    DrawReadyArrow(&Top());
}

// One frame of the yes/no list beside the commands: 0 when its first
// command was chosen, 1 for another, 2 when X went back to the commands
// (its sound played), -1 while it stays open.
int ConfirmChoice(cReadyScene& scene, const VECTOR_CLASS<cCmd>& list, int axes)
{
    g_Cursor.MoveGrid(Dir(), BesideCommandsX(scene), g_Cursor.GetMemory(1)->nPixelY, 0, 16, 1,
                      cCmd::GetCmdCount(list));
    PlayCursorSE(Dir(), axes, 0);
    if (Pressed(BUTTON_DECIDE)) return cCmd::GetCmdNum(Top().nY, list) == 0 ? 0 : 1;
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, STEP_COMMANDS);
        return 2;
    }
    return -1;
}

void SellConfirmStep(cReadyScene& scene)
{
    const VECTOR_CLASS<cCmd>& list = Group(scene).m_CmdSell;
    cAcqSkill& slot = Slot(scene);
    // The price is read before the sale, from the uses left now.
    const int price = SkillSalePrice(SkillOf(scene, slot), slot.m_nUses);
    const int choice = ConfirmChoice(scene, list, 3);
    if (choice == 0) {
        // Passing 0 for forget-to-stock clears the slot without returning the skill to the stock;
        // the money is added after.
        if (Chara(scene).ForgetSlot(scene.m_nSkillGroup, s_Status.slot, 0, &g_Party.m_StockList) != 0) return;
        PlaySE(SE_TRADE);
        BackToSlotList(scene);
        AddSkillGroupMoney(scene.m_nSkillGroup, price);
    } else if (choice == 1) {
        PlaySE(SE_DECIDE);
        BackTo(scene, STEP_COMMANDS);
    }
    // A choice already acted on draws nothing more this frame.
    if (choice >= 0) return;
    const int x = BesideCommandsX(scene);
    const int y = g_Cursor.GetMemory(1)->nPixelY;
    DrawSlotScreen(scene);
    DrawSlotName(scene, *scene.m_lpShownSlots, s_Status.slot);
    const int var = Group(scene).m_nMoneyVar;
    // The sale price floats above the yes/no box.
    g_Fonts[FONT_TEXT].PrintfWindow(Back(), x, y - 20, 0, 0, "+%d%s", price, GetPartyVariableName(var));
    DrawCmdList(Back(), x, y, list, 1, 0, 0);
    DrawHeldMark(g_Cursor.GetMemory(2));
    DrawReadyArrow(&Top());
}

void ForgetConfirmStep(cReadyScene& scene)
{
    const VECTOR_CLASS<cCmd>& list = Group(scene).m_CmdForget;
    const int choice = ConfirmChoice(scene, list, 2);
    if (choice == 0) {
        ForgetStep(scene);
    } else if (choice == 1) {
        // Declining plays the cancel sound, unlike the sell box, which plays the decide sound.
        PlaySE(SE_CANCEL);
        BackTo(scene, STEP_COMMANDS);
    }
    if (choice >= 0) return;
    DrawSlotScreen(scene);
    DrawSlotName(scene, *scene.m_lpShownSlots, s_Status.slot);
    DrawCmdList(Back(), kCmdX, kCmdY, Group(scene).m_CmdMenu, 1, 0, 0);
    DrawCmdList(Back(), BesideCommandsX(scene), g_Cursor.GetMemory(1)->nPixelY, list, 1, 0, 0);
    DrawHeldMark(g_Cursor.GetMemory(2));
    // Both the chosen slot's row and the command row carry held marks.
    DrawHeldMark(g_Cursor.GetMemory(1));
    DrawReadyArrow(&Top());
}

void MessageStep(cReadyScene& scene)
{
    if (Pressed(BUTTON_DECIDE)) {
        PlaySE(SE_DECIDE);
        // Returns to the step that opened the message, popping the message's record.
        BackTo(scene, scene.m_nMessageReturn);
        return;
    }
    // The message screen leaves out the party grid and the values line.
    scene.DrawMenuScreen(0, 0);
    DrawCentredMessage(scene.m_MessageText.c_str());
}

}  // namespace

void cReadyScene::StatusPhase()
{
    // Start runs and falls through into the grid step on the same frame.
    if (m_nSubState == STEP_START) Start(*this);
    switch (m_nSubState) {
    case STEP_GRID: GridStep(*this); break;
    case STEP_GRID_EXCHANGE: GridExchangeStep(*this); break;
    case STEP_SLOTS: SlotsStep(*this); break;
    case STEP_SLOT_EXCHANGE: ExchangeStep(*this, *m_lpShownSlots, kListX, STEP_SLOTS); break;
    case STEP_RESERVE: ReserveStep(*this); break;
    case STEP_RESERVE_EXCHANGE: ExchangeStep(*this, *m_lpShownReserve, kSideListX, STEP_RESERVE); break;
    case STEP_COMMANDS: CommandsStep(*this); break;
    case STEP_STOCK: StockStep(*this); break;
    case STEP_LEARN_CONFIRM: LearnConfirmStep(*this); break;
    case STEP_RESERVE_SOURCE: ReserveSourceStep(*this); break;
    case STEP_RESTORE: RestoreStep(*this); break;
    case STEP_SELL_CONFIRM: SellConfirmStep(*this); break;
    case STEP_FORGET_CONFIRM: ForgetConfirmStep(*this); break;
    case STEP_MESSAGE: MessageStep(*this); break;
    default: break;
    }
}
