// The action list's row texts, byte for byte, and the action palette's
// menu items, ids and paste filter.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/events/ActPaletteMenu.h"
#include "editor/events/EventActText.h"
#include "model/Database.h"
#include "model/EdMedia.h"
#include "model/EventLabels.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Skill.h"
#include "model/SkillList.h"

namespace t_editor_events_event_act_text_test {

// Parameters are sized from the kind's counts in g_EventActInfo; ints beyond that count are
// dropped, and slots not given keep what the resize left in them.
cEventAct Act(EACT_KIND kind, std::vector<int> ints, const char* text = nullptr)
{
    cEventAct act;
    act.m_eKind = kind;
    act.m_Ints.Resize(g_EventActInfo[kind].m_nInts);
    for (size_t i = 0; i < ints.size() && i < act.m_Ints.size(); ++i) act.m_Ints[i] = ints[i];
    act.m_Texts.Resize(g_EventActInfo[kind].m_nTexts);
    if (text) act.m_Texts.At(0) = text;
    return act;
}

std::string RowText(const cEventAct& act)
{
    // Starts non-empty so the cases also show that the text is replaced, not appended to.
    std::string text = "stale";
    MakeEventActText(text, act, g_EventActTextFormatters);
    return text;
}

// A small project whose names the texts look up.
class ActionTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Names are set only at the indexes the cases use, so a case pointing anywhere else looks
        // up an empty name.
        g_FriendList.Resize(2);
        g_FriendList[0].m_strName = "";
        g_FriendList[1].m_strName = "アリス";
        g_GValInfoList.Resize(3);
        g_GValInfoList[2].m_sName = "金庫";
        g_LandList.Resize(2);
        g_LandList[0].m_strName = "草原";
        g_LandList[1].m_strName = "海";
        g_SkillGroupList.Resize(2);
        g_SkillGroupList[1].m_strName = "魔法";
        g_SkillGroupList[1].m_SkillList.Resize(3);
        g_SkillGroupList[1].m_SkillList[2].m_strName = "火球";
        // Cleared before naming entry 1 of each list, so nothing from another test is left in the
        // database.
        g_Database.Clear();
        g_Database.m_PictureList[1].m_sName = "顔";
        g_Database.m_SoundList[1].m_sName = "鐘";
        g_Database.m_BgmList[1].m_sName = "戦い";
    }
    void TearDown() override
    {
        // Emptied so later tests do not see this project's names.
        g_FriendList.clear();
        g_GValInfoList.clear();
        g_LandList.clear();
        g_SkillGroupList.clear();
        g_Database.Clear();
    }
};

struct TextCase {
    cEventAct act;
    const char* expected;
};

