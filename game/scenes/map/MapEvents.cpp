// The event interpreter's choice of pages and its step, and the simple
// event actions: wait, variables, event graphic, music and the stage ends.
#include "game/scenes/map/MapEvents.h"

#include <cstdlib>

#include "common/MesBox.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/map/PartyActions.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Clamp.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/Stage.h"
#include "model/TestPlay.h"

namespace {

// Limits handed to OperateValue for both the event's own value (ActEventVal) and the common
// variables (DoCommonVariableOperation).
const int kVariableMin = -999999;
const int kVariableMax = 999999;

// The wait action's counters: one wait runs at a time.
int g_nWaitTarget = 0;
// Frames drawn since the running wait began; reset together with the target on the wait's first
// frame (sub-state 0), so the count always belongs to the wait now running.
int g_nWaitDrawn = 0;

// Special triggers run only the page the player picked from the unit command menu, which UnitMove
// stores in m_lpSpecialPage.
bool IsSpecialTrigger(int kind) { return kind == TRIGGER_FRIEND_SPECIAL || kind == TRIGGER_HOLDER_SPECIAL; }

// A null unit never carries the event.
bool IsCarriedBy(const cChara* unit, const cEvent* event) { return unit && unit->m_lpCarriedEvent == event; }

// Whether the event is carried by whom the trigger kind asks for.
bool HasTriggerCarrier(const cChara* unit, const cEvent* event, int kind)
{
    // Holder triggers on action end and special need the acting unit to carry the event; the
    // battle-holder range accepts either side of the arena battle instead.
    if (kind == TRIGGER_HOLDER_ACTION_END || kind == TRIGGER_HOLDER_SPECIAL) return IsCarriedBy(unit, event);
    if (kind >= TRIGGER_HOLDER_BATTLE_START && kind <= TRIGGER_HOLDER_BATTLE_LOST)
        return IsCarriedBy(g_ArenaBattle.m_lpAFriend, event) || IsCarriedBy(g_ArenaBattle.m_lpBEnemy, event);
    // Every other trigger kind runs without a carrier.
    return true;
}

int Param(const cEventAct* act, int i) { return act->m_Ints.At(i); }

}  // namespace

// ---- choosing and running pages ----

int cMapScene::RunEvents(cChara* unit, int kind)
{
    // The trigger kind is kept so actions such as ActReturn can see what fired the page.
    m_nTriggerKind = kind;
    m_lpPage = nullptr;
    if (g_Stage.m_Event.empty()) return 0;
    int ran = 0;
    for (cEvent& event : g_Stage.m_Event) {
        // An event runs at most one group of pages: m_bDone is set once a page has run, and every
        // later call skips it.
        if (event.m_bDone) continue;
        // Per event: after one page of this event runs, later pages run only with their continue
        // flag. For matching pages A and B, A runs; B runs too only when B.m_bContinue is set.
        m_bEventsRan = 0;
        for (cEventPage& page : event.m_Pages) {
            // The event thread's StepEvent walks m_lpPage, so it must point at this page before
            // RunEventPage starts that thread.
            m_lpPage = &page;
            if (!CheckPageCondition(&page, &event)) continue;
            if (page.m_eTiming != kind) continue;
            if (!HasTriggerCarrier(unit, &event, kind)) continue;
            if (m_bEventsRan) {
                if (!page.m_bContinue) continue;
                // For a continued page under a special trigger, the chosen page moves on to it, so
                // the check below lets it through.
                if (IsSpecialTrigger(kind)) m_lpSpecialPage = &page;
            }
            // Under a special trigger, every page but the chosen one is skipped, and all of them
            // when none was chosen.
            if (IsSpecialTrigger(kind) && (!m_lpSpecialPage || m_lpSpecialPage != &page)) continue;
            if (!CheckPageSubject(unit, &event, &page, &m_SelectedUnits)) continue;
            m_lpEvent = &event;
            // RunEventPage returns -1 while the game closes, 0 when the thread could not start,
            // and 1 once the page ran to its end.
            const int started = RunEventPage();
            if (started < 0) return ran;  // the game is closing
            if (started == 0) continue;   // reported; the page did not run
            event.m_bDone = 1;
            m_bEventsRan = 1;
            ran = 1;
            // An end request leaves the rest of this event's pages; the outer loop still goes on
            // to the next event.
            if (m_nEndRequest != END_NONE) break;
        }
    }
    return ran;
}

void cMapScene::BeginEventPage()
{
    // Sub-state 0 makes the page's first action begin with its set-up step.
    m_nSubState = 0;
    // The last selected unit's name becomes the target text for messages; an empty selection
    // leaves the previous name in place.
    if (!m_SelectedUnits.empty()) g_Party.m_TextVal.At(TEXTVAL_TARGET) = m_SelectedUnits.back()->m_strName;
}

int cMapScene::StepEvent(int* actIndex)
{
    // 1 ends the page: no page, or the index is past the last action.
    if (!m_lpPage || *actIndex >= m_lpPage->m_Acts.Count()) return 1;
    m_lpAct = &m_lpPage->m_Acts.At(*actIndex);
    // A handler returning 0 has not finished; the same action runs again next frame with its
    // sub-state kept.
    if (!EventActHandler(m_lpAct->m_eKind)(this)) return 0;
    m_nSubState = 0;
    // An end request stops the page at once, without moving to the next action.
    if (m_nEndRequest != END_NONE) return 1;
    ++*actIndex;
    return 0;
}

