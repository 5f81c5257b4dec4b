/*
 * Reads, upgrades, tidies and writes the system settings record. Serialize lists the members in
 * file order for cSerialWalk. Read runs the base read, then Upgrade for files older than
 * DATA_VERSION, then FillMissingParams and Normalize; Write and SaveFile normalise before storing.
 * Normalize recomputes the derived action counts and parameter digits and resets out-of-range
 * indices against the lists in g_Database as they stand at the call. The helpers in the unnamed
 * namespace insert texts, commands and parameters at fixed places in fixed-size lists.
 */
#include "model/System.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "model/Database.h"
#include "model/DigitCount.h"
#include "model/Globals.h"
#include "model/DatabaseFiles.h"
#include "model/ProjectPaths.h"

namespace {

// Puts text at index of a list kept at size entries; the last entry falls off.
void InsertText(VECTOR_CLASS<STRING_CLASS>* list, int size, int index, const char* text)
{
    // Growing the list to size first lets a list read short take the insert; a longer list is cut
    // to size.
    list->Resize(size);
    ShiftStringsUp(list, index);
    (*list)[(size_t)index] = text;
}

void InsertTexts(VECTOR_CLASS<STRING_CLASS>* list, int size,
                 std::initializer_list<std::pair<const char*, int>> texts)
{
    // Inserts run in the order given, so each index is a place in the list as the inserts before
    // it left it: texts put at 3 and then at 4 end up side by side.
    for (const auto& t : texts) InsertText(list, size, t.second, t.first);
}

// Inserts a hidden parameter that older projects did not have.
void InsertHiddenParam(VECTOR_CLASS<cParamInfo>* list, int index, const char* name)
{
    // The list is not grown here, so callers resize it first. Only the show flag, name and maximum
    // are set; every other field keeps what the entry shifted up to index + 1 had.
    ShiftParamInfosUp(list, index);
    cParamInfo& param = (*list)[(size_t)index];
    param.m_bShow = 0;
    param.m_Name = name;
    param.m_nMax = 999999;
}

// Truncates toward zero; a share that is not a finite int counts as none.
int TruncToInt(double value)
{
    // NaN fails both comparisons and returns 0 here as well; 2147483647.5 passes and truncates to
    // INT32_MAX.
    if (!(value > (double)INT32_MIN - 1.0 && value < (double)INT32_MAX + 1.0)) return 0;
    return (int)value;
}

template <class T>
void ShiftUp(VECTOR_CLASS<T>* list, int index)
{
    // Copies from the top down so no entry is overwritten before it is read: [A, B, C, D] with
    // index 1 becomes [A, B, B, C]. An index at or past the last entry moves nothing.
    for (int k = list->Count() - 1; k > index && k >= 1; --k) (*list)[(size_t)k] = (*list)[(size_t)k - 1];
}

}  // namespace

void ShiftStringsUp(VECTOR_CLASS<STRING_CLASS>* list, int index) { ShiftUp(list, index); }
void ShiftParamInfosUp(VECTOR_CLASS<cParamInfo>* list, int index) { ShiftUp(list, index); }
void ShiftCmdsUp(VECTOR_CLASS<cCmd>* list, int index) { ShiftUp(list, index); }

cSystem::cSystem() { SetDefaults(); }
cSystem::cSystem(const cSystem& other) = default;
cSystem& cSystem::operator=(const cSystem& other) = default;
cSystem::~cSystem() = default;

int cSystem::SerialDoubleArray(SERIALMODE mode, double* values, const double* other, int count, HANDLE file)
{
    // SerialArray takes the file before the count, the reverse of this method's parameters.
    return cSerial::SerialArray<double>(mode, values, other, file, count);
}

