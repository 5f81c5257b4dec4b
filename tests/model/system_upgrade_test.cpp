// Reading "System.dat" files of older versions: which members each version
// holds, and the upgrade that brings the record to the current lists.
#include <gtest/gtest.h>

#include "model/Database.h"
#include "model/System.h"
#include "tests/model/system_image.h"

namespace t_model_system_upgrade_test {

// Copies the texts into std::vector<std::string> so that EXPECT_EQ can compare them with
// DefaultTexts() and print both.
std::vector<std::string> TextsOf(const cSystem& system)
{
    return std::vector<std::string>(system.m_Text.begin(), system.m_Text.end());
}

// Writes the image as a file of the given version and loads it over a new
// record, as start-up does.
void LoadOld(cSystem* system, const SystemImage& image, unsigned version)
{
    WriteAllBytes("system_old.dat", image.File(version));
    ASSERT_EQ(1, system->Load("system_old.dat"));
    // Load must report the version the image was written with, since the upgrade steps that run
    // depend on it.
    ASSERT_EQ(version, g_nFileVersion);
}

// Categories stored their rate only from version 70.
Bytes OldCateg() { return Cat({U32(1), U32(0), Str("")}); }

class SystemUpgrade : public ::testing::Test {
protected:
    // Each test starts from an empty g_Database, so what one load puts there cannot reach the next
    // test.
    void SetUp() override { g_Database.Clear(); }
};

TEST_F(SystemUpgrade, Version12RunsEveryStep)
{
    SystemImage image = DefaultSystemImage();
    // The 35 texts of a version-12 project, in their old places.
    image.Set("m_Text", StrVec({"命中率", "ダメージ", "Ｃキー：リスト切替", "Ｖキー：メインスキルへ",
                                "Ｖキー：リザーブスキルへ", "コ", "セーブする", "やっぱりやめる", "終了する",
                                "やっぱりやめる", "コ持っています", "いくつ？", "ランダム", "勝目！", "の勝利！",
                                "Ｖキー：戦闘終了", "ステージに挑む", "やっぱりやめる", "リーダーがいません！",
                                "ターン目", "■勝利条件", "■敗北条件", "■その他",
                                "Ｚキー：ターゲットや目的地を表示", "開始する", "やっぱりやめる", "引き返す",
                                "やっぱりやめる", "終了する", "やっぱりやめる", "移動コスト", "移動不可",
                                "を倒した！", "は死んでしまった……", "新しいスキルを覚えた！"}));
    // Sixteen stored sounds become eighteen: as the check below shows, empty entries are inserted
    // at 7 and 14 and the stored names move up.
    image.Set("m_SeFile", StrVec({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11",
                                  "s12", "s13", "s14", "s15"}));
    // Three stored BGM entries become five, with two zeros appended, and all five loop flags are
    // 1.
    image.Set("m_Bgm", IntVec({1, 0, 1}));
    // A formation menu too short for the entry that version 63 renames.
    image.Set("m_FormCmd", EnabledCmds({"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"}));
    image.Set("m_EntryCmd", EnabledCmds({"味方", "敵", "スキル", "戻る"}));
    std::vector<ParamImage> params = DefaultParams();
    params.resize(12);
    params[0].max = 500;
    // Twelve parameters at version 12. The upgrade appends three more, and the stored limit of 500
    // on parameter 0 also becomes m_nHpMax.
    image.Set("m_ParamInfo", Params(params, 12));
    image.Set("m_Categ", OldCateg());
    // A stored key count of 0, so the seven keys that follow come from the upgrade, each with kind
    // 0.
    image.Set("m_Ini", U32(0));

    cSystem system;
    LoadOld(&system, image, 12);

    std::vector<std::string> texts = DefaultTexts();
    texts[11] = "ＡＳキー：キャラの切替";  // the upgrade's own wording
    EXPECT_EQ(texts, TextsOf(system));

    std::vector<std::string> se(system.m_SeFile.begin(), system.m_SeFile.end());
    EXPECT_EQ((std::vector<std::string>{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "", "s7", "s8", "s9", "s10",
                                        "s11", "s12", "", "s13", "s14", "s15"}),
              se);
    EXPECT_EQ((VECTOR_CLASS<int>{1, 0, 1, 0, 0}), system.m_Bgm);
    EXPECT_EQ((VECTOR_CLASS<char>{1, 1, 1, 1, 1}), system.m_BgmLoop);

    // Nine stored entries become 13: 9 is empty, 10 and 11 are named, 11 starts disabled and 12
    // enabled.
    ASSERT_EQ(13, system.m_FormCmd.Count());
    EXPECT_EQ("f0", system.m_FormCmd[0].m_strName);
    EXPECT_EQ("f8", system.m_FormCmd[8].m_strName);
    EXPECT_EQ("", system.m_FormCmd[9].m_strName);
    EXPECT_EQ("コンフィグ", system.m_FormCmd[10].m_strName);
    EXPECT_EQ("ヘルプ", system.m_FormCmd[11].m_strName);
    EXPECT_EQ(0, system.m_FormCmd[11].m_bEnable);
    EXPECT_EQ(1, system.m_FormCmd[12].m_bEnable);

    // The entry menu gains a disabled "アリーナ" at 0, which moves "戻る" from 3 to 4.
    ASSERT_EQ(5, system.m_EntryCmd.Count());
    EXPECT_EQ("アリーナ", system.m_EntryCmd[0].m_strName);
    EXPECT_EQ(0, system.m_EntryCmd[0].m_bEnable);
    EXPECT_EQ("戻る", system.m_EntryCmd[4].m_strName);
    ASSERT_EQ(5, system.m_TestCmd.Count());
    EXPECT_EQ("ゲーム終了", system.m_TestCmd[4].m_strName);

    // The three appended parameters are hidden, with a limit of 999999 and six digits.
    ASSERT_EQ(15, system.m_ParamInfo.Count());
    EXPECT_EQ("移動力", system.m_ParamInfo[11].m_Name);
    const char* added[] = {"アリーナレベル", "潜在力", "個体センス"};
    for (int i = 12; i < 15; ++i) {
        EXPECT_EQ(added[i - 12], system.m_ParamInfo[i].m_Name);
        EXPECT_EQ(0, system.m_ParamInfo[i].m_bShow);
        EXPECT_EQ(999999, system.m_ParamInfo[i].m_nMax);
        EXPECT_EQ(6, system.m_ParamInfo[i].m_nDigits);
    }
    EXPECT_EQ(500, system.m_nHpMax);

    ASSERT_EQ(7, system.m_Ini.Count());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(DefaultInis()[i].key, system.m_Ini[i].m_Key);
        EXPECT_EQ(DefaultInis()[i].value, system.m_Ini[i].m_nValue);
        EXPECT_EQ(0, system.m_Ini[i].m_nKind);
    }

