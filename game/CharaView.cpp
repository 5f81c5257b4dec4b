/*
 * Computes what the character views show without drawing anything: the map sprite's sheet and
 * cell, the HP bar fill, the status window's rows and texts, and the equip line of automatic
 * battle. Row lists are filtered through the system's parameter descriptions in m_ParamInfo, so a
 * description index past that table, or one with m_bShow off, gives no row. CharaView_w32.cpp
 * calls these each time it draws a window. None of them keeps state apart from reading
 * g_bTrainingStatusText.
 */
#include "game/CharaView.h"

#include "common/Containers.h"
#include "common/Utility.h"
#include "game/ImageTable.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/System.h"

int g_bTrainingStatusText = 0;

namespace {

// Description indices that follow the nine character parameters 0 to 8 in m_ParamInfo.
enum { DESC_LEVEL = 9, DESC_EXP = 10, DESC_CLASS_VALUE = 11, DESC_ARENA = 12, DESC_GROWTH = 13, DESC_SENSE = 14 };

bool DescShown(int desc)
{
    const VECTOR_CLASS<cParamInfo>& info = g_System.m_ParamInfo;
    // The bound check comes first, so a short description table hides these rows instead of
    // reading past its end.
    return desc < info.Count() && info[(size_t)desc].m_bShow;
}

}  // namespace

bool MapCharaCell(const cChara& chara, int useState, int* image, int* sx, int* sy)
{
    // Class 0, an empty slot, and defeated characters have no sprite.
    if (chara.m_nClass == 0 || chara.m_bDefeated) return false;
    // useState picks which turn mark to read; a mark of 1 selects the darkened sheet of units that
    // have acted.
    const int mark = useState ? chara.m_nTurnMark1 : chara.m_nTurnMark3;
    *image = mark == 1 ? IMG_MAPCHARA_ACTED : IMG_MAPCHARA;
    const int picture = g_ClassList.At(chara.m_nClass).m_nGraphic;
    // A negative picture number gives no sprite. For picture 45: 45 / 20 = 2 and 45 % 20 = 5, so
    // sx = (0 + 4) * 32 = 128 for an ally or 160 for an enemy, and sy = 5 * 32 = 160.
    if (picture < 0) return false;
    *sx = (chara.m_bEnemy + 2 * (picture / MAPCHARA_ROWS)) * MAPCHARA_CELL;
    *sy = picture % MAPCHARA_ROWS * MAPCHARA_CELL;
    return true;
}

bool HpBarFill(int now, int max, int* width, int* row)
{
    // A zero or negative maximum would divide by zero or invert the ratio, so no bar is drawn.
    if (max <= 0) return false;
    // Example: 12 of 40 HP gives ratio 0.3, a fill of 9 pixels and the low row, since 0.3 <= 0.4.
    // HP above the maximum clamps to the full 30 pixels.
    const double ratio = (double)now / max;
    const double fill = ratio * HPBAR_WIDTH;
    *width = fill <= 0 ? 0 : fill >= HPBAR_WIDTH ? HPBAR_WIDTH : (int)fill;
    *row = ratio <= 0.4 ? HPBAR_LOW_ROW : HPBAR_FILL_ROW;
    return true;
}

// 11 is the length of the widest int text, -2147483648. A negative count becomes 0.
int BoundedDigits(int digits) { return digits < 0 ? 0 : digits > 11 ? 11 : digits; }

// The doubled %% survives this first formatting: " %%%dd" with 5 becomes " %5d", which then
// formats the value.
std::string DigitFormat(const char* pattern, int digits)
{
    std::string format;
    FormatString(format, pattern, BoundedDigits(digits));
    return format;
}

std::vector<STATUS_ROW> StatusRatingRows(const cChara& chara)
{
    std::vector<STATUS_ROW> rows;
    const STATUS_ROW all[] = {{DESC_ARENA, chara.m_nArenaLevel},
                              {DESC_GROWTH, chara.m_nRandomGrowthTotal},
                              {DESC_SENSE, chara.m_nRandomSenseTotal}};
    // Zero or negative ratings are left out as well as hidden ones, unlike the level rows.
    for (const STATUS_ROW& r : all)
        if (DescShown(r.desc) && r.value > 0) rows.push_back(r);
    return rows;
}

