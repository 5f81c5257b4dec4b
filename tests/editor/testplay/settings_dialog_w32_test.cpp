// The test-play settings dialog run from the main dialog's command, played
// by a timer inside its modal loop: the path edit follows "自動で取得", "参照"
// stores a relative path, OK writes "e_data\Testplay.dat", Cancel nothing.
#include "tests/editor/EditorFixture.h"

#include <functional>

#include "editor/DlgTestPlay.h"
#include "editor/TestPlay.h"
#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/TestPlayIds.h"
#include "model/ProjectPaths.h"
#include "model/TestPlay.h"
#include "tests/common/FileDialogTyping.h"
#include "tests/editor/testplay/TestPlayFixture.h"

namespace t_editor_testplay_settings_dialog_w32_test {

// What the user does in the dialog once it is up; the dialog's window.
std::function<void(HWND)> g_Play;
// Set once the play has run; Run checks it after the dialog closes.
bool g_bPlayed = false;

// This thread timer fires every 50 ms inside the dialog's modal loop. It waits until the instance
// has a window and is initialised and visible, then kills itself so the play runs only once.
void CALLBACK PlayInDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    DLG_CLASS* dlg = DLG_TESTPLAY::s_lpInstance;
    if (!dlg || !dlg->m_hWnd || !dlg->m_bInitialized || !IsWindowVisible(dlg->m_hWnd)) return;
    KillTimer(nullptr, id);
    g_bPlayed = true;
    g_Play(dlg->m_hWnd);
}

// A dialog the play left open would hold the test in its modal loop.
void CALLBACK CloseLeftOpen(HWND, UINT, UINT_PTR id, DWORD)
{
    // This watchdog fires once after 30 s. It presses Cancel so that Command can return and the
    // failure gets reported.
    KillTimer(nullptr, id);
    DLG_CLASS* dlg = DLG_TESTPLAY::s_lpInstance;
    if (!dlg || !dlg->m_hWnd) return;
    ADD_FAILURE() << "the dialog stayed open";
    PostMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED), 0);
}

std::string ItemText(HWND dlg, int id)
{
    // Reads at most 511 characters plus the terminator.
    char text[512] = "";
    GetDlgItemTextA(dlg, id, text, sizeof(text));
    return text;
}
bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != 0; }
int Checked(HWND dlg, int id) { return (int)SendDlgItemMessageA(dlg, id, BM_GETCHECK, 0, 0); }
int Selected(HWND dlg, int id) { return (int)SendDlgItemMessageA(dlg, id, CB_GETCURSEL, 0, 0); }
// BM_CLICK makes the button send its own BN_CLICKED, just as a user's click would.
void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
void Choose(HWND dlg, int id, int index)
{
    SendDlgItemMessageA(dlg, id, CB_SETCURSEL, (WPARAM)index, 0);
    // CB_SETCURSEL raises no notification, so CBN_SELCHANGE is sent by hand to let the dialog
    // react.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)GetDlgItem(dlg, id));
}

class TestPlaySettings : public EditorProject {
protected:
    // The dialog writes its file to e_data, so that folder must exist before OK is pressed.
    void SetUp() override
    {
        EditorProject::SetUp();
        InstallTestPlayHooks();
        g_TestPlay.SetDefaults();
        g_bPlayed = false;
        std::filesystem::create_directories("e_data");
    }
    void TearDown() override
    {
        g_TestPlay.SetDefaults();
        EditorProject::TearDown();
    }
    // Runs the dialog from the menu command with play acting in it.
    void Run(std::function<void(HWND)> play)
    {
        g_Play = play;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, PlayInDialog);
        const UINT_PTR watchdog = SetTimer(nullptr, 0, 30000, CloseLeftOpen);
        Command(ID_TESTPLAY_SETTINGS);
        KillTimer(nullptr, timer);
        KillTimer(nullptr, watchdog);
        EXPECT_TRUE(g_bPlayed);
        EXPECT_TRUE(DLG_TESTPLAY::s_lpInstance == nullptr);
    }
    // m_bAutoFind is set to 7 before Load. Reading back 0 or 1 then proves the value came from the
    // file.
    cTestPlay SavedSettings()
    {
        cTestPlay saved;
        saved.m_bAutoFind = 7;
        EXPECT_TRUE(saved.Load(TESTPLAY_FILE_PATH));
        return saved;
    }
};

