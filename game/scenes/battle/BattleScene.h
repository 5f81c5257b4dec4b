// The battle scene: one fight between two combatants. This header holds the
// scene's rule side: who acts when, what an action does, what the computer
// chooses, and the members those rules work on. It builds without the
// graphics layer, so the rules run natively; the scene's phases and its
// screen are added to the same class beside it.
#pragma once

#include <string>

#include "common/Cursor.h"
#include "game/Scene.h"
#include "game/scenes/battle/BattleAction.h"
#include "game/scenes/shared/BackScroll.h"
#include "model/HasSkill.h"

struct SCREEN_POS;

const int BATTLE_PHASE_COUNT = 16;

// Phases that other phases name.
enum BATTLE_PHASE {
    BPHASE_FADEIN = 0,
    BPHASE_TIME = 1,
    BPHASE_COMMAND = 2,
    BPHASE_ATTACK = 3,
    BPHASE_AUTO = 7,
    BPHASE_SKILLNAME = 8,
    BPHASE_EFFECT = 9,
    BPHASE_POPUP = 10,
    BPHASE_MESSAGES = 11,
    BPHASE_DEFEAT = 12,
    BPHASE_AFTER = 13,
    BPHASE_RESULT = 14,
    BPHASE_FADEOUT = 15,
};

// The effect animation of an action over its target.
class cBattleEffect {
public:
    cAnimPlayer m_Anim;        // animation 0 holds the effect's frames
    int m_nX = 0;              // top-left corner on the screen
    int m_nY = 0;
    int m_nSrcX = 0;           // the effect's row in its picture
    int m_nSrcY = 0;
    double m_dScale = 1.0;
    int m_nWidth = 64;
    int m_nHeight = 64;
    int m_nCellWidth = 64;     // -64 when the strip is built mirrored
    int m_nCellHeight = 64;
    int m_nPicture = 0;        // image table entry; 0 draws no effect
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dSpeedX = 0.0;
    double m_dSpeedY = 0.0;
    int m_nAnimNo = 0;
    int m_bMirror = 0;
    int m_nSound = 0;
    unsigned char m_byAlpha = 255;
    short m_sHue = 0;
    short m_sSaturation = 0;
    short m_sValue = 0;

    cBattleEffect();
    // The picture of effect graphic g: entries 53-60, 16 rows each; 0 for
    // a graphic no picture holds.
    static int PictureOf(int graphic);
};

// Texts shown one after the other.
class cMessageList {
public:
    VECTOR_CLASS<STRING_CLASS> m_Texts;
    int m_nIndex = 0;  // the text shown

    void AddText(const char* text) { m_Texts.push_back(STRING_CLASS(text)); }
    // True, with the index back at 0, once the last text has been passed.
    bool Next();
    void Clear();
    bool Empty() const { return m_Texts.empty(); }
};

