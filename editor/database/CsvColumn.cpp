/*
 * Describes how each column of the skill spreadsheet maps onto a cSkill record. Each column holds
 * a byte offset into the record, a value type with its byte width, a range and the limit text
 * shown above the title. MakeSkillCsvColumns reuses one cCsvColumn, overwriting it through
 * SetString, SetValue or SetMemo and appending a copy per column in file order. The offsets are
 * measured on a prototype record, because the class's virtual members rule out offsetof.
 */
#include "editor/database/CsvColumn.h"

#include "common/Report.h"
#include "model/Skill.h"

namespace {

// The width of a column in bytes. LONG counts 4, like INT. Any type without a fixed binary size
// gets 0.
int WidthOf(int type)
{
    switch (type) {
    case CSVVALUETYPE_INT:
    case CSVVALUETYPE_LONG:
    case CSVVALUETYPE_FLOAT: return 4;
    case CSVVALUETYPE_SHORT: return 2;
    case CSVVALUETYPE_CHAR:
    case CSVVALUETYPE_UCHAR: return 1;
    case CSVVALUETYPE_DOUBLE: return 8;
    default: return 0;
    }
}

// A field's offset taken from a prototype: the record has virtual members,
// so offsetof is not available for it.
template <class F> size_t SkillField(F cSkill::*member)
{
    // The prototype is built once per member type, on first use, and kept for the program's life.
    static const cSkill proto;
    return (size_t)((const char*)&(proto.*member) - (const char*)&proto);
}

// Array elements cannot be named by a member pointer.
size_t SubEffectA(int param)
{
    // For example, SubEffectA(2) is the offset of the third element of m_nSubEffectA, counted from
    // the start of the record.
    static const cSkill proto;
    return (size_t)((const char*)&proto.m_nSubEffectA[param] - (const char*)&proto);
}

size_t SubEffectB(int param)
{
    static const cSkill proto;
    return (size_t)((const char*)&proto.m_nSubEffectB[param] - (const char*)&proto);
}

}  // namespace

void cCsvColumn::SetString(const char* title, const char* hint, size_t field, int charLimit, int lineBreaks)
{
    m_strTitle = title;
    m_strHint = hint;
    // With a limit of 38, the limit text reads "38文字まで".
    FormatString(m_strLimit, "%d文字まで", charLimit);
    m_nType = CSVVALUETYPE_STRING;
    m_dMin = m_dMax = 0.0;
    m_nDecimals = 0;
    m_nCharLimit = charLimit;
    m_nField = field;
    // A string column's width is that of the string object held in the record, not of its
    // characters.
    m_nWidth = (int)sizeof(STRING_CLASS);
    m_bLineBreaks = lineBreaks;
}

void cCsvColumn::SetValue(const char* title, const char* hint, size_t field, int type, double min, double max,
                          int decimals)
{
    m_strTitle = title;
    m_strHint = hint;
    // Only floating types show decimals. DOUBLE 0.0 to 999.99 with 2 decimals gives "0.00～999.99",
    // while INT 0 to 999999 gives "0～999999" whatever decimals is.
    if (type == CSVVALUETYPE_DOUBLE || type == CSVVALUETYPE_FLOAT) {
        FormatString(m_strLimit, "%.*f～%.*f", decimals, min, decimals, max);
    } else {
        FormatString(m_strLimit, "%d～%d", (int)min, (int)max);
    }
    m_nType = type;
    m_dMin = min;
    m_dMax = max;
    m_nDecimals = decimals;
    m_nCharLimit = 0;
    m_nField = field;
    if (type == CSVVALUETYPE_STRING || type == CSVVALUETYPE_MEMO) {
        // String and memo columns are reported here and return before m_nWidth is set, so the
        // width keeps whatever the column held before.
        ECSP("不正な指定：CSVVALUETYPE_STRING || CSVVALUETYPE_MEMO");
        return;
    }
    // A type beyond MEMO is not known to WidthOf, so it also leaves the width as it was.
    if (type > CSVVALUETYPE_MEMO) return;
    m_nWidth = WidthOf(type);
}

void cCsvColumn::SetMemo(const char* title, const char* hint)
{
    m_strTitle = title;
    m_strHint = hint;
    m_strLimit.clear();
    m_nType = CSVVALUETYPE_MEMO;
    m_dMin = m_dMax = 0.0;
    m_nDecimals = 0;
    m_nCharLimit = 0;
    // A memo column carries no field of the record, so its offset and width are 0.
    m_nField = 0;
    m_nWidth = 0;
}

