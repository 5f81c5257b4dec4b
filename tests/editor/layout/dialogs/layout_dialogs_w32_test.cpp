// Every dialog of the editor as the editor fills it: each one opened the way
// an author opens it, from the main dialog over the template project, with
// its own code having filled its combo boxes and set its texts, and then
// measured for fields not shown whole. A dialog that needs a record to edit
// gets the smallest one: a new action of its kind, a new placed enemy, a
// new world event. The table of openings names every template of the
// editor that is not a page (the sheets' pages are measured as the sheets
// show them), so a new dialog cannot go unmeasured.
#include "tests/editor/EditorFixture.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/layout/FieldChecks.h"

#include <functional>
#include <set>

#include "editor/BattleModeDlg.h"
#include "editor/DlgTestPlay.h"
#include "editor/EditorHooks.h"
#include "editor/EditorImages.h"
#include "editor/SelectGraphic.h"
#include "editor/database/DlgBattleAI.h"
#include "editor/database/DlgBattleAICond.h"
#include "editor/database/DlgCateg.h"
#include "editor/database/DlgDbAnimFrame.h"
#include "editor/database/DlgElem.h"
#include "editor/database/DlgInfl.h"
#include "editor/database/DlgLearnSkill.h"
#include "editor/database/DlgOrgSlot.h"
#include "editor/database/DlgSense.h"
#include "editor/database/DlgSlot.h"
#include "editor/database/DlgText.h"
#include "editor/database/PropDatabase.h"
#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/DlgEventAct.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/events/DlgEventActPlt.h"
#include "editor/events/DlgEventSet.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/EventActIds.h"
#include "editor/resources/EventIds.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/MapEditorIds.h"
#include "editor/resources/TestPlayIds.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/stage/DlgEndCond.h"
#include "editor/stage/DlgEnemySet.h"
#include "editor/stage/DlgGroupPos.h"
#include "editor/stage/DlgGroupPosSet.h"
#include "editor/stage/DlgMoveAI.h"
#include "editor/stage/DlgMoveAITemplate.h"
#include "editor/stage/DlgStage.h"
#include "editor/worldmap/DlgWorldChip.h"
#include "editor/worldmap/DlgWorldEvent.h"
#include "editor/worldmap/DlgWorldMap.h"
#include "editor/worldmap/DlgWorldMapSet.h"
#include "editor/worldmap/DlgWorldEventSet.h"
#include "model/EventActInfo.h"
// The database's ids and the stage's both name an enemy list: here it is
// the stage's, the enemy palette's.
#undef IDC_ENEMY_LIST
#include "editor/resources/StageIds.h"

namespace t_editor_layout_dialogs_layout_dialogs_w32_test {

using namespace layout_checks;

// How the editor opens one dialog: from the window of the dialog it opens
// from (the main dialog for those the main dialog opens), the author's step
// that opens it, and its window once it is up. A modal one runs inside its
// step; a modeless one is up when the step returns, and closes again with
// its close step, if it has one.
struct Opening {
    int id;
    int from;
    bool modal;
    std::function<void(HWND from)> open;
    std::function<HWND()> find;
    std::function<void(HWND)> close;
};

// ---- the author's steps ----

void Send(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

void MenuCommand(HWND window, unsigned short id)
{
    SendMessageA(window, WM_COMMAND, id, 0);
    PumpMessages();
}

// Only this row selected, as a click makes it, and the dialog told.
void SelectRow(HWND dialog, int id, int row)
{
    HWND list = GetDlgItem(dialog, id);
    if (row < 0) row = (int)SendMessageA(list, LB_GETCOUNT, 0, 0) - 1;
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, row);
    SendMessageA(list, LB_SETCARETINDEX, row, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), (LPARAM)list);
}