    // Members that a version-12 file lacks end at these values; m_nFont's 60 comes from the
    // upgrade, as the version-100 test shows when a stored font wins.
    EXPECT_EQ(1, system.m_nExpMin);
    EXPECT_EQ(9999, system.m_nExpMax);
    EXPECT_EQ(-2, system.m_nGrowthTimeMin);
    EXPECT_EQ(2, system.m_nGrowthTimeMax);
    EXPECT_EQ(2, system.m_nGrowthUnit);
    EXPECT_EQ(1, system.m_bStatusChange);
    EXPECT_EQ(1, system.m_nChangeAmount);
    EXPECT_EQ(10, system.m_nChangeCount);
    EXPECT_EQ(60, system.m_nFont);
    EXPECT_EQ(1, system.m_bTwoSkillLists);
    EXPECT_EQ(1, system.m_nSenseUnit);
    EXPECT_EQ(40, system.m_nSkillNameTime);
    EXPECT_EQ(0, system.m_bSkillNameToEnd);
    EXPECT_EQ(1, system.m_bLeader);
    EXPECT_EQ(0, system.m_nNoCompatiMode);
    EXPECT_EQ(1, system.m_bShowCompatiMark);
    ASSERT_EQ(1, system.m_Categ.Count());
    // OldCateg stores no rate, so after loading the category's rate is 1.0.
    EXPECT_EQ(1.0, system.m_Categ[0].m_dRate);
}

