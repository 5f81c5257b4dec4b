// The battle-time snapshot of one character: everything a fight can change
// (HP, SP, the seven other parameters, turn data, damage reduction, motion,
// damage digits) lives here, and the outcome goes back to the character only
// at the end. The battle holds two; the map's forecast and enemy estimates
// make temporary ones the same way, so that they compute alike.
#pragma once

#include "common/AnimPlayer.h"
#include "common/Rect.h"
#include "common/Serial.h"
#include "model/BattleAI.h"
#include "model/Chara.h"

// Parameter indices of the battle rules.
enum {
    PARAM_HP = 0,
    PARAM_SP = 1,
    PARAM_ATK = 2,   // "攻撃"
    PARAM_DEF = 3,   // "守備"
    PARAM_MAG = 4,   // "魔力"
    PARAM_RES = 5,   // "抵抗"
    PARAM_SKL = 6,   // "技能"
    PARAM_REA = 7,   // "反応"
    PARAM_AGI = 8,   // "敏捷"
};

// A skill of a group, through the guarded lists.
const cSkill& BattleSkill(int group, int skill);
// The automatic battle: everyone fights with the skill equipped on the map.
bool IsAutoBattle();

// Styles of the damage digits.
enum { POPUP_MISS = 0, POPUP_HIT = 1, POPUP_CRITICAL = 2, POPUP_RECOVERY = 3 };

// Two values a combatant carries and nothing reads.
class cHasItem : public cSerial {
public:
    int m_nValue1 = 0;
    int m_nValue2 = 0;

    cHasItem() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

// One predicted action of a combatant: the time step, and whether it acted then.
class cActTimeInfo : public cSerial {
public:
    int m_nTime = 0;
    int m_bDone = 0;

