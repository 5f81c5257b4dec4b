#include "editor/database/PropDatabase.h"

#include <commctrl.h>

#include <new>
#include <type_traits>

#include "common/MesBox.h"
#include "common/Report.h"
#include "editor/framework/SheetScale.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/DatabaseFiles.h"
#include "model/EditState.h"
#include "model/Enemy.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/WorldMap.h"

cDatabaseSheetHost g_DatabaseSheetHost;

namespace {

// Tabs of the two animation pages, counted from 0.
const int CHARA_ANIM_PAGE = 8;
const int EFFECT_ANIM_PAGE = 9;

PROP_DATABASE* HeldSheet() { return g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr; }

}  // namespace

void SaveDatabaseSheet()
{
    if (PROP_DATABASE* sheet = HeldSheet()) sheet->Save();
}

void NotifyDatabaseSheetClosed()
{
    if (g_DatabaseSheetHost.lpfnOnClosed) g_DatabaseSheetHost.lpfnOnClosed();
}

PROP_DATABASE::PROP_DATABASE(int modeless, DLG_CLASS* owner, cWindowList* windowList)
    : PROP_CLASS(modeless, owner, windowList)
{
    m_lpSelf = this;
    if (windowList && g_DatabaseSheetHost.lppSheet) windowList->AddSheet(this, g_DatabaseSheetHost.lppSheet);
}

PROP_DATABASE::~PROP_DATABASE()
{
    ForEachPage([](auto*& page, int) {
        DeleteAndNull(&page);
        return 1;
    });
}

// Every page pointer with its dialog, in the order of the tabs, until f
// returns 0.
template <class F> int PROP_DATABASE::ForEachPage(F f)
{
    return f(m_lpClass, IDD_DBCLASS) && f(m_lpFriend, IDD_DBFRIEND) && f(m_lpEnemy, IDD_DBENEMY) &&
           f(m_lpArena, IDD_DBARENA) && f(m_lpSkillList, IDD_DBSKILLLIST) &&
           f(m_lpCompatiType, IDD_DBCOMPATITYPE) && f(m_lpLand, IDD_DBLAND) && f(m_lpPtVal, IDD_DB_PTVAL) &&
           f(m_lpCharaAnim, IDD_DB_CHARAANIM) && f(m_lpEffectAnim, IDD_DB_EFFECTANIM) &&
           f(m_lpPicture, IDD_DB_PICTURE) && f(m_lpBack, IDD_DB_BACK) && f(m_lpSound, IDD_DB_SOUND) &&
           f(m_lpBgm, IDD_DB_BGM) && f(m_lpHelp, IDD_DB_HELP) && f(m_lpWorldChip, IDD_DBWORLDCHIP) &&
           f(m_lpSystem, IDD_DBSYSTEM) && f(m_lpSystem2, IDD_DBSYSTEM_2) && f(m_lpSystem3, IDD_DBSYSTEM_3) &&
           f(m_lpSystem4, IDD_DBSYSTEM_4) && f(m_lpSystem5, IDD_DBSYSTEM_5) && f(m_lpSystem6, IDD_DBSYSTEM_6) &&
           f(m_lpSystem7, IDD_DBSYSTEM_7) && f(m_lpSystem8, IDD_DBSYSTEM_8) && f(m_lpSystem9, IDD_DBSYSTEM_9) &&
           f(m_lpSystem10, IDD_DBSYSTEM_10);
}

// The first page that cannot be made ends it.
int PROP_DATABASE::MakePages()
{
    return ForEachPage([this](auto*& page, int resourceId) {
        page = new (std::nothrow) std::remove_reference_t<decltype(*page)>(resourceId, m_lpOwnerDlg, WNDKIND_PAGE,
                                                                            m_lpWindowList);
        if (page) return 1;
        OutOfMemoryClose();
        return 0;
    });
}