int cSystem::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    // The order of these calls is the file layout: moving, adding or removing one shifts every
    // later member. A member gated by Since or Between is absent from files outside its range, and
    // Upgrade sets several such members for those files.
    cSerialWalk<cSystem> w(this, mode, other, file, version);
    w.Value(&cSystem::m_nReserved1);
    w.Value(&cSystem::m_nGrowthSumMin);
    w.Value(&cSystem::m_nGrowthSumMax);
    w.Value(&cSystem::m_dGrowthScout);
    w.Value(&cSystem::m_bGrowthScoutCap);
    w.Value(&cSystem::m_nSenseSumMin);
    w.Value(&cSystem::m_nSenseSumMax);
    w.Value(&cSystem::m_dSenseScout);
    w.Value(&cSystem::m_bSenseScoutCap);
    w.Value(&cSystem::m_bScoutPower);
    w.Value(&cSystem::m_nScoutPowerVal);
    w.Value(&cSystem::m_nGrowthTimeMin, Since(70));
    w.Value(&cSystem::m_nGrowthTimeMax, Since(70));
    w.Value(&cSystem::m_nGrowthUnit, Since(70));
    // Stands among the version-70 members although only files from 122 hold it; place in the
    // layout does not follow version.
    w.Value(&cSystem::m_nSenseUnit, Since(122));
    w.Value(&cSystem::m_bStatusChange, Since(70));
    w.Value(&cSystem::m_nChangeAmount, Since(70));
    w.Value(&cSystem::m_nChangeCount, Since(70));
    w.Array(&cSystem::m_dStatusRate);
    w.Array(&cSystem::m_nEnemyStatusRate);
    w.Value(&cSystem::m_nExpBase);
    w.Value(&cSystem::m_dExpLevelRate);
    w.Value(&cSystem::m_dExpDifficultyRate, Since(89));
    w.Value(&cSystem::m_dExpFinishRate);
    w.Value(&cSystem::m_nExpMin, Since(33));
    w.Value(&cSystem::m_nExpMax, Since(33));
    w.Value(&cSystem::m_bActAgainOnKill);
    w.Value(&cSystem::m_bAutoTurnEnd);
    w.Value(&cSystem::m_bLeader, Since(331));
    w.Value(&cSystem::m_nMoneyVal);
    w.Value(&cSystem::m_nHireVal);
    w.Value(&cSystem::m_nHireBase);
    w.Value(&cSystem::m_nHirePerLevel);
    w.Value(&cSystem::m_bReviveAfterClear);
    w.Value(&cSystem::m_nReviveVal);
    w.Value(&cSystem::m_nReviveBase);
    w.Value(&cSystem::m_nRevivePerLevel);
    w.Value(&cSystem::m_nReleaseVal);
    w.Value(&cSystem::m_nReleaseBase);
    w.Value(&cSystem::m_nReleasePerLevel);
    w.Value(&cSystem::m_nSkillSellRate);
    w.Value(&cSystem::m_nBattleMode);
    w.Value(&cSystem::m_nTurnMode, Since(101));
    w.Value(&cSystem::m_nBattleTime);
    w.Array(&cSystem::m_nInitActVal);
    w.Array(&cSystem::m_nAgiRate);
    w.Value(&cSystem::m_bDefenderWaits);
    w.Value(&cSystem::m_nBaseAgi);
    w.Value(&cSystem::m_nActOrder, Since(101));
    w.Array(&cSystem::m_nBaseActCount, Since(101));
    w.Array(&cSystem::m_nAgiPerAct, Since(101));
    w.Array(&cSystem::m_nMaxActCount, Since(101));
    w.Array(&cSystem::m_dActCount);
    w.Value(&cSystem::m_bShowActOrder, Since(123));
    w.Value(&cSystem::m_dHitRate);
    w.Value(&cSystem::m_dCriticalRate);
    w.Value(&cSystem::m_dDamageAtk);
    w.Value(&cSystem::m_dDamageDef);
    w.Value(&cSystem::m_nDamageRateMin);
    w.Value(&cSystem::m_nDamageRateMax);
    w.Value(&cSystem::m_nBattleHealRate);
    w.Value(&cSystem::m_bNoCostOnMiss);
    w.Value(&cSystem::m_bNoEvadeOnGuard, Since(81));
    w.Value(&cSystem::m_nSkillNameTime, Since(330));
    w.Value(&cSystem::m_bSkillNameToEnd, Since(330));
    w.Value(&cSystem::m_nNoCompatiMode, Since(341));
    w.Value(&cSystem::m_bShowCompatiMark, Since(341));
    w.Value(&cSystem::m_nHpMax, Since(9));
    w.Value(&cSystem::m_nDifficultyVal);
    w.Value(&cSystem::m_nDifficulty);
    w.Value(&cSystem::m_bEnemyUpPercent);
    w.Array(&cSystem::m_nEnemyUp);
    w.Value(&cSystem::m_nReserved2, Since(104));
    w.Value(&cSystem::m_bArenaAllOpen, Since(421));
    // Gated from 431 while its neighbours start at 421, so files from 421 to 430 hold the other
    // arena members without this one.
    w.Value(&cSystem::m_bArenaNoStock, Since(431));
    w.Value(&cSystem::m_nArenaConsume, Since(421));
    w.Value(&cSystem::m_bArenaExp, Since(421));
    w.Value(&cSystem::m_bArenaMoney, Since(421));
    w.Value(&cSystem::m_nArenaRepeatReward, Since(421));
    w.Value(&cSystem::m_nArenaRepeatExp, Since(421));
    w.Value(&cSystem::m_nArenaRepeatMoney, Since(421));
    w.Value(&cSystem::m_nArenaRepeatLevel, Since(421));
    w.Value(&cSystem::m_nClearMark, Since(421));
    w.Array(&cSystem::m_byColorKey);
    w.Value(&cSystem::m_sWinColor, Since(85));
    w.Value(&cSystem::m_sWinBright, Since(85));
    w.Value(&cSystem::m_sWinAlpha, Since(85));
    w.String(&cSystem::m_GameName);
    w.Vector(&cSystem::m_SeFile);
    w.RawVector(&cSystem::m_Bgm);
    w.RawVector(&cSystem::m_BgmLoop, Since(23));
    w.Value(&cSystem::m_bEffectWindow, Since(10));
    w.RawVector(&cSystem::m_EffectItem, Since(125));
    w.Dropped(4, Between(90, 124));
    w.Value(&cSystem::m_bTwoSkillLists, Since(119));
    w.Value(&cSystem::m_nFont, Since(91));
    w.Value(&cSystem::m_bFontFixed, Since(91));
    w.Vector(&cSystem::m_Text);
    w.Vector(&cSystem::m_ParamInfo, Since(8));
    w.Value(&cSystem::m_bGameModeImage, Since(11));
    w.Vector(&cSystem::m_TitleCmd, Since(11));
    w.Vector(&cSystem::m_OptionCmd, Since(11));
    w.Vector(&cSystem::m_FormCmd);
    w.Vector(&cSystem::m_ScoutCmd, Since(12));
    w.Vector(&cSystem::m_ReviveCmd, Since(12));
    w.Vector(&cSystem::m_ReleaseCmd, Since(12));
    w.Vector(&cSystem::m_ConfigCmd, Since(63));
    w.Vector(&cSystem::m_ShopCmd, Since(11));
    w.Vector(&cSystem::m_TrainCmd, Since(11));
    w.Vector(&cSystem::m_EntryCmd, Since(11));
    w.Vector(&cSystem::m_EntryTargetCmd, Since(11));
    w.Vector(&cSystem::m_ReadyCmd);
    w.Vector(&cSystem::m_ActCmd);
    w.Vector(&cSystem::m_SystemCmd);
    w.Vector(&cSystem::m_TestCmd, Since(43));
    w.Vector(&cSystem::m_BattleCmd);
    w.Vector(&cSystem::m_Elem);
    w.Vector(&cSystem::m_Categ);
    w.Vector(&cSystem::m_OldBack, Since(64));
    w.Value(&cSystem::m_nFormBack, Since(66));
    w.Vector(&cSystem::m_Ini);
    return w.Result();
}

