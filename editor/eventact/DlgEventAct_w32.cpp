/*
 * Runs the action chooser for the event editor: one button per action kind, labelled from
 * g_EventActInfo and tied to the kind's dialog resource and child-dialog slot. The constructor
 * builds the kind rows in m_ButtonInfo and takes the action being edited from the parent event
 * editor's current row. OnInitDialog labels the buttons and, when the start event is edited,
 * disables the kinds it may not run. For an existing action it presses that kind's button at once.
 * OnCommand writes the chosen kind into the action and ends with the result of that kind's modal
 * dialog from RunActDialog, or IDOK when the kind has none.
 */
#include "editor/eventact/DlgEventAct.h"

#include "common/MesBox.h"
#include "editor/eventact/DlgEActAcquireSkill.h"
#include "editor/eventact/DlgEActAddShopSkill.h"
#include "editor/eventact/DlgEActChangeBgm.h"
#include "editor/eventact/DlgEActChangeEventPic.h"
#include "editor/eventact/DlgEActChangeFriendShop.h"
#include "editor/eventact/DlgEActChangeMapChip.h"
#include "editor/eventact/DlgEActChangeParty.h"
#include "editor/eventact/DlgEActChangeStartPos.h"
#include "editor/eventact/DlgEActCopyEnemy.h"
#include "editor/eventact/DlgEActCreaseEnemyGroup.h"
#include "editor/eventact/DlgEActCreaseEventVal.h"
#include "editor/eventact/DlgEActCreaseGVal.h"
#include "editor/eventact/DlgEActCreaseSalt.h"
#include "editor/eventact/DlgEActCreaseStock.h"
#include "editor/eventact/DlgEActGetRandomSkill.h"
#include "editor/eventact/DlgEActMessage.h"
#include "editor/eventact/DlgEActPicture.h"
#include "editor/eventact/DlgEActPlaySound.h"
#include "editor/eventact/DlgEActPutFriend.h"
#include "editor/eventact/DlgEActSetMapCursor.h"
#include "editor/eventact/DlgEActStatus.h"
#include "editor/eventact/DlgEActWait.h"
#include "editor/eventact/DlgEActWarp.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/eventact/EventActHost.h"
#include "editor/resources/EventActIds.h"
#include "model/EventActInfo.h"

DLG_EVENTACT::DLG_EVENTACT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                           CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    // m_ButtonInfo must hold every kind before FillButtonInfo indexes it, and it must be filled
    // before m_Buttons copies its button ids below.
    m_ButtonInfo.Resize(EACT_KIND_COUNT);
    FillButtonInfo();
    SetSizeInfo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Null unless the parent is the running event editor and a data row of its action list is
    // selected; OnCommand then cancels whatever is pressed.
    m_lpAct = CurrentEventAct(parent);
    m_Buttons.Resize(EACT_KIND_COUNT);
    // Each button control takes the id of its kind's row, so a kind whose row has no button id
    // gets a control with id 0 that OnInitDialog and OnCommand skip.
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) m_Buttons[(size_t)kind].m_nID = m_ButtonInfo[(size_t)kind].m_nButtonId;
}

// The action dialogs are deleted by RunActDialog; none outlives the chooser.
DLG_EVENTACT::~DLG_EVENTACT() {}

