/*
 * Edits one event through a copy. The constructor copies the edited event into m_Event and points
 * every control at either m_Event or the page buffer m_PageBuf. The page list moves pages between
 * m_Event.m_Pages and that buffer. The action list edits the buffer's action vector in place.
 * Commands arrive through OnCommand, which runs the matching handler, re-derives which controls
 * are enabled, stores changed controls into the buffer and writes the buffer back into the page.
 * Accept copies m_Event over the target only at OK. For the start event, the file must be written
 * first.
 */
#include "editor/events/DlgEventSet.h"

#include <string>

#include "common/BgmPlay.h"
#include "editor/DlgMain.h"
#include "editor/EditorImages.h"
#include "editor/GraphicDraw.h"
#include "editor/SelectGraphic.h"
#include "editor/events/ActPaletteMenu.h"
#include "editor/events/ActionChooser.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/EventIds.h"
#include "editor/resources/ListIds.h"
#include "model/DatabaseFiles.h"
#include "model/EditState.h"
#include "model/EventLabels.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/GroupPos.h"
#include "model/ProjectPaths.h"
#include "model/Stage.h"

namespace {

// Upper bounds passed to the two lists as their maximum counts.
const int kMaxPages = 999;
const int kMaxActs = 999;
// Side of the square preview, in pixels; it is both the picture control's size and the size of the
// blit in DrawGraphic.
const int kGraphicSize = 32;

// Each index must match the position of its control in the tables of BuildBindings: edits[0] is
// the graphic edit, m_Combos[1] is the common-variable combo, and buttons[0] and buttons[3] are
// the rename and graphic-list buttons.
enum { EDIT_GRAPHIC = 0 };
enum { COMBO_GVAL = 1 };
enum { BUTTON_RENAME = 0, BUTTON_GRAPHICS = 3 };

// Row text of the page list, counting the page's actions: a page with 5 actions shows "ｱｸｼｮﾝ×5".
// The row index is unused.
void EventPageItemText(std::string& text, int, cEventPage* page)
{
    text.clear();
    AppendFormat(text, "ｱｸｼｮﾝ×%d", page->m_Acts.Count());
}

// The text callbacks get no dialog pointer, so the open editor is found through the main dialog;
// nullptr when either the main dialog or the editor is absent.
DLG_EVENT_SET* RunningEventEditor()
{
    if (!g_lpDlgMain || !g_lpDlgMain->m_lpEventSetDlg) return nullptr;
    return static_cast<DLG_EVENT_SET*>(g_lpDlgMain->m_lpEventSetDlg);
}

}  // namespace

// Uses the open editor's own copy of the formatter table when there is one; otherwise
// MakeEventActText gets nullptr.
void EventActItemText(std::string& text, int, cEventAct* act)
{
    DLG_EVENT_SET* editor = RunningEventEditor();
    MakeEventActText(text, *act, editor ? editor->m_pfnActText : nullptr);
}

DLG_EVENT_SET::DLG_EVENT_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                             CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    // All bindings are made here, before OnInitDialog attaches the controls that read them.
    BuildBindings();
}