void Choose(HWND dialog, int id, int row)
{
    HWND combo = GetDlgItem(dialog, id);
    SendMessageA(combo, CB_SETCURSEL, row, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
}

// A button on a row of a list of the dialog (-1: its trailing row).
std::function<void(HWND)> OnRow(int list, int row, int button)
{
    return [=](HWND dialog) {
        SelectRow(dialog, list, row);
        Send(dialog, button);
    };
}

std::function<void(HWND)> Press(int button)
{
    return [=](HWND dialog) { Send(dialog, button); };
}

std::function<void(HWND)> Menu(unsigned short id)
{
    return [=](HWND window) { MenuCommand(window, id); };
}

// The live object's window of a dialog class.
template <class D> HWND Live()
{
    DLG_BASE<D>* dlg = DLG_BASE<D>::s_lpInstance;
    return dlg && dlg->m_bInitialized ? dlg->m_hWnd : nullptr;
}

// The same once the live object is of the template: all the action dialogs
// share one.
template <class D> std::function<HWND()> LiveOf(int id)
{
    return [id]() -> HWND {
        DLG_BASE<D>* dlg = DLG_BASE<D>::s_lpInstance;
        return dlg && dlg->m_nCreateId == id ? Live<D>() : nullptr;
    };
}

HWND Window(DLG_CLASS* dialog) { return dialog ? dialog->m_hWnd : nullptr; }

DLG_MAIN* Main() { return g_lpDlgMain; }

// The sheet's page of the template, made current (the sheet opened first).
void ShowPage(int id)
{
    if (!Main()->m_lpDatabaseSheet) MenuCommand(Main()->m_hWnd, ID_DATABASE);
    PROP_DATABASE* sheet = Main()->m_lpDatabaseSheet;
    if (!sheet) return;
    for (int tab = 0; tab < sheet->m_Pages.Count(); ++tab)
        if (sheet->m_Pages[(size_t)tab]->m_nCreateId == id) SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, tab, 0);
    PumpMessages();
}

HWND CurrentPage()
{
    PROP_DATABASE* sheet = Main()->m_lpDatabaseSheet;
    return sheet ? (HWND)SendMessageA(sheet->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) : nullptr;
}

Opening Page(int id)
{
    return {id, IDD_MAIN, false, [id](HWND) { ShowPage(id); }, CurrentPage, nullptr};
}

// The event at the cell of the stage (or of the world map) under the
// cursor, as its popup menu names it.
void PlaceCursor(int x, int y)
{
    g_MapCursor.m_lpTop->nX = x;
    g_MapCursor.m_lpTop->nY = y;
}

const int kEventX = 3, kEventY = 4;

// A new action of the kind on the action list's trailing row: the chooser
// comes up, and its kind's button runs the kind's dialog.
void InsertAction(HWND editor, int kind);

HWND g_hBattleMode = nullptr;

