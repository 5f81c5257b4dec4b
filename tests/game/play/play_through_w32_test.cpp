// The sample game (mkproject --sample) played by typed keys in the real game
// program, from its title to a cleared stage, saved, reloaded and saved
// again; and the real editor's test play of it. Each key frame is kept as a
// picture in the test's folder ("play_*.bmp").
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/SaveTime.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"
#include "tests/game/play/PlayHarness.h"

using gametest::GameRun;
using gametest::PumpFor;
using gametest::ShownBox;
using gametest::Type;
using namespace playtest;

namespace {

const int kSaveCommand = 7;
const char kSlot1[] = "user_data\\SaveData01.dat";
const char kSlot2[] = "user_data\\SaveData02.dat";

// Keys typed one after the other, each seen answered.
void Keys(HWND game, std::initializer_list<WORD> keys)
{
    int n = 0;
    for (WORD key : keys) EXPECT_TRUE(Step(game, key)) << "key " << n++ << " (" << key << ") had no answer";
}

// Where the menus' arrows stand (client pixels), and their rows.
const MenuPlace kPreStageMenu = {32, 32, 192, 7};
const MenuPlace kSystemMenu = {264, 264, 192, 5};
const MenuPlace kMapTwoChoice = {160, 320, 224, 2};
const MenuPlace kSaveList = {8, 8, 48, 20};
const MenuPlace kSaveQuestion = {272, 272, 400, 2};
const int kStartCommand = 5;
const int kClearCommand = 1;

// In the save list: the slot and "yes". Z is typed again while the
// question has not opened or not closed (a press the game missed); a Z that
// came through only moves on, so the steps converge.
void ChooseSlotAndYes(HWND game, int slot)
{
    for (int i = 0; i < 3 && WaitForArrow(game, kSaveQuestion) < 0; ++i) ASSERT_TRUE(Choose(game, kSaveList, slot));
    for (int i = 0; i < 3 && WaitForArrow(game, kSaveQuestion, 3) >= 0; ++i) ASSERT_TRUE(Choose(game, kSaveQuestion, 0));
    EXPECT_LT(WaitForArrow(game, kSaveQuestion, 3), 0) << "the question stays open";
}

// From the preparation's main menu into the save list, the slot chosen,
// and "yes".
void SaveToSlot(HWND game, const GameRun& run, int slot)
{
    cSystem system;
    ASSERT_TRUE(system.Load(run.Path("data\\database\\System.dat").c_str()));
    const MenuPlace readyMenu = {64, 64, 192, cCmd::GetCmdCount(system.m_FormCmd)};
    ASSERT_TRUE(Choose(game, readyMenu, cCmd::GetCursorPos(kSaveCommand, system.m_FormCmd)));
    ChooseSlotAndYes(game, slot);
}

// Where the bytes of two saves differ, outside the save time (found by the
// year and month of today in the second; it closes the party's record, the
// roster follows) and the last-slot word (0 in the first, 1 in the second):
// in the party's record and in the roster.
struct SaveDifferences {
    std::vector<size_t> party;
    std::vector<size_t> roster;
};

SaveDifferences DifferencesBesidesTimeAndSlot(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second)
{
    SYSTEMTIME today;
    GetLocalTime(&today);
    const uint16_t date[2] = {today.wYear, today.wMonth};
    size_t timeAt = second.size();
    for (size_t i = 0; i + sizeof(SAVE_TIME) <= second.size(); ++i)
        if (std::memcmp(&second[i], date, sizeof(date)) == 0) {
            timeAt = i;
            break;
        }
    SaveDifferences left;
    for (size_t i = 0; i < first.size() && i < second.size(); ++i) {
        if (first[i] == second[i]) continue;
        if (i >= timeAt && i < timeAt + sizeof(SAVE_TIME)) continue;
        const size_t word = i & ~(size_t)3;
        if (word + 4 <= first.size() && first[word] == 0 && second[word] == 1 &&
            std::memcmp(&first[word + 1], &second[word + 1], 3) == 0)
            continue;
        (i < timeAt ? left.party : left.roster).push_back(i);
    }
    return left;
}

void ExpectNoGuardedAccess(const GameRun& run)
{
    const std::string report = run.Report();
    EXPECT_EQ(std::string::npos, report.find("err V[")) << report;
    EXPECT_EQ(std::string::npos, report.find("err L[")) << report;
}

// From the title through a new game (the start event fills the party), the
// preparation, the world map and the stage's message to its first player
// phase, both members placed. The world map's picture on the way.
Picture PlayToThePlayerPhase(HWND game)
{
    SaveWindowShot(game, "play_title");
    // A new game: the start event fills the party, then the preparation.
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_ready");
    EXPECT_TRUE(TypeAndSee(game, 'X'));
    SaveWindowShot(game, "play_worldmap");
    const Picture worldMap = ClientPicture(game);
    // The stage below the start cell, entered with "yes".
    Keys(game, {VK_DOWN, VK_UP});
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    PumpFor(1500);
    SaveWindowShot(game, "play_stage_message");
    // The message before the stage waits for Z; then the pre-stage menu.
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_prestage");
    // The first member on the start cell in the view's centre (4, 8),
    // the second beside it on (3, 8); X until the menu is back (the menu
    // itself takes no X).
    EXPECT_TRUE(Choose(game, kPreStageMenu, 0));
    Keys(game, {'Z', 'Z', 'X', VK_RIGHT, 'Z', VK_LEFT, 'Z'});
    for (int i = 0; i < 3; ++i) Type('X', 400, kKeyHold);
    // The start command, and "yes".
    EXPECT_TRUE(Choose(game, kPreStageMenu, kStartCommand));
    EXPECT_TRUE(Choose(game, kMapTwoChoice, 0));
    PumpFor(1500);
    SaveWindowShot(game, "play_map_units");
    return worldMap;
}


}  // namespace