void DLG_EVENT_SET::BuildBindings()
{
    m_lpEventActDlg = nullptr;
    m_lpEventActPltDlg = nullptr;
    // Each dialog keeps its own copy of the formatters, which EventActItemText reads through
    // RunningEventEditor.
    for (int k = 0; k < EACT_KIND_COUNT; ++k) m_pfnActText[k] = g_EventActTextFormatters[k];

    // Without an edit target, m_Event keeps its default state and only gets the single page added
    // below.
    if (const cEvent* target = g_StageEditState.m_lpEditEvent) m_Event = *target;
    // An event read from a damaged file may have lost its pages; the list
    // keeps at least one.
    if (m_Event.m_Pages.empty()) m_Event.m_Pages.Resize(1);

    CTRL_LIST_PARAM<cEventPage>& pages = m_PageList.m_Param;
    pages.m_nID = IDC_ESET_PAGES;
    pages.m_bMultiSel = 1;
    pages.m_lpSrc = &m_Event.m_Pages;
    pages.m_lpWork = &m_PageWork;
    pages.m_lpBuffer = &m_PageBuf;
    pages.m_bNumbering = 1;
    // A minimum of one page keeps the guarantee made just above through every delete.
    pages.m_nMinCount = 1;
    pages.m_nMaxCount = kMaxPages;
    pages.m_bExtraRow = 1;
    pages.m_lpfnItemText = EventPageItemText;

    CTRL_LIST_PARAM<cEventAct>& acts = m_ActList.m_Param;
    acts.m_nID = IDC_ESET_ACTIONS;
    acts.m_bMultiSel = 1;
    // The action list works directly on the buffered page's actions, so its edits reach m_Event
    // only when the page list applies its buffer (ApplyActions).
    acts.m_lpWork = &m_PageBuf.m_Acts;
    acts.m_nMinCount = 0;
    acts.m_nMaxCount = kMaxActs;
    acts.m_bExtraRow = 1;
    acts.m_lpfnItemText = EventActItemText;

    // Every page control binds to the buffer, not to a page of m_Event: a typed value lands in
    // m_Event only when StoreCtrls applies the buffer.
    cEventPage& page = m_PageBuf;
    const struct {
        unsigned short id;
        int* field;
        int minimum;
        int maximum;
        unsigned short spin;
    } edits[] = {
        {IDC_ESET_GRAPHIC, &page.m_nGraphic, 0, 511, IDC_ESET_GRAPHIC_SPIN},
        {IDC_ESET_TURN_A_VALUE, &page.m_nTurnA, 0, 999, IDC_ESET_TURN_A_SPIN},
        {IDC_ESET_TURN_A_STEP, &page.m_nTurnAStep, 0, 999, IDC_ESET_TURN_A_STEP_SPIN},
        {IDC_ESET_TURN_B_FROM, &page.m_nTurnBFrom, 0, 999, IDC_ESET_TURN_B_FROM_SPIN},
        {IDC_ESET_TURN_B_TO, &page.m_nTurnBTo, 0, 999, IDC_ESET_TURN_B_TO_SPIN},
        {IDC_ESET_EVENTVAL_VALUE, &page.m_nEventVal, -999999, 999999, IDC_ESET_EVENTVAL_SPIN},
        {IDC_ESET_GVAL_VALUE, &page.m_nGValValue, -999999, 999999, IDC_ESET_GVAL_SPIN},
        {IDC_ESET_ENEMY_GROUP_VALUE, &page.m_nEnemyGroup, 1, 100, IDC_ESET_ENEMY_GROUP_SPIN},
        {IDC_ESET_ENEMY_CHARA_VALUE, &page.m_nEnemyCharaId, 1, 999, IDC_ESET_ENEMY_CHARA_SPIN},
    };
    // The count of 9 must follow the table above. Ranges are clamped per field, for example 0..511
    // for the graphic and 1..100 for the enemy group.
    m_EditVals.Resize(9);
    for (int k = 0; k < 9; ++k)
        m_EditVals[k].m_Param.Set(edits[k].id, edits[k].field, edits[k].minimum, edits[k].maximum, edits[k].spin, 1);

    m_EditStrs.Resize(2);
    // The event name binds to m_Event itself, so it belongs to no page; the command name binds to
    // the buffer.
    m_EditStrs[0].m_Param.Set(IDC_ESET_NAME, &m_Event.m_sName, 40, 1);
    m_EditStrs[1].m_Param.Set(IDC_ESET_COMMAND, &page.m_sCommandName, 4, 0);

    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_ESET_CARRIED, &m_Event.m_bCharaHold},    {IDC_ESET_TURN_A, &page.m_bTurnCondA},
                  {IDC_ESET_TURN_B, &page.m_bTurnCondB},        {IDC_ESET_EVENTVAL, &page.m_bEventValCond},
                  {IDC_ESET_FIRST_TRY, &page.m_bFirstTryOnly},  {IDC_ESET_CHAIN, &page.m_bContinue},
                  {IDC_ESET_ENEMY_GROUP, &page.m_bEnemyGroupCond}, {IDC_ESET_ENEMY_CHARA, &page.m_bEnemyCharaCond}};
    // The count of 8 must follow the table. Only the first entry, IDC_ESET_CARRIED, binds to the
    // event; the others bind to the buffer, which is why UpdateEnable leaves that one alone.
    m_Checks.Resize(8);
    for (int k = 0; k < 8; ++k) {
        m_Checks[k].m_nID = checks[k].id;
        m_Checks[k].m_pField = checks[k].field;
    }

    // The name lists are built before the combos, which keep pointers to them.
    BuildNameLists();
    m_Combos.Resize(9);
    m_Combos[0].m_Param.SetLabels(IDC_ESET_EVENTVAL_CMP, &page.m_eEventValCmp, g_CompareLabels, 0);
    // The common-variable combo takes its items from m_GValItems, whose first item is the "no
    // condition" entry.
    m_Combos[COMBO_GVAL].m_Param.SetItems(IDC_ESET_GVAL, &page.m_nGVal, &m_GValItems, 0);
    m_Combos[2].m_Param.SetLabels(IDC_ESET_GVAL_CMP, &page.m_eGValCmp, g_CompareLabels, 0);
    m_Combos[3].m_Param.SetLabels(IDC_ESET_TIMING, &page.m_eTiming, g_EventTimingLabels, 0);
    m_Combos[4].m_Param.SetLabels(IDC_ESET_AREA, &page.m_eArea, g_EventPosCondLabels, 0);
    m_Combos[5].m_Param.SetLabels(IDC_ESET_WHO, &page.m_eWho, g_EventCharaCondLabels, 0);
    m_Combos[6].m_Param.SetLabels(IDC_ESET_EXIST, &page.m_ePresence, g_EventExistLabels, 0);
    // Group 0 is the empty entry and is not offered: item i is group i + 1.
    m_Combos[7].m_Param.SetItems(IDC_ESET_GROUPPOS, &page.m_nGroupPosNum, &m_GroupPosItems, 1);
    m_Combos[8].m_Param.SetItems(IDC_ESET_FRIEND, &page.m_nFriend, &m_FriendItems, 0);

    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_ESET_PREVIEW, kGraphicSize, kGraphicSize, 390, 52);

    // The order of these buttons is the one BUTTON_RENAME and BUTTON_GRAPHICS index into.
    const unsigned short buttons[] = {IDC_ESET_GVAL_RENAME, IDC_ESET_PAGE_INSERT, IDC_ESET_PAGE_DELETE,
                                      IDC_ESET_GRAPHIC_LIST};
    m_Buttons.Resize(4);
    for (int k = 0; k < 4; ++k) m_Buttons[k].m_nID = buttons[k];
    const unsigned short statics[] = {IDC_ESET_PLUS_TEXT, IDC_ESET_MULTIPLE_TEXT, IDC_ESET_RANGE_TEXT};
    m_Statics.Resize(3);
    // The static texts are attached like buttons, so that UpdateEnable can grey them together with
    // the values they label.
    for (int k = 0; k < 3; ++k) m_Statics[k].m_nID = statics[k];
}

