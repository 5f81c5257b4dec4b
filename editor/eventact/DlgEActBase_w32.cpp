/*
 * Implements the shared action dialog. The constructor picks the chooser's action or a private
 * spare and sizes its parameters. The Bind methods then record control descriptors that point
 * directly into those parameters. OnInitDialog attaches the controls, loads their values and runs
 * UpdateEnable. Commands pass through the framework first, then OK/Cancel, then an enable pass
 * when a bound control changed; binding must therefore happen in the derived constructor, after
 * the base has chosen the target.
 */
#include "editor/eventact/DlgEActBase.h"

#include "editor/eventact/DlgEventAct.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/eventact/EventActHost.h"
#include "editor/resources/EventActIds.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/FrameworkIds.h"
#include "model/DatabaseFiles.h"
#include "model/GValInfo.h"
#include "model/Globals.h"

namespace {

// Width and height of every bound picture control's surface.
const int kPreviewSize = 32;

}  // namespace

DLG_EACT_BASE::DLG_EACT_BASE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                             CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    SetSizeInfo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const int actKind = EventActKindOfDialog(resourceId);
    DLG_EVENTACT* chooser = RunningEventActDlg();
    // With no running chooser, or one holding no action, act is null and the spare is used;
    // InitBase later sees the null m_lpAct and ends the dialog with 0.
    cEventAct* act = chooser ? chooser->m_lpAct : nullptr;
    // Only the action whose kind this dialog edits: its bindings reach the
    // kind's last parameter.
    if (act && act->m_eKind == actKind) {
        m_lpAct = act;
    } else {
        // The spare only gives the bindings somewhere to point; a kind the checker rejects makes
        // it EACT_NONE.
        m_Spare.m_eKind = IsEventActKind(actKind) ? (EACT_KIND)actKind : EACT_NONE;
    }
    // Sized here, before any derived constructor binds, so each index a binding asks for already
    // exists when Param takes its address.
    SizeEventActParams(m_lpAct ? m_lpAct : &m_Spare);
}

// Only the chooser's own action can count as new; a dialog working on the spare never writes
// defaults.
int DLG_EACT_BASE::IsNewAct() const { return m_lpAct && IsNewEventAct(); }

// The returned address is what a binding keeps, so the control reads and writes the parameter
// through it.
int* DLG_EACT_BASE::Param(int index)
{
    cEventAct* act = m_lpAct ? m_lpAct : &m_Spare;
    return &act->m_Ints.At(index);
}

void DLG_EACT_BASE::BindEditVal(unsigned short id, int index, int minimum, int maximum, unsigned short spinId)
{
    m_EditVals.emplace_back();
    m_EditVals.back().m_Param.Set(id, Param(index), minimum, maximum, spinId, 1);
}

void DLG_EACT_BASE::BindCheck(unsigned short id, int index)
{
    m_Checks.emplace_back();
    m_Checks.back().m_nID = id;
    m_Checks.back().m_pField = Param(index);
}

void DLG_EACT_BASE::BindLabels(unsigned short id, int index, const char* const* labels)
{
    m_Combos.emplace_back();
    m_Combos.back().m_Param.SetLabels(id, Param(index), labels, 0);
}

void DLG_EACT_BASE::BindItems(unsigned short id, int index, COMBO_ITEMS* items, int offset)
{
    m_Combos.emplace_back();
    m_Combos.back().m_Param.SetItems(id, Param(index), items, offset);
}

void DLG_EACT_BASE::BindButton(unsigned short id)
{
    m_Buttons.emplace_back();
    m_Buttons.back().m_nID = id;
}

void DLG_EACT_BASE::BindText(unsigned short id, int index, int lineChars, int lines)
{
    // Texts live in m_Texts, apart from the integer parameters, but follow the same
    // action-or-spare choice as Param.
    cEventAct* act = m_lpAct ? m_lpAct : &m_Spare;
    m_EditStrs.emplace_back();
    m_EditStrs.back().m_Param.SetMultiLine(id, &act->m_Texts.At(index), 1, lineChars, lines);
}

void DLG_EACT_BASE::BindItemsTo(unsigned short id, int* field, COMBO_ITEMS* items, int offset)
{
    m_Combos.emplace_back();
    m_Combos.back().m_Param.SetItems(id, field, items, offset);
}

void DLG_EACT_BASE::BindPicture(unsigned short id, int x, int y)
{
    m_Pictures.emplace_back();
    m_Pictures.back().m_Param.Set(id, kPreviewSize, kPreviewSize, x, y);
}

// The framework set-up runs even without an action, so the window exists before End(0); a caller
// must stop on 0 because nothing has been attached.
int DLG_EACT_BASE::InitBase(WPARAM wParam, LPARAM lParam)
{
    RefreshEventPageList();
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_EACT_DRAWAREA), SW_HIDE);
    if (m_lpAct) return 1;
    End(0);
    return 0;
}

void DLG_EACT_BASE::AttachBound()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachCombos(m_Combos);
    AttachChecks(m_Checks);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
}

void DLG_EACT_BASE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    if (!InitBase(wParam, lParam)) return;
    // Order matters: controls are attached before DataToCtrls loads parameter values into them,
    // and UpdateEnable reads the values they then show.
    AttachBound();
    DataToCtrls();
    UpdateEnable();
    // Set last so that OnCommand skips the enable pass for change notifications raised while
    // values are being loaded.
    m_bInitialized = 1;
}

void DLG_EACT_BASE::StoreCtrls()
{
    for (size_t i = 0; i < m_CtrlList.size(); ++i) {
        CTRL_CLASS* ctrl = m_CtrlList[i];
        // A combo with no current row (CB_GETCURSEL below 0) is skipped so CtrlToData cannot
        // overwrite its stored value; every other control in m_CtrlList writes back.
        if (ctrl->m_nCtrlType == CTRLTYPE_COMBO && SendMessageA(ctrl->m_hWnd, CB_GETCURSEL, 0, 0) < 0) continue;
        ctrl->CtrlToData();
    }
}

