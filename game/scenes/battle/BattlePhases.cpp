/*
 * Runs a two-combatant battle as a state machine. Each frame, Run reads the input, calls Init the
 * first time, and then calls the handler that m_PhaseTable holds for m_nState. Each handler draws,
 * watches buttons or counters, and hands over by setting m_nState with m_nSubState back at 0, so
 * substate 0 of a handler does its one-time setup. A turn runs through time, then the command or
 * automatic choice, target, skill name, effect, popups, messages, defeat and after-action phases,
 * and the battle ends in the result and fade-out. g_Cursor is a stack: each menu level pushes a
 * cursor and leaving it pops one, so pushes and pops must stay paired across phases.
 */
#include "common/Platform.h"
#include "common/Report.h"
#include "game/GameGlobals.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/SkillListView.h"
#include "game/ScreenPos.h"
#include "game/gfx/Input.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/BattleHooks.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapScene.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// The battle's own sounds beside the menus' system sounds.
enum { SE_HIT = 14, SE_CRITICAL = 15 };
// Buttons cut to one frame each: Z, X, C, V, A and S.
const int ONE_SHOT_MASK = 63;
// The most list rows shown at once; longer lists scroll through m_ListRows.nFirst.
const int LIST_ROWS = 10;
const int COMMAND_ROW = 16;
// Frames each status message stays up when the frame factor is 1; PhaseMessages scales this by
// F().
const int MESSAGE_FRAMES = 70;

// Scale applied to every frame count in this file: a factor of 2 doubles each wait, so the
// 70-frame message hold becomes 140.
double F() { return BattleFrameFactor(); }

}  // namespace

// Run indexes this table by m_nState. Phases 4 and 5 share the skill list, which tells skill from
// quick by m_bQuick. PhaseCommand enters BPHASE_ATTACK plus the command number, so the order of
// these slots must follow the command kinds.
void cBattleScene::FillPhaseTable()
{
    m_PhaseTable[BPHASE_FADEIN] = [](cBattleScene* s) { s->FadeIn(); };
    m_PhaseTable[BPHASE_TIME] = [](cBattleScene* s) { s->PhaseTime(); };
    m_PhaseTable[BPHASE_COMMAND] = [](cBattleScene* s) { s->PhaseCommand(); };
    m_PhaseTable[BPHASE_ATTACK] = [](cBattleScene* s) { s->PhaseAttackTarget(); };
    m_PhaseTable[4] = [](cBattleScene* s) { s->PhaseSkillList(); };
    m_PhaseTable[5] = [](cBattleScene* s) { s->PhaseSkillList(); };
    m_PhaseTable[6] = [](cBattleScene* s) { s->PhaseStockList(); };
    m_PhaseTable[BPHASE_AUTO] = [](cBattleScene* s) { s->PhaseAutoChoice(); };
    m_PhaseTable[BPHASE_SKILLNAME] = [](cBattleScene* s) { s->PhaseSkillName(); };
    m_PhaseTable[BPHASE_EFFECT] = [](cBattleScene* s) { s->PhaseEffect(); };
    m_PhaseTable[BPHASE_POPUP] = [](cBattleScene* s) { s->PhasePopup(); };
    m_PhaseTable[BPHASE_MESSAGES] = [](cBattleScene* s) { s->PhaseMessages(); };
    m_PhaseTable[BPHASE_DEFEAT] = [](cBattleScene* s) { s->PhaseDefeat(); };
    m_PhaseTable[BPHASE_AFTER] = [](cBattleScene* s) { s->PhaseAfterAction(); };
    m_PhaseTable[BPHASE_RESULT] = [](cBattleScene* s) { s->PhaseResult(); };
    m_PhaseTable[BPHASE_FADEOUT] = [](cBattleScene* s) { s->FadeOut(); };
}

// Nonzero when any bit of button is set on pad 0 this frame.
int cBattleScene::Pressed(int button) const { return (g_Input.At(0).m_wButton & button) != 0; }

