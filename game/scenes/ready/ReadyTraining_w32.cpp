// The preparation scene's training phase: choosing the two entrants, the
// land and the wins, looking at skills, and the battle it starts.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/Cursor.h"
#include "common/Platform.h"
#include "common/Utility.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/CharaView.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/ready/ReadyMarks.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/ready/ReadyTraining.h"
#include "model/Arena.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ParamInfo.h"
#include "model/PtVal.h"
#include "model/System.h"

namespace {

// Sub-states of the training phase, held in m_nSubState. The three list states also record where a
// candidate came from: CandidateList returns them, and the candidate menu goes back to that state
// on Back or cancel.
enum TRAINING_STEP {
    TRAIN_START = 0,
    TRAIN_MENU = 1,
    TRAIN_EDIT = 2,
    TRAIN_KIND = 3,
    TRAIN_ARENAS = 4,
    TRAIN_MEMBERS = 5,
    TRAIN_ENEMIES = 6,
    TRAIN_CANDIDATE = 7,
    TRAIN_SKILLS = 8,
    TRAIN_FADE_OUT = 10,
    TRAIN_FADE_IN = 11,
    TRAIN_MESSAGE = 12,
};

// Indices into g_System.m_Text. AddLine drops a whole line when its term's text is empty.
enum {
    TERM_NEED_LEVEL = 24,
    TERM_RULES = 25,
    TERM_ARENA_LEVEL = 26,
    TERM_REVIVALS = 27,
    TERM_LAND = 28,
    TERM_WINS = 29,
    TERM_REWARD = 30,
    TERM_LEVEL_SHORT = 31,
    TERM_ENEMY_REFUSED = 32,
    TERM_RANDOM = 33,
    TERM_SAME_CHARA = 34,
};
// Index into g_System.m_ParamInfo. Its name labels the level reward, and its m_bShow decides
// whether the arena list prints the first entrant's arena level.
const int PARAM_ARENA_LEVEL = 12;
// Origin shared by the training command menu and the entry kind menu. Both use 16-pixel rows below
// it.
const int kMenuX = g_ReadyMatchMenuPos.x;
const int kMenuY = g_ReadyMatchMenuPos.y;
// The match set-up's windows: the arena list, its rules, its reward and the
// enemy list.
const SCREEN_POS& kArenaList = g_ReadyMatchWindowPos[0];
const SCREEN_POS& kRules = g_ReadyMatchWindowPos[1];
const SCREEN_POS& kReward = g_ReadyMatchWindowPos[2];
const SCREEN_POS& kEnemyList = g_ReadyMatchWindowPos[3];
// Fixed origin of the candidate menu (entry, skills, back).
const int kCandidateX = 272;
const int kCandidateY = 300;
// Most rows shown at once in the arena, enemy and skill lists. Shorter lists show only their own
// count.
const int kListRows = 10;

SD* Back() { return &g_BackBufferSD; }
const STRING_CLASS& Term(int n) { return g_System.m_Text.At(n); }
TRAINING_STATE& State() { return g_TrainingState; }
// Training choices kept in the party. Per entrant slot it holds the kind and list position.
// m_nMenuPos holds the chosen land index and m_nShownValue the wins count.
cTraining& Remembered() { return g_Party.m_Training; }
// Layout code multiplies this count by 16 pixels per character.
int Chars(const STRING_CLASS& text) { return CountMessageChars(text.c_str()); }

// Draws the ready arrow at the cursor on top of the cursor stack.
void Arrow() { DrawReadyIconAt(64, g_Cursor.m_lpTop); }

void DrawStatus(const cChara* chara)
{
    // A null entrant or a record with class 0 (an empty slot) draws no status window.
    if (chara && chara->m_nClass != 0) chara->DrawStatusWindow(Back(), g_ReadyStatusPos.x, g_ReadyStatusPos.y, 0);
}

// Returns the random term when the choice is outside the list or names a negative land. With two
// lands, choice 5 shows the random term. If lands[1] is 3, choice 1 shows land 3's name.
const char* LandText(const VECTOR_CLASS<int>& lands, int choice)
{
    const int land = choice >= 0 && choice < lands.Count() ? lands[choice] : -1;
    return land < 0 ? Term(TERM_RANDOM).c_str() : g_LandList.At(land).m_strName.c_str();
}

// The list the candidate came from.
int CandidateList(const TRAINING_ENTRANT& candidate)
{
    // An arena candidate also has lpEnemy set (see TrainingArenaList), so lpArena must be tested
    // first, or arena picks would be taken for plain enemies.
    if (candidate.lpArena) return TRAIN_ARENAS;
    return candidate.lpFriend ? TRAIN_MEMBERS : TRAIN_ENEMIES;
}

// Removes at most one trailing newline, so the text ends on its last filled line.
std::string TrimmedLastLine(std::string text)
{
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Appends one formatted line unless the term's text is empty. vsnprintf cuts the line at 511
// characters.
void AddLine(std::string& text, int term, const char* format, ...)
{
    if (Term(term).empty()) return;
    va_list args;
    va_start(args, format);
    char line[512];
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

// Z takes the candidate under the cursor (an empty record is refused), X
// goes back to the entry kinds; true when the frame's input was handled.
bool TakeCandidateInput(cReadyScene& scene, const INPUT_CLASS& input, const cChara& candidate)
{
    if (input.m_wButton & BUTTON_DECIDE) {
        if (candidate.m_nClass != 0) {
            PlaySE(SE_DECIDE);
            // Saves the list cursor under a fresh one for the candidate menu. On entry, that menu
            // reads this saved cursor as GetMemory(1) to remember the list position.
            g_Cursor.Push(0);
            scene.m_nSubState = TRAIN_CANDIDATE;
        } else {
            PlaySE(SE_REFUSE);
        }
        return true;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        // Returns to the kind menu's cursor that was saved when the list opened.
        g_Cursor.Pop(1);
        scene.m_nSubState = TRAIN_KIND;
        return true;
    }
    return false;
}

}  // namespace

// Sizes the window to its widest row. The land row needs its name plus the chosen land text; the
// wins row needs its name plus room for the number. Example: a 3-character land name with
// 4-character land text gives (3+4)*16+32 = 144 pixels. A 4-character wins name gives 4*16+48 =
// 112.
void DrawTrainingMenu(SD* surface, const VECTOR_CLASS<int>& lands, const cArena* arena)
{
    const VECTOR_CLASS<cCmd>& menu = g_System.m_TrainCmd;
    const cTraining& training = Remembered();
    const char* landText = LandText(lands, training.m_nMenuPos);
    // Checking Count first keeps a short command list from being indexed past its end.
    const bool landOn = menu.Count() > TRAINCMD_LAND && menu[TRAINCMD_LAND].m_bEnable;
    const bool winsOn = menu.Count() > TRAINCMD_WINS && menu[TRAINCMD_WINS].m_bEnable;
    int w = cCmd::GetMaxWidth(menu, 16);
    if (landOn) w = std::max(w, (Chars(menu[TRAINCMD_LAND].m_strName) + CountMessageChars(landText)) * 16 + 32);
    if (winsOn) w = std::max(w, Chars(menu[TRAINCMD_WINS].m_strName) * 16 + 48);
    g_Fonts[FONT_TEXT].DrawWindow(surface, kMenuX, kMenuY, w, cCmd::GetCmdCount(menu) * 16);
    DrawCmdList(surface, kMenuX, kMenuY, menu, 0, 0, 0);
    // Values print in blue while the second entrant is an arena.
    Font& font = g_Fonts[arena ? FONT_TEXT_BLUE : FONT_TEXT];
    if (landOn)
        font.Printf(surface, kMenuX + Chars(menu[TRAINCMD_LAND].m_strName) * 16 + 16,
                    kMenuY + cCmd::GetCursorPos(TRAINCMD_LAND, menu) * 16, " %s", landText);
    if (winsOn) {
        const int x = kMenuX + Chars(menu[TRAINCMD_WINS].m_strName) * 16 + 16;
        const int y = kMenuY + cCmd::GetCursorPos(TRAINCMD_WINS, menu) * 16;
        // Zero wins prints a dash in place of a number.
        if (training.m_nShownValue == 0) font.Printf(surface, x, y, " -");
        else font.Printf(surface, x, y, " %d", training.m_nShownValue);
    }
}

// Centres each name on its picture: x = centre - chars*8, which is half of chars*16. A 5-character
// first name starts at 132-40 = 92. An arena's name takes the second entrant's place.
void DrawVersusPanel(SD* surface, const cChara* first, const cChara* second, const cArena* arena)
{
    Font& font = g_Fonts[FONT_TEXT];
    if (first) {
        first->DrawClassPicture(surface, 100, 64, 0, 1);
        font.DrawTextWindowRect(surface, 132 - Chars(first->m_strName) * 8, 168, 0, 0, first->m_strName.c_str(), 0);
    }
    if (second) second->DrawClassPicture(surface, 444, 64, 0, 0);
    if (arena) {
        const STRING_CLASS& name = arena->m_strName;
        int x = 508 - Chars(name) * 8;
        if (first && !first->m_bEnemy) {
            const bool cleared = IsArenaCleared(*first, arena) != 0;
            // A cleared arena shifts left by 16 pixels and widens its window by one character, so
            // the clear mark fits in front of the name.
            if (cleared) x -= 16;
            font.DrawTextWindowRect(surface, x, 168, (Chars(name) + (cleared ? 1 : 0)) * 16, 16, "", 0);
            if (cleared) DrawIcon16(surface, x, 168, g_System.m_nClearMark);
            font.Draw(surface, cleared ? x + 16 : x, 168, name.c_str());
        } else {
            font.DrawTextWindowRect(surface, x, 168, 0, 0, name.c_str(), 0);
        }
    } else if (second) {
        font.DrawTextWindowRect(surface, 508 - Chars(second->m_strName) * 8, 168, 0, 0, second->m_strName.c_str(), 0);
    }
}

void DrawEntryKindMenu(SD* surface, const VECTOR_CLASS<cCmd>& list) { DrawCmdList(surface, kMenuX, kMenuY, list, 1, 0, 0); }

// Draws rows from the first visible index and stops at the end of the list when fewer than the
// given rows remain.
void DrawTrainingEnemyList(SD* surface, int x, int y, int first, int rows, const VECTOR_CLASS<cEnemy>& enemies)
{
    g_Fonts[FONT_TEXT].DrawWindow(surface, x, y, 256, rows * 16);
    for (int i = 0; i < rows && first + i < enemies.Count(); ++i)
        g_Fonts[FONT_TEXT].Draw(surface, x + 16, y + 16 * i, enemies[first + i].m_strName.c_str());
}

void DrawArenaList(SD* surface, int x, int y, int first, int rows, const VECTOR_CLASS<const cArena*>& arenas,
                   const cChara* entrant)
{
    g_Fonts[FONT_TEXT].DrawWindow(surface, x, y, 272, rows * 16);
    for (int i = 0; i < rows && first + i < arenas.Count(); ++i) {
        const cArena& arena = *arenas[first + i];
        const int ly = y + 16 * i;
        // Every row has three cases. An enemy entrant sees the refusal term on every row. An
        // enterable arena shows an optional clear mark and its name. Any other arena shows the
        // level term and the level it needs.
        if (entrant && entrant->m_bEnemy) {
            g_Fonts[FONT_TEXT_BLUE].Draw(surface, x + 32, ly, Term(TERM_ENEMY_REFUSED).c_str());
        } else if (CanEnterArena(entrant, arena)) {
            if (IsArenaCleared(*entrant, &arena)) DrawIcon16(surface, x + 16, ly, g_System.m_nClearMark);
            g_Fonts[FONT_TEXT].Draw(surface, x + 32, ly, arena.m_strName.c_str());
        } else {
            g_Fonts[FONT_TEXT_BLUE].Printf(surface, x + 32, ly, "%s %d", Term(TERM_NEED_LEVEL).c_str(),
                                           arena.m_nNeedLevel);
        }
    }
}

void DrawArenaRules(SD* surface, int x, int y, const cArena& arena, const cChara* entrant)
{
    // Nothing is drawn for an arena the entrant cannot enter.
    if (!CanEnterArena(entrant, arena)) return;
    std::string text;
    AddLine(text, TERM_RULES, "%s\n", Term(TERM_RULES).c_str());
    AddLine(text, TERM_ARENA_LEVEL, "%s %d\n", Term(TERM_ARENA_LEVEL).c_str(), arena.m_nNeedLevel);
    // The revivals line appears only when the arena allows at least one revival.
    if (arena.m_nRevive > 0) AddLine(text, TERM_REVIVALS, "%s %d\n", Term(TERM_REVIVALS).c_str(), arena.m_nRevive);
    AddLine(text, TERM_LAND, "%s %s\n", Term(TERM_LAND).c_str(), g_LandList.At(arena.m_nLand).m_strName.c_str());
    AddLine(text, TERM_WINS, "%s %d\n", Term(TERM_WINS).c_str(), arena.m_nNeedWins);
    g_Fonts[FONT_TEXT].DrawTextWindowAuto(surface, x, y, TrimmedLastLine(text).c_str());
}

void DrawArenaReward(SD* surface, int x, int y, const cArena& arena, const cChara* entrant)
{
    if (!CanEnterArena(entrant, arena)) return;
    // Money comes from the arena enemy's party variable, and the reward from the arena's own
    // variable.
    const cEnemy& enemy = g_EnemyList.At(arena.m_nEnemy);
    const int cleared = IsArenaCleared(*entrant, &arena);
    const int money = ArenaShare(g_System.m_bArenaMoney, enemy.m_nPartyVarAmount, cleared,
                                 g_System.m_nArenaRepeatMoney, arena.m_nRevive);
    // After a clear, the reward and level gain are scaled by the system's repeat rates through
    // PercentRound.
    const int reward = cleared ? PercentRound(arena.m_nRewardValue, g_System.m_nArenaRepeatReward) : arena.m_nRewardValue;
    const int level = cleared ? PercentRound(arena.m_nGainLevel, g_System.m_nArenaRepeatLevel) : arena.m_nGainLevel;
    // The whole window is skipped when all three gains are zero. Below, each line appears only
    // when its gain is positive.
    if (money == 0 && reward == 0 && level == 0) return;
    const auto var = [](int n) -> const cPtVal& { return g_Database.m_PtValList.At(n); };
    std::string text;
    AddLine(text, TERM_REWARD, "%s\n", Term(TERM_REWARD).c_str());
    std::string line;
    if (money > 0) {
        FormatString(line, "%s+%d%s\n", var(enemy.m_nPartyVar).m_sName.c_str(), money,
                     var(enemy.m_nPartyVar).m_sUnit.c_str());
        text += line;
    }
    if (reward > 0) {
        FormatString(line, "%s+%d%s\n", var(arena.m_nRewardVar).m_sName.c_str(), reward,
                     var(arena.m_nRewardVar).m_sUnit.c_str());
        text += line;
    }
    if (level > 0) {
        FormatString(line, "%s+%d\n", g_System.m_ParamInfo.At(PARAM_ARENA_LEVEL).m_Name.c_str(), level);
        text += line;
    }
    g_Fonts[FONT_TEXT].DrawTextWindowAuto(surface, x, y, TrimmedLastLine(text).c_str());
}

// Rules and reward show only when the second entrant is an arena, and are judged against the first
// entrant.
void cReadyScene::DrawTrainingScreen()
{
    const TRAINING_STATE& state = State();
    const cArena* arena = state.Entry[1].lpArena;
    DrawMenuScreen(0, 0);
    DrawTrainingMenu(Back(), state.Lands, arena);
    DrawVersusPanel(Back(), state.Entry[0].lpChara, state.Entry[1].lpChara, arena);
    if (arena) {
        DrawArenaRules(Back(), kRules.x, kRules.y, *arena, state.Entry[0].lpChara);
        DrawArenaReward(Back(), kReward.x, kReward.y, *arena, state.Entry[0].lpChara);
    }
}

void cReadyScene::TrainingMessage(int term)
{
    // Pushes a cursor and remembers the current sub-state. TRAIN_MESSAGE pops that cursor and
    // returns to the remembered sub-state when Z is pressed.
    g_Cursor.Push(0);
    PlaySE(SE_REFUSE);
    m_MessageText = Term(term);
    m_nMessageReturn = m_nSubState;
    m_nSubState = TRAIN_MESSAGE;
}

namespace {

// While the training phase draws, a character's status window shows its
// arena text in place of its description.
struct TrainingStatusText {
    TrainingStatusText() { g_bTrainingStatusText = 1; }
    ~TrainingStatusText() { g_bTrainingStatusText = 0; }
};

}  // namespace

void cReadyScene::TrainingPhase()
{
    // Holding the flag for the scope clears it again on every return path out of the switch.
    const TrainingStatusText arenaText;
    switch (m_nSubState) {
    case TRAIN_START: TrainingEntry(); return;
    case TRAIN_MENU: TrainingMenu(); return;
    case TRAIN_EDIT: TrainingEditValue(); return;
    case TRAIN_KIND: TrainingKindMenu(); return;
    case TRAIN_ARENAS: TrainingArenaList(); return;
    case TRAIN_MEMBERS: TrainingMemberGrid(); return;
    case TRAIN_ENEMIES: TrainingEnemyList(); return;
    case TRAIN_CANDIDATE: TrainingCandidateMenu(); return;
    case TRAIN_SKILLS: TrainingSkills(); return;
    // Redraws the menu each frame until FadeOutStep reports the fade is done. Then it hands over
    // to the next scene and keeps this one. The sub-state is set to TRAIN_FADE_IN first, so the
    // phase resumes there when the scene comes back.
    case TRAIN_FADE_OUT:
        DrawTrainingScreen();
        Arrow();
        if (!FadeOutStep(g_SceneManager.FadeSpeed())) return;
        m_nSubState = TRAIN_FADE_IN;
        g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
        g_SceneManager.m_bKeepScenes = 1;
        g_SceneManager.m_nPrevScene = SCENE_READY;
        // The cursor stack is saved here so TRAIN_FADE_IN can restore it.
        State().SavedCursor = g_Cursor;
        return;
    case TRAIN_FADE_IN:
        // Restores the saved cursor stack and requests the scene music on each frame of the
        // fade-in. Control returns to the menu only when FadeInStep finishes.
        g_Cursor = State().SavedCursor;
        g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(1), (uint8_t)g_System.m_BgmLoop.At(1), BGM_KIND_WORLDMAP);
        DrawTrainingScreen();
        Arrow();
        if (FadeInStep(g_SceneManager.FadeSpeed())) m_nSubState = TRAIN_MENU;
        return;
    case TRAIN_MESSAGE:
        // Only Z closes the message. It pops the cursor pushed by TrainingMessage.
        if (g_Input.At(0).m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
            g_Cursor.Pop(1);
            m_nSubState = m_nMessageReturn;
            return;
        }
        DrawMenuScreen(0, 0);
        g_Fonts[FONT_TEXT].PrintfWindow(Back(), SCREEN_CENTER, SCREEN_CENTER, 0, 0, "%s", m_MessageText.c_str());
        return;
    default: return;
    }
}

void cReadyScene::TrainingEntry()
{
    TRAINING_STATE& state = State();
    *g_Cursor.m_lpTop = CURSOR_MEMORY();
    for (TRAINING_ENTRANT& entrant : state.Entry) entrant = TRAINING_ENTRANT();
    state.Candidate = TRAINING_ENTRANT();
    const bool all = TrainingOpensAll();
    BuildTrainingEnemies(state.Enemies, all);
    BuildOpenArenas(state.Arenas, state.ArenaEnemies, all);
    BuildLandCandidates(state.Lands);
    ResolveTrainingEntries(state, Remembered(), g_Roster);
    m_nFirstRow = 0;
    // Cached here for the skill notes drawn in TrainingSkills.
    state.nShownGroups = CountSkillGroupsInScene(SKILLSCENE_UNLABELLED);
    m_nSubState = TRAIN_MENU;
}

void cReadyScene::TrainingMenu()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    cTraining& training = Remembered();
    const VECTOR_CLASS<cCmd>& menu = g_System.m_TrainCmd;
    g_Cursor.MoveGrid(&input.m_wDir, kMenuX, kMenuY, 0, 16, 1, cCmd::GetCmdCount(menu));
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        // Maps the cursor row to a command number.
        const int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, menu);
        switch (command) {
        case TRAINCMD_START: {
            const TRAINING_ENTRANT& a = state.Entry[0];
            const TRAINING_ENTRANT& b = state.Entry[1];
            // Both entrants must be chosen.
            if (!a.lpChara || !b.lpChara) {
                PlaySE(SE_REFUSE);
                return;
            }
            // The checks run in this order: enemy in an arena, then level too low, then the same
            // character twice. Only the first failure's message is shown.
            if (b.lpArena && a.lpChara->m_bEnemy) return TrainingMessage(TERM_ENEMY_REFUSED);
            if (b.lpArena && a.lpChara->m_nArenaLevel < b.lpArena->m_nNeedLevel)
                return TrainingMessage(TERM_LEVEL_SHORT);
            if (a.lpChara == b.lpChara) return TrainingMessage(TERM_SAME_CHARA);
            PlaySE(SE_DECIDE);
            // A random 0 or 1 for the battle set-up.
            const int side = rand() % 2;
            const int choice = training.m_nMenuPos;
            const int wins = training.m_nShownValue;
            cArenaBattle& battle = g_ArenaBattle;
            // Chooses the set-up from which entrants are party members. An entrant without
            // lpFriend uses lpEnemy. This covers an arena, whose enemy was stored in lpEnemy.
            if (a.lpFriend && b.lpFriend)
                battle.SetupFriendVsFriend(a.lpFriend, b.lpFriend, b.lpArena, &state.Lands, choice, wins, side);
            else if (a.lpFriend)
                battle.SetupFriendVsEnemy(a.lpFriend, b.lpEnemy, b.lpArena, &state.Lands, choice, wins, side);
            else if (b.lpFriend)
                battle.SetupEnemyVsFriend(a.lpEnemy, b.lpFriend, b.lpArena, &state.Lands, choice, wins, side);
            else
                battle.SetupEnemyVsEnemy(a.lpEnemy, b.lpEnemy, b.lpArena, &state.Lands, choice, wins, side);
            // Only arms the scene change; TRAIN_FADE_OUT carries it out.
            m_nSubState = TRAIN_FADE_OUT;
            g_SceneManager.m_nNextScene = SCENE_BATTLE;
            return;
        }
        case TRAINCMD_ENTRY1:
        case TRAINCMD_ENTRY2:
            PlaySE(SE_DECIDE);
            // The entrant slot being chosen, counted from TRAINCMD_ENTRY1.
            state.nEntry = command - TRAINCMD_ENTRY1;
            state.KindMenu = EntryKindMenu(state.nEntry);
            g_Cursor.Push(0);
            m_nSubState = TRAIN_KIND;
            return;
        case TRAINCMD_LAND:
        case TRAINCMD_WINS:
            PlaySE(SE_DECIDE);
            state.nEditedCommand = command;
            // The land range runs from 0 to the last land and stays at 0 for an empty list. For
            // example, four lands allow 0 to 3. Wins run from 0 to TRAINING_MAX_WINS. The old
            // value is kept so cancel can restore it.
            if (command == TRAINCMD_LAND) {
                state.lpEdited = &training.m_nMenuPos;
                state.nEditedMin = 0;
                state.nEditedMax = std::max(state.Lands.Count() - 1, 0);
            } else {
                state.lpEdited = &training.m_nShownValue;
                state.nEditedMin = 0;
                state.nEditedMax = TRAINING_MAX_WINS;
            }
            state.nEditedBefore = *state.lpEdited;
            g_Cursor.Push(0);
            m_nSubState = TRAIN_EDIT;
            return;
        case TRAINCMD_END:
            PlaySE(SE_DECIDE);
            ReturnToMainMenu();
            return;
        default: return;
        }
    }
    // X leaves the training phase just as the end command does.
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        ReturnToMainMenu();
        return;
    }
    DrawTrainingScreen();
    Arrow();
}

