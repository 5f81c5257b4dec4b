/*
 * Holds the text of each choice in the event editors' combo boxes as fixed arrays of string
 * literals, sized as the declarations require. A stored parameter picks its text by index, and
 * each array ends with an empty entry. The status table gives each status that can be changed a
 * name and a range for its operands.
 */
#include "model/EventLabels.h"

// clang-format off
const char* const g_EventTimingLabels[24] = {"味方のターン開始後(B-1)", "味方のターン終了前(C-1)", "味方の行動終了後(D-1)", "味方の特殊コマンド使用後(E-1)", "敵のターン開始後(B-1)", "敵のターン終了前(C-1)", "敵の行動終了後(D-1)", "味方または敵のターン開始後(B-2)", "味方または敵のターン終了前(C-2)", "味方または敵の行動終了後(D-2)", "戦闘開始前(F-1)", "戦闘終了後(G-1)", "戦闘で味方が勝利した後(G-4)", "戦闘で味方が敗北した後(G-4)", "戦闘でリーダーが敗北した後(G-3)", "所持者の行動終了後(D-3)", "所持者の特殊コマンド使用後(E-2)", "所持者の戦闘開始前(F-2)", "所持者の戦闘終了後(G-2)", "所持者の戦闘で味方が勝利した後(G-5)", "所持者の戦闘で味方が敗北した後(G-5)", "ステージ開始前(A)", "ステージクリア前(H)", ""};
// Index 0 means no area condition; the order follows the page's m_eArea codes.
const char* const g_EventPosCondLabels[5] = {"条件なし", "マップ全範囲内", "このイベントの位置", "位置グループ内", ""};
// The order follows the page's m_eWho codes, from 0 character to 5 holder.
const char* const g_EventCharaCondLabels[7] = {"キャラ", "味方", "敵", "行動中のキャラ", "リーダー", "所持者", ""};
// Index 0 means present and 1 absent, as in the page's m_ePresence codes.
const char* const g_EventExistLabels[3] = {"いるなら", "いないなら", ""};
const char* const g_MessagePosLabels[12] = {"中心", "左", "右", "下", "左下", "右下", "上", "左上", "右上", "画面座標で指定", "ステージ座標で指定", ""};
const char* const g_MessageTimeLabels[4] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const char* const g_MessageWidthLabels[3] = {"テキストに合わせる", "固定　※縦は4行", ""};
const char* const g_MessagePicturePosLabels[10] = {"メッセージの上", "メッセージの左上", "メッセージの右上", "メッセージの下", "メッセージの左下", "メッセージの右下", "メッセージの左", "メッセージの右", "画面座標で指定", ""};
// The picture positions repeat the message positions entry for entry.
const char* const g_PicturePosLabels[12] = {"中心", "左", "右", "下", "左下", "右下", "上", "左上", "右上", "画面座標で指定", "ステージ座標で指定", ""};
const char* const g_PictureTimeLabels[4] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const char* const g_CursorTargetLabels[5] = {"このイベント", "リーダー", "位置グループで指定", "ステージ座標で指定", ""};
const char* const g_WarpTargetLabels[3] = {"イベント発生条件の対象", "リーダー", ""};
const char* const g_ChipRangeLabels[8] = {"マップ全範囲内", "このイベントの位置", "このイベントの上", "このイベントの下", "このイベントの左", "このイベントの右", "位置グループ内", ""};
const char* const g_ChipScopeLabels[3] = {"全て", "一部", ""};
const char* const g_StatusCharaLabels[2] = {"キャラ", ""};
const char* const g_StatusTargetLabels[3] = {"ステータス", "変数", ""};
const char* const g_StatusOperandLabels[5] = {"定数", "乱数", "ステータス", "変数", ""};
const char* const g_VariableKindLabels[3] = {"コモン変数", "イベント変数", ""};
const char* const g_RandomSkillModeLabels[3] = {"ストックを獲得", "在庫を増加", ""};
const char* const g_OperatorLabels[8] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};
const char* const g_CompareLabels[9] = {"である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない", ""};
// HP and SP both take operands from -999999 to 999999.
const cEActStatusInfo g_EActStatusInfo[2] = {{"HP", -999999, 999999, 0, 1}, {"SP", -999999, 999999, 0, 1}};
// clang-format on