int DLG_EACT_BASE::OnOkCancel(unsigned short id)
{
    if (id == IDC_OK) {
        StoreCtrls();
        End(1);
        return 1;
    }
    // Cancel stores no control values, but defaults a derived constructor wrote into a new action
    // remain in it.
    if (id == IDC_CANCEL) {
        End(0);
        return 1;
    }
    return 0;
}

void DLG_EACT_BASE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    // After OK or Cancel the dialog is ending, so no enable pass follows.
    DLG_CLASS::OnCommand(wParam, lParam);
    if (OnOkCancel(LOWORD(wParam))) return;
    // UpdateEnable re-runs only when GetChangedCtrlId reports a changed control and set-up has
    // finished.
    if (m_bInitialized && GetChangedCtrlId(wParam)) UpdateEnable();
}

int EventActWndProc(DLG_CLASS* dlg, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The framework sees every message first, WM_CLOSE included.
    const int handled = dlg->DefWndProc(hWnd, msg, wParam, lParam);
    // A close returns 1 without painting, whether or not the framework handled it.
    if (msg == WM_CLOSE) {
        dlg->End(0);
        return 1;
    }
    if (!handled) return 0;
    dlg->OnPaint();
    return 1;
}

int DLG_EACT_BASE::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return EventActWndProc(this, hWnd, msg, wParam, lParam);
}

// Searches only attached controls, so before attachment it finds nothing and EnableId falls back
// to the raw window.
CTRL_CLASS* DLG_EACT_BASE::BoundCtrl(unsigned short id)
{
    for (size_t i = 0; i < m_CtrlList.size(); ++i)
        if (m_CtrlList[i]->m_nCtrlID == id) return m_CtrlList[i];
    return nullptr;
}

// Searches the bindings rather than m_CtrlList; an unbound id is reported and gives null.
CTRL_COMBO_CLASS<int>* DLG_EACT_BASE::Combo(unsigned short id)
{
    for (CTRL_COMBO_ITEM<int>& item : m_Combos)
        if (item.m_Param.m_nID == id) return &item.m_Ctrl;
    ReportMissingCtrl(id);
    return nullptr;
}

CTRL_BUTTON_CLASS* DLG_EACT_BASE::Button(unsigned short id)
{
    for (CTRL_BUTTON_ITEM& item : m_Buttons)
        if (item.m_nID == id) return &item.m_Ctrl;
    ReportMissingCtrl(id);
    return nullptr;
}

int DLG_EACT_BASE::ComboValue(unsigned short id)
{
    CTRL_COMBO_CLASS<int>* combo = Combo(id);
    // Before attachment, or for an unbound id, the result is -1, the same as no row.
    if (!combo || !combo->m_hWnd) return -1;
    const int row = (int)SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0);
    return row < 0 ? -1 : combo->IndexToValue(row);
}

// Reads the window's state rather than the parameter, so it reflects changes not yet stored.
int DLG_EACT_BASE::IsChecked(unsigned short id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }

// Through the bound control where there is one: a number edit takes its
// up-down along.
void DLG_EACT_BASE::EnableId(unsigned short id, int enable)
{
    if (CTRL_CLASS* ctrl = BoundCtrl(id))
        ctrl->Enable(enable);
    else
        EnableWindow(GetDlgItem(m_hWnd, id), enable ? TRUE : FALSE);
}

void DLG_EACT_BASE::EnableIds(const unsigned short* ids, int count, int enable)
{
    for (int k = 0; k < count; ++k) EnableId(ids[k], enable);
}

void DLG_EACT_BASE::ApplyDisplayTimeRule(unsigned short modeId, unsigned short timeId, unsigned short followId,
                                         unsigned short toggleId)
{
    const int mode = ComboValue(modeId);
    // A mode with no row, or one outside 0..2, leaves all three controls as they were.
    if (mode < 0 || mode > 2) return;
    // For example, mode 1 enables follow and toggle and disables the time edit; mode 0 disables
    // all three.
    EnableId(timeId, mode == 2);
    EnableId(followId, mode == 1);
    EnableId(toggleId, mode == 1);
}

int DLG_EACT_BASE::RenameGVal(int value, unsigned short buttonId, const char* path)
{
    // Index 0 is refused along with anything past the list, so only entries 1 to Count()-1 can be
    // renamed.
    if (value <= 0 || value >= g_GValInfoList.Count()) {
        MessageBeep(MB_OK);
        return 0;
    }
    std::string name = g_GValInfoList[(size_t)value].m_sName;
    // The prompt starts from the current name.
    if (!InputGValName(this, m_lpWindowList, &name, Button(buttonId))) return 0;
    if (path) {
        // The file is written from a copy, so a failed save leaves the live list untouched.
        VECTOR_CLASS<cGValInfo> names = g_GValInfoList;
        names[(size_t)value].m_sName = name;
        if (!SaveListFile(&names, path)) return 0;
    }
    // Without a path, only the live list changes.
    g_GValInfoList[(size_t)value].m_sName = name;
    return 1;
}

void RefillComboKeepingNone(CTRL_COMBO_CLASS<int>* combo, COMBO_ITEMS* items)
{
    if (!combo || !combo->m_hWnd) return;
    const int row = (int)SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0);
    combo->SetItems(items, nullptr);
    // Clearing the selection again keeps StoreCtrls skipping this combo, instead of writing the
    // first row's value over the stored one.
    if (row < 0) SendMessageA(combo->m_hWnd, CB_SETCURSEL, (WPARAM)-1, 0);
}