void cReadyScene::TrainingEditValue()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    // Up adds 1 and down subtracts 1 through AddWrap, within the edited range.
    if (input.m_wDir & DIR_UP) AddWrap(state.lpEdited, 1, state.nEditedMin, state.nEditedMax);
    if (input.m_wDir & DIR_DOWN) AddWrap(state.lpEdited, -1, state.nEditedMin, state.nEditedMax);
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & (BUTTON_DECIDE | BUTTON_CANCEL)) {
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
        } else {
            PlaySE(SE_CANCEL);
            *state.lpEdited = state.nEditedBefore;
        }
        g_Cursor.Pop(1);
        m_nSubState = TRAIN_MENU;
        return;
    }
    DrawTrainingScreen();
    // Memory 1 is the menu cursor under the pushed one. The second icon sits just after the
    // command name, at the same x where DrawTrainingMenu prints the value.
    const CURSOR_MEMORY* row = g_Cursor.GetMemory(1);
    DrawReadyIconAt(80, row);
    if (row) {
        const int chars = Chars(g_System.m_TrainCmd.At(state.nEditedCommand).m_strName);
        DrawReadyIcon(64, row->nPixelX + chars * 16 + 16, row->nPixelY);
    }
}

void cReadyScene::TrainingKindMenu()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    const cTraining& training = Remembered();
    // The remembered kind and position for this slot let a reopened list start where the last
    // choice was.
    const int kind = training.m_nEntryKind[state.nEntry];
    const int index = training.m_nEntryPos[state.nEntry];
    const TRAINING_ENTRANT& entry = state.Entry[state.nEntry];
    g_Cursor.MoveGrid(&input.m_wDir, kMenuX, kMenuY, 0, 16, 1, cCmd::GetCmdCount(state.KindMenu));
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        const int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, state.KindMenu);
        switch (command) {
        case KINDCMD_ARENA:
        case KINDCMD_ENEMY: {
            const bool arenas = command == KINDCMD_ARENA;
            const int count = arenas ? state.Arenas.Count() : state.Enemies.Count();
            // An empty list is refused.
            if (count == 0) {
                PlaySE(SE_REFUSE);
                return;
            }
            PlaySE(SE_DECIDE);
            g_Cursor.Push(0);
            const int own = arenas ? TRAINKIND_ARENA : TRAINKIND_ENEMY;
            // The remembered row is reused only when it is of this kind and still within the list.
            // A remembered arena row 7 with only 5 arenas starts at 0. The first visible row is
            // set to it so it shows at the top.
            g_Cursor.m_lpTop->nY = kind == own && index < count ? index : 0;
            m_nFirstRow = g_Cursor.m_lpTop->nY;
            m_nSubState = arenas ? TRAIN_ARENAS : TRAIN_ENEMIES;
            return;
        }
        case KINDCMD_MEMBER:
            PlaySE(SE_DECIDE);
            g_Cursor.Push(0);
            // Restores the grid cell only when the slot last held a party member.
            if (kind == TRAINKIND_MEMBER) SetGridCell(*g_Cursor.m_lpTop, index);
            m_nSubState = TRAIN_MEMBERS;
            return;
        case KINDCMD_SKILL:
            // Skills need a chosen entrant and a group shown in this scene.
            if (!entry.lpChara) {
                PlaySE(SE_REFUSE);
                return;
            }
            FindFirstSkillGroup(m_nSkillGroup, SKILLSCENE_UNLABELLED, *entry.lpChara);
            if (!IsSkillGroupShown(m_nSkillGroup, SKILLSCENE_UNLABELLED)) {
                PlaySE(SE_REFUSE);
                return;
            }
            state.bReserveView = 0;
            PlaySE(SE_DECIDE);
            // TrainingSkills reads the candidate, so the current entrant is copied there. The flag
            // makes cancel return to this menu.
            state.Candidate = entry;
            state.bSkillsFromKindMenu = 1;
            m_nSecondFirstRow = 0;
            g_Cursor.Push(0);
            m_nSubState = TRAIN_SKILLS;
            return;
        case KINDCMD_BACK:
            PlaySE(SE_DECIDE);
            g_Cursor.Pop(1);
            m_nSubState = TRAIN_MENU;
            return;
        default: return;
        }
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(1);
        m_nSubState = TRAIN_MENU;
        return;
    }
    DrawMenuScreen(0, 0);
    DrawStatus(entry.lpChara);
    DrawEntryKindMenu(Back(), state.KindMenu);
    Arrow();
}

