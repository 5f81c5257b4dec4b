// The contents of a new project's system settings, and the values that
// members keep when an older "System.dat" does not hold them.
#include "model/System.h"

namespace {

// Replaces the list's whole contents with one enabled command per name, in the given order.
void SetCmds(VECTOR_CLASS<cCmd>* list, std::initializer_list<const char*> names)
{
    list->clear();
    for (const char* name : names) {
        cCmd cmd;
        cmd.m_strName = name;
        cmd.m_bEnable = 1;
        list->push_back(cmd);
    }
}

struct ParamDefault {
    const char* name;
    int max;
};

// Indexed by parameter position. FillMissingParams copies from here only for the positions a list
// lacks.
const ParamDefault kParams[SYSTEM_PARAM_COUNT] = {
    {"HP", 999},   {"SP", 999},   {"攻撃", 999},         {"守備", 999},   {"魔力", 999},
    {"抵抗", 999}, {"技能", 999}, {"反応", 999},         {"敏捷", 999},   {"LV", 99},
    {"EX", 99},    {"移動力", 8}, {"アリーナレベル", 999999}, {"潜在力", 999999}, {"個体センス", 999999},
};

// SetDefaults copies this table in order, so entry i here becomes text i. Each repeated "やっぱりやめる"
// is a separate slot, one per confirmation.
const char* const kTexts[SYSTEM_TEXT_COUNT] = {
    // effect prediction window
    "威力", "命中率", "必殺率", "ダメージ", "行動回数",
    // stock and reserve skills, save data
    "ストック", "リザーブ", "セーブデータ",
    // key help of the skill lists
    "Ｃキー：リスト切替", "Ｖキー：メインスキルへ", "Ｖキー：リザーブスキルへ", "ＡＳキー：キャラ切替",
    "Ｆキー：位置交換",
    // stock count, skill arrangement errors
    "コ", "完全に復元させないと忘れられません！", "このスキルは忘れられません！", "ストックが一杯です！",
    // save and game-end confirmations
    "セーブする", "やっぱりやめる", "終了する", "やっぱりやめる",
    // shop
    "コ持っています", "いくつ？", "在庫",
    // training and arena
    "必要アリーナレベル", "■ルール", "アリーナレベル", "復活回数", "地形", "必要勝利数", "■報酬",
    "アリーナレベルが足りません！", "敵はアリーナに挑戦できません！", "ランダム", "同キャラ対戦はできません！",
    "は復活した！", "勝目！", "の勝利！", "Ｖキー：戦闘終了",
    // world map
    "ステージに挑む", "やっぱりやめる", "リーダーがいません！",
    // rules on the stage map
    "ターン目", "■勝利条件", "■敗北条件", "■その他", "Ｚキー：ターゲットや目的地を表示",
    // start, turn back, end turn, retry, clear
    "開始する", "やっぱりやめる", "引き返す", "やっぱりやめる", "終了する", "やっぱりやめる", "リトライする",
    "やっぱりやめる", "クリアする", "やっぱりやめる",
    // test menu
    "何ターン目にする？", "終了する", "やっぱりやめる",
    // terrain
    "移動コスト", "移動不可",
    // battle messages
    "を倒した！", "は死んでしまった……", "新しいスキルを覚えた！",
};

}  // namespace

