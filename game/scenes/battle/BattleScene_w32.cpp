// The battle scene's set-up, fades and screen: what needs the display.
#include <windows.h>

#include <cstdio>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Platform.h"
#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/WindowInfo.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/Font.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Skill.h"
#include "model/System.h"

namespace {

// Width of the work surface that effect strips are composed into.
const int WORK_WIDTH = 1024;
// Side of one effect cell in pixels, both in the effect picture and in the work surface.
const int EFFECT_CELL = 64;
const uint32_t NEAR_WHITE = 0xFFFAFAFA;
// Index into the system texts of the quit hint shown in arena battles.
const int TERM_QUIT_HINT = 38;

// Lives as long as the program: the quit hint keeps its rhythm from one
// battle to the next.
int g_nQuitHintCounter = 0;

// The back buffer that all battle drawing goes to.
SD* Screen() { return &g_BackBufferSD; }
Font& TextFont() { return g_Fonts[FONT_TEXT]; }
SD* Accessory() { return &g_Surfaces[IMG_ACCESSORY]; }

// The land's m_nBack indexes the database's back list.
const cEdBack& BattleBack(int land) { return g_Database.m_BackList.At(g_LandList.At(land).m_nBack); }

}  // namespace

SD* BattleScreen() { return Screen(); }

void PlayBattleCursorSE(const unsigned short* dir) { PlayCursorSE(dir, 2, 0); }

// The scene's destructor also calls this, so these surfaces are freed when the scene is destroyed.
void ReleaseBattlePictures()
{
    for (int slot : {IMG_TIME, IMG_BATTLE_WORK, IMG_NUMBER, IMG_BACK_BATTLE, IMG_BACK_GRASS})
        DDReleaseSurface(&g_Surfaces[slot]);
}

// Declared ahead so that Init can place it in the battle hooks.
static void LoadBattleBackground(cBattleScene* scene);

// The hooks are set first, so that the rule side's sound and background calls reach the display.
// When the pictures fail to load, the main window is asked to close.
void cBattleScene::Init()
{
    g_BattleHooks.lpfnPlaySE = PlaySE;
    g_BattleHooks.lpfnLoadBackground = LoadBattleBackground;
    g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(3), (uint8_t)g_System.m_BgmLoop.At(3), 3);
    if (!DDLoadSurfaceSet(g_Surfaces, g_BattleImageList, 3)) {
        ErrorBox("ビットマップの読み込みに失敗！");
        PostMainWindowClose();
        // Nothing runs on the missing pictures while the window closes.
        m_bPicturesMissing = 1;
    }
    // Runs even when the pictures failed, so the combatants and times are always set up.
    PrepareBattle();
}

// Each frame draws the battle beneath the fade, and FinishFadeIn runs once the fade step reports
// the fade is complete.
void cBattleScene::FadeIn()
{
    Draw();
    if (FadeInStep(g_SceneManager.FadeSpeed())) FinishFadeIn();
}

void cBattleScene::FadeOut()
{
    Draw();
    if (FadeOutStep(g_SceneManager.FadeSpeed())) FinishFadeOut();
}

// Layers from back to front: grey fill, scrolling back, the status windows or, in auto battle, the
// forecast, then sprites, time gauge, land info and arena marks.
void cBattleScene::Draw()
{
    DDFillRectRGB(Screen(), 0, 0, GAME_WIDTH, GAME_HEIGHT, 80, 80, 80);
    m_BackScroll.Draw(Screen(), &g_Surfaces[IMG_BACK_GRASS], BattleBack(m_nLand), m_nLand);
    if (IsAutoBattle()) {
        DrawBattleForecast(318, &m_First, &m_Second, m_nLand, 0);
    } else {
        m_First.DrawStatusWindow(Screen(), 2, 318);
        m_Second.DrawStatusWindow(Screen(), 322, 318);
    }
    // With nobody acting, the first combatant counts as acting. The acting sprite is drawn last,
    // so it lies over the other.
    cBattleChara* acting = m_lpActing ? m_lpActing : &m_First;
    cBattleChara* other = acting == &m_First ? &m_Second : &m_First;
    other->DrawSprite(Screen());
    acting->DrawSprite(Screen());
    if (g_System.m_bShowActOrder) DrawTimeGauge(g_BattleGaugePos.x, g_BattleGaugePos.y);
    DrawLandInfo();
    if (g_ArenaBattle.m_bArena) DrawArenaMarks();
}

