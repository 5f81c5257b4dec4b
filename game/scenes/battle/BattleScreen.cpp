/*
 * Builds the texts and positions shown on the battle screen: each side's forecast window, the
 * forecast text of the chosen command, each combatant's status list, and the target cursor.
 * BattleFormat writes everything through a fixed-size printf buffer. Where a field width comes
 * from a parameter's digit count, it formats twice: first the format string, then the value. The
 * system's effect-item switches decide which forecast lines exist, and their labels come from the
 * system text table by the TERM indices.
 */
#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/Utility.h"
#include "game/GameUtility.h"
#include "game/ScreenPos.h"
#include "game/scenes/battle/BattleScene.h"
#include "model/Globals.h"
#include "model/Skill.h"
#include "model/System.h"

namespace {

// Terms of the forecast lines.
enum { TERM_HIT = 1, TERM_CRITICAL = 2, TERM_DAMAGE = 3, TERM_ACTIONS = 4 };
// Indices into g_System.m_EffectItem; a nonzero entry at an index turns on that forecast line.
enum { ITEM_HIT = 0, ITEM_CRITICAL = 1, ITEM_DAMAGE = 2, ITEM_ACTIONS = 3 };

// The pointer is into the string held by the system text table, so it lasts only while that entry
// is unchanged.
const char* Term(int n) { return g_System.m_Text.At(n).c_str(); }

int NotNegative(int v) { return v < 0 ? 0 : v; }

// No newline is added, so in ForecastText this is always the last line; e.g. -30 gives "<damage
// term> +30" and 30 gives "<damage term> -30".
std::string ValueLine(int value)
{
    // A negative value is a recovery.
    return value < 0 ? BattleFormat("%s +%d", Term(TERM_DAMAGE), -value) : BattleFormat("%s -%d", Term(TERM_DAMAGE), value);
}

}  // namespace

// vsnprintf truncates to 1023 characters plus the terminator, so longer results are cut rather
// than overrunning the buffer.
std::string BattleFormat(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

void AppendPadded(STRING_CLASS& out, const char* text, int width)
{
    out += text;
    // Width is in message characters, not bytes; a 2-character name with width 4 gets two spaces,
    // and a name already at or past width gets none.
    for (int n = CountMessageChars(text); n < width; ++n) out += ' ';
}

// An empty text still counts as one line, and a text ending in "\n" counts an extra empty line.
int CountTextLines(const STRING_CLASS& text)
{
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        // A double-byte pair is stepped over whole, so a second byte equal to '\n' is not taken as
        // a line break.
        if (IsDbcsPair(text.c_str() + i))
            ++i;
        else if (text[i] == '\n')
            ++lines;
    }
    return lines;
}

bool IsForecastShown() { return g_System.m_bEffectWindow != 0; }

// Nonzero only in auto battle with the forecast window switched off; BattlePlace uses it to move
// the land name.
int cBattleScene::Lowered() const { return IsAutoBattle() && !IsForecastShown(); }

FORECAST_WINDOW LayoutForecastWindow(const cBattleChara& combatant, int side, const cBattleAction* action)
{
    FORECAST_WINDOW w;
    const cParamInfo& hp = g_System.m_ParamInfo.At(PARAM_HP);
    if (hp.m_bShow) {
        // With 4 digits this yields "%s %4d / %4d": each "%%" becomes "%" and "%%%dd" becomes
        // "%4d".
        const std::string format = BattleFormat("%%s %%%dd / %%%dd", hp.m_nDigits, hp.m_nDigits);
        char line[256];
        snprintf(line, sizeof line, format.c_str(), hp.m_Name.c_str(), combatant.m_Param[PARAM_HP].m_nNow,
                 combatant.m_Param[PARAM_HP].m_nValue);
        w.strHp = line;
    }
    // 16 pixels per character of the longest line, but never under 192.
    w.nWidth = 16 * CountMaxLineChars(w.strHp);
    if (w.nWidth < 192) w.nWidth = 192;
    const bool targeted = action && action->m_lpTarget;
    const VECTOR_CLASS<int>& items = g_System.m_EffectItem;
    // Four base lines plus one per enabled item; the damage entry is counted whenever the action
    // has a target.
    w.nLines = 4;
    for (int i = 0; i < items.Count(); ++i)
        if (i == ITEM_DAMAGE ? targeted : items[i] != 0) ++w.nLines;
    // Centred in the 320-pixel half chosen by side, e.g. width 192 on side 1 gives x = 64 + 320 =
    // 384.
    w.nX = (320 - w.nWidth) / 2 + 320 * side;
    // Without an action only the HP line and the size are filled, with no item lines.
    if (!action) return w;
    auto on = [&](int i) { return i < items.Count() && items[i] != 0; };
    // Hit and critical are clamped at 0 and padded to three places, e.g. " 95%".
    if (on(ITEM_HIT)) w.Items.push_back(BattleFormat("%s %3d%%", Term(TERM_HIT), NotNegative(action->m_nHit)).c_str());
    if (on(ITEM_CRITICAL))
        w.Items.push_back(BattleFormat("%s %3d%%", Term(TERM_CRITICAL), NotNegative(action->m_nCritical)).c_str());
    if (on(ITEM_DAMAGE) && targeted) w.Items.push_back(ValueLine(action->m_nValue).c_str());
    if (on(ITEM_ACTIONS))
        w.Items.push_back(BattleFormat("%s %d", Term(TERM_ACTIONS), combatant.m_ActTimes.Count()).c_str());
    return w;
}

