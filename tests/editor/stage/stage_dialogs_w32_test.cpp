// The stage dialogs opened from the main dialog on the template project with
// a fixture of enemies, skill groups, position groups and music, driven by
// messages while a timer plays the user inside their modal loops: the enemy
// palette's commands and their undo points, the placed-enemy dialog with
// its templates and clipboard, the movement-AI entry, the position groups
// and their cell editor, and the stage settings with their condition lines.
#include "tests/editor/EditorFixture.h"
#include "tests/editor/ModalSteps.h"
#include "tests/editor/WindowShot.h"

#include <commctrl.h>

#include <algorithm>
#include <filesystem>

#include "common/BgmPlay.h"
#include "common/Platform.h"
#include "editor/EditorImages.h"
#include "editor/framework/CtrlListPreview.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgEndCond.h"
#include "editor/stage/DlgEnemy.h"
#include "editor/stage/DlgEnemySet.h"
#include "editor/stage/DlgGroupPos.h"
#include "editor/stage/DlgGroupPosSet.h"
#include "editor/stage/DlgMoveAI.h"
#include "editor/stage/DlgMoveAITemplate.h"
#include "editor/stage/DlgStage.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/GValInfo.h"
#include "model/Land.h"
#include "model/MoveAI.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "tests/TestFiles.h"
#include "tests/common/MusicW32Fixtures.h"

