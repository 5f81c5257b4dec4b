/*
 * Runs the text prompt as a dialog class of its own. InputString deletes any earlier prompt held
 * in g_lpDlgInputStr, creates a new one, runs it modally and deletes it again. Init points
 * s_lpInstance at the newest dialog and installs DlgProc, which hands each message it receives to
 * DlgProcCall together with that instance. OnInitDialog fills the caption and the bound edit from
 * the field before it marks the dialog initialized.
 */
#include "editor/framework/DlgInputStr.h"

#include <new>

#include "common/MesBox.h"
#include "editor/resources/FrameworkIds.h"

DLG_INPUT_STR* DLG_INPUT_STR::s_lpInstance = nullptr;

namespace {

DLG_INPUT_STR* g_lpDlgInputStr = nullptr;

}  // namespace

INT_PTR CALLBACK DLG_INPUT_STR::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DlgProcCall(s_lpInstance, hWnd, msg, wParam, lParam);
}

DLG_INPUT_STR::DLG_INPUT_STR(DLG_CLASS* parent, cWindowList* windowList, std::string* field, int length,
                             int countChars, const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_CLASS(IDD_INPUT_STR, parent, 1, windowList, ownerCtrl, centerOnOwner), m_pField(nullptr)
{
    Init(field, length, countChars, caption);
}

DLG_INPUT_STR::~DLG_INPUT_STR()
{
    // Clears the static pointer only while it still names this dialog, so destroying an older
    // dialog after a newer one has taken over leaves the newer one reachable.
    if (s_lpInstance == this) s_lpInstance = nullptr;
}

void DLG_INPUT_STR::Init(std::string* field, int length, int countChars, const char* caption)
{
    s_lpInstance = this;
    m_lpfnWndProc = reinterpret_cast<WNDPROC>(DlgProc);
    m_pField = field;
    m_strCaption = caption ? caption : "";
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_INPUT_EDIT, field, length, countChars);
}

void DLG_INPUT_STR::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ::SetWindowTextA(m_hWnd, m_strCaption.c_str());
    AttachEditStrs(m_EditStrs);
    DataToCtrls();
    // Selects the shown text (characters 0 to 99) so that typing replaces the old value.
    SendDlgItemMessageA(m_hWnd, IDC_INPUT_EDIT, EM_SETSEL, 0, 99);
    m_bInitialized = 1;
}

void DLG_INPUT_STR::OnCommand(WPARAM wParam, LPARAM lParam) { PromptCommand(this, wParam, lParam); }

int DLG_INPUT_STR::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PromptWndProc(this, hWnd, msg, wParam, lParam);
}

int InputString(DLG_CLASS* parent, cWindowList* windowList, std::string* field, int length, int countChars,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
{
    DeletePrompt(g_lpDlgInputStr);
    g_lpDlgInputStr = new (std::nothrow)
        DLG_INPUT_STR(parent, windowList, field, length, countChars, caption, ownerCtrl, centerOnOwner);
    // nothrow new yields null when allocation fails; OutOfMemoryClose is called and 0 is returned,
    // the same as for a cancel.
    if (!g_lpDlgInputStr) {
        OutOfMemoryClose();
        return 0;
    }
    int result = g_lpDlgInputStr->DoModal(0);
    DeletePrompt(g_lpDlgInputStr);
    return result;
}
