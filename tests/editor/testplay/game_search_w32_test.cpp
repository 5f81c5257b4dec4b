// Finding the game program: the configured path, or the first program of
// the working folder (in the order the folder lists them) whose string
// resource 1 reads "GAME", without running any program looked at.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/TestPlay.h"
#include "model/Globals.h"
#include "model/TestPlay.h"
#include "tests/editor/testplay/TestPlayFixture.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_testplay_game_search_w32_test {

// The real editor program, which has no string resource 1. It serves as a program that is not the
// game.
const std::string kEditor = std::string(Q2_DIST_DIR) + "/Quorvel2.exe";

// The folder's "*.exe" as the folder lists them.
std::vector<std::string> FolderOrder()
{
    // Lists the folder with the same FindFirstFile order the search sees, so the expected pick
    // follows that order rather than any sort. The list is empty when nothing matches.
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    const HANDLE find = FindFirstFileA("*.exe", &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        names.push_back(data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

// Saves and restores g_TestPlay, because these tests change the global m_bAutoFind and m_GamePath.
class GameSearch : public ::testing::Test {
protected:
    cTestPlay m_Saved;
    void SetUp() override { m_Saved = g_TestPlay; }
    void TearDown() override { g_TestPlay = m_Saved; }
};

TEST_F(GameSearch, TakesTheFirstMarkedProgramInFolderOrderAndRunsNone)
{
    struct Program {
        const char* source;
        const char* name;
        bool game;
    };
    const Program editor = {kEditor.c_str(), "Quorvel2.exe", false};
    const Program other = {Q2_OTHER_TEXT, "Other.exe", false};
    const Program trap = {Q2_TRAP, "Trap.exe", false};
    const struct Case {
        const char* what;
        std::vector<Program> programs;
    } cases[] = {
        {"no programs", {}},
        {"the editor and the decoys", {editor, other, trap}},
        {"one game among them", {editor, other, {Q2_STAND_IN_GAME, "Game.exe", true}, trap}},
        {"two games", {{Q2_STAND_IN_GAME, "Alpha.exe", true}, editor, other, trap, {Q2_STAND_IN_GAME, "Omega.exe", true}}},
    };
    for (const Case& c : cases) {
        ScopedWorkFolder folder(std::string("search_") + c.what);
        // "readme.txt" holds the mark's letters but is not a program, so it must never be picked.
        // TrapLib.dll is put beside the programs so that Trap.exe could load if it were ever run.
        WriteAllBytes("readme.txt", {'G', 'A', 'M', 'E'});
        PutProgram(Q2_TRAP_LIB, "TrapLib.dll");
        for (const Program& p : c.programs) PutProgram(p.source, p.name);
        const std::vector<std::string> order = FolderOrder();
        std::string expected;
        // The expected pick is the first game in folder order. For "two games" that is whichever
        // of Alpha and Omega is listed first, and it stays empty when there is no game.
        for (const std::string& name : order)
            for (const Program& p : c.programs)
                if (expected.empty() && p.game && name == p.name) expected = name;

        VECTOR_CLASS<STRING_CLASS> listed;
        // "kept" is placed first to show that ListExeFiles appends after existing entries. The
        // call returns 1 when it lists any program and 0 when the folder has none.
        listed.push_back(STRING_CLASS("kept"));
        EXPECT_EQ(c.programs.empty() ? 0 : 1, ListExeFiles(&listed)) << c.what;
        ASSERT_EQ(order.size() + 1, listed.size()) << c.what;
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], std::string(listed[i + 1])) << c.what;

        char path[MAX_PATH];
        // Filling the buffer with 'x' makes a missing terminator or left-over bytes visible in the
        // comparison.
        std::memset(path, 'x', sizeof(path));
        EXPECT_EQ(expected.empty() ? 0 : 1, SearchGameProgram(path)) << c.what;
        if (!expected.empty()) {
            EXPECT_EQ(expected, std::string(path)) << c.what;
        }
        // With automatic search on, the configured "Other.exe" is ignored and the result matches
        // the search. When nothing is found, the path reads empty.
        g_TestPlay.m_bAutoFind = 1;
        g_TestPlay.m_GamePath = "Other.exe";
        EXPECT_EQ(expected.empty() ? 0 : 1, FindGameProgram(path)) << c.what;
        EXPECT_EQ(expected, std::string(path)) << c.what;
        // If the marker is absent, no program was run or mapped as code during the listing or the
        // searches.
        EXPECT_FALSE(std::filesystem::exists(kTrapMarker)) << c.what << ": a program's code ran";
    }
}

// The trap is a fair one: run as a program, it leaves its marker.
TEST_F(GameSearch, TheTrapMarksWhenItRuns)
{
    ScopedWorkFolder folder("search_trap_runs");
    PutProgram(Q2_TRAP, "Trap.exe");
    PutProgram(Q2_TRAP_LIB, "TrapLib.dll");
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    char command[] = "Trap.exe";
    // Runs Trap.exe from the current folder and waits up to kComeUpMs for it to exit.
    ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(info.hProcess, kComeUpMs));
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    const std::string marks = ReadAllText(kTrapMarker);
    // Each of the four start-up points must leave exactly one line, which shows that running the
    // program sets off every mark.
    for (const char* mark : {"library", "tls", "initialiser", "main"}) EXPECT_EQ(1, CountLines(marks, mark)) << marks;
}

