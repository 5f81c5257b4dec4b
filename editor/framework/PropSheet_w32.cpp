#include "editor/framework/PropSheet.h"

#include <commctrl.h>

#include <cstring>
#include <new>

#include "common/MesBox.h"
#include "editor/resources/FrameworkIds.h"

PROP_CLASS::PROP_CLASS(int modeless, DLG_CLASS* owner, cWindowList* windowList)
    : m_bModeless(modeless),
      m_hOwnerWnd(owner ? owner->m_hWnd : nullptr),
      m_lpOwnerDlg(owner),
      m_lpSelf(nullptr),
      m_lpWindowList(windowList),
      m_phPages(nullptr),
      m_hSheet(nullptr),
      m_BuiltPages{0, 0},
      m_FittedPages{0, 0}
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

namespace {

// The probe sheet's pages: the templates alone.
INT_PTR CALLBACK ProbePageProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// The probe sheet is never seen.
int CALLBACK ProbeSheetCallback(HWND hWnd, UINT msg, LPARAM lParam)
{
    if (msg == PSCB_PRECREATE && lParam) {
        unsigned char* tmpl = reinterpret_cast<unsigned char*>(lParam);
        DWORD* style = reinterpret_cast<DWORD*>(tmpl[2] == 0xFF && tmpl[3] == 0xFF ? tmpl + 12 : tmpl);
        *style &= ~(DWORD)WS_VISIBLE;
    }
    return PropSheetCallback(hWnd, msg, lParam);
}

// The smallest point size to which a page's font is taken down to fit.
const int kSmallestPoints = 7;

// A page's template as the resources hold it, with its size in bytes; null
// (and size 0) when there is none.
const unsigned char* PageTemplate(HINSTANCE instance, int id, DWORD* size)
{
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const unsigned char* bytes = loaded ? (const unsigned char*)LockResource(loaded) : nullptr;
    *size = bytes ? SizeofResource(instance, found) : 0;
    return *size ? bytes : nullptr;
}

// Widens (*width, *height) to an extended template's size in its dialog
// units; bytes that hold no such template change nothing.
void TakeLargerTemplateSize(const unsigned char* tmpl, int* width, int* height)
{
    int cx = 0, cy = 0;
    if (!DlgTemplateSize(tmpl, &cx, &cy)) return;
    if (cx > *width) *width = cx;
    if (cy > *height) *height = cy;
}

}  // namespace

int PROP_CLASS::Create()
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
        return 0;
    }
    if (!CopyTemplates(instance)) return 0;
    // Noted before the sheet is made, whose pages register themselves, and
    // hidden only once it is up: hidden while it is being made, the window
    // the author worked in would hand the activation, and the keys, to the
    // next window in the z-order, which may be another program's. Its owner
    // is seen meanwhile, so the probes are fitted to its work area, as the
    // real sheet is.
    std::vector<HWND> toHide;
    if (m_bHidesOthers && m_lpWindowList) toHide = m_lpWindowList->ShownWindows();
    // Pages that would leave the work area get a smaller font: a sheet of
    // the templates alone shows what the real one will need.
    for (;;) {
        HWND probe = OpenSheet(instance, 1);
        if (!probe) break;
        const int fits = FitPages(probe);
        DestroyWindow(probe);
        if (fits || !ShrinkFonts()) break;
    }
    // The sheet takes over the editor: the windows open now are held until
    // it goes, and then the window it was opened over is active again.
    m_OthersHold.TakeOver(m_hOwnerWnd);
    m_hSheet = OpenSheet(instance, 0);
    if (!m_hSheet) {
        GiveBackOthers();
        CreateFailed();
        return 0;
    }
    for (DLG_CLASS* page : m_Pages) page->m_hSheetWnd = m_hSheet;
    m_BuiltPages = BuiltPageSize();
    const int fits = FitPages(m_hSheet);
    HWND tab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    const RECT fitted = tab ? PageArea(m_hSheet, tab) : RECT{0, 0, 0, 0};
    m_FittedPages = SIZE{fitted.right - fitted.left, fitted.bottom - fitted.top};
    // Made shown, the sheet is active.
    cWindowList::HideWindows(toHide);
    return fits;
}

// The page area Windows makes for the templates: the largest width and
// height among the scaled copies, in the sheet's own dialog units. What the
// sheet shows right after it was made also depends on the rows its tabs
// took at that width.
SIZE PROP_CLASS::BuiltPageSize()
{
    int width = 0, height = 0;
    for (const unsigned char* copy : m_Templates) TakeLargerTemplateSize(copy, &width, &height);
    RECT area = {0, 0, width, height};
    MapDialogRect(m_hSheet, &area);
    return SIZE{area.right, area.bottom};
}

