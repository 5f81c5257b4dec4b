/*
 * Builds the one-line text of an event action for the editor's action list. MakeEventActText
 * writes the kind's name, then calls the formatter that the given table holds for that kind. Each
 * formatter reads the action's numbered parameters through Int and Text, which give 0 or an empty
 * string for an index the action lacks. Record names come through NameAt, which gives an empty
 * text for an index outside its list. g_EventActTextFormatters is indexed by kind value, so its
 * rows must stay in the order of the kind enumeration.
 */
#include "editor/events/EventActText.h"

#include "editor/framework/CtrlListNames.h"
#include "editor/framework/NumberFormat.h"
#include "model/Database.h"
#include "model/EdMedia.h"
#include "model/EventLabels.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/OptionLabels.h"
#include "model/Skill.h"
#include "model/SkillList.h"

namespace {

// Bounds-checked read of the int parameters: an action holding 3 ints gives 0 for Int(act, 5), and
// a negative index also gives 0.
int Int(const cEventAct* act, int index)
{
    return index >= 0 && index < act->m_Ints.Count() ? act->m_Ints[(size_t)index] : 0;
}

const char* Text(const cEventAct* act, int index)
{
    return index >= 0 && index < act->m_Texts.Count() ? act->m_Texts[(size_t)index].c_str() : "";
}

// An index outside the list gives an empty name instead of reading past the vector.
template <class T> const char* NameAt(const VECTOR_CLASS<T>& list, int index)
{
    return index >= 0 && index < list.Count() ? ListRecordName(list[(size_t)index]) : "";
}

const char* SkillListName(int list) { return NameAt(g_SkillGroupList, list); }

const char* SkillName(int list, int skill)
{
    // The group index is checked here because it is used to index g_SkillGroupList before NameAt
    // can check the skill index.
    if (list < 0 || list >= g_SkillGroupList.Count()) return "";
    return NameAt(g_SkillGroupList[(size_t)list].m_SkillList, skill);
}

const char* StatusName(int row)
{
    // The row count comes from the array's own size, so this holds only while g_EActStatusInfo is
    // a real array and not a pointer.
    const int rows = (int)(sizeof(g_EActStatusInfo) / sizeof(g_EActStatusInfo[0]));
    return row >= 0 && row < rows ? g_EActStatusInfo[row].m_sName : "";
}

// "+" before zero and positive values, "-" before negative ones.
std::string Signed(int value)
{
    std::string text;
    IntToStringEx(text, value, 0, 0, 1);
    return text;
}

std::string ThreeDigits(int value)
{
    std::string text;
    IntToString(text, value, 3);
    return text;
}

// The status of the condition's subject: the only subject there is.
void AppendCharaStatus(std::string& out, int chara, int status, const char* format)
{
    // Any other subject leaves out the whole clause, including the format's trailing text, so
    // nothing at all is appended.
    if (chara != 0) return;
    AppendFormat(out, format, LabelAt(g_StatusCharaLabels, chara), StatusName(status));
}

void AppendVariable(std::string& out, int kind, int gval, const char* gvalFormat, const char* eventVal)
{
    // Kind 0 names a common variable by its number and its name, and kind 1 writes the fixed
    // event-variable text. Any other kind appends nothing.
    if (kind == 0)
        AppendFormat(out, gvalFormat, ThreeDigits(gval).c_str(), NameAt(g_GValInfoList, gval));
    else if (kind == 1)
        out += eventVal;
}

}  // namespace

