/*
 * Binds an enemy record in m_Buffer to its page. This covers the parameter edits from
 * BindCharaParams, level, growth timing, fixed experience and money, two texts, four flags, five
 * combos, and the battle-AI list, whose commands run a DLG_BATTLEAI child editor and then apply
 * the buffer. UpdateEnables greys controls by the four check boxes after setup, after each command
 * and on each pending refresh. ShowStatusValues redraws the game values, scaled by the system's
 * enemy status rate, after each page refresh and in the preview step. The symbol combo is bound to
 * the page field m_nSymbol, so choosing a symbol only changes the preview.
 */
#include "editor/database/DlgDbEnemy.h"

#include "editor/SymbolList.h"
#include "editor/database/CharaPageRules.h"
#include "editor/database/DbCharaParts.h"
#include "editor/database/DbInnerList.h"
#include "editor/database/DlgBattleAI.h"
#include "editor/database/SymbolPreview.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/RandomName.h"
#include "model/System.h"

namespace {

const int kEnemyMax = 9999;
const int kBattleAIMax = 99;
const int kTextLineChars = 38;
const int kTextLines = 4;
const int kFixedExpMax = 9999;
const cInnerListIds kAIIds = {IDC_ENEMY_AI_LIST, IDC_ENEMY_AI_INSERT, IDC_ENEMY_AI_EDIT, IDC_ENEMY_AI_DELETE};

}  // namespace

DLG_DBENEMY::DLG_DBENEMY(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    if (g_EnemyList.Count() < 2) g_EnemyList.Resize(2);
    BindMainList(&g_EnemyList, IDC_ENEMY_LIST, 1);
    // The main list may hold up to 9999 enemies.
    m_List.m_Param.m_nMaxCount = kEnemyMax;
    cEnemy& b = m_Buffer;
    // The battle-AI list is limited to 99 entries.
    BindRowList(m_AIList.m_Param, IDC_ENEMY_AI_LIST, &b.m_BattleAI, kBattleAIMax, AIItemText);

    // BindCharaParams fills the first 2 * CHARA_PARAM_COUNT edits from index 0. The four further
    // edits follow, so index n is growth timing and n + 3 is money.
    const int n = 2 * CHARA_PARAM_COUNT;
    m_EditVals.Resize(n + 4);
    BindCharaParams(m_EditVals, 0, b);
    // Growth timing ranges symmetrically around zero, from -GROWTH_TIMING_LIMIT to
    // GROWTH_TIMING_LIMIT.
    m_EditVals[n].m_Param.Set(IDC_ENEMY_GROWTH_TIMING, &b.m_nGrowthTiming, -GROWTH_TIMING_LIMIT, GROWTH_TIMING_LIMIT,
                              IDC_ENEMY_GROWTH_TIMING_SPIN, 1);
    m_EditVals[n + 1].m_Param.Set(IDC_CHARA_LEVEL, &b.m_nLevel, 1, CHARA_LEVEL_MAX, IDC_CHARA_LEVEL_SPIN, 1);
    m_EditVals[n + 2].m_Param.Set(IDC_ENEMY_FIXED_EXP, &b.m_nFixedExp, 0, kFixedExpMax, IDC_ENEMY_FIXED_EXP_SPIN, 1);
    m_EditVals[n + 3].m_Param.Set(IDC_ENEMY_MONEY, &b.m_nPartyVarAmount, 0, CHARA_PARAM_MAX, IDC_ENEMY_MONEY_SPIN,
                                  1);
    m_EditStrs.Resize(3);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &b.m_strName, CHARA_NAME_CHARS, 1);
    // Both texts take up to 4 lines of 38 characters.
    m_EditStrs[1].m_Param.SetMultiLine(IDC_ENEMY_TEXT, &b.m_strComment, 1, kTextLineChars, kTextLines);
    m_EditStrs[2].m_Param.SetMultiLine(IDC_ENEMY_TRAINING_TEXT, &b.m_strTrainingComment, 1, kTextLineChars,
                                       kTextLines);
    // Each check box is paired with its buffer flag. The table's size sets the size of m_Checks,
    // so adding a row here is enough to add a check box.
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_ENEMY_TRAINING_TEXT_ON, &b.m_bTrainingComment},
                  {IDC_CHARA_RANDOM_GROWTH, &b.m_bRandomGrowth},
                  {IDC_CHARA_RANDOM_NAME, &b.m_bRandomName},
                  {IDC_ENEMY_FIXED_EXP_ON, &b.m_bFixedExp}};
    m_Checks.Resize((int)(sizeof checks / sizeof checks[0]));
    for (size_t k = 0; k < m_Checks.size(); ++k) {
        m_Checks[k].m_nID = checks[k].id;
        m_Checks[k].m_pField = checks[k].field;
    }
    MakeOptionLists();
    // The previewed symbol starts at 0 every time the page is made, since no record keeps it.
    m_nSymbol = 0;
    MakeSymbolNumberList(&m_SymbolNames);
    m_Combos.Resize(5);
    m_Combos[0].m_Param.SetItems(IDC_CHARA_CLASS, &b.m_nClass, &m_ClassNames, 1);
    m_Combos[1].m_Param.SetItems(IDC_ENEMY_MONEY_VAR, &b.m_nPartyVar, &m_PtValNames, 1);
    // Bound to m_nSymbol rather than to a field of the record.
    m_Combos[2].m_Param.SetItems(IDC_ENEMY_SYMBOL, &m_nSymbol, &m_SymbolNames, 0);
    m_Combos[3].m_Param.SetItems(IDC_ENEMY_NAME_FILE, &b.m_nRandomNameList, &g_RandomNameFiles, 0);
    m_Combos[4].m_Param.SetLabels(IDC_ENEMY_TRAINING, &b.m_nTraining, g_EnemyArenaLabels, 0);
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_ENEMY_SYMBOL_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
}