void cReadyScene::TrainingArenaList()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    const cChara* first = state.Entry[0].lpChara;
    const int count = state.Arenas.Count();
    // Visible rows are capped at kListRows.
    m_nVisibleRows = std::min(count, kListRows);
    g_Cursor.MoveList(&input.m_wDir, 1, &m_nFirstRow, kArenaList.y, 16, kArenaList.x, m_nVisibleRows, count, 1,
                      nullptr);
    PlayCursorSE(&input.m_wDir, 3, 0);
    // The row is clamped into the list. The kind menu refuses an empty list, so count is at least
    // 1 here.
    const int row = std::min(std::max(g_Cursor.m_lpTop->nY, 0), count - 1);
    const cArena& arena = *state.Arenas.At(row);
    // The candidate is rebuilt every frame. It is filled only when the first entrant can enter, so
    // Z on a closed arena finds no enemy and is refused.
    state.Candidate = TRAINING_ENTRANT();
    if (CanEnterArena(first, arena)) {
        // ArenaEnemies is read at the same row as Arenas, so the two lists must stay in the same
        // order.
        state.Candidate.lpEnemy = &state.ArenaEnemies.At(row);
        state.Candidate.lpChara = state.Candidate.lpEnemy;
        state.Candidate.lpArena = &arena;
    }
    if (input.m_wButton & BUTTON_DECIDE) {
        if (state.Candidate.lpEnemy && state.Candidate.lpEnemy->m_nClass != 0) {
            PlaySE(SE_DECIDE);
            g_Cursor.Push(0);
            m_nSubState = TRAIN_CANDIDATE;
        } else {
            PlaySE(SE_REFUSE);
        }
        return;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(1);
        m_nSubState = TRAIN_KIND;
        return;
    }
    DrawMenuScreen(0, 0);
    DrawStatus(state.Candidate.lpChara);
    DrawArenaList(Back(), kArenaList.x, kArenaList.y, m_nFirstRow, m_nVisibleRows, state.Arenas, first);
    DrawArenaRules(Back(), kRules.x, kRules.y, arena, first);
    DrawArenaReward(Back(), kReward.x, kReward.y, arena, first);
    const cParamInfo& level = g_System.m_ParamInfo.At(PARAM_ARENA_LEVEL);
    // Shows the first entrant's arena level, but only when that parameter is set to show.
    if (first && level.m_bShow) {
        std::string line;
        FormatString(line, "%s %s %d", first->m_strName.c_str(), level.m_Name.c_str(), first->m_nArenaLevel);
        g_Fonts[FONT_TEXT].DrawTextWindowAuto(Back(), SCREEN_CENTER, 448, line.c_str());
    }
    Arrow();
}

