// The stored form of the system settings, built field by field from the
// file layout (not from the record's own walk), so tests can write files of
// any version and compare what the program writes byte for byte.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/TestFiles.h"

// The raw bytes of a stored field or of a whole file.
typedef std::vector<uint8_t> Bytes;

// One 4-byte word, stored the way PutU32 writes it.
inline Bytes U32(uint32_t v)
{
    Bytes b;
    PutU32(b, v);
    return b;
}
// Words placed back to back with no count in front, for runs of fixed members.
inline Bytes U32s(std::initializer_list<uint32_t> values)
{
    Bytes b;
    for (uint32_t v : values) PutU32(b, v);
    return b;
}
// Each double goes out as its 8-byte bit pattern, low byte first, whatever the host order. For
// example, 1.0 becomes 00 00 00 00 00 00 F0 3F.
inline Bytes F64s(std::initializer_list<double> values)
{
    Bytes b;
    for (double d : values) {
        uint64_t bits;
        // memcpy reads the bits without reinterpreting the double through a pointer cast.
        std::memcpy(&bits, &d, 8);
        for (int i = 0; i < 8; ++i) b.push_back((uint8_t)(bits >> (8 * i)));
    }
    return b;
}
inline Bytes Str(const std::string& s)
{
    Bytes b;
    PutString(b, s);
    return b;
}
// A count word, then each string. For example, m_SeFile is 18 followed by 18 empty strings.
inline Bytes StrVec(const std::vector<std::string>& list)
{
    Bytes b = U32((uint32_t)list.size());
    for (const std::string& s : list) PutString(b, s);
    return b;
}
// Unlike U32s, this puts the element count in front of the words.
inline Bytes IntVec(std::initializer_list<uint32_t> values)
{
    Bytes b = U32((uint32_t)values.size());
    for (uint32_t v : values) PutU32(b, v);
    return b;
}
// A 4-byte count followed by single bytes, so five flags take 4 + 5 = 9 bytes.
inline Bytes ByteVec(std::initializer_list<uint8_t> values)
{
    Bytes b = U32((uint32_t)values.size());
    b.insert(b.end(), values.begin(), values.end());
    return b;
}
// Commands: name and enabled flag.
inline Bytes Cmds(const std::vector<std::pair<std::string, int>>& cmds)
{
    // The list's count word comes first, then name and flag for each command.
    Bytes b = U32((uint32_t)cmds.size());
    for (const auto& c : cmds) {
        PutString(b, c.first);
        PutU32(b, (uint32_t)c.second);
    }
    return b;
}
// Every command is written with the enabled flag 1.
inline Bytes EnabledCmds(const std::vector<std::string>& names)
{
    std::vector<std::pair<std::string, int>> cmds;
    for (const std::string& n : names) cmds.push_back({n, 1});
    return Cmds(cmds);
}
// One stored parameter: name, show flag, digit count and upper limit.
struct ParamImage {
    std::string name;
    int show;
    int digits;
    int max;
};
// Parameters; files before version 9 hold no upper limit.
inline Bytes Params(const std::vector<ParamImage>& params, unsigned version)
{
    Bytes b = U32((uint32_t)params.size());
    for (const ParamImage& p : params) {
        PutString(b, p.name);
        PutU32(b, (uint32_t)p.show);
        PutU32(b, (uint32_t)p.digits);
        // The version gate matches DefaultSystemImage, where parameters exist from version 8 and
        // the limit from version 9.
        if (version >= 9) PutU32(b, (uint32_t)p.max);
    }
    return b;
}
struct IniImage {
    std::string key;
    int value;
};
inline Bytes Inis(const std::vector<IniImage>& inis)
{
    Bytes b = U32((uint32_t)inis.size());
    // Each entry stores four items: a leading 0 word, the key, the value and an empty string. Only
    // key and value vary.
    for (const IniImage& i : inis) {
        PutU32(b, 0);
        PutString(b, i.key);
        PutU32(b, (uint32_t)i.value);
        PutString(b, "");
    }
    return b;
}
// Joins parts in the given order, for members made of several pieces.
inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// One stored member (or group of members) and the versions that hold it.
struct SysField {
    // The key that Set looks up.
    std::string name;
    // Inclusive first version holding the bytes.
    unsigned since;
    // Exclusive end: a file of this version no longer holds them.
    unsigned until;
    Bytes bytes;
};