int cSystem::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // Upgrade goes by the global g_nFileVersion, not by anything passed to this method.
    if (g_nFileVersion < DATA_VERSION) Upgrade(g_nFileVersion);
    // Every reader of the list takes its 15 entries for granted; a file with
    // fewer (readable, but not one this program writes) gets the rest.
    FillMissingParams();
    // Must follow FillMissingParams: CalcParamDigits reads entry 0 of the parameter list for
    // m_nHpMax.
    Normalize();
    return result;
}

int cSystem::Write(HANDLE file)
{
    // Normalised first so the stored derived values (action counts, HP cap) and any reset indices
    // agree with the rest of the record.
    Normalize();
    return cSerial::Write(file);
}

// Brings a record read from an older file to the current lists: later
// versions added texts, commands, parameters and keys at fixed places, and
// gave new members values that differ from the defaults.
void cSystem::Upgrade(unsigned v)
{
    // The steps run from the oldest version to the newest, and each insert index is a place in the
    // list as the earlier steps left it; sizing the text list first keeps every text insert inside
    // its 65 entries.
    m_Text.Resize(SYSTEM_TEXT_COUNT);
    if (v < 13) InsertText(&m_Text, SYSTEM_TEXT_COUNT, 0, "威力");
    if (v < 22) m_SeFile.Resize(SYSTEM_SE_COUNT);
    if (v < 23) {
        m_BgmLoop.Resize(SYSTEM_BGM_COUNT);
        // Files before 23 hold no loop flags, so every BGM is set to loop.
        m_BgmLoop.Fill(1);
    }
    if (v < 31)
        InsertTexts(&m_Text, SYSTEM_TEXT_COUNT,
                    {{"ストック", 3},
                     {"リザーブ", 4},
                     {"セーブデータ", 5},
                     {"ＡＳキー：キャラの切替", 9},
                     {"完全に復元させないと忘れられません！", 11},
                     {"このスキルは忘れられません！", 12},
                     {"ストックが一杯です！", 13}});
    if (v < 33) {
        m_nExpMin = 1;
        m_nExpMax = 9999;
    }
    if (v < 43)
        InsertTexts(&m_Text, SYSTEM_TEXT_COUNT,
                    {{"リトライする", 38},
                     {"やっぱりやめる", 39},
                     {"クリアする", 40},
                     {"やっぱりやめる", 41},
                     {"何ターン目にする？", 42}});
    if (v < 55) InsertText(&m_Text, SYSTEM_TEXT_COUNT, 20, "在庫");
    if (v < 63) {
        // Files this old may hold a shorter formation menu; entry 10 must be
        // its own entry, not the first one that a bad index falls back to.
        if (m_FormCmd.Count() < 11) m_FormCmd.Resize(11);
        m_FormCmd[10].m_strName = "コンフィグ";
    }
    if (v < 70) {
        m_nGrowthTimeMin = -2;
        m_nGrowthTimeMax = 2;
        m_nGrowthUnit = 2;
        m_bStatusChange = 1;
        m_nChangeAmount = 1;
        m_nChangeCount = 10;
    }
    if (v < 72) {
        InsertTexts(&m_Text, SYSTEM_TEXT_COUNT, {{"終了する", 44}, {"やっぱりやめる", 45}});
        m_TestCmd.Resize(5);
        // With five entries, shifting from 4 moves nothing; entry 4, made by the Resize, only gets
        // its name.
        ShiftCmdsUp(&m_TestCmd, 4);
        m_TestCmd[4].m_strName = "ゲーム終了";
    }
    if (v < 76) InsertText(&m_Text, SYSTEM_TEXT_COUNT, 22, "同キャラ対戦はできません！");
    if (v < 91) m_nFont = 60;
    if (v < 92) {
        m_Bgm.Resize(SYSTEM_BGM_COUNT);
        m_BgmLoop.Resize(SYSTEM_BGM_COUNT);
    }
    if (v < 93) {
        m_Ini.Resize(SYSTEM_INI_COUNT);
        m_Ini[0].SetInt("WindowMode", 2);
        m_Ini[1].SetInt("Color", 0);
        m_Ini[2].SetInt("VSync", 2);
        m_Ini[3].SetInt("FrameRate", 60);
        m_Ini[4].SetInt("ShowFps", 2);
    }
    // An empty sound file name goes in at 13; entries after it move up and the last falls off.
    if (v < 97) InsertText(&m_SeFile, SYSTEM_SE_COUNT, 13, "");
    if (v < 105) m_ParamInfo.Resize(SYSTEM_PARAM_COUNT);
    if (v < 115) InsertText(&m_Text, SYSTEM_TEXT_COUNT, 10, "Ｆキー：位置交換");
    if (v < 117) InsertText(&m_Text, SYSTEM_TEXT_COUNT, 3, "行動回数");
    if (v < 119) m_bTwoSkillLists = 1;
    if (v < 122) m_nSenseUnit = 1;
    if (v < 123) {
        m_Ini.Resize(SYSTEM_INI_COUNT);
        m_Ini[5].SetInt("English", 0);
    }
    if (v < 125) InsertText(&m_Text, SYSTEM_TEXT_COUNT, 2, "必殺率");
    if (v < 128) InsertText(&m_SeFile, SYSTEM_SE_COUNT, 7, "");
    if (v < 212) {
        m_FormCmd.Resize(13);
        // With 13 entries, old entry 11 moves to 12 and old entry 12 is dropped; entry 11 keeps
        // its other fields and is renamed and disabled.
        ShiftCmdsUp(&m_FormCmd, 11);
        m_FormCmd[11].m_strName = "ヘルプ";
        m_FormCmd[11].m_bEnable = 0;
    }
    if (v < 241) {
        m_Ini.Resize(SYSTEM_INI_COUNT);
        m_Ini[6].SetInt("Midi_DirectMusic", 1);
    }
    if (v < 330) {
        m_nSkillNameTime = 40;
        m_bSkillNameToEnd = 0;
    }
    if (v < 331) m_bLeader = 1;
    if (v < 341) {
        m_nNoCompatiMode = 0;
        m_bShowCompatiMark = 1;
    }
    if (v < 421) {
        m_EntryCmd.Resize(5);
        // Every entry moves up one and the fifth falls off; entry 0 keeps the old first command's
        // other fields under its new name, disabled.
        ShiftCmdsUp(&m_EntryCmd, 0);
        m_EntryCmd[0].m_strName = "アリーナ";
        m_EntryCmd[0].m_bEnable = 0;
        InsertTexts(&m_Text, SYSTEM_TEXT_COUNT,
                    {{"必要アリーナレベル", 24},
                     {"■ルール", 25},
                     {"アリーナレベル", 26},
                     {"復活回数", 27},
                     {"地形", 28},
                     {"必要勝利数", 29},
                     {"■報酬", 30},
                     {"アリーナレベルが足りません！", 31},
                     {"敵はアリーナに挑戦できません！", 32},
                     {"は復活した！", 35}});
        // Sized before the insert because InsertHiddenParam does not grow the list.
        m_ParamInfo.Resize(SYSTEM_PARAM_COUNT);
        InsertHiddenParam(&m_ParamInfo, 12, "アリーナレベル");
    }
    if (v < 424) {
        m_ParamInfo.Resize(SYSTEM_PARAM_COUNT);
        // A file before 421 ends with the three new hidden entries at 12, 13 and 14: each insert
        // lands above the one before, and the entries that stood from 12 up are pushed past the
        // fifteenth place and fall off.
        InsertHiddenParam(&m_ParamInfo, 13, "潜在力");
        InsertHiddenParam(&m_ParamInfo, 14, "個体センス");
    }
}

