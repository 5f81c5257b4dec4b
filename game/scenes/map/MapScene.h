// The tactical map scene (scene 3): one stage played on a board of cells.
// It owns the occupancy of every cell, the party and enemy units on the
// board, the work grids of the range and path rules, the event state and a
// table of 37 phase handlers, one of which runs per frame. The board, unit
// and condition rules build without the graphics layer; the frame, its
// set-up and its drawing live in the _w32 files beside this one.
#pragma once

#include "common/Cursor.h"
#include "game/Scene.h"
#include "game/scenes/map/EventOverlays.h"
#include "game/scenes/map/PathSearch.h"
#include "game/scenes/shared/BackScroll.h"
#include "model/Enemy.h"
#include "model/EventActInfo.h"
#include "model/Friend.h"
#include "model/Point.h"
#include "model/SkillList.h"
#include "model/System.h"

class cEndCond;
class cEvent;
class cEventPage;
class cEventAct;
class cGroupPos;
class cPutEnemy;
class cBattleAction;
class cBattleAI;
class cBattleChara;
class cMoveAI;
class cSkill;
class INPUT_CLASS;

const int MAP_PHASE_COUNT = 37;
const int ENEMY_GROUP_COUNT = 101;  // group numbers 1-100; entry 0 = no group
// The screen shows VIEW_CELLS_X x VIEW_CELLS_Y cells; the cursor stays on
// view cell (VIEW_CURSOR_X, VIEW_CURSOR_Y).
const int MAP_CELL_SIZE = 32;
const int VIEW_CELLS_X = 20;
const int VIEW_CELLS_Y = 15;
const int VIEW_CURSOR_X = 9;
const int VIEW_CURSOR_Y = 7;

// Phases that other phases name.
enum MAP_PHASE {
    MAPPHASE_FADEIN = 0,
    MAPPHASE_PRESTAGE = 1,
    MAPPHASE_PLACE = 2,
    MAPPHASE_RULES = 6,
    MAPPHASE_START = 7,
    MAPPHASE_TURN_BACK = 8,
    MAPPHASE_PLAYER = 9,
    MAPPHASE_UNIT_MOVE = 10,
    MAPPHASE_FRIEND_ACTION_END = 13,
    MAPPHASE_MAP_MENU = 17,
    MAPPHASE_SEARCH = 18,
    MAPPHASE_MAP_RULES = 19,
    MAPPHASE_TURN_END = 21,
    MAPPHASE_SYSTEM_MENU = 22,
    MAPPHASE_RETRY = 23,
    MAPPHASE_GAME_END = 27,
    MAPPHASE_BATTLE_START = 28,
    MAPPHASE_ENEMY_TURN = 29,
    MAPPHASE_ENEMY_ACTION = 30,
    MAPPHASE_EVENT = 31,
    MAPPHASE_STAGE_CLEAR = 34,
    MAPPHASE_GAME_OVER = 35,
    MAPPHASE_FADEOUT = 36,
};

// The moments at which event pages run (a page's m_eTiming).
enum TRIGGER_KIND {
    TRIGGER_FRIEND_TURN_START = 0,
    TRIGGER_FRIEND_TURN_END = 1,
    TRIGGER_FRIEND_ACTION_END = 2,
    TRIGGER_FRIEND_SPECIAL = 3,
    TRIGGER_ENEMY_TURN_START = 4,
    TRIGGER_ENEMY_TURN_END = 5,
    TRIGGER_ENEMY_ACTION_END = 6,
    TRIGGER_TURN_START = 7,
    TRIGGER_TURN_END = 8,
    TRIGGER_ACTION_END = 9,
    TRIGGER_BATTLE_START = 10,
    TRIGGER_BATTLE_END = 11,
    TRIGGER_BATTLE_WON = 12,
    TRIGGER_BATTLE_LOST = 13,
    TRIGGER_LEADER_LOST = 14,
    TRIGGER_HOLDER_ACTION_END = 15,
    TRIGGER_HOLDER_SPECIAL = 16,
    TRIGGER_HOLDER_BATTLE_START = 17,
    TRIGGER_HOLDER_BATTLE_END = 18,
    TRIGGER_HOLDER_BATTLE_WON = 19,
    TRIGGER_HOLDER_BATTLE_LOST = 20,
    TRIGGER_STAGE_START = 21,
    TRIGGER_STAGE_CLEAR = 22,
};

