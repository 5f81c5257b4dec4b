// A modeless property sheet whose pages are DLG_CLASS dialogs. The page
// templates are copied from the resources and scaled by the sheet rates
// before the pages are made: Windows builds the sheet's page area from them
// in the sheet's own units. The derived sheet fills m_Pages, registers
// itself in the window list (which destroys it once the user closed it) and
// calls Create, which shows the sheet sized to what its pages need in their
// own units and inside the work area, and holds every other window of the
// editor until it goes (cModalHold); a sheet that hides them too
// (m_bHidesOthers) hides those shown as it was asked for once it is up
// itself. It gives them back before its window is destroyed. It keeps the
// page area Windows built beside the one the fit gave the pages: at the
// right scale the two are the same. Whoever deletes an open sheet through DeleteAndNull destroys
// its window first (CloseBeforeDelete in common/WindowList.h), while the
// pages are whole to do their close work.
#pragma once

#include <windows.h>
#include <prsht.h>

#include <vector>

#include "common/WindowList.h"
#include "editor/framework/Dialog.h"
#include "editor/framework/SheetScale.h"

class PROP_CLASS : public cModelessSheet {
public:
    int m_bModeless;
    HWND m_hOwnerWnd;
    DLG_CLASS* m_lpOwnerDlg;
    PROP_CLASS* m_lpSelf;             // the entry under which the sheet registered
    cWindowList* m_lpWindowList;
    VECTOR_CLASS<DLG_CLASS*> m_Pages;  // in tab order; not owned
    HPROPSHEETPAGE* m_phPages;
    VECTOR_CLASS<unsigned char*> m_Templates;  // one scaled copy per page
    std::vector<size_t> m_TemplateSizes;       // their sizes in bytes
    HWND m_hSheet;
    cModalHold m_OthersHold;  // the other windows, while the sheet is open
    int m_bHidesOthers = 0;   // the registered windows are hidden while it is open
    SIZE m_BuiltPages;   // the page area as Windows built the sheet
    SIZE m_FittedPages;  // the page area the pages need, as fitted

    PROP_CLASS(int modeless, DLG_CLASS* owner, cWindowList* windowList);
    ~PROP_CLASS() override;

    // 1 when the sheet fits the work area; 0 when it does not, even with
    // its pages' smallest font, or when no sheet could be made (m_hSheet
    // null; reported already).
    int Create();
    // Gives back the windows it hid and held, then destroys the window of a
    // modeless sheet, and with it its pages' windows; 0 when there is none.
    int Destroy(int unused = 0) override;
    int GetCurPage();
    // Whether a page has told the sheet of a change (PSM_CHANGED) that no
    // Apply has taken in yet: the sheet's Apply button is enabled.
    int HoldsChanges();
    void AddStyle(DWORD bits);
    void RemoveStyle(DWORD bits);
    HWND GetSheetWnd() override { return m_hSheet; }

private:
    void FreeTemplates();
    void CreateFailed();
    void GiveBackOthers();
    int CopyTemplates(HINSTANCE instance);
    int ShrinkFonts();
    HWND OpenSheet(HINSTANCE instance, int probe);
    int FitPages(HWND sheet);
    RECT PageArea(HWND sheet, HWND tab);
    SIZE BuiltPageSize();
    void GrowBy(HWND sheet, HWND tab, int dx, int dy);
};

int CALLBACK PropSheetCallback(HWND hWnd, UINT msg, LPARAM lParam);
// Scales a copied page template in place by g_dSheetRateX / g_dSheetRateY.
void ScaleDlgTemplate(HINSTANCE instance, int id, unsigned char* tmpl);