std::vector<Opening> Openings()
{
    std::vector<Opening> table = {
        {IDD_MAIN, 0, false, nullptr, [] { return Window(Main()); }, nullptr},
        {IDD_CHIP, IDD_MAIN, false, Menu(ID_PALETTE_CHIP), [] { return Window(Main()->m_lpChipDlg); }, nullptr},
        {IDD_ENEMY, IDD_MAIN, false, Menu(ID_PALETTE_ENEMY), [] { return Window(Main()->m_lpEnemyDlg); }, nullptr},
        {IDD_ENEMY_SET, IDD_ENEMY, true, OnRow(IDC_ENEMY_LIST, -1, IDC_ENEMY_INSERT), Live<DLG_ENEMY_SET>, nullptr},
        {IDD_MOVEAI, IDD_ENEMY_SET, true, Press(IDC_ESET_INSERT), Live<DLG_MOVEAI>, nullptr},
        {IDD_MOVEAITEMPLATE, IDD_ENEMY_SET, true, Press(IDC_ESET_SAVE_NEW), Live<DLG_MOVEAITEMPLATE>, nullptr},
        {IDD_INPUT, IDD_ENEMY, true, Press(IDC_ENEMY_COUNT), Live<DLG_INPUT>, nullptr},
        {IDD_EVENT, IDD_MAIN, false, Menu(ID_PALETTE_EVENT), [] { return Window(Main()->m_lpEventDlg); }, nullptr},
        {IDD_STAGE, IDD_MAIN, true, Menu(ID_STAGE_SETTINGS), Live<DLG_STAGE>, nullptr},
        {IDD_ENDCOND, IDD_STAGE, true, Press(IDC_STG_WIN_INSERT), Live<DLG_ENDCOND>, nullptr},
        {IDD_GROUPPOS, IDD_MAIN, true, Menu(ID_GROUP_POS), Live<DLG_GROUPPOS>, nullptr},
        {IDD_GROUPPOS_SET, IDD_GROUPPOS, true, OnRow(IDC_GPOS_LIST, 0, IDC_GPOS_EDIT), Live<DLG_GROUPPOS_SET>,
         nullptr},
        {IDD_TESTPLAY, IDD_MAIN, true, Menu(ID_TESTPLAY_SETTINGS), Live<DLG_TESTPLAY>, nullptr},
        // Asked once, at the first start; its own procedure fills it.
        {IDD_BATTLEMODE, IDD_MAIN, false,
         [](HWND main) {
             g_hBattleMode = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_BATTLEMODE), main,
                                                BattleModeDlgProc, 0);
             ShowWindow(g_hBattleMode, SW_SHOWNA);
         },
         [] { return g_hBattleMode; }, [](HWND dialog) { DestroyWindow(dialog); }},
        {IDD_EVENT_SET, IDD_MAIN, true,
         [](HWND main) {
             PlaceCursor(kEventX, kEventY);
             Main()->PrepareEventPopup();
             MenuCommand(main, ID_EVENT_EDIT);
         },
         Live<DLG_EVENT_SET>, nullptr},
        {IDD_EVENTACT, IDD_EVENT_SET, true, OnRow(IDC_ESET_ACTIONS, -1, IDC_ESET_ACT_INSERT), Live<DLG_EVENTACT>,
         nullptr},
        {IDD_EVENTACTPLT, IDD_EVENT_SET, true, Menu(ID_MENU_ACTPLT_SORT), Live<DLG_EVENTACTPLT>, nullptr},
        // The new name of the first common variable.
        {IDD_INPUT_STR, IDD_EVENT_SET, true,
         [](HWND editor) {
             Choose(editor, IDC_ESET_GVAL, 1);
             Send(editor, IDC_ESET_GVAL_RENAME);
         },
         Live<DLG_INPUT_STR>, nullptr},
        {IDD_WORLDMAP, IDD_MAIN, false, Menu(ID_WORLDMAP), [] { return Window(CurrentWorldMap()); },
         Menu(ID_WM_EXIT)},
        {IDD_WORLDCHIP, IDD_WORLDMAP, false, Menu(ID_WM_PALETTE_CHIP),
         [] { return Window(CurrentWorldMap()->m_lpChipDlg); }, nullptr},
        {IDD_WORLDEVENT, IDD_WORLDMAP, false, Menu(ID_WM_PALETTE_EVENT),
         [] { return Window(CurrentWorldMap()->m_lpEventDlg); }, nullptr},
        {IDD_WORLDMAP_SET, IDD_WORLDMAP, true, Menu(ID_WM_SETTINGS), Live<DLG_WORLDMAP_SET>, nullptr},
        {IDD_WORLDEVENT_SET, IDD_WORLDMAP, true,
         [](HWND map) {
             PlaceCursor(1, 1);
             CurrentWorldMap()->PrepareEventPopup();
             MenuCommand(map, ID_WM_EVENT_NEW);
         },
         Live<DLG_WORLDEVENT_SET>, nullptr},
        // The sheet stays open once it is: its pages come last.
        Page(IDD_DBCLASS),
        {IDD_SENSE, IDD_DBCLASS, true, OnRow(IDC_CLASS_SENSE_LIST, 0, IDC_CLASS_SENSE_EDIT), Live<DLG_SENSE>,
         nullptr},
        {IDD_ORGSLOT, IDD_DBCLASS, true, OnRow(IDC_CLASS_SLOT_LIST, 0, IDC_CLASS_SLOT_EDIT), Live<DLG_ORGSLOT>,
         nullptr},
        {IDD_SLOT, IDD_ORGSLOT, true,
         [](HWND own) {
             Send(own, IDC_ORGSLOT_NEW);
             OnRow(IDC_ORGSLOT_LIST, 0, IDC_ORGSLOT_EDIT)(own);
         },
         Live<DLG_SLOT>, nullptr},
        {IDD_SELECTGRAPHIC, IDD_DBCLASS, true, Press(IDC_CLASS_GRAPHIC_PICK), Live<DLG_SELECTGRAPHIC>, nullptr},
        Page(IDD_DBFRIEND),
        {IDD_LEARNSKILL, IDD_DBFRIEND, true, Press(IDC_FRIEND_LEARN_INSERT), Live<DLG_LEARNSKILL>, nullptr},
        Page(IDD_DBENEMY),
        {IDD_BATTLEAI, IDD_DBENEMY, true, Press(IDC_ENEMY_AI_INSERT), Live<DLG_BATTLEAI>, nullptr},
        {IDD_BATTLEAI_COND, IDD_BATTLEAI, true, Press(IDC_BAI_COND_INSERT), Live<DLG_BATTLEAI_COND>, nullptr},
        Page(IDD_DBSKILLLIST),
        {IDD_CATEG, IDD_DBSKILLLIST, true, OnRow(IDC_SKL_CATEG_LIST, 0, IDC_SKL_CATEG_EDIT), Live<DLG_CATEG>,
         nullptr},
        Page(IDD_DBCOMPATITYPE),
        {IDD_INFL, IDD_DBCOMPATITYPE, true, Press(IDC_COMPAT_INFL_INSERT), Live<DLG_INFL>, nullptr},
        Page(IDD_DB_HELP),
        {IDD_TEXT, IDD_DB_HELP, true, Press(IDC_HELP_TEXT_INSERT), Live<DLG_TEXT>, nullptr},
        Page(IDD_DB_CHARAANIM),
        {IDD_DB_CHARAANIM_ANIM, IDD_DB_CHARAANIM, true, Press(IDC_ANIM_INSERT), Live<DLG_DB_CHARAANIM_ANIM>,
         nullptr},
        Page(IDD_DB_EFFECTANIM),
        {IDD_DB_EFFECTANIM_ANIM, IDD_DB_EFFECTANIM, true, Press(IDC_ANIM_INSERT), Live<DLG_DB_EFFECTANIM_ANIM>,
         nullptr},
        Page(IDD_DBSYSTEM_4),
        {IDD_ELEM, IDD_DBSYSTEM_4, true, OnRow(IDC_SYS4_ELEM_LIST, 0, IDC_SYS4_ELEM_EDIT), Live<DLG_ELEM>, nullptr},
    };
    // Every kind of action that has a dialog, on a new action of the kind.
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) {
        const int id = EventActDialogId(kind);
        if (!id) continue;
        table.push_back({id, IDD_EVENT_SET, true, [kind](HWND editor) { InsertAction(editor, kind); },
                         LiveOf<DLG_EACT_BASE>(id), nullptr});
    }
    return table;
}