void cBattleScene::Run()
{
    // The input is prepared before any phase reads it, so every Pressed call in a frame sees the
    // same buttons.
    INPUT_CLASS& input = g_Input.At(0);
    input.Repeat();
    input.Trigger(ONE_SHOT_MASK);
    // State -1 means the scene is not set up yet; FinishFadeOut sets it back to -1 so that
    // reentering the scene runs Init again.
    if (m_nState == -1) {
        try {
            Init();
        } catch (const char* text) {
            // Init reports failure by throwing a text, which is logged, and the main window is
            // asked to close; the state still moves to 0.
            ECSP("%s", text);
            PostMainWindowClose();
        }
        m_nState = 0;
    }
    // Nothing is drawn with pictures that failed to load: the window is
    // closing.
    if (m_bPicturesMissing) return;
    // A state outside the table runs no handler for the frame.
    if (m_nState >= 0 && m_nState < BATTLE_PHASE_COUNT) m_PhaseTable[m_nState](this);
}

// Builds both combatants from g_ArenaBattle: A goes into m_First on side 0 and B into m_Second on
// side 1, each taken from its friend if one is set, else from its enemy, else left reset. It then
// places them, picks the attacker, gives starting act values in time mode, applies the land and
// starts both turns.
void cBattleScene::PrepareBattle()
{
    const cArenaBattle& setup = g_ArenaBattle;
    m_nLand = setup.m_nLand;
    LoadBackground();
    m_First.Reset();
    m_Second.Reset();
    if (setup.m_lpAFriend)
        m_First.SetFromFriend(setup.m_lpAFriend);
    else if (setup.m_lpAEnemy)
        m_First.SetFromEnemy(setup.m_lpAEnemy);
    m_First.m_nSide = 0;
    if (setup.m_lpBFriend)
        m_Second.SetFromFriend(setup.m_lpBFriend);
    else if (setup.m_lpBEnemy)
        m_Second.SetFromEnemy(setup.m_lpBEnemy);
    m_Second.m_nSide = 1;
    // The places are worked out from the constants every battle, so the
    // lowering never adds up.
    const int lowered = Lowered();
    int side = 0;
    for (cBattleChara* c : {&m_First, &m_Second}) {
        const SCREEN_POS place = BattlePlace(g_BattleCharaPos[side++], lowered);
        c->SetLayout(g_ClassList.At(c->m_nClass).m_nScale, place.x, place.y);
    }
    // Attacker and defender always name opposite combatants, picked by m_bAAttacks.
    m_lpAttacker = setup.m_bAAttacks ? &m_First : &m_Second;
    m_lpDefender = setup.m_bAAttacks ? &m_Second : &m_First;
    m_lpAttacker->m_bAttacker = 1;
    m_lpDefender->m_bAttacker = 0;
    // Outside time turn mode both act values start at 0.
    const int timeMode = g_System.m_nTurnMode == TURNMODE_TIME;
    m_lpAttacker->m_nActValue = timeMode ? g_System.m_nInitActVal[0] : 0;
    m_lpDefender->m_nActValue = timeMode ? g_System.m_nInitActVal[1] : 0;
    m_First.ApplyLand(m_nLand, 0);
    m_Second.ApplyLand(m_nLand, 0);
    m_nTime = 0;
    RebuildActionTimes(0);
    BeginTurn(&m_First);
    BeginTurn(&m_Second);
    g_Cursor.Clear();
}

// V quits only in an arena battle whose match is not over: the arena is left, the ready scene is
// queued and the fade-out starts. A caller that gets true returns at once and skips the frame's
// drawing.
bool cBattleScene::IsQuitPressed()
{
    if (!g_ArenaBattle.m_bArena || m_bMatchOver || !Pressed(BTN_V)) return false;
    QuitArena();
    g_SceneManager.m_nNextScene = SCENE_READY;
    m_nState = BPHASE_FADEOUT;
    m_nSubState = 0;
    return true;
}