void DLG_EVENTACT::FillButtonInfo()
{
    // Indexed by kind, in the same order as the kind numbering: kind 3 (wait) maps to
    // &m_lpWaitDlg. Kind 0 and the last three kinds have no dialog slot.
    void* const slots[EACT_KIND_COUNT] = {
        nullptr,
        &m_lpMessageDlg,
        &m_lpPictureDlg,
        &m_lpWaitDlg,
        &m_lpSetMapCursorDlg,
        &m_lpWarpDlg,
        &m_lpCreaseEnemyGroupDlg,
        &m_lpCopyEnemyDlg,
        &m_lpPutFriendDlg,
        &m_lpChangeStartPosDlg,
        &m_lpCreaseEventValDlg,
        &m_lpCreaseGValDlg,
        &m_lpChangeMapChipDlg,
        &m_lpChangeEventPicDlg,
        &m_lpPlaySoundDlg,
        &m_lpChangeBgmDlg,
        &m_lpStatusDlg,
        &m_lpCreaseSaltDlg,
        &m_lpAcquireSkillDlg,
        &m_lpCreaseStockDlg,
        &m_lpAddShopSkillDlg,
        &m_lpGetRandomSkillDlg,
        &m_lpChangeFriendShopDlg,
        &m_lpChangePartyDlg,
        nullptr,
        nullptr,
        nullptr,
    };
    // Row 0 gets only its start-event flag here; the loop below gives it no button id or dialog.
    m_ButtonInfo[0].m_bStartEvent = g_EventActInfo[0].m_bStartEvent;
    // Kind 26 keeps a zero row: the editor offers no way to choose it.
    for (int kind = 1; kind <= EACT_GAMEOVER; ++kind) {
        EACT_BUTTON_INFO& row = m_ButtonInfo[(size_t)kind];
        // Button ids follow the kind number, so kind k's button is IDC_EVENTACT_BUTTON_BASE + k.
        row.m_nButtonId = (unsigned short)(IDC_EVENTACT_BUTTON_BASE + kind);
        // This is 0 for kinds 24 to 26, so choosing them only sets the kind and no dialog opens.
        row.m_nDialogId = EventActDialogId(kind);
        row.m_lpChildSlot = slots[kind];
        row.m_bStartEvent = g_EventActInfo[kind].m_bStartEvent;
    }
}

void DLG_EVENTACT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The draw area is hidden.
    ShowWindow(GetDlgItem(m_hWnd, IDC_EACT_DRAWAREA), SW_HIDE);
    AttachButtons(m_Buttons);
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) {
        const unsigned short id = m_ButtonInfo[(size_t)kind].m_nButtonId;
        // Only rows with a button get a label; the text is the kind's name from g_EventActInfo.
        if (id) SetDlgItemTextA(m_hWnd, id, g_EventActInfo[kind].m_sName);
    }
    // While the start event is edited, every kind whose info row does not allow the start event
    // gets a disabled button.
    if (IsEditingStartEvent())
        for (const EACT_BUTTON_INFO& row : m_ButtonInfo)
            if (row.m_nButtonId && !row.m_bStartEvent) EnableWindow(GetDlgItem(m_hWnd, row.m_nButtonId), FALSE);
    DataToCtrls();
    // An existing action of a valid kind reopens straight into its own dialog: the synthetic
    // button press runs OnCommand synchronously, before m_bInitialized is set. A new action waits
    // for the author to choose.
    if (!IsNewEventAct() && m_lpAct && IsEventActKind(m_lpAct->m_eKind)) {
        const unsigned short id = m_ButtonInfo[(size_t)m_lpAct->m_eKind].m_nButtonId;
        if (id) SendMessageA(m_hWnd, WM_COMMAND, id, 0);
    }
    m_bInitialized = 1;
}

void DLG_EVENTACT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    const unsigned short id = LOWORD(wParam);
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) {
        // The row is copied, so the modal dialog that End receives runs without holding a
        // reference into m_ButtonInfo.
        const EACT_BUTTON_INFO row = m_ButtonInfo[(size_t)kind];
        if (row.m_nButtonId == 0 || row.m_nButtonId != id) continue;
        // Without a data row there is no action to give a kind.
        if (!m_lpAct) {
            End(0);
            return;
        }
        // The kind is written before the dialog opens, so the kind's dialog edits an action that
        // already has its new kind.
        m_lpAct->m_eKind = (EACT_KIND)kind;
        // The chooser is disabled while the kind's modal dialog runs over it.
        if (row.m_nDialogId) Enable(0);
        // Kinds without a dialog count as accepted. Otherwise the dialog's own result, for example
        // a cancel, becomes the chooser's result.
        End(row.m_nDialogId ? RunActDialog(row.m_nDialogId) : IDOK);
        return;
    }
}