std::vector<STATUS_ROW> StatusLevelRows(const cChara& chara)
{
    std::vector<STATUS_ROW> rows;
    // The class value row shows the class's m_nMove.
    const STATUS_ROW all[] = {{DESC_LEVEL, chara.m_nLevel},
                              {DESC_EXP, chara.m_nExp},
                              {DESC_CLASS_VALUE, g_ClassList.At(chara.m_nClass).m_nMove}};
    for (const STATUS_ROW& r : all)
        if (DescShown(r.desc)) rows.push_back(r);
    return rows;
}

std::vector<int> StatusParamRows()
{
    std::vector<int> rows;
    // Rows follow parameter order, and a hidden parameter leaves no gap.
    for (int p = 0; p < CHARA_PARAM_COUNT; ++p)
        if (DescShown(p)) rows.push_back(p);
    return rows;
}

int WidestDescName(const std::vector<STATUS_ROW>& rows)
{
    int widest = 0;
    for (const STATUS_ROW& r : rows) {
        // Counts message characters rather than bytes, so callers multiply the result by a font
        // cell width.
        const int chars = CountMessageChars(g_System.m_ParamInfo.At(r.desc).m_Name.c_str());
        if (chars > widest) widest = chars;
    }
    return widest;
}

std::string StatusParamValue(const cChara& chara, int param, int showBase)
{
    const cParam& value = chara.m_Param[param];
    const int digits = g_System.m_ParamInfo.At(param).m_nDigits;
    std::string text;
    FormatString(text, DigitFormat(" %%%dd", digits).c_str(), value.m_nNow);
    std::string more;
    // Parameters 0 and 1 always show the current value over its maximum, as in " 12 / 40". The
    // others add the base value in brackets only when showBase is set.
    if (param <= 1)
        FormatString(more, DigitFormat(" / %%%dd", digits).c_str(), value.m_nValue);
    else if (showBase)
        FormatString(more, DigitFormat("  (%%%dd)", digits).c_str(), value.m_nValue);
    return text + more;
}

const STRING_CLASS& StatusNoteText(const cChara& chara)
{
    // The arena text is used only in the training phase and only when it is not empty. Otherwise
    // the description is returned, and it may be empty too.
    if (g_bTrainingStatusText && !chara.m_strTrainingComment.empty()) return chara.m_strTrainingComment;
    return chara.m_strComment;
}

bool StatusEquipLine(const cChara& chara, int* group, int* slot, std::string* attack)
{
    attack->clear();
    // The equip line exists only in automatic battle mode.
    if (g_System.m_nBattleMode != BATTLEMODE_AUTO) return false;
    chara.FindEquippedSlot(group, slot);
    // A negative group or slot means no skill is equipped. A group whose equip mark is hidden also
    // draws no line.
    if (*group < 0 || *slot < 0 || !chara.IsEquipMarkShown(*group)) return false;
    const int skillNo = chara.m_Slots.At(*group).At(*slot).m_nSkill;
    // Skill number 0 draws no line.
    if (skillNo == 0) return false;
    const cSkill& skill = g_SkillGroupList.At(*group).m_SkillList.At(skillNo);
    if ((skill.m_nKind == SKILLKIND_PHYSICAL_ATTACK || skill.m_nKind == SKILLKIND_MAGIC_ATTACK) &&
        !skill.m_bNoAbilityEffect) {
        // Attack (parameter 2) for a physical skill, magic (parameter 4) for a magic one.
        const int param = skill.m_nKind == SKILLKIND_PHYSICAL_ATTACK ? 2 : 4;
        // Summed in 64 bits so two large ints cannot overflow. m_Text[0] is printed as the prefix
        // before the number.
        const long long sum = (long long)chara.m_Param[param].m_nNow + skill.m_nEffectValue;
        FormatString(*attack, "%s%lld", g_System.m_Text.At(0).c_str(), sum);
    }
    // A skill that is not an attack, or one with m_bNoAbilityEffect set, still draws the line,
    // just with an empty attack text.
    return true;
}