cMapScene::EVENT_ACT_FUNC cMapScene::EventActHandler(int kind) const
{
    // A kind the editor never writes does nothing rather than index past
    // the table.
    return m_EventActTable[IsEventActKind(kind) ? kind : EACT_NONE];
}

// ---- the simple actions ----

int cMapScene::ActWait(cMapScene* scene)
{
    // The parameter is multiplied by 6 to give frames at 60 a second: 5 gives 30, which IsWaitOver
    // ends after 30 drawn frames at 60 fps or after 15 at 30 fps.
    if (scene->m_nSubState == 0) {
        g_nWaitDrawn = 0;
        g_nWaitTarget = SaturateInt((long long)Param(scene->m_lpAct, 0) * 6);
        scene->m_nSubState = 1;
    }
    if (IsWaitOver(g_nWaitTarget, g_nWaitDrawn, g_SceneManager.m_nFrameRate)) return 1;
    ++g_nWaitDrawn;
    scene->DrawMapFrame();
    return 0;
}

int cMapScene::ActEventVal(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    // The operation is parameter 0 and its operand parameter 1, passed in the same order as the
    // common variable action passes its own.
    OperateValue(&scene->m_lpEvent->m_nSpare, Param(act, 1), Param(act, 0), kVariableMin, kVariableMax);
    return 1;
}

int cMapScene::ActCommonVal(cMapScene* scene) { return DoCommonVariableOperation(*scene->m_lpAct); }

int cMapScene::ActChangeEventPic(cMapScene* scene)
{
    // Only the running page's graphic changes; the event's other pages keep theirs.
    scene->m_lpPage->m_nGraphic = Param(scene->m_lpAct, 0);
    return 1;
}

int cMapScene::ActChangeBgm(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    DoChangeBgm(*act);
    // Only stage music goes on to the game loop thread; other kinds end with the party's list
    // changed.
    if (Param(act, 0) != BGM_KIND_STAGE) return 1;
    // The list entry is written first, so the thread serving the request
    // reads the new music.
    scene->m_byStageMusic = (uint8_t)Param(act, 2);
    g_EventThread.PostMsg(EVREQ_STAGE_BGM, Param(act, 2), 0);
    return 1;
}

int cMapScene::ActStageClear(cMapScene* scene)
{
    // StepEvent stops the page after this action, and RunEvents leaves the event's remaining
    // pages.
    scene->m_nEndRequest = END_CLEAR;
    return 1;
}

int cMapScene::ActGameOver(cMapScene* scene)
{
    scene->m_nEndRequest = END_GAME_OVER;
    return 1;
}

int cMapScene::ActReturn(cMapScene* scene)
{
    // Turning back is honoured only for pages fired at stage start.
    if (scene->m_nTriggerKind == TRIGGER_STAGE_START) {
        scene->m_nEndRequest = END_TURN_BACK;
        g_Party.m_bReturnPending = 1;
    } else if (g_bTestPlayMode) {
        ErrorBoxF("イベントエラー！\n「引き返す」は「ステージ開始前」のみ有効です。");
    }
    return 1;
}

// ---- shared with the start event ----

int DoCommonVariableOperation(const cEventAct& act)
{
    const int index = act.m_Ints.At(0);
    // The old value is saved as text before the change, and the change is later computed from that
    // text.
    FormatString(g_Party.m_TextVal.At(TEXTVAL_BEFORE), "%d", g_Party.m_CommonVal.At(index));
    OperateValue(&g_Party.m_CommonVal.At(index), act.m_Ints.At(2), act.m_Ints.At(1), kVariableMin, kVariableMax);
    // Clamping may move the value again, so the result is read only after it.
    ClampAllPartyVariables();
    const int now = g_Party.m_CommonVal.At(index);
    const int before = std::atoi(g_Party.m_TextVal.At(TEXTVAL_BEFORE).c_str());
    // The difference is formed in long long, then saturated. If the operation leaves 999999 from
    // 999990, CHANGE reads 9 and AFTER 999999.
    FormatString(g_Party.m_TextVal.At(TEXTVAL_CHANGE), "%d", SaturateInt((long long)now - before));
    FormatString(g_Party.m_TextVal.At(TEXTVAL_AFTER), "%d", now);
    return 1;
}

int DoChangeBgm(const cEventAct& act)
{
    g_Party.m_SceneBgm.At(act.m_Ints.At(0)) = act.m_Ints.At(1);
    return 1;
}

// Indexed by action kind; a null entry means the start event skips that kind.
START_EVENT_ACT_FUNC g_StartEventActTable[EACT_KIND_COUNT] = {
    nullptr,           nullptr,          nullptr,       nullptr,
    nullptr,           nullptr,          nullptr,       nullptr,
    nullptr,           nullptr,          nullptr,       DoCommonVariableOperation,
    nullptr,           nullptr,          nullptr,       DoChangeBgm,
    StartEventStatusOperation, DoMoneyOperation, nullptr, DoStockOperation,
    DoAddShopItem,     DoRandomSkill,    DoChangeScoutList, DoChangeParty,
    nullptr,           nullptr,          nullptr,
};

int RunStartEventAct(const cEventAct& act)
{
    const int kind = act.m_eKind;
    // A kind out of range or without an entry counts as finished (1), so the caller moves to the
    // next action.
    if (!IsEventActKind(kind) || !g_StartEventActTable[kind]) return 1;
    return g_StartEventActTable[kind](act);
}

// ---- rules ----

bool IsWaitOver(int target, int drawn, int frameRate) { return target * (frameRate / 60.0) <= drawn; }