// What the events ask of the stage (m_nEndRequest).
enum END_REQUEST {
    END_NONE = 0,
    END_CLEAR = 1,
    END_GAME_OVER = 2,
    END_TURN_BACK = 3,
};

// Buttons by their default keys.
enum MAP_BUTTON {
    BTN_Z = 0x01,
    BTN_X = 0x02,
    BTN_C = 0x04,
    BTN_V = 0x08,
    BTN_A = 0x10,
    BTN_S = 0x20,
    BTN_D = 0x40,
    BTN_F = 0x80,
};

// One entry of the unit command menu.
class cUnitCmd {
public:
    STRING_CLASS m_strText;
    int m_nCmd = 0;
    cEventPage* m_lpPage = nullptr;  // the page of a special command
};

// What SelectUnits filters by: the subject fields of an event page.
struct UNIT_FILTER {
    LIST_CLASS<cChara*>* lpList = nullptr;  // the result; none: stop at the first match
    cChara* lpUnit = nullptr;               // the acting unit (subject 3)
    cEvent* lpEvent = nullptr;
    int nPlaceKind = 0;    // 0 none, 1 on the map, 2 on the event's cell, 3 in a position group
    int nPositionGroup = 0;
    int nPartyChara = 0;   // 0: any
    int bGroup = 0;
    int nGroup = 0;
    int bId = 0;
    int nId = 0;
};

class cMapScene : public cScene {
public:
    // The tables hold plain functions of the scene rather than member
    // pointers: the undefined-behaviour checker of the native build misreads
    // calls through member pointers of a class with virtual operations.
    typedef void (*PHASE_FUNC)(cMapScene* scene);
    typedef int (*EVENT_ACT_FUNC)(cMapScene* scene);

    // Members in the order of the scene's record.
    int m_nReturnState = 0;
    int m_nReturnSubState = 0;
    PHASE_FUNC m_PhaseTable[MAP_PHASE_COUNT];
    VECTOR_CLASS<cUnitCmd> m_UnitCmdList;
    cEventPage* m_lpSpecialPage = nullptr;
    VECTOR_CLASS<cCmd> m_SystemMenu;
    cChara* m_lpLeader = nullptr;
    LIST_CLASS<cChara*> m_FriendUnits;   // into g_Roster, in the order they were put on the board
    LIST_CLASS<cEnemy> m_EnemyStorage;   // owned here; a list, so units never move
    LIST_CLASS<cChara*> m_EnemyUnits;    // in placement order
    VECTOR_CLASS<cChara*> m_UnitGrid;    // the unit on each cell
    VECTOR_CLASS<cAcqSkill>* m_lpSkillList = nullptr;
    SKILL_STOCK* m_lpStockList = nullptr;
    VECTOR_CLASS<cHasSkill>* m_lpStockSkills = nullptr;
    VECTOR_CLASS<int> m_RegionGrid;
    VECTOR_CLASS<int> m_MoveGrid;
    VECTOR_CLASS<int> m_AttackGrid;
    VECTOR_CLASS<int> m_ReachGrid;
    VECTOR_CLASS<VECTOR_CLASS<int>> m_GroupZones;
    VECTOR_CLASS<int> m_GoalDistGrid;
    VECTOR_CLASS<int> m_VisitedGrid;
    VECTOR_CLASS<int> m_ReverseDistGrid;
    VECTOR_CLASS<int> m_FreeCellGrid;
    int m_nEnemyActKind = 0;
    int m_nSkillGroup = 0;
    int m_nSkillRow = 0;
    LIST_WINDOW m_ListRows;
    BACK_SCROLL m_BackScroll;
    int m_nCameraX = 0;
    int m_nCameraY = 0;
    int m_nTurn = 1;
    int m_bCOneShot = 0;
    int m_bFriendTurn = 1;
    VECTOR_CLASS<int> m_GroupShown;
    cChara* m_lpChosen = nullptr;
    cChara* m_lpActive = nullptr;
    cChara* m_lpTarget = nullptr;
    cChara* m_lpActingEnemy = nullptr;
    int m_nTriggerKind = 0;
    cEvent* m_lpEvent = nullptr;
    cEventPage* m_lpPage = nullptr;
    cEventAct* m_lpAct = nullptr;
    EVENT_ACT_FUNC m_EventActTable[EACT_KIND_COUNT];
    LIST_CLASS<cChara*> m_SelectedUnits;
    int m_bEventsRan = 0;
    int m_nEndRequest = 0;   // 1 stage clear, 2 game over, 3 turn back
    int m_nStageCleared = 0;
    LIST_CLASS<cEventMessage> m_Messages;
    LIST_CLASS<cEventPicture> m_Pictures;
    // The list positions of the message and the picture the running message
    // or picture action made or reused.
    int m_nMessagePos = 0;
    int m_nPicturePos = 0;
    int m_bActAgain = 0;
    uint8_t m_byStageMusic = 0;
    // The stage end: the word animation's timer and the reward paid.
    int m_nEndTimer = 0;
    int m_nReward = 0;
    // The equipped slot when the battle skill list opened, which its cancel
    // restores, and the top of the unit's skill list on the screen.
    int m_nSavedEquipGroup = -1;
    int m_nSavedEquipSlot = -1;
    int m_nUnitListY = 0;
    // A retry whose stage file could not be read: the scene leaves for the
    // world map on its first frame instead of playing the stage.
    int m_bStageUnread = 0;

