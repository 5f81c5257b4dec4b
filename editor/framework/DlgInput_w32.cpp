#include "editor/framework/DlgInput.h"

#include <new>

#include "common/MesBox.h"
#include "editor/resources/FrameworkIds.h"

DLG_INPUT* DLG_INPUT::s_lpInstance = nullptr;

namespace {

DLG_INPUT* g_lpDlgInput = nullptr;

}  // namespace

INT_PTR CALLBACK DLG_INPUT::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DlgProcCall(s_lpInstance, hWnd, msg, wParam, lParam);
}

DLG_INPUT::DLG_INPUT(DLG_CLASS* parent, cWindowList* windowList, int* field, int minimum, int maximum,
                     const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_CLASS(IDD_INPUT, parent, 1, windowList, ownerCtrl, centerOnOwner), m_pField(nullptr)
{
    Init(field, minimum, maximum, caption);
}

DLG_INPUT::~DLG_INPUT()
{
    if (s_lpInstance == this) s_lpInstance = nullptr;
}

void DLG_INPUT::Init(int* field, int minimum, int maximum, const char* caption)
{
    s_lpInstance = this;
    m_lpfnWndProc = reinterpret_cast<WNDPROC>(DlgProc);
    m_pField = field;
    m_strCaption = caption ? caption : "";
    m_EditVals.Resize(1);
    m_EditVals[0].m_Param.Set(IDC_INPUT_EDIT, field, minimum, maximum, IDC_INPUT_SPIN, 1);
}

void DLG_INPUT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ::SetWindowTextA(m_hWnd, m_strCaption.c_str());
    AttachEditVals(m_EditVals);
    DataToCtrls();
    SendDlgItemMessageA(m_hWnd, IDC_INPUT_EDIT, EM_SETSEL, 0, 99);
    m_bInitialized = 1;
}

void DLG_INPUT::OnCommand(WPARAM wParam, LPARAM lParam) { PromptCommand(this, wParam, lParam); }

int DLG_INPUT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PromptWndProc(this, hWnd, msg, wParam, lParam);
}

void PromptCommand(DLG_CLASS* dlg, WPARAM wParam, LPARAM lParam)
{
    if (!dlg->CheckCommand(wParam)) return;
    dlg->DLG_CLASS::OnCommand(wParam, lParam);
    if (dlg->m_bInitialized) {
        switch (LOWORD(wParam)) {
        case IDC_OK:
            dlg->CtrlsToData();
            dlg->End(1);
            break;
        case IDC_CANCEL:
            dlg->End(0);
            break;
        }
    }
    dlg->RedrawList();
}

int PromptWndProc(DLG_CLASS* dlg, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int result = dlg->DefWndProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        dlg->End(0);
        return 1;
    }
    return result ? 1 : 0;
}

int InputNumber(DLG_CLASS* parent, cWindowList* windowList, int* field, int minimum, int maximum,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
{
    DeletePrompt(g_lpDlgInput);
    g_lpDlgInput =
        new (std::nothrow) DLG_INPUT(parent, windowList, field, minimum, maximum, caption, ownerCtrl, centerOnOwner);
    if (!g_lpDlgInput) {
        OutOfMemoryClose();
        return 0;
    }
    int result = g_lpDlgInput->DoModal(0);
    DeletePrompt(g_lpDlgInput);
    return result;
}