// Waits a short pause and then asks AdvanceTime who acts. 0 means nobody yet, 3 ends the battle,
// and 1 or 2 names m_First or m_Second. The actor goes to the automatic choice in auto battle or
// when it is an enemy, and to the command menu otherwise.
void cBattleScene::PhaseTime()
{
    if (IsQuitPressed()) return;
    switch (m_nSubState) {
    case 0:
        g_Cursor.Clear();
        m_nCounter = 0;
        m_nSubState = 1;
        break;
    case 1:
        // The counter stays past the pause, so later returns step at once.
        if (++m_nCounter > 12 * F()) m_nSubState = 2;
        break;
    case 2: {
        const int who = AdvanceTime();
        if (who == 0) {
            m_nSubState = 1;
        } else if (who == 3) {
            BuildResult(m_ResultMsg);
            m_nState = BPHASE_RESULT;
            m_nSubState = 0;
        } else {
            m_lpActing = who == 1 ? &m_First : &m_Second;
            m_lpOpponent = who == 1 ? &m_Second : &m_First;
            BeginTurn(m_lpActing);
            m_nState = IsAutoBattle() || m_lpActing->m_bEnemy ? BPHASE_AUTO : BPHASE_COMMAND;
            m_nSubState = 0;
        }
        // In time mode the action times are rebuilt after every step, whatever AdvanceTime
        // returned.
        if (g_System.m_nTurnMode == TURNMODE_TIME) RebuildActionTimes(0);
        break;
    }
    default:
        break;
    }
    Draw();
}

// Command menu for a player-controlled actor, placed by the actor's side. Without Z it only draws.
// With Z, the command under the cursor is checked, the phase at BPHASE_ATTACK plus the command's
// number follows, and a fresh cursor is pushed for that phase's menu.
void cBattleScene::PhaseCommand()
{
    if (IsQuitPressed()) return;
    const INPUT_CLASS& input = g_Input.At(0);
    const VECTOR_CLASS<cCmd>& list = g_System.m_BattleCmd;
    const SCREEN_POS& place = g_BattleCmdPos[m_lpActing->m_nSide];
    g_Cursor.MoveGrid(&input.m_wDir, place.x, place.y, 0, COMMAND_ROW, 1, cCmd::GetCmdCount(list));
    PlayBattleCursorSE(&input.m_wDir);
    if (!Pressed(BTN_Z)) {
        Draw();
        DrawCommandList();
        DrawCursorIcon();
        return;
    }
    const int cmd = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, list);
    // Stock is refused in an arena with a record when the system forbids stock there; quick is
    // refused once this actor has used its quick.
    const bool stockForbidden =
        g_ArenaBattle.m_bArena && g_ArenaBattle.m_lpArena && g_System.m_bArenaNoStock && cmd == CMDKIND_STOCK;
    if (stockForbidden || (cmd == CMDKIND_QUICK && m_lpActing->m_bQuickUsed)) {
        PlayBattleSE(SE_REFUSE);
        return;
    }
    PlayBattleSE(SE_DECIDE);
    // m_bQuick tells the shared skill-list phase which list to open.
    m_bQuick = cmd == CMDKIND_QUICK;
    m_nState = BPHASE_ATTACK + cmd;
    m_nSubState = 0;
    g_Cursor.Push(0);
}

// The actor's side of the battle, as the action record counts it.
static void ChooseActor(cBattleScene* scene)
{
    scene->m_bFirstActs = scene->m_lpActing == &scene->m_First;
}

// Attack command: the class's attack group and skill, with neither a slot entry nor a stock entry.
// The setup falls through to the button check in the same frame. X pops the cursor that
// PhaseCommand pushed.
void cBattleScene::PhaseAttackTarget()
{
    if (IsQuitPressed()) return;
    if (m_nSubState == 0) {
        m_nCmdKind = CMDKIND_ATTACK;
        const cClass& cls = g_ClassList.At(m_lpActing->m_nClass);
        m_nSkillGroup = cls.m_nAttackGroup;
        m_nSkill = cls.m_nAttackSkill;
        m_lpAcqEntry = nullptr;
        m_lpStockEntry = nullptr;
        ChooseActor(this);
        PlaceTargetCursor(g_Cursor.m_lpTop, m_lpActing, m_nCmdKind, m_nSkillGroup, m_nSkill, m_lpOpponent);
        PrepareAction();
        m_nSubState = 2;
    }
    if (Pressed(BTN_Z)) {
        PlayBattleSE(SE_DECIDE);
        m_nState = BPHASE_SKILLNAME;
        m_nSubState = 0;
    } else if (Pressed(BTN_X)) {
        PlayBattleSE(SE_CANCEL);
        g_Cursor.Pop(1);
        m_nState = BPHASE_COMMAND;
        m_nSubState = 0;
    } else {
        Draw();
        DrawForecast();
        DrawTargetCursor();
    }
}

