// What the editor remembers from one run to the next: the open stage, the
// stage palette in front, the undo depth, the default stage, the event
// palettes' options and seven window placements. "e_data\EditConfig.dat".
#pragma once

#ifndef QV_GAME
#include "common/Serial.h"
#include "model/WndPosInfo.h"

enum { EDIT_WNDPOS_COUNT = 7 };
// Index of each window's placement in cEditConfig::m_WndPos.
enum EDIT_WNDPOS {
    WNDPOS_MAIN = 0,        // DLG_MAIN
    WNDPOS_CHIP = 1,        // DLG_CHIP
    WNDPOS_ENEMY = 2,       // DLG_ENEMY
    WNDPOS_EVENT = 3,       // DLG_EVENT
    WNDPOS_WORLDMAP = 4,    // DLG_WORLDMAP
    WNDPOS_WORLDCHIP = 5,   // DLG_WORLDCHIP
    WNDPOS_WORLDEVENT = 6,  // DLG_WORLDEVENT
};

class cEditConfig : public cSerial {
public:
    cEditConfig();
    ~cEditConfig() override {}
    // Resets the stored members to the defaults; the placements stay.
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }
    // The placements follow the members; paths of files below 106 move to "stg2".
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    STRING_CLASS m_LastStage;                   // always; the stage open at the last close
    cWndPosInfo m_WndPos[EDIT_WNDPOS_COUNT];    // stored after the members below
    int m_nPalette = 0;                         // always; 0 map chip, 1 enemy, 2 event
                                                // below 74 only: 4 bytes read and dropped
    int m_nUndoMax = 3;                         // always
    int m_bEventEditPlaced = 1;                 // always; "配置済みなら編集"
    int m_bEventEditBefore = 1;                 // always; "配置直前に編集"
    int m_bWorldEventEditPlaced = 1;            // always; "配置済みなら編集"
    int m_bWorldEventEditBefore = 1;            // always; "配置直前に編集"
    int m_bWorldEventAutoStageNo = 1;           // always; "ステージ番号を自動で振り分け"
                                                // below 77 only: 4 bytes read and dropped
    int m_bOldAutoFind = 1;                     // always; the test-play search flag before 221
    STRING_CLASS m_OldGamePath;                 // always; the game path before 221
    STRING_CLASS m_DefaultStage;                // always
    STRING_CLASS m_SpareText;                   // always; carried, never used
    int m_nSpare = 0;                           // from 26; carried, never used
};

// Start-up: "e_data\EditConfig.dat", or the settings of the old place
// "data\EditConfig.dat" moved over. A failure keeps the defaults.
void LoadEditConfig(cEditConfig* config);
// Replaces what follows the last dot of path by extension; a path without a
// dot stays as it is. Works on the whole string, so no length limit applies.
void ChangeExtensionStr(STRING_CLASS* path, const char* extension);
#endif