    cMapScene();
    ~cMapScene() override;
    cMapScene(const cMapScene&) = delete;
    cMapScene& operator=(const cMapScene&) = delete;

    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    // Set-up of the board, the part of Init that needs no display.
    void PrepareBoard();

    // Phases of this scene's own; the others come with their rules.
    static void PhaseFadeIn(cMapScene* scene) { scene->FadeIn(); }
    static void PhaseFadeOut(cMapScene* scene) { scene->FadeOut(); }
    static void PhaseNone(cMapScene*) {}
    static void PhaseBattleStart(cMapScene* scene) { scene->BattleStartPhase(); }
    static void PhaseStageClear(cMapScene* scene) { scene->StageClearPhase(); }
    static void PhaseGameOver(cMapScene* scene) { scene->GameOverPhase(); }

    // The player's phases: the preparation on the start cells, the rules
    // window, the turns, the free map cursor and the menus over it.
    void FillPlayerPhases();
    void PreStageMenu();
    void PlacePhase();
    void ExchangePhase();
    void TakeBackPhase();
    void ViewMapPhase();
    void TurnBackPhase();
    void RulesPhase();
    void StartStagePhase();
    // Side 0 party, 1 enemies: true when an event took over the scene.
    bool StartTurn(int side);
    void SearchPhase();
    void TurnEndPhase();
    void PlayerPhase();
    void MapCommandMenu();
    void StockWindowPhase();
    void SystemMenu();
    void RetryPhase();
    void ClearPhase();
    void TurnSkipPhase();
    void CommonVariablePhase();
    void GameEndPhase();
    // No enemy is left to act: the enemy turn ends and the friend turn
    // starts.
    void FinishEnemyTurn();

    // A party unit's turn: its destination, the unit command menu and the
    // commands behind it; phase 13's last sub-state ends every friend action.
    void UnitMove();
    void SpecialCommandPhase();
    void BattlePhase();
    void WaitPhase();
    void EquipPhase();
    void SkillPhase();
    void StockPhase();
    void BuildUnitCommandList(cChara* unit);
    // The friend turn ends by itself: the map shown, a second's pause, and
    // shown again (the _w32 file; natively nothing).
    void ShowTurnEndPause();