// Skill list for the skill and quick commands, in three substates: 0 opens the list, 1 browses it
// and 2 aims at the target. Leaving substate 2 with Z stores the group and row in the source
// character's m_nCursor, in slots 2 and 3 for skills or 4 and 5 for quicks, so the list reopens
// there next time.
void cBattleScene::PhaseSkillList()
{
    if (IsQuitPressed()) return;
    cChara* source = m_lpActing->m_lpSource;
    if (m_nSubState == 0) {
        g_Cursor.m_lpTop->nX = g_Cursor.m_lpTop->nY = 0;
        m_nCmdKind = m_bQuick ? CMDKIND_QUICK : CMDKIND_SKILL;
        m_nListScene = m_bQuick ? SKILLSCENE_BATTLE_QUICK : SKILLSCENE_BATTLE_SKILL;
        m_nGroupsShown = CountSkillGroupsInScene(m_nListScene);
        // The list opens on its remembered row, or else on its first; a
        // usable row anywhere in it will do.
        if (!source || !HasUsableListRow(m_nListScene, &m_lpActing->m_Slots, nullptr)) {
            RefuseList();
            return;
        }
        int row = 0;
        if (m_bQuick)
            source->RestoreQuickCursor(&m_nSkillGroup, &row);
        else
            source->RestoreBattleSkillCursor(&m_nSkillGroup, &row);
        // OpenListAt moves to substate 1, so the list is handled in this same frame.
        OpenListAt(row);
    }
    if (m_nSubState == 1) {
        SwitchGroupOnC();
        // Looked up every frame because C may just have switched m_nSkillGroup.
        m_lpSlotList = &m_lpActing->m_Slots.At(m_nSkillGroup);
        const int count = m_lpSlotList->Count();
        MoveListCursor(count, g_BattleSkillPos);
        const int row = g_Cursor.m_lpTop->nY;
        // Z on a row outside the list, as when the list is empty, does nothing.
        if (Pressed(BTN_Z) && row >= 0 && row < count) {
            cAcqSkill* entry = &(*m_lpSlotList)[row];
            if (!CanUseSlotSkill(m_lpActing, entry, m_bQuick)) {
                PlayBattleSE(SE_REFUSE);
                return;
            }
            BeginTargetChoice(entry->m_nSkill, entry, nullptr);
        } else if (Pressed(BTN_X)) {
            BackToCommands();
        } else {
            DrawListScreen();
        }
        return;
    }
    // Only a Z that confirms the target gets past here. ConfirmTarget has popped the target
    // cursor, so the top cursor's row is the list row again.
    if (!ConfirmTarget()) return;
    const int slot = m_bQuick ? 4 : 2;
    if (source) {
        source->m_nCursor[slot] = m_nSkillGroup;
        source->m_nCursor[slot + 1] = g_Cursor.m_lpTop->nY;
    }
    // Set only once the target is confirmed, so backing out of the list keeps the quick available.
    if (m_bQuick) m_lpActing->m_bQuickUsed = 1;
}

// Works like the skill list, but the rows come from the party's stock and the place is remembered
// in g_Party.m_BattleStock rather than in a character.
void cBattleScene::PhaseStockList()
{
    if (IsQuitPressed()) return;
    if (m_nSubState == 0) {
        g_Cursor.m_lpTop->nX = g_Cursor.m_lpTop->nY = 0;
        m_nCmdKind = CMDKIND_STOCK;
        m_nListScene = SKILLSCENE_BATTLE_STOCK;
        m_nGroupsShown = CountSkillGroupsInScene(m_nListScene);
        if (!HasUsableListRow(m_nListScene, nullptr, &g_Party.m_StockList)) {
            RefuseList();
            return;
        }
        int row = 0;
        g_Party.RestoreBattleStockCursor(&m_nSkillGroup, &row);
        OpenListAt(row);
    }
    if (m_nSubState == 1) {
        SwitchGroupOnC();
        m_lpStockList = &g_Party.m_StockList.At(m_nSkillGroup);
        const int count = m_lpStockList->Count();
        MoveListCursor(count, g_BattleStockPos);
        const int row = g_Cursor.m_lpTop->nY;
        if (Pressed(BTN_Z) && row >= 0 && row < count) {
            cHasSkill* item = &(*m_lpStockList)[row];
            if (!CanUseStockSkill(m_lpActing, item)) {
                PlayBattleSE(SE_REFUSE);
                return;
            }
            BeginTargetChoice(item->m_nSkill, nullptr, item);
        } else if (Pressed(BTN_X)) {
            BackToCommands();
        } else {
            DrawStockScreen();
        }
        return;
    }
    if (!ConfirmTarget()) return;
    g_Party.m_BattleStock = {m_nSkillGroup, g_Cursor.m_lpTop->nY};
}

