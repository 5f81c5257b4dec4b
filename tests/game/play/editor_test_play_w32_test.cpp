// The real editor's test play of the real game: on the sample game, as a
// new user gets it (the editor's first-run copy of the template, then the
// sample's files), and on a new author's untouched first project.
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"
#include "tests/game/play/PlayHarness.h"

namespace t_game_play_editor_test_play_w32_test {

using gametest::PumpFor;
using gametest::ShownBox;
using gametest::WaitForBoxOf;
using namespace playtest;

const char kDoubleStart[] =
    "二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージ"
    "ョンが合っていない可能性があります。";
const char kNoData[] = "データ（「data」フォルダ）が存在しません！ゲームを中止します。";

// A folder as a new user unpacks it: both programs, their libraries, the
// template, the pictures, sounds and songs and the settings.
std::string NewUserFolder(const char* name)
{
    const fs::path dir = fs::absolute(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* item : {"Quorvel2.exe", "Quorvel2_Game.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini",
                             "default", "image", "e_image", "wave", "bgm"})
        fs::copy(fs::path(Q2_DIST_DIR) / item, dir / item, fs::copy_options::recursive);
    return dir.string();
}

// The editor started in the folder; on its first run it makes "data\" from
// the template and asks for the battle mode. Its main dialog, or null.
HWND StartEditor(EditorRun& editor, bool firstRun)
{
    if (!editor.Start()) return nullptr;
    if (firstRun) {
        if (!editor.Answer("デフォルトデータ作成の確認", "デフォルトデータを作成しますか？", IDYES)) return nullptr;
        const HWND battle = editor.WaitForWindow("#32770", "戦闘モードの選択");
        if (!battle) return nullptr;
        PostMessageA(battle, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
    }
    return editor.WaitForWindow("#32770", "Halvatorn2");
}

void CloseEditor(EditorRun& editor)
{
    const HWND frame = editor.WaitForWindow("Halvatorn2_Editor", "Halvatorn2");
    ASSERT_NE(nullptr, frame);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(editor.Answer("終了確認", "終了しますか？", IDYES));
    EXPECT_EQ(0, editor.WaitForExit());
}

void StartTestPlay(HWND main) { PostMessageA(main, WM_COMMAND, ID_TESTPLAY, 0); }

bool WaitForActive(HWND main, DWORD ms = kComeUpMs)
{
    return WaitUntil([main] { return ActiveOf(main) == main; }, ms);
}

TEST(EditorTestPlay, StartsTheSampleGameRefusesASecondStartAndRecoversFromAFailedStart)
{
    gametest::ShotsIntoTheTestFolder();
    const std::string dir = NewUserFolder("editor_sample");
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    struct Back {
        fs::path home;
        ~Back() { fs::current_path(home); }
    } back{home};
    {
        EditorRun first;
        ASSERT_NE(nullptr, StartEditor(first, true));
        CloseEditor(first);
    }
    ASSERT_TRUE(fs::exists("data\\database\\System.dat")) << "the first run's copy of the template";
    // File by file: a folder copied over an existing one is refused.
    const fs::path sample = fs::path(Q2_SAMPLE_DIR) / "data";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample)) {
        const fs::path target = fs::path("data") / fs::relative(entry.path(), sample);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        fs::remove(target);
        fs::copy_file(entry.path(), target);
    }

    EditorRun editor;
    const HWND main = StartEditor(editor, false);
    ASSERT_NE(nullptr, main);
    StartTestPlay(main);
    {
        StartedGame game;
        ASSERT_TRUE(FindStartedGame(&game, true, editor.m_Info.dwProcessId));
        char title[64] = {};
        GetWindowTextA(game.window, title, sizeof(title));
        EXPECT_STREQ("山賊退治", title);
        WaitForStill(game.window, 1500, 8000);
        SaveWindowShot(game.window, "editor_testplay_title");
        // A second start while the game runs (after the repeat guard's
        // three seconds) is refused with a box.
        PumpFor(2000);
        StartTestPlay(main);
        ASSERT_TRUE(editor.Answer("エラー", kDoubleStart, IDOK));
        EXPECT_FALSE(game.Ended());
        // In test play the game closes without asking; its end notice
        // brings the editor's main dialog back to the front.
        PostMessageA(game.window, WM_CLOSE, 0, 0);
        ASSERT_TRUE(game.WaitForEnd());
        EXPECT_TRUE(WaitForActive(main));
    }

