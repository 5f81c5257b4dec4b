// The preparation scene between stages (scene 1): the preparation menu over
// the party's 8 x 8 roster grid, leading to the world map, the title, or
// the phases that inspect and manage the party. The roster look-ups and the
// menu's rules build without the display; the frames and drawing live in
// ReadyScene_w32.cpp.
#pragma once

#include <string>

#include "common/Serial.h"
#include "game/Scene.h"
#include "game/scenes/ready/SkillShop.h"
#include "game/scenes/shared/BackScroll.h"
#include "model/SkillList.h"

struct SD;
struct CURSOR_MEMORY;
class cFriend;
class cAcqSkill;
class cHasSkill;
class cSkill;

enum READY_PHASE {
    READYPHASE_FADEIN = 0,
    READYPHASE_MAIN_MENU = 1,
    READYPHASE_STATUS = 2,    // command 0
    READYPHASE_STOCK = 3,     // command 1
    READYPHASE_SHOP = 4,      // command 2
    READYPHASE_LEADER = 5,    // command 3
    READYPHASE_SCOUT = 6,     // command 4
    READYPHASE_REVIVE = 7,    // command 5
    READYPHASE_RELEASE = 8,   // command 6
    READYPHASE_SAVE = 9,      // command 7
    READYPHASE_WORLDMAP = 10, // command 8
    READYPHASE_TRAINING = 11, // command 9
    READYPHASE_CONFIG = 12,   // command 10
    READYPHASE_HELP = 13,     // command 11
    READYPHASE_QUIT = 14,     // command 12
    READYPHASE_FADEOUT = 15,
    READYPHASE_COUNT = 16,
};

// Commands of the preparation menu by number.
enum READY_COMMAND {
    READYCMD_LEADER = 3,
    READYCMD_SCOUT = 4,
    READYCMD_REVIVE = 5,
    READYCMD_TRAINING = 9,
};

class cReadyScene : public cScene {
public:
    typedef void (*PHASE_FUNC)(cReadyScene* scene);

    PHASE_FUNC m_PhaseTable[READYPHASE_COUNT];
    VECTOR_CLASS<cCmd> m_CmdList;       // the scene's copy of the preparation menu
    int m_nFirstRow = 0;
    int m_nSecondFirstRow = 0;
    int m_nVisibleRows = 0;
    int m_nSecondVisibleRows = 0;
    cFriend* m_lpSelected = nullptr;
    int m_nSkillGroup = 0;
    VECTOR_CLASS<cAcqSkill>* m_lpShownSlots = nullptr;
    VECTOR_CLASS<cAcqSkill>* m_lpShownReserve = nullptr;
    VECTOR_CLASS<cHasSkill>* m_lpShownStock = nullptr;
    VECTOR_CLASS<cSkill>* m_lpShownSkills = nullptr;
    cSkillShop m_SkillShop;
    int m_nMissingUses = 0;
    int m_nMessageReturn = 0;
    STRING_CLASS m_MessageText;
    BACK_SCROLL m_BackScroll;

    cReadyScene();
    ~cReadyScene() override;
    cReadyScene(const cReadyScene&) = delete;
    cReadyScene& operator=(const cReadyScene&) = delete;

    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    void MainMenuPhase();
    void LeaveToWorldMap();
    void QuitPhase();
    // The party phases (ReadyStatus_w32.cpp, ReadyStock_w32.cpp,
    // ReadyMembers_w32.cpp).
    void StatusPhase();
    void StockPhase();
    void LeaderPhase();
    void ScoutPhase();
    void RevivePhase();
    void ReleasePhase();
    // The shop, save, training, configuration and help phases (SkillShop_w32.cpp,
    // ReadySave_w32.cpp, ReadyTraining_w32.cpp, ReadyConfig_w32.cpp,
    // ReadyHelp_w32.cpp).
    void ShopPhase();
    void SavePhase();
    void TrainingPhase();
    void ConfigPhase();
    void HelpPhase();
    // Every phase ends here, back on the main menu's cursor.
    void ReturnToMainMenu();

    void DrawMenuScreen(int partyGrid, int partyValues);
    void DrawMainMenu();

private:
    void DrawTrainingScreen();
    void TrainingEntry();
    void TrainingMenu();
    void TrainingEditValue();
    void TrainingKindMenu();
    void TrainingArenaList();
    void TrainingMemberGrid();
    void TrainingEnemyList();
    void TrainingCandidateMenu();
    void TrainingSkills();
    void TrainingMessage(int term);
};

// The roster entry at the cell when it is in use, else null.
cFriend* GetPartyCharaAt(const CURSOR_MEMORY& cursor);
// The first roster entry in use, not placed on the map yet, of the
// character id; null when none.
cFriend* FindPartyChara(int id);
// -1 while the leader system is off; else the roster index of the first
// entry in use with the leader mark, -1 when none has it.
int FindLeaderIndex();

// The system's preparation menu as the scene shows it: in a test play whose
// training setting is 1 to 3 the training command is switched on.
VECTOR_CLASS<cCmd> ReadyCommandList();
// The main menu refuses the leader command while the leader system is off,
// the scout command with an empty recruit list and the revive command
// without fallen members.
bool IsReadyCommandRefused(int command);
// The party values line: every party variable shown on the preparation
// screen as "name value unit", two spaces apart.
std::string PartyValuesText();

void DrawPartyGrid(SD* surface, int x, int y, int mode);
// The accessory sheet's 16 x 16 cell at source x (64 the arrow, 80 the held
// mark) at (x, y) of the back buffer.
void DrawReadyIcon(int sx, int x, int y);
// The icon at a cursor record's pixel position.
void DrawReadyIconAt(int sx, const CURSOR_MEMORY* cursor);
void DrawPartyValues(SD* surface, int x, int y);
