/*
 * Drives the moving parts of a battle: falling damage digits, each combatant's sprite box and
 * per-frame motion, and the one effect animation of an action. Motion and effect frames are copied
 * from the database into animation tracks with their times scaled by the battle frame factor. On
 * each tick, StepAnimMove turns the current frame's move into offsets. StartAction must run before
 * StepEffect: it fills effect track 0, picks picture, size and place from the target kind, and
 * starts the actor's motion. StepEffect then draws until the END_OF_EFFECT marker. A popup is
 * prepared once, then Fall and EndFrame run every frame until EndFrame reports it done.
 */
#include <climits>
#include <cmath>

#include "game/ImageTable.h"
#include "game/ScreenPos.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/CharaAnim.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/EffectAnim.h"
#include "model/Globals.h"
#include "model/Skill.h"

namespace {

// Effect pictures: eight of 16 rows each.
const int EFFECT_ROWS = 16;
// Effect graphic n is row n % 16 of picture n / 16; each cell is 64 pixels square.
const int EFFECT_PICTURES = 8;
const int EFFECT_CELL = 64;
// A cell value that marks the end of the effect track; StepEffect stops when Update returns it.
const int END_OF_EFFECT = -4;

// Truncates toward zero, so -2.7 becomes -2, not -3.
int Trunc(double v) { return (int)v; }

}  // namespace

// ---- damage digits ----

bool cDamagePopup::Prepare()
{
    if (!m_bActive) return false;
    // Negative values show as 0, and only the six low digits are kept; m_nDigitCount is one past
    // the highest nonzero digit, at least 1.
    int v = m_nValue < 0 ? 0 : m_nValue;
    m_nDigitCount = 1;
    for (int k = 0; k < 6; ++k) {
        // Digits are stored least significant first, e.g. 305 gives 5, 0, 3 and a count of 3.
        m_nDigit[k] = v % 10;
        v /= 10;
        if (m_nDigit[k] != 0) m_nDigitCount = k + 1;
    }
    // For a count of 3 the drops are -60, -50, -40 for k = 0, 1, 2, so k = 2, the leading digit,
    // starts lowest and rests first.
    if (m_nStyle == POPUP_MISS) {
        for (int k = 0; k < 3; ++k) m_nDrop[k] = -40;
    } else {
        // The most significant digit lands first.
        for (int k = 0; k < m_nDigitCount; ++k) m_nDrop[k] = -(40 + 10 * (m_nDigitCount - 1 - k));
    }
    m_nFrame = 0;
    return true;
}

void cDamagePopup::Fall(double f)
{
    for (int k = 0; k < CellCount(); ++k) {
        // Each call lowers every cell by 2/f, truncated and capped at 0 where it rests; at f = 1 a
        // drop of -40 lands after 20 calls.
        const int next = Trunc(m_nDrop[k] + 2 / f);
        m_nDrop[k] = next > 0 ? 0 : next;
    }
}

// Column j counts from the left, so it shows digit k = count-1-j; the row is centred on x, e.g.
// count 3 at x 100 puts columns at 76, 92 and 108.
bool cDamagePopup::CellPlace(int j, int x, int y, int* outX, int* outY, int* stripX) const
{
    if (m_nStyle == POPUP_MISS) {
        *outX = x - 24 + 16 * j;
        *outY = y + m_nDrop[j];
        *stripX = 16 * j;
        // The miss cells are always drawn, three 16-pixel cells starting 24 left of x.
        return true;
    }
    const int k = m_nDigitCount - 1 - j;  // the digit of this column
    const int left = x - (m_nDigitCount * 16) / 2;
    *outX = left + j * 16;
    *outY = y + m_nDrop[k];
    *stripX = 16 * k;
    // A digit is drawn only once it has fallen to -32 or lower, so higher digits appear one after
    // another.
    return m_nDrop[k] >= -32;
}

bool cDamagePopup::EndFrame(double f)
{
    ++m_nFrame;
    // The popup stays for 60*f frames after Prepare reset the count.
    if (m_nFrame < 60 * f) return false;
    m_bActive = 0;
    return true;
}

// ---- layout and motion ----

void StepAnimMove(const ANIM_MOVE& move, int moveX, int moveY, int time, int instant, int firstTick, int mirror,
                  double f)
{
    // Mirroring negates only the horizontal move.
    const int sign = mirror ? -1 : 1;
    // A frame with no display time moves at once, like an instant move.
    if (instant || time == 0) {
        if (firstTick) {
            *move.lpX += sign * moveX;
            *move.lpY += moveY;
        }
        return;
    }
    // The speed is set on a frame's first tick from integer division, e.g. moveX 10 over time 4
    // gives 2 per tick before dividing by f; the remainder is lost.
    if (firstTick) {
        *move.lpSpeedX = sign * (moveX / time) / f;
        *move.lpSpeedY = (moveY / time) / f;
    }
    *move.lpX += *move.lpSpeedX;
    *move.lpY += *move.lpSpeedY;
}