    // "data" hidden: the game reports the missing folder and ends with its
    // end notice (0); the editor takes the next start again.
    fs::rename("data", "data_hidden");
    StartTestPlay(main);
    {
        StartedGame game;
        ASSERT_TRUE(FindStartedGame(&game, false, editor.m_Info.dwProcessId));
        const ShownBox box = WaitForBoxOf(game.pid);
        EXPECT_EQ(kNoData, box.text);
        SaveWindowShot(box.hWnd, "editor_testplay_no_data");
        gametest::GameRun::Answer(box, IDOK);
        ASSERT_TRUE(game.WaitForEnd());
        EXPECT_TRUE(WaitForActive(main));
    }
    fs::rename("data_hidden", "data");
    StartTestPlay(main);
    {
        StartedGame game;
        ASSERT_TRUE(FindStartedGame(&game, true, editor.m_Info.dwProcessId)) << "no refusal after the failed start";
        PostMessageA(game.window, WM_CLOSE, 0, 0);
        ASSERT_TRUE(game.WaitForEnd());
    }
    CloseEditor(editor);
}

// A new author: a fresh folder, the editor's first-run copy of the
// template, test play at once; a new game reaches the world map.
TEST(EditorTestPlay, ANewAuthorsFirstProjectPlaysToTheWorldMap)
{
    gametest::ShotsIntoTheTestFolder();
    const std::string dir = NewUserFolder("editor_new_author");
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    struct Back {
        fs::path home;
        ~Back() { fs::current_path(home); }
    } back{home};
    EditorRun editor;
    const HWND main = StartEditor(editor, true);
    ASSERT_NE(nullptr, main);
    StartTestPlay(main);
    StartedGame game;
    // The template's game has no title: the window is found by its class.
    ASSERT_TRUE(FindGameByWindow(&game));
    SetForegroundWindow(game.window);
    // The window is found as the game makes it: the screen there shows
    // other windows until the game's first picture, the loading screen.
    // That holds still for a while (on a loaded machine for seconds) before
    // the title fades in; each key waits until its scene reads keys.
    ASSERT_TRUE(WaitForLoadingScreen(game.window));
    ASSERT_TRUE(WaitForTitle(game.window));
    SaveWindowShot(game.window, "editor_new_author_title");
    gametest::Type('C', 500);
    const Picture title = ClientPicture(game.window);
    ASSERT_TRUE(TypeAndSee(game.window, 'Z'));
    SaveWindowShot(game.window, "editor_new_author_ready");
    const Picture ready = ClientPicture(game.window);
    ASSERT_TRUE(TypeAndSeeTheWorldMap(game.window, 'X'));
    SaveWindowShot(game.window, "editor_new_author_worldmap");
    const Picture world = ClientPicture(game.window);
    EXPECT_FALSE(MostlyAlike(title, ready)) << "the preparation follows the title";
    // The template's windows are nearly clear: the preparation shows little
    // over the world map behind it.
    EXPECT_NE(ready, world) << "the world map follows the preparation";
    EXPECT_EQ(nullptr, WaitForBoxOf(game.pid, 500).hWnd) << WaitForBoxOf(game.pid, 0).text;
    EXPECT_FALSE(game.Ended());
    PostMessageA(game.window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(game.WaitForEnd());
    EXPECT_EQ(std::string::npos, ReadAllText("Report_Game.txt").find("err V["));
    CloseEditor(editor);
}

}  // namespace t_game_play_editor_test_play_w32_test

#endif