// Marks each side above its sprite as attacker or not. It then draws one win lamp per needed win:
// side A's lamps run leftward from x 288, side B's rightward from x 320, and each is lit while
// below that side's win count.
void cBattleScene::DrawArenaMarks()
{
    const cArenaBattle& arena = g_ArenaBattle;
    const int lowered = Lowered();
    const SCREEN_POS a = BattlePlace(g_BattleCharaPos[0], lowered);
    const SCREEN_POS b = BattlePlace(g_BattleCharaPos[1], lowered);
    DDBlt(Screen(), a.x, a.y - 112, 64, 64, Accessory(), m_First.m_bAttacker ? 0 : 64, 224, 1);
    DDBlt(Screen(), b.x + 32, b.y - 112, 64, 64, Accessory(), m_Second.m_bAttacker ? 0 : 64, 224, 1);
    if (arena.m_nNeedWins > 0) {
        DDBatchBegin(0);
        for (int i = 0; i < arena.m_nNeedWins; ++i) {
            DDBlt(Screen(), (9 - i) * 32, 4, 32, 32, Accessory(), i < arena.m_nAWins ? 32 : 0, 192, 1);
            DDBlt(Screen(), 320 + 32 * i, 4, 32, 32, Accessory(), i < arena.m_nBWins ? 96 : 64, 192, 1);
        }
        DDBatchEnd();
    }
    // Once the match is over, the quit hint is neither drawn nor counted.
    if (m_bMatchOver) return;
    // The hint shows while the counter is below 61 and is hidden from 61 to 120. After 120 the
    // counter restarts at 1, so the hint is on and then off for 60 frames each.
    if (g_nQuitHintCounter < 61) TextFont().Printf(Screen(), 4, 18, "%s", g_System.m_Text.At(TERM_QUIT_HINT).c_str());
    if (g_nQuitHintCounter > 119) g_nQuitHintCounter = 0;
    ++g_nQuitHintCounter;
}

// The background hook: it loads the current land's back image into the grass slot that Draw's back
// scroll reads.
static void LoadBattleBackground(cBattleScene* scene)
{
    LoadBackSurface(IMG_BACK_GRASS, BattleBack(scene->m_nLand));
}

void cBattleScene::DrawLandInfo()
{
    const SCREEN_POS place = BattlePlace(g_BattleLandNamePos, Lowered());
    DrawLandInfoText(g_LandList.At(m_nLand), Screen(), place.x, place.y, 0);
}

// Maps the battle's total time onto 500 pixels: with a total of 1000, time 400 is 200 pixels in.
// The function-static blink keeps counting across calls, swapping the current-time mark's picture
// column every 20 frames scaled by the frame factor.
void cBattleScene::DrawTimeGauge(int x, int y)
{
    static int blink = 0;
    SD* picture = &g_Surfaces[IMG_TIME];
    const double f = BattleFrameFactor();
    DDBlt(Screen(), x, y, 500, 32, picture, 0, 0, 1);
    ++blink;
    if (blink >= 40 * f) blink = 0;
    const int markX = blink > 20 * f ? 516 : 512;
    // With no total time, only the empty bar is drawn, and no scale is divided out.
    if (m_nTotalTime == 0) return;
    const double scale = 500.0 / m_nTotalTime;
    // Each side's planned action times get their own mark columns, and another column once an
    // entry is done.
    for (const cActTimeInfo& entry : m_First.m_ActTimes)
        DDBlt(Screen(), (int)(x + scale * entry.m_nTime), y, 4, 32, picture, entry.m_bDone ? 536 : 528, 0, 1);
    for (const cActTimeInfo& entry : m_Second.m_ActTimes)
        DDBlt(Screen(), (int)(x + scale * entry.m_nTime), y, 4, 32, picture, entry.m_bDone ? 552 : 544, 0, 1);
    DDBlt(Screen(), (int)(m_nTime * scale + x), y, 4, 32, picture, markX, 0, 1);
}

// Class 0 and auto battle draw no window; in auto battle the forecast takes its place. The text
// moves right 8 pixels for each character its widest line falls short of 20, e.g. 16 characters
// moves it 32 pixels.
void cBattleChara::DrawStatusWindow(SD* target, int x, int y)
{
    if (m_nClass == 0 || IsAutoBattle()) return;
    Font& font = TextFont();
    font.DrawWindow(target, x, y, 316, 160);
    const STRING_CLASS text = StatusText();
    int d = (20 - CountMaxLineChars(text)) * 8;
    if (d < 0) d = 0;
    font.Draw(target, x + 2 + d, y, text.c_str());
}