void cReadyScene::TrainingMemberGrid()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    // MoveOverPartyGrid gives the roster index under the cursor. The candidate is set before input
    // is read, so Z takes the member shown.
    cFriend& member = g_Roster.At(MoveOverPartyGrid());
    state.Candidate = TRAINING_ENTRANT();
    state.Candidate.lpFriend = &member;
    state.Candidate.lpChara = &member;
    if (TakeCandidateInput(*this, input, member)) return;
    DrawMenuScreen(0, 0);
    DrawStatus(&member);
    DrawPartyGrid(Back(), g_ReadyPartyPos.x, g_ReadyPartyPos.y, 0);
    DrawGridCursor(g_Cursor.m_lpTop);
}

void cReadyScene::TrainingEnemyList()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    const int count = state.Enemies.Count();
    m_nVisibleRows = std::min(count, kListRows);
    g_Cursor.MoveList(&input.m_wDir, 1, &m_nFirstRow, kEnemyList.y, 16, kEnemyList.x, m_nVisibleRows, count, 1,
                      nullptr);
    PlayCursorSE(&input.m_wDir, 3, 0);
    // The cursor row is clamped into the list.
    cEnemy& enemy = state.Enemies.At(std::min(std::max(g_Cursor.m_lpTop->nY, 0), count - 1));
    state.Candidate = TRAINING_ENTRANT();
    state.Candidate.lpEnemy = &enemy;
    state.Candidate.lpChara = &enemy;
    if (TakeCandidateInput(*this, input, enemy)) return;
    DrawMenuScreen(0, 0);
    DrawStatus(&enemy);
    DrawTrainingEnemyList(Back(), kEnemyList.x, kEnemyList.y, m_nFirstRow, m_nVisibleRows, state.Enemies);
    Arrow();
}