TEST_F(SystemUpgrade, Version100DropsTheValueAfterTheEffectWindow)
{
    SystemImage image = DefaultSystemImage();
    image.Set("m_bEffectWindow", U32(0));
    // The value after m_bEffectWindow is read and thrown away. The m_nFont and m_bFontFixed checks
    // show that the members after it still land in place.
    image.Set("dropped", U32(0x7777));
    image.Set("m_nFont,m_bFontFixed", U32s({5, 1}));
    // Five stored keys: their values stay, and the upgrade appends English and Midi_DirectMusic,
    // with Midi_DirectMusic at 1.
    image.Set("m_Ini", Inis({{"WindowMode", 1}, {"Color", 1}, {"VSync", 0}, {"FrameRate", 30}, {"ShowFps", 0}}));
    std::vector<ParamImage> params = DefaultParams();
    params.resize(12);
    image.Set("m_ParamInfo", Params(params, 100));
    std::vector<std::string> texts = DefaultTexts();
    // Texts that versions 115 and later added, taken out of their places.
    for (int index : {35, 32, 31, 30, 29, 28, 27, 26, 25, 24, 2, 3, 10}) texts.erase(texts.begin() + index);
    image.Set("m_Text", StrVec(texts));

    cSystem system;
    LoadOld(&system, image, 100);

    EXPECT_EQ(0, system.m_bEffectWindow);
    EXPECT_EQ(5, system.m_nFont);  // stored, so not the upgrade's 60
    EXPECT_EQ(1, system.m_bFontFixed);
    EXPECT_EQ(DefaultTexts(), TextsOf(system));
    ASSERT_EQ(7, system.m_Ini.Count());
    EXPECT_EQ(1, system.m_Ini[0].m_nValue);  // stored values of the five old keys stay
    EXPECT_EQ(30, system.m_Ini[3].m_nValue);
    EXPECT_EQ("English", system.m_Ini[5].m_Key);
    EXPECT_EQ("Midi_DirectMusic", system.m_Ini[6].m_Key);
    EXPECT_EQ(1, system.m_Ini[6].m_nValue);
    EXPECT_EQ(15, system.m_ParamInfo.Count());
}