// The window is rows plus one lines of 16 pixels, the first line holding SP. Each slot is drawn
// through a temporary stock row, with grey kind 1 when it cannot be used at current SP, else 5 in
// the quick list or 4. Empty slots leave a blank line.
void cBattleChara::DrawSkillWindow(SD* target, int x, int y, int group, int firstRow, int rows, int quick)
{
    Font& font = TextFont();
    font.DrawWindow(target, x, y, 208, (rows + 1) * 16);
    DDFillRect(target, x, y + 15, 208, 1, NEAR_WHITE);
    if (m_nClass == 0) return;
    font.Printf(target, x, y, "SP %d / %d", m_Param[PARAM_SP].m_nNow, m_Param[PARAM_SP].m_nValue);
    // An out-of-range group draws the SP line alone.
    if (group < 0 || group >= m_Slots.Count()) return;
    const VECTOR_CLASS<cAcqSkill>& list = m_Slots[group];
    for (int k = 0; k < rows && firstRow + k < list.Count(); ++k) {
        const cAcqSkill& entry = list[firstRow + k];
        if (entry.m_nSkill == 0) continue;
        cHasSkill row;
        row.m_nGroup = entry.m_nGroup;
        row.m_nSkill = entry.m_nSkill;
        row.m_nCount = entry.m_nUses;
        const int grey = entry.CanUse(m_Param[PARAM_SP].m_nNow) ? (quick ? 5 : 4) : 1;
        row.DrawLine(target, x + 16, y + 16 + 16 * k, grey, 1);
    }
}

// Centres the forecast text: a widest line of 10 characters gives a window 160 pixels wide
// starting at x 240.
void cBattleScene::DrawForecast()
{
    if (!IsForecastShown()) return;
    const STRING_CLASS text = ForecastText();
    const int m = CountMaxLineChars(text);
    const int x = 320 - (m * 16) / 2;
    const int y = g_BattleForecastPos.y;
    DrawWindowFrame(Screen(), x, y, m * 16, CountTextLines(text) * 16, &g_Surfaces[IMG_WINDOW], 1, NEAR_WHITE);
    TextFont().Draw(Screen(), x, y, text.c_str());
}

void cBattleScene::DrawCommandList()
{
    // With nobody acting, the command list takes side 0's position.
    const SCREEN_POS& place = g_BattleCmdPos[m_lpActing ? m_lpActing->m_nSide : 0];
    DrawCmdList(Screen(), place.x, place.y, g_System.m_BattleCmd, 1, 0, 0);
}

void cBattleScene::DrawCursorIcon()
{
    const CURSOR_MEMORY& c = *g_Cursor.m_lpTop;
    DDBlt(Screen(), c.nPixelX, c.nPixelY, 16, 16, Accessory(), 64, 0, 1);
}

void cBattleScene::DrawTargetCursor()
{
    const CURSOR_MEMORY& c = *g_Cursor.m_lpTop;
    DDBlt(Screen(), c.nPixelX, c.nPixelY, 32, 32, Accessory(), 0, 96, 1);
}

// The name box is centred on the acting sprite, 36 pixels above its body.
void cBattleScene::DrawSkillName()
{
    if (!m_lpActing) return;
    BattleSkill(m_nSkillGroup, m_nSkill).DrawNameBox(Screen(), m_lpActing->GetCentreX(), m_lpActing->m_Body.top - 36,
                                                      m_nSkillGroup);
}

// Expects m_lpActing to be set. Redraws the whole battle, then the slot window. The highlighted
// row's name goes 24 pixels above it, but only for a row inside the list that holds a skill. The
// group tabs, which need the actor's source, come before the notes and the cursor.
void cBattleScene::DrawListScreen()
{
    Draw();
    const int y = g_BattleSkillPos.y;
    m_lpActing->DrawSkillWindow(Screen(), g_BattleSkillPos.x, y, m_nSkillGroup, m_ListRows.nFirst, m_ListRows.nVisible,
                                m_bQuick);
    const int row = g_Cursor.m_lpTop->nY;
    if (m_lpSlotList && row >= 0 && row < m_lpSlotList->Count() && (*m_lpSlotList)[row].m_nSkill != 0)
        BattleSkill(m_nSkillGroup, (*m_lpSlotList)[row].m_nSkill).DrawName(Screen(), 16, y - 24);
    if (m_lpActing->m_lpSource)
        DrawSecondBattleSkillList(Screen(), g_BattleSkillTabPos.x, y, *m_lpActing->m_lpSource, m_nSkillGroup,
                                  m_nListScene);
    DrawSkillListNotes(Screen(), g_BattleSkillPos.x, y, m_nSkillGroup, m_ListRows.nVisible, m_nGroupsShown, 0, 0, 0, 0,
                       0);
    DrawCursorIcon();
}