// Enemies and auto battle choose through ChooseAutoAction, which sets m_nCmdKind and the skill. A
// choice of none gives up the turn and returns to the time phase.
void cBattleScene::PhaseAutoChoice()
{
    if (IsQuitPressed()) return;
    ChooseAutoAction(m_lpActing, m_lpOpponent);
    if (m_nCmdKind == CMDKIND_NONE) {
        m_nState = BPHASE_TIME;
        m_nSubState = 0;
        return;
    }
    ChooseActor(this);
    PrepareAction();
    m_nState = BPHASE_SKILLNAME;
    m_nSubState = 0;
}

// Shows the skill name for command kinds from CMDKIND_SKILL to CMDKIND_STOCK for m_nSkillNameTime
// times F() frames, then starts the action. Other kinds draw no name and their counter rises by
// two each frame. With a time of 30 and F() at 1, a skill waits 30 frames and an attack waits 15.
void cBattleScene::PhaseSkillName()
{
    if (IsQuitPressed()) return;
    if (m_nSubState == 0) {
        m_lpActing->m_nCompatiType = m_Action.m_nCompatiType;
        m_lpActing->m_nCompatSymbol = m_Action.m_nCompatSymbol;
        m_nCounter = 0;
        m_nSubState = 1;
    }
    Draw();
    if (m_nCmdKind >= CMDKIND_SKILL && m_nCmdKind <= CMDKIND_STOCK)
        DrawSkillName();
    else
        ++m_nCounter;
    if (++m_nCounter >= g_System.m_nSkillNameTime * F()) {
        StartAction(m_lpActing, m_nCmdKind, m_nSkillGroup, m_nSkill, m_lpOpponent);
        m_nState = BPHASE_EFFECT;
        m_nSubState = 0;
    }
}

// Holds the action until the actor's motion 1 reaches its effect frame. It then plays the action
// sound once and steps the effect until StepEffect returns true, and only then calls
// ExecuteAction.
void cBattleScene::PhaseEffect()
{
    if (IsQuitPressed()) return;
    if (m_nSubState == 0) {
        m_bSoundDone = 0;
        m_nSubState = 1;
    }
    Draw();
    if (g_System.m_bSkillNameToEnd && m_nCmdKind >= CMDKIND_SKILL && m_nCmdKind <= CMDKIND_STOCK) DrawSkillName();
    const cAnimPlayer& motion = m_lpActing->m_Motion;
    if (motion.m_nAnim == 1 && motion.m_nFrame < m_lpActing->m_nEffectFrame) return;
    if (!m_bSoundDone) {
        PlayActionSound();
        m_bSoundDone = 1;
    }
    if (!StepEffect()) return;
    ExecuteAction();
    m_nState = BPHASE_POPUP;
    m_nSubState = 0;
}

// Each combatant's popup is prepared, and composed when it has one; if neither has one, the
// messages follow at once. A hit sound plays once for each shaking combatant, the critical sound
// when m_bCritical is set, and that flag is then cleared. The popups wait until both combatants
// stop shaking, and the phase ends when DrawPopups returns true.
void cBattleScene::PhasePopup()
{
    if (IsQuitPressed()) return;
    if (m_nSubState == 0) {
        m_bSoundDone = 0;
        const bool first = m_First.m_Popup.Prepare();
        if (first) ComposePopupStrip(m_First.m_Popup);
        const bool second = m_Second.m_Popup.Prepare();
        if (second) ComposePopupStrip(m_Second.m_Popup);
        if (!first && !second) {
            m_nState = BPHASE_MESSAGES;
            return;
        }
        m_nSubState = 1;
    }
    Draw();
    if (!m_bSoundDone) {
        for (cBattleChara* c : {&m_First, &m_Second}) {
            if (c->m_nShake <= 0) continue;
            PlayBattleSE(c->m_bCritical ? SE_CRITICAL : SE_HIT);
            c->m_bCritical = 0;
        }
        m_bSoundDone = 1;
    }
    if (m_First.m_nShake > 0 || m_Second.m_nShake > 0) return;
    if (DrawPopups()) {
        m_nState = BPHASE_MESSAGES;
        m_nSubState = 0;
    }
}