void DLG_EVENT_SET::BuildNameLists()
{
    BuildGValNames();
    MakeNameList(m_GroupPosItems, g_Stage.m_GroupPos, nullptr, 1, 1, 2, 0);
    MakeNameList(m_FriendItems, g_FriendList, "条件なし", 0, 1, 3, 0);
}

// Kept separate so that a rename rebuilds only the common-variable names.
void DLG_EVENT_SET::BuildGValNames() { MakeNameList(m_GValItems, g_GValInfoList, "コモン変数条件なし", 0, 1, 3, 0); }

// The flag belongs to the main dialog; RunEventEditor clears it before it opens an ordinary event.
int DLG_EVENT_SET::IsStartEvent() const { return g_lpDlgMain && g_lpDlgMain->m_bStartEvent; }

void DLG_EVENT_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The page list first: binding it copies page 0 into the buffer whose
    // actions the action list shows.
    AttachItem(m_PageList);
    AttachItem(m_ActList);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
    AttachButtons(m_Statics);

    if (IsStartEvent()) {
        // The start event has one page, which no condition or trigger
        // governs: only its actions are edited.
        m_PageList.m_Ctrl.Enable(0);
        for (auto& item : m_EditVals) item.m_Ctrl.Enable(0);
        for (auto& item : m_EditStrs) item.m_Ctrl.Enable(0);
        for (auto& item : m_Checks) item.m_Ctrl.Enable(0);
        for (auto& item : m_Combos) item.m_Ctrl.Enable(0);
        for (auto& item : m_Pictures) item.m_Ctrl.Enable(0);
        for (auto& item : m_Buttons) item.m_Ctrl.Enable(0);
        for (auto& item : m_Statics) item.m_Ctrl.Enable(0);
    }

    // The page list gets the shared list accelerators and menu. The action list gets its own
    // popup, whose submenus 8 and 9 UpdatePaletteMenus fills.
    m_PageList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    CTRL_LIST_CLASS<cEventAct>& acts = m_ActList.m_Ctrl;
    acts.SetAccel(IDR_LIST_ACCEL_1_2, 1, 2);
    acts.SetPopupMenu(IDR_LIST_MENU_ACTION, 1, 2);
    // Inserting an action runs the chooser: the dialog's own command.
    acts.m_AccelId[LISTCMD_INSERT] = 0;
    acts.m_MenuId[LISTCMD_INSERT] = 0;

    // Selects the first page and its first action, then fills every control from the buffer.
    m_PageList.m_Ctrl.SelectOnly(0, 1);
    acts.SelectOnly(0, 0);
    DataToCtrls();
    // The start event's page controls stay off whatever its page holds.
    if (!IsStartEvent()) UpdateEnable();
    // Fills the paste and overwrite submenus from the current palette.
    UpdatePaletteMenus();
    // Set last: until now OnCommand only redraws and OnPaint draws nothing, so notifications sent
    // while the controls were filled neither store nor draw.
    m_bInitialized = 1;
}