void cBattleScene::DrawStockScreen()
{
    Draw();
    const int y = g_BattleStockPos.y;
    // The list, the highlighted name and the tabs need both a stock list and the actor's source;
    // notes and cursor are drawn either way.
    if (m_lpStockList && m_lpActing->m_lpSource) {
        DrawStockListEx(Screen(), g_BattleStockPos.x, y, *m_lpStockList, m_nSkillGroup, m_ListRows.nFirst,
                        m_ListRows.nVisible, 0, 0, 6, *m_lpActing->m_lpSource);
        const int row = g_Cursor.m_lpTop->nY;
        if (row >= 0 && row < m_lpStockList->Count()) (*m_lpStockList)[row].DrawName(Screen(), 16, y - 24);
        DrawSecondStockListForChara(Screen(), g_BattleStockTabPos.x, y, g_Party.m_StockList, m_nSkillGroup,
                                    SKILLSCENE_BATTLE_STOCK, *m_lpActing->m_lpSource);
    }
    DrawSkillListNotes(Screen(), g_BattleStockPos.x, y, m_nSkillGroup, m_ListRows.nVisible, m_nGroupsShown, 0, 0, 0, 0,
                       0);
    DrawCursorIcon();
}

void cBattleScene::DrawMessage(const cMessageList& list)
{
    if (!m_Action.m_lpTarget || m_Action.m_lpTarget == nullptr) return;
    if (list.m_nIndex < 0 || list.m_nIndex >= list.m_Texts.Count()) return;
    const cRect& body = m_Action.m_lpTarget->m_Body;
    const char* text = list.m_Texts[list.m_nIndex].c_str();
    const int n = CountMessageChars(text);
    // Centred over the target, 36 pixels above its body, then kept on the screen. With a body from
    // 100 to 147 and 4 characters, x = 24 - 32 + 100 = 92. x is capped so the text ends by 639 and
    // kept at least 1; y stays between 1 and 463.
    int x = (body.right - body.left + 1) / 2 - (n * 16) / 2 + body.left;
    if (x > 639 - 16 * n) x = 639 - 16 * n;
    if (x < 1) x = 1;
    int y = body.top - 36;
    if (y > 463) y = 463;
    if (y < 1) y = 1;
    TextFont().DrawTextWindowRect(Screen(), x, y, 0, 0, text, 0);
}

// An index outside the list draws nothing, so a list that is fully passed vanishes.
void cBattleScene::DrawResultMessage(const cMessageList& list)
{
    if (list.m_nIndex < 0 || list.m_nIndex >= list.m_Texts.Count()) return;
    TextFont().DrawTextWindowRect(Screen(), SCREEN_CENTER, SCREEN_CENTER, 0, 0, list.m_Texts[list.m_nIndex].c_str(), 0);
}

// ---- sprites, effects and digits ----

void cBattleChara::DrawSprite(SD* target)
{
    // StepSprite advances the motion even when nothing is drawn, and a negative cell hides the
    // sprite.
    const int cell = StepSprite(BattleFrameFactor());
    if (cell < 0) return;
    // Two textures per class, the odd one for side 0: class 3 uses texture 7 on the left and 6 on
    // the right.
    const int texture = 2 * m_nClass + (m_nSide == 0 ? 1 : 0);
    if (texture < 0 || texture >= g_CharaTextures.Count()) return;
    const int size = (int)(48 * m_dScale);
    const int x = m_Sprite.left + (int)m_dMotionX;
    const int y = m_Sprite.top + (int)m_dMotionY;
    DDBltStretch(target, x, y, size, size, &g_CharaTextures[texture], 48 * cell, 0, 48, 48, 1);
    if (IsAutoBattle() || !g_System.m_bShowCompatiMark || m_nCompatSymbol == 0) return;
    const double shift = 8 * m_dScale;
    // The compatibility icon sits under the sprite, shifted 8 scaled pixels left for side 0 and
    // right for side 1.
    const int iconX = (int)(m_nSide == 0 ? x + size / 2 - 8 - shift : x + size / 2 - 8 + shift);
    DrawIcon16(target, iconX, y + size + 2, m_nCompatSymbol);
}