// Shows m_StatusMsg one message at a time, each for MESSAGE_FRAMES times F() frames, with no text
// on a message's first frame. The defeat phase follows when Next returns true.
void cBattleScene::PhaseMessages()
{
    if (IsQuitPressed()) return;
    if (m_StatusMsg.Empty()) {
        m_nState = BPHASE_DEFEAT;
        m_nSubState = 0;
        return;
    }
    if (m_nSubState == 0) {
        m_nCounter = 0;
        m_nSubState = 1;
    }
    Draw();
    if (m_nCounter > 0) DrawMessage(m_StatusMsg);
    // With F() at 1 the counter reaches 70 on a message's seventieth frame.
    if (++m_nCounter < MESSAGE_FRAMES * F()) return;
    m_nCounter = 0;
    if (m_StatusMsg.Next()) {
        m_nState = BPHASE_DEFEAT;
        m_nSubState = 0;
    }
}

// A newly defeated combatant, state 1, gets one more drawn frame and then becomes 2; the phase
// always passes on to the after-action phase.
void cBattleScene::PhaseDefeat()
{
    if (IsQuitPressed()) return;
    if (m_First.m_nDefeated == 1 || m_Second.m_nDefeated == 1) {
        Draw();
        for (cBattleChara* c : {&m_First, &m_Second})
            if (c->m_nDefeated == 1) c->m_nDefeated = 2;
    }
    m_nState = BPHASE_AFTER;
    m_nSubState = 0;
}

// Any defeat ends the battle with a result. A quick command gives the same actor another turn at
// once, without the time phase, unless m_nTime has reached m_nTotalTime; any other command returns
// to the time phase. No quit check is made here.
void cBattleScene::PhaseAfterAction()
{
    if (m_First.m_nDefeated || m_Second.m_nDefeated) {
        BuildResult(m_ResultMsg);
        m_nState = BPHASE_RESULT;
        m_nSubState = 0;
        return;
    }
    m_StatusMsg.Clear();
    g_Cursor.Clear();
    m_nSubState = 0;
    if (m_nCmdKind == CMDKIND_QUICK) {
        if (g_System.m_nTurnMode == TURNMODE_TIME) RebuildActionTimes(0);
        if (m_nTime >= m_nTotalTime) {
            BuildResult(m_ResultMsg);
            m_nState = BPHASE_RESULT;
            return;
        }
        m_nState = IsAutoBattle() || m_lpActing->m_bEnemy ? BPHASE_AUTO : BPHASE_COMMAND;
    } else {
        m_nState = BPHASE_TIME;
    }
    Draw();
}

// Each Z steps through the result messages. When Next returns true, or when there are no messages
// at all, the battle is ended and the fade-out starts.
void cBattleScene::PhaseResult()
{
    Draw();
    DrawResultMessage(m_ResultMsg);
    if (!Pressed(BTN_Z) && !m_ResultMsg.Empty()) return;
    if (!m_ResultMsg.Empty()) {
        PlayBattleSE(SE_DECIDE);
        if (!m_ResultMsg.Next()) return;
    }
    EndBattle();
    m_nState = BPHASE_FADEOUT;
    m_nSubState = 0;
}

void cBattleScene::FinishFadeIn()
{
    m_nState = BPHASE_TIME;
    m_nSubState = 0;
}

// Runs when the fade-out ends. An arena battle going on to another battle asks the manager to
// recreate the scene, and any other exit clears m_bKeepScenes. State -1 makes the next Run call
// Init again.
void cBattleScene::FinishFadeOut()
{
    cSceneManager& manager = g_SceneManager;
    if (g_ArenaBattle.m_bArena && manager.m_nNextScene == SCENE_BATTLE)
        manager.m_bRecreate = 1;
    else
        manager.m_bKeepScenes = 0;
    m_nState = -1;
    manager.m_nScene = manager.m_nNextScene;
    manager.m_nPrevScene = SCENE_BATTLE;
}

// Drawn at the combatant's GetCentreX, 32 pixels above the bottom edge of its body.
bool cBattleChara::DrawPopup(SD* target) { return m_Popup.Draw(target, GetCentreX(), m_Body.bottom - 32); }

