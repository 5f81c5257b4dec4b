/*
 * Wires the shared parts of the ally and enemy pages to a character record and its dialog
 * controls. BindCharaParams ties each of the nine parameters' initial and final edits, with their
 * spin controls, to the record's arrays. ShowStatusValues fills the read-only game and reference
 * texts from MakeStatusValues. The per-parameter control IDs come from fixed tables indexed by
 * parameter number.
 */
#include "editor/database/DbCharaParts.h"

#include "editor/database/CharaPageRules.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/Class.h"
#include "model/Globals.h"

namespace {

const unsigned short kInitIds[CHARA_PARAM_COUNT] = {1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 21071};
const unsigned short kInitSpinIds[CHARA_PARAM_COUNT] = {1054, 1056, 1058, 1059, 1060, 1061, 1062, 1063, 21072};
const unsigned short kFinalIds[CHARA_PARAM_COUNT] = {1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1078};
const unsigned short kFinalSpinIds[CHARA_PARAM_COUNT] = {1055, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088};
const unsigned short kReferenceIds[CHARA_PARAM_COUNT] = {1106, 1107, 1108, 1109, 11110, 11111, 1112, 1113, 1118};
const int kClassNumberWidth = 3;

}  // namespace

void BindCharaParams(VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>>& edits, int first, cChara& record)
{
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        // The edits vector must already hold at least first + 18 items. With first 2, the initial
        // values go into items 2 to 10 and the final values into items 11 to 19.
        edits[(size_t)(first + i)].m_Param.Set(kInitIds[i], &record.m_nInitParam[i], 0, CHARA_PARAM_MAX,
                                               kInitSpinIds[i], 1);
        edits[(size_t)(first + CHARA_PARAM_COUNT + i)].m_Param.Set(kFinalIds[i], &record.m_nFinalParam[i], 0,
                                                                   CHARA_PARAM_MAX, kFinalSpinIds[i], 1);
    }
}

void ShowStatusValues(HWND page, const cChara& record, const int* rates)
{
    cStatusValues values;
    // When no status values are produced, the function returns before touching any text.
    if (!MakeStatusValues(record, rates, &values)) return;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        std::string text;
        // "%3d" pads to at least three characters but does not cut longer values.
        FormatString(text, "%3d", values.game[i]);
        // The game texts are addressed as consecutive IDs from IDC_CHARA_GAME_HP, while the
        // reference texts take theirs from the table.
        SetDlgItemTextA(page, IDC_CHARA_GAME_HP + i, text.c_str());
        FormatString(text, "%3d", values.reference[i]);
        SetDlgItemTextA(page, kReferenceIds[i], text.c_str());
    }
}

void MakeClassNames(COMBO_ITEMS& names) { MakeNameList(names, g_ClassList, nullptr, 1, 1, kClassNumberWidth, 0); }