// ---- a modal dialog played from a timer inside its loop ----

struct cWhileUp {
    UINT_PTR timer = 0;
    std::function<HWND()> find;
    std::function<void(HWND)> inside;
    int ticks = 0;
    bool met = false;
};

// The dialogs waited for, the innermost last.
std::vector<cWhileUp*> g_Waits;

// A dialog that never comes up ends the loop that waits for it (the
// active window closes), so that a test fails instead of hanging.
const int kMaxTicks = 200;

void CALLBACK PlayWhileUp(HWND, UINT, UINT_PTR id, DWORD)
{
    for (cWhileUp* wait : g_Waits) {
        if (wait->timer != id) continue;
        HWND dialog = wait->find();
        if (!dialog || !IsWindowVisible(dialog)) {
            if (++wait->ticks > kMaxTicks) {
                KillTimer(nullptr, id);
                PostMessageA(GetActiveWindow(), WM_CLOSE, 0, 0);
            }
            return;
        }
        KillTimer(nullptr, id);
        wait->met = true;
        wait->inside(dialog);
        // The close box: every modal dialog of the editor ends with it as
        // with Cancel.
        SendMessageA(dialog, WM_CLOSE, 0, 0);
        return;
    }
}

// Runs open, which runs a modal dialog; once find shows it, inside runs in
// its loop and then the dialog is closed. Whether it came up.
bool WhileUp(std::function<HWND()> find, std::function<void(HWND)> inside, std::function<void()> open)
{
    cWhileUp wait;
    wait.find = find;
    wait.inside = inside;
    g_Waits.push_back(&wait);
    wait.timer = SetTimer(nullptr, 0, 50, PlayWhileUp);
    open();
    KillTimer(nullptr, wait.timer);
    g_Waits.pop_back();
    return wait.met;
}

