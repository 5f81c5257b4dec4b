/*
 * Edits the open stage's settings. Most controls bind directly to g_Stage fields. Width and height
 * go to m_nWidth and m_nHeight instead. Each of the three condition lists edits a working copy in
 * m_Cond[k], with the matching g_Stage list as its source. The kCondLists table supplies, for each
 * list, its control ids, its cStage member, its accelerator table and its popup menu, so
 * construction, commands, accelerators and right clicks all loop over k. Insert and edit open one
 * line dialog shared by the lists; m_nCondList records which list it serves, so EditedLine can
 * find the line. OK calls CtrlsToData, then re-lays the map with the edited size.
 */
#include "editor/stage/DlgStage.h"

#include "editor/DlgMain.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/framework/CtrlListPreview.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgEndCond.h"
#include "editor/stage/StageTexts.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

// Each condition list holds at most four lines.
const int kMaxLines = 4;

// Each condition list: its list box and buttons, its stage list, and the
// accelerator table and popup menu of its id set.
struct CondList {
    unsigned short list, insert, edit, remove;
    // A pointer to the cStage member holding this list's lines; the constructor applies it to
    // g_Stage.
    VECTOR_CLASS<cEndCond> cStage::*lines;
    int accel, menu;
};
const CondList kCondLists[DLG_STAGE::COND_LISTS] = {
    {IDC_STG_WIN, IDC_STG_WIN_INSERT, IDC_STG_WIN_EDIT, IDC_STG_WIN_DELETE, &cStage::m_WinCond, IDR_LIST_ACCEL_1_1,
     IDR_LIST_MENU_1_1},
    {IDC_STG_LOSE, IDC_STG_LOSE_INSERT, IDC_STG_LOSE_EDIT, IDC_STG_LOSE_DELETE, &cStage::m_LoseCond, IDR_LIST_ACCEL_1_2,
     IDR_LIST_MENU_1_2},
    {IDC_STG_OTHER, IDC_STG_OTHER_INSERT, IDC_STG_OTHER_EDIT, IDC_STG_OTHER_DELETE, &cStage::m_OtherCond,
     IDR_LIST_ACCEL_1_3, IDR_LIST_MENU_1_3},
};

// One number edit: its control, the field it writes, its limits and its spin control.
struct NumberBinding {
    unsigned short id;
    int* field;
    int minimum, maximum;
    unsigned short spin;
};

}  // namespace

DLG_STAGE* OpenStageDlg()
{
    if (!g_lpDlgMain) return nullptr;
    // Null when there is no main dialog, and also whenever the main dialog's m_lpStageDlg is null.
    return static_cast<DLG_STAGE*>(g_lpDlgMain->m_lpStageDlg);
}

