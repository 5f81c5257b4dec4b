// The title scene (scene 0): the title picture with the author's title
// menu; a new game, the list of the 99 save slots to continue one, the
// options, or the end of the game. The new game's set-up and the save
// list's rules build without the display; the frames and drawing live in
// TitleScene_w32.cpp.
#pragma once

#include "common/Containers.h"
#include "game/Scene.h"

class cSaveFileInfo;

enum TITLE_PHASE {
    TITLEPHASE_FADEIN = 0,
    TITLEPHASE_MENU = 1,
    TITLEPHASE_LOAD = 2,
    TITLEPHASE_FADEOUT = 3,
    TITLEPHASE_COUNT = 4,
};

enum TITLE_COMMAND { TITLECMD_NEW = 0, TITLECMD_CONTINUE = 1, TITLECMD_OPTION = 2, TITLECMD_QUIT = 3 };

// The save list shows at most this many lines.
const int SAVE_LIST_LINES = 20;

class cTitleScene : public cScene {
public:
    typedef void (*PHASE_FUNC)(cTitleScene* scene);

    PHASE_FUNC m_PhaseTable[TITLEPHASE_COUNT];
    int m_nFirstLine = 0;    // of the save list
    int m_nVisibleLines = 0;
    int m_nMenuX = 0;        // the title menu's x: its place, or centred on the picture menu

    cTitleScene();
    ~cTitleScene() override;
    cTitleScene(const cTitleScene&) = delete;
    cTitleScene& operator=(const cTitleScene&) = delete;

    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    void MenuPhase();
    void LoadPhase();

    void BuildCommandWindow();
    void DrawCommandWindow();
    void DrawTitleScreen();
};

// The slot with the newest save time (strictly newer wins, so of equal
// times the lowest slot); 0 when no slot holds a save.
int FindNewestSaveSlot(const VECTOR_CLASS<cSaveFileInfo>& slots);
// The save list's first visible line when it opens on the slot.
int SaveListFirstLine(int slot);
// A new game: a free roster, the party reset to the project's start (money,
// stock, shop, world-map position, recruits, music, difficulty, window
// colour) and the start event's first page run through at once.
void StartNewGame();