    // The enemy turn: the next enemy, and its action in short steps.
    void NextEnemyPhase();
    void EnemyActionPhase();
    // The start of a step of the enemy action, and the milliseconds since.
    void StartWait();
    int GetWaitTime() const;
    // The target of the enemy's move-AI choice (null for none); sets the
    // enemy action kind and the unit's destination.
    cChara* DecideEnemyMove(cChara* unit);
    bool ChooseFriendTarget(cChara* unit, cMoveAI* entry, cChara** outTarget);
    int ChooseOwnSideTarget(cChara* mover, cMoveAI* ai, cChara** target);
    int ChooseDestinationCell(cChara* mover, cMoveAI* ai, cChara** target);
    void BuildGroupZone(int group);
    // The action records the move AI estimates a battle with.
    bool BuildSlotAction(cBattleAction* record, cBattleChara* attacker, cBattleChara* defender,
                         int land, const cBattleAI* aiEntry, int kind);
    bool BuildEquippedAction(cBattleAction* record, cBattleChara* attacker, cBattleChara* defender, int land);
    // The last step of an enemy's action: 1 when it starts a battle.
    int ExecuteEnemyAction(cChara* enemy, cChara* target);
    // The frames of the enemy action's steps (the _w32 file): the map with
    // the unit's move and attack grids, the bare map, or the map with the
    // reach grid around the target, under the cursor frame.
    enum ENEMY_STEP_VIEW { ENEMYVIEW_RANGES, ENEMYVIEW_MAP, ENEMYVIEW_REACH };
    void DrawEnemyStepScreen(int view);

    // Skills on the map: which may be fought with or used to heal, and
    // which units they may aim at.
    int IsMapSkillUsable(cChara* unit, cAcqSkill* slot, int checkUse);
    int IsHealSkillUsable(cChara* unit, cAcqSkill* slot);
    int IsHealStockUsable(cChara* unit, cHasSkill* entry);
    int CanSkillTarget(cChara* target, cChara* user, const cSkill* skill);
    int CanSlotSkillTarget(cChara* target, cChara* user, cAcqSkill* slot);
    int UseHealOn(cChara* target, cChara* user, const cSkill* skill, cAcqSkill* slot, cHasSkill* entry);
    int ApplyHeal(cChara* target, int hp, int sp, int hitRate, int critRate, int element);
    int UseSlotHeal(cChara* target, cChara* user, cAcqSkill* slot);
    int UseStockHeal(cChara* target, cChara* user, cHasSkill* entry);
    // The skill list of the active unit over the map, for the scene kind,
    // its rows greyed by the grey kind; 1 when X closed it (its cursor
    // record popped).
    int UnitSkillView(int sceneKind, const VECTOR_CLASS<cPoint>* marks, int greyKind = GREYKIND_NEVER);
    // One frame of a two-choice confirmation of two terms opened on its
    // second row: -1 while it stays open, else the row chosen with Z, or 2
    // for X (its sound played).
    int TwoChoice(int firstTerm, int secondTerm);
    // The map cursor on the place the end condition names.
    void LookAtRuleTarget(const cEndCond& cond);
    // One frame of a confirmation of the system menu with the terms
    // firstTerm and the next: 0 when yes was chosen, -1 while it is open,
    // 1 when it went back to the menu.
    int SystemConfirmation(int firstTerm);
    // Z on a map cell in the unit skill view's phases: 1 when the view opens.
    int OpenUnitSkillView(int sceneKind);

    // Event triggers. Each returns what the events asked (an END_REQUEST;
    // 0: play goes on); RunTrigger has then already chosen the next phase.
    int RunTrigger(cChara* unit, int kind);
    // 1 when the page's subject condition holds; the matching units go to
    // units when given.
    int CheckPageSubject(cChara* unit, cEvent* event, cEventPage* page, LIST_CLASS<cChara*>* units);
    // Side 0 ends the friend turn, 1 the enemy turn; 1 when a trigger ended
    // the stage. The turn advances only after an enemy turn that did not.
    int EndSideTurn(int side);
    // The unit has acted; 1 when a trigger ended the stage.
    int EndUnitAction(cChara* unit);
    // The triggers after a battle, in their order, for the active unit; the
    // first that ends the stage stops them: its end request, else 0.
    int RunAfterBattleTriggers();
    void BattleStartPhase();
    void StageClearPhase();
    void GameOverPhase();
    // The stage-clear work of the first frame after trigger 22: event
    // allies joining, the recruit list and the reward.
    void PayStageClear();

    // The event interpreter. RunEvents runs every page of the next events
    // that match on the event thread, one after the other, waiting for each;
    // 1 when one ran.
    int RunEvents(cChara* unit, int kind);
    // Runs the current page to its end (on the event thread in the game):
    // 1 when it ran, 0 when it could not be started, -1 when the game is
    // closing and no page may run any more.
    int RunEventPage();
    // The interpreter's start on a page: sub-state 0, "TARGET" the last
    // selected unit.
    void BeginEventPage();
    // One frame of the interpreter at the given action: 1 when the page is
    // done (no more actions, or an end request), else 0.
    int StepEvent(int* actIndex);
    // The event thread's loop over the current page.
    void EventLoop();