// Scale 100 at (0,0) on side 0 gives sprite 32,48 to 80,96 and body right 64, top 64; side 1
// shifts left by 8 instead and trims the body's left.
void cBattleChara::SetLayout(int scalePercent, int x, int y)
{
    const double d = scalePercent / 100.0;
    const double s = 48 * d;
    const int a = Trunc(x + 48 - s / 2);
    const int left = m_nSide == 0 ? Trunc(a + 8 * d) : Trunc(a - 8 * d);
    const int top = Trunc(y + 96 - s);
    m_dScale = d;
    m_Sprite.Set(left, top, Trunc(left + s), Trunc(top + s));
    m_Body = m_Sprite;
    if (m_nSide == 0)
        m_Body.right = Trunc(m_Body.right - 16 * d);
    else
        m_Body.left = Trunc(m_Body.left + 16 * d);
    m_Body.top = Trunc(m_Body.top + 16 * d);
}

void cBattleChara::SetMotion(int motion)
{
    // The offsets restart at zero so a new motion does not inherit the last one's drift.
    m_dMotionX = m_dMotionY = 0.0;
    m_nMotion = motion;
    const double f = BattleFrameFactor();
    const VECTOR_CLASS<cCharaAnim>& frames = g_Database.m_CharaAnimList.At(motion).m_Frames;
    // Track 1 is rebuilt from the motion's frames and ends in ANIM_JUMP.
    ANIM_FRAMES& anim = m_Motion.m_Anims.At(1);
    anim.clear();
    m_nEffectFrame = -1;
    for (int i = 0; i < frames.Count(); ++i) {
        anim.push_back({frames[i].m_nCell, Trunc(frames[i].m_nTime * f), 1});
        // m_nEffectFrame is the first frame flagged to start the effect, or frame 0 when none is.
        if (frames[i].m_bEffectStart && m_nEffectFrame < 0) m_nEffectFrame = i;
    }
    if (m_nEffectFrame < 0) m_nEffectFrame = 0;
    anim.push_back({ANIM_JUMP, 0, 0});
    m_Motion.SetAnim(1, 1);
}

int cBattleChara::StepSprite(double f)
{
    // -1 means draw nothing: no class, or defeated state 2.
    if (m_nClass == 0 || m_nDefeated == 2) return -1;
    const int cell = m_Motion.Update();
    // Motion moves apply only while track 1 plays; any other track keeps the sprite at its base
    // place.
    if (m_Motion.m_nAnim == 1) {
        const VECTOR_CLASS<cCharaAnim>& frames = g_Database.m_CharaAnimList.At(m_nMotion).m_Frames;
        if (m_Motion.m_nFrame < frames.Count()) {
            const cCharaAnim& frame = frames[m_Motion.m_nFrame];
            StepAnimMove({&m_dMotionX, &m_dMotionY, &m_dMotionSpeedX, &m_dMotionSpeedY}, frame.m_nMoveX,
                         frame.m_nMoveY, frame.m_nTime, frame.m_bInstantMove, m_Motion.m_nCount == 1, m_nSide == 1,
                         f);
        }
    } else {
        m_dMotionX = m_dMotionY = 0.0;
    }
    if (m_nShake > 0) {
        --m_nShake;
        // While shaking, ticks whose remaining count mod 15 is below 8 hide the sprite, which
        // makes it blink.
        if (m_nShake % 15 < 8) return -1;
    }
    return cell;
}

// ---- effects ----

cBattleEffect::cBattleEffect()
{
    // Until StartAction replaces it, the only track holds cell 0 for INT_MAX ticks, then loops.
    ANIM_FRAMES frames;
    frames.push_back({0, INT_MAX, 0});
    frames.push_back({ANIM_LOOP, 0, 0});
    VECTOR_CLASS<ANIM_FRAMES> anims;
    anims.push_back(frames);
    m_Anim.SetAnims(anims);
}

int cBattleEffect::PictureOf(int graphic)
{
    // Graphics outside 0..127 give picture 0, which StartAction treats as none; e.g. 37 gives
    // IMG_EFFECT + 2.
    if (graphic < 0 || graphic >= EFFECT_ROWS * EFFECT_PICTURES) return 0;
    return IMG_EFFECT + graphic / EFFECT_ROWS;
}