// One scaled copy of each page's template; 0 when there was no memory (the
// editor is then told and closes).
int PROP_CLASS::CopyTemplates(HINSTANCE instance)
{
    FreeTemplates();
    m_Templates.Resize(m_Pages.Count());
    m_TemplateSizes.assign((size_t)m_Pages.Count(), 0);
    for (int i = 0; i < m_Pages.Count(); ++i) {
        DLG_CLASS* page = m_Pages[(size_t)i];
        DWORD size = 0;
        const unsigned char* bytes = PageTemplate(instance, page->m_nCreateId, &size);
        if (!bytes) continue;
        unsigned char* copy = new (std::nothrow) unsigned char[size];
        if (!copy) {
            OutOfMemoryClose();
            return 0;
        }
        std::memcpy(copy, bytes, size);
        m_Templates[(size_t)i] = copy;
        m_TemplateSizes[(size_t)i] = size;
        ScaleDlgTemplate(instance, page->m_nCreateId, copy);
    }
    return 1;
}

// Every page's font one point smaller; 0 when one is at the smallest
// already (nothing is changed then).
int PROP_CLASS::ShrinkFonts()
{
    for (size_t i = 0; i < m_Templates.size(); ++i)
        if (m_Templates[i] && DlgTemplateFontSize(m_Templates[i], m_TemplateSizes[i]) <= kSmallestPoints) return 0;
    for (size_t i = 0; i < m_Templates.size(); ++i)
        if (m_Templates[i])
            SetDlgTemplateFontSize(m_Templates[i], m_TemplateSizes[i],
                                   DlgTemplateFontSize(m_Templates[i], m_TemplateSizes[i]) - 1);
    return 1;
}

// The sheet over the template copies: with the pages' own procedures, or,
// for a probe, hidden and with pages that do nothing. Null when it could
// not be made; a page without a template or page handle would take the
// sheet down with it, so then no sheet is made.
HWND PROP_CLASS::OpenSheet(HINSTANCE instance, int probe)
{
    const int count = m_Pages.Count();
    for (int i = 0; i < count; ++i) {
        m_phPages[i] = nullptr;
        if (!m_Templates[(size_t)i]) continue;
        PROPSHEETPAGEA psp = {};
        psp.dwSize = sizeof(psp);
        psp.dwFlags = PSP_DLGINDIRECT;
        psp.hInstance = instance;
        psp.pResource = reinterpret_cast<LPCDLGTEMPLATE>(m_Templates[(size_t)i]);
        psp.pfnDlgProc = probe ? ProbePageProc : reinterpret_cast<DLGPROC>(m_Pages[(size_t)i]->m_lpfnWndProc);
        m_phPages[i] = CreatePropertySheetPageA(&psp);
    }
    for (int i = 0; i < count; ++i) {
        if (m_phPages[i]) continue;
        for (int j = 0; j < count; ++j)
            if (m_phPages[j]) DestroyPropertySheetPage(m_phPages[j]);
        return nullptr;
    }

    PROPSHEETHEADERA psh = {};
    psh.dwSize = sizeof(psh);
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hOwnerWnd;
    psh.hInstance = instance;
    psh.nPages = (UINT)count;
    psh.nStartPage = 0;
    psh.phpage = m_phPages;
    psh.pfnCallback = probe ? ProbeSheetCallback : PropSheetCallback;
    return (HWND)PropertySheetA(&psh);
}