TEST_F(ActionTexts, EveryKindShowsItsNameAndSummary)
{
    // Money amounts show their sign even at zero, "+0"; common variable 2 is the one SetUp named;
    // skill group 1 entry 2 is the one named skill.
    const TextCase cases[] = {
        {Act(EACT_MESSAGE, {}, "こんにちは"), "メッセージ : こんにちは"},
        {Act(EACT_MESSAGE, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 1}, "消えない"),
         "メッセージ : メッセージの消去"},
        {Act(EACT_PICTURE, {1}), "ピクチャー : 顔"},
        {Act(EACT_PICTURE, {1, 1, 3, 1}), "ピクチャー : ピクチャーの消去"},
        {Act(EACT_WAIT, {10}), "ウエイト : 10"},
        {Act(EACT_SETMAPCURSOR, {2}), "マップカーソルの移動 : 位置グループで指定"},
        {Act(EACT_WARP, {1, 3, 4}), "ワープ : (3,4)"},
        {Act(EACT_CREASEENEMYGROUP, {5, 1}), "敵グループの操作 : グループ 5 を ON"},
        {Act(EACT_CREASEENEMYGROUP, {5, 0}), "敵グループの操作 : グループ 5 を OFF"},
        {Act(EACT_COPYENEMY, {7}), "敵のコピー : グループ 7"},
        {Act(EACT_PUTFRIEND, {1, 1, 0, 2, 3}), "味方の配置 : アリス (2,3)"},
        {Act(EACT_PUTFRIEND, {1, 1, 1, 2, 3}), "味方の配置 : アリス"},
        {Act(EACT_CHANGESTARTPOS, {2}), "初期位置の変更"},
        {Act(EACT_CREASEEVENTVAL, {1, -5}), "イベント変数の操作 : イベント変数 ＋ -5"},
        {Act(EACT_CREASEGVAL, {2, 3, 10}), "コモン変数の操作 : コモン変数「金庫」× 10"},
        {Act(EACT_CHANGEMAPCHIP, {6, 1, 0, 1}), "マップチップの変更 : 位置グループ内 の 草原 を 海 に変更"},
        {Act(EACT_CHANGEMAPCHIP, {0, 0, 1, 1}), "マップチップの変更 : マップ全範囲内 の 全て を 海 に変更"},
        {Act(EACT_CHANGEEVENTPIC, {5}), "イベントのグラフィックを変更 : 5 番に変更"},
        {Act(EACT_PLAYSOUND, {1}), "効果音の再生 : 鐘"},
        {Act(EACT_CHANGEBGM, {2, 1}), "BGMの変更 : ステージ のBGMを 戦い に変更"},
        {Act(EACT_CHANGEBGM, {3, 0}), "BGMの変更 : 戦闘 のBGMを なし に変更"},
        {Act(EACT_CREASESALT, {0}), "所持金の操作 : +0"},
        {Act(EACT_CREASESALT, {5}), "所持金の操作 : +5"},
        {Act(EACT_CREASESALT, {-5}), "所持金の操作 : -5"},
        {Act(EACT_ACQUIRESKILL, {1, 2}), "スキルの習得 : 火球"},
        {Act(EACT_CREASESTOCK, {1, 2, -3}), "ストックの操作 : 火球 -3"},
        {Act(EACT_ADDSHOPSKILL, {1, 2, 0, 4}), "商品の追加 : 火球 +4"},
        {Act(EACT_ADDSHOPSKILL, {1, 2, 1, 4}), "商品の追加 : 火球"},
        {Act(EACT_GETRANDOMSKILL, {1, 0, 5, 1, 3}), "スキルをランダムに獲得 : 魔法 ランク 0～5 の 在庫を増加 回数3"},
        {Act(EACT_CHANGEFRIENDSHOP, {1, -2}), "仲間屋の変更 : アリス -2"},
        {Act(EACT_CHANGEPARTY, {1, 1}), "パーティーの変更 : アリス +1"},
        {Act(EACT_STAGECLEAR, {}), "ステージクリア"},
        {Act(EACT_GAMEOVER, {}), "ゲームオーバー"},
        {Act(EACT_RETURN, {}), "引き返す"},
        {Act(EACT_NONE, {}), ""},
    };
    // The kind is printed on a failure, since several cases share a kind.
    for (const TextCase& c : cases) EXPECT_EQ(RowText(c.act), c.expected) << "kind " << c.act.m_eKind;
}

