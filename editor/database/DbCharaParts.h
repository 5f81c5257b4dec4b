// What the ally and enemy pages share: the nine initial and final parameter
// edits, the read-only game and reference values beside them, the class
// names and the binding of the list inside a character that a row dialog
// edits (learned skills, battle AI).
#pragma once

#include "editor/database/DbPage.h"
#include "model/Chara.h"

const int CHARA_PARAM_MAX = 999999;
const int CHARA_NAME_CHARS = 12;
const int CHARA_LEVEL_MAX = 99;
const int GROWTH_TIMING_LIMIT = 10;

// The 18 parameter edits from element first on: initial values 0 to 8, then
// final values 0 to 8.
void BindCharaParams(VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>>& edits, int first, cChara& record);

// The values the record has in the game and from its class alone into the
// read-only texts; they keep what they showed when the record names no
// class. rates as MakeStatusValues.
void ShowStatusValues(HWND page, const cChara& record, const int* rates);

// "%s %s" with the class's three-digit number, from class 1 on.
void MakeClassNames(COMBO_ITEMS& names);

// A list inside the edit buffer, edited in place: multi-selection, not
// numbered, from 0 to maximum rows and a trailing row.
template <class U>
void BindRowList(CTRL_LIST_PARAM<U>& p, unsigned short id, VECTOR_CLASS<U>* work, int maximum,
                 LIST_ITEM_TEXT_FN<U> itemText)
{
    p.m_nID = id;
    p.m_bMultiSel = 1;
    p.m_lpWork = work;
    p.m_bNumbering = 0;
    p.m_nMinCount = 0;
    p.m_nMaxCount = maximum;
    p.m_nFirst = 0;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = itemText;
}