// The training choice 3 is preselected from g_TestPlay and the picture is hidden. OK writes every
// control to the file and also updates g_TestPlay, here with training 1.
TEST_F(TestPlaySettings, ShowsTheSettingsAndOkWritesEveryControl)
{
    g_TestPlay.m_bAutoFind = 0;
    g_TestPlay.m_GamePath = "old\\Game.exe";
    g_TestPlay.m_nTraining = 3;
    Run([](HWND dlg) {
        char caption[64] = "";
        GetWindowTextA(dlg, caption, sizeof(caption));
        EXPECT_EQ("テストプレイの設定", std::string(caption));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, IDC_TESTPLAY_PICTURE)));
        EXPECT_EQ("old\\Game.exe", ItemText(dlg, IDC_TESTPLAY_PATH));
        EXPECT_TRUE(Enabled(dlg, IDC_TESTPLAY_PATH));
        EXPECT_EQ(0, Checked(dlg, IDC_TESTPLAY_AUTO));
        const struct {
            int id, count, selected;
        } combos[] = {{IDC_TESTPLAY_SKILL, 3, 0}, {IDC_TESTPLAY_LEVEL, 4, 0}, {IDC_TESTPLAY_TRAINING, 4, 3}};
        for (const auto& c : combos) {
            EXPECT_EQ(c.count, (int)SendDlgItemMessageA(dlg, c.id, CB_GETCOUNT, 0, 0)) << c.id;
            EXPECT_EQ(c.selected, Selected(dlg, c.id)) << c.id;
        }
        SetDlgItemTextA(dlg, IDC_TESTPLAY_PATH, "new\\Play.exe");
        Click(dlg, IDC_TESTPLAY_NO_GROWTH);
        Click(dlg, IDC_TESTPLAY_NO_SENSE);
        Choose(dlg, IDC_TESTPLAY_SKILL, 2);
        Choose(dlg, IDC_TESTPLAY_LEVEL, 3);
        Choose(dlg, IDC_TESTPLAY_TRAINING, 1);
        RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenBmp("TestPlayDialog.bmp");
        Click(dlg, IDC_OK);
    });
    const cTestPlay saved = SavedSettings();
    EXPECT_EQ(0, saved.m_bAutoFind);
    EXPECT_EQ("new\\Play.exe", std::string(saved.m_GamePath));
    EXPECT_EQ(1, saved.m_bNoRandomGrowth);
    EXPECT_EQ(1, saved.m_bNoRandomSense);
    EXPECT_EQ(2, saved.m_nRandomSkill);
    EXPECT_EQ(3, saved.m_nSkillLevel);
    EXPECT_EQ(1, saved.m_nTraining);
    EXPECT_EQ(1, g_TestPlay.m_nTraining);
}

TEST_F(TestPlaySettings, AutomaticSearchDisablesThePathButKeepsIt)
{
    g_TestPlay.m_bAutoFind = 0;
    g_TestPlay.m_GamePath = "old\\Game.exe";
    Run([](HWND dlg) {
        // Three clicks leave the box checked. The path is disabled but its text is kept and saved.
        Click(dlg, IDC_TESTPLAY_AUTO);
        EXPECT_FALSE(Enabled(dlg, IDC_TESTPLAY_PATH));
        EXPECT_EQ("old\\Game.exe", ItemText(dlg, IDC_TESTPLAY_PATH));
        Click(dlg, IDC_TESTPLAY_AUTO);
        EXPECT_TRUE(Enabled(dlg, IDC_TESTPLAY_PATH));
        Click(dlg, IDC_TESTPLAY_AUTO);
        Click(dlg, IDC_OK);
    });
    const cTestPlay saved = SavedSettings();
    EXPECT_EQ(1, saved.m_bAutoFind);
    EXPECT_EQ("old\\Game.exe", std::string(saved.m_GamePath));
}