// Copies one digit cell from the strip that ComposePopupStrip built at the work surface's left.
void DrawPopupCell(SD* target, int stripX, int x, int y)
{
    DDBlt(target, x, y, 16, 32, &g_Surfaces[IMG_BATTLE_WORK], stripX, 0, 1);
}

// Clears 96 pixels of the work surface to the colour key. It then copies either the 48-pixel miss
// image or one 16-pixel cell per digit, from the digit picture's row for the popup style: digit 7
// of style 2 comes from (112, 64).
void ComposePopupStrip(const cDamagePopup& popup)
{
    SD* work = &g_Surfaces[IMG_BATTLE_WORK];
    SD* digits = &g_Surfaces[IMG_NUMBER];
    DDFillRect(work, 0, 0, 96, 32, g_dwColorKey);
    if (popup.m_nStyle == POPUP_MISS) {
        DDBlt(work, 0, 0, 48, 32, digits, 0, 0, 0);
        return;
    }
    for (int k = 0; k < popup.m_nDigitCount; ++k)
        DDBlt(work, 16 * k, 0, 16, 32, digits, popup.m_nDigit[k] * 16, popup.m_nStyle * 32, 0);
}

// Lays the effect's frames side by side in the work surface, n being the frames of animation 0
// minus one. It also sets m_nEffectStripX to the current cell for DrawEffectCell. Only the current
// cell gets the hue, saturation, value and alpha change.
void cBattleScene::ComposeEffectStrip()
{
    cBattleEffect& e = m_Effect;
    if (!e.m_nPicture) return;
    SD* work = &g_Surfaces[IMG_BATTLE_WORK];
    SD* picture = &g_Surfaces[e.m_nPicture];
    const int cell = e.m_Anim.GetValue();
    const int n = e.m_Anim.m_Anims.At(0).Count() - 1;
    // A strip wider than the work surface is not composed; the current
    // cell alone goes to its left end.
    if (n * EFFECT_CELL > WORK_WIDTH || (cell + 1) * EFFECT_CELL > WORK_WIDTH || cell < 0) {
        DDFillRect(work, 0, 0, EFFECT_CELL, EFFECT_CELL, g_dwColorKey);
        if (e.m_nCellWidth < 0)
            DDBltStretch(work, 0, 0, EFFECT_CELL, EFFECT_CELL, picture, EFFECT_CELL * cell + EFFECT_CELL + e.m_nSrcX,
                         e.m_nSrcY, -EFFECT_CELL, EFFECT_CELL, 0);
        else
            DDBlt(work, 0, 0, EFFECT_CELL, EFFECT_CELL, picture, e.m_nSrcX + EFFECT_CELL * cell, e.m_nSrcY, 0);
        DDAdjustHSV(work, 0, 0, EFFECT_CELL, EFFECT_CELL, e.m_sHue, e.m_sSaturation, e.m_sValue, e.m_byAlpha);
        m_nEffectStripX = 0;
        return;
    }
    DDFillRect(work, 0, 0, n * EFFECT_CELL, EFFECT_CELL, g_dwColorKey);
    // A negative cell width mirrors each cell by a stretch with negative width, read from the
    // cell's right edge.
    if (e.m_nCellWidth < 0) {
        for (int k = 0; k < n; ++k)
            DDBltStretch(work, EFFECT_CELL * k, 0, EFFECT_CELL, EFFECT_CELL, picture,
                         EFFECT_CELL * k + EFFECT_CELL + e.m_nSrcX, e.m_nSrcY, -EFFECT_CELL, EFFECT_CELL, 0);
    } else {
        DDBlt(work, 0, 0, n * EFFECT_CELL, EFFECT_CELL, picture, e.m_nSrcX, e.m_nSrcY, 0);
    }
    DDAdjustHSV(work, EFFECT_CELL * cell, 0, EFFECT_CELL, EFFECT_CELL, e.m_sHue, e.m_sSaturation, e.m_sValue,
                e.m_byAlpha);
    m_nEffectStripX = EFFECT_CELL * cell;
}