// One formatter per kind value, with FormatActFriendCount serving two kinds. A null row makes
// MakeEventActText show the kind's name alone.
const EVENTACT_TEXT_FN g_EventActTextFormatters[EACT_KIND_COUNT] = {
    nullptr,                 // EACT_NONE
    FormatActMessage,        // EACT_MESSAGE
    FormatActPicture,        // EACT_PICTURE
    FormatActWait,           // EACT_WAIT
    FormatActSetMapCursor,   // EACT_SETMAPCURSOR
    FormatActWarp,           // EACT_WARP
    FormatActEnemyGroup,     // EACT_CREASEENEMYGROUP
    FormatActCopyEnemy,      // EACT_COPYENEMY
    FormatActPutFriend,      // EACT_PUTFRIEND
    nullptr,                 // EACT_CHANGESTARTPOS
    FormatActEventVal,       // EACT_CREASEEVENTVAL
    FormatActGVal,           // EACT_CREASEGVAL
    FormatActChangeMapChip,  // EACT_CHANGEMAPCHIP
    FormatActChangeEventPic, // EACT_CHANGEEVENTPIC
    FormatActPlaySound,      // EACT_PLAYSOUND
    FormatActChangeBgm,      // EACT_CHANGEBGM
    FormatActStatus,         // EACT_STATUS
    FormatActSalt,           // EACT_CREASESALT
    FormatActAcquireSkill,   // EACT_ACQUIRESKILL
    FormatActStock,          // EACT_CREASESTOCK
    FormatActShopSkill,      // EACT_ADDSHOPSKILL
    FormatActRandomSkill,    // EACT_GETRANDOMSKILL
    FormatActFriendCount,    // EACT_CHANGEFRIENDSHOP
    FormatActFriendCount,    // EACT_CHANGEPARTY
    nullptr,                 // EACT_STAGECLEAR
    nullptr,                 // EACT_GAMEOVER
    nullptr,                 // EACT_RETURN
};

void MakeEventActText(std::string& out, const cEventAct& act, const EVENTACT_TEXT_FN* formatters)
{
    // Cleared first, so a kind that fails the check below leaves an empty text rather than stale
    // text.
    out.clear();
    const int kind = (int)act.m_eKind;
    // The kind indexes both g_EventActInfo and formatters, so it is checked before either is read.
    if (!IsEventActKind(kind)) return;
    AppendFormat(out, "%s", g_EventActInfo[kind].m_sName);
    // A null table or a null row gives the name alone.
    if (formatters && formatters[kind]) formatters[kind](out, &act);
}

// A list row is one line: each line break of the message (CR LF, or a lone
// CR or LF from a hand-edited file) shows as a mark between its lines.
void FormatActMessage(std::string& out, const cEventAct* act)
{
    // A nonzero int 15 replaces the message with the fixed clear text, and text 0 is then not
    // shown.
    if (Int(act, 15) != 0) {
        out += " : メッセージの消去";
        return;
    }
    out += " : ";
    for (const char* p = Text(act, 0); *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            // A CR followed by LF is one break, so "a\r\nb" gives a single mark while "a\n\nb"
            // gives two.
            if (*p == '\r' && p[1] == '\n') ++p;
            out += "↓";
        } else {
            out += *p;
        }
    }
}

void FormatActPicture(std::string& out, const cEventAct* act)
{
    // A nonzero int 3 shows the fixed removal text; otherwise int 0 picks the picture by index.
    if (Int(act, 3) != 0)
        out += " : ピクチャーの消去";
    else
        AppendFormat(out, " : %s", NameAt(g_Database.m_PictureList, Int(act, 0)));
}

void FormatActWait(std::string& out, const cEventAct* act) { AppendFormat(out, " : %d", Int(act, 0)); }

void FormatActSetMapCursor(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s", LabelAt(g_CursorTargetLabels, Int(act, 0)));
}

void FormatActWarp(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : (%d,%d)", Int(act, 1), Int(act, 2));
}

void FormatActEnemyGroup(std::string& out, const cEventAct* act)
{
    // Only the value 1 reads as ON; 0 and every other value show OFF.
    AppendFormat(out, Int(act, 1) == 1 ? " : グループ %d を ON" : " : グループ %d を OFF", Int(act, 0));
}

void FormatActCopyEnemy(std::string& out, const cEventAct* act) { AppendFormat(out, " : グループ %d", Int(act, 0)); }

void FormatActPutFriend(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s", NameAt(g_FriendList, Int(act, 0)));
    // The position from ints 3 and 4 is shown only when int 2 is 0.
    if (Int(act, 2) == 0) AppendFormat(out, " (%d,%d)", Int(act, 3), Int(act, 4));
}

void FormatActEventVal(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : イベント変数 %s %d", LabelAt(g_OperatorLabels, Int(act, 0)), Int(act, 1));
}