int DLG_EVENTACT::RunActDialog(unsigned short dialogId)
{
    cWindowList* windows = m_lpWindowList;
    // Each case opens the modal dialog in the member slot that FillButtonInfo also recorded for
    // that kind. An id that no case lists returns IDOK without opening anything.
    switch (dialogId) {
    case IDD_EACT_MESSAGE: return OpenModal(&m_lpMessageDlg, dialogId, windows);
    case IDD_EACT_PICTURE: return OpenModal(&m_lpPictureDlg, dialogId, windows);
    case IDD_EACT_WAIT: return OpenModal(&m_lpWaitDlg, dialogId, windows);
    case IDD_EACT_SETMAPCURSOR: return OpenModal(&m_lpSetMapCursorDlg, dialogId, windows);
    case IDD_EACT_WARP: return OpenModal(&m_lpWarpDlg, dialogId, windows);
    case IDD_EACT_CREASEENEMYGROUP: return OpenModal(&m_lpCreaseEnemyGroupDlg, dialogId, windows);
    case IDD_EACT_COPYENEMY: return OpenModal(&m_lpCopyEnemyDlg, dialogId, windows);
    case IDD_EACT_PUTFRIEND: return OpenModal(&m_lpPutFriendDlg, dialogId, windows);
    case IDD_EACT_CHANGESTARTPOS: return OpenModal(&m_lpChangeStartPosDlg, dialogId, windows);
    case IDD_EACT_CREASEEVENTVAL: return OpenModal(&m_lpCreaseEventValDlg, dialogId, windows);
    case IDD_EACT_CREASEGVAL: return OpenModal(&m_lpCreaseGValDlg, dialogId, windows);
    case IDD_EACT_CHANGEMAPCHIP: return OpenModal(&m_lpChangeMapChipDlg, dialogId, windows);
    case IDD_EACT_CHANGEEVENTPIC: return OpenModal(&m_lpChangeEventPicDlg, dialogId, windows);
    case IDD_EACT_PLAYSOUND: return OpenModal(&m_lpPlaySoundDlg, dialogId, windows);
    case IDD_EACT_CHANGEBGM: return OpenModal(&m_lpChangeBgmDlg, dialogId, windows);
    case IDD_EACT_STATUS: return OpenModal(&m_lpStatusDlg, dialogId, windows);
    case IDD_EACT_CREASESALT: return OpenModal(&m_lpCreaseSaltDlg, dialogId, windows);
    case IDD_EACT_ACQUIRESKILL: return OpenModal(&m_lpAcquireSkillDlg, dialogId, windows);
    case IDD_EACT_CREASESTOCK: return OpenModal(&m_lpCreaseStockDlg, dialogId, windows);
    case IDD_EACT_ADDSHOPSKILL: return OpenModal(&m_lpAddShopSkillDlg, dialogId, windows);
    case IDD_EACT_GETRANDOMSKILL: return OpenModal(&m_lpGetRandomSkillDlg, dialogId, windows);
    case IDD_EACT_CHANGEFRIENDSHOP: return OpenModal(&m_lpChangeFriendShopDlg, dialogId, windows);
    case IDD_EACT_CHANGEPARTY: return OpenModal(&m_lpChangePartyDlg, dialogId, windows);
    }
    return IDOK;
}

int DLG_EVENTACT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return EventActWndProc(this, hWnd, msg, wParam, lParam);
}

void DLG_EVENTACT::OnPaint()
{
    // Painting redraws the parent dialog's list. With no parent, ECMSP reports the failed call
    // instead.
    if (m_lpParentClass)
        m_lpParentClass->RedrawList();
    else
        ECMSP("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}