DLG_DBENEMY::~DLG_DBENEMY() { DeleteAndNull(&m_lpAIDlg); }

void DLG_DBENEMY::AttachFurtherLists()
{
    AttachItem(m_AIList);
    m_AIList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_2, IDR_LIST_MENU_1_2, 1, 2);
}

void DLG_DBENEMY::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachChecks(m_Checks);
    AttachButtons(m_Buttons);
    AttachPictures(m_Pictures);
}

void DLG_DBENEMY::OnPageCommand(WPARAM wParam, LPARAM)
{
    if (RunInnerListCommand(m_AIList.m_Ctrl, kAIIds, &m_lpAIDlg, IDD_BATTLEAI, m_lpWindowList, wParam))
        m_List.m_Ctrl.ApplyBuffer();
}

void DLG_DBENEMY::RefreshPage()
{
    // Status values are shown after the base refresh, from the buffer as it stands then.
    DLG_DBLIST::RefreshPage();
    ShowStatusValues();
}

void DLG_DBENEMY::OnRefreshPending()
{
    MakeOptionLists();
    // The class, party-variable and random-name combos.
    for (size_t k : {0, 1, 3}) {
        // Combos 2 and 4 keep their items, because the symbol list is made once in the constructor
        // and the training combo takes its labels from g_EnemyArenaLabels.
        CTRL_COMBO_ITEM<int>& combo = m_Combos[k];
        combo.m_Ctrl.SetItems(combo.m_Param.m_pItems, nullptr);
        combo.m_Ctrl.DataToCtrl();
    }
    UpdateEnables();
}

void DLG_DBENEMY::OnRightClick() { PopupPageLists(this, m_List.m_Ctrl, m_AIList.m_Ctrl); }

void DLG_DBENEMY::OnPaint()
{
    if (m_bInitialized) DrawComboSymbol(m_Pictures[0].m_Ctrl, m_Combos[2].m_Ctrl);
}

void DLG_DBENEMY::MakeOptionLists()
{
    MakeClassNames(m_ClassNames);
    MakeNumberedNameList(m_PtValNames, g_Database.m_PtValList);
}

void DLG_DBENEMY::UpdateEnables()
{
    // Reads the dialog's check-box state, not the buffer, so the enables follow a click before it
    // is stored.
    const auto on = [this](int id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; };
    EnableCtrl(m_Combos, IDC_ENEMY_NAME_FILE, on(IDC_CHARA_RANDOM_NAME));
    EnableCtrl(m_EditStrs, IDC_ENEMY_TRAINING_TEXT, on(IDC_ENEMY_TRAINING_TEXT_ON));
    // Growth timing is enabled only while random growth is off, the reverse of the other three.
    EnableCtrl(m_EditVals, IDC_ENEMY_GROWTH_TIMING, !on(IDC_CHARA_RANDOM_GROWTH));
    EnableCtrl(m_EditVals, IDC_ENEMY_FIXED_EXP, on(IDC_ENEMY_FIXED_EXP_ON));
}

// The shown values are the buffer's, scaled by g_System.m_nEnemyStatusRate.
void DLG_DBENEMY::ShowStatusValues() { ::ShowStatusValues(m_hWnd, m_Buffer, g_System.m_nEnemyStatusRate); }

void DLG_DBENEMY::AIItemText(std::string& text, int, cBattleAI* entry) { BattleAIListText(text, *entry); }
