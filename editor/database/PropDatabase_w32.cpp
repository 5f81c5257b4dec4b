#include "editor/database/PropDatabase.h"

#include <commctrl.h>

#include <new>
#include <type_traits>

#include "common/MesBox.h"
#include "common/Report.h"
#include "common/SystemInfo.h"
#include "editor/database/DbSheetRules.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/DatabaseFiles.h"
#include "model/EditState.h"
#include "model/Enemy.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/PropSheetSize.h"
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

int SaveDatabaseSheet()
{
    PROP_DATABASE* sheet = HeldSheet();
    return sheet ? sheet->Save() : 1;
}

void NotifyDatabaseSheetClosed()
{
    if (g_DatabaseSheetHost.lpfnOnClosed) g_DatabaseSheetHost.lpfnOnClosed();
}

PROP_DATABASE::PROP_DATABASE(int modeless, DLG_CLASS* owner, cWindowList* windowList)
    : PROP_CLASS(modeless, owner, windowList)
{
    m_lpSelf = this;
    // It takes the place of the main window and the palettes while it is open.
    m_bHidesOthers = 1;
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
    const int fits = PROP_CLASS::Create();
    if (!m_hSheet) return 1;
    SetWindowTextA(m_hSheet, "データベースの設定");
    MeasureScale();
    return fits;
}

// The page area Windows built from the templates at the read scale, against
// the area the pages need: while the two agree within the band the scale
// holds; otherwise the corrected scale builds the next sheet at the size its
// pages need from the start. The area, not the whole client, is what the
// scale changes.
void PROP_DATABASE::MeasureScale()
{
    double factorX = g_dSheetRateX, factorY = g_dSheetRateY, rateX = 1.0, rateY = 1.0;
    const int holds = CheckSheetScale(m_BuiltPages.cx, m_BuiltPages.cy, m_FittedPages.cx, m_FittedPages.cy, &factorX,
                                      &factorY, &rateX, &rateY);
    WriteReport("DB Sheet Rate = (%lf,%lf)", rateX, rateY);
    // A factor no sheet needs is not kept: the start-up would not take it.
    if (!holds) StoreScale(UsableSheetRate(factorX), UsableSheetRate(factorY));
}

// The sheet already shown keeps its size; the next one is made with these
// factors, here and after the next start.
void PROP_DATABASE::StoreScale(double factorX, double factorY)
{
    g_dSheetRateX = factorX;
    g_dSheetRateY = factorY;
    cPropSheetSize& size = g_PropSheetSize;
    GetOSName(nullptr, &size.m_nOsMajor, &size.m_nOsMinor);
    LOGFONTA font = {};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0);
    size.m_FontName = font.lfFaceName;
    size.m_nFontWidth = font.lfWidth;
    size.m_nFontHeight = font.lfHeight;
    size.m_dRateX = factorX;
    size.m_dRateY = factorY;
    size.Save(SHEET_SIZE_FILE_PATH);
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

    return SaveDatabaseFiles();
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
}
