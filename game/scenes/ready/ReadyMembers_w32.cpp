// The preparation phases that change who is in the party: the leader, hiring
// from the scout list, reviving the fallen, and releasing a member.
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
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/System.h"

namespace {

const int kMenuY = 320;
const int kFeeX = 264;
const int kFeeY = 181;
// Caps the skill rows shown at once in a candidate's skill view.
const int kMaxRows = 10;

// These helpers read player 0's input and the top cursor record for the current frame.
bool Pressed(int button) { return (ReadyInput().m_wButton & button) != 0; }
const unsigned short* Dir() { return &ReadyInput().m_wDir; }
CURSOR_MEMORY& Top() { return *g_Cursor.m_lpTop; }
SD* Back() { return ReadyBackBuffer(); }

// Drops the top cursor record, returning to the record the step below pushed, and sets the
// sub-state. Each step that pushed a record leaves through here.
void BackTo(cReadyScene& scene, int step)
{
    g_Cursor.Pop(1);
    scene.m_nSubState = step;
}

// A fee or money window; none for an empty record.
void DrawMoneyWindow(const cFriend& chara, int x, int y, int amount, int variable)
{
    if (chara.m_nClass == 0) return;
    g_Fonts[FONT_TEXT].PrintfWindow(Back(), x, y, 0, 0, "%d%s", amount, GetPartyVariableName(variable));
}

void DrawGridScreen(cReadyScene& scene, int index)
{
    // Shows the status of the roster member under the cursor. The held mark goes on the record
    // below the top, and nothing is drawn when none is pushed.
    scene.DrawMenuScreen(1, 1);
    g_Roster.At(index).DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
    DrawHeldMark(g_Cursor.GetMemory(1));
    DrawGridCursor(&Top());
}

// A command menu centred on the screen: its left edge.
int MoveOverMenu(const VECTOR_CLASS<cCmd>& commands)
{
    // Centres the list around x 320 and moves a one-column cursor, 16 px per row, over the visible
    // commands.
    const int x = GetCmdListLeft(320, commands);
    g_Cursor.MoveGrid(Dir(), x, kMenuY, 0, 16, 1, cCmd::GetCmdCount(commands));
    PlayCursorSE(Dir(), 2, 0);
    return x;
}

void OpenMenuOn(int command, const VECTOR_CLASS<cCmd>& commands)
{
    // Pushes a fresh record and puts its row on the given command; the join and release menus open
    // on their back command.
    g_Cursor.Push(0);
    Top().nY = cCmd::GetCursorPos(command, commands);
}

// Scouting and reviving: one design over two lists.
struct JOIN_PHASE {
    // phase.list is one of the party's candidate lists, and m_lpSelected points into it.
    VECTOR_CLASS<cFriend>& list;
    const VECTOR_CLASS<cCmd>& commands;
    // Called on the candidate for its price, which is then drawn and charged against
    // payingVariable.
    int (cChara::*fee)() const;
    int payingVariable;
    // Passed to JoinFromList as the action that moves the candidate into the roster.
    JOIN_ACTION join;
    int successSound;
};

// Kept from frame to frame, one for each of the two phases.
struct JOIN_MEMORY {
    // Non-zero while the skill view shows the reserve list instead of the slots.
    int reserveView = 0;
    // The skill groups counted for the formation scene at phase start, passed to the notes beside
    // the slot list.
    int groupCount = 0;
};
// Separate memories, so scouting and reviving each keep their own view.
JOIN_MEMORY s_Scout;
JOIN_MEMORY s_Revive;

enum JOIN_STEP { JOIN_START = 0, JOIN_LIST = 1, JOIN_COMMANDS = 2, JOIN_SKILLS = 3 };
enum JOIN_COMMAND { JOINCMD_SKILLS = 0, JOINCMD_JOIN = 1, JOINCMD_BACK = 2 };

void DrawCandidateFee(const JOIN_PHASE& phase, const cFriend& chara, int x, int y)
{
    DrawMoneyWindow(chara, x, y, (chara.*phase.fee)(), phase.payingVariable);
}

void CandidateListStep(cReadyScene& scene, const JOIN_PHASE& phase)
{
    const int count = phase.list.Count();
    // Two candidates per page, 200 px apart from y 128, with m_nFirstRow as the upper one.
    g_Cursor.MoveList(Dir(), 1, &scene.m_nFirstRow, 128, 200, 0, 2, count, 1, nullptr);
    PlayCursorSE(Dir(), 3, 0);
    const int row = Top().nY;
    // With an empty list, no row is a candidate: the cursor is hidden and confirm is refused.
    const bool onCandidate = row >= 0 && row < count;
    if (Pressed(BUTTON_DECIDE)) {
        if (!onCandidate) {
            Refuse();
            return;
        }
        PlaySE(SE_DECIDE);
        scene.m_lpSelected = &phase.list[(size_t)row];
        OpenMenuOn(JOINCMD_BACK, phase.commands);
        scene.m_nSubState = JOIN_COMMANDS;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        scene.ReturnToMainMenu();
        return;
    }
    scene.DrawMenuScreen(0, 1);
    // Draws both visible slots, skipping a slot past the end of the list.
    for (int k = 0; k < 2; ++k) {
        const int index = scene.m_nFirstRow + k;
        if (index < 0 || index >= count) continue;
        const cFriend& candidate = phase.list[(size_t)index];
        candidate.DrawStatusWindow(Back(), 24, 64 + 200 * k, 1);
        // Each fee window goes 229 px below its slot's top, under the status window.
        DrawCandidateFee(phase, candidate, SCREEN_CENTER, 229 + 200 * k);
    }
    if (onCandidate) DrawListCursor(&Top());
}

void CandidateCommandStep(cReadyScene& scene, const JOIN_PHASE& phase, JOIN_MEMORY& memory)
{
    const int x = MoveOverMenu(phase.commands);
    cFriend& chara = *scene.m_lpSelected;
    if (Pressed(BUTTON_DECIDE)) {
        switch (cCmd::GetCmdNum(Top().nY, phase.commands)) {
        case JOINCMD_SKILLS:
            // Refused when FindShownSkillGroup returns false for this character.
            if (!FindShownSkillGroup(scene.m_nSkillGroup, chara)) {
                Refuse();
                return;
            }
            PlaySE(SE_DECIDE);
            // Each skill view opens on the slot list, scrolled to the top.
            memory.reserveView = 0;
            scene.m_nSecondFirstRow = 0;
            g_Cursor.Push(0);
            scene.m_nSubState = JOIN_SKILLS;
            return;
        case JOINCMD_JOIN: {
            // The fee is taken before the move: the candidate leaves the list
            // or is rolled anew by it.
            const int fee = (chara.*phase.fee)();
            const int result = JoinFromList(&chara, fee, phase.payingVariable, phase.join);
            // No money and a full roster are refused and stay in the menu. Any other result except
            // JOIN_DONE returns without a sound.
            if (result == JOIN_NO_MONEY || result == JOIN_ROSTER_FULL) {
                Refuse();
                return;
            }
            if (result != JOIN_DONE) return;
            PlaySE(phase.successSound);
            // Cleared because the join may have removed or replaced the record this pointed to.
            scene.m_lpSelected = nullptr;
            BackTo(scene, JOIN_LIST);
            return;
        }
        case JOINCMD_BACK:
            PlaySE(SE_DECIDE);
            BackTo(scene, JOIN_LIST);
            return;
        default: Refuse(); return;
        }
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, JOIN_LIST);
        return;
    }
    scene.DrawMenuScreen(0, 1);
    chara.DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
    DrawCandidateFee(phase, chara, kFeeX, kFeeY);
    DrawCmdList(Back(), x, kMenuY, phase.commands, 1, 0, 0);
    DrawReadyArrow(&Top());
}