// The sheet sizes its page area from the templates in its own dialog
// units, while the pages lay their controls out in theirs: with other fonts
// the two differ and the pages' right and bottom are cut. The area the
// pages need is measured in the pages' own units, and the sheet is made to
// fit it before it is first seen, then kept inside the work area. 1 when
// it fits the work area.
int PROP_CLASS::FitPages(HWND sheet)
{
    HWND tab = (HWND)SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0);
    HWND first = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    if (!tab || !first) return 1;
    // The sizes as the resources hold them: their controls lie inside them,
    // whatever scale the copies were given.
    const HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(first, GWLP_HINSTANCE);
    int width = 0, height = 0;
    for (DLG_CLASS* page : m_Pages) {
        DWORD size = 0;
        const unsigned char* bytes = PageTemplate(instance, page->m_nCreateId, &size);
        if (size >= 26) TakeLargerTemplateSize(bytes, &width, &height);
    }
    RECT need = {0, 0, width, height};
    MapDialogRect(first, &need);
    const cRect work = ReadWorkArea(SeenOwnerOr(sheet));
    const int workW = work.right - work.left, workH = work.bottom - work.top;
    RECT outer = {};
    for (int round = 0; round < 2; ++round) {
        // The rows of tabs change with the width: a second pass settles
        // what the first changed.
        for (int pass = 0; pass < 3; ++pass) {
            RECT area = PageArea(sheet, tab);
            const int dx = need.right - (area.right - area.left);
            const int dy = need.bottom - (area.bottom - area.top);
            if (!dx && !dy) break;
            GrowBy(sheet, tab, dx, dy);
        }
        GetWindowRect(sheet, &outer);
        if (outer.bottom - outer.top <= workH) break;
        // Too tall for the work area: the tabs go into one row that scrolls.
        SetWindowLongPtrA(tab, GWL_STYLE, GetWindowLongPtrA(tab, GWL_STYLE) & ~(LONG_PTR)TCS_MULTILINE);
        SetWindowPos(tab, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    KeepInWorkArea(sheet, SeenOwnerOr(sheet));
    return outer.right - outer.left <= workW && outer.bottom - outer.top <= workH;
}

// The area a page takes, in the sheet's client coordinates.
RECT PROP_CLASS::PageArea(HWND sheet, HWND tab)
{
    RECT area = {};
    GetClientRect(tab, &area);
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, (LPARAM)&area);
    MapWindowPoints(tab, sheet, (POINT*)&area, 2);
    return area;
}

// The sheet, its tabs and its pages grow by (dx, dy) (or shrink); the
// buttons below keep their place at the bottom right.
void PROP_CLASS::GrowBy(HWND sheet, HWND tab, int dx, int dy)
{
    const auto resize = [](HWND wnd, int dx, int dy) {
        RECT rc = {};
        GetWindowRect(wnd, &rc);
        SetWindowPos(wnd, nullptr, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(sheet, dx, dy);
    resize(tab, dx, dy);
    for (int id : {IDOK, IDCANCEL, IDHELP, IDC_SHEET_APPLY}) {
        HWND button = GetDlgItem(sheet, id);
        if (!button) continue;
        RECT rc = {};
        GetWindowRect(button, &rc);
        MapWindowPoints(nullptr, sheet, (POINT*)&rc, 2);
        SetWindowPos(button, nullptr, rc.left + dx, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT area = PageArea(sheet, tab);
    if (sheet != m_hSheet) return;
    for (DLG_CLASS* page : m_Pages)
        if (page->m_hWnd)
            SetWindowPos(page->m_hWnd, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

// What the sheet hid and holds is given back while it is still there and
// active: the system hands the activation of a window that goes to its
// owner only when the owner is shown and enabled, and otherwise to the next
// window in the z-order, which may be another program's. The hold ends with
// the window the sheet was opened over active, and the sheet goes without
// taking the activation anywhere. The registry sees no window of the sheet
// from then on: its pages' close work shows the registered windows again,
// and must not show the sheet that is going.
int PROP_CLASS::Destroy(int)
{
    if (!m_bModeless || !m_hSheet) return 0;
    GiveBackOthers();
    const HWND sheet = m_hSheet;
    m_hSheet = nullptr;
    return DestroyWindow(sheet);
}

void PROP_CLASS::GiveBackOthers()
{
    if (m_bHidesOthers && m_lpWindowList) m_lpWindowList->ShowAll(1);
    m_OthersHold.Release();
}

int PROP_CLASS::GetCurPage()
{
    HWND tab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    return (int)SendMessageA(tab, TCM_GETCURSEL, 0, 0);
}

int PROP_CLASS::HoldsChanges()
{
    const HWND apply = m_hSheet ? GetDlgItem(m_hSheet, IDC_SHEET_APPLY) : nullptr;
    return apply && IsWindowEnabled(apply);
}

void PROP_CLASS::AddStyle(DWORD bits)
{
    SetWindowLongPtrA(m_hSheet, GWL_STYLE, GetWindowLongPtrA(m_hSheet, GWL_STYLE) | (LONG_PTR)bits);
}

void PROP_CLASS::RemoveStyle(DWORD bits)
{
    SetWindowLongPtrA(m_hSheet, GWL_STYLE, GetWindowLongPtrA(m_hSheet, GWL_STYLE) & ~(LONG_PTR)bits);
}
