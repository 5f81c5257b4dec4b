// Two dialogs written on the dialog base, one modeless and one modal, open
// at the same time: each class's procedure reaches its own object, and one
// table of messages shows where each lands (the controls, the dialog's
// command handler, the lists' freeze and redraw). Deleting a dialog that is
// still open closes it, its own close work first, and forgets it.
#include <gtest/gtest.h>

#include <string>

#include "common/MesBox.h"
#include "common/WindowList.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_dialog_base_w32_test {

// A control of a given type that logs what the framework calls on it.
struct ROUTE_PARAM {
    unsigned short m_nID;
    int m_nType;
    const char* m_szName;
    int m_nNotifyResult;  // non-zero: a WM_NOTIFY stops here
    std::string* m_pLog;
};

class ROUTE_SPY : public CTRL_CLASS {
public:
    ROUTE_PARAM m_Param = {};

    void Attach(DLG_CLASS* dlg, const ROUTE_PARAM& param)
    {
        CTRL_CLASS::Attach(dlg, param.m_nID);
        m_nCtrlType = param.m_nType;
        m_Param = param;
    }
    void Log(const char* call) { *m_Param.m_pLog += std::string(m_Param.m_szName) + "." + call + " "; }
    void OnChange() override { Log("change"); }
    void OnKillFocus() override { Log("killfocus"); }
    int OnNotify(WPARAM, LPARAM) override { return Log("notify"), m_Param.m_nNotifyResult; }
    int OnScroll(WPARAM, LPARAM) override { return Log("scroll"), 0; }
    void OnKeyDown(WPARAM, LPARAM, int) override { Log("key"); }
    void Redraw() override { Log("redraw"); }
    void OnRedrawOff() override { Log("off"); }
};

struct ROUTE_ITEM {
    ROUTE_SPY m_Ctrl;
    ROUTE_PARAM m_Param;
};

// Two dialog classes from one declaration: N tells them apart.
template <int N> class DLG_ROUTE : public DLG_BASE<DLG_ROUTE<N>> {
public:
    std::string m_strLog;
    VECTOR_CLASS<ROUTE_ITEM> m_Spies;

    explicit DLG_ROUTE(cWindowList* list) : DLG_BASE<DLG_ROUTE<N>>(IDD_TEST_RECORD, nullptr, WNDKIND_DIALOG, list)
    {
        m_Spies.Resize(4);
        m_Spies[0].m_Param = {IDC_T_HP, CTRLTYPE_EDITVAL, "edit", 0, &m_strLog};
        m_Spies[1].m_Param = {IDC_T_ELEM, CTRLTYPE_COMBO, "combo", 1, &m_strLog};
        m_Spies[2].m_Param = {IDC_T_TEXT, CTRLTYPE_LIST, "list", 0, &m_strLog};
        m_Spies[3].m_Param = {IDC_T_BUTTON, CTRLTYPE_BUTTON, "button", 0, &m_strLog};
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        this->AttachItems(m_Spies);
        this->m_bInitialized = 1;
    }
    void OnDlgCommand(WPARAM wParam, LPARAM lParam)
    {
        const unsigned short changed = this->GetChangedCtrlId(wParam);
        std::string name = "-";
        for (ROUTE_ITEM& item : m_Spies)
            if (changed && item.m_Param.m_nID == changed) name = item.m_Param.m_szName;
        m_strLog += "cmd(" + name + ") ";
        DLG_BASE<DLG_ROUTE<N>>::OnDlgCommand(wParam, lParam);
    }
};
typedef DLG_ROUTE<1> DLG_ROUTE_MODELESS;
typedef DLG_ROUTE<2> DLG_ROUTE_MODAL;

struct RouteCase {
    const char* what;
    UINT msg;
    WPARAM wParam;
    const char* modeless;  // the log the message leaves
    const char* modal;
};