// Fields stay in stored order. Set swaps one field's bytes by name, and File assembles the fields
// a given version holds.
struct SystemImage {
    std::vector<SysField> fields;

    void Set(const std::string& name, const Bytes& bytes)
    {
        for (SysField& f : fields)
            if (f.name == name) {
                f.bytes = bytes;
                return;
            }
        // An unknown name fails the test but leaves the image unchanged, so File still produces
        // bytes.
        ADD_FAILURE() << "no field " << name;
    }
    // The record as a file of the given version holds it, version word first.
    Bytes File(unsigned version) const
    {
        // The version word leads, then the fields whose range includes it. For example, "dropped"
        // (90 to 124) is in a version-100 file but not in a 461 one.
        Bytes b = U32(version);
        for (const SysField& f : fields)
            if (version >= f.since && version < f.until) b.insert(b.end(), f.bytes.begin(), f.bytes.end());
        return b;
    }
};

// since 0 admits every version. until UINT_MAX excludes only UINT_MAX itself, since File compares
// version < until.
const unsigned kAll = 0, kNever = UINT_MAX;

// Default entries of m_Text in stored order. The round-trip test indexes entry 64.
inline std::vector<std::string> DefaultTexts()
{
    return {"威力", "命中率", "必殺率", "ダメージ", "行動回数", "ストック", "リザーブ", "セーブデータ",
            "Ｃキー：リスト切替", "Ｖキー：メインスキルへ", "Ｖキー：リザーブスキルへ", "ＡＳキー：キャラ切替",
            "Ｆキー：位置交換", "コ", "完全に復元させないと忘れられません！", "このスキルは忘れられません！",
            "ストックが一杯です！", "セーブする", "やっぱりやめる", "終了する", "やっぱりやめる", "コ持っています",
            "いくつ？", "在庫", "必要アリーナレベル", "■ルール", "アリーナレベル", "復活回数", "地形",
            "必要勝利数", "■報酬", "アリーナレベルが足りません！", "敵はアリーナに挑戦できません！", "ランダム",
            "同キャラ対戦はできません！", "は復活した！", "勝目！", "の勝利！", "Ｖキー：戦闘終了",
            "ステージに挑む", "やっぱりやめる", "リーダーがいません！", "ターン目", "■勝利条件", "■敗北条件",
            "■その他", "Ｚキー：ターゲットや目的地を表示", "開始する", "やっぱりやめる", "引き返す",
            "やっぱりやめる", "終了する", "やっぱりやめる", "リトライする", "やっぱりやめる", "クリアする",
            "やっぱりやめる", "何ターン目にする？", "終了する", "やっぱりやめる", "移動コスト", "移動不可",
            "を倒した！", "は死んでしまった……", "新しいスキルを覚えた！"};
}

// Fifteen entries, matching the count the record keeps. Entry 0's 999 is the default m_nHpMax.
inline std::vector<ParamImage> DefaultParams()
{
    return {{"HP", 1, 3, 999},   {"SP", 1, 3, 999},   {"攻撃", 1, 3, 999}, {"守備", 1, 3, 999},
            {"魔力", 1, 3, 999}, {"抵抗", 1, 3, 999}, {"技能", 1, 3, 999}, {"反応", 1, 3, 999},
            {"敏捷", 1, 3, 999}, {"LV", 1, 2, 99},    {"EX", 1, 2, 99},    {"移動力", 1, 1, 8},
            {"アリーナレベル", 1, 6, 999999}, {"潜在力", 1, 6, 999999}, {"個体センス", 1, 6, 999999}};
}

// Seven entries in stored order, each key with its default value.
inline std::vector<IniImage> DefaultInis()
{
    return {{"WindowMode", 2}, {"Color", 0},   {"VSync", 2},           {"FrameRate", 60},
            {"ShowFps", 2},    {"English", 0}, {"Midi_DirectMusic", 1}};
}