class cBattleScene : public cScene {
public:
    // Plain functions rather than member pointers: the undefined-behaviour
    // checker of the native build misreads calls through member pointers of
    // a class with virtual operations.
    typedef int (*APPLY_FUNC)(cBattleScene* scene, cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    typedef void (*PHASE_FUNC)(cBattleScene* scene);

    PHASE_FUNC m_PhaseTable[BATTLE_PHASE_COUNT];
    LIST_WINDOW m_ListRows;               // of the skill or stock list, at most 10
    BACK_SCROLL m_BackScroll;
    cBattleChara m_First;                 // left, side 0
    cBattleChara m_Second;                // right, side 1
    cBattleChara* m_lpAttacker = nullptr; // the attacking side ("突撃側")
    cBattleChara* m_lpDefender = nullptr; // the intercepting side ("迎撃側")
    cBattleChara* m_lpActing = nullptr;   // whose turn it is
    cBattleChara* m_lpOpponent = nullptr;
    int m_nTime = 0;
    int m_nTotalTime = 0;
    int m_bFirstActs = 0;                 // the first combatant is the one to act
    int m_nLand = 0;
    // The command being carried out.
    int m_nCmdKind = CMDKIND_ATTACK;
    int m_bQuick = 0;                     // the skill list was opened as the Quick list
    int m_nSkillGroup = 0;
    int m_nSkill = 0;
    cAcqSkill* m_lpAcqEntry = nullptr;    // the actor's slot entry of the skill
    cHasSkill* m_lpStockEntry = nullptr;  // the party stock entry of the skill
    VECTOR_CLASS<cAcqSkill>* m_lpSlotList = nullptr;  // the list the skill list shows
    VECTOR_CLASS<cHasSkill>* m_lpStockList = nullptr; // the list the stock list shows
    cBattleAction m_Action;
    cBattleEffect m_Effect;
    cMessageList m_StatusMsg;             // shown above the target after an action
    cMessageList m_ResultMsg;             // shown at the end
    APPLY_FUNC m_ApplyTable[ACTION_KIND_COUNT];
    int m_bMatchOver = 0;
    // Phase work.
    int m_nCounter = 0;                   // frames counted by the current phase
    int m_bSoundDone = 0;                 // the phase's sound has been played
    int m_nListScene = 0;                 // the SKILLSCENE the open list stands for
    int m_nGroupsShown = 0;               // groups the open list can show
    int m_bPicturesMissing = 0;           // the battle pictures failed to load
    int m_nEffectStripX = 0;              // where the current effect cell lies in the work surface

    cBattleScene();
    ~cBattleScene() override;
    cBattleScene(const cBattleScene&) = delete;
    cBattleScene& operator=(const cBattleScene&) = delete;

    // Turns and actions.
    void BeginTurn(cBattleChara* combatant);
    void PrepareAction();
    void BeginTargetChoice(int skill, cAcqSkill* slotEntry, cHasSkill* stockEntry);
    void RefuseList();
    void OpenListAt(int row);
    void SwitchGroupOnC();
    void MoveListCursor(int count, const SCREEN_POS& pos);
    bool ConfirmTarget();
    void BackToCommands();
    void ExecuteAction();
    void ExecuteAttack(cBattleChara* actor, cBattleChara* target);
    void ExecuteSkill(cBattleChara* actor, const cSkill& skill, cBattleChara* other);
    // Apply handlers by effect kind: 1 when the action took effect, 0 when
    // it missed.
    int ApplyDamage(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyValue(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyGuard(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyTime(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    int ApplyLand(cBattleChara* actor, const cSkill& skill, cBattleChara* target);
    void AddParamMessage(cBattleChara* combatant, int param, int change);
    void LoadBackground();

    // The scene's frame.
    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;
    // Set-up of the combatants, sides and times: the part of Init that
    // needs no display.
    void PrepareBattle();
    bool IsQuitPressed();
    void PhaseTime();
    void PhaseCommand();
    void PhaseAttackTarget();
    void PhaseSkillList();
    void PhaseStockList();
    void PhaseAutoChoice();
    void PhaseSkillName();
    void PhaseEffect();
    void PhasePopup();
    void PhaseMessages();
    void PhaseDefeat();
    void PhaseAfterAction();
    void PhaseResult();
    // The buttons pressed this frame.
    int Pressed(int button) const;

    // Results and arena rounds.
    void BuildResult(cMessageList& result);
    void RecoverAfterBattle(cBattleChara& combatant);
    void QuitArena();
    // After the last result message: write back and choose the next scene.
    void EndBattle();
    void AddGains(cMessageList& result, int opponentDefeated);
    void AddLevelUp(cMessageList& result);

    // Sprites and effects.
    void StartAction(cBattleChara* actor, int kind, int group, int skill, cBattleChara* opponent);
    bool StepEffect();
    void SetEffectColour(short hue, short saturation, short value, unsigned char alpha);
    void PlayActionSound();
    bool DrawPopups();

    // The screen.
    void Draw();
    void DrawLandInfo();
    void DrawForecast();
    void DrawCommandList();
    void DrawTimeGauge(int x, int y);
    void DrawMessage(const cMessageList& list);
    void DrawResultMessage(const cMessageList& list);
    void DrawArenaMarks();
    void DrawSkillName();
    void DrawCursorIcon();
    void DrawTargetCursor();
    void DrawListScreen();
    void DrawStockScreen();
    void PlaceTargetCursor(CURSOR_MEMORY* cursor, cBattleChara* actor, int kind, int group, int skill,
                           cBattleChara* opponent);
    // The forecast window's text.
    STRING_CLASS ForecastText() const;
    // Where the combatants and the land information stand this battle.
    int Lowered() const;

    // Battle time: 0 nobody acts, 1 the first combatant, 2 the second, 3 time is over.
    int NextActor();
    int AdvanceTime();
    void RebuildActionTimes(int removeCurrent);
    void ShiftTime(int n, cBattleChara* combatant);

    // The computer's choice.
    void ChooseAutoAction(cBattleChara* self, cBattleChara* opponent);
    int ChooseAiAction(cBattleChara* self, cBattleChara* opponent, int quick);
    int CheckAiConditions(cBattleChara* self, const VECTOR_CLASS<cBattleAICond>& conditions, cBattleChara* opponent);
    int CanUseSlotSkill(const cBattleChara* combatant, const cAcqSkill* entry, int quick) const;
    int CanUseStockSkill(const cBattleChara* combatant, const cHasSkill* item) const;

private:
    void FillPhaseTable();
    void FinishFadeIn();
    void FinishFadeOut();
    void ComposeEffectStrip();
    void DrawEffectCell(int cell, int x, int y);
    void ApplyValueChange(cBattleChara* target, int value);
    int RollMiss(cBattleChara* target);
    void PaySkill(cBattleChara* actor, const cSkill& skill);
    cBattleChara* Opposite(const cBattleChara* combatant);
    void SetChoice(int cmdKind, int group, int skill, cAcqSkill* entry);
};

// The battle scene while one exists, else null.
extern cBattleScene* g_lpBattleScene;
// Set when the attacking side acts and cleared by the next time query that
// finds it not acting; kept by the process from one battle to the next.
extern int g_bAttackerActedLatch;

// Lays out the predicted action times of both combatants from time start
// on, and the battle's total time into *total.
void BuildActionTimes(cBattleChara* attacker, cBattleChara* defender, int start, int* total, int land,
                      int removeCurrent, int resetValues);
// Drops the combatant's pending action times, and with removeCurrent the
// last one done at time t.
void PruneActionTimes(cBattleChara* combatant, int t, int removeCurrent);
// Command kind 1 or 2 with a skill the Quick list offers.
int IsQuickSkill(int cmdKind, int group, int skill);

// A message text of the battle (at most 1023 bytes).
std::string BattleFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends the text and spaces up to width characters (a Shift-JIS pair
// counts one); a longer text is not cut.
void AppendPadded(STRING_CLASS& out, const char* text, int width);
// 1 + the line feeds of the text.
int CountTextLines(const STRING_CLASS& text);

// One of the two windows of the battle forecast.
struct FORECAST_WINDOW {
    int nX = 0;
    int nWidth = 0;
    int nLines = 0;                      // the height in 16-pixel lines
    STRING_CLASS strHp;                  // empty while HP is not shown
    int bSkill = 0;                      // the skill and its forecast lines are drawn
    VECTOR_CLASS<STRING_CLASS> Items;    // the forecast lines drawn, in order
};
// The window of side 0 or 1: action is the side's action record, null
// when nothing is equipped.
FORECAST_WINDOW LayoutForecastWindow(const cBattleChara& combatant, int side, const cBattleAction* action);
// The forecast windows of both sides with their top at y; buildTimes lays
// out both action-time lists afresh from time 0 first.
void DrawBattleForecast(int y, cBattleChara* first, cBattleChara* second, int land, int buildTimes);
// The forecast's windows are drawn (the nothing-drawn cases aside).
bool IsForecastShown();

// The screen the battle draws on; none in the native build.
struct SD* BattleScreen();
// One 16 x 32 cell of the damage digits' strip at (x, y).
void DrawPopupCell(struct SD* target, int stripX, int x, int y);
// The battle's pictures and the sound buffers its scene holds.
void ReleaseBattlePictures();
// The cursor sound of a vertical menu move.
void PlayBattleCursorSE(const unsigned short* dir);
// The digit strip of a prepared popup, composed once into the work surface.
void ComposePopupStrip(const cDamagePopup& popup);
