// The project's system settings: character generation, experience and
// prices, the battle rules, arenas, colours, sounds and music, the character
// parameters, the system texts, the menu command lists, the elements and the
// "System.ini" keys. Stored alone in "data\database\System.dat".
#pragma once

#include "model/EdBackUnused.h"
#include "model/Elem.h"
#include "model/Ini.h"
#include "model/ParamInfo.h"
#include "common/Serial.h"
#include "model/SkillList.h"

// Battle mode: commands chosen in the battle, or on the map before it.
enum { BATTLEMODE_MANUAL = 0, BATTLEMODE_AUTO = 1 };
// Turn switching: by battle time, or by numbers of actions.
enum { TURNMODE_TIME = 0, TURNMODE_SIMPLE = 1 };

const int SYSTEM_TEXT_COUNT = 65;
const int SYSTEM_SE_COUNT = 18;
const int SYSTEM_BGM_COUNT = 5;
const int SYSTEM_PARAM_COUNT = 15;
const int SYSTEM_INI_COUNT = 7;

class cSystem : public cSerial {
public:
    cSystem();
    cSystem(const cSystem& other);
    cSystem& operator=(const cSystem& other);
    ~cSystem() override;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    void SetDefaults();
    void Normalize();
    void CalcParamDigits();
    // Entries missing from the end of the parameter list get their defaults.
    void FillMissingParams();
    // 0 when the file could not be written (the author is told; the old file stays).
    int SaveFile(int bUpgrade);

    static void CalcActTimeRate(double out[2], int battleTime, const int initAct[2], const int agiRate[2],
                                int bDefenderWaits);
    static void SetActTimeRate(double out[2], const int counts[2]);
    // The reference action counts the file keeps, by the turn mode's rule.
    static void CalcActCounts(double out[2], int turnMode, int battleTime, const int initAct[2], const int agiRate[2],
                              int bDefenderWaits, const int baseActCounts[2]);
    static int SerialDoubleArray(SERIALMODE mode, double* values, const double* other, int count, HANDLE file);