// A new project's settings, in stored order with each member's versions.
inline SystemImage DefaultSystemImage()
{
    SystemImage img;
    // Fields are appended in call order, which is the order the file stores them. Names joined by
    // "," or ".." stand for several members stored as one run.
    auto add = [&](const char* name, unsigned since, unsigned until, const Bytes& bytes) {
        img.fields.push_back({name, since, until, bytes});
    };
    add("m_nReserved1..m_nGrowthSumMax", kAll, kNever, U32s({0, 0, 0}));
    add("m_dGrowthScout", kAll, kNever, F64s({0.0}));
    add("m_bGrowthScoutCap..m_nSenseSumMax", kAll, kNever, U32s({1, 0, 0}));
    add("m_dSenseScout", kAll, kNever, F64s({0.0}));
    add("m_bSenseScoutCap..m_nScoutPowerVal", kAll, kNever, U32s({1, 1, 0}));
    add("m_nGrowthTimeMin..m_nGrowthUnit", 70, kNever, U32s({0, 0, 0}));
    add("m_nSenseUnit", 122, kNever, U32(0));
    add("m_bStatusChange..m_nChangeCount", 70, kNever, U32s({0, 0, 0}));
    add("m_dStatusRate", kAll, kNever, F64s({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    add("m_nEnemyStatusRate", kAll, kNever, U32s({100, 100, 100, 100, 100, 100, 100, 100, 100}));
    add("m_nExpBase", kAll, kNever, U32(0));
    add("m_dExpLevelRate", kAll, kNever, F64s({0.0}));
    add("m_dExpDifficultyRate", 89, kNever, F64s({0.0}));
    add("m_dExpFinishRate", kAll, kNever, F64s({0.0}));
    add("m_nExpMin,m_nExpMax", 33, kNever, U32s({0, 0}));
    add("m_bActAgainOnKill,m_bAutoTurnEnd", kAll, kNever, U32s({0, 0}));
    add("m_bLeader", 331, kNever, U32(0));
    // Thirteen words from money through battle mode.
    add("m_nMoneyVal..m_nBattleMode", kAll, kNever, U32s({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    add("m_nTurnMode", 101, kNever, U32(0));
    add("m_nBattleTime", kAll, kNever, U32(27));
    // Initial action values 600 and 500, then agility rates 100 and 100.
    add("m_nInitActVal,m_nAgiRate", kAll, kNever, U32s({600, 500, 100, 100}));
    add("m_bDefenderWaits,m_nBaseAgi", kAll, kNever, U32s({1, 10}));
    add("m_nActOrder", 101, kNever, U32(0));
    add("m_nBaseActCount..m_nMaxActCount", 101, kNever, U32s({1, 1, 10, 10, 99, 99}));
    // The stored action counts equal what CalcActTimeRate derives from the battle settings above.
    add("m_dActCount", kAll, kNever, F64s({3.3, 2.7}));
    add("m_bShowActOrder", 123, kNever, U32(1));
    add("m_dHitRate..m_dDamageDef", kAll, kNever, F64s({4.0, 2.0, 1.0, 1.0}));
    add("m_nDamageRateMin..m_bNoCostOnMiss", kAll, kNever, U32s({90, 110, 50, 1}));
    add("m_bNoEvadeOnGuard", 81, kNever, U32(1));
    add("m_nSkillNameTime,m_bSkillNameToEnd", 330, kNever, U32s({0, 0}));
    add("m_nNoCompatiMode,m_bShowCompatiMark", 341, kNever, U32s({1, 1}));
    // Added in version 9, the same version that gives each parameter its limit.
    add("m_nHpMax", 9, kNever, U32(999));
    add("m_nDifficultyVal..m_bEnemyUpPercent", kAll, kNever, U32s({0, 0, 1}));
    add("m_nEnemyUp", kAll, kNever, U32s({10, 10, 10, 10, 10, 10, 10, 10, 10}));
    add("m_nReserved2", 104, kNever, U32(0));
    add("m_bArenaAllOpen", 421, kNever, U32(0));
    add("m_bArenaNoStock", 431, kNever, U32(1));
    add("m_nArenaConsume..m_nClearMark", 421, kNever, U32s({0, 1, 1, 0, 0, 0, 0, 1}));
    // Three single bytes with no count in front.
    add("m_byColorKey", kAll, kNever, Bytes{0, 0, 0});
    // Six raw bytes, present from version 85.
    add("m_sWinColor..m_sWinAlpha", 85, kNever, Bytes{0, 0, 0, 0, 0, 0});
    add("m_GameName", kAll, kNever, Str(""));
    add("m_SeFile", kAll, kNever, StrVec(std::vector<std::string>(18)));
    add("m_Bgm", kAll, kNever, IntVec({0, 0, 0, 0, 0}));
    add("m_BgmLoop", 23, kNever, ByteVec({1, 1, 1, 1, 1}));
    add("m_bEffectWindow", 10, kNever, U32(1));
    add("m_EffectItem", 125, kNever, IntVec({1, 1, 1, 1}));
    // Present only in files from version 90 through 123.
    add("dropped", 90, 124, U32(0));
    add("m_bTwoSkillLists", 119, kNever, U32(0));
    add("m_nFont,m_bFontFixed", 91, kNever, U32s({0, 0}));
    add("m_Text", kAll, kNever, StrVec(DefaultTexts()));
    // Built at version 461, so every entry carries its maximum word.
    add("m_ParamInfo", 8, kNever, Params(DefaultParams(), 461));
    add("m_bGameModeImage", 11, kNever, U32(1));
    add("m_TitleCmd", 11, kNever, EnabledCmds({"初めから", "続きから", "オプション", "ゲーム終了"}));
    add("m_OptionCmd", 11, kNever, EnabledCmds({"BGM", "SE", "戻る"}));
    add("m_FormCmd", kAll, kNever,
        EnabledCmds({"ステータス", "ストック", "ショップ", "リーダー", "スカウト", "復活", "放出", "セーブ", "移動",
                     "トレーニング", "コンフィグ", "ヘルプ", "ゲーム終了"}));
    add("m_ScoutCmd", 12, kNever, EnabledCmds({"スキル", "雇う", "戻る"}));
    add("m_ReviveCmd", 12, kNever, EnabledCmds({"スキル", "復活させる", "戻る"}));
    add("m_ReleaseCmd", 12, kNever, EnabledCmds({"放出する", "戻る"}));
    add("m_ConfigCmd", 63, kNever,
        EnabledCmds({"難易度", "ウィンドウの色", "ウィンドウの明るさ", "ウィンドウの透過", "戻る"}));
    add("m_ShopCmd", 11, kNever, EnabledCmds({"買う", "売る", "出る"}));
    add("m_TrainCmd", 11, kNever,
        EnabledCmds({"戦闘開始", "エントリー１", "エントリー２", "地形", "必要勝利数", "トレーニング終了"}));
    add("m_EntryCmd", 11, kNever, EnabledCmds({"アリーナ", "味方", "敵", "スキル", "戻る"}));
    add("m_EntryTargetCmd", 11, kNever, EnabledCmds({"エントリー", "スキル", "戻る"}));
    add("m_ReadyCmd", kAll, kNever,
        EnabledCmds({"配置", "位置変更", "取り消し", "マップ", "ルール", "攻略開始", "引き返す"}));
    add("m_ActCmd", kAll, kNever, EnabledCmds({"特殊", "戦闘", "待機", "装備", "スキル", "ストック"}));
    add("m_SystemCmd", kAll, kNever, EnabledCmds({"サーチ", "ルール", "ストック", "ターン終了"}));
    add("m_TestCmd", 43, kNever,
        EnabledCmds({"このステージをリトライ", "このステージをクリア", "ターンスキップ", "コモン変数の確認",
                     "ゲーム終了"}));
    add("m_BattleCmd", kAll, kNever, EnabledCmds({"攻撃", "スキル", "クイック", "ストック"}));
    // Two elements (value, then name) and one category (symbol, name, rate).
    add("m_Elem", kAll, kNever, Cat({U32(2), U32(0), Str(""), U32(0), Str("")}));
    add("m_Categ", kAll, kNever, Cat({U32(1), U32(0), Str(""), F64s({1.0})}));
    // An empty list: just a count of 0.
    add("m_OldBack", 64, kNever, U32(0));
    // The default 1 is also the value Normalize gives an out-of-range background.
    add("m_nFormBack", 66, kNever, U32(1));
    add("m_Ini", kAll, kNever, Inis(DefaultInis()));
    return img;
}