    // Event-action handlers (the table's entries): 1 when the action is
    // complete, 0 to be called again in the next frame.
    static int ActNone(cMapScene*) { return 1; }
    static int ActWait(cMapScene* scene);
    static int ActEventVal(cMapScene* scene);
    static int ActCommonVal(cMapScene* scene);
    static int ActChangeEventPic(cMapScene* scene);
    static int ActPlaySound(cMapScene* scene);
    static int ActChangeBgm(cMapScene* scene);
    static int ActStageClear(cMapScene* scene);
    static int ActGameOver(cMapScene* scene);
    static int ActReturn(cMapScene* scene);
    static int ActMessage(cMapScene* scene);
    static int ActPicture(cMapScene* scene);
    static int ActSetMapCursor(cMapScene* scene);
    static int ActWarp(cMapScene* scene);
    static int ActEnemyGroup(cMapScene* scene);
    static int ActCopyEnemy(cMapScene* scene);
    static int ActPutFriend(cMapScene* scene);
    static int ActChangeStartPos(cMapScene* scene);
    static int ActChangeMapChip(cMapScene* scene);
    static int ActStatus(cMapScene* scene);
    static int ActMoney(cMapScene* scene);
    static int ActLearnSkill(cMapScene* scene);
    static int ActStock(cMapScene* scene);
    static int ActAddShopItem(cMapScene* scene);
    static int ActRandomSkill(cMapScene* scene);
    static int ActChangeScoutList(cMapScene* scene);
    static int ActChangeParty(cMapScene* scene);
    // The first step of a message or picture action: 0 when nothing is
    // shown (the action is complete), 1 when it waits by its duration.
    int SetupEventMessage();
    int SetupEventPicture();
    // The message and picture lists; each removal releases nothing but the
    // record. Position 0 inserts at the front, one inside the list before
    // that element, any other appends.
    void RemoveMessageAt(int position);
    void RemovePictureAt(int position);
    void RemovePicture(const cEventPicture* picture);
    cEventPicture& InsertPictureAt(int position, const cEventPicture& picture);
    // The handler of a kind; a kind outside the table is EACT_NONE's.
    EVENT_ACT_FUNC EventActHandler(int kind) const;

    // Camera and cursor.
    void CentreCamera(const CURSOR_MEMORY* cell);
    void CursorToViewCentre(CURSOR_MEMORY* cursor);
    void SetMapCursor(CURSOR_MEMORY* cursor, int x, int y);
    void MoveMapCursor(CURSOR_MEMORY* cursor, const INPUT_CLASS* input);

    // Occupancy.
    cChara* GetUnitAt(int x, int y);
    cChara* GetUnitAtCursor(const CURSOR_MEMORY* cursor);
    void SetUnitCell(cChara* unit, int x, int y);
    bool PutChara(cChara* unit, int x, int y, int bNoSearch);
    void SearchFreeCell(int x, int y, int budget);
    bool MoveUnit(cChara* unit, int x, int y, const VECTOR_CLASS<int>* rangeGrid);
    void ClearUnitFromGrid(const cChara* unit);

    // Ranges of one unit from one cell; a cell outside the map leaves the
    // grid as it was.
    void CalcMoveRange(cChara* unit, int x, int y);
    void CalcAttackRange(cChara* unit, int x, int y);
    void CalcReach(cChara* unit, int x, int y, int bCentre);
    void CalcRegion(cChara* unit, int x, int y);
    void FillMoveCost(int x, int y, int budget);
    void FillMoveFlying(int x, int y, int budget);
    void FillAttackFromMove(int x, int y, int steps);
    void MarkNeighbours(int x, int y);
    void FillReach(int x, int y, int steps);
    void FillRegion(int x, int y);
    void FillRegionFlying(int x, int y);