void MakeSkillCsvColumns(CSV_COLUMNS& columns)
{
    // One column object is refilled by every call below, and push_back stores a copy of its
    // current state each time.
    cCsvColumn c;
    auto text = [&](const char* title, size_t field, int limit, int lineBreaks) {
        c.SetString(title, "", field, limit, lineBreaks);
        columns.push_back(c);
    };
    auto number = [&](const char* title, const char* hint, size_t field, int type, double min, double max,
                      int decimals) {
        c.SetValue(title, hint, field, type, min, max, decimals);
        columns.push_back(c);
    };
    // INT columns pass 1 decimal, which the "%d" limit text ignores.
    const int I = CSVVALUETYPE_INT, D = CSVVALUETYPE_DOUBLE;
    // Stored projects hold descriptions of several lines; a name is one.
    text("スキル名_d", SkillField(&cSkill::m_strName), 8, 0);
    text("説明_d", SkillField(&cSkill::m_strText), 38, 1);
    number("値段_d", "0なら売却不可", SkillField(&cSkill::m_nPrice), I, 0, 999999, 1);
    number("最大所持数_d", "", SkillField(&cSkill::m_nStockMax), I, 0, 99, 1);
    number("消費SP_d", "", SkillField(&cSkill::m_nSpCost), I, 0, 999, 1);
    number("回数制限_d", "", SkillField(&cSkill::m_nUseCount), I, 0, 99, 1);
    number("必要センス_d", "", SkillField(&cSkill::m_nNeedSense), I, 0, 99, 1);
    number("習得確率(%)_d", "", SkillField(&cSkill::m_nLearnRate), I, 0, 100, 1);
    number("センスによる習得確率の補正（＋センス×N）_d", "", SkillField(&cSkill::m_dLearnRateSense), D, 0.0, 100.0, 1);
    number("習得LV（最小）_d", "", SkillField(&cSkill::m_nLearnLvMin), I, 0, 100, 1);
    number("習得LV（最大）_d", "", SkillField(&cSkill::m_nLearnLvMax), I, 0, 100, 1);
    number("センスによる習得LVの補正（－センス×N）_d", "", SkillField(&cSkill::m_dLearnLvSense), D, 0.0, 100.0, 1);
    number("ソート番号_d", "店用", SkillField(&cSkill::m_dSortNo), D, 0.0, 999.99, 2);
    number("ランク（最小）_d", "", SkillField(&cSkill::m_nRankMin), I, 0, 999, 1);
    number("ランク（最大）_d", "", SkillField(&cSkill::m_nRankMax), I, 0, 999, 1);
    number("レアリティ_d", "", SkillField(&cSkill::m_nRarity), I, 0, 100, 1);
    number("属性値_d", "防具タイプのみ有効", SkillField(&cSkill::m_nElemValue), I, -999, 999, 1);
    number("命中率(%)_d", "", SkillField(&cSkill::m_nHitRate), I, 0, 999, 1);
    number("効果値_d", "", SkillField(&cSkill::m_nEffectValue), I, -999999, 999999, 1);
    number("ダメージ修正(%)_d", "", SkillField(&cSkill::m_nDamageRate), I, 0, 999, 1);
    number("必殺率(%)_d", "", SkillField(&cSkill::m_nCriticalRate), I, 0, 999, 1);
    static const char* const kParams[SKILL_PARAM_COUNT] = {"HP", "SP", "攻撃", "守備", "魔力",
                                                           "抵抗", "技能", "反応", "敏捷"};
    static const char* const kSetHints[2] = {
        "ここから「サブ効果A」枠。スキルの対象への追加効果（武器防具タイプなら自分）",
        "ここから「サブ効果B」枠。オート戦闘で「装備」時のみ上昇"};
    // This makes 18 columns, A first, then B. Set 0 with p 0 gives "A-HP_d" with the A hint, and
    // only the first column of each set carries a hint.
    for (int set = 0; set < 2; ++set) {
        for (int p = 0; p < SKILL_PARAM_COUNT; ++p) {
            std::string title;
            FormatString(title, "%s-%s_d", set ? "B" : "A", kParams[p]);
            // The A and B offsets are computed separately per element, because a member pointer
            // cannot name an array element.
            number(title.c_str(), p == 0 ? kSetHints[set] : "", set ? SubEffectB(p) : SubEffectA(p), I, -999999,
                   999999, 1);
        }
    }
    number("拡大率(%)_d", "", SkillField(&cSkill::m_nScale), I, 1, 900, 1);
    // The only byte-sized column, so its width comes out as 1 rather than 4.
    number("透明度_d", "255で完全に不透明", SkillField(&cSkill::m_byAlpha), CSVVALUETYPE_UCHAR, 0, 255, 1);
    c.SetMemo("Memo", "ただのメモ欄。ゲームにもエディターにも表示されない。");
    columns.push_back(c);
}
