// The option scene (scene 5): the player's music switch and sound-effect
// level on one full-screen window. The level is heard at once, the music
// switch takes effect when the scene ends; leaving saves the options (an
// options file that cannot be written is told before the scene goes) and
// always returns to the title. The editing rules build without the display;
// the frames and drawing live in OptionScene_w32.cpp.
#pragma once

#include <string>

#include "game/Scene.h"

enum OPTION_PHASE {
    OPTIONPHASE_FADEIN = 0,
    OPTIONPHASE_MENU = 1,
    OPTIONPHASE_FADEOUT = 2,
    OPTIONPHASE_COUNT = 3,
};

enum OPTION_COMMAND { OPTIONCMD_BGM = 0, OPTIONCMD_SE = 1, OPTIONCMD_BACK = 2, OPTION_ROWS_MAX = 3 };

class cOptionScene : public cScene {
public:
    typedef void (*PHASE_FUNC)(cOptionScene* scene);

    PHASE_FUNC m_PhaseTable[OPTIONPHASE_COUNT];
    int m_nRows = 0;
    int m_RowCmd[OPTION_ROWS_MAX] = {};
    int m_nEditCmd = 0;
    int m_nEditBefore = 0;
    int* m_lpEditValue = nullptr;
    int m_nEditMin = 0;
    int m_nEditMax = 0;
    std::string m_MessageText;

    cOptionScene();
    ~cOptionScene() override;
    cOptionScene(const cOptionScene&) = delete;
    cOptionScene& operator=(const cOptionScene&) = delete;

    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;
    void MenuPhase();
    // Saves the options and fades out with the key's sound; a file that
    // cannot be written gets the refusal sound and its message first.
    void Leave(int sound);

    // The rows: the switched-on options among the three commands, in list
    // order; command 0 alone when none is switched on.
    void FillRows();
    // Starts editing the command's value; false for a command without one.
    bool BeginEdit(int command);
    // Up adds one, down takes one, each wrapping within the option's range;
    // true when the value changed.
    bool EditStep(unsigned short dir);
    // The value as it was when editing began.
    void CancelEdit();

    // The sound-effect level heard on every sound (OptionScene_w32.cpp).
    void ApplyEdit();
    void DrawOptionWindow();
    void DrawOptionScreen();
};