// A row is one line of the list: a message's line breaks show as marks,
// never as the control characters themselves.
TEST_F(ActionTexts, AMessageOfSeveralLinesStaysOnOneRow)
{
    const TextCase cases[] = {
        {Act(EACT_MESSAGE, {}, "一行目\r\n二行目"), "メッセージ : 一行目↓二行目"},
        {Act(EACT_MESSAGE, {}, "上\r\n\r\n下\r\n"), "メッセージ : 上↓↓下↓"},
        // Lone breaks of a hand-edited file, and a trail byte that is no break.
        {Act(EACT_MESSAGE, {}, "a\nb\rc"), "メッセージ : a↓b↓c"},
        {Act(EACT_MESSAGE, {}, "表\r\n示"), "メッセージ : 表↓示"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(RowText(c.act), c.expected) << c.act.m_Texts[0];
}

TEST_F(ActionTexts, StatusSidesAndOperands)
{
    // Each vector lists the status action's parameters by position; a common variable shows as its
    // number padded to three digits together with its name.
    const TextCase cases[] = {
        // A status raised by a random percentage: nothing between the name
        // and its full-width colon.
        {Act(EACT_STATUS, {0, 0, 0, 0, 1, 1, 1, 0, 5, 10, 0, 0, 0, 0, 1}), "ステータスの操作： キャラ の SP を ＋ 5～10％"},
        {Act(EACT_STATUS, {0, 0, 0, 0, 0, 0, 0, -3}), "ステータスの操作： キャラ の HP を ＝ -3"},
        {Act(EACT_STATUS, {1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1}), "ステータスの操作： 「002 金庫」を ＝ イベント変数"},
        {Act(EACT_STATUS, {1, 1, 0, 0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0}), "ステータスの操作： イベント変数 を ÷ キャラ の HP"},
        {Act(EACT_STATUS, {0, 0, 0, 0, 0, 6, 3, 0, 0, 0, 0, 2}), "ステータスの操作： キャラ の HP を X ％ 「002 金庫」"},
        // Sides of a kind no table row names show nothing.
        {Act(EACT_STATUS, {2, 0, 0, 0, 0, 0, 4}), "ステータスの操作： ＝"},
        {Act(EACT_STATUS, {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 1}), "ステータスの操作： ＝"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(RowText(c.act), c.expected);
}

TEST_F(ActionTexts, ValuesOutsideTheirListsShowEmptyTexts)
{
    // Kind 40 has no row in the name table; noParameters keeps both of its parameter vectors
    // empty.
    cEventAct unnamedKind;
    unnamedKind.m_eKind = (EACT_KIND)40;
    cEventAct noParameters;
    noParameters.m_eKind = EACT_PUTFRIEND;
    const TextCase cases[] = {
        {Act(EACT_SETMAPCURSOR, {9}), "マップカーソルの移動 : "},
        {Act(EACT_SETMAPCURSOR, {-1}), "マップカーソルの移動 : "},
        {Act(EACT_CREASEGVAL, {99, 99, 1}), "コモン変数の操作 : コモン変数「」 1"},
        {Act(EACT_ACQUIRESKILL, {5, 1}), "スキルの習得 : "},
        {Act(EACT_CREASESTOCK, {1, 9, 1}), "ストックの操作 :  +1"},
        {Act(EACT_PLAYSOUND, {-2}), "効果音の再生 : "},
        {Act(EACT_CHANGEBGM, {7, 9}), "BGMの変更 :  のBGMを  に変更"},
        {Act(EACT_STATUS, {0, 0, 0, 0, 2, 8, 0, 1}), "ステータスの操作： キャラ の  を  1"},
        {Act(EACT_GETRANDOMSKILL, {3, 1, 2, 5, 1}), "スキルをランダムに獲得 :  ランク 1～2 の  回数1"},
        {unnamedKind, ""},
        // A vector shorter than its kind's reads as zeros.
        {noParameters, "味方の配置 :  (0,0)"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(RowText(c.act), c.expected);
}

TEST(ActionTextTable, KindsWithoutSummaryHaveNoFormatterAndTwoKindsShareOne)
{
    // The formatter table is indexed by kind; a null entry means the row is the kind's name alone,
    // as for kinds 0, 9 and 24 upward.
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) {
        const bool nameOnly = kind == 0 || kind == 9 || kind >= 24;
        EXPECT_EQ(g_EventActTextFormatters[kind] == nullptr, nameOnly) << kind;
    }
    // The friend shop and party changes share one formatter, matching the same pattern of their
    // texts above.
    EXPECT_EQ(g_EventActTextFormatters[EACT_CHANGEFRIENDSHOP], g_EventActTextFormatters[EACT_CHANGEPARTY]);
    // Without a table (no event editor running) a row is the name alone.
    std::string text;
    // With a null table the summary is skipped even for a kind that has a formatter.
    MakeEventActText(text, Act(EACT_WAIT, {10}), nullptr);
    EXPECT_EQ(text, "ウエイト");
}

TEST(EventLabelRows, TheRowsTheEventEditorTestsByNumber)
{
    // The enable rules test these rows by number.
    EXPECT_STREQ(g_EventTimingLabels[3], "味方の特殊コマンド使用後(E-1)");
    EXPECT_STREQ(g_EventTimingLabels[16], "所持者の特殊コマンド使用後(E-2)");
    EXPECT_STREQ(g_EventPosCondLabels[3], "位置グループ内");
    EXPECT_STREQ(g_EventCharaCondLabels[2], "敵");
    EXPECT_STREQ(g_EActStatusInfo[0].m_sName, "HP");
    EXPECT_STREQ(g_EActStatusInfo[1].m_sName, "SP");
    // Every status row has the same range, from -999999 to 999999.
    for (const cEActStatusInfo& row : g_EActStatusInfo) {
        EXPECT_EQ(row.m_nMin, -999999);
        EXPECT_EQ(row.m_nMax, 999999);
    }
}

TEST(ActionPaletteMenu, ItemTextsNumberFromOneWithAtLeastTwoDigits)
{
    const struct {
        int entry;
        const char* expected;
    } cases[] = {{0, "01 挨拶"}, {8, "09 挨拶"}, {9, "10 挨拶"}, {99, "100 挨拶"}, {998, "999 挨拶"}};
    for (const auto& c : cases) {
        std::string text = "stale";
        ActPaletteItemText(text, c.entry, "挨拶");
        EXPECT_EQ(text, c.expected);
    }
}

TEST(ActionPaletteMenu, EveryEntryHasTwoIdsOfItsOwnThatLeadBackToIt)
{
    // The first hundred keep the resource's ranges.
    EXPECT_EQ(ActPaletteItemId(0, 0), 35000);
    EXPECT_EQ(ActPaletteItemId(99, 0), 35099);
    EXPECT_EQ(ActPaletteItemId(0, 1), 35500);
    EXPECT_EQ(ActPaletteItemId(99, 1), 35599);
    // Every id ever handed out, so a repeat across all 999 entries and both kinds fails.
    std::set<unsigned> ids;
    for (int entry = 0; entry < 999; ++entry) {
        for (int paste = 0; paste < 2; ++paste) {
            const unsigned id = ActPaletteItemId(entry, paste);
            EXPECT_TRUE(ids.insert(id).second) << "entry " << entry << " shares id " << id;
            int backPaste = -1;
            EXPECT_EQ(ActPaletteEntryOfId(id, &backPaste), entry);
            EXPECT_EQ(backPaste, paste);
        }
    }
    // Entries outside 0 to 998 get id 0.
    EXPECT_EQ(ActPaletteItemId(999, 1), 0);
    EXPECT_EQ(ActPaletteItemId(-1, 0), 0);
    // Ids in no range, or in the unused tail of the first ranges.
    for (unsigned id : {34999u, 35100u, 35499u, 35600u, 36099u, 37099u, 40127u, 40126u}) {
        int paste = -1;
        EXPECT_EQ(ActPaletteEntryOfId(id, &paste), -1) << id;
    }
}

TEST(ActionPaletteMenu, TheStartEventKeepsOnlyItsKindsInOrder)
{
    VECTOR_CLASS<cEventAct> saved;
    saved.push_back(Act(EACT_CREASESALT, {5}));
    saved.push_back(Act(EACT_MESSAGE, {}, "やあ"));
    saved.push_back(Act(EACT_CHANGEBGM, {2, 1}));
    saved.push_back(Act(EACT_STAGECLEAR, {}));
    VECTOR_CLASS<cEventAct> kept;
    kept.push_back(Act(EACT_WAIT, {1}));
    // kept's earlier contents are replaced; of the four saved actions only the money and BGM ones
    // are kinds the start event allows, and they keep their order.
    KeepStartEventActs(kept, saved);
    ASSERT_EQ(kept.Count(), 2);
    EXPECT_EQ(kept[0].m_eKind, EACT_CREASESALT);
    EXPECT_EQ(kept[0].m_Ints[0], 5);
    EXPECT_EQ(kept[1].m_eKind, EACT_CHANGEBGM);
}

TEST(ActionPaletteMenu, ContentLineNamesTheKindsInOrder)
{
    VECTOR_CLASS<cEventAct> acts;
    std::string text;
    ActPaletteContentText(text, acts);
    // An empty list gives only the label with its trailing space.
    EXPECT_EQ(text, "内容： ");
    acts.push_back(Act(EACT_MESSAGE, {}));
    acts.push_back(Act(EACT_CREASESALT, {}));
    acts.push_back(Act(EACT_WAIT, {}));
    // The kinds' names are joined by arrows in list order.
    ActPaletteContentText(text, acts);
    EXPECT_EQ(text, "内容： メッセージ → 所持金の操作 → ウエイト");
}

}  // namespace t_editor_events_event_act_text_test