int DLG_EVENT_SET::ComboValue(unsigned short id, int offset)
{
    // CB_GETCURSEL gives -1 when nothing is selected. That -1 is returned as is, without the
    // offset: index 2 with offset 1 gives 3, but no selection gives -1.
    const int index = (int)SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : index + offset;
}

int DLG_EVENT_SET::IsChecked(unsigned short id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }

void DLG_EVENT_SET::EnableIds(const unsigned short* ids, int count, int enable)
{
    for (int k = 0; k < count; ++k) EnableWindow(GetDlgItem(m_hWnd, ids[k]), enable ? TRUE : FALSE);
}

// Reads the controls' current state, not the buffer, so that a box just clicked takes effect at
// once. It runs after every command except for the start event.
void DLG_EVENT_SET::UpdateEnable()
{
    // The trailing row is no page: nothing typed or inserted there could be
    // kept, so the page's controls and its actions are off.
    CTRL_LIST_CLASS<cEventPage>& pages = m_PageList.m_Ctrl;
    const int onPage = pages.IsDataRow(pages.m_nCurSel);
    for (auto& item : m_EditVals) item.m_Ctrl.Enable(onPage);
    // Only the command name follows the page; m_EditStrs[0], the event name, stays enabled.
    m_EditStrs[1].m_Ctrl.Enable(onPage);
    for (auto& item : m_Checks)
        if (item.m_nID != IDC_ESET_CARRIED) item.m_Ctrl.Enable(onPage);
    for (auto& item : m_Combos) item.m_Ctrl.Enable(onPage);
    for (auto& item : m_Pictures) item.m_Ctrl.Enable(onPage);
    // Page insert and delete stay enabled, so that a page can be added from the trailing row.
    for (auto& item : m_Buttons)
        if (item.m_nID != IDC_ESET_PAGE_INSERT && item.m_nID != IDC_ESET_PAGE_DELETE) item.m_Ctrl.Enable(onPage);
    for (auto& item : m_Statics) item.m_Ctrl.Enable(onPage);
    const unsigned short actions[] = {IDC_ESET_ACTIONS, IDC_ESET_ACT_INSERT, IDC_ESET_ACT_EDIT, IDC_ESET_ACT_DELETE};
    EnableIds(actions, 4, onPage);
    // The rules below only narrow what the page allows, and apply only on a real page.
    if (!onPage) return;

    const unsigned short turnA[] = {IDC_ESET_TURN_A_VALUE, IDC_ESET_TURN_A_SPIN,   IDC_ESET_TURN_A_STEP,
                                    IDC_ESET_TURN_A_STEP_SPIN, IDC_ESET_PLUS_TEXT, IDC_ESET_MULTIPLE_TEXT};
    EnableIds(turnA, 6, IsChecked(IDC_ESET_TURN_A));
    const unsigned short turnB[] = {IDC_ESET_TURN_B_FROM, IDC_ESET_TURN_B_FROM_SPIN, IDC_ESET_TURN_B_TO,
                                    IDC_ESET_TURN_B_TO_SPIN, IDC_ESET_RANGE_TEXT};
    EnableIds(turnB, 5, IsChecked(IDC_ESET_TURN_B));
    const unsigned short eventVal[] = {IDC_ESET_EVENTVAL_VALUE, IDC_ESET_EVENTVAL_SPIN, IDC_ESET_EVENTVAL_CMP};
    EnableIds(eventVal, 3, IsChecked(IDC_ESET_EVENTVAL));
    const unsigned short gval[] = {IDC_ESET_GVAL_VALUE, IDC_ESET_GVAL_SPIN, IDC_ESET_GVAL_CMP};
    // Item 0 is the "no condition" entry and -1 is no selection; both keep the value and
    // comparison disabled.
    EnableIds(gval, 3, ComboValue(IDC_ESET_GVAL, 0) > 0);
    // The special command's name matters only to the two timings that
    // follow a special command; it stays stored under the others.
    const int timing = ComboValue(IDC_ESET_TIMING, 0);
    EnableWindow(GetDlgItem(m_hWnd, IDC_ESET_COMMAND), timing == 3 || timing == 16);

    const unsigned short subject[] = {IDC_ESET_WHO, IDC_ESET_EXIST};
    const unsigned short groupValue[] = {IDC_ESET_ENEMY_GROUP_VALUE, IDC_ESET_ENEMY_GROUP_SPIN};
    const unsigned short charaValue[] = {IDC_ESET_ENEMY_CHARA_VALUE, IDC_ESET_ENEMY_CHARA_SPIN};
    const unsigned short enemyChecks[] = {IDC_ESET_ENEMY_GROUP, IDC_ESET_ENEMY_CHARA};
    const int area = ComboValue(IDC_ESET_AREA, 0);
    const int who = ComboValue(IDC_ESET_WHO, 0);
    int ally = 0;
    int enemy = 0;
    // With area 0 no subject is asked. Otherwise the subject's index decides: 1 and 4 give only
    // ally, 2 gives only enemy, and 3 and 5 give both.
    if (area != 0) {
        ally = who == 1 || who == 3 || who == 4 || who == 5;
        enemy = who == 2 || who == 3 || who == 5;
    }
    EnableIds(subject, 2, area != 0);
    // The group-position combo is used only for area 3.
    EnableWindow(GetDlgItem(m_hWnd, IDC_ESET_GROUPPOS), area == 3);
    EnableWindow(GetDlgItem(m_hWnd, IDC_ESET_FRIEND), ally);
    EnableIds(enemyChecks, 2, enemy);
    EnableIds(groupValue, 2, enemy && IsChecked(IDC_ESET_ENEMY_GROUP));
    EnableIds(charaValue, 2, enemy && IsChecked(IDC_ESET_ENEMY_CHARA));
}