bool cBattleScene::DrawPopups()
{
    // Both popups are drawn every frame; joining the two calls with || would skip the second draw
    // whenever the first returns true.
    const bool first = m_First.DrawPopup(BattleScreen());
    const bool second = m_Second.DrawPopup(BattleScreen());
    return first || second;
}

// An inactive popup draws nothing and returns false. An active one falls by the frame factor,
// draws each cell that CellPlace places, and returns what EndFrame reports.
bool cDamagePopup::Draw(SD* target, int x, int y)
{
    if (!m_bActive) return false;
    const double f = BattleFrameFactor();
    Fall(f);
    for (int j = 0; j < CellCount(); ++j) {
        int cx, cy, stripX;
        if (CellPlace(j, x, y, &cx, &cy, &stripX)) DrawPopupCell(target, stripX, cx, cy);
    }
    return EndFrame(f);
}

// A skill chosen from a slot or from the stock: the target cursor comes next.
void cBattleScene::BeginTargetChoice(int skill, cAcqSkill* slotEntry, cHasSkill* stockEntry)
{
    PlayBattleSE(SE_DECIDE);
    m_nSkill = skill;
    m_lpAcqEntry = slotEntry;
    m_lpStockEntry = stockEntry;
    ChooseActor(this);
    PrepareAction();
    // A second push above the list cursor; ConfirmTarget pops it on Z or X.
    g_Cursor.Push(0);
    PlaceTargetCursor(g_Cursor.m_lpTop, m_lpActing, m_nCmdKind, m_nSkillGroup, m_nSkill, m_lpOpponent);
    m_nSubState = 2;
}

// Neither list has a skill to show: back to the commands.
void cBattleScene::RefuseList()
{
    PlayBattleSE(SE_REFUSE);
    // Pops the cursor that PhaseCommand pushed; m_nSubState is still 0 on every path that reaches
    // here.
    g_Cursor.Pop(1);
    m_nState = BPHASE_COMMAND;
}

// The list opens with row as its top visible row.
void cBattleScene::OpenListAt(int row)
{
    g_Cursor.m_lpTop->nY = row;
    m_ListRows.nFirst = row;
    m_nSubState = 1;
}

void cBattleScene::SwitchGroupOnC()
{
    if (!Pressed(BTN_C)) return;
    PlayBattleSE(SE_SWITCH);
    SelectNextSkillGroup(m_nSkillGroup, g_Cursor.m_lpTop->nY, m_ListRows.nFirst, m_nListScene);
}

// Up to ten rows of the list show at once below its heading at pos.
void cBattleScene::MoveListCursor(int count, const SCREEN_POS& pos)
{
    const INPUT_CLASS& input = g_Input.At(0);
    // For example, 25 entries show 10 rows and 3 entries show 3.
    m_ListRows.nVisible = count < LIST_ROWS ? count : LIST_ROWS;
    // Rows are 16 pixels apart and start 16 pixels below pos.y.
    g_Cursor.MoveList(&input.m_wDir, 1, &m_ListRows.nFirst, pos.y + 16, 16, pos.x, m_ListRows.nVisible, count, 1,
                      nullptr);
    PlayBattleCursorSE(&input.m_wDir);
}

// The target cursor over a skill from either list: Z goes on to the skill's
// name with the list's cursor back on top, for the caller to remember where
// the list stood; X goes back to the list.
bool cBattleScene::ConfirmTarget()
{
    if (Pressed(BTN_Z)) {
        PlayBattleSE(SE_DECIDE);
        g_Cursor.Pop(1);
        m_nState = BPHASE_SKILLNAME;
        m_nSubState = 0;
        return true;
    }
    if (Pressed(BTN_X)) {
        PlayBattleSE(SE_CANCEL);
        g_Cursor.Pop(1);
        // Back to substate 1 with the list cursor on top again, so browsing resumes where it
        // stood.
        m_nSubState = 1;
    } else {
        Draw();
        DrawForecast();
        DrawTargetCursor();
    }
    return false;
}

// Pops the list's cursor, which leaves the command menu's cursor on top.
void cBattleScene::BackToCommands()
{
    PlayBattleSE(SE_CANCEL);
    g_Cursor.Pop(1);
    m_nState = BPHASE_COMMAND;
    m_nSubState = 0;
}