void cBattleScene::DrawEffectCell(int, int x, int y)
{
    const cBattleEffect& e = m_Effect;
    if (!e.m_nPicture) return;
    // Stretches the prepared cell to the effect's width and height at (x, y), then resets the
    // blend state.
    DDBltStretch(Screen(), x, y, e.m_nWidth, e.m_nHeight, &g_Surfaces[IMG_BATTLE_WORK], m_nEffectStripX, 0,
                 EFFECT_CELL, EFFECT_CELL, 1);
    DDResetBlendState();
}

// ---- the forecast windows ----

void DrawBattleForecast(int y, cBattleChara* first, cBattleChara* second, int land, int buildTimes)
{
    // Only a side with an equipped slot entry gets an action record. The other side's record stays
    // null, and its window is laid out without a skill.
    if (!first || !second || !IsForecastShown()) return;
    cBattleAction actions[2];
    const cBattleAction* records[2] = {nullptr, nullptr};
    cBattleChara* sides[2] = {first, second};
    for (int s = 0; s < 2; ++s) {
        cAcqSkill* entry = sides[s]->GetEquippedEntry();
        if (!entry) continue;
        actions[s].Set(first, second, sides[s], sides[1 - s], land, CMDKIND_SKILL, 0,
                       sides[s]->GetEquippedSlotGroup(), entry->m_nSkill, entry);
        records[s] = &actions[s];
    }
    // With buildTimes, both sides' action times are laid out afresh from time 0 before the windows
    // are drawn.
    if (buildTimes) {
        int total = 0;
        BuildActionTimes(first, second, 0, &total, land, 0, 1);
    }
    Font& font = TextFont();
    for (int s = 0; s < 2; ++s) {
        cBattleChara& c = *sides[s];
        const FORECAST_WINDOW w = LayoutForecastWindow(c, s, records[s]);
        font.DrawWindow(Screen(), w.nX, y, w.nWidth, w.nLines * 16);
        font.Printf(Screen(), w.nX, y, "%s", c.m_strName.c_str());
        font.Printf(Screen(), w.nX, y + 16, "%s", w.strHp.c_str());
        // Side 0's arrows point right at its window's right edge; side 1's point left at its left
        // edge.
        if (s == 0)
            font.Printf(Screen(), w.nX + w.nWidth - 64, y + 32, ">>>>");
        else
            font.Printf(Screen(), w.nX, y + 32, "<<<<");
        cAcqSkill* entry = c.GetEquippedEntry();
        const int group = c.GetEquippedSlotGroup();
        // The skill line and forecast lines are skipped when the equipped entry, its group or its
        // index is out of range, or when the skill record's number is 0.
        if (!entry || group < 0 || group >= c.m_Slots.Count() || c.GetEquippedSlotIndex() >= c.m_Slots[group].Count())
            continue;
        if (BattleSkill(entry->m_nGroup, entry->m_nSkill).m_nNo == 0) continue;
        cHasSkill row;
        row.m_nGroup = entry->m_nGroup;
        row.m_nSkill = entry->m_nSkill;
        row.m_nCount = entry->m_nUses;
        // The entry carries its group; the line is greyed only when it cannot be used.
        row.DrawLine(Screen(), w.nX, y + 48, row.CanUse(c.m_Param[PARAM_SP].m_nNow) ? GREYKIND_NEVER : GREYKIND_ALWAYS,
                     1);
        // Forecast lines follow the skill line, 16 pixels apart.
        int m = y + 64;
        for (const STRING_CLASS& line : w.Items) {
            font.Printf(Screen(), w.nX, m, "%s", line.c_str());
            m += 16;
        }
    }
}

// Builds throwaway battle combatants from two map units of opposite sides, one per side, and draws
// their forecast with the time lists built. Units on the same side draw nothing.
void cMapScene::DrawUnitForecast(int y, cChara* unit, cChara* target, int land)
{
    if (!unit || !target || unit->m_bEnemy == target->m_bEnemy || !IsForecastShown()) return;
    cBattleChara first, second;
    first.SetFromFriend(unit);
    second.SetFromFriend(target);
    first.m_nSide = 0;
    second.m_nSide = 1;
    first.ApplyLand(land, 0);
    second.ApplyLand(land, 0);
    DrawBattleForecast(y, &first, &second, land, 1);
}