// The first run is a test play (its system menu clears the stage); the
// later ones start as a player starts the game.
TEST(PlayThrough, FromTheTitleToAClearedStageSavedReloadedAndSavedAgain)
{
    gametest::ShotsIntoTheTestFolder();
    {
        GameRun run("play");
        PutSampleProject(run);
        HWND game = gametest::StartInFront(run);
        ASSERT_NE(nullptr, game);
        WaitForStill(game, 1000);
        PlayToThePlayerPhase(game);
        // The system menu's clear and "yes": the clear word and the reward.
        Keys(game, {'F'});
        SaveWindowShot(game, "play_system_menu");
        ASSERT_TRUE(Choose(game, kSystemMenu, kClearCommand));
        ASSERT_TRUE(Choose(game, kMapTwoChoice, 0));
        // The clear word's strips, then the word with the reward, still.
        WaitForStill(game, 1500, 6000);
        SaveWindowShot(game, "play_clear");
        ASSERT_TRUE(TypeAndSee(game, 'Z'));
        SaveWindowShot(game, "play_worldmap_after_clear");
        ASSERT_TRUE(TypeAndSee(game, 'X'));
        SaveToSlot(game, run, 0);
        ASSERT_TRUE(WaitForFile(run.Path(kSlot1)));
        SaveWindowShot(game, "play_save_list");
        EXPECT_EQ(nullptr, run.WaitForBox(300).hWnd) << run.WaitForBox(0).text;
        // In test play the game closes without asking.
        Type(VK_ESCAPE, 50);
        EXPECT_EQ(0, run.WaitForEnd());
        ExpectNoGuardedAccess(run);
    }
    // "続きから": the list opens on the newest slot; then slot 2.
    {
        GameRun run("play", GameRun::EARLIER_RUN);
        HWND game = gametest::StartInFront(run, SW_SHOWNORMAL);
        ASSERT_NE(nullptr, game);
        WaitForStill(game, 1000);
        Keys(game, {VK_DOWN});
        ASSERT_TRUE(TypeAndSee(game, 'Z'));
        SaveWindowShot(game, "play_load_list");
        ASSERT_TRUE(TypeAndSee(game, 'Z'));
        SaveWindowShot(game, "play_ready_loaded");
        SaveToSlot(game, run, 1);
        ASSERT_TRUE(WaitForFile(run.Path(kSlot2)));
        const std::vector<uint8_t> first = ReadAllBytes(run.Path(kSlot1));
        const std::vector<uint8_t> second = ReadAllBytes(run.Path(kSlot2));
        ASSERT_EQ(first.size(), second.size());
        const SaveDifferences differences = DifferencesBesidesTimeAndSlot(first, second);
        EXPECT_EQ(std::vector<size_t>{}, differences.party);
        EXPECT_EQ(std::vector<size_t>{}, differences.roster);

        // Slot 1 made read-only: the save is refused and the file stays.
        SetFileAttributesA(run.Path(kSlot1).c_str(), FILE_ATTRIBUTE_READONLY);
        ChooseSlotAndYes(game, 0);
        SaveWindowShot(game, "play_save_refused");
        EXPECT_EQ(first, ReadAllBytes(run.Path(kSlot1)));
        Keys(game, {'Z', 'X'});

        // Esc outside the title asks first.
        Type(VK_ESCAPE, 50);
        const ShownBox box = run.WaitForBox();
        EXPECT_EQ("終了確認", box.caption);
        GameRun::Answer(box, IDYES);
        EXPECT_EQ(0, run.WaitForEnd());
        ExpectNoGuardedAccess(run);
    }
    // The read-only slot still loads.
    GameRun run("play", GameRun::EARLIER_RUN);
    HWND game = gametest::StartInFront(run, SW_SHOWNORMAL);
    ASSERT_NE(nullptr, game);
    WaitForStill(game, 1000);
    Keys(game, {VK_DOWN});
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    Keys(game, {VK_UP});
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_ready_reloaded");
    EXPECT_EQ(nullptr, run.WaitForBox(300).hWnd);
    Type(VK_ESCAPE, 50);
    GameRun::Answer(run.WaitForBox(), IDYES);
    EXPECT_EQ(0, run.WaitForEnd());
    SetFileAttributesA(run.Path(kSlot1).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The stage played by its units. Switched on by Q2_PLAY_UNIT_COMMANDS=1
// once the friend commands and the enemy turn are built: a friend moves
// onto the event cell and uses its special command, the other fights the
// attacker, the turn is ended, the enemies attack and heal, and the fights
// go on (Z through each battle) until the clear word and the reward.
TEST(PlayThrough, TheUnitsClearTheStage)
{
    if (!std::getenv("Q2_PLAY_UNIT_COMMANDS"))
        GTEST_SKIP() << "the friend unit commands and the enemy turn are not in the game yet";
    gametest::ShotsIntoTheTestFolder();
    GameRun run("play_units");
    PutSampleProject(run);
    HWND game = gametest::StartInFront(run, SW_SHOWNORMAL);
    ASSERT_NE(nullptr, game);
    WaitForStill(game, 1000);
    const Picture worldMap = PlayToThePlayerPhase(game);
    // The member on (4, 8) to the event cell (5, 8), its special command.
    Keys(game, {'Z', VK_RIGHT, 'Z'});
    SaveWindowShot(game, "play_units_commands");
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    // The member on (3, 8) to (7, 8), beside the attacker, and the fight.
    Keys(game, {VK_LEFT, 'Z', VK_RIGHT, VK_RIGHT, VK_RIGHT, 'Z', 'Z', VK_RIGHT});
    Type('Z', 50);
    PumpFor(2000);
    SaveWindowShot(game, "play_units_battle");
    // Z through the battles, the enemies' turn, the clear word and the
    // reward, until the world map is back.
    const DWORD end = GetTickCount() + 120000;
    bool back = false;
    for (int i = 0; !back && (int)(end - GetTickCount()) > 0; ++i) {
        Type('Z', 400);
        if (i % 10 == 0) SaveWindowShot(game, ("play_units_" + std::to_string(i / 10)).c_str());
        back = MostlyAlike(worldMap, ClientPicture(game));
    }
    EXPECT_TRUE(back);
    SaveWindowShot(game, "play_units_worldmap");
    Type(VK_ESCAPE, 50);
    GameRun::Answer(run.WaitForBox(), IDYES);
    EXPECT_EQ(0, run.WaitForEnd());
    ExpectNoGuardedAccess(run);
}
#endif