    cActTimeInfo() {}
    cActTimeInfo(int time, int done) : m_nTime(time), m_bDone(done) {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

// The damage digits over a combatant after an action.
struct cDamagePopup {
    int m_bActive = 0;
    int m_nValue = 0;       // never negative
    int m_nDigit[6] = {};   // least significant first
    int m_nDigitCount = 0;
    int m_nFrame = 0;
    int m_nDrop[6] = {};    // pixels above the resting place, one per digit
    int m_nStyle = POPUP_MISS;

    // The digits show the value in the style they have.
    void Show(int value)
    {
        m_bActive = 1;
        m_nValue = value;
    }
    // The digits and their starting drops; false when nothing is shown.
    // The strip the drawing copies from is composed beside it.
    bool Prepare();
    // Cells drawn: the three of the miss mark, else one per digit.
    int CellCount() const { return m_nStyle == POPUP_MISS ? 3 : m_nDigitCount; }
    // One frame's fall with frame factor f.
    void Fall(double f);
    // Where cell j (left to right) of a popup centred on x with its resting
    // top at y goes, and the strip column it comes from; false while it is
    // still hidden above.
    bool CellPlace(int j, int x, int y, int* outX, int* outY, int* stripX) const;
    // Counts the frame; true, and inactive, once a second has passed.
    bool EndFrame(double f);
    bool Draw(struct SD* target, int x, int y);
};

// Movement of a sprite or an effect during the frames of its animation:
// offsets x and y, speeds x and y.
struct ANIM_MOVE {
    double* lpX;
    double* lpY;
    double* lpSpeedX;
    double* lpSpeedY;
};
// One tick of a frame that moves (moveX, moveY) over its display time (in
// 1/60 s), or at once when it is an instant move or has no display time;
// mirror moves x the other way.
void StepAnimMove(const ANIM_MOVE& move, int moveX, int moveY, int time, int instant, int firstTick, int mirror, double f);

class cBattleChara : public cSerial {
public:
    cChara* m_lpSource = nullptr;   // the character the snapshot was made from
    STRING_CLASS m_strName;
    int m_bEnemy = 0;               // computer-controlled in manual battles
    int m_nSide = 0;                // 0 first (left), 1 second (right)
    int m_bLeader = 0;
    int m_nClass = 0;               // 0: no character
    cParam m_Param[CHARA_PARAM_COUNT];  // m_nValue the maximum, m_nNow the current value
    int m_nLandFree[CHARA_PARAM_COUNT] = {};  // current values before the land's modifiers
    cHasItem m_Item[2];
    SKILL_SLOTS m_Slots;            // the character's slots; uses of counted skills run down here
    VECTOR_CLASS<cBattleAI> m_BattleAI;
    int m_nTurn = 0;                // turns begun in this battle
    int m_nActValue = 0;            // 1000 buys one action
    VECTOR_CLASS<cActTimeInfo> m_ActTimes;  // in ascending time order
    int m_bAttacker = 0;            // the attacking side ("突撃側")
    int m_bActed = 0;               // has acted in this battle
    int m_bQuickUsed = 0;           // the quick action of this turn is spent
    int m_bGuard = 0;               // damage reduction of this turn
    int m_nGuardAmount = 0;
    int m_nGuardRate = 100;
    int m_nDefeated = 0;            // 0 standing, 1 fallen by the last action, 2 acknowledged
    int m_nCompatiType = 0;
    int m_nCompatSymbol = 0;
    cRect m_Body;                   // what effects and texts aim at
    cRect m_Sprite;                 // where the 48 x 48 sprite goes
    int m_nReserved[2] = {};
    double m_dScale = 0.0;
    cAnimPlayer m_Motion;           // animation 0 still, 1 the action motion
    double m_dMotionX = 0.0;        // offsets and speeds of the action motion
    double m_dMotionY = 0.0;
    double m_dMotionSpeedX = 0.0;
    double m_dMotionSpeedY = 0.0;
    int m_nMotion = 0;
    int m_nEffectFrame = 0;         // the motion frame from which the effect may start
    cDamagePopup m_Popup;
    int m_nShake = 0;               // frames left in which the sprite blinks
    int m_bCritical = 0;            // the last normal attack on it was critical

    cBattleChara();
    ~cBattleChara() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    void Reset();
    void SetFromFriend(cChara* chara);
    void SetFromEnemy(cChara* chara);
    void ApplyLand(int land, int restore);
    void RecoverHpSp();

    // The equipped skill, found in the snapshot's own slots as the character
    // finds it; null when nothing is equipped.
    cAcqSkill* GetEquippedEntry();
    int GetEquippedSlotGroup() const;
    int GetEquippedSlotIndex() const;
    // The entry at group and index of the snapshot's slots; null outside them.
    cAcqSkill* GetSlotEntry(int group, int index);
    void WriteBackUses();

    int GetSkillElement(const cSkill& skill) const;
    // 0..999 percent; 100 for element 0.
    int GetElementRate(int element) const;
    SKILL_EFFECT GetEffectParams(const cSkill& skill) const;

    // Hit and critical rates of an action of this combatant on the target.
    int GetBaseHit(const cSkill& skill) const;
    int GetHitRate(const cSkill& skill, const cBattleChara& target, int base) const;
    int GetBaseCrit(const cSkill& skill) const;
    int GetCritRate(const cSkill& skill, const cBattleChara& target, int base) const;
    // The compatibility type and symbol an action with the skill (of the
    // group) gives this combatant.
    void SetActionCompat(int group, const cSkill& skill, int* type, int* symbol) const;

    // What one time step adds to the action value against the opponent's
    // agility: 0..200.
    int GetActionIncrement(int opponentAgility) const;

    // Screen places.
    void SetLayout(int scalePercent, int x, int y);
    int GetCentreX() const { return (m_Body.left + m_Body.right) / 2; }
    int GetCentreY() const { return (m_Body.top + m_Body.bottom) / 2; }
    // The action motion m of the character animations.
    void SetMotion(int motion);
    // One tick of the motion: the cell to show, or -1 while the sprite
    // blinks out (or there is nothing to draw).
    int StepSprite(double f);
    void DrawSprite(struct SD* target);
    bool DrawPopup(struct SD* target);
    void DrawStatusWindow(struct SD* target, int x, int y);
    void DrawSkillWindow(struct SD* target, int x, int y, int group, int firstRow, int rows, int quick);
    // The status window's text.
    STRING_CLASS StatusText() const;

private:
    void Fill(cChara* chara);
};

// Writes a map combatant's outcome back to its unit: defeat, HP, SP and
// uses; a fallen friend goes to the party's fallen list (unless fallen
// friends come back after the stage) and a fallen unit leaves the board.
// Refused during an arena match.
void RenewMapChara(cBattleChara* combatant);
