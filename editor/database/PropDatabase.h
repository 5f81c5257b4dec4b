// The database sheet: one modeless property sheet of 26 pages in which the
// author edits the whole database. OK and Apply write every database file;
// the sheet sizes itself to what its pages need on every opening, and
// remembers the scale at which Windows builds it at that size from the start
// in "e_data\SheetSize.dat".
//
// What the main dialog does with it:
//   - its database command calls OpenDatabaseSheet with the address of the
//     pointer through which it holds the sheet and the handler it runs once
//     the sheet has closed (the sheet itself hides and holds the other
//     windows while it is open, and gives them back before it goes);
//   - its idle step calls OnIdle(1) on the held sheet while there is one, and
//     paces itself to 20 ticks a second while IsAnimPageCurrent is true;
//   - the window registry deletes a closed sheet through the held pointer,
//     which becomes null.
#pragma once

#include "editor/database/DlgDbAnim.h"
#include "editor/database/DlgDbArena.h"
#include "editor/database/DlgDbBack.h"
#include "editor/database/DlgDbBgm.h"
#include "editor/database/DlgDbClass.h"
#include "editor/database/DlgDbCompatiType.h"
#include "editor/database/DlgDbEnemy.h"
#include "editor/database/DlgDbFriend.h"
#include "editor/database/DlgDbHelp.h"
#include "editor/database/DlgDbLand.h"
#include "editor/database/DlgDbPicture.h"
#include "editor/database/DlgDbPtVal.h"
#include "editor/database/DlgDbSkillList.h"
#include "editor/database/DlgDbSound.h"
#include "editor/database/DlgDbSystem.h"
#include "editor/database/DlgDbSystem10.h"
#include "editor/database/DlgDbSystem2.h"
#include "editor/database/DlgDbSystem3.h"
#include "editor/database/DlgDbSystem4.h"
#include "editor/database/DlgDbSystem5.h"
#include "editor/database/DlgDbSystem6.h"
#include "editor/database/DlgDbSystem7.h"
#include "editor/database/DlgDbSystem8.h"
#include "editor/database/DlgDbSystem9.h"
#include "editor/database/DlgDbWorldChip.h"
#include "editor/framework/PropSheet.h"

class PROP_DATABASE;

// Where the main dialog holds the open sheet, and its handler for a closed
// sheet. The pages' sub-dialogs find their page through the held sheet.
struct cDatabaseSheetHost {
    PROP_DATABASE** lppSheet = nullptr;
    void (*lpfnOnClosed)() = nullptr;
};
extern cDatabaseSheetHost g_DatabaseSheetHost;

class PROP_DATABASE : public PROP_CLASS {
public:
    DLG_DBCLASS* m_lpClass = nullptr;
    DLG_DBFRIEND* m_lpFriend = nullptr;
    DLG_DBENEMY* m_lpEnemy = nullptr;
    DLG_DBARENA* m_lpArena = nullptr;
    DLG_DBSKILLLIST* m_lpSkillList = nullptr;
    DLG_DBCOMPATITYPE* m_lpCompatiType = nullptr;
    DLG_DBLAND* m_lpLand = nullptr;
    DLG_DB_PTVAL* m_lpPtVal = nullptr;
    DLG_DB_CHARAANIM* m_lpCharaAnim = nullptr;
    DLG_DB_EFFECTANIM* m_lpEffectAnim = nullptr;
    DLG_DB_PICTURE* m_lpPicture = nullptr;
    DLG_DB_BACK* m_lpBack = nullptr;
    DLG_DB_SOUND* m_lpSound = nullptr;
    DLG_DB_BGM* m_lpBgm = nullptr;
    DLG_DB_HELP* m_lpHelp = nullptr;
    DLG_DBWORLDCHIP* m_lpWorldChip = nullptr;
    DLG_DBSYSTEM* m_lpSystem = nullptr;
    DLG_DBSYSTEM_2* m_lpSystem2 = nullptr;
    DLG_DBSYSTEM_3* m_lpSystem3 = nullptr;
    DLG_DBSYSTEM_4* m_lpSystem4 = nullptr;
    DLG_DBSYSTEM_5* m_lpSystem5 = nullptr;
    DLG_DBSYSTEM_6* m_lpSystem6 = nullptr;
    DLG_DBSYSTEM_7* m_lpSystem7 = nullptr;
    DLG_DBSYSTEM_8* m_lpSystem8 = nullptr;
    DLG_DBSYSTEM_9* m_lpSystem9 = nullptr;
    DLG_DBSYSTEM_10* m_lpSystem10 = nullptr;

    // Registers the sheet in the window registry under the host's pointer.
    PROP_DATABASE(int modeless, DLG_CLASS* owner, cWindowList* windowList);
    ~PROP_DATABASE() override;

    // Makes the pages and shows the sheet, sized to what its pages need and
    // inside the work area, and measures the scale it was built at (stored
    // when it leaves the band). 0 when the sheet does not fit the work area
    // even with its pages' smallest font; 1 otherwise (a sheet that could
    // not be made has been reported).
    int Create();
    // Every page's edits into the project, then every database file. The
    // result is the world map's save.
    int Save();
    void OnIdle(int advance);
    // The character or effect animation page is shown: its preview runs.
    int IsAnimPageCurrent();

private:
    template <class F> int ForEachPage(F f);
    int MakePages();
    void MeasureScale();
    void StoreScale(double factorX, double factorY);
};

// The main dialog's database command: deletes a sheet still held in
// *holder and opens a new one there, which hides and disables the
// registered windows while it is open. A sheet that could not be made has
// given them back and is let go again.
void OpenDatabaseSheet(PROP_DATABASE** holder, DLG_CLASS* mainDlg, cWindowList* windows, void (*onClosed)());
