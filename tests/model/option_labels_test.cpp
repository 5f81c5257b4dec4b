// The option tables: what a combo box fills from each, and the stored
// texts whose exact Shift-JIS bytes the data and the game's fonts depend on.
#include <gtest/gtest.h>

#include <string>

#include "model/EventLabels.h"
#include "model/OptionLabels.h"

namespace t_model_option_labels_test {

// One table to check: its name for the failure trace, the table itself, its declared length in
// elements, and how many real entries come before the terminator.
struct TableCase {
    const char* name;
    const char* const* table;
    size_t size;
    int entries;
};

// The stringised name labels each failure, and sizeof(t)/sizeof(t[0]) counts elements only when t
// is an array, so each table must be passed as an array.
#define TABLE(t, n) {#t, t, sizeof(t) / sizeof(t[0]), n}

// Each count leaves out the terminator: g_InflKindLabels, with 3 entries, must be declared with 4
// elements.
const TableCase kTables[] = {
    TABLE(g_InflKindLabels, 3),          TABLE(g_BackTypeLabels, 3),         TABLE(g_ArenaOpenLabels, 2),
    TABLE(g_BattleAIActionLabels, 3),    TABLE(g_BattleAISubjectLabels, 2), TABLE(g_BattleAIParamLabels, 15),
    TABLE(g_EnemyArenaLabels, 3),        TABLE(g_LandEffectLabels, 2),       TABLE(g_MoveAIActionLabels, 3),
    TABLE(g_MoveAIRangeLabels, 3),       TABLE(g_MoveAITargetLabels, 11),    TABLE(g_MoveAIParamLabels, 2),
    TABLE(g_MoveAICondModeLabels, 2),    TABLE(g_SkillResourceLabels, 2),    TABLE(g_SkillKindLabels, 10),
    TABLE(g_SkillTargetLabels, 4),       TABLE(g_SkillWeaponLabels, 2),      TABLE(g_SkillEffectLabels, 1),
    TABLE(g_SlotTypeLabels, 3),          TABLE(g_EndCondCursorLabels, 5),    TABLE(g_TestPlaySkillLabels, 3),
    TABLE(g_TestPlayLearnLevelLabels, 4), TABLE(g_TestPlayTrainingLabels, 4), TABLE(g_WorldEventTypeLabels, 3),
    TABLE(g_GameClearLabels, 3),         TABLE(g_FontNames, 122),            TABLE(g_BattleModeLabels, 2),
    TABLE(g_BattleTimeLabels, 2),        TABLE(g_ActOrderLabels, 2),         TABLE(g_CompatiNoneLabels, 2),
    TABLE(g_BgmSceneLabels, 5),          TABLE(g_ArenaSkillUseLabels, 3),
    TABLE(g_EventTimingLabels, 23),
    TABLE(g_EventPosCondLabels, 4),
    TABLE(g_EventCharaCondLabels, 6),
    TABLE(g_EventExistLabels, 2),
    TABLE(g_MessagePosLabels, 11),
    TABLE(g_MessageTimeLabels, 3),
    TABLE(g_MessageWidthLabels, 2),
    TABLE(g_MessagePicturePosLabels, 9),
    TABLE(g_PicturePosLabels, 11),
    TABLE(g_PictureTimeLabels, 3),
    TABLE(g_CursorTargetLabels, 4),
    TABLE(g_WarpTargetLabels, 2),
    TABLE(g_ChipRangeLabels, 7),
    TABLE(g_ChipScopeLabels, 2),
    TABLE(g_StatusCharaLabels, 1),
    TABLE(g_StatusTargetLabels, 2),
    TABLE(g_StatusOperandLabels, 4),
    TABLE(g_VariableKindLabels, 2),
    TABLE(g_RandomSkillModeLabels, 2),
    TABLE(g_OperatorLabels, 7),
    TABLE(g_CompareLabels, 8),
};

TEST(OptionLabels, EveryComboTableHoldsItsEntriesThenOneEmptyTerminator)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.name);
        // The length is checked first so that reading table[entries] below stays inside the array;
        // a failing ASSERT returns from the whole test, so the tables after it go unchecked.
        ASSERT_EQ(c.size, (size_t)c.entries + 1);
        // A combo stops at the first empty text: none may come early.
        for (int i = 0; i < c.entries; ++i) EXPECT_STRNE(c.table[i], "") << i;
        // The element just past the last entry must be the empty terminator.
        EXPECT_STREQ(c.table[c.entries], "");
    }
}

TEST(OptionLabels, TheCsvTitlesHaveNoTerminator)
{
    // Five titles with no terminator element, so all five must be non-empty.
    ASSERT_EQ(sizeof(g_CsvTableTitles) / sizeof(g_CsvTableTitles[0]), 5u);
    for (const char* title : g_CsvTableTitles) EXPECT_STRNE(title, "");
    EXPECT_EQ(std::string(g_CsvTableTitles[3]), "\x83\x58\x83\x4c\x83\x8b");  // スキル
}

// Comparing as std::string checks each byte up to the first zero, not only how the text looks.
TEST(OptionLabels, StoredTextsAreTheExactShiftJisBytes)
{
    struct {
        const char* actual;
        const char* expected;
    } cases[] = {
        // ＭＳ ゴシック: full-width letters, a half-width space
        {g_FontNames[59], "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e"},
        // ＭＳ Ｐゴシック
        {g_FontNames[60], "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e"},
        // HGｺﾞｼｯｸE: half-width katakana, one byte each
        {g_FontNames[86], "HG\xba\xde\xbc\xaf\xb8" "E"},
        {g_FontNames[121], "Sydnie"},
        // 自分＋隣4マス内
        {g_MoveAIRangeLabels[2], "\x8e\xa9\x95\xaa\x81\x7b\x97\xd7" "4" "\x83\x7d\x83\x58\x93\xe0"},
        // 戦闘時間の修正(%)
        {g_LandEffectLabels[1], "\x90\xed\x93\xac\x8e\x9e\x8a\xd4\x82\xcc\x8f\x43\x90\xb3(%)"},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(c.actual), std::string(c.expected));
}

TEST(OptionLabels, LookUpsOutsideATableReadNothingPastIt)
{
    // Index 4 is the last real entry of g_BgmSceneLabels, which has 5 entries, so LabelAt returns
    // that entry itself.
    EXPECT_STREQ(LabelAt(g_BgmSceneLabels, 4), g_BgmSceneLabels[4]);
    // The array has 6 elements, its 5 entries plus the terminator, so index 6 is past its end and
    // -1 is before its start; both must give an empty text.
    EXPECT_STREQ(LabelAt(g_BgmSceneLabels, 6), "");
    EXPECT_STREQ(LabelAt(g_BgmSceneLabels, -1), "");
    // g_CsvTableTitles has no terminator, so index 5 is one past its fifth title and must still
    // give an empty text.
    EXPECT_STREQ(LabelAt(g_CsvTableTitles, 5), "");
    // The game and the font preview pick the same face for a number.
    EXPECT_STREQ(GetFontName(60), g_FontNames[60]);
    EXPECT_STREQ(GetFontName(121), "Sydnie");
    // g_FontNames holds 122 fonts at indexes 0 to 121, so 122 is one past the end and -3 is
    // negative; both fall back to "System".
    EXPECT_STREQ(GetFontName(122), "System");
    EXPECT_STREQ(GetFontName(-3), "System");
}

}  // namespace t_model_option_labels_test