DLG_STAGE::DLG_STAGE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList)
{
    cStage& stage = g_Stage;
    m_nCondList = 0;
    SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    for (int k = 0; k < COND_LISTS; ++k) {
        CTRL_LIST_PARAM<cEndCond>& p = m_Lists[k].m_Param;
        p.m_nID = kCondLists[k].list;
        p.m_nSourceKind = 1;
        p.m_bMultiSel = 1;
        // Example: k 1 makes g_Stage.m_LoseCond the source and m_Cond[1] the working copy.
        p.m_lpSrc = &(stage.*kCondLists[k].lines);
        p.m_lpWork = &m_Cond[k];
        p.m_bNumbering = 1;
        p.m_nMinCount = 0;
        p.m_nMaxCount = kMaxLines;
        p.m_bExtraRow = 1;
        p.m_bAllowNoSel = 0;
        p.m_lpfnItemText = MakeEventItemText<cEndCond>;
    }
    // Width and height are edited on copies and reach the stage only through Resize on OK.
    m_nWidth = stage.m_nWidth;
    m_nHeight = stage.m_nHeight;
    MakeNameLists();

    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_STG_NAME, &stage.m_Name, 30, 1);
    const NumberBinding numbers[] = {
        {IDC_STG_WIDTH, &m_nWidth, 1, 64, IDC_STG_WIDTH_SPIN},
        {IDC_STG_HEIGHT, &m_nHeight, 1, 64, IDC_STG_HEIGHT_SPIN},
        {IDC_STG_REWARD, &stage.m_nReward, 0, 999999, IDC_STG_REWARD_SPIN},
        {IDC_STG_TURNCUT, &stage.m_nRewardTurnCut, 0, 99999, IDC_STG_TURNCUT_SPIN},
        {IDC_STG_REPEAT, &stage.m_nRewardRepeatRate, 0, 999, IDC_STG_REPEAT_SPIN},
        {IDC_STG_EXP, &stage.m_nExpRate, 0, 999, IDC_STG_EXP_SPIN},
        {IDC_STG_EXPCLEARED, &stage.m_nExpClearedRate, 0, 999, IDC_STG_EXPCLEARED_SPIN},
        {IDC_STG_MONEY, &stage.m_nMoneyRate, 0, 999, IDC_STG_MONEY_SPIN},
        {IDC_STG_MONEYCLEARED, &stage.m_nMoneyClearedRate, 0, 999, IDC_STG_MONEYCLEARED_SPIN},
    };
    m_EditVals.Resize(sizeof(numbers) / sizeof(numbers[0]));
    for (int i = 0; i < m_EditVals.Count(); ++i)
        m_EditVals[(size_t)i].m_Param.Set(numbers[i].id, numbers[i].field, numbers[i].minimum, numbers[i].maximum,
                                          numbers[i].spin, 1);
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_STG_ALLGROUPS, &stage.m_bAllGroupsAtStart},
                  {IDC_STG_TURNPERCENT, &stage.m_bRewardTurnPercent},
                  {IDC_STG_SHOWCLEAR, &stage.m_bShowClear},
                  {IDC_STG_SHOWGAMEOVER, &stage.m_bShowGameOver}};
    m_Checks.Resize(4);
    for (int i = 0; i < 4; ++i) {
        m_Checks[(size_t)i].m_nID = checks[i].id;
        m_Checks[(size_t)i].m_pField = checks[i].field;
    }
    m_Combos.Resize(4);
    m_Combos[0].m_Param.SetItems(IDC_STG_START, &stage.m_nStartGroup, &m_GroupNames, 1);
    m_Combos[1].m_Param.SetItems(IDC_STG_BACK, &stage.m_nBack, &m_BackNames, 1);
    m_Combos[2].m_Param.SetItems(IDC_STG_BGM, &stage.m_nBgm, &m_BgmNames, 0);
    m_Combos[3].m_Param.SetItems(IDC_STG_REWARDVAL, &stage.m_nRewardVal, &m_PtValNames, 1);
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_STG_PLAY;
}

DLG_STAGE::~DLG_STAGE() { DeleteAndNull(&m_lpEndCondDlg); }

void DLG_STAGE::MakeNameLists()
{
    GroupNames(m_GroupNames, nullptr);
    m_BgmNames.clear();
    // An empty music list still gets a single "なし" row, so the combo always has a choice.
    if (g_Database.m_BgmList.empty())
        m_BgmNames.push_back("なし");
    else
        MakeNameList(m_BgmNames, g_Database.m_BgmList, "なし", 0, 1, 3, 0);
    m_PtValNames.clear();
    // The reward-variable and background lists are filled only when the project's list has more
    // than one entry.
    if (g_Database.m_PtValList.Count() > 1) MakeNumberedNameList(m_PtValNames, g_Database.m_PtValList);
    m_BackNames.clear();
    if (g_Database.m_BackList.Count() > 1) MakeNameList(m_BackNames, g_Database.m_BackList, nullptr, 1, 1, 3, 0);
}

