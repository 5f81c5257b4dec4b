/*
 * Defines the combo-box label tables in their display order and the font lookup the game uses.
 * Each table's declared size includes its closing empty text, so its number of choices is one
 * less; g_CsvTableTitles alone has no such text. GetFontName bounds a stored number against
 * g_FontNames before indexing.
 */
#include "model/OptionLabels.h"

// clang-format off
const char* const g_InflKindLabels[4] = {"命中率", "必殺率", "ダメージ", ""};
// Four entries give three choices, stored as 0 to 2.
const char* const g_BackTypeLabels[4] = {"マップチップを並べる ※戦闘背景にのみ有効", "画像で指定", "色で指定", ""};
const char* const g_ArenaOpenLabels[3] = {"ステージで倒すと闘える", "最初から闘える", ""};
const char* const g_BattleAIActionLabels[4] = {"攻撃", "スキル", "クイック", ""};
const char* const g_BattleAISubjectLabels[3] = {"自分", "相手", ""};
// Fifteen parameter choices, 0 to 14, then the terminator.
const char* const g_BattleAIParamLabels[16] = {
    "HP",
    "SP",
    "攻撃",
    "守備",
    "魔力",
    "抵抗",
    "技能",
    "反応",
    "敏捷",
    "クラス",
    "レベル",
    "ターン",
    "残りターン数",
    "時間",
    "地形",
    "",
};
const char* const g_EnemyArenaLabels[4] = {"倒すと闘える", "最初から闘える", "闘えない", ""};
// The indexes match cLand::m_nSpecial, whose values are 0 and 1.
const char* const g_LandEffectLabels[3] = {"なし", "戦闘時間の修正(%)", ""};
// This table and the next four give the choices of cMoveAI's m_nAction, m_nRange, m_nTarget,
// m_nCondStatusParam and m_nCondType, in that order.
const char* const g_MoveAIActionLabels[4] = {"待機", "戦闘", "回復", ""};
const char* const g_MoveAIRangeLabels[4] = {"マップ全範囲内", "行動範囲内", "自分＋隣4マス内", ""};
// Eleven target texts, 0 to 10, the same count as kMoveAITargets; a text inserted in the middle
// would change the meaning of every stored target after it, which is the shift cMoveAI::Read
// renumbers for older files.
const char* const g_MoveAITargetLabels[12] = {
    "最も近い味方",
    "最も効果的な味方（物理攻撃計算）",
    "最も効果的な味方（魔法攻撃計算）",
    "最も効果的な味方（物理と魔法）",
    "最もHPが低い味方",
    "リーダーの味方",
    "味方の誰か（ランダム）",
    "最も近い敵",
    "最も弱っている敵",
    "自分自身",
    "最も近い目的地",
    "",
};
const char* const g_MoveAIParamLabels[3] = {"HP", "SP", ""};
const char* const g_MoveAICondModeLabels[3] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};
const char* const g_SkillResourceLabels[3] = {"SPを消費", "回数を制限", ""};
// Ten kinds, 0 to 9, before the terminator.
const char* const g_SkillKindLabels[11] = {
    "物理攻撃",
    "魔法攻撃",
    "回復",
    "ダメージ軽減",
    "時間",
    "補助",
    "地形",
    "物理武器（使用不可）",
    "魔法武器（使用不可）",
    "防具（使用不可）",
    "",
};
const char* const g_SkillTargetLabels[5] = {"自分", "相手", "時間", "地形", ""};
const char* const g_SkillWeaponLabels[3] = {"物理武器", "魔法武器", ""};
// A single choice, 0, before the terminator.
const char* const g_SkillEffectLabels[2] = {"なし", ""};
const char* const g_SlotTypeLabels[4] = {"スロット数とカテゴリーの制限有り", "スロット数とカテゴリーの制限無し", "スロットなし", ""};
// Five cursor choices, 0 to 4, before the terminator.
const char* const g_EndCondCursorLabels[6] = {"なし", "リーダー", "敵(IDで指定)", "位置グループ", "座標", ""};
const char* const g_TestPlaySkillLabels[4] = {"テストプレイでも変わらない", "覚える可能性のあるスキルを全て習得", "ランダムスキル習得を無効化", ""};
// Four learn-level choices, 0 to 3, before the terminator.
const char* const g_TestPlayLearnLevelLabels[5] = {
    "テストプレイでも変わらない",
    "習得レベル最小値と最大値の中間で習得（センスも影響）",
    "習得レベル最小値で習得（センスも影響）",
    "習得レベル最大値で習得（センスも影響）",
    "",
};
const char* const g_TestPlayTrainingLabels[5] = {
    "テストプレイでも変わらない",
    "トレーニングできる",
    "全ての敵と闘える",
    "全ての敵と闘えてアリーナレベルも最大になる",
    "",
};
const char* const g_WorldEventTypeLabels[4] = {"ステージ", "道", "壁", ""};
const char* const g_GameClearLabels[4] = {"しない", "2周目へ突入", "ゲーム終了", ""};
// 122 face names, 0 to 121, then the terminator that GetFontName excludes; the declared size must
// stay one more than the number of names.
const char* const g_FontNames[123] = {
    "System", "Terminal", "FixedSys", "Roman", "Script", "Modern", "Small Fonts", "MS Serif", "WST_Czec",
    "WST_Engl", "WST_Fren", "WST_Germ", "WST_Ital", "WST_Span", "WST_Swed", "Courier", "MS Sans Serif",
    "Marlett", "Arial", "Arial CE", "Arial CYR", "Arial Greek", "Arial TUR", "Arial Baltic", "Courier New",
    "Courier New CE", "Courier New CYR", "Courier New Greek", "Courier New TUR", "Courier New Baltic",
    "Lucida Console", "Lucida Sans Unicode", "Times New Roman", "Times New Roman CE", "Times New Roman CYR",
    "Times New Roman Greek", "Times New Roman TUR", "Times New Roman Baltic", "Wingdings", "Symbol",
    "Verdana", "Arial Black", "Comic Sans MS", "Impact", "Georgia", "Franklin Gothic Medium",
    "Palatino Linotype", "Tahoma", "Trebuchet MS", "Webdings", "Estrangelo Edessa", "Gautami", "Latha",
    "Mangal", "MV Boli", "Raavi", "Shruti", "Tunga", "Sylfaen", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic",
    "ＭＳ 明朝", "ＭＳ Ｐ明朝", "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum", "DotumChe", "Batang",
    "BatangChe", "Gungsuh", "GungsuhChe", "SimSun", "NSimSun", "SimSun-PUA", "SimHei", "MingLiU", "PMingLiU",
    "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic", "Garamond",
    "MS Outlook", "HGｺﾞｼｯｸE", "HGPｺﾞｼｯｸE", "HGSｺﾞｼｯｸE", "HG丸ｺﾞｼｯｸM-PRO", "HG創英角ｺﾞｼｯｸUB", "HGP創英角ｺﾞｼｯｸUB",
    "HGS創英角ｺﾞｼｯｸUB", "HG創英角ﾎﾟｯﾌﾟ体", "HGP創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体", "HG正楷書体-PRO", "InMusicSym", "Kartika",
    "Vrinda", "メイリオ", "MT Extra", "HGｺﾞｼｯｸM", "HGPｺﾞｼｯｸM", "HGSｺﾞｼｯｸM", "HG行書体", "HGP行書体", "HGS行書体", "HG教科書体",
    "HGP教科書体", "HGS教科書体", "HG明朝B", "HGP明朝B", "HGS明朝B", "HG明朝E", "HGP明朝E", "HGS明朝E", "HG創英ﾌﾟﾚｾﾞﾝｽEB",
    "HGP創英ﾌﾟﾚｾﾞﾝｽEB", "HGS創英ﾌﾟﾚｾﾞﾝｽEB", "OCRB", "Sydnie", "",
};
const char* const g_BattleModeLabels[3] = {"マニュアル（戦闘で戦闘コマンドを選択）", "オート（マップで戦闘コマンドを選択）", ""};
const char* const g_BattleTimeLabels[3] = {"タイム（戦闘時間を定める）", "シンプル（行動回数を定める） ※戦闘中の敏捷の変化や時間スキルに対応不可", ""};
const char* const g_ActOrderLabels[3] = {"交互", "連続", ""};
const char* const g_CompatiNoneLabels[3] = {"現在の相性タイプを維持せずに、相性タイプなしになる", "現在の相性タイプを維持する", ""};
// Five scenes, 0 to 4, before the terminator.
const char* const g_BgmSceneLabels[6] = {"タイトル", "ワールドマップ", "ステージ", "戦闘", "オプション", ""};
const char* const g_ArenaSkillUseLabels[4] = {"初回クリア時のみ消費", "クリア時のみ消費", "常に消費しない", ""};
// Five titles and no terminator, so this table is counted by its size, not by stopping at an empty
// text.
const char* const g_CsvTableTitles[5] = {"クラス", "味方", "敵", "スキル", "地形"};
// clang-format on

const char* GetFontName(int number)
{
    // The last entry is the terminator, not a face.
    const int faces = (int)(sizeof(g_FontNames) / sizeof(g_FontNames[0])) - 1;
    // With 122 faces, number 121 gives the last face, while 122 or -1 gives g_FontNames[0].
    return number >= 0 && number < faces ? g_FontNames[number] : g_FontNames[0];
}