void cSystem::Normalize()
{
    // Recomputed here so the stored m_dActCount follows the current turn mode and battle settings.
    CalcActCounts(m_dActCount, m_nTurnMode, m_nBattleTime, m_nInitActVal, m_nAgiRate, m_bDefenderWaits,
                  m_nBaseActCount);

    // A negative index compares as too large and is reset as well.
    const size_t ptVals = g_Database.m_PtValList.size();
    for (int* index : {&m_nScoutPowerVal, &m_nMoneyVal, &m_nHireVal, &m_nReviveVal, &m_nReleaseVal,
                       &m_nDifficultyVal})
        if ((size_t)(unsigned)*index >= ptVals) *index = 0;
    // An out-of-range form background falls back to 1, where the other indices fall back to 0.
    if ((size_t)(unsigned)m_nFormBack >= g_Database.m_BackList.size()) m_nFormBack = 1;
    const size_t bgms = g_Database.m_BgmList.size();
    for (int& bgm : m_Bgm)
        if ((size_t)(unsigned)bgm >= bgms) bgm = 0;

    CalcParamDigits();
}

void cSystem::CalcActCounts(double out[2], int turnMode, int battleTime, const int initAct[2], const int agiRate[2],
                            int bDefenderWaits, const int baseActCounts[2])
{
    // Any turn mode but TURNMODE_TIME, an unknown value included, copies the base action counts.
    if (turnMode == TURNMODE_TIME)
        CalcActTimeRate(out, battleTime, initAct, agiRate, bDefenderWaits);
    else
        SetActTimeRate(out, baseActCounts);
}