const RouteCase kRouteCases[] = {
    {"edit typed", WM_COMMAND, MAKEWPARAM(IDC_T_HP, EN_UPDATE), "edit.change list.off cmd(edit) list.redraw ",
     "edit.change list.off cmd(edit) list.redraw "},
    {"edit left", WM_COMMAND, MAKEWPARAM(IDC_T_HP, EN_KILLFOCUS), "edit.killfocus list.off cmd(-) list.redraw ",
     "edit.killfocus list.off cmd(-) list.redraw "},
    {"combo picked", WM_COMMAND, MAKEWPARAM(IDC_T_ELEM, CBN_SELCHANGE), "combo.change list.off cmd(combo) list.redraw ",
     "combo.change list.off cmd(combo) list.redraw "},
    {"combo opened", WM_COMMAND, MAKEWPARAM(IDC_T_ELEM, CBN_DROPDOWN), "list.off cmd(-) list.redraw ",
     "list.off cmd(-) list.redraw "},
    {"list row", WM_COMMAND, MAKEWPARAM(IDC_T_TEXT, LBN_SELCHANGE), "list.change list.off cmd(-) list.redraw ",
     "list.change list.off cmd(-) list.redraw "},
    {"list left", WM_COMMAND, MAKEWPARAM(IDC_T_TEXT, LBN_KILLFOCUS), "list.killfocus list.off cmd(-) list.redraw ",
     "list.killfocus list.off cmd(-) list.redraw "},
    {"button", WM_COMMAND, MAKEWPARAM(IDC_T_BUTTON, BN_CLICKED), "list.off cmd(button) list.redraw ",
     "list.off cmd(button) list.redraw "},
    {"button twice", WM_COMMAND, MAKEWPARAM(IDC_T_BUTTON, BN_DOUBLECLICKED), "list.off cmd(-) list.redraw ",
     "list.off cmd(-) list.redraw "},
    // The walk stops at the combo, which handles it.
    {"notify", WM_NOTIFY, IDC_T_ELEM, "edit.notify combo.notify ", "edit.notify combo.notify "},
    // Only a modal dialog offers keys to its controls.
    {"key", WM_KEYDOWN, VK_F5, "", "edit.key combo.key list.key button.key "},
    {"hook key", WM_HOOKKEY, VK_F5, "", "edit.key combo.key list.key button.key "},
    {"scroll", WM_HSCROLL, SB_LINERIGHT, "edit.scroll combo.scroll list.scroll button.scroll ",
     "edit.scroll combo.scroll list.scroll button.scroll "},
};

template <class D> void RunRouteCases(D* dlg, int modal)
{
    for (const RouteCase& c : kRouteCases) {
        dlg->m_strLog.clear();
        NMHDR notify = {dlg->m_hWnd, (UINT_PTR)c.wParam, 0};
        SendMessageA(dlg->m_hWnd, c.msg, c.wParam, c.msg == WM_NOTIFY ? (LPARAM)&notify : 0);
        EXPECT_EQ(dlg->m_strLog, modal ? c.modal : c.modeless) << c.what << (modal ? " (modal)" : " (modeless)");
    }
}

DLG_ROUTE_MODELESS* g_lpModeless = nullptr;
std::string g_strModalLog;