void DLG_EVENT_SET::OnPaint()
{
    // Before initialization the picture control has no surfaces to draw on.
    if (m_bInitialized) DrawGraphic();
}

// The graphic as the edit shows it, so the preview follows the typing.
void DLG_EVENT_SET::DrawGraphic()
{
    if (m_Pictures.empty() || m_EditVals.empty()) return;
    CTRL_PICTURE_CLASS& picture = m_Pictures[0].m_Ctrl;
    if (!picture.m_hWnd || !picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    back.Fill(0);
    // Drawn from the edit's live value into the cleared back surface, then copied to the window in
    // one blit.
    DrawEventGraphic(&back, 0, 0, m_EditVals[EDIT_GRAPHIC].m_Ctrl.GetValue(), 0);
    picture.m_WndSurface.Blt(0, 0, kGraphicSize, kGraphicSize, &back, 0, 0, 1);
}

void DLG_EVENT_SET::StoreCtrls()
{
    // Every bound control except the two lists writes its value into its field. Then the page list
    // writes the buffer into the current page of m_Event.
    for (size_t i = 0; i < m_CtrlList.size(); ++i)
        if (m_CtrlList[i] != &m_PageList.m_Ctrl && m_CtrlList[i] != &m_ActList.m_Ctrl) m_CtrlList[i]->CtrlToData();
    m_PageList.m_Ctrl.ApplyBuffer();
}

// After the action list changes the buffer's actions, this writes them into the current page.
void DLG_EVENT_SET::ApplyActions() { m_PageList.m_Ctrl.ApplyBuffer(); }

void DLG_EVENT_SET::Accept()
{
    // The page list's data is taken before m_Event is saved or copied.
    m_PageList.m_Ctrl.CtrlToData();
    const int startEvent = IsStartEvent();
    // The start event is a file of its own, which a test play reads: memory
    // takes the edit only once the file has it. A failed save has told the
    // author and keeps the dialog open, so that its Cancel leaves the start
    // event as the file has it.
    if (startEvent && !SaveRecordFile(&m_Event, START_EVENT_FILE_PATH)) return;
    // The undo step is pushed before the target is overwritten, so it holds the event as it was
    // before the edit; the start event gets none.
    if (!startEvent && g_lpDlgMain) g_lpDlgMain->PushUndo();
    if (cEvent* target = g_StageEditState.m_lpEditEvent) *target = m_Event;
    // The result 1 is what DoModal returns to RunEventEditor and on to EditRow.
    End(1);
}

void DLG_EVENT_SET::InsertAction()
{
    // Set before the chooser runs; EditAction clears it for an existing action.
    m_bNewAct = 1;
    CTRL_LIST_CLASS<cEventAct>& list = m_ActList.m_Ctrl;
    if (list.Insert()) {
        // The new row alone is selected: it is the action the chooser edits.
        list.SelectOnly(list.m_nCurSel, 0);
        if (RunActionChooser(this)) {
            list.SelectNext(0);
        } else {
            // A cancelled chooser removes the row just inserted, so cancelling leaves no blank
            // action behind.
            list.Delete(list.m_nCurSel, 1);
        }
        list.Refresh();
        list.Redraw();
    }
    // Runs even when Insert failed, which just applies the unchanged buffer again.
    ApplyActions();
    g_BgmPlay.Stop();
}

void DLG_EVENT_SET::EditAction()
{
    m_bNewAct = 0;
    // With no action selected nothing happens, not even a beep.
    if (m_ActList.m_Ctrl.GetSelectedIndex() == -1) return;
    if (RunActionChooser(this)) ApplyActions();
    g_BgmPlay.Stop();
}

// The names belong to the project: a rename stays when the dialog is
// cancelled and is saved with the common variables when the editor ends.
void DLG_EVENT_SET::RenameGVal()
{
    const int value = ComboValue(IDC_ESET_GVAL, 0);
    // Index 0 is the "no condition" entry, and -1 is no selection; neither can be renamed.
    if (value <= 0 || value >= g_GValInfoList.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    std::string name = g_GValInfoList[(size_t)value].m_sName;
    if (!InputGValName(this, m_lpWindowList, &name, &m_Buttons[BUTTON_RENAME].m_Ctrl)) return;
    g_GValInfoList[(size_t)value].m_sName = name;
    // The names are rebuilt and reloaded into the combo so that the new name shows at once.
    BuildGValNames();
    m_Combos[COMBO_GVAL].m_Ctrl.SetItems(&m_GValItems, nullptr);
}

void DLG_EVENT_SET::PickGraphic()
{
    int graphic = 0;
    // A cancelled choice leaves the edit unchanged.
    if (!SelectEventGraphic(&graphic, this, &m_Buttons[BUTTON_GRAPHICS].m_Ctrl)) return;
    // Shown in the edit, whose change stores it into the page.
    SetDlgItemInt(m_hWnd, IDC_ESET_GRAPHIC, (UINT)graphic, TRUE);
}

void DLG_EVENT_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands the check rejects reach neither the base class nor the handlers below.
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (!m_bInitialized) {
        RedrawList();
        return;
    }
    CTRL_LIST_CLASS<cEventPage>& pages = m_PageList.m_Ctrl;
    CTRL_LIST_CLASS<cEventAct>& acts = m_ActList.m_Ctrl;
    CTRL_CLASS* pagesCtrl = &pages;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    int paste = 0;
    // Decoded before the switch: palette menu ids have no case of their own and end up in default.
    const int paletteEntry = ActPaletteEntryOfId(id, &paste);
    switch (id) {
    case IDC_OK:
        Accept();
        // OK and Cancel return at once, since after End nothing else should be updated.
        return;
    case IDC_CANCEL:
        End(0);
        return;
    case IDC_ESET_PAGE_INSERT:
        // After any page change the first action is selected and every control except the page
        // list is reloaded from the new buffer.
        if (code == BN_CLICKED && pages.Insert()) {
            acts.SelectOnly(0, 0);
            DataToCtrlsExcept(pagesCtrl);
        }
        break;
    case IDC_ESET_PAGE_DELETE:
        if (code == BN_CLICKED && pages.Delete(-1, 0)) {
            acts.SelectOnly(0, 0);
            DataToCtrlsExcept(pagesCtrl);
        }
        break;
    case IDC_ESET_PAGES:
        if (code == LBN_SELCHANGE) {
            pages.OnSelChange();
            acts.SelectOnly(0, 0);
            DataToCtrlsExcept(pagesCtrl);
        }
        break;
    case IDC_ESET_ACT_INSERT:
        if (code == BN_CLICKED) InsertAction();
        break;
    // A menu command carries no button code, so it is handled without the BN_CLICKED check.
    case ID_MENU_INSERT_2:
        InsertAction();
        break;
    case IDC_ESET_ACT_EDIT:
        if (code == BN_CLICKED) EditAction();
        break;
    case IDC_ESET_ACTIONS:
        if (code == LBN_SELCHANGE) acts.OnSelChange();
        if (code == LBN_DBLCLK) EditAction();
        break;
    case IDC_ESET_ACT_DELETE:
        if (code == BN_CLICKED && acts.Delete(-1, 0)) ApplyActions();
        break;
    case IDC_ESET_GVAL_RENAME:
        if (code == BN_CLICKED) RenameGVal();
        break;
    case IDC_ESET_GRAPHIC_LIST:
        if (code == BN_CLICKED) PickGraphic();
        break;
    case ID_MENU_ACTPLT_SAVE_NEW:
        SaveNewPaletteEntry();
        break;
    case ID_MENU_ACTPLT_SORT:
        SortPalette();
        break;
    default:
        if (paletteEntry >= 0) {
            if (paste)
                PastePaletteEntry(paletteEntry);
            else
                OverwritePaletteEntry(paletteEntry);
        } else if (pages.OnAccelCommand(wParam) || pages.OnMenuCommand(wParam)) {
            acts.SelectOnly(0, 0);
            DataToCtrlsExcept(pagesCtrl);
        } else if (acts.OnAccelCommand(wParam) || acts.OnMenuCommand(wParam)) {
            acts.Refresh();
            ApplyActions();
        }
    }
    if (!IsStartEvent()) UpdateEnable();
    // Changed values are stored into the buffer after the handlers run; selection changes of the
    // two lists are excluded.
    if (GetChangedCtrlId(wParam) && id != IDC_ESET_PAGES && id != IDC_ESET_ACTIONS) StoreCtrls();
    RedrawList();
}

int DLG_EVENT_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    // A right click opens the popup of the list under the point, trying the page list first.
    if (CheckRightClick()) {
        // The start event's pages are not chosen: its page list is off.
        if (!IsStartEvent() && m_PageList.m_Ctrl.SelectByPoint(m_ptPopup))
            PopupMenu(m_PageList.m_Ctrl.m_hPopupMenu);
        else if (m_ActList.m_Ctrl.SelectByPoint(m_ptPopup))
            PopupMenu(m_ActList.m_Ctrl.m_hPopupMenu);
    }
    cStageEditState& state = g_StageEditState;
    switch (msg) {
    // The clipboards live in the stage edit state between runs of the editor.
    case WM_INITDIALOG:
        // Pages and actions copied in an earlier run paste here too; the
        // start event's editor starts with empty clipboards.
        if (!IsStartEvent()) {
            m_PageList.m_Ctrl.m_Clip = state.m_PageClipboard;
            m_ActList.m_Ctrl.m_Clip = state.m_ActClipboard;
        }
        break;
    case WM_DESTROY:
        // Saved on every close, the start event's editor included.
        state.m_PageClipboard = m_PageList.m_Ctrl.m_Clip;
        state.m_ActClipboard = m_ActList.m_Ctrl.m_Clip;
        break;
    case WM_CLOSE:
        // Closing the window is the same as Cancel.
        End(0);
        return 1;
    }
    // Messages the base procedure did not handle return 0; handled ones also repaint the preview.
    if (!handled) return 0;
    OnPaint();
    return 1;
}