TEST_F(TestPlaySettings, BrowseStoresAPathRelativeToTheWorkingFolder)
{
    PutProgram(Q2_STAND_IN_GAME, "bin\\Game.exe");
    const std::string chosen = FullPath("bin\\Game.exe");
    g_TestPlay.m_bAutoFind = 0;
    Run([chosen](HWND dlg) {
        Typing typing;
        // StartTyping waits for a dialog with this caption and types the full path into it. The
        // saved path is accepted with or without a leading ".\".
        StartTyping(&typing, "ゲームプログラムの選択", chosen);
        Click(dlg, IDC_TESTPLAY_BROWSE);
        EndTyping(&typing);
        EXPECT_TRUE(typing.found);
        Click(dlg, IDC_OK);
    });
    const std::string path = SavedSettings().m_GamePath;
    EXPECT_TRUE(path == "bin\\Game.exe" || path == ".\\bin\\Game.exe") << path;
}

// A path as long as the system allows, 260 bytes, is kept whole; a longer
// one is cut there.
TEST_F(TestPlaySettings, ThePathHoldsTwoHundredSixtyBytes)
{
    // Typed lengths of 259 and 260 are saved whole, while 261 comes back cut to its first 260
    // bytes.
    for (size_t typed : {259u, 260u, 261u}) {
        SCOPED_TRACE(typed);
        const std::string path = std::string(typed - 4, 'p') + ".exe";
        g_TestPlay.m_bAutoFind = 0;
        Run([&](HWND dlg) {
            SetDlgItemTextA(dlg, IDC_TESTPLAY_PATH, path.c_str());
            Click(dlg, IDC_OK);
        });
        EXPECT_EQ(path.substr(0, 260), std::string(SavedSettings().m_GamePath));
    }
}

TEST_F(TestPlaySettings, CancelLeavesTheFileAndTheSettingsAlone)
{
    g_TestPlay.m_GamePath = "kept.exe";
    ASSERT_TRUE(g_TestPlay.Save(TESTPLAY_FILE_PATH));
    // After Cancel the file must keep the same bytes, and cSerial::IsEqual must find g_TestPlay
    // unchanged.
    const std::vector<uint8_t> before = ReadAllBytes(TESTPLAY_FILE_PATH);
    const cTestPlay settings = g_TestPlay;
    Run([](HWND dlg) {
        Click(dlg, IDC_TESTPLAY_AUTO);
        SetDlgItemTextA(dlg, IDC_TESTPLAY_PATH, "changed.exe");
        Click(dlg, IDC_TESTPLAY_NO_GROWTH);
        Click(dlg, IDC_TESTPLAY_NO_SENSE);
        Choose(dlg, IDC_TESTPLAY_SKILL, 1);
        Choose(dlg, IDC_TESTPLAY_LEVEL, 1);
        Choose(dlg, IDC_TESTPLAY_TRAINING, 0);
        Click(dlg, IDC_CANCEL);
    });
    EXPECT_EQ(before, ReadAllBytes(TESTPLAY_FILE_PATH));
    EXPECT_TRUE(cSerial::IsEqual(&g_TestPlay, &settings));
}

TEST_F(TestPlaySettings, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // A folder in the file's place makes the save fail. OK then shows the error message box and
    // leaves the dialog open until Cancel is pressed.
    std::filesystem::create_directories(TESTPLAY_FILE_PATH);  // a folder in the file's place
    Run([](HWND dlg) {
        Click(dlg, IDC_TESTPLAY_NO_GROWTH);
        Click(dlg, IDC_OK);
        EXPECT_TRUE(IsWindow(dlg));
        EXPECT_TRUE(DLG_TESTPLAY::s_lpInstance != nullptr);
        EXPECT_EQ(std::string(TESTPLAY_FILE_PATH) + " の保存に失敗しました！", LastMesBoxText());
        Click(dlg, IDC_CANCEL);
    });
    EXPECT_TRUE(std::filesystem::is_directory(TESTPLAY_FILE_PATH));
    // Its Cancel leaves the settings as they were.
    EXPECT_EQ(0, g_TestPlay.m_bNoRandomGrowth);
}

}  // namespace t_editor_testplay_settings_dialog_w32_test