cEndCond* DLG_STAGE::EditedLine()
{
    // An out-of-range m_nCondList gives null.
    if (m_nCondList < 0 || m_nCondList >= COND_LISTS) return nullptr;
    const int element = m_Lists[m_nCondList].m_Ctrl.GetSelectedIndex();
    VECTOR_CLASS<cEndCond>& lines = m_Cond[m_nCondList];
    // Indexes the working copy in m_Cond, so the line dialog edits a line that reaches the stage
    // only on OK.
    return element >= 0 && element < lines.Count() ? &lines[(size_t)element] : nullptr;
}

void DLG_STAGE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    for (int k = 0; k < COND_LISTS; ++k) AttachItem(m_Lists[k]);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
    for (int k = 0; k < COND_LISTS; ++k) {
        // Each list gets its own accelerator table and popup menu, passed with k + 1.
        m_Lists[k].m_Ctrl.SetAccelAndMenu(kCondLists[k].accel, kCondLists[k].menu, 1, k + 1);
        // Each list starts with its first row selected.
        m_Lists[k].m_Ctrl.SelectItem(0, 1);
    }
    DataToCtrls();
    m_bInitialized = 1;
}

int DLG_STAGE::OnListCommand(int k, unsigned short id, int code)
{
    const CondList& ids = kCondLists[k];
    CTRL_LIST_CLASS<cEndCond>& list = m_Lists[k].m_Ctrl;
    if (id == ids.list && code == LBN_SELCHANGE) {
        list.OnSelChange();
    } else if ((id == ids.list && code == LBN_DBLCLK) || (id == ids.edit && code == BN_CLICKED)) {
        // Set before the line dialog opens, so that EditedLine reads this list.
        m_nCondList = k;
        list.EditSelected<DLG_ENDCOND>(&m_lpEndCondDlg, IDD_ENDCOND, m_lpWindowList, 0, 1);
    } else if (id == ids.insert && code == BN_CLICKED) {
        m_nCondList = k;
        list.InsertEdit<DLG_ENDCOND>(&m_lpEndCondDlg, IDD_ENDCOND, m_lpWindowList, 0, 1);
    } else if (id == ids.remove && code == BN_CLICKED) {
        list.Delete(-1, 0);
    } else {
        // Returning 0 lets OnDlgCommand offer the command to the next list.
        return 0;
    }
    return 1;
}

void DLG_STAGE::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    int taken = 0;
    // Stops at the first list that takes the command.
    for (int k = 0; k < COND_LISTS && !taken; ++k) taken = OnListCommand(k, id, code);
    if (!taken) {
        if (id == IDC_STG_PLAY && code == BN_CLICKED) {
            PlaySelectedBgm(m_Combos, IDC_STG_BGM);
        } else if (id == IDC_OK) {
            CtrlsToData();
            // Also at the same size: the map is laid out again either way.
            g_Stage.Resize(m_nWidth, m_nHeight);
            End(IDOK);
            return;
        } else if (id == IDC_CANCEL) {
            End(0);
            return;
        }
    }
    // Accelerator and menu commands go to each list in turn until one takes them. This also runs
    // after a list command, but not after OK or Cancel, which have already returned.
    for (int k = 0; k < COND_LISTS; ++k) {
        CTRL_LIST_CLASS<cEndCond>& list = m_Lists[k].m_Ctrl;
        if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) break;
    }
    (void)lParam;
}

int DLG_STAGE::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Default processing runs first; the right-click check and the switch below come after it.
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    if (CheckRightClick()) {
        for (int k = 0; k < COND_LISTS; ++k) {
            CTRL_LIST_CLASS<cEndCond>& list = m_Lists[k].m_Ctrl;
            // The first list lying under m_ptPopup gets the popup, with the row under the point
            // selected.
            if (!list.SelectByPoint(m_ptPopup)) continue;
            PopupMenu(list.m_hPopupMenu);
            break;
        }
    }
    switch (msg) {
    case WM_DESTROY:
        // A preview plays only while the settings are open.
        StopPreviewBgm();
        break;
    case WM_CLOSE:
        // Closing the window ends the dialog the same way Cancel does.
        End(0);
        return 1;
    default:
        // Messages the default processing did not handle return 0.
        if (!handled) return 0;
    }
    return 1;
}