// The configured path is used exactly as given: the relative "bin\Game.exe" wins even though
// First.exe, also a game, sits in the folder. A missing file, an empty path and one of MAX_PATH +
// 4 characters all return 0.
TEST_F(GameSearch, AConfiguredPathIsUsedAsItIsWhenItExists)
{
    ScopedWorkFolder folder("search_configured");
    PutProgram(Q2_STAND_IN_GAME, "First.exe");
    PutProgram(Q2_STAND_IN_GAME, "bin\\Game.exe");
    const std::string tooLong = std::string(MAX_PATH, 'a') + ".exe";
    const struct Case {
        std::string path;
        int found;
    } cases[] = {
        {"bin\\Game.exe", 1},
        {"Other.exe", 0},
        {"", 0},
        {tooLong, 0},
    };
    for (const Case& c : cases) {
        g_TestPlay.m_bAutoFind = 0;
        g_TestPlay.m_GamePath = c.path;
        // Bytes beyond the buffer must stay as they are.
        char buffer[MAX_PATH + 16];
        std::memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(c.found, FindGameProgram(buffer)) << c.path;
        // On failure the buffer holds an empty string.
        EXPECT_EQ(c.found ? c.path : std::string(), std::string(buffer)) << c.path;
        // The bytes from MAX_PATH on must still be '#', so FindGameProgram writes at most MAX_PATH
        // bytes.
        for (size_t i = MAX_PATH; i < sizeof(buffer); ++i) ASSERT_EQ('#', buffer[i]) << c.path;
    }
}

TEST_F(GameSearch, StringResourcesAreReadFromTheProgramsData)
{
    const struct Case {
        const char* program;
        unsigned id;
        const wchar_t* text;  // null: none
    } cases[] = {
        {Q2_STAND_IN_GAME, 1, L"GAME"},
        {Q2_STAND_IN_GAME, 2, nullptr},
        {Q2_STAND_IN_GAME, 17, nullptr},
        {Q2_OTHER_TEXT, 1, L"GAMES"},
        {kEditor.c_str(), 1, nullptr},
    };
    for (const Case& c : cases) {
        // The module is loaded as a data file and image resource, so none of its code runs.
        // Resource 1 of OtherText reads "GAMES", which shows that the text must match as a whole.
        const HMODULE module =
            LoadLibraryExA(c.program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_TRUE(module != nullptr) << c.program;
        wchar_t* text = LoadStringResource(module, c.id);
        if (c.text) {
            ASSERT_TRUE(text != nullptr) << c.program << " " << c.id;
            EXPECT_EQ(0, wcscmp(c.text, text)) << c.program << " " << c.id;
        } else {
            EXPECT_TRUE(text == nullptr) << c.program << " " << c.id;
        }
        // The text is allocated with new[], and deleting a null pointer does nothing.
        delete[] text;
        FreeLibrary(module);
    }
}

}  // namespace t_editor_testplay_game_search_w32_test