void cBattleScene::StartAction(cBattleChara* actor, int kind, int group, int skill, cBattleChara* opponent)
{
    cBattleEffect& e = m_Effect;
    e.m_dOffsetX = e.m_dOffsetY = 0.0;
    // A plain attack plays the effect of the skill set on the actor's class.
    if (kind == CMDKIND_ATTACK) {
        const cClass& cls = g_ClassList.At(actor->m_nClass);
        group = cls.m_nAttackGroup;
        skill = cls.m_nAttackSkill;
    }
    const SKILL_EFFECT p = actor->GetEffectParams(BattleSkill(group, skill));
    const double f = BattleFrameFactor();
    const VECTOR_CLASS<cEffectAnim>& frames = g_Database.m_EffectAnimList.At(p.nEffectAnim).m_Frames;
    ANIM_FRAMES& anim = e.m_Anim.m_Anims.At(0);
    anim.clear();
    for (const cEffectAnim& frame : frames) anim.push_back({frame.m_nCell, Trunc(frame.m_nTime * f), 1});
    anim.push_back({END_OF_EFFECT, 0, 0});
    e.m_Anim.SetAnim(0, 1);
    e.m_nAnimNo = p.nEffectAnim;
    e.m_nPicture = cBattleEffect::PictureOf(p.nEffect);
    e.m_nSrcX = 0;
    // Row n % 16 picks the source band, e.g. graphic 37 gives row 5 at y 320.
    e.m_nSrcY = e.m_nPicture ? (p.nEffect % EFFECT_ROWS) * EFFECT_CELL : 0;
    e.m_dScale = p.nScale / 100.0;
    // The drawn size is the 64-pixel cell scaled, e.g. 150% gives 96.
    e.m_nWidth = e.m_nHeight = Trunc(e.m_dScale * EFFECT_CELL);
    e.m_nSound = p.nSound;
    actor->SetMotion(p.nCharaAnim);
    // Targets 0 and 1 centre the effect on that combatant, and target 0 mirrors it; target 2
    // centres it 250 right of the gauge; any other target centres it at x 320 with its bottom on
    // the land name's line.
    switch (GetActionTarget(actor, kind, group, skill, opponent)) {
    case 0:
    case 1: {
        const int aim = GetActionTarget(actor, kind, group, skill, opponent);
        const cBattleChara& target = aim == 0 ? m_First : m_Second;
        e.m_nX = target.GetCentreX() - e.m_nWidth / 2;
        e.m_nY = target.GetCentreY() - e.m_nHeight / 2;
        e.m_nCellWidth = aim == 0 ? -EFFECT_CELL : EFFECT_CELL;
        e.m_bMirror = aim == 0;
        break;
    }
    case 2:
        e.m_nX = g_BattleGaugePos.x - e.m_nWidth / 2 + 250;
        e.m_nY = g_BattleGaugePos.y - e.m_nHeight / 2;
        e.m_nCellWidth = actor->m_bEnemy ? -EFFECT_CELL : EFFECT_CELL;
        e.m_bMirror = 0;
        break;
    default:
        e.m_nX = 320 - e.m_nWidth / 2;
        e.m_nY = BattlePlace(g_BattleLandNamePos, Lowered()).y - e.m_nHeight;
        e.m_nCellWidth = actor->m_bEnemy ? -EFFECT_CELL : EFFECT_CELL;
        e.m_bMirror = 0;
        break;
    }
    SetEffectColour((short)p.nHue, (short)p.nSaturation, (short)p.nBrightness, (unsigned char)p.nAlpha);
}

void cBattleScene::SetEffectColour(short hue, short saturation, short value, unsigned char alpha)
{
    m_Effect.m_sHue = hue;
    m_Effect.m_sSaturation = saturation;
    m_Effect.m_sValue = value;
    m_Effect.m_byAlpha = alpha;
}

bool cBattleScene::StepEffect()
{
    cBattleEffect& e = m_Effect;
    const int cell = e.m_Anim.Update();
    // True tells the caller the effect has finished; nothing is drawn on that tick.
    if (cell == END_OF_EFFECT) return true;
    const int firstTick = e.m_Anim.m_nCount == 1;
    // The strip is recomposed only on the first tick of each frame.
    if (firstTick) ComposeEffectStrip();
    const VECTOR_CLASS<cEffectAnim>& frames = g_Database.m_EffectAnimList.At(e.m_nAnimNo).m_Frames;
    if (e.m_Anim.m_nFrame < frames.Count()) {
        const cEffectAnim& frame = frames[e.m_Anim.m_nFrame];
        StepAnimMove({&e.m_dOffsetX, &e.m_dOffsetY, &e.m_dSpeedX, &e.m_dSpeedY}, frame.m_nMoveX, frame.m_nMoveY,
                     frame.m_nTime, frame.m_bInstantMove, firstTick, e.m_bMirror, BattleFrameFactor());
    }
    int x = e.m_nX + Trunc(e.m_dOffsetX);
    int y = e.m_nY + Trunc(e.m_dOffsetY);
    // An effect on oneself follows one's motion.
    const cBattleChara* actor = m_bFirstActs ? &m_First : &m_Second;
    if (m_Action.m_lpTarget == actor) {
        x += Trunc(actor->m_dMotionX);
        y += Trunc(actor->m_dMotionY);
    }
    DrawEffectCell(cell, x, y);
    return false;
}

void cBattleScene::PlayActionSound()
{
    // A database sound n is system sound n + 17; 0 is none.
    const int sound = (short)m_Effect.m_nSound;
    // Only command kinds from attack to stock play a sound; the id is read as a short before
    // testing for 0.
    if (m_nCmdKind >= CMDKIND_ATTACK && m_nCmdKind <= CMDKIND_STOCK && sound != 0) PlayBattleSE(sound + 17);
}
