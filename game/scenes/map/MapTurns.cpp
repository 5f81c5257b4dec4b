// From the preparation to the first turn, and from one side's turn to the
// other's: the start of the stage, the turn-start triggers, the search for
// the next party unit and the end of the friend turn.
#include "game/GameUtility.h"
#include "game/scenes/map/MapPhases.h"
#include "game/Party.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

// Indices into the system texts: the message shown when no leader is placed, and the two choices
// each of the start question and the end-turn question.
const int kNoLeaderTerm = 41;
const int kStartTerms[2] = {47, 48};
const int kEndTurnTerms[2] = {51, 52};

}  // namespace

// Runs the side's turn-start trigger and then the general one, and returns true as soon as one
// ends the scene, so the caller leaves the phase alone. Only an enemy turn that was not ended
// rebuilds the group zones. Group 0's zone stays as the resize leaves it.
bool cMapScene::StartTurn(int side)
{
    if (RunTrigger(nullptr, side == 0 ? TRIGGER_FRIEND_TURN_START : TRIGGER_ENEMY_TURN_START)) return true;
    if (RunTrigger(nullptr, TRIGGER_TURN_START)) return true;
    if (side == 1) {
        m_GroupZones.clear();
        m_GroupZones.Resize(ENEMY_GROUP_COUNT);
        for (int group = 1; group < ENEMY_GROUP_COUNT; ++group) BuildGroupZone(group);
    }
    return false;
}

// Sub-state 0 decides, 1 shows the no-leader message until Z, and 2 asks whether to start. Under
// the leader rule the question opens only once a leader is placed. Declining or dismissing the
// message returns to preparation.
void cMapScene::StartStagePhase()
{
    if (m_nSubState == 0) {
        if (!g_System.m_bLeader || FindPlacedLeader() != -1) {
            OpenTwoChoice();
            m_nSubState = 2;
        } else {
            PlayMapSE(SE_REFUSE);
            m_nSubState = 1;
        }
    }
    if (m_nSubState == 1) {
        if (!MapPressed(BTN_Z)) {
            DrawMessageScreen(g_System.m_Text.At(kNoLeaderTerm).c_str());
            return;
        }
        PlayMapSE(SE_DECIDE);
        g_Cursor.Pop(1);
        m_nState = MAPPHASE_PRESTAGE;
        m_nSubState = 0;
        return;
    }
    const int choice = TwoChoice(kStartTerms[0], kStartTerms[1]);
    if (choice < 0) return;
    if (choice != 0) {
        g_Cursor.Pop(1);
        m_nState = MAPPHASE_PRESTAGE;
        m_nSubState = 0;
        return;
    }
    // Placed roster members with a class join the friend units. The pointer check keeps a member
    // already listed from being added twice.
    for (cFriend& member : g_Roster) {
        if (member.m_nClass == 0 || !IsUnitPlaced(&member)) continue;
        bool listed = false;
        for (const cChara* unit : m_FriendUnits) listed = listed || unit == &member;
        if (!listed) m_FriendUnits.push_back(&member);
    }
    // Events are attached to units before the first turn-start triggers run.
    AttachEventsToUnits();
    if (StartTurn(0)) return;
    m_nState = MAPPHASE_PLAYER;
    m_nSubState = 0;
}

// The cursor goes to the first living friend that has not yet acted, in list order; when there is
// none, it goes to the view centre.
void cMapScene::SearchPhase()
{
    cChara* next = nullptr;
    for (cChara* unit : m_FriendUnits)
        if (!next && IsUnitAlive(unit) && !unit->Acted()) next = unit;
    if (next)
        SetMapCursor(g_Cursor.m_lpTop, next->m_nX, next->m_nY);
    else
        CursorToViewCentre(g_Cursor.m_lpTop);
    g_Cursor.ClearKeepPos();
    m_nState = MAPPHASE_PLAYER;
    m_nSubState = 0;
}

// Asks whether to end the turn. Declining returns to the map menu; accepting ends the friend turn
// and starts the enemy turn, unless a trigger on the way ends the scene.
void cMapScene::TurnEndPhase()
{
    if (m_nSubState == 0) {
        OpenTwoChoice();
        m_nSubState = 1;
    }
    const int choice = TwoChoice(kEndTurnTerms[0], kEndTurnTerms[1]);
    if (choice < 0) return;
    // Reset before branching, so the question opens afresh the next time the phase is entered.
    m_nSubState = 0;
    if (choice != 0) {
        g_Cursor.Pop(1);
        m_nState = MAPPHASE_MAP_MENU;
        return;
    }
    // Friend turn-end triggers run before enemy turn-start ones; the second is skipped when the
    // first returns nonzero.
    if (EndSideTurn(0) || StartTurn(1)) return;
    g_Cursor.ClearKeepPos();
    m_nState = MAPPHASE_ENEMY_TURN;
}

// Under the leader rule, a living leader gets the cursor; otherwise the first living friend does.
// With no living friend the cursor stays where it was.
void cMapScene::FinishEnemyTurn()
{
    if (EndSideTurn(1)) return;
    g_Cursor.ClearKeepPos();
    cChara* first = g_System.m_bLeader && IsUnitAlive(m_lpLeader) ? m_lpLeader : FindFirstLivingFriend();
    if (first) SetMapCursor(g_Cursor.m_lpTop, first->m_nX, first->m_nY);
    if (StartTurn(0)) return;
    m_nState = MAPPHASE_PLAYER;
    m_nSubState = 0;
}