// A candidate's skills, to look at only.
void CandidateSkillStep(cReadyScene& scene, const JOIN_PHASE& phase, JOIN_MEMORY& memory)
{
    const cFriend& chara = *scene.m_lpSelected;
    // Switching group with C works only in the slot view. The flag is kept so that a V press in
    // the same frame is ignored.
    const bool switched = Pressed(BUTTON_C) && !memory.reserveView;
    if (switched) {
        PlaySE(SE_SWITCH);
        SelectNextSkillGroup(scene.m_nSkillGroup, Top().nY, scene.m_nSecondFirstRow, SKILLSCENE_FORMATION);
    }
    const int group = scene.m_nSkillGroup;
    // Chosen after a possible group switch, so the cursor moves over this frame's group.
    const VECTOR_CLASS<cAcqSkill>& list = memory.reserveView ? chara.m_Reserve.At(group) : chara.m_Slots.At(group);
    const int count = list.Count();
    // m_nVisibleRows is reused here for the skill list, capped at kMaxRows.
    scene.m_nVisibleRows = std::min(count, kMaxRows);
    g_Cursor.MoveList(Dir(), 1, &scene.m_nSecondFirstRow, g_ReadySkillPos.y + 16, 16, g_ReadySkillPos.x,
                      scene.m_nVisibleRows, count, 1, nullptr);
    PlayCursorSE(Dir(), 3, 0);
    if (Pressed(BUTTON_DECIDE)) {
        // Confirm only plays a sound, since this view changes nothing.
        PlaySE(SE_DECIDE);
    } else if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, JOIN_COMMANDS);
        return;
    } else if (!switched && Pressed(BUTTON_V) && g_SkillGroupList.At(group).m_bReserve) {
        PlaySE(SE_SWITCH);
        memory.reserveView = !memory.reserveView;
        Top() = CURSOR_MEMORY();
        scene.m_nSecondFirstRow = 0;
    }
    scene.DrawMenuScreen(0, 1);
    chara.DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
    DrawCandidateFee(phase, chara, kFeeX, kFeeY);
    // Re-read after a toggle, so the drawing matches the list chosen this frame.
    const VECTOR_CLASS<cAcqSkill>& shown = memory.reserveView ? chara.m_Reserve.At(group) : chara.m_Slots.At(group);
    const int rows = std::min(shown.Count(), kMaxRows);
    chara.DrawSkillList(Back(), g_ReadySkillPos.x, g_ReadySkillPos.y, group, scene.m_nSecondFirstRow, rows,
                        GREYKIND_NEVER, nullptr, memory.reserveView);
    const int row = Top().nY;
    // The name line above the list is drawn only when the cursor is on a row of the list.
    if (row >= 0 && row < shown.Count()) {
        cHasSkill line;
        line.m_nGroup = group;
        line.m_nSkill = shown[(size_t)row].m_nSkill;
        line.m_nCount = shown[(size_t)row].m_nUses;
        line.DrawName(Back(), g_ReadySkillPos.x, g_ReadySkillPos.y - 24);
    }
    if (!memory.reserveView)
        DrawSecondSkillList(Back(), g_ReadySecondSkillPos.x, g_ReadySecondSkillPos.y, chara, group,
                            SKILLSCENE_FORMATION, GREYKIND_NEVER);
    // The group count goes to the notes only in the slot view; the reserve view passes 0.
    DrawSkillListNotes(Back(), g_ReadySkillPos.x, g_ReadySkillPos.y, group, rows,
                       memory.reserveView ? 0 : memory.groupCount, memory.reserveView, 0, 0, 0, 0);
    DrawReadyArrow(&Top());
}