STRING_CLASS cBattleScene::ForecastText() const
{
    std::string text;
    // The first line names the command: the system's first battle command for an attack, otherwise
    // the chosen skill.
    if (m_nCmdKind == CMDKIND_ATTACK)
        text = g_System.m_BattleCmd.At(0).m_strName;
    else
        text = BattleSkill(m_nSkillGroup, m_nSkill).m_strName;
    text += "\n";
    const VECTOR_CLASS<int>& items = g_System.m_EffectItem;
    auto on = [&](int i) { return i < items.Count() && items[i] != 0; };
    if (on(ITEM_HIT)) text += BattleFormat("%s %3d%%\n", Term(TERM_HIT), m_Action.m_nHit);
    if (on(ITEM_CRITICAL)) text += BattleFormat("%s %3d%%\n", Term(TERM_CRITICAL), NotNegative(m_Action.m_nCritical));
    if (on(ITEM_DAMAGE) && m_Action.m_lpTarget) text += ValueLine(m_Action.m_nValue);
    return STRING_CLASS(text.c_str());
}

STRING_CLASS cBattleChara::StatusText() const
{
    std::string text = BattleFormat("%s  ", m_strName.c_str());
    // Parameter 9 gives the level label; its field is one digit narrower than its digit count, and
    // the line needs a source to read the level from.
    const cParamInfo& level = g_System.m_ParamInfo.At(9);
    if (level.m_bShow && m_lpSource) {
        text += level.m_Name;
        text += BattleFormat(BattleFormat(" %%%dd", level.m_nDigits - 1).c_str(), m_lpSource->m_nLevel);
    }
    text += "\n";
    int width = 1;
    // The label column is as wide as the widest name over every parameter, hidden ones included,
    // so all value columns line up.
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        const int n = CountMessageChars(g_System.m_ParamInfo.At(i).m_Name.c_str());
        if (n > width) width = n;
    }
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        const cParamInfo& info = g_System.m_ParamInfo.At(i);
        if (!info.m_bShow) continue;
        STRING_CLASS name;
        AppendPadded(name, info.m_Name.c_str(), width);
        text += name;
        text += BattleFormat(BattleFormat(" %%%dd", info.m_nDigits).c_str(), m_Param[i].m_nNow);
        // Parameters up to PARAM_SP show "now / max"; the rest show the source's current value in
        // parentheses, or nothing extra without a source.
        if (i <= PARAM_SP)
            text += BattleFormat(BattleFormat(" / %%%dd", info.m_nDigits).c_str(), m_Param[i].m_nValue);
        else if (m_lpSource)
            text += BattleFormat(BattleFormat("  (%%%dd)", info.m_nDigits).c_str(), m_lpSource->m_Param[i].m_nNow);
        text += "\n";
    }
    return STRING_CLASS(text.c_str());
}

void cBattleScene::PlaceTargetCursor(CURSOR_MEMORY* cursor, cBattleChara* actor, int kind, int group, int skill,
                                     cBattleChara* opponent)
{
    cursor->nX = cursor->nY = 0;
    const int aim = GetActionTarget(actor, kind, group, skill, opponent);
    // Targets 0 and 1 put the cursor 32 pixels above that combatant's body and 16 left of its
    // centre; e.g. body left 100, right 140, top 20 gives x 104 and y -12, raised to 2.
    if (aim == 0 || aim == 1) {
        const cRect& body = (aim == 0 ? m_First : m_Second).m_Body;
        cursor->nPixelX = (body.left + body.right) / 2 - 16;
        cursor->nPixelY = body.top - 32;
        if (cursor->nPixelY < 2) cursor->nPixelY = 2;
    } else if (aim == 2) {
        // Target 2 points at the gauge; every other target points above the land name at x 304.
        cursor->nPixelX = g_BattleGaugePos.x + 234;
        cursor->nPixelY = g_BattleGaugePos.y - 32;
    } else {
        cursor->nPixelX = 304;
        cursor->nPixelY = BattlePlace(g_BattleLandNamePos, Lowered()).y - 32;
    }
}