    // Members in stored order, each with the first version that holds it.
    int m_nReserved1 = 0;              // always
    int m_nGrowthSumMin = 0;           // always
    int m_nGrowthSumMax = 0;           // always
    double m_dGrowthScout = 0.0;       // always
    int m_bGrowthScoutCap = 0;         // always
    int m_nSenseSumMin = 0;            // always
    int m_nSenseSumMax = 0;            // always
    double m_dSenseScout = 0.0;        // always
    int m_bSenseScoutCap = 0;          // always
    int m_bScoutPower = 0;             // always
    int m_nScoutPowerVal = 0;          // always
    int m_nGrowthTimeMin = 0;          // from 70
    int m_nGrowthTimeMax = 0;          // from 70
    int m_nGrowthUnit = 0;             // from 70
    int m_nSenseUnit = 0;              // from 122
    int m_bStatusChange = 0;           // from 70
    int m_nChangeAmount = 0;           // from 70
    int m_nChangeCount = 0;            // from 70
    double m_dStatusRate[9] = {};      // always
    int m_nEnemyStatusRate[9] = {};    // always
    int m_nExpBase = 0;                // always
    double m_dExpLevelRate = 0.0;      // always
    double m_dExpDifficultyRate = 0.0; // from 89
    double m_dExpFinishRate = 0.0;     // always
    int m_nExpMin = 0;                 // from 33
    int m_nExpMax = 0;                 // from 33
    int m_bActAgainOnKill = 0;         // always
    int m_bAutoTurnEnd = 0;            // always
    int m_bLeader = 0;                 // from 331
    int m_nMoneyVal = 0;               // always
    int m_nHireVal = 0;                // always
    int m_nHireBase = 0;               // always
    int m_nHirePerLevel = 0;           // always
    int m_bReviveAfterClear = 0;       // always
    int m_nReviveVal = 0;              // always
    int m_nReviveBase = 0;             // always
    int m_nRevivePerLevel = 0;         // always
    int m_nReleaseVal = 0;             // always
    int m_nReleaseBase = 0;            // always
    int m_nReleasePerLevel = 0;        // always
    int m_nSkillSellRate = 0;          // always
    int m_nBattleMode = 0;             // always
    int m_nTurnMode = 0;               // from 101
    int m_nBattleTime = 0;             // always
    int m_nInitActVal[2] = {};         // always
    int m_nAgiRate[2] = {};            // always
    int m_bDefenderWaits = 0;          // always
    int m_nBaseAgi = 0;                // always
    int m_nActOrder = 0;               // from 101
    int m_nBaseActCount[2] = {};       // from 101
    int m_nAgiPerAct[2] = {};          // from 101
    int m_nMaxActCount[2] = {};        // from 101
    double m_dActCount[2] = {};        // always; derived
    int m_bShowActOrder = 0;           // from 123
    double m_dHitRate = 0.0;           // always
    double m_dCriticalRate = 0.0;      // always
    double m_dDamageAtk = 0.0;         // always
    double m_dDamageDef = 0.0;         // always
    int m_nDamageRateMin = 0;          // always
    int m_nDamageRateMax = 0;          // always
    int m_nBattleHealRate = 0;         // always
    int m_bNoCostOnMiss = 0;           // always
    int m_bNoEvadeOnGuard = 0;         // from 81
    int m_nSkillNameTime = 0;          // from 330
    int m_bSkillNameToEnd = 0;         // from 330
    int m_nNoCompatiMode = 0;          // from 341
    int m_bShowCompatiMark = 0;        // from 341
    int m_nHpMax = 0;                  // from 9; derived
    int m_nDifficultyVal = 0;          // always
    int m_nDifficulty = 0;             // always
    int m_bEnemyUpPercent = 0;         // always
    int m_nEnemyUp[9] = {};            // always
    int m_nReserved2 = 0;              // from 104
    int m_bArenaAllOpen = 0;           // from 421
    int m_bArenaNoStock = 0;           // from 431
    int m_nArenaConsume = 0;           // from 421
    int m_bArenaExp = 0;               // from 421
    int m_bArenaMoney = 0;             // from 421
    int m_nArenaRepeatReward = 0;      // from 421
    int m_nArenaRepeatExp = 0;         // from 421
    int m_nArenaRepeatMoney = 0;       // from 421
    int m_nArenaRepeatLevel = 0;       // from 421
    int m_nClearMark = 0;              // from 421
    unsigned char m_byColorKey[3] = {};  // always
    short m_sWinColor = 0;             // from 85
    short m_sWinBright = 0;            // from 85
    short m_sWinAlpha = 0;             // from 85
    STRING_CLASS m_GameName;           // always
    VECTOR_CLASS<STRING_CLASS> m_SeFile;  // always
    VECTOR_CLASS<int> m_Bgm;           // always
    VECTOR_CLASS<char> m_BgmLoop;      // from 23
    int m_bEffectWindow = 0;           // from 10
    VECTOR_CLASS<int> m_EffectItem;    // from 125
    // (a 4-byte value read and dropped in versions 90 to 123)
    int m_bTwoSkillLists = 0;          // from 119
    int m_nFont = 0;                   // from 91
    int m_bFontFixed = 0;              // from 91
    VECTOR_CLASS<STRING_CLASS> m_Text;       // always
    VECTOR_CLASS<cParamInfo> m_ParamInfo;    // from 8
    int m_bGameModeImage = 0;          // from 11
    VECTOR_CLASS<cCmd> m_TitleCmd;     // from 11
    VECTOR_CLASS<cCmd> m_OptionCmd;    // from 11
    VECTOR_CLASS<cCmd> m_FormCmd;      // always
    VECTOR_CLASS<cCmd> m_ScoutCmd;     // from 12
    VECTOR_CLASS<cCmd> m_ReviveCmd;    // from 12
    VECTOR_CLASS<cCmd> m_ReleaseCmd;   // from 12
    VECTOR_CLASS<cCmd> m_ConfigCmd;    // from 63
    VECTOR_CLASS<cCmd> m_ShopCmd;      // from 11
    VECTOR_CLASS<cCmd> m_TrainCmd;     // from 11
    VECTOR_CLASS<cCmd> m_EntryCmd;     // from 11
    VECTOR_CLASS<cCmd> m_EntryTargetCmd;  // from 11
    VECTOR_CLASS<cCmd> m_ReadyCmd;     // always
    VECTOR_CLASS<cCmd> m_ActCmd;       // always
    VECTOR_CLASS<cCmd> m_SystemCmd;    // always
    VECTOR_CLASS<cCmd> m_TestCmd;      // from 43
    VECTOR_CLASS<cCmd> m_BattleCmd;    // always
    VECTOR_CLASS<cElem> m_Elem;        // always
    VECTOR_CLASS<cCateg> m_Categ;      // always; carried, never used
    VECTOR_CLASS<cEdBack_Unused> m_OldBack;  // from 64; carried, never used
    int m_nFormBack = 0;               // from 66
    VECTOR_CLASS<cIni> m_Ini;          // always

private:
    void Upgrade(unsigned fileVersion);
};

// Make room at index inside a list of fixed size: entries from index on move
// up by one and the last one falls off; entry index keeps its value.
void ShiftStringsUp(VECTOR_CLASS<STRING_CLASS>* list, int index);
void ShiftParamInfosUp(VECTOR_CLASS<cParamInfo>* list, int index);
void ShiftCmdsUp(VECTOR_CLASS<cCmd>* list, int index);