void RunJoinPhase(cReadyScene& scene, const JOIN_PHASE& phase, JOIN_MEMORY& memory)
{
    // JOIN_START resets the cursor and scroll and counts the groups, then runs JOIN_LIST in the
    // same frame.
    if (scene.m_nSubState == JOIN_START) {
        Top() = CURSOR_MEMORY();
        scene.m_nFirstRow = 0;
        memory.groupCount = CountSkillGroupsInScene(SKILLSCENE_FORMATION);
        scene.m_nSubState = JOIN_LIST;
    }
    switch (scene.m_nSubState) {
    case JOIN_LIST: CandidateListStep(scene, phase); break;
    case JOIN_COMMANDS: CandidateCommandStep(scene, phase, memory); break;
    case JOIN_SKILLS: CandidateSkillStep(scene, phase, memory); break;
    default: break;
    }
}

enum GRID_STEP { GRID_START = 0, GRID_CHOOSE = 1, GRID_COMMANDS = 2 };
enum RELEASE_COMMAND { RELEASECMD_RELEASE = 0, RELEASECMD_BACK = 1 };

void ReleaseCommandStep(cReadyScene& scene)
{
    const VECTOR_CLASS<cCmd>& commands = g_System.m_ReleaseCmd;
    const int x = MoveOverMenu(commands);
    const cFriend& chara = *scene.m_lpSelected;
    if (Pressed(BUTTON_DECIDE)) {
        switch (cCmd::GetCmdNum(Top().nY, commands)) {
        case RELEASECMD_RELEASE:
            // Members flagged m_bNoRelease are refused and stay in the menu.
            if (chara.m_bNoRelease) {
                Refuse();
                return;
            }
            PlaySE(SE_RELEASE);
            // The roster index is found from the selected pointer before the member is released.
            ReleaseMember(RosterIndexOf(scene.m_lpSelected));
            BackTo(scene, GRID_CHOOSE);
            return;
        case RELEASECMD_BACK:
            PlaySE(SE_DECIDE);
            BackTo(scene, GRID_CHOOSE);
            return;
        default: Refuse(); return;
        }
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        BackTo(scene, GRID_CHOOSE);
        return;
    }
    scene.DrawMenuScreen(0, 1);
    chara.DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 1);
    // Shows the release price in the party variable the system names for releases.
    DrawMoneyWindow(chara, kFeeX, kFeeY, chara.GetReleasePrice(), g_System.m_nReleaseVal);
    DrawCmdList(Back(), x, kMenuY, commands, 1, 0, 0);
    DrawReadyArrow(&Top());
}

}  // namespace