// Resets the whole record to a new project's settings. Later steps depend on values set earlier in
// this method.
void cSystem::SetDefaults()
{
    // Runs first, so the assignments below override whatever it leaves.
    cSerial::Init();

    m_bGrowthScoutCap = 1;
    m_bSenseScoutCap = 1;
    m_bScoutPower = 1;
    // Every element of the array becomes 100.
    for (int& rate : m_nEnemyStatusRate) rate = 100;
    m_nBattleMode = BATTLEMODE_MANUAL;
    m_nTurnMode = TURNMODE_TIME;
    m_nBattleTime = 27;
    m_nInitActVal[0] = 600;
    m_nInitActVal[1] = 500;
    m_nAgiRate[0] = m_nAgiRate[1] = 100;
    m_bDefenderWaits = 1;
    m_nBaseAgi = 10;
    m_nActOrder = 0;
    m_nBaseActCount[0] = m_nBaseActCount[1] = 1;
    m_nAgiPerAct[0] = m_nAgiPerAct[1] = 10;
    m_nMaxActCount[0] = m_nMaxActCount[1] = 99;
    m_bShowActOrder = 1;
    m_dHitRate = 4.0;
    m_dCriticalRate = 2.0;
    m_dDamageAtk = 1.0;
    m_dDamageDef = 1.0;
    m_nDamageRateMin = 90;
    m_nDamageRateMax = 110;
    m_nBattleHealRate = 50;
    m_bNoCostOnMiss = 1;
    m_bNoEvadeOnGuard = 1;
    m_nNoCompatiMode = 1;
    m_bShowCompatiMark = 1;
    m_nDifficulty = 0;
    m_bEnemyUpPercent = 1;
    for (int& up : m_nEnemyUp) up = 10;
    m_bArenaAllOpen = 0;
    m_bArenaNoStock = 1;
    m_nArenaConsume = 0;
    m_bArenaExp = 1;
    m_bArenaMoney = 1;
    m_nArenaRepeatReward = m_nArenaRepeatExp = m_nArenaRepeatMoney = m_nArenaRepeatLevel = 0;
    m_nClearMark = 1;
    m_nFormBack = 1;

    // Given m_dActCount along with the four values set just above, so it must run after them.
    CalcActTimeRate(m_dActCount, m_nBattleTime, m_nInitActVal, m_nAgiRate, m_bDefenderWaits);

    // Clearing first makes FillMissingParams start at position 0 and take every entry from
    // kParams. CalcParamDigits then sees the filled list.
    m_ParamInfo.clear();
    FillMissingParams();
    CalcParamDigits();

    m_bEffectWindow = 1;
    // Four effect items, each set to 1.
    m_EffectItem.assign(4, 1);
    m_bGameModeImage = 1;

    SetCmds(&m_TitleCmd, {"初めから", "続きから", "オプション", "ゲーム終了"});
    SetCmds(&m_OptionCmd, {"BGM", "SE", "戻る"});
    SetCmds(&m_FormCmd, {"ステータス", "ストック", "ショップ", "リーダー", "スカウト", "復活", "放出", "セーブ",
                         "移動", "トレーニング", "コンフィグ", "ヘルプ", "ゲーム終了"});
    SetCmds(&m_ScoutCmd, {"スキル", "雇う", "戻る"});
    SetCmds(&m_ReviveCmd, {"スキル", "復活させる", "戻る"});
    SetCmds(&m_ReleaseCmd, {"放出する", "戻る"});
    SetCmds(&m_ConfigCmd, {"難易度", "ウィンドウの色", "ウィンドウの明るさ", "ウィンドウの透過", "戻る"});
    SetCmds(&m_ShopCmd, {"買う", "売る", "出る"});
    SetCmds(&m_TrainCmd, {"戦闘開始", "エントリー１", "エントリー２", "地形", "必要勝利数", "トレーニング終了"});
    SetCmds(&m_EntryCmd, {"アリーナ", "味方", "敵", "スキル", "戻る"});
    SetCmds(&m_EntryTargetCmd, {"エントリー", "スキル", "戻る"});
    SetCmds(&m_ReadyCmd, {"配置", "位置変更", "取り消し", "マップ", "ルール", "攻略開始", "引き返す"});
    SetCmds(&m_ActCmd, {"特殊", "戦闘", "待機", "装備", "スキル", "ストック"});
    SetCmds(&m_SystemCmd, {"サーチ", "ルール", "ストック", "ターン終了"});
    SetCmds(&m_TestCmd, {"このステージをリトライ", "このステージをクリア", "ターンスキップ", "コモン変数の確認",
                         "ゲーム終了"});
    SetCmds(&m_BattleCmd, {"攻撃", "スキル", "クイック", "ストック"});

    // m_Text ends with exactly SYSTEM_TEXT_COUNT entries, and entry i is kTexts[i].
    m_Text.Resize(SYSTEM_TEXT_COUNT);
    for (int i = 0; i < SYSTEM_TEXT_COUNT; ++i) m_Text[(size_t)i] = kTexts[i];

    // Only grown: after the reset above these lists are always created here.
    if (m_Elem.Count() < 2) m_Elem.Resize(2);
    if (m_Categ.Count() < 1) m_Categ.Resize(1);

    m_SeFile.Resize(SYSTEM_SE_COUNT);
    // Every BGM slot starts at 0 and loops.
    m_Bgm.assign(SYSTEM_BGM_COUNT, 0);
    m_BgmLoop.assign(SYSTEM_BGM_COUNT, 1);
    m_sWinColor = m_sWinBright = m_sWinAlpha = 0;

    // FieldAt in SystemIni.cpp maps these by position, so this order decides which System.ini
    // field each key fills. Position 2 is VSync and position 3 is FrameRate.
    m_Ini.Resize(SYSTEM_INI_COUNT);
    m_Ini[0].SetInt("WindowMode", 2);
    m_Ini[1].SetInt("Color", 0);
    m_Ini[2].SetInt("VSync", 2);
    m_Ini[3].SetInt("FrameRate", 60);
    m_Ini[4].SetInt("ShowFps", 2);
    m_Ini[5].SetInt("English", 0);
    m_Ini[6].SetInt("Midi_DirectMusic", 1);
}

// Keeps the existing entries, such as those read from an older file, and fills only the positions
// past the current count. Example: a 12-entry list keeps its 12 entries and gains entries from 12
// on, the first being "アリーナレベル" with maximum 999999.
void cSystem::FillMissingParams()
{
    const int from = m_ParamInfo.Count();
    // A list already at or past the count is left as it is; it is never shrunk.
    if (from >= SYSTEM_PARAM_COUNT) return;
    m_ParamInfo.Resize(SYSTEM_PARAM_COUNT);
    for (int i = from; i < SYSTEM_PARAM_COUNT; ++i) {
        m_ParamInfo[(size_t)i].m_Name = kParams[i].name;
        m_ParamInfo[(size_t)i].m_nMax = kParams[i].max;
    }
}