// Plays the user inside the modal dialog's own message loop.
void CALLBACK PlayInModal(HWND, UINT, UINT_PTR id, DWORD)
{
    auto* modal = static_cast<DLG_ROUTE_MODAL*>(DLG_ROUTE_MODAL::s_lpInstance);
    if (!modal || !modal->m_hWnd) return;
    KillTimer(nullptr, id);
    // Both are open now, each found through its own class.
    EXPECT_EQ(DLG_ROUTE_MODELESS::s_lpInstance, g_lpModeless);
    RunRouteCases(g_lpModeless, 0);
    RunRouteCases(modal, 1);
    modal->m_strLog.clear();
    SendMessageA(modal->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
    g_strModalLog = modal->m_strLog;
}

TEST(DialogBase, EachClassRoutesToItsOwnObjectAndModalDialogsAlsoGetKeys)
{
    EnsureCommonControls();
    cWindowList windows;
    g_lpModeless = new DLG_ROUTE_MODELESS(&windows);
    g_lpModeless->Create(0, 0);
    ASSERT_NE(g_lpModeless->m_hWnd, nullptr);

    DLG_ROUTE_MODAL* modal = nullptr;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, PlayInModal);
    // OK stores and ends with 1 unless the dialog's handler takes it.
    EXPECT_EQ(DLG_CLASS::OpenModal(&modal, &windows), 1);
    KillTimer(nullptr, timer);
    // Ending empties the control list: nothing is left to redraw.
    EXPECT_EQ(g_strModalLog, "list.off cmd(-) ");
    EXPECT_EQ(modal, nullptr);
    EXPECT_EQ(DLG_ROUTE_MODAL::s_lpInstance, nullptr);

    // Deleted while open: the window goes, and so do the registration and
    // the instance, without a message.
    const HWND window = g_lpModeless->m_hWnd;
    EXPECT_EQ(windows.m_WindowList.Count(), 1);
    const int boxes = MesBoxCount();
    DeleteAndNull(&g_lpModeless);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(windows.m_WindowList.Count(), 0);
    EXPECT_EQ(DLG_ROUTE_MODELESS::s_lpInstance, nullptr);
    EXPECT_EQ(MesBoxCount(), boxes);
    PumpMessages();
}

// A modeless dialog whose own class has close work, as the palettes do:
// the place it leaves when its window goes.
class DLG_PLACE_KEEPER : public DLG_BASE<DLG_PLACE_KEEPER> {
public:
    std::string m_strPlace = "moved here";
    std::string* m_pKept;

    DLG_PLACE_KEEPER(cWindowList* list, std::string* kept)
        : DLG_BASE(IDD_TEST_RECORD, nullptr, WNDKIND_DIALOG, list), m_pKept(kept)
    {
    }
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_DESTROY) *m_pKept = m_strPlace;
        return DLG_BASE::WndProc(hWnd, msg, wParam, lParam);
    }
};

// Whoever deletes an open dialog, held as its own class or as a dialog of
// any kind, its own close work runs before it goes; one already closed goes
// without it running twice.
TEST(DialogBase, ADialogDeletedWhileOpenDoesItsOwnCloseWorkFirst)
{
    EnsureCommonControls();
    cWindowList windows;
    const struct {
        const char* held;
        bool closedFirst;
        bool (*remove)(DLG_PLACE_KEEPER*);
    } cases[] = {
        {"as its class", false, [](DLG_PLACE_KEEPER* dlg) { return DeleteAndNull(&dlg), dlg == nullptr; }},
        {"as a dialog", false,
         [](DLG_PLACE_KEEPER* dlg) {
             DLG_CLASS* held = dlg;
             return DeleteAndNull(&held), held == nullptr;
         }},
        {"closed before", true, [](DLG_PLACE_KEEPER* dlg) { return DeleteAndNull(&dlg), dlg == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        std::string kept;
        DLG_PLACE_KEEPER* dlg = new DLG_PLACE_KEEPER(&windows, &kept);
        dlg->Create(0, 0);
        ASSERT_NE(dlg->m_hWnd, nullptr);
        const HWND window = dlg->m_hWnd;
        if (c.closedFirst) {
            dlg->Close();
            EXPECT_EQ(kept, "moved here");
            kept = "once";
        }
        EXPECT_TRUE(c.remove(dlg));
        EXPECT_EQ(kept, c.closedFirst ? "once" : "moved here");
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(windows.m_WindowList.Count(), 0);
        EXPECT_EQ(DLG_PLACE_KEEPER::s_lpInstance, nullptr);
    }
    PumpMessages();
}

}  // namespace t_editor_framework_dialog_base_w32_test
