// The real editor program opening its world-map editor on a prepared map:
// the window with its toolbar and chip palette, then the event palette, and
// closing it again. The screen is saved beside the test's folder for a
// person to look at.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <string>

#include "editor/resources/MainIds.h"
#include "editor/resources/WorldMapIds.h"
#include "model/ProjectPaths.h"
#include "model/WorldMap.h"
#include "tests/ComeUp.h"
#include "tests/editor/worldmap/ScreenShot.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_worldmap_world_map_program_w32_test {

namespace fs = std::filesystem;

struct Search {
    DWORD pid;
    const char* caption;
    HWND found;
};

BOOL CALLBACK MatchDialog(HWND hWnd, LPARAM param)
{
    Search* search = (Search*)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    char className[64] = "", caption[256] = "";
    GetClassNameA(hWnd, className, sizeof(className));
    GetWindowTextA(hWnd, caption, sizeof(caption));
    if (pid != search->pid || !IsWindowVisible(hWnd) || std::string(className) != "#32770") return TRUE;
    if (std::string(caption) != search->caption) return TRUE;
    search->found = hWnd;
    return FALSE;
}

// A shown dialog of the process with that caption, once it has come.
HWND WaitForDialog(DWORD pid, const char* caption)
{
    Search search = {pid, caption, nullptr};
    WaitUntil([&] {
        EnumWindows(MatchDialog, (LPARAM)&search);
        return search.found != nullptr;
    });
    return search.found;
}

// Chips in diagonal bands and four events: three numbered stages of one,
// two and three digits and a road.
void PrepareWorldMap()
{
    cWorldMap map;
    ASSERT_TRUE(map.Load(WORLDMAP_FILE_PATH));
    const int chips = 12;
    map.m_WorldChip.Resize(chips);
    for (int k = 0; k < chips; ++k) map.m_WorldChip[(size_t)k].m_nGraphic = k;
    for (int y = 0; y < map.m_nHeight; ++y)
        for (int x = 0; x < map.m_nWidth; ++x) map.m_MapChip.At(x + (y << map.m_nShift)) = (x + y) / 3 % chips;
    const int events[][4] = {{2, 2, 5, 0}, {6, 3, 12, 0}, {10, 5, 123, 0}, {4, 7, 0, 1}};
    for (const auto& e : events) {
        cWorldEvent event;
        event.m_sName = "地点";
        event.m_Pages[0].m_nStageNo = e[2];
        event.m_Pages[0].m_eType = e[3];
        map.PutEvent(&event, e[0], e[1]);
    }
    ASSERT_TRUE(map.Save(WORLDMAP_FILE_PATH));
}

TEST(WorldMapProgram, OpensWithItsPalettesAndClosesBackToTheMainDialog)
{
    const std::string shots = fs::current_path().string();
    ScopedWorkFolder folder("worldmap_program");
    const std::string dist(Q2_DIST_DIR);
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(dist + "/" + item, item, fs::copy_options::recursive);
    fs::copy("default", "data", fs::copy_options::recursive);
    PrepareWorldMap();
    if (HasFatalFailure()) return;

    const std::string exe = fs::absolute("Quorvel2.exe").string();
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    std::string command = "\"" + exe + "\"";
    ASSERT_TRUE(CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));

    HWND main = WaitForDialog(info.dwProcessId, "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    PostMessageA(main, WM_COMMAND, ID_WORLDMAP, 0);
    HWND world = WaitForDialog(info.dwProcessId, "ワールドマップ");
    HWND chips = WaitForDialog(info.dwProcessId, "マップチップパレット");
    EXPECT_TRUE(world != nullptr);
    EXPECT_TRUE(chips != nullptr);
    if (world) {
        // Save, undo, redo, the two palettes and two separators.
        EXPECT_EQ(7, (int)SendMessageA(GetDlgItem(world, IDC_WORLDMAP_TOOLBAR), TB_BUTTONCOUNT, 0, 0));
        EXPECT_FALSE(IsWindowVisible(main));
        Sleep(1000);
        EXPECT_TRUE(SaveScreenShot(shots + "\\worldmap_chips.bmp"));

        PostMessageA(world, WM_COMMAND, ID_WM_PALETTE_EVENT, 0);
        EXPECT_TRUE(WaitForDialog(info.dwProcessId, "イベントパレット") != nullptr);
        Sleep(1000);
        EXPECT_TRUE(SaveScreenShot(shots + "\\worldmap_events.bmp"));

        // Only a selection in the event palette marked the map changed:
        // closing asks, and No keeps the file.
        PostMessageA(world, WM_COMMAND, ID_WM_EXIT, 0);
        HWND box = WaitForDialog(info.dwProcessId, "保存確認");
        EXPECT_TRUE(box != nullptr);
        if (box) PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), (LPARAM)GetDlgItem(box, IDNO));
        WaitUntil([&] { return !IsWindow(world); });
        EXPECT_FALSE(IsWindow(world));
        EXPECT_TRUE(WaitForDialog(info.dwProcessId, "Halvatorn2") != nullptr);
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(info.hProcess, kComeUpMs));
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 99);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
}

}  // namespace t_editor_worldmap_world_map_program_w32_test