void FormatActGVal(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : コモン変数「%s」%s %d", NameAt(g_GValInfoList, Int(act, 0)),
                 LabelAt(g_OperatorLabels, Int(act, 1)), Int(act, 2));
}

void FormatActChangeMapChip(std::string& out, const cEventAct* act)
{
    // A zero int 1 shows the fixed text in place of a source chip; otherwise int 2 names it. Int 3
    // names the chip it becomes.
    const char* from = Int(act, 1) != 0 ? NameAt(g_LandList, Int(act, 2)) : "全て";
    AppendFormat(out, " : %s の %s を %s に変更", LabelAt(g_ChipRangeLabels, Int(act, 0)), from,
                 NameAt(g_LandList, Int(act, 3)));
}

void FormatActChangeEventPic(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %d 番に変更", Int(act, 0));
}

void FormatActPlaySound(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s", NameAt(g_Database.m_SoundList, Int(act, 0)));
}

void FormatActChangeBgm(std::string& out, const cEventAct* act)
{
    const char* scene = LabelAt(g_BgmSceneLabels, Int(act, 0));
    // Int 1 of 0 stands for no BGM, so no name is looked up for it.
    if (Int(act, 1) != 0)
        AppendFormat(out, " : %s のBGMを %s に変更", scene, NameAt(g_Database.m_BgmList, Int(act, 1)));
    else
        AppendFormat(out, " : %s のBGMを なし に変更", scene);
}

// Left side, operator, right side; it alone opens with the full-width colon.
void FormatActStatus(std::string& out, const cEventAct* act)
{
    out += "：";
    // Int 0 picks the left side: 0 is a character's status and 1 is a variable. Any other value
    // leaves the left side empty, but the operator is still written.
    if (Int(act, 0) == 0)
        AppendCharaStatus(out, Int(act, 3), Int(act, 4), " %s の %s を");
    else if (Int(act, 0) == 1)
        AppendVariable(out, Int(act, 1), Int(act, 2), " 「%s %s」を", " イベント変数 を");
    AppendFormat(out, " %s", LabelAt(g_OperatorLabels, Int(act, 5)));
    // Int 6 picks the right side. 0 is the constant in int 7; 1 is a range, so ints 8 and 9 of 1
    // and 6 give " 1～6"; 2 is a status; 3 is a variable. Other values add nothing after the
    // operator.
    switch (Int(act, 6)) {
    case 0:
        AppendFormat(out, " %d", Int(act, 7));
        break;
    case 1:
        AppendFormat(out, " %d～%d", Int(act, 8), Int(act, 9));
        break;
    case 2:
        AppendCharaStatus(out, Int(act, 12), Int(act, 13), " %s の %s");
        break;
    case 3:
        AppendVariable(out, Int(act, 10), Int(act, 11), " 「%s %s」", " イベント変数");
        break;
    }
    // A nonzero int 14 marks the right side as a percentage.
    if (Int(act, 14) != 0) out += "％";
}

void FormatActSalt(std::string& out, const cEventAct* act) { AppendFormat(out, " : %s", Signed(Int(act, 0)).c_str()); }

void FormatActAcquireSkill(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s", SkillName(Int(act, 0), Int(act, 1)));
}

void FormatActStock(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s %s", SkillName(Int(act, 0), Int(act, 1)), Signed(Int(act, 2)).c_str());
}

void FormatActShopSkill(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s", SkillName(Int(act, 0), Int(act, 1)));
    // The signed amount in int 3 is shown only when int 2 is 0.
    if (Int(act, 2) == 0) AppendFormat(out, " %s", Signed(Int(act, 3)).c_str());
}

void FormatActRandomSkill(std::string& out, const cEventAct* act)
{
    // Int 0 names the skill group, ints 1 and 2 give the rank range, int 3 the mode label and int
    // 4 the count.
    AppendFormat(out, " : %s ランク %d～%d の %s 回数%d", SkillListName(Int(act, 0)), Int(act, 1), Int(act, 2),
                 LabelAt(g_RandomSkillModeLabels, Int(act, 3)), Int(act, 4));
}

void FormatActFriendCount(std::string& out, const cEventAct* act)
{
    AppendFormat(out, " : %s %s", NameAt(g_FriendList, Int(act, 0)), Signed(Int(act, 1)).c_str());
}