    // The way of a unit toward a goal cell.
    bool CanReach(cChara* unit, int goalX, int goalY, int fromX, int fromY);
    int GetPathCost(cChara* unit, int goalX, int goalY, int fromX, int fromY, int* outX, int* outY);
    void ChooseDestination(cChara* unit, int x, int y, int goalX, int goalY);
    bool IsNextToGoal(int x, int y) const;
    void SearchGoalCost(int x, int y, int budget);
    void SearchGoalFlying(int x, int y, int budget);
    void SearchGoalToward(int x, int y, int budget);
    void SearchGoalFlyingNoLimit(int x, int y, int budget);
    void FillFromGoal(int x, int y, int budget);
    void FindNearestToStart(int x, int y, int budget);
    void ChooseDestCost(int x, int y, int budget);
    void ChooseDestFlying(int x, int y, int steps);

    // Start cells of the preparation.
    bool TakeBackPlacedUnit(cChara* unit);
    bool PlaceOnStartCell(int x, int y, cChara* unit);
    bool PlaceOnStartCellAtCursor(cChara* unit, const CURSOR_MEMORY* cursor);
    int FindPlacedLeader();
    // Whether any party or event ally stands on the board.
    bool HasPlacedFriend() const;
    void AttachEventsToUnits();

    // Unit tests and look-ups.
    bool IsUnitPlaced(const cChara* unit) const;
    bool IsUnitAlive(const cChara* unit) const;
    bool CanUnitAct(const cChara* unit) const;
    bool IsOpponentUnit(const cChara* unit, const cChara* other) const;
    bool IsUnitCellMarked(const cChara* unit, const VECTOR_CLASS<int>& grid) const;
    cChara* FindFirstLivingFriend();
    cChara* FindEnemyByCharaId(LIST_CLASS<cChara*>& list, int id);
    bool IsUnitGroupShown(const cChara* unit) const;

    // Event-page conditions and unit selection.
    bool CheckPageCondition(const cEventPage* page, const cEvent* event) const;
    cEventPage* FindActivePage(cEvent* event) const;
    bool SelectUnits(LIST_CLASS<cChara*>* list, cChara* unit, cEvent* event, int placeKind, int subject,
                     int positionGroup, int partyChara, int groupFlag, int group, int idFlag, int id);
    bool SelectFriends(const UNIT_FILTER& filter);
    bool SelectEnemies(const UNIT_FILTER& filter);
    bool SelectUnit(const UNIT_FILTER& filter, cChara* unit);
    bool IsUnitAtCell(const cChara* unit, const cEvent* event) const;
    bool IsUnitInCells(const cChara* unit, const VECTOR_CLASS<cPoint>& cells) const;

    // The frame (the _w32 file). bKeyToggles: D and S switch the HP bars and
    // the affinity marks in this frame.
    void DrawMap(int waitFlag, int bMarks, const VECTOR_CLASS<cPoint>* markCells, int bKeyToggles);
    void DrawMapFrame() { DrawMap(0, 0, nullptr, 1); }
    void DrawMapFrameWaiting(int waiting) { DrawMap(waiting, 0, nullptr, 1); }
    void DrawMapFrameMarked(int marked, const VECTOR_CLASS<cPoint>* cells) { DrawMap(0, marked, cells, 1); }
    void DrawTerrain();
    void DrawEventGraphics();
    void DrawUnits(int bKeyToggles);
    void DrawPictures(int waitFlag);
    void DrawMessages(int waitFlag);
    void DrawRangeOverlay(const VECTOR_CLASS<int>* moveGrid, const VECTOR_CLASS<int>* attackGrid);
    void DrawCellMarks(const VECTOR_CLASS<cPoint>* cells);
    void DrawLandInfo(const INPUT_CLASS* input);
    void DrawUnitCommandMenu();
    void DrawPreStageMenu();
    void DrawMapCommandMenu();
    void DrawSystemMenu();
    void DrawRulesWindow();
    // The battle forecast of the unit against the target on the land.
    void DrawUnitForecast(int y, cChara* unit, cChara* target, int land);
    void DrawCommonVariables(int x, int y, const VECTOR_CLASS<int>& values, int first, int rows);
    // The whole frames of the player's phases (MapMenus_w32.cpp).
    void DrawPreStageScreen(int bChoosing);
    void DrawCursorScreen(const VECTOR_CLASS<cPoint>* marks, const CURSOR_MEMORY* chosenCell);
    void DrawUnitSkillScreen(int sceneKind, const VECTOR_CLASS<cPoint>* marks, int y, int greyKind);
    // The party stock of the skill group beside the active unit's status.
    void DrawUnitStockScreen(int y);
    // A heal's target choice over the reach grid.
    void DrawHealTargetScreen();
    void DrawTwoChoiceScreen(int x, const char* text);
    void DrawMessageScreen(const char* text);
    void DrawRulesScreen();
    void DrawReachScreen();
    // The unit command menu over the map, and the aim of a battle: the
    // reach, the unit under the cursor and, in the automatic battle, the
    // forecast against it.
    void DrawUnitCommandScreen();
    void DrawBattleTargetScreen();
    void DrawMapMenuScreen();
    void DrawPartyStockScreen(int groups);
    void DrawSystemMenuScreen();
    void DrawTurnSkipScreen();
    void DrawCommonVariableScreen(int bEditing);