void cSystem::CalcActTimeRate(double out[2], int battleTime, const int initAct[2], const int agiRate[2],
                              int bDefenderWaits)
{
    const double a = agiRate[0] * 1000.0 / 100.0;
    const double b = agiRate[1] * 1000.0 / 100.0;
    // Both corrections 0 give neither side a share: nobody's value grows.
    int s0 = 0, s1 = 0;
    if (a + b != 0.0) {
        // The two shares split 200 by the corrections, and truncation can lose a point: rates 100
        // and 200 give a = 1000 and b = 2000, so shares 66 and 133.
        s0 = TruncToInt(a / (a + b) * 200.0);
        s1 = TruncToInt(b / (a + b) * 200.0);
    }
    int64_t m = battleTime;
    if (bDefenderWaits) {
        // An attacker that never acts keeps a waiting defender from acting.
        if (s0 == 0)
            m = 0;
        else
            m = (int64_t)battleTime - ((int64_t)TruncToInt((1000.0 - initAct[0]) / s0 + 0.99999999999) + 1);
    }
    // Taken in 64 bits so the share times the battle time cannot wrap. With shares of 100, battle
    // time 100 and start values of 0, out[0] is 10, and out[1] is 8.9 when the defender waits.
    out[0] = (double)((int64_t)s0 * battleTime + initAct[0]) / 1000.0;
    out[1] = (double)((int64_t)s1 * m + initAct[1]) / 1000.0;
}

void cSystem::SetActTimeRate(double out[2], const int counts[2])
{
    out[0] = counts[0];
    out[1] = counts[1];
}

void cSystem::CalcParamDigits()
{
    // Digit counts come from each parameter's maximum. Entry 0's maximum becomes m_nHpMax, so the
    // list must hold at least one entry.
    for (cParamInfo& param : m_ParamInfo) param.m_nDigits = GetDigitCount(param.m_nMax);
    m_nHpMax = m_ParamInfo.At(0).m_nMax;
}

int cSystem::SaveFile(int bUpgrade)
{
    Normalize();
    // With bUpgrade, a file that IsOldDataFile does not report as old is left as it is, and the
    // call counts as done.
    if (bUpgrade && !IsOldDataFile(SYSTEM_FILE_PATH)) return 1;
#ifdef QV_GAME
    return Save(SYSTEM_FILE_PATH);
#else
    return SaveRecordFile(this, SYSTEM_FILE_PATH);
#endif
}