int PROP_DATABASE::Create()
{
    // No sheet is built with a page missing.
    if (!MakePages()) return 1;
    m_lpClass->m_bFirstPage = 1;
    m_Pages.clear();
    ForEachPage([this](DLG_CLASS* page, int) {
        m_Pages.push_back(page);
        return 1;
    });
    PROP_CLASS::Create();
    if (!m_hSheet) return 1;
    SetWindowTextA(m_hSheet, "データベースの設定");
    FitPages();

    RECT client = {};
    GetClientRect(m_hSheet, &client);
    WriteReport("DB Sheet Rate = (%lf,%lf)", client.right / (double)DB_SHEET_WIDTH,
                client.bottom / (double)DB_SHEET_HEIGHT);
    return 1;
}

// The sheet sizes its page area from the templates in its own dialog
// units, while the pages lay their controls out in theirs: with other fonts
// the two differ and the pages' right and bottom are cut. The area the
// pages need is measured in the pages' own units, and the sheet is made to
// fit it before it is first seen, then kept inside the work area.
void PROP_DATABASE::FitPages()
{
    HWND tab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    HWND first = m_lpClass ? m_lpClass->m_hWnd : nullptr;
    if (!tab || !first) return;
    // The templates as the resources hold them: their controls lie inside
    // them, whatever scale the copies were given.
    HINSTANCE instance =
        m_hOwnerWnd ? (HINSTANCE)GetWindowLongPtrA(m_hOwnerWnd, GWLP_HINSTANCE) : GetModuleHandleA(nullptr);
    int width = 0, height = 0;
    for (DLG_CLASS* page : m_Pages) {
        HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(page->m_nCreateId), (LPCSTR)RT_DIALOG);
        HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
        const unsigned char* bytes = loaded ? (const unsigned char*)LockResource(loaded) : nullptr;
        int cx = 0, cy = 0;
        if (bytes && SizeofResource(instance, found) >= 26 && DlgTemplateSize(bytes, &cx, &cy)) {
            if (cx > width) width = cx;
            if (cy > height) height = cy;
        }
    }
    RECT need = {0, 0, width, height};
    MapDialogRect(first, &need);
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    for (int round = 0; round < 2; ++round) {
        // The rows of tabs change with the width: a second pass settles
        // what the first changed.
        for (int pass = 0; pass < 3; ++pass) {
            RECT area = PageArea(tab);
            const int dx = need.right - (area.right - area.left);
            const int dy = need.bottom - (area.bottom - area.top);
            if (!dx && !dy) break;
            GrowBy(tab, dx, dy);
        }
        RECT outer = {};
        GetWindowRect(m_hSheet, &outer);
        if (outer.bottom - outer.top <= work.bottom - work.top) break;
        // Too tall for the screen: the tabs go into one row that scrolls.
        SetWindowLongPtrA(tab, GWL_STYLE, GetWindowLongPtrA(tab, GWL_STYLE) & ~(LONG_PTR)TCS_MULTILINE);
        SetWindowPos(tab, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    KeepInWorkArea();
}

// The area a page takes, in the sheet's client coordinates.
RECT PROP_DATABASE::PageArea(HWND tab)
{
    RECT area = {};
    GetClientRect(tab, &area);
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, (LPARAM)&area);
    MapWindowPoints(tab, m_hSheet, (POINT*)&area, 2);
    return area;
}