    // Whether the cell lies on the stage's map.
    bool IsOnMap(int x, int y) const;

private:
    void FillTables();
    void TakeOrRestoreBackups();
    void LeaveUnplayed();
    bool MatchesFilter(const UNIT_FILTER& filter, const cChara* unit) const;
    bool SelectFromList(LIST_CLASS<cChara*>& units, const UNIT_FILTER& filter);

    // Whether the mover of the fills may enter the cell: never an
    // impassable land nor a cell held by a living unit of the other side.
    bool CanMoverEnter(int x, int y);
    bool CanMoverStop(int x, int y);
    // The goal searches and the destination choice by their rules.
    void SearchGoal(int x, int y, int budget, bool bFlying);
    void KeepCheapestWay(int x, int y, int budget, bool bFlying);
    int CheapestWayCost(int x, int y, bool bFlying);
    void SearchReachDepthFirst(cChara* unit, int goalX, int goalY, int fromX, int fromY);
    bool IsDestinationFromExactCells(cChara* unit) const;
    void ChooseDest(int x, int y, int budget, bool bFlying);
};

// When the current step of the enemy action started (timeGetTime).
extern unsigned g_MapWait;
// The millisecond clock the enemy action's steps are timed by.
unsigned MapClockNow();
// The milliseconds from start to now as a signed distance, so that a wrap of
// the clock between the two reads as the short time it is.
int ClockDistance(unsigned now, unsigned start);

// One action of the attacker snapshot against the defender snapshot on the
// land, as the move AI estimates a battle: in the automatic battle with the
// equipped skill, else by the battle-AI entry, limited by kind (1 physical
// attacks, 2 magic attacks, 3 either). False when the attacker cannot act so.
bool BuildMapAction(cBattleAction* record, cBattleChara* attacker, cBattleChara* defender, int land,
                    const cBattleAI* aiEntry, int kind);

// Releases the surfaces of the map's image set and the stage background.
void ReleaseMapSurfaces();

// The map scene while scene 3 is one; null otherwise.
cMapScene* MapScene();

// The allies the event action that places an ally made during the stage.
extern LIST_CLASS<cFriend> g_EventAllies;
// The state on entering the stage, which a retry restores.
extern VECTOR_CLASS<cFriend> g_RosterBackup;
extern cSystem g_SystemBackup;

// The frame counters of the blinking overlays: range marks, cell marks and
// event graphics.
struct MAP_BLINK {
    int nRange = 0;
    int nCells = 0;
    int nEvent = 0;
};
extern MAP_BLINK g_MapBlink;
// The frame (0 or 1) a mark counter shows with frame factor f (frame rate /
// 60), advancing the counter: frame 0 up to 20 f, frame 1 above, anew at 40 f.
int StepMarkBlink(int* counter, double f);
// The same for the event graphics: 30 f and 60 f.
int StepEventBlink(int* counter, double f);

// Enemy units of the stage.
int PlaceUnit(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, int index, const cPutEnemy& putEnemy,
              int flag);
void PlaceStageEnemies(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, const VECTOR_CLASS<cPutEnemy>& list);
// extra: the group flag, the group number, the character-id flag and the
// character id of the placement.
int PlaceEnemy(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, int index, int enemy, int x, int y,
               const int (&extra)[4], const VECTOR_CLASS<cMoveAI>& moveAIs, int flag);
int PlaceEnemyCopy(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, int index, const cChara& unit, int flag);