namespace t_editor_stage_stage_dialogs_w32_test {

// Scripts the stage editor's dialogs end to end on a project that SetUp builds in globals. Each
// test opens a dialog through a main-window command or an enemy-palette command. A Player then
// acts inside the modal loop, as a list of steps that each pair a window finder with an action.
// Steps meant for a parent dialog use a finder that returns null while the nested dialog's
// instance pointer is still set. Message boxes are answered in order from BoxAnswers, which also
// records their text and caption. After the command returns, the checks read g_Stage,
// g_StageEditState's undo history, the template file and the recorded boxes.
int g_nTestPlays = 0;
// Installed as the test-play hook in SetUp, so pressing F5 on the palette only raises
// g_nTestPlays, which SetUp resets to 0 for each test; the main dialog pointer is ignored.
int CountTestPlay(DLG_MAIN*)
{
    ++g_nTestPlays;
    return 1;
}

// Only action and target are set; every other field keeps its default-constructed value.
cMoveAI Entry(int action, int target = 0)
{
    cMoveAI entry;
    entry.m_nAction = action;
    entry.m_nTarget = target;
    return entry;
}

// The entries' actions alternate with i % 2, so entries = 3 gives actions 0, 1, 0. The fixture
// gives the first placed enemy one entry, of action 0.
cPutEnemy Placed(int enemy, int x, int y, int entries = 0)
{
    cPutEnemy placed;
    placed.m_nEnemy = enemy;
    placed.m_nX = x;
    placed.m_nY = y;
    for (int i = 0; i < entries; ++i) placed.m_MoveAI.push_back(Entry(i % 2));
    return placed;
}

void Send(HWND dialog, int id)
{
    // Sent rather than posted, so the dialog has fully handled the click, including any box it
    // raises, before Send returns to the step.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

void SetCheck(HWND dialog, int id, bool on)
{
    // The check state is changed before the notification, so the dialog's handler already reads
    // the new state when it updates its enables.
    SendDlgItemMessageA(dialog, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    Send(dialog, id);
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// If the control is missing, SendDlgItemMessageA returns 0, so the count reads as 0 rows.
int RowCount(HWND dialog, int id) { return (int)SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0); }

std::string RowText(HWND dialog, int id, int row)
{
    // The buffer starts empty, so an index past the last row, which LB_GETTEXT refuses, comes back
    // as an empty string.
    char text[256] = "";
    SendDlgItemMessageA(dialog, id, LB_GETTEXT, row, (LPARAM)text);
    return text;
}

// Only this row selected, as a click makes it, and the dialog told.
void SelectRow(HWND dialog, int id, int row)
{
    HWND list = GetDlgItem(dialog, id);
    // Index -1 applies the change to every item, so any earlier multi-row selection is cleared
    // first.
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, row);
    // Moving the caret as well lets code that reads the focused row see the same row as the
    // selection.
    SendMessageA(list, LB_SETCARETINDEX, row, 0);
    // A list box sends no LBN_SELCHANGE for selection changes made by messages, so the
    // notification is sent by hand.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), (LPARAM)list);
}

void Shot(HWND window, const char* name)
{
    // Forces a synchronous repaint of the window and all its children, so the capture shows the
    // effect of the last messages rather than an older frame.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowShot(window, name);
}

// Returns an empty string when fewer than k + 1 boxes were recorded, so a missing box fails as a
// text mismatch instead of an out-of-range read.
std::string ShownText(size_t k) { return k < BoxAnswers::Shown().size() ? BoxAnswers::Shown()[k].text : ""; }

// Fixture for every test below. It adds the stage fixture, the counted test-play hook and helpers
// for the enemy palette and its undo history on top of EditorProject.
class StageDialogs : public EditorProject {
protected:
    void SetUp() override
    {
        EditorProject::SetUp();
        // If the base fixture failed, the project is not open, so nothing below may run.
        if (HasFatalFailure()) return;
        InstallStageHooks();
        // Test plays go to the counter for the whole test, so the F5 check counts exactly the
        // plays requested here.
        g_MainHooks.lpfnStartTestPlay = CountTestPlay;
        g_nTestPlays = 0;
        g_EditConfig.m_WndPos[WNDPOS_ENEMY].m_bValid = 0;
        // The stage data must exist before OpenStage, so the opened stage and its dialogs show
        // this fixture.
        MakeProject();
        OpenStage();
        // An empty queue also empties the recorded boxes, which is why a test can call Set({})
        // again midway and read ShownText(0) as the first new box.
        BoxAnswers::Set({});
    }

    // Two enemies; a skill group with heal skills 1 and 3 and one without;
    // two music entries; the stage with two groups and two placed enemies.
    void MakeProject()
    {
        // Index 0 stays unnamed in each list. Placed enemies refer to enemies 1 and 2, which have
        // levels 3 and 5; these show in the palette rows as LV3 and LV5.
        g_EnemyList.Resize(3);
        g_EnemyList[1].m_strName = "スライム";
        g_EnemyList[1].m_nLevel = 3;
        g_EnemyList[2].m_strName = "ゴブリン";
        g_EnemyList[2].m_nLevel = 5;
        g_SkillGroupList.Resize(2);
        g_SkillGroupList[0].m_strName = "魔法";
        g_SkillGroupList[1].m_strName = "剣技";
        // Each row gives group, kind and name. Group 0 holds kinds 2, 2, 1, 2, and group 1 holds
        // only kind 0.
        const struct {
            int group, kind;
            const char* name;
        } skills[] = {{0, 2, "-"}, {0, 2, "ヒール"}, {0, 1, "ファイア"}, {0, 2, "キュア"}, {1, 0, "-"}, {1, 0, "斬る"}};
        // Lists are cleared first so each group holds exactly its rows from the table, whatever
        // Resize left in them.
        for (auto& list : g_SkillGroupList) list.m_SkillList.clear();
        for (const auto& s : skills) {
            VECTOR_CLASS<cSkill>& list = g_SkillGroupList[(size_t)s.group].m_SkillList;
            cSkill skill;
            skill.m_nKind = s.kind;
            skill.m_strName = s.name;
            // Numbers restart in each group: group 0 gets 0 to 3 and group 1 gets 0 and 1.
            skill.m_nNo = list.Count();
            list.push_back(skill);
        }
        g_Database.m_BgmList.Resize(3);
        g_Database.m_BgmList[1].m_sName = "戦闘";
        g_Database.m_BgmList[2].m_sName = "ボス";
        g_LandList.Resize(3);
        g_MoveAITemplates.clear();
        g_StageEditState.m_MoveAIClipboard.clear();
        g_StageEditState.m_nPaletteRow = 0;
        // After Init, groups are index 0 plus two named ones. Only group 2 gets cells (five of
        // them); group 1 has none.
        g_Stage.Init();
        g_Stage.m_GroupPos.Resize(3);
        g_Stage.m_GroupPos[1].m_sName = "北";
        g_Stage.m_GroupPos[2].m_sName = "南";
        g_Stage.m_GroupPos[2].m_Cells.Resize(5);
        g_Stage.m_PutEnemy.clear();
        // Placed enemy 0 is enemy 1 at (1,1) with one entry; placed enemy 1 is enemy 2 at (2,3)
        // with none.
        g_Stage.m_PutEnemy.push_back(Placed(1, 1, 1, 1));
        g_Stage.m_PutEnemy.push_back(Placed(2, 2, 3));
    }

    // The main dialog's enemy window, which stays null until the palette command has opened it.
    DLG_ENEMY* Palette() { return static_cast<DLG_ENEMY*>(Main()->m_lpEnemyDlg); }
    HWND OpenPalette()
    {
        Command(ID_PALETTE_ENEMY);
        // Returns null when the command did not create the palette, so tests can stop at once with
        // ASSERT.
        return Palette() ? Palette()->m_hWnd : nullptr;
    }
    // The palette's list shows the stage again with only this row chosen.
    void ResetPalette(const VECTOR_CLASS<cPutEnemy>& enemies, int row)
    {
        g_Stage.m_PutEnemy = enemies;
        // History is cleared along with the list, so each case counts its undo points from zero.
        // The refresh hook then rebuilds the rows from the new list before a row is chosen.
        g_StageEditState.ClearHistory();
        g_MainHooks.lpfnRefreshEnemyPalette(Palette());
        SelectRow(Palette()->m_hWnd, IDC_ENEMY_LIST, row);
    }
    void PaletteCommand(unsigned short id)
    {
        // The bare id acts as the wParam, so the high word is 0, as a menu item would send. A
        // command that opens a dialog returns only after the Player has closed it. PumpMessages
        // then runs anything the command posted.
        SendMessageA(Palette()->m_hWnd, WM_COMMAND, id, 0);
        PumpMessages();
    }
    int UndoPoints() { return g_StageEditState.m_UndoEnemy.Count(); }
    // Calls back(), so it may only be used when UndoPoints() is above zero.
    const VECTOR_CLASS<cPutEnemy>& NewestSnapshot() { return g_StageEditState.m_UndoEnemy.back(); }
};

TEST_F(StageDialogs, PaletteCommandsChangeTheStageWithAnUndoPointBeforeEach)
{
    ASSERT_TRUE(OpenPalette() != nullptr);
    const VECTOR_CLASS<cPutEnemy> two = g_Stage.m_PutEnemy;
    struct Case {
        const char* name;
        unsigned short id;
        // Answering with combo row 2 makes an inserted or edited record refer to enemy 2.
        int answer;  // the placed-enemy dialog's button; 0 when it does not open
        int count, undoPoints, snapshotCount;
        int enemy0;  // enemy of the first placed one afterwards
    } cases[] = {
        {"insert ok", IDC_ENEMY_INSERT, IDC_OK, 3, 1, 3, 2},
        {"insert cancel", ID_ACCEL_INSERT_1, IDC_CANCEL, 2, 0, -1, 1},
        {"edit ok", IDC_ENEMY_EDIT, IDC_OK, 2, 1, 2, 2},
        {"cut", ID_ACCEL_CUT_1, 0, 1, 1, 2, 2},
        {"copy", ID_MENU_COPY_1, 0, 2, 0, -1, 1},
        {"delete", ID_ACCEL_DELETE_1, 0, 1, 1, 2, 2},
    };
    for (const Case& c : cases) {
        ResetPalette(two, 0);
        const int answer = c.answer;
        Player player({{Shown<DLG_ENEMY_SET>, [answer](HWND dialog) {
                            ChooseCombo(dialog, IDC_ESET_ENEMY, 2);
                            Click(dialog, answer);
                        }}});
        // Only dialog-opening cases keep the step, so the Done check at the loop's end does not
        // wait on a dialog that never opens.
        if (!c.answer) ModalSteps().clear();
        PaletteCommand(c.id);
        EXPECT_TRUE(player.Done()) << c.name;
        EXPECT_EQ(c.count, g_Stage.m_PutEnemy.Count()) << c.name;
        EXPECT_EQ(c.undoPoints, UndoPoints()) << c.name;
        // The UndoPoints() guard keeps NewestSnapshot from calling back() on an empty history;
        // copy and cancelled insert add none.
        if (c.snapshotCount >= 0 && UndoPoints()) {
            // The snapshot is the list as it was just before the change; an
            // insertion's already holds the new record.
            EXPECT_EQ(c.snapshotCount, NewestSnapshot().Count()) << c.name;
            // For an insertion, the snapshot's first record is the new blank one with enemy 0.
            // Every other change keeps enemy 1 of the original row 0 there.
            EXPECT_EQ(c.count == 3 ? 0 : 1, NewestSnapshot()[0].m_nEnemy) << c.name;
        }
        EXPECT_EQ(c.enemy0, g_Stage.m_PutEnemy[0].m_nEnemy) << c.name;
    }
    // A new placed enemy waits off the map with no group and no ID.
    ResetPalette(two, 0);
    // OK without touching the combo, so only defaults are stored in the record inserted at row 0.
    Player player({{Shown<DLG_ENEMY_SET>, [](HWND dialog) { Click(dialog, IDC_OK); }}});
    PaletteCommand(IDC_ENEMY_INSERT);
    const cPutEnemy& added = g_Stage.m_PutEnemy[0];
    EXPECT_EQ(-1, added.m_nX);
    EXPECT_EQ(0, added.m_bHasGroup);
    EXPECT_EQ(0, added.m_bHasCharaId);
    // Even an insertion that sets nothing marks the stage as changed.
    EXPECT_EQ(1, g_StageEditState.m_bStageChanged);
}

TEST_F(StageDialogs, PastedEnemiesWaitOffTheMapAndTheCountAsksFrom1To999)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette != nullptr);
    ResetPalette(g_Stage.m_PutEnemy, 1);
    // Copying row 1 (enemy 2 at (2,3)) leaves the stage and the history untouched.
    PaletteCommand(ID_ACCEL_COPY_1);
    EXPECT_EQ(0, UndoPoints());
    SelectRow(palette, IDC_ENEMY_LIST, 0);
    // The paste goes in before row 0, so the copy becomes index 0 with position (-1,-1). The
    // original second record moves to index 2, keeping y = 3.
    PaletteCommand(ID_MENU_PASTE_1);
    ASSERT_EQ(3, g_Stage.m_PutEnemy.Count());
    EXPECT_EQ(2, g_Stage.m_PutEnemy[0].m_nEnemy);
    EXPECT_EQ(-1, g_Stage.m_PutEnemy[0].m_nX);
    EXPECT_EQ(-1, g_Stage.m_PutEnemy[0].m_nY);
    EXPECT_EQ(3, g_Stage.m_PutEnemy[2].m_nY);
    EXPECT_EQ(1, UndoPoints());