TEST_F(SystemUpgrade, Version120RunsOnlyTheLaterSteps)
{
    SystemImage image = DefaultSystemImage();
    std::vector<std::string> texts = DefaultTexts();
    // Same as the version-100 list but index 10 stays. Index 2 is still removed and must come back
    // as "必殺率".
    for (int index : {35, 32, 31, 30, 29, 28, 27, 26, 25, 24, 2}) texts.erase(texts.begin() + index);
    image.Set("m_Text", StrVec(texts));
    image.Set("m_nTurnMode", U32(1));
    // Six stored ints. As the checks show, the first two become m_dActCount 3.0 and 2.0.
    image.Set("m_nBaseActCount..m_nMaxActCount", U32s({3, 2, 10, 10, 99, 99}));
    image.Set("m_bNoEvadeOnGuard", U32(0));
    image.Set("dropped", U32(0x7777));
    image.Set("m_bTwoSkillLists", U32(0));
    image.Set("m_nFont,m_bFontFixed", U32s({8, 0}));
    image.Set("m_EntryCmd", EnabledCmds({"味方", "敵", "スキル", "戻る"}));
    std::vector<ParamImage> params = DefaultParams();
    params.resize(12);
    image.Set("m_ParamInfo", Params(params, 120));
    std::vector<IniImage> inis = DefaultInis();
    inis.resize(6);
    // Six keys with the sixth at 1. The step for 123 appends the seventh and resets the sixth to
    // 0.
    inis[5].value = 1;
    image.Set("m_Ini", Inis(inis));

    cSystem system;
    // Set before loading. m_nSenseUnit is still overwritten to 1, while the other two keep these
    // values because the file does not hold them.
    system.m_nSenseUnit = 7;  // members the file lacks keep what the record held
    system.m_bShowActOrder = 0;
    system.m_EffectItem = {0, 1, 0, 1};
    LoadOld(&system, image, 120);

    EXPECT_EQ(DefaultTexts(), TextsOf(system));
    EXPECT_EQ("必殺率", system.m_Text[2]);
    EXPECT_EQ(1, system.m_nTurnMode);
    EXPECT_EQ(3.0, system.m_dActCount[0]);
    EXPECT_EQ(2.0, system.m_dActCount[1]);
    EXPECT_EQ(0, system.m_bNoEvadeOnGuard);
    EXPECT_EQ(0, system.m_bTwoSkillLists);  // stored; the step for 119 does not run
    EXPECT_EQ(8, system.m_nFont);
    EXPECT_EQ(1, system.m_nSenseUnit);  // the step for 122 runs
    EXPECT_EQ(0, system.m_bShowActOrder);
    EXPECT_EQ((VECTOR_CLASS<int>{0, 1, 0, 1}), system.m_EffectItem);
    ASSERT_EQ(7, system.m_Ini.Count());
    EXPECT_EQ(0, system.m_Ini[5].m_nValue);  // reset by the step for 123
    EXPECT_EQ(40, system.m_nSkillNameTime);
    EXPECT_EQ(1, system.m_bLeader);
    EXPECT_EQ("アリーナ", system.m_EntryCmd[0].m_strName);
    EXPECT_EQ("個体センス", system.m_ParamInfo[14].m_Name);
}

TEST_F(SystemUpgrade, Version420RunsOnlyTheArenaSteps)
{
    SystemImage image = DefaultSystemImage();
    std::vector<std::string> texts = DefaultTexts();
    for (int index : {35, 32, 31, 30, 29, 28, 27, 26, 25, 24}) texts.erase(texts.begin() + index);
    // The padding is "old", so any padded entry that survived would make the texts differ from
    // DefaultTexts().
    texts.resize(65, "old");  // a full list: its last ten entries fall off
    image.Set("m_Text", StrVec(texts));
    image.Set("m_bLeader", U32(0));
    image.Set("m_nSkillNameTime,m_bSkillNameToEnd", U32s({12, 1}));
    image.Set("m_nNoCompatiMode,m_bShowCompatiMark", U32s({1, 0}));
    image.Set("m_nFont,m_bFontFixed", U32s({3, 0}));
    // "味方" is stored disabled. After "アリーナ" is inserted at 0, it keeps that flag at index 1.
    image.Set("m_EntryCmd", Cmds({{"味方", 0}, {"敵", 1}, {"スキル", 1}, {"戻る", 1}}));
    // Thirteen entries, so "l" sits at 11 and shows whether the step for 212 overwrote it.
    image.Set("m_FormCmd", EnabledCmds({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}));
    std::vector<ParamImage> params = DefaultParams();
    params.resize(12);
    // A renamed stored parameter must survive while the three new ones are appended after it.
    params[11].name = "MOVE";
    image.Set("m_ParamInfo", Params(params, 420));

    cSystem system;
    LoadOld(&system, image, 420);

    EXPECT_EQ(DefaultTexts(), TextsOf(system));
    EXPECT_EQ(0, system.m_bLeader);
    EXPECT_EQ(12, system.m_nSkillNameTime);
    EXPECT_EQ(1, system.m_bSkillNameToEnd);
    EXPECT_EQ(1, system.m_nNoCompatiMode);
    EXPECT_EQ(0, system.m_bShowCompatiMark);
    EXPECT_EQ(3, system.m_nFont);
    EXPECT_EQ("l", system.m_FormCmd[11].m_strName);  // the step for 212 does not run
    ASSERT_EQ(5, system.m_EntryCmd.Count());
    EXPECT_EQ("アリーナ", system.m_EntryCmd[0].m_strName);
    EXPECT_EQ(0, system.m_EntryCmd[0].m_bEnable);
    EXPECT_EQ("味方", system.m_EntryCmd[1].m_strName);
    EXPECT_EQ(0, system.m_EntryCmd[1].m_bEnable);
    ASSERT_EQ(15, system.m_ParamInfo.Count());
    EXPECT_EQ("MOVE", system.m_ParamInfo[11].m_Name);
    EXPECT_EQ("アリーナレベル", system.m_ParamInfo[12].m_Name);
    EXPECT_EQ("潜在力", system.m_ParamInfo[13].m_Name);
    EXPECT_EQ("個体センス", system.m_ParamInfo[14].m_Name);
}

