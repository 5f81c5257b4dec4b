#include "editor/framework/PropSheet.h"

#include <commctrl.h>

#include <cstring>
#include <new>

#include "common/MesBox.h"

PROP_CLASS::PROP_CLASS(int modeless, DLG_CLASS* owner, cWindowList* windowList)
    : m_bModeless(modeless),
      m_hOwnerWnd(owner ? owner->m_hWnd : nullptr),
      m_lpOwnerDlg(owner),
      m_lpSelf(nullptr),
      m_lpWindowList(windowList),
      m_phPages(nullptr),
      m_hSheet(nullptr)
{
}

PROP_CLASS::~PROP_CLASS()
{
    delete[] m_phPages;
    m_phPages = nullptr;
    FreeTemplates();
    if (!m_lpWindowList || !m_lpWindowList->RemoveSheet(m_lpSelf)) ErrorBoxF("ウインドウの破棄に失敗！");
    m_Pages.clear();
}

void PROP_CLASS::FreeTemplates()
{
    for (unsigned char* copy : m_Templates) delete[] copy;
    m_Templates.clear();
}

void ScaleDlgTemplate(HINSTANCE instance, int id, unsigned char* tmpl)
{
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    if (!found || !tmpl) return;
    ScaleDlgTemplateBytes(tmpl, SizeofResource(instance, found), g_dSheetRateX, g_dSheetRateY);
}

int CALLBACK PropSheetCallback(HWND hWnd, UINT msg, LPARAM lParam)
{
    if (msg == PSCB_INITIALIZED) {
        // No help button in the caption.
        LONG_PTR exStyle = GetWindowLongPtrA(hWnd, GWL_EXSTYLE);
        SetWindowLongPtrA(hWnd, GWL_EXSTYLE, exStyle & ~(LONG_PTR)WS_EX_CONTEXTHELP);
    }
    return 0;
}

void PROP_CLASS::CreateFailed()
{
    ErrorBox("ウインドウの生成に失敗！");
    if (m_hOwnerWnd) PostMessageA(m_hOwnerWnd, WM_CLOSE, 0, 0);
}

void PROP_CLASS::Create()
{
    m_bModeless = 1;
    for (DLG_CLASS* page : m_Pages) {
        page->m_bModeless = 1;
        page->m_lpParentClass = m_lpOwnerDlg;
    }
    HINSTANCE instance =
        m_hOwnerWnd ? (HINSTANCE)GetWindowLongPtrA(m_hOwnerWnd, GWLP_HINSTANCE) : GetModuleHandleA(nullptr);
    const int count = m_Pages.Count();
    delete[] m_phPages;
    m_phPages = new (std::nothrow) HPROPSHEETPAGE[count > 0 ? count : 1];
    if (!m_phPages) {
        OutOfMemoryClose();
        return;
    }
    FreeTemplates();
    m_Templates.Resize(count);
    for (int i = 0; i < count; ++i) {
        m_phPages[i] = nullptr;
        DLG_CLASS* page = m_Pages[(size_t)i];
        HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(page->m_nCreateId), (LPCSTR)RT_DIALOG);
        HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        const DWORD size = found ? SizeofResource(instance, found) : 0;
        if (!bytes || !size) continue;
        unsigned char* copy = new (std::nothrow) unsigned char[size];
        if (!copy) {
            OutOfMemoryClose();
            return;
        }
        std::memcpy(copy, bytes, size);
        m_Templates[(size_t)i] = copy;
        ScaleDlgTemplate(instance, page->m_nCreateId, copy);

        PROPSHEETPAGEA psp = {};
        psp.dwSize = sizeof(psp);
        psp.dwFlags = PSP_DLGINDIRECT;
        psp.hInstance = instance;
        psp.pResource = reinterpret_cast<LPCDLGTEMPLATE>(copy);
        psp.pfnDlgProc = reinterpret_cast<DLGPROC>(page->m_lpfnWndProc);
        m_phPages[i] = CreatePropertySheetPageA(&psp);
    }
    // A page without a template or page handle would take the sheet down
    // with it: the sheet is not made.
    for (int i = 0; i < count; ++i) {
        if (!m_phPages[i]) {
            CreateFailed();
            return;
        }
    }

    PROPSHEETHEADERA psh = {};
    psh.dwSize = sizeof(psh);
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hOwnerWnd;
    psh.hInstance = instance;
    psh.nPages = (UINT)count;
    psh.nStartPage = 0;
    psh.phpage = m_phPages;
    psh.pfnCallback = PropSheetCallback;
    m_hSheet = (HWND)PropertySheetA(&psh);
    if (!m_hSheet) {
        CreateFailed();
        return;
    }
    for (DLG_CLASS* page : m_Pages) page->m_hSheetWnd = m_hSheet;
}

int PROP_CLASS::Destroy(int)
{
    if (!m_bModeless || !m_hSheet) return 0;
    int result = DestroyWindow(m_hSheet);
    m_hSheet = nullptr;
    return result;
}

int PROP_CLASS::GetCurPage()
{
    HWND tab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    return (int)SendMessageA(tab, TCM_GETCURSEL, 0, 0);
}

void PROP_CLASS::AddStyle(DWORD bits)
{
    SetWindowLongPtrA(m_hSheet, GWL_STYLE, GetWindowLongPtrA(m_hSheet, GWL_STYLE) | (LONG_PTR)bits);
}

void PROP_CLASS::RemoveStyle(DWORD bits)
{
    SetWindowLongPtrA(m_hSheet, GWL_STYLE, GetWindowLongPtrA(m_hSheet, GWL_STYLE) & ~(LONG_PTR)bits);
}