void cReadyScene::TrainingCandidateMenu()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    const VECTOR_CLASS<cCmd>& menu = g_System.m_EntryTargetCmd;
    // Taken by value before the switch, since the entry command overwrites the state's slot from
    // it.
    const TRAINING_ENTRANT candidate = state.Candidate;
    const int from = CandidateList(candidate);
    g_Cursor.MoveGrid(&input.m_wDir, kCandidateX, kCandidateY, 0, 16, 1, cCmd::GetCmdCount(menu));
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        PlaySE(SE_DECIDE);
        switch (cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, menu)) {
        case CANDCMD_ENTRY: {
            const CURSOR_MEMORY* list = g_Cursor.GetMemory(1);
            cTraining& training = Remembered();
            const int e = state.nEntry;
            // The kind and position are recorded from the list that produced the candidate.
            // Members store a grid index; lists store the row from the list cursor kept in memory
            // 1.
            training.m_nEntryKind[e] = from == TRAIN_ARENAS    ? TRAINKIND_ARENA
                                       : from == TRAIN_MEMBERS ? TRAINKIND_MEMBER
                                                               : TRAINKIND_ENEMY;
            training.m_nEntryPos[e] = list ? (from == TRAIN_MEMBERS ? GridIndex(*list) : list->nY) : 0;
            state.Entry[e] = candidate;
            // Three pops discard the candidate menu, list and kind menu cursors, leaving the
            // training menu's cursor on top.
            for (int i = 0; i < 3; ++i) g_Cursor.Pop(1);
            m_nSubState = TRAIN_MENU;
            return;
        }
        case CANDCMD_SKILL:
            // The decide sound has already played, so a refusal here plays both sounds. The
            // cleared flag makes cancel from the skills return to this menu.
            FindFirstSkillGroup(m_nSkillGroup, SKILLSCENE_UNLABELLED, *candidate.lpChara);
            if (!IsSkillGroupShown(m_nSkillGroup, SKILLSCENE_UNLABELLED)) {
                PlaySE(SE_REFUSE);
                return;
            }
            state.bReserveView = 0;
            state.bSkillsFromKindMenu = 0;
            g_Cursor.Push(0);
            m_nSecondFirstRow = 0;
            m_nSubState = TRAIN_SKILLS;
            return;
        case CANDCMD_BACK:
            g_Cursor.Pop(1);
            // from is a list sub-state, so Back reopens the list the candidate came from.
            m_nSubState = from;
            return;
        default: return;
        }
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(1);
        m_nSubState = from;
        return;
    }
    DrawMenuScreen(0, 0);
    DrawStatus(candidate.lpChara);
    DrawCmdList(Back(), kCandidateX, kCandidateY, menu, 1, 0, 0);
    Arrow();
}