void InsertAction(HWND editor, int kind)
{
    WhileUp(Live<DLG_EVENTACT>, [kind](HWND chooser) { Send(chooser, IDC_EVENTACT_BUTTON_BASE + kind); },
            [editor] { OnRow(IDC_ESET_ACTIONS, -1, IDC_ESET_ACT_INSERT)(editor); });
}

class LayoutDialogs : public EditorProject {
protected:
    RECT saved = {};
    const RECT work = {0, 0, 1366, 728};
    std::vector<Opening> table;
    std::set<int> measured;

    void SetUp() override
    {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved, 0);
        RECT area = work;
        SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, 0);
        EditorProject::SetUp();
        if (HasFatalFailure()) return;
        // With the pictures, as the editor loads the project at its start:
        // some lists are the pictures' cells.
        ASSERT_TRUE(LoadDatabase(LoadEditorImages));
        CreateDirectoryA("e_data", nullptr);
        InstallEditorHooks();
        for (cWndPosInfo& pos : g_EditConfig.m_WndPos) pos.m_bValid = 0;
        // The smallest event to edit: one page, no actions.
        cEvent event;
        event.m_sName = "箱";
        event.m_Pages.Resize(1);
        g_Stage.PutEvent(&event, kEventX, kEventY);
        OpenStage();
        table = Openings();
    }
    void TearDown() override
    {
        EditorProject::TearDown();
        SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved, 0);
    }

    void Measure(HWND dialog, int id)
    {
        const std::string what = "dialog " + std::to_string(id);
        ASSERT_TRUE(dialog && IsWindowVisible(dialog)) << what;
        measured.insert(id);
        ExpectInside(ScreenRect(dialog), work, what);
        ExpectControlsInside(dialog, ClientOnScreen(dialog), what);
        ExpectFieldsWhole(dialog, what);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowShot(dialog, ("dialog_" + std::to_string(id)).c_str());
    }

    // The dialog opened from its own, measured (but a page, which only
    // leads to its dialogs), and the dialogs it opens in turn.
    void OpenAndMeasure(const Opening& opening, HWND from)
    {
        const auto inside = [&](HWND window) {
            if (!IsPageTemplate(opening.id)) Measure(window, opening.id);
            for (const Opening& next : table)
                if (next.from == opening.id) OpenAndMeasure(next, window);
        };
        if (opening.modal) {
            EXPECT_TRUE(WhileUp(opening.find, inside, [&] { opening.open(from); }))
                << "dialog " << opening.id << " did not come up";
            return;
        }
        if (opening.open) opening.open(from);
        PumpMessages();
        HWND window = opening.find();
        ASSERT_TRUE(window != nullptr) << "dialog " << opening.id << " did not come up";
        inside(window);
        if (opening.close) opening.close(window);
        PumpMessages();
    }
};

TEST_F(LayoutDialogs, EveryDialogAsTheEditorFillsItShowsEachFieldWhole)
{
    for (const Opening& opening : table)
        if (!opening.from) OpenAndMeasure(opening, nullptr);
    for (const Opening& opening : table)
        EXPECT_TRUE(IsPageTemplate(opening.id) || measured.count(opening.id)) << "dialog " << opening.id;
}

// A template of the editor is a page or has its one opening: a new dialog
// cannot slip past unmeasured.
TEST(LayoutDialogTable, EveryTemplateIsAPageOrOpensAsTheEditorOpensIt)
{
    const std::vector<int> templates = EditorTemplates();
    ASSERT_GT(templates.size(), 80u);
    std::set<int> listed;
    for (const Opening& opening : Openings()) EXPECT_TRUE(listed.insert(opening.id).second) << "twice: " << opening.id;
    for (int id : templates)
        EXPECT_TRUE(IsPageTemplate(id) || listed.count(id)) << "dialog " << id << " has no opening";
}

}  // namespace t_editor_layout_dialogs_layout_dialogs_w32_test
