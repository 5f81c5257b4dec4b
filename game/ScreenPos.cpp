/*
 * Screen places of the scenes' windows, menus and lists, each a constant built at static
 * initialisation. Pairs share values where two screens put their lists in the same spot. For
 * example, the title's load list and the preparation save list both sit at (8, 32), and the plain
 * and normal skill lists of the preparation scene coincide. BattlePlace returns a lowered copy and
 * leaves the constants fixed.
 */
#include "game/ScreenPos.h"

const SCREEN_POS g_TitleMenuPos(192, 320);
const SCREEN_POS g_TitleLoadPos(8, 32);

const SCREEN_POS g_ReadyMenuPos(64, 192);
const SCREEN_POS g_ReadyPartyPos(208, 192);
const SCREEN_POS g_ReadyValuesPos(16, 460);
const SCREEN_POS g_ReadyStatusPos(16, 16);
const SCREEN_POS g_ReadySkillPos(16, 232);
const SCREEN_POS g_ReadyPlainSkillPos(16, 232);
const SCREEN_POS g_ReadySecondSkillPos(248, 232);
const SCREEN_POS g_ReadyViewCmdPos(256, 248);
const SCREEN_POS g_ReadyViewListPos(360, 232);
const SCREEN_POS g_ReadyStockPos(16, 48);
const SCREEN_POS g_ReadySecondStockPos(296, 48);
const SCREEN_POS g_ReadySavePos(8, 32);
const SCREEN_POS g_ReadyMatchMenuPos(32, 256);
// The four match set-up windows are indexed 0 to 3; the first one shares the match menu's place.
const SCREEN_POS g_ReadyMatchWindowPos[4] = {{32, 256}, {320, 256}, {320, 368}, {208, 256}};
const SCREEN_POS g_ReadyConfigCmdPos(32, 32);
const SCREEN_POS g_ReadyConfigSecondPos(64, 32);

const SCREEN_POS g_ShopListPos(72, 64);

const SCREEN_POS g_WorldMapCmdPos(80, 272);

const SCREEN_POS g_MapReadyMenuPos(32, 192);
const SCREEN_POS g_MapPartyPos(208, 192);
const SCREEN_POS g_MapValuesPos(16, 460);
const SCREEN_POS g_MapUnitMenuPos(208, 224);
const SCREEN_POS g_MapMenuPos(264, 192);
const SCREEN_POS g_MapRulesPos(72, 72);
const SCREEN_POS g_MapStatusPos(16, 16);
const SCREEN_POS g_MapSkillPos(16, 216);
const SCREEN_POS g_MapSecondSkillPos(248, 216);
const SCREEN_POS g_MapStockPos(16, 216);
const SCREEN_POS g_MapSecondStockPos(296, 216);
const SCREEN_POS g_MapPartyStockPos(16, 48);
const SCREEN_POS g_MapPartySecondStockPos(296, 48);
const SCREEN_POS g_MapCommonValPos(144, 48);
// SCREEN_CENTER as x asks the window drawing to centre horizontally, while y stays at 440.
const SCREEN_POS g_MapLandInfoPos(SCREEN_CENTER, 440);

// Index 0 is the left combatant and index 1 the right one, both on the same row.
const SCREEN_POS g_BattleCharaPos[2] = {{64, 192}, {480, 192}};
const SCREEN_POS g_BattleCmdPos[2] = {{160, 224}, {400, 224}};
const SCREEN_POS g_BattleSkillPos(148, 104);
const SCREEN_POS g_BattleSkillTabPos(380, 104);
const SCREEN_POS g_BattleStockPos(64, 104);
const SCREEN_POS g_BattleStockTabPos(344, 104);
const SCREEN_POS g_BattleGaugePos(70, 40);
const SCREEN_POS g_BattleLandNamePos(SCREEN_CENTER, 296);
const SCREEN_POS g_BattleForecastPos(184, 224);

// Works on a copy: the first combatant's place lowered is (64, 192 + 50) = (64, 242).
SCREEN_POS BattlePlace(const SCREEN_POS& pos, int lowered)
{
    SCREEN_POS place = pos;
    if (lowered) place.y += BATTLE_AUTO_LOWERING;
    return place;
}