void cReadyScene::TrainingSkills()
{
    const INPUT_CLASS& input = g_Input.At(0);
    TRAINING_STATE& state = State();
    cChara& chara = *state.Candidate.lpChara;
    const int buttons = input.m_wButton;
    // While the slot view is open, the 0x04 button bit steps to the next skill group and resets
    // the row and scroll through SelectNextSkillGroup.
    if ((buttons & 0x04) && !state.bReserveView) {
        PlaySE(SE_SWITCH);
        SelectNextSkillGroup(m_nSkillGroup, g_Cursor.m_lpTop->nY, m_nSecondFirstRow, SKILLSCENE_UNLABELLED);
    }
    const VECTOR_CLASS<cAcqSkill>& list =
        state.bReserveView ? chara.m_Reserve.At(m_nSkillGroup) : chara.m_Slots.At(m_nSkillGroup);
    m_nVisibleRows = std::min(list.Count(), kListRows);
    g_Cursor.MoveList(&input.m_wDir, 1, &m_nSecondFirstRow, g_ReadySkillPos.y + 16, 16, g_ReadySkillPos.x,
                      m_nVisibleRows, list.Count(), 1, nullptr);
    PlayCursorSE(&input.m_wDir, 3, 0);
    const int row = g_Cursor.m_lpTop->nY;
    const bool equipMode = g_System.m_nBattleMode == BATTLEMODE_AUTO;
    if (buttons & BUTTON_DECIDE) {
        // Equipping works only in auto battle mode, in the slot view, for a non-enemy. Every other
        // case is refused.
        if (equipMode && !state.bReserveView && !chara.m_bEnemy) {
            chara.EquipSkill(m_nSkillGroup, row);
            PlaySE(SE_EQUIP);
        } else {
            PlaySE(SE_REFUSE);
        }
        return;
    }
    if (buttons & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        g_Cursor.Pop(1);
        // Returns to whichever menu opened the skills and clears the flag so it cannot leak into
        // the next opening.
        m_nSubState = state.bSkillsFromKindMenu ? TRAIN_KIND : TRAIN_CANDIDATE;
        state.bSkillsFromKindMenu = 0;
        return;
    }
    // The 0x08 bit toggles the reserve view, but only for groups that have one, for non-enemies,
    // and when 0x04 is not pressed in the same frame. The cursor and scroll reset because the two
    // lists differ in length.
    if ((buttons & 0x08) && !(buttons & 0x04) && g_SkillGroupList.At(m_nSkillGroup).m_bReserve && !chara.m_bEnemy) {
        PlaySE(SE_SWITCH);
        state.bReserveView = !state.bReserveView;
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nSecondFirstRow = 0;
        return;
    }
    DrawMenuScreen(0, 0);
    DrawStatus(&chara);
    chara.DrawSkillList(Back(), g_ReadySkillPos.x, g_ReadySkillPos.y, m_nSkillGroup, m_nSecondFirstRow, m_nVisibleRows,
                        equipMode ? 4 : 0, nullptr, state.bReserveView);
    // An empty list, or a row outside it, shows no skill name.
    if (row >= 0 && row < list.Count()) {
        cHasSkill shown;
        shown.m_nGroup = m_nSkillGroup;
        shown.m_nSkill = list[row].m_nSkill;
        shown.DrawName(Back(), g_ReadySkillPos.x, g_ReadySkillPos.y - 24);
    }
    // The second skill list belongs to the slot view only.
    if (!state.bReserveView)
        DrawSecondSkillListEx(Back(), g_ReadySecondSkillPos.x, g_ReadySecondSkillPos.y, chara, m_nSkillGroup,
                              SKILLSCENE_UNLABELLED, 0, 0);
    DrawSkillListNotes(Back(), g_ReadySkillPos.x, g_ReadySkillPos.y, m_nSkillGroup, m_nVisibleRows, state.nShownGroups,
                       state.bReserveView, 0, chara.m_bEnemy, 0, 0);
    Arrow();
}
