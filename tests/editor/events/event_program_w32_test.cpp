// The real editor program on a new stage with its event palette and the
// event editor on the start event, closed again; the screen is saved beside the test's
// folder for a person to look at.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "editor/resources/EventIds.h"
#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/worldmap/ScreenShot.h"
#include "tests/model/WorkFolder.h"

namespace fs = std::filesystem;

TEST(EventProgram, ThePaletteAndTheStartEventEditorOpenAndClose)
{
    const std::string shots = fs::current_path().string();
    ScopedWorkFolder folder("event_program");
    const std::string dist(Q2_DIST_DIR);
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(dist + "/" + item, item, fs::copy_options::recursive);
    fs::copy("default", "data", fs::copy_options::recursive);

    EditorRun run;
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);

    // A new stage, whose main dialog is made anew, then its event palette.
    main = run.NewStage(main);
    ASSERT_TRUE(main != nullptr);
    ASSERT_TRUE(run.WaitForWindow("#32770", "マップチップパレット") != nullptr);
    PostMessageA(main, WM_COMMAND, ID_PALETTE_EVENT, 0);
    HWND palette = run.WaitForWindow("#32770", "イベントパレット");
    EXPECT_TRUE(palette != nullptr);

    PostMessageA(main, WM_COMMAND, ID_START_EVENT, 0);
    HWND editor = run.WaitForWindow("#32770", "イベント");
    ASSERT_TRUE(editor != nullptr);
    // Only the action list and its buttons take input in the start event.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(editor, IDC_ESET_PAGES)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(editor, IDC_ESET_ACTIONS)));
    Sleep(1000);
    EXPECT_TRUE(SaveScreenShot(shots + "\\event_program.bmp"));
    PostMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED), 0);
    WaitUntil([&] { return !IsWindow(editor); });
    EXPECT_FALSE(IsWindow(editor));

    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_NE(-1, run.WaitForExit());
}
