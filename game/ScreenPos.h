// Where the windows, menus and lists of the game's scenes stand on the
// 640 x 480 screen. Every place is a constant built before WinMain and read
// only afterwards; a scene that needs a shifted place computes it from the
// constant each time.
#pragma once

#include "game/gfx/TextLayout.h"

// An x or a y of this value centres a window on the window-skin surface
// (the window-drawing operations of the fonts replace it); a blit or a
// cursor origin takes the number as it stands.
const int SCREEN_CENTER = kCentredBox;

struct SCREEN_POS {
    int x;
    int y;
    int w;  // never read by a screen
    int h;  // never read by a screen

    constexpr SCREEN_POS() : x(0), y(0), w(0), h(0) {}
    constexpr SCREEN_POS(int px, int py) : x(px), y(py), w(0), h(0) {}
};

// Title scene.
extern const SCREEN_POS g_TitleMenuPos;
extern const SCREEN_POS g_TitleLoadPos;

// Preparation scene between stages.
extern const SCREEN_POS g_ReadyMenuPos;          // main command menu; phase 2 also places skill lists here
extern const SCREEN_POS g_ReadyPartyPos;         // party grid window
extern const SCREEN_POS g_ReadyValuesPos;        // party values line
extern const SCREEN_POS g_ReadyStatusPos;        // status window of the chosen member
extern const SCREEN_POS g_ReadySkillPos;         // skill list
extern const SCREEN_POS g_ReadyPlainSkillPos;    // plain skill list of the member view
extern const SCREEN_POS g_ReadySecondSkillPos;   // second list beside a skill list
extern const SCREEN_POS g_ReadyViewCmdPos;       // command list of the member view
extern const SCREEN_POS g_ReadyViewListPos;      // a member's skills or the party stock in the member view
extern const SCREEN_POS g_ReadyStockPos;         // stock list
extern const SCREEN_POS g_ReadySecondStockPos;   // second stock list
extern const SCREEN_POS g_ReadySavePos;          // save-slot list
extern const SCREEN_POS g_ReadyMatchMenuPos;     // command menus of the match set-up and their cursor grid
extern const SCREEN_POS g_ReadyMatchWindowPos[4];  // the four windows of the match set-up
extern const SCREEN_POS g_ReadyConfigCmdPos;     // command lists of the help phase
extern const SCREEN_POS g_ReadyConfigSecondPos;  // second place of the help phase

// Skill shop of the preparation scene: the item list and its windows; the
// list's rows are placed from its y.
extern const SCREEN_POS g_ShopListPos;

// World map scene: its command window and cursor.
extern const SCREEN_POS g_WorldMapCmdPos;

// Map scene. The unit's skill and stock lists put their rows from their y
// plus 16 for each line of the unit's description text.
extern const SCREEN_POS g_MapReadyMenuPos;       // pre-stage command menu
extern const SCREEN_POS g_MapPartyPos;           // party grid window
extern const SCREEN_POS g_MapValuesPos;          // party values line
extern const SCREEN_POS g_MapUnitMenuPos;        // unit command menu (window and cursor)
extern const SCREEN_POS g_MapMenuPos;            // map command menu and system menu
extern const SCREEN_POS g_MapRulesPos;           // rules window
extern const SCREEN_POS g_MapStatusPos;          // status window
extern const SCREEN_POS g_MapSkillPos;           // unit skill list
extern const SCREEN_POS g_MapSecondSkillPos;     // second skill list beside it
extern const SCREEN_POS g_MapStockPos;           // stock list of a unit
extern const SCREEN_POS g_MapSecondStockPos;     // second stock list beside it
extern const SCREEN_POS g_MapPartyStockPos;      // party stock window (read only)
extern const SCREEN_POS g_MapPartySecondStockPos;  // second list of the party stock window
extern const SCREEN_POS g_MapCommonValPos;       // common-variable window
extern const SCREEN_POS g_MapLandInfoPos;        // land information window

// Battle scene.
extern const SCREEN_POS g_BattleCharaPos[2];     // first and second combatant
extern const SCREEN_POS g_BattleCmdPos[2];       // command list, by the acting side
extern const SCREEN_POS g_BattleSkillPos;        // skill list
extern const SCREEN_POS g_BattleSkillTabPos;     // group tabs of the skill list
extern const SCREEN_POS g_BattleStockPos;        // stock list
extern const SCREEN_POS g_BattleStockTabPos;     // group tabs of the stock list
extern const SCREEN_POS g_BattleGaugePos;        // action-order gauge; also the target cursor's base
extern const SCREEN_POS g_BattleLandNamePos;     // land name
extern const SCREEN_POS g_BattleForecastPos;     // forecast window (only its y is used)

// How far the battle lowers the combatants and the land information in the
// automatic battle mode without the forecast window.
const int BATTLE_AUTO_LOWERING = 50;
// A battle place: the constant, lowered when asked; the constant itself
// never moves, so every battle starts from the same place.
SCREEN_POS BattlePlace(const SCREEN_POS& pos, int lowered);