    struct Case {
        const char* typed;
        int count;
    } cases[] = {{"5", 5}, {"1500", 999}, {"0", 1}};
    for (const Case& c : cases) {
        const std::string typed = c.typed;
        Player player({{Shown<DLG_INPUT>, [typed](HWND prompt) {
                            SetDlgItemTextA(prompt, IDC_INPUT_EDIT, typed.c_str());
                            Click(prompt, IDC_OK);
                        }}});
        PaletteCommand(IDC_ENEMY_COUNT);
        EXPECT_TRUE(player.Done()) << c.typed;
        EXPECT_EQ(c.count, g_Stage.m_PutEnemy.Count()) << c.typed;
    }
    // One point each; the history keeps the newest three.
    EXPECT_EQ(3, UndoPoints());
}

TEST_F(StageDialogs, PaletteRowsKeysAndCloseBox)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette != nullptr);
    // Two placed enemies plus a trailing row of 64 dashes.
    EXPECT_EQ(3, RowCount(palette, IDC_ENEMY_LIST));
    // A row holds its 1-based number, the group field (a dash when there is none), the position,
    // the enemy's number and name, and its level.
    EXPECT_EQ("1 グ- (1,1) 1-スライム LV3 ", RowText(palette, IDC_ENEMY_LIST, 0));
    EXPECT_EQ("2 グ- (2,3) 2-ゴブリン LV5 ", RowText(palette, IDC_ENEMY_LIST, 1));
    EXPECT_EQ(std::string(64, '-'), RowText(palette, IDC_ENEMY_LIST, 2));
    // The current row is the pen's placed enemy; the trailing row none.
    SelectRow(palette, IDC_ENEMY_LIST, 1);
    // Choosing row 1 makes a 1-wide block whose only cell holds placed index 1; the trailing row
    // gives -1 and width 0.
    EXPECT_EQ(1, g_StageEditState.m_nSelEntry);
    EXPECT_EQ(1, g_StageEditState.m_EnemyBlock[0][0]);
    EXPECT_EQ(1, g_StageEditState.m_nBlockW);
    SelectRow(palette, IDC_ENEMY_LIST, 2);
    EXPECT_EQ(-1, g_StageEditState.m_nSelEntry);
    EXPECT_EQ(0, g_StageEditState.m_nBlockW);
    Shot(palette, "enemy_palette");

    SendMessageA(palette, WM_CLOSE, 0, 0);
    // The close box leaves the palette window in place.
    EXPECT_TRUE(IsWindow(palette));
    SendMessageA(palette, WM_KEYDOWN, VK_F5, 0);
    PumpMessages();
    // F5 on the palette goes to the test-play hook once.
    EXPECT_EQ(1, g_nTestPlays);
    ASSERT_EQ(1, g_StageEditState.m_nPalette);
    SendMessageA(palette, WM_KEYDOWN, VK_SPACE, 0);
    PumpMessages();
    // Space moves m_nPalette on from 1 to 2.
    EXPECT_EQ(2, g_StageEditState.m_nPalette);
}