// The sheet, its tabs and its pages grow by (dx, dy) (or shrink); the
// buttons below keep their place at the bottom right.
void PROP_DATABASE::GrowBy(HWND tab, int dx, int dy)
{
    const auto resize = [](HWND wnd, int dx, int dy) {
        RECT rc = {};
        GetWindowRect(wnd, &rc);
        SetWindowPos(wnd, nullptr, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(m_hSheet, dx, dy);
    resize(tab, dx, dy);
    for (int id : {IDOK, IDCANCEL, IDHELP, 0x3021}) {
        HWND button = GetDlgItem(m_hSheet, id);
        if (!button) continue;
        RECT rc = {};
        GetWindowRect(button, &rc);
        MapWindowPoints(nullptr, m_hSheet, (POINT*)&rc, 2);
        SetWindowPos(button, nullptr, rc.left + dx, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT area = PageArea(tab);
    for (DLG_CLASS* page : m_Pages)
        if (page->m_hWnd)
            SetWindowPos(page->m_hWnd, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void PROP_DATABASE::KeepInWorkArea()
{
    RECT work = {};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return;
    RECT rc = {};
    GetWindowRect(m_hSheet, &rc);
    int x = rc.left, y = rc.top;
    if (x + (rc.right - rc.left) > work.right) x = work.right - (rc.right - rc.left);
    if (y + (rc.bottom - rc.top) > work.bottom) y = work.bottom - (rc.bottom - rc.top);
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
    if (x != rc.left || y != rc.top)
        SetWindowPos(m_hSheet, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int PROP_DATABASE::Save()
{
    // The system pages first: the other pages' lists are sized by the
    // system record they store.
    m_lpSystem->Apply();
    m_lpSystem2->Apply();
    m_lpSystem3->Apply();
    m_lpSystem4->Apply();
    m_lpSystem5->Apply();
    m_lpSystem6->Apply();
    m_lpSystem7->Apply();
    m_lpSystem8->Apply();
    m_lpSystem9->Apply();
    m_lpSystem10->Apply();
    m_lpLand->Apply();
    m_lpSkillList->Apply();
    m_lpCompatiType->Apply();
    m_lpClass->Apply();
    m_lpFriend->Apply();
    m_lpEnemy->Apply();
    m_lpArena->Apply();
    m_lpPtVal->Apply();
    m_lpCharaAnim->Apply();
    m_lpEffectAnim->Apply();
    m_lpPicture->Apply();
    m_lpBack->Apply();
    m_lpSound->Apply();
    m_lpBgm->Apply();
    m_lpHelp->Apply();
    m_lpWorldChip->Apply();
    for (DLG_CLASS* page : m_Pages) page->m_bRefresh = 1;
    // The open stage may name lands or enemies the lists have just lost, and
    // the main window can draw it before the sheet has closed.
    if (g_StageEditState.m_bStageOpen) g_Stage.Normalize();

    // A file that cannot be written is reported and keeps its old contents;
    // the others are written all the same.
    g_Database.SaveFiles(0);
    SaveListFile(&g_ClassList, CLASS_FILE_PATH);
    SaveListFile(&g_FriendList, FRIEND_FILE_PATH);
    SaveListFile(&g_EnemyList, ENEMY_FILE_PATH);
    SaveListFile(&g_ArenaList, ARENA_FILE_PATH);
    SaveListFile(&g_LandList, LAND_FILE_PATH);
    SaveListFile(&g_SkillGroupList, SKILL_FILE_PATH);
    g_System.SaveFile(0);
    return SaveRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH);
}

void PROP_DATABASE::OnIdle(int advance)
{
    const int current = GetCurPage();
    if (current == CHARA_ANIM_PAGE)
        m_lpCharaAnim->DrawPreview(advance);
    else if (current == EFFECT_ANIM_PAGE)
        m_lpEffectAnim->DrawPreview(advance);
    else if (current >= 0 && current < m_Pages.Count())
        m_Pages[(size_t)current]->OnPaint();
}

int PROP_DATABASE::IsAnimPageCurrent()
{
    const int current = GetCurPage();
    return current == CHARA_ANIM_PAGE || current == EFFECT_ANIM_PAGE;
}

void OpenDatabaseSheet(PROP_DATABASE** holder, DLG_CLASS* mainDlg, cWindowList* windows, void (*onClosed)())
{
    windows->ShowAll(0);
    windows->EnableAll(0);
    DeleteAndNull(holder);
    g_DatabaseSheetHost.lppSheet = holder;
    g_DatabaseSheetHost.lpfnOnClosed = onClosed;
    *holder = new (std::nothrow) PROP_DATABASE(1, mainDlg, windows);
    if (!*holder) {
        OutOfMemoryClose();
    } else if (!(*holder)->Create()) {
        WriteReport("Sheet Error 1");
        ErrorBoxF("データベースウインドウのサイズ調整に失敗しました。\n"
                  "一旦データベースウインドウを閉じてから開き直すと改善される可能性があります。");
    }
    if (*holder && (*holder)->m_hSheet) return;
    DeleteAndNull(holder);
    windows->ShowAll(1);
    windows->EnableAll(1);
}