TEST_F(SystemUpgrade, CurrentFileRunsNoStepButIsNormalized)
{
    SystemImage image = DefaultSystemImage();
    image.Set("m_Text", StrVec({"only"}));
    // Thirteen ints starting at m_nMoneyVal. The stored 9 is expected to come out as 0, and zero
    // action counts as 3.3, although a single text is kept as it is.
    image.Set("m_nMoneyVal..m_nBattleMode", U32s({9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    image.Set("m_dActCount", F64s({0.0, 0.0}));
    cSystem system;
    LoadOld(&system, image, 461);
    EXPECT_EQ(1, system.m_Text.Count());
    EXPECT_EQ(0, system.m_nMoneyVal);
    EXPECT_EQ(3.3, system.m_dActCount[0]);
}

TEST_F(SystemUpgrade, ParameterListIsStoredFromVersion8AndItsLimitsFrom9)
{
    SystemImage image = DefaultSystemImage();
    // The category layout older than version 70, without its rate.
    image.Set("m_Categ", OldCateg());
    cSystem before7;
    // Set before loading. Version 7 stores no parameter list, so the record's own name and its 15
    // entries stay.
    before7.m_ParamInfo[3].m_Name = "kept";
    LoadOld(&before7, image, 7);
    EXPECT_EQ("kept", before7.m_ParamInfo[3].m_Name);
    EXPECT_EQ(15, before7.m_ParamInfo.Count());

    std::vector<ParamImage> params = DefaultParams();
    params.resize(12);
    params[0].max = 50;  // not stored at version 8
    params[3].name = "守り";
    // Version 8 stores names but not limits: the 50 is ignored, so parameter 0 and m_nHpMax stay
    // at 999.
    image.Set("m_ParamInfo", Params(params, 8));
    cSystem at8;
    LoadOld(&at8, image, 8);
    ASSERT_EQ(15, at8.m_ParamInfo.Count());
    EXPECT_EQ("守り", at8.m_ParamInfo[3].m_Name);
    EXPECT_EQ(999, at8.m_ParamInfo[0].m_nMax);
    EXPECT_EQ(999, at8.m_nHpMax);
}

TEST_F(SystemUpgrade, DroppedValueOnlyInVersions90To123)
{
    // 89 and 124 lie just outside the range and 90 and 123 are its ends, so a skip taken at the
    // wrong versions would shift m_nFormBack and the category.
    for (unsigned version : {89u, 90u, 123u, 124u}) {
        SystemImage image = DefaultSystemImage();
        image.Set("dropped", U32(0x7777));
        image.Set("m_nFormBack", U32(0));
        // A category stored with its rate, the layout used from version 70.
        image.Set("m_Categ", Cat({U32(1), U32(4), Str("cat"), F64s({2.0})}));
        cSystem system;
        LoadOld(&system, image, version);
        EXPECT_EQ(0, system.m_nFormBack) << version;
        ASSERT_EQ(1, system.m_Categ.Count());
        EXPECT_EQ("cat", system.m_Categ[0].m_strName) << version;
    }
}

}  // namespace t_model_system_upgrade_test