TEST_F(StageDialogs, SetDialogEnablesAndTemplatesWithoutAChoice)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette != nullptr);
    std::string enables;
    Player player({{Shown<DLG_ENEMY_SET>, [&](HWND dialog) {
                        // Each mark appends one character. Both number fields start disabled;
                        // checking a box enables its field, and unchecking the group box disables
                        // its field again. That gives 00110.
                        enables += Enabled(dialog, IDC_ESET_GROUP_NO) ? '1' : '0';
                        enables += Enabled(dialog, IDC_ESET_CHARAID_NO) ? '1' : '0';
                        SetCheck(dialog, IDC_ESET_GROUP, true);
                        enables += Enabled(dialog, IDC_ESET_GROUP_NO) ? '1' : '0';
                        SetCheck(dialog, IDC_ESET_CHARAID, true);
                        enables += Enabled(dialog, IDC_ESET_CHARAID_NO) ? '1' : '0';
                        SetCheck(dialog, IDC_ESET_GROUP, false);
                        enables += Enabled(dialog, IDC_ESET_GROUP_NO) ? '1' : '0';
                        // With no template chosen, load and overwrite each raise the same box, so
                        // two boxes are expected below.
                        Send(dialog, IDC_ESET_LOAD);
                        Send(dialog, IDC_ESET_OVERWRITE);
                        Shot(dialog, "enemy_set");
                        Click(dialog, IDC_CANCEL);
                    }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ("00110", enables);
    ASSERT_EQ(2u, BoxAnswers::Shown().size());
    for (size_t k = 0; k < 2; ++k) EXPECT_EQ("テンプレートが選択されていません！", ShownText(k));
    // Cancel: the placed enemy is as it was, and no undo point.
    EXPECT_EQ(0, g_Stage.m_PutEnemy[0].m_bHasCharaId);
    EXPECT_EQ(0, UndoPoints());

    // With 999 templates stored, saving a new one only reports the limit, and the arranging dialog
    // is not left open.
    g_MoveAITemplates.Resize(999);
    BoxAnswers::Set({});
    Player full({{Shown<DLG_ENEMY_SET>, [](HWND dialog) {
                      Send(dialog, IDC_ESET_SAVE_NEW);
                      Click(dialog, IDC_CANCEL);
                  }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(full.Done());
    EXPECT_EQ("999個までしか保存できません！", ShownText(0));
    EXPECT_EQ(nullptr, DLG_MOVEAITEMPLATE::s_lpInstance);
}

TEST_F(StageDialogs, TemplatesLoadAskingOnlyOverEntriesAndSaveAtOnce)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette != nullptr);
    cMoveAITemplate saved;
    saved.m_strName = "突撃";
    saved.m_MoveAI.push_back(Entry(1, 7));
    saved.m_MoveAI.push_back(Entry(0, 9));
    g_MoveAITemplates.push_back(saved);
    // Any earlier file is removed, so what the test reads back at the end was written by this
    // test.
    std::remove(MOVEAI_TEMPLATE_FILE_PATH);

    // Row 1 has no entries: loading asks nothing.
    SelectRow(palette, IDC_ENEMY_LIST, 1);
    int rows = 0;
    Player empty({{Shown<DLG_ENEMY_SET>, [&](HWND dialog) {
                       ChooseCombo(dialog, IDC_ESET_TEMPLATE, 0);
                       Send(dialog, IDC_ESET_LOAD);
                       // Two loaded entries plus one trailing row give three rows. OK then stores
                       // both entries on placed enemy 1.
                       rows = RowCount(dialog, IDC_ESET_MOVEAI);
                       Click(dialog, IDC_OK);
                   }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(empty.Done());
    EXPECT_TRUE(BoxAnswers::Shown().empty());
    EXPECT_EQ(3, rows);
    EXPECT_EQ(2, g_Stage.m_PutEnemy[1].m_MoveAI.Count());

    // Row 0 has one: No keeps it, Yes loads; overwrite and a new template
    // write the file at once, whatever the dialog's end.
    SelectRow(palette, IDC_ENEMY_LIST, 0);
    // Three boxes are answered: the first load's question with No, the second load's question with
    // Yes, and the overwrite's question with Yes.
    BoxAnswers::Set({IDNO, IDYES, IDYES});
    std::vector<int> counts;
    Player full({{Shown<DLG_ENEMY_SET>,
                  [&](HWND dialog) {
                      ChooseCombo(dialog, IDC_ESET_TEMPLATE, 0);
                      Send(dialog, IDC_ESET_LOAD);
                      // After No, the one existing entry plus the trailing row give 2. After Yes,
                      // the template's two entries plus the trailing row give 3.
                      counts.push_back(RowCount(dialog, IDC_ESET_MOVEAI));
                      Send(dialog, IDC_ESET_LOAD);
                      counts.push_back(RowCount(dialog, IDC_ESET_MOVEAI));
                      // Deleting leaves one entry, which both the overwrite and the new template
                      // take.
                      Send(dialog, IDC_ESET_DELETE);
                      Send(dialog, IDC_ESET_OVERWRITE);
                      Click(dialog, IDC_ESET_SAVE_NEW);
                  }},
                 {Shown<DLG_MOVEAITEMPLATE>,
                  [&](HWND dialog) {
                      counts.push_back(RowCount(dialog, IDC_MAIT_LIST));
                      SetDlgItemTextA(dialog, IDC_MAIT_NAME, "守備");
                      SetDlgItemTextA(dialog, IDC_MAIT_TEXT, "その場で待つ");
                      // Typing the name updates row 1 of the list while the dialog is still open.
                      counts.push_back(RowText(dialog, IDC_MAIT_LIST, 1) == "2 守備" ? 1 : 0);
                      Shot(dialog, "moveai_template");
                      Click(dialog, IDC_OK);
                  }},
                 {[]() -> HWND { return DLG_MOVEAITEMPLATE::s_lpInstance ? nullptr : Shown<DLG_ENEMY_SET>(); },
                  [&](HWND dialog) {
                      // Two templates are offered once the arranging dialog has closed.
                      counts.push_back((int)SendDlgItemMessageA(dialog, IDC_ESET_TEMPLATE, CB_GETCOUNT, 0, 0));
                      Click(dialog, IDC_CANCEL);
                  }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(full.Done());
    EXPECT_EQ((std::vector<int>{2, 3, 3, 1, 2}), counts);
    ASSERT_EQ(3u, BoxAnswers::Shown().size());
    EXPECT_EQ("現在の設定は破棄されます。\nよろしいですか？\n", ShownText(0));
    EXPECT_EQ("移動AIテンプレートの読込", BoxAnswers::Shown()[0].caption);
    EXPECT_EQ("「突撃」を上書きします。\nよろしいですか？\n", ShownText(2));
    // Cancel restores placed enemy 0's single original entry, though the file already holds both
    // templates.
    EXPECT_EQ(1, g_Stage.m_PutEnemy[0].m_MoveAI.Count());
    VECTOR_CLASS<cMoveAITemplate> file;
    ASSERT_TRUE(VECTOR_CLASS<cMoveAITemplate>::LoadFile(&file, MOVEAI_TEMPLATE_FILE_PATH));
    ASSERT_EQ(2, file.Count());
    EXPECT_EQ(1, file[0].m_MoveAI.Count());
    EXPECT_EQ(std::string("守備"), std::string(file[1].m_strName));
    EXPECT_EQ(std::string("その場で待つ"), std::string(file[1].m_strText));
    EXPECT_EQ(1, file[1].m_MoveAI.Count());
}

// Neither the overwrite button nor the arranging dialog's OK leaves memory
// ahead of a file that cannot be written: what the templates hold for the
// rest of the run is what the next start reads.
TEST_F(StageDialogs, ATemplateFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(OpenPalette() != nullptr);
    g_MoveAITemplates.Resize(1);
    g_MoveAITemplates[0].m_strName = "A";
    // Written once while still writable, so `before` holds a valid file with template A and no
    // entries.
    ASSERT_EQ(1, SaveMoveAITemplates());
    const std::vector<uint8_t> before = ReadAllBytes(MOVEAI_TEMPLATE_FILE_PATH);
    ASSERT_TRUE(SetFileAttributesA(MOVEAI_TEMPLATE_FILE_PATH, FILE_ATTRIBUTE_READONLY));
    // The overwrite, its failure, and the load that discards the entry.
    BoxAnswers::Set({IDYES, IDOK, IDYES});
    std::string kept;
    int loaded = -1;
    Player player({{Shown<DLG_ENEMY_SET>,
                    [&](HWND dialog) {
                        ChooseCombo(dialog, IDC_ESET_TEMPLATE, 0);
                        Send(dialog, IDC_ESET_OVERWRITE);
                        Send(dialog, IDC_ESET_LOAD);
                        loaded = RowCount(dialog, IDC_ESET_MOVEAI);
                        Click(dialog, IDC_ESET_ARRANGE);
                    }},
                   {Shown<DLG_MOVEAITEMPLATE>,
                    [](HWND dialog) {
                        SetDlgItemTextA(dialog, IDC_MAIT_NAME, "B");
                        Click(dialog, IDC_OK);
                    }},
                   // Still there after its OK, over the edit.
                   {Shown<DLG_MOVEAITEMPLATE>,
                    [&](HWND dialog) {
                        // After the failed save, OK leaves the arranging dialog open with the
                        // typed name still in its edit.
                        kept = ItemText(dialog, IDC_MAIT_NAME);
                        Click(dialog, IDC_CANCEL);
                    }},
                   {[]() -> HWND { return DLG_MOVEAITEMPLATE::s_lpInstance ? nullptr : Shown<DLG_ENEMY_SET>(); },
                    [](HWND dialog) { Click(dialog, IDC_CANCEL); }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(player.Done());
    // The read-only flag is cleared before any check, so the file can be written and removed after
    // the test whatever the outcome.
    SetFileAttributesA(MOVEAI_TEMPLATE_FILE_PATH, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ("B", kept);
    ASSERT_EQ(4u, BoxAnswers::Shown().size());
    EXPECT_EQ("data\\MoveAITemplate.dat の保存に失敗しました！", ShownText(1));
    EXPECT_EQ("現在の設定は破棄されます。\nよろしいですか？\n", ShownText(2));
    EXPECT_EQ("data\\MoveAITemplate.dat の保存に失敗しました！", ShownText(3));
    // The template loaded back is the file's, without entries: the trailing
    // row alone.
    EXPECT_EQ(1, loaded);
    EXPECT_EQ(before, ReadAllBytes(MOVEAI_TEMPLATE_FILE_PATH));
    VECTOR_CLASS<cMoveAITemplate> file;
    ASSERT_TRUE(VECTOR_CLASS<cMoveAITemplate>::LoadFile(&file, MOVEAI_TEMPLATE_FILE_PATH));
    ASSERT_EQ(file.Count(), g_MoveAITemplates.Count());
    // Memory and file compare equal record by record, so neither the overwrite nor the rename
    // reached memory.
    EXPECT_TRUE(cSerial::IsEqual(&file[0], &g_MoveAITemplates[0]));
    EXPECT_EQ("A", std::string(g_MoveAITemplates[0].m_strName));
}

TEST_F(StageDialogs, CopiedEntriesPasteIntoAnotherEnemyAfterReopening)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette != nullptr);
    // Placed enemy 0 now has two entries, the second with target 8.
    g_Stage.m_PutEnemy[0].m_MoveAI.push_back(Entry(1, 8));
    auto act = [](unsigned short command, int answer) {
        return [command, answer](HWND dialog) {
            HWND list = GetDlgItem(dialog, IDC_ESET_MOVEAI);
            // Focus goes to the entry list before the command is sent, as it would be for a
            // keyboard user.
            SetFocus(list);
            if (command == ID_ACCEL_COPY_1) {
                SendMessageA(list, LB_SETSEL, TRUE, 0);
                SendMessageA(list, LB_SETSEL, TRUE, 1);
                // Both rows are selected by message, so the selection change is sent by hand as in
                // SelectRow.
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ESET_MOVEAI, LBN_SELCHANGE), (LPARAM)list);
            }
            SendMessageA(dialog, WM_COMMAND, command, 0);
            Click(dialog, answer);
        };
    };
    Player copy({{Shown<DLG_ENEMY_SET>, act(ID_ACCEL_COPY_1, IDC_CANCEL)}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(copy.Done());
    // The clipboard keeps both entries even though the dialog was cancelled.
    EXPECT_EQ(2, g_StageEditState.m_MoveAIClipboard.Count());

    SelectRow(palette, IDC_ENEMY_LIST, 1);
    Player paste({{Shown<DLG_ENEMY_SET>, act(ID_ACCEL_PASTE_1, IDC_OK)}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(paste.Done());
    ASSERT_EQ(2, g_Stage.m_PutEnemy[1].m_MoveAI.Count());
    // The paste keeps the entries' order, so target 8 stays in second place.
    EXPECT_EQ(8, g_Stage.m_PutEnemy[1].m_MoveAI[1].m_nTarget);
}

TEST_F(StageDialogs, MoveAIEnablesSkillsAndRanges)
{
    ASSERT_TRUE(OpenPalette() != nullptr);
    cMoveAI& stored = g_Stage.m_PutEnemy[0].m_MoveAI[0];
    // The condition is off but its status part is on with value 55, to see which of these survive
    // the edit.
    stored.m_bCond = 0;
    stored.m_bCondStatus = 1;
    stored.m_nCondStatusValue = 55;
    // Destinations: group 1 only (group 2 holds five cells).
    std::string enables;
    int destinations = -1;
    std::vector<int> skillRows;
    // Each call appends one character per control, then a bar, so the expected string reads group
    // by group.
    auto mark = [&enables](HWND dialog, std::initializer_list<int> ids) {
        for (int id : ids) enables += Enabled(dialog, id) ? '1' : '0';
        enables += '|';
    };
    Player player({{Shown<DLG_ENEMY_SET>, [](HWND dialog) { Click(dialog, IDC_ESET_EDIT); }},
                   {Shown<DLG_MOVEAI>,
                    [&](HWND dialog) {
                        destinations = (int)SendDlgItemMessageA(dialog, IDC_MAI_DEST, CB_GETCOUNT, 0, 0);
                        // With action 0 and the condition off, all six start disabled.
                        mark(dialog, {IDC_MAI_DEST, IDC_MAI_SKILLGROUP, IDC_MAI_SKILL, IDC_MAI_COND_STATUS,
                                      IDC_MAI_STATUS_VALUE, IDC_MAI_JUDGE});
                        ChooseCombo(dialog, IDC_MAI_TARGET, 10);
                        ChooseCombo(dialog, IDC_MAI_ACTION, 2);
                        mark(dialog, {IDC_MAI_DEST, IDC_MAI_SKILLGROUP, IDC_MAI_SKILL});
                        SetCheck(dialog, IDC_MAI_COND, true);
                        mark(dialog, {IDC_MAI_COND_STATUS, IDC_MAI_STATUS_VALUE, IDC_MAI_STATUS_PERCENT,
                                      IDC_MAI_VAR, IDC_MAI_VAR_RENAME, IDC_MAI_VAR_VALUE, IDC_MAI_JUDGE,
                                      IDC_MAI_LATCH});
                        // Turning on the variable part enables its four controls.
                        SetCheck(dialog, IDC_MAI_COND_VAR, true);
                        mark(dialog, {IDC_MAI_VAR, IDC_MAI_VAR_RENAME, IDC_MAI_VAR_VALUE, IDC_MAI_VAR_CMP});
                        // Turning the condition off disables all five listed, including the status
                        // value and the latch.
                        SetCheck(dialog, IDC_MAI_COND, false);
                        mark(dialog, {IDC_MAI_COND_STATUS, IDC_MAI_STATUS_VALUE, IDC_MAI_VAR_VALUE, IDC_MAI_JUDGE,
                                      IDC_MAI_LATCH});
                        for (int group : {1, 0}) {
                            ChooseCombo(dialog, IDC_MAI_SKILLGROUP, group);
                            // Group 1 lists no skills and has no current row (0, -1). Group 0
                            // lists two rows and shows the first (2, 0); that row is stored as
                            // skill 1 below.
                            skillRows.push_back((int)SendDlgItemMessageA(dialog, IDC_MAI_SKILL, CB_GETCOUNT, 0, 0));
                            skillRows.push_back((int)SendDlgItemMessageA(dialog, IDC_MAI_SKILL, CB_GETCURSEL, 0, 0));
                        }
                        // Out-of-range values are clamped on OK, to 999999 and -999999.
                        SetDlgItemTextA(dialog, IDC_MAI_STATUS_VALUE, "1234567");
                        SetDlgItemTextA(dialog, IDC_MAI_VAR_VALUE, "-2000000");
                        Shot(dialog, "moveai");
                        Click(dialog, IDC_OK);
                    }},
                   {[]() -> HWND { return DLG_MOVEAI::s_lpInstance ? nullptr : Shown<DLG_ENEMY_SET>(); },
                    [](HWND dialog) { Click(dialog, IDC_OK); }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ(1, destinations);
    EXPECT_EQ("000000|111|11100011|1111|00000|", enables);
    EXPECT_EQ((std::vector<int>{0, -1, 2, 0}), skillRows);
    const cMoveAI& entry = g_Stage.m_PutEnemy[0].m_MoveAI[0];
    EXPECT_EQ(10, entry.m_nTarget);
    EXPECT_EQ(2, entry.m_nAction);
    EXPECT_EQ(0, entry.m_nSkillGroup);
    EXPECT_EQ(1, entry.m_nSkill);
    // The condition stays off, yet both parts keep the flags set while it was on.
    EXPECT_EQ(0, entry.m_bCond);
    EXPECT_EQ(1, entry.m_bCondStatus);
    EXPECT_EQ(1, entry.m_bCondVar);
    EXPECT_EQ(999999, entry.m_nCondStatusValue);
    EXPECT_EQ(-999999, entry.m_nCondVarValue);
    EXPECT_EQ(1, UndoPoints());
}

TEST_F(StageDialogs, GroupCellsToggleInsideTheStageOnly)
{
    // The pictures the map is drawn with, as start-up loads them.
    ASSERT_EQ(1, LoadEditorImages());
    // A 10 by 8 stage, so valid cells run from x 0 to 9 and y 0 to 7.
    g_Stage.Resize(10, 8);
    g_Stage.m_MapChip.At(4) = 1;
    // Only index 0 is left; the group dialog still lists two rows, and its row 0 is stored as
    // group 1 below.
    g_Stage.m_GroupPos.Resize(1);
    std::vector<std::string> rows;
    std::vector<int> cells;
    auto cellsNow = [&cells](DLG_GROUPPOS_SET* set) {
        // Each cell is recorded as x*10 + y, so (2,1) is 21, and -1 ends each snapshot.
        for (const cPoint& p : set->m_Pos) cells.push_back(p.x * 10 + p.y);
        cells.push_back(-1);
    };
    Player player({{Shown<DLG_GROUPPOS>,
                    [&](HWND dialog) {
                        rows.push_back(std::to_string(RowCount(dialog, IDC_GPOS_LIST)));
                        rows.push_back(RowText(dialog, IDC_GPOS_LIST, 0));
                        Click(dialog, IDC_GPOS_EDIT);
                    }},
                   {Shown<DLG_GROUPPOS_SET>,
                    [&](HWND dialog) {
                        DLG_GROUPPOS_SET* set = static_cast<DLG_GROUPPOS_SET*>(DLG_GROUPPOS_SET::s_lpInstance);
                        // Cells are 32 pixels wide and the clicks land 5 pixels inside. Clicking
                        // (1,1) twice removes it and then adds it again at the end: 11, then 11
                        // 21, then 21, then 21 11.
                        const POINT clicks[] = {{1, 1}, {2, 1}, {1, 1}, {1, 1}};
                        for (const POINT& cell : clicks) {
                            SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON,
                                         MAKELPARAM(cell.x * 32 + 5, cell.y * 32 + 5));
                            cellsNow(set);
                        }
                        // The control strip, and a cell right of a 10-wide stage.
                        SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, set->m_nAreaY + set->m_nAreaH - 10));
                        SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12 * 32 + 5, 40));
                        cellsNow(set);
                        SendMessageA(dialog, WM_MOUSEMOVE, 0, MAKELPARAM(3 * 32 + 5, 2 * 32 + 5));
                        // Moving to (3,2) records 32, and the status bar shows the same cell.
                        cells.push_back(g_MapCursor.m_lpTop->nX * 10 + g_MapCursor.m_lpTop->nY);
                        char status[64] = "";
                        SendMessageA(set->m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)status);
                        rows.push_back(status);
                        SetDlgItemTextA(dialog, IDC_GSET_NAME, "北");
                        // A centre of (99,99) is stored as (9,7), the last column and row of the
                        // stage.
                        SetDlgItemTextA(dialog, IDC_GSET_X, "99");
                        SetDlgItemTextA(dialog, IDC_GSET_Y, "99");
                        Shot(dialog, "grouppos_set");
                        Click(dialog, IDC_OK);
                    }},
                   {[]() -> HWND { return DLG_GROUPPOS_SET::s_lpInstance ? nullptr : Shown<DLG_GROUPPOS>(); },
                    [&](HWND dialog) {
                        rows.push_back(RowText(dialog, IDC_GPOS_LIST, 0));
                        Shot(dialog, "grouppos");
                        Click(dialog, IDC_OK);
                    }}});
    Command(ID_GROUP_POS);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ((std::vector<std::string>{"2", "1          中心座標(0,0)", "座標 (3,2)", "1 北       中心座標(9,7)"}), rows);
    // The control-strip click and the x = 12 click both leave 21 11 as it was.
    EXPECT_EQ((std::vector<int>{11, -1, 11, 21, -1, 21, -1, 21, 11, -1, 21, 11, -1, 32}), cells);
    ASSERT_EQ(2, g_Stage.m_GroupPos.Count());
    const cGroupPos& group = g_Stage.m_GroupPos[1];
    EXPECT_EQ(std::string("北"), std::string(group.m_sName));
    EXPECT_EQ(9, group.m_nCenterX);
    EXPECT_EQ(7, group.m_nCenterY);
    ASSERT_EQ(2, group.m_Cells.Count());
    EXPECT_EQ(1, group.m_Cells[1].x);

    // Cancel keeps the groups, apart from the fill-up to two.
    g_Stage.m_GroupPos.clear();
    Player cancel({{Shown<DLG_GROUPPOS>, [](HWND dialog) {
                        Send(dialog, IDC_GPOS_NEW);
                        Click(dialog, IDC_CANCEL);
                    }}});
    Command(ID_GROUP_POS);
    EXPECT_TRUE(cancel.Done());
    // Cancel still leaves two groups after the list was emptied.
    EXPECT_EQ(2, g_Stage.m_GroupPos.Count());
}

TEST_F(StageDialogs, StageSizeRelaysTheMapOnOkOnly)
{
    struct Case {
        const char* width;  // null: left as it is
        int button;
        int stageWidth, kept, cut;
    } cases[] = {{"10", IDC_OK, 10, 1, -1}, {"10", IDC_CANCEL, 20, 1, 2}, {nullptr, IDC_OK, 20, 1, 2}};
    for (const Case& c : cases) {
        g_Stage.Resize(20, 15);
        g_Stage.ClearMapChips();
        // A chip index is column + (row << m_nShift), so these mark (3,2) and (15,2). The checks
        // rebuild the index with the shift the stage has after the dialog.
        g_Stage.m_MapChip.At(3 + (2 << g_Stage.m_nShift)) = 1;
        g_Stage.m_MapChip.At(15 + (2 << g_Stage.m_nShift)) = 2;
        const std::string width = c.width ? c.width : "";
        const int button = c.button;
        Player player({{Shown<DLG_STAGE>, [width, button](HWND dialog) {
                            if (!width.empty()) SetDlgItemTextA(dialog, IDC_STG_WIDTH, width.c_str());
                            if (button == IDC_CANCEL) Shot(dialog, "stage");
                            Click(dialog, button);
                        }}});
        Command(ID_STAGE_SETTINGS);
        EXPECT_TRUE(player.Done()) << c.stageWidth;
        EXPECT_EQ(c.stageWidth, g_Stage.m_nWidth) << c.button;
        EXPECT_EQ(c.kept, g_Stage.m_MapChip.At(3 + (2 << g_Stage.m_nShift))) << c.button;
        if (c.cut >= 0) {
            EXPECT_EQ(c.cut, g_Stage.m_MapChip.At(15 + (2 << g_Stage.m_nShift))) << c.button;
        }
    }
}

TEST_F(StageDialogs, ConditionLinesLimitsAndTheirEnableTable)
{
    cEndCond line;
    line.m_sText = "敵を全滅させる";
    // Four win lines already exist, so inserting another only beeps and opens no dialog.
    g_Stage.m_WinCond.assign(4, line);
    g_Stage.m_nStartGroup = 0;
    int beeps = -1;
    std::string enables;
    Player player({{Shown<DLG_STAGE>,
                    [&](HWND dialog) {
                        const int before = g_nSystemBeeps;
                        Send(dialog, IDC_STG_WIN_INSERT);
                        beeps = g_nSystemBeeps - before;
                        enables += DLG_ENDCOND::s_lpInstance ? 'x' : '-';
                        // A start group of 0 leaves the start combo with no current row, so "-1"
                        // follows the '-'.
                        enables += std::to_string(SendDlgItemMessageA(dialog, IDC_STG_START, CB_GETCURSEL, 0, 0));
                        Click(dialog, IDC_STG_LOSE_INSERT);
                    }},
                   {Shown<DLG_ENDCOND>,
                    [&](HWND dialog) {
                        for (int target = 0; target < 5; ++target) {
                            ChooseCombo(dialog, IDC_ECOND_TARGET, target);
                            enables += '|';
                            // One block per target 0 to 4 gives 0000, 0000, 0100, 1000, 0011,
                            // followed by the group combo's row count of 3.
                            for (int id : {IDC_ECOND_GROUP, IDC_ECOND_CHARAID, IDC_ECOND_X, IDC_ECOND_Y})
                                enables += Enabled(dialog, id) ? '1' : '0';
                        }
                        enables += '|' + std::to_string(SendDlgItemMessageA(dialog, IDC_ECOND_SHOWGROUP, CB_GETCOUNT, 0, 0));
                        SetDlgItemTextA(dialog, IDC_ECOND_TEXT, "リーダーが倒れる");
                        Shot(dialog, "endcond");
                        Click(dialog, IDC_OK);
                    }},
                   {[]() -> HWND { return DLG_ENDCOND::s_lpInstance ? nullptr : Shown<DLG_STAGE>(); },
                    [](HWND dialog) { Click(dialog, IDC_STG_OTHER_INSERT); }},
                   {Shown<DLG_ENDCOND>, [](HWND dialog) { Click(dialog, IDC_CANCEL); }},
                   {[]() -> HWND { return DLG_ENDCOND::s_lpInstance ? nullptr : Shown<DLG_STAGE>(); },
                    [](HWND dialog) { Click(dialog, IDC_OK); }}});
    Command(ID_STAGE_SETTINGS);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ(1, beeps);
    EXPECT_EQ("--1|0000|0000|0100|1000|0011|3", enables);
    EXPECT_EQ(4, g_Stage.m_WinCond.Count());
    ASSERT_EQ(1, g_Stage.m_LoseCond.Count());
    EXPECT_EQ(std::string("リーダーが倒れる"), std::string(g_Stage.m_LoseCond[0].m_sText));
    // The stored target is the last one chosen, 4.
    EXPECT_EQ(4, g_Stage.m_LoseCond[0].m_eCursorTarget);
    // The other-condition line was cancelled, so none is stored.
    EXPECT_EQ(0, g_Stage.m_OtherCond.Count());
    // A start group of 0 shows no choice and stays 0.
    EXPECT_EQ(0, g_Stage.m_nStartGroup);
}

TEST_F(StageDialogs, APreviewEndsWithTheSettings)
{
    // A music manager with a track playing, as far as the settings can tell.
    cBgmPlay music;
    // Init set and m_nPlaying 0 make the settings treat the music as playing.
    music.m_bInit = 1;
    music.m_Ogg.m_nPlaying = 0;
    SetListPreviewPlayers(nullptr, &music);
    Player player({{Shown<DLG_STAGE>, [](HWND dialog) { Click(dialog, IDC_CANCEL); }}});
    Command(ID_STAGE_SETTINGS);
    // The preview players are removed before `music` leaves scope.
    SetListPreviewPlayers(nullptr, nullptr);
    EXPECT_TRUE(player.Done());
    // Closing the settings, even with Cancel, stops the preview and sets m_nPlaying to -1.
    EXPECT_EQ(-1, music.m_Ogg.m_nPlaying);
    music.m_bInit = 0;
}

// The author's preview plays the chosen music once through, each time it is
// asked for: it does not run on while the settings stay open.
TEST_F(StageDialogs, APreviewPlaysTheMusicOnce)
{
    BGM_SLOT ogg[1] = {{"bgm\\Free.ogg", 100}}, midi[1] = {{"bgm\\Free.mid", 100}};
    // Before the manager, which destroys its players last.
    std::vector<FakeVox> fakes;
    std::vector<std::string> log;
    cBgmPlay music;
    ASSERT_EQ(1, music.Init(1, ogg, midi, 1, 0));
    // Each call on the Ogg player is logged as text, which the counts below check.
    UseFakePlayers(&music.m_Ogg, &fakes, &log);
    g_Database.m_BgmList[2].m_sPath = "bgm\\good_boss.ogg";
    SetListPreviewPlayers(nullptr, &music);
    Player player({{Shown<DLG_STAGE>, [](HWND dialog) {
                        ChooseCombo(dialog, IDC_STG_BGM, 2);
                        // Each press loads the chosen file again and plays it with a loop count of
                        // 0. The log never holds a loop count of INT_MAX.
                        Click(dialog, IDC_STG_PLAY);
                        Click(dialog, IDC_STG_PLAY);
                        Click(dialog, IDC_CANCEL);
                    }}});
    Command(ID_STAGE_SETTINGS);
    SetListPreviewPlayers(nullptr, nullptr);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ(2, (int)std::count(log.begin(), log.end(), "0:load bgm\\good_boss.ogg"));
    EXPECT_EQ(2, (int)std::count(log.begin(), log.end(), "0:loop 0"));
    EXPECT_EQ(0, (int)std::count(log.begin(), log.end(), "0:loop 2147483647"));
    EXPECT_EQ(2, (int)std::count(log.begin(), log.end(), "0:play"));
}

TEST_F(StageDialogs, ARenamedVariableStaysWhenTheEntryIsCancelled)
{
    ASSERT_TRUE(OpenPalette() != nullptr);
    // The rename targets variable 2, so at least three variables must exist.
    ASSERT_GE(g_GValInfoList.Count(), 3);
    g_Stage.m_PutEnemy[0].m_MoveAI[0].m_nCondVar = 2;
    std::string combo;
    Player player({{Shown<DLG_ENEMY_SET>, [](HWND dialog) { Click(dialog, IDC_ESET_EDIT); }},
                   {Shown<DLG_MOVEAI>,
                    [](HWND dialog) {
                        SetCheck(dialog, IDC_MAI_COND, true);
                        SetCheck(dialog, IDC_MAI_COND_VAR, true);
                        Click(dialog, IDC_MAI_VAR_RENAME);
                    }},
                   {Shown<DLG_INPUT_STR>,
                    [](HWND prompt) {
                        SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "目標地点");
                        Click(prompt, IDC_OK);
                    }},
                   {[]() -> HWND { return DLG_INPUT_STR::s_lpInstance ? nullptr : Shown<DLG_MOVEAI>(); },
                    [&combo](HWND dialog) {
                        // The combo shows the renamed variable as its number padded to three
                        // digits, then its new name.
                        combo = ItemText(dialog, IDC_MAI_VAR);
                        Click(dialog, IDC_CANCEL);
                    }},
                   {[]() -> HWND { return DLG_MOVEAI::s_lpInstance ? nullptr : Shown<DLG_ENEMY_SET>(); },
                    [](HWND dialog) { Click(dialog, IDC_CANCEL); }}});
    PaletteCommand(IDC_ENEMY_EDIT);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ("002 目標地点", combo);
    // The rename changes the global list at once, before the move-AI entry is accepted.
    EXPECT_EQ(std::string("目標地点"), std::string(g_GValInfoList[2].m_sName));
    // Cancelling the entry drops the variable-condition flag checked in this edit.
    EXPECT_EQ(0, g_Stage.m_PutEnemy[0].m_MoveAI[0].m_bCondVar);
}

}  // namespace t_editor_stage_stage_dialogs_w32_test