void cReadyScene::LeaderPhase()
{
    if (m_nSubState == GRID_START) {
        Top() = CURSOR_MEMORY();
        m_nSubState = GRID_CHOOSE;
    }
    // Leader choice has a single step; any other sub-state does nothing.
    if (m_nSubState != GRID_CHOOSE) return;
    const int i = MoveOverPartyGrid();
    if (Pressed(BUTTON_DECIDE)) {
        // The decide sound plays before the empty-cell check, so an empty cell plays both the
        // decide and the refusal sounds.
        PlaySE(SE_DECIDE);
        if (g_Roster.At(i).m_nClass == 0) {
            Refuse();
            return;
        }
        g_Party.SetLeader(i);
        ReturnToMainMenu();
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        ReturnToMainMenu();
        return;
    }
    DrawGridScreen(*this, i);
}

void cReadyScene::ScoutPhase()
{
    // Scout and revive run the same steps. Only the list, commands, price, paying variable, join
    // action and sound differ.
    const JOIN_PHASE phase = {g_Party.m_ScoutList, g_System.m_ScoutCmd, &cChara::GetScoutPrice,
                              g_System.m_nHireVal,  &cParty::Scout,     SE_HIRE};
    RunJoinPhase(*this, phase, s_Scout);
}

void cReadyScene::RevivePhase()
{
    const JOIN_PHASE phase = {g_Party.m_FallenList, g_System.m_ReviveCmd, &cChara::GetRevivePrice,
                              g_System.m_nReviveVal, &cParty::Revive,      SE_REVIVE};
    RunJoinPhase(*this, phase, s_Revive);
}

void cReadyScene::ReleasePhase()
{
    if (m_nSubState == GRID_START) {
        Top() = CURSOR_MEMORY();
        m_nFirstRow = 0;
        m_nSubState = GRID_CHOOSE;
    }
    // The command step is checked first; the grid below runs only in GRID_CHOOSE.
    if (m_nSubState == GRID_COMMANDS) {
        ReleaseCommandStep(*this);
        return;
    }
    if (m_nSubState != GRID_CHOOSE) return;
    const int i = MoveOverPartyGrid();
    if (Pressed(BUTTON_DECIDE)) {
        // An empty roster cell, with m_nClass 0, cannot be released.
        if (g_Roster.At(i).m_nClass == 0) {
            Refuse();
            return;
        }
        PlaySE(SE_DECIDE);
        m_lpSelected = &g_Roster.At(i);
        OpenMenuOn(RELEASECMD_BACK, g_System.m_ReleaseCmd);
        m_nSubState = GRID_COMMANDS;
        return;
    }
    if (Pressed(BUTTON_CANCEL)) {
        PlaySE(SE_CANCEL);
        ReturnToMainMenu();
        return;
    }
    DrawGridScreen(*this, i);
}
