// The sample game (mkproject --sample) played by typed keys in the real game
// program, from its title to a cleared stage, saved, reloaded and saved
// again; and the real editor's test play of it. Each key frame is kept as a
// picture in the test's folder ("play_*.bmp").
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/SaveTime.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/EventActInfo.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"
#include "tests/game/play/PlayHarness.h"

namespace t_game_play_play_through_w32_test {

using gametest::GameRun;
using gametest::PumpFor;
using gametest::ShownBox;
using gametest::Type;
using namespace playtest;

const int kSaveCommand = 7;
const char kSlot1[] = "user_data\\SaveData01.dat";
const char kSlot2[] = "user_data\\SaveData02.dat";

// Where the menus' arrows stand (client pixels), and their rows.
const MenuPlace kPreStageMenu = {32, 32, 192, 7};
const MenuPlace kSystemMenu = {264, 264, 192, 5};
const MenuPlace kMapTwoChoice = {160, 320, 224, 2};
const MenuPlace kSaveQuestion = {272, 272, 400, 2};
const int kStartCommand = 5;
const int kClearCommand = 1;

// Where the map cursor stands: it stays in the middle of the screen (its
// cell's corner on client 288, 224) while the map scrolls under it, so its
// column shows in where the map's grass begins right of the dark backdrop,
// and its row in where the gap in the grey rock wall (column 9, rows 7 to
// 9) opens. -1 where that cannot be seen.
unsigned Red(uint32_t c) { return (c >> 16) & 0xFF; }
unsigned Green(uint32_t c) { return (c >> 8) & 0xFF; }
unsigned Blue(uint32_t c) { return c & 0xFF; }
bool Grass(uint32_t c) { return Green(c) > Red(c) + 40 && Green(c) > Blue(c) + 20; }
bool Rock(uint32_t c)
{
    const unsigned high = std::max({Red(c), Green(c), Blue(c)}), low = std::min({Red(c), Green(c), Blue(c)});
    return high - low < 30 && low >= 80 && high <= 210;
}

int CursorColumn(const Picture& p)
{
    if (p.size() < 640u * 480u) return -1;
    // The picture's first columns are the screen's black frame.
    int x = 8;
    while (x < 288 && !Grass(p[208u * 640u + (unsigned)x])) ++x;
    // Off a cell's edge the map is still scrolling.
    if (x == 8 || x >= 288 || x % 32 != 0) return -1;
    return (288 - x) / 32;
}

int CursorRow(const Picture& p, int column)
{
    if (column < 0 || p.size() < 640u * 480u) return -1;
    const int wall = 288 + 32 * (9 - column) + 4;
    if (wall >= 640) return -1;
    bool rock = false;
    for (unsigned y = 0; y < 480; ++y) {
        const uint32_t c = p[y * 640u + (unsigned)wall];
        if (Rock(c))
            rock = true;
        else if (rock && Grass(c))
            return 7 - ((int)y - 224 + 320) / 32 + 10;
    }
    return -1;
}

// The blue of the game's windows, as the map shows them over the ground:
// neither grass nor a unit's figure shows it.
bool WindowBlue(uint32_t c)
{
    return Red(c) < 100 && Blue(c) >= 90 && Blue(c) > Red(c) + 40 && Blue(c) > Green(c) + 20;
}

// A message window of an event, centred on the screen: its blue fills
// the middle of the line right of the screen's centre, where the unit
// command menu never reaches and the map shows the ground and units.
bool MessageShown(const Picture& p)
{
    if (p.size() < 640u * 480u) return false;
    int blue = 0, all = 0;
    for (unsigned y = 232; y < 248; ++y)
        for (unsigned x = 330; x < 390; ++x, ++all) blue += WindowBlue(p[y * 640u + x]);
    return blue * 2 >= all;
}

// A payment's message on the map after a battle or before the clear word:
// seen, kept as the picture NAME, and closed by Z. False when it does not
// show or stays.
bool ClosePaymentMessage(HWND game, const char* name)
{
    const bool shown = WaitUntil([game] { return MessageShown(ClientPicture(game)); });
    SaveWindowShot(game, name);
    return shown && KeyAnswered(game, 'Z', [](const Picture& p) { return !MessageShown(p); });
}

// The status window of the unit under the map cursor, across the top of
// the screen: its blue fills the empty right of its lower half, below which
// every other window of the map stays.
bool StatusShown(const Picture& p)
{
    if (p.size() < 640u * 480u) return false;
    int blue = 0, all = 0;
    for (unsigned y = 120; y < 170; y += 2)
        for (unsigned x = 440; x < 600; x += 2, ++all) blue += WindowBlue(p[y * 640u + x]);
    return blue * 2 >= all;
}

// The answer of a key that moves the map cursor: its frame on the cell
// (row -1: any row), the map scrolled there.
auto CursorOn(int column, int row)
{
    return [column, row](const Picture& p) {
        if (!MapCursorShown(p) || CursorColumn(p) != column) return false;
        return row < 0 || CursorRow(p, column) == row;
    };
}

// The party grid before the stage (its cells 32 pixels wide from client
// 208, 192): its cursor on the cell of the first row, where the map cursor
// is gone.
auto InTheParty(int cell)
{
    return [cell](const Picture& p) { return CursorFrameAt(p, 208 + 32 * cell, 192) && !MapCursorShown(p); };
}

// The member of the grid's cell taken to the map: the map cursor in the
// middle of the screen, where the grid has gone.
auto TakenToTheMap(int cell)
{
    return [cell](const Picture& p) { return MapCursorShown(p) && !CursorFrameAt(p, 208 + 32 * cell, 192); };
}

// A member placed under the map cursor, or the cursor onto a unit: its
// status shows.
bool UnitUnderTheCursor(const Picture& p) { return MapCursorShown(p) && StatusShown(p); }

// A unit taken for its move: its reach shows under the map cursor, and
// its status no longer.
bool UnitTaken(const Picture& p) { return MapCursorShown(p) && !StatusShown(p); }

// In the save list: the slot and "yes", each once its menu takes keys. The
// question opens on "no"; "yes" closes it, whether the save is written or
// refused.
void ChooseSlotAndYes(HWND game, int slot)
{
    ASSERT_TRUE(Choose(game, kSlotList, slot, ArrowOn(game, kSaveQuestion, 1))) << "the question";
    ASSERT_TRUE(Choose(game, kSaveQuestion, 0, MenuGone(game, kSaveQuestion))) << "the answer";
    EXPECT_LT(WaitForArrow(game, kSaveQuestion, 3), 0) << "the question stays open";
}

// The preparation's main menu of the game's project, and the row of a
// command in it.
struct ReadyMenu {
    cSystem system;
    MenuPlace place = {64, 64, 192, 0};
    explicit ReadyMenu(const GameRun& run)
    {
        EXPECT_TRUE(system.Load(run.Path("data\\database\\System.dat").c_str()));
        place.rows = cCmd::GetCmdCount(system.m_FormCmd);
    }
    int Row(int command) const { return cCmd::GetCursorPos(command, system.m_FormCmd); }
};

// From the preparation's main menu into the save list (after a loading
// picture, which a loaded machine can hold for long), the slot chosen, and
// "yes".
void SaveToSlot(HWND game, const GameRun& run, int slot)
{
    const ReadyMenu menu(run);
    ASSERT_TRUE(Choose(game, menu.place, menu.Row(kSaveCommand), MenuShown(game, kSlotList), kComeUpMs))
        << "the list";
    ChooseSlotAndYes(game, slot);
}

// The preparation's shop: its menu (buy, sell, leave) centred below the
// goods, the goods (or the stock, to sell) from the list's second line, and
// how many to buy or sell in a window below the list, its cursor before the
// count on the window's second line (the list's arrow dims meanwhile).
const int kShopCommand = 2;
const int kSellCommand = 1;
const MenuPlace kShopMenu = {288, 304, 272, 3};
const MenuPlace kShopGoods = {72, 72, 80, 3};
// The stock holds a row for each skill of the group: the attack a new game
// brings, the strong blow and the herb as bought, and two empty rows.
const int kStockRows = 5;
const MenuPlace kShopStock = {72, 72, 80, kStockRows};
MenuPlace QuantityWindow(int listRows) { return {240, 240, 64 + 16 * listRows + 112, 1}; }
// The goods a new game puts in the shop: the heal, the strong blow, the
// herb; and the herb's row in the stock.
const int kStrikeRow = 1;
const int kHerbRow = 2;
const int kStrikeSkill = 3;
const int kHerbSkill = 4;
const int kStrikePrice = 120;
const int kHerbPrice = 50;
const int kHerbStockRow = 2;
// A good sells for half its price.
const int kHerbSale = kHerbPrice / 2;

// The answer of a key that changes the count in the quantity window: the
// window's second line shows another picture.
auto CountChanged(const Picture& before, const MenuPlace& window)
{
    return [before, window](const Picture& now) {
        if (now.size() != before.size() || now.size() < 640u * 480u) return false;
        for (unsigned y = (unsigned)window.y; y < (unsigned)window.y + 16; ++y)
            for (unsigned x = 256; x < 400; ++x)
                if (now[y * 640 + x] != before[y * 640 + x]) return true;
        return false;
    };
}

// In the goods list: the row, as many of it as asked for (up adds one), and
// the purchase, which brings the goods' arrow back on the row.
void BuyFromTheGoods(HWND game, int row, int count, const char* shot)
{
    const MenuPlace quantity = QuantityWindow(kShopGoods.rows);
    ASSERT_TRUE(MoveArrowTo(game, kShopGoods, row));
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, quantity, 0))) << "how many";
    for (int i = 1; i < count; ++i)
        ASSERT_TRUE(KeyAnswered(game, VK_UP, CountChanged(PictureButCounter(game), quantity))) << "one more";
    SaveWindowShot(game, shot);
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, kShopGoods, row))) << "the purchase was refused";
}

// From the preparation's main menu: the shop; a strong blow and two herbs
// bought; one herb sold back; and out of the shop again. Each key waits for
// what it must change.
void ShopAsAPlayer(HWND game, const GameRun& run)
{
    const ReadyMenu menu(run);
    const int shop = menu.Row(kShopCommand);
    ASSERT_TRUE(MoveArrowTo(game, menu.place, shop));
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, kShopMenu, 0))) << "the shop";
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, kShopGoods, 0))) << "its goods";
    BuyFromTheGoods(game, kStrikeRow, 1, "play_units_shop_quantity");
    if (::testing::Test::HasFatalFailure()) return;
    BuyFromTheGoods(game, kHerbRow, 2, "play_units_shop_herbs");
    if (::testing::Test::HasFatalFailure()) return;
    SaveWindowShot(game, "play_units_shop_bought");
    ASSERT_TRUE(KeyAnswered(game, 'X', ArrowOn(game, kShopMenu, 0)));
    ASSERT_TRUE(Choose(game, kShopMenu, kSellCommand, ArrowOn(game, kShopStock, 0))) << "the stock to sell";
    ASSERT_TRUE(MoveArrowTo(game, kShopStock, kHerbStockRow));
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, QuantityWindow(kStockRows), 0))) << "how many to sell";
    SaveWindowShot(game, "play_units_shop_sell");
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, kShopStock, kHerbStockRow))) << "the sale was refused";
    ASSERT_TRUE(KeyAnswered(game, 'X', ArrowOn(game, kShopMenu, kSellCommand)));
    ASSERT_TRUE(KeyAnswered(game, 'X', [&](const Picture&) {
        return ArrowRow(game, kShopMenu) < 0 && ArrowRow(game, menu.place) == shop;
    })) << "out of the shop";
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

// From the map cursor that placed the member of the grid's cell: X back to
// the party grid, and X back to the pre-stage menu on its first command.
void BackToThePreStageMenu(HWND game, int cell)
{
    EXPECT_TRUE(KeyAnswered(game, 'X', InTheParty(cell))) << "the party grid";
    EXPECT_TRUE(KeyAnswered(game, 'X', ArrowOn(game, kPreStageMenu, 0))) << "the pre-stage menu";
}

// The start command, whose question opens on "no", and "yes": the stage
// begins, and neither the question nor the pre-stage menu is back.
bool StartTheStage(HWND game)
{
    return Choose(game, kPreStageMenu, kStartCommand, ArrowOn(game, kMapTwoChoice, 1)) &&
           Choose(game, kMapTwoChoice, 0, [game](const Picture&) {
               return ArrowRow(game, kMapTwoChoice) < 0 && ArrowRow(game, kPreStageMenu) < 0;
           });
}

// Test play's system menu: its clear, whose question opens on "no", and
// "yes", which closes it for the clear.
bool ClearFromTheSystemMenu(HWND game)
{
    return Choose(game, kSystemMenu, kClearCommand, ArrowOn(game, kMapTwoChoice, 1)) &&
           Choose(game, kMapTwoChoice, 0, MenuGone(game, kMapTwoChoice));
}

// The world map's road from the start cell to the stage, this many cells to
// its right: stepping onto the stage asks, and "yes" is chosen.
const int kRoadSteps = 7;

void WalkToTheStage(HWND game)
{
    for (int i = 0; i < kRoadSteps; ++i) EXPECT_TRUE(WalkStep(game, VK_RIGHT)) << "step " << i;
    EXPECT_TRUE(MoveArrowTo(game, kStageQuestion, 0));
}

// From the title through a new game: the start event fills the party, then
// the preparation.
void PlayToThePreparation(HWND game)
{
    SaveWindowShot(game, "play_title");
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_ready");
}

// From the preparation through the world map and the stage's message to
// its first player phase, both members placed. The world map's picture on
// the way.
Picture PlayFromThePreparation(HWND game)
{
    EXPECT_TRUE(TypeAndSeeTheWorldMap(game, 'X'));
    SaveWindowShot(game, "play_worldmap");
    const Picture worldMap = ClientPicture(game);
    // Along the road to the stage, entered with "yes".
    WalkToTheStage(game);
    SaveWindowShot(game, "play_worldmap_stage");
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_stage_message");
    // The message before the stage waits for Z; then the pre-stage menu.
    EXPECT_LE(0, TypeAndWaitForMenu(game, 'Z', kPreStageMenu));
    SaveWindowShot(game, "play_prestage");
    // The first member on the start cell in the view's centre (4, 8),
    // the second beside it on (3, 8).
    EXPECT_TRUE(Choose(game, kPreStageMenu, 0, InTheParty(0))) << "the party grid";
    EXPECT_TRUE(KeyAnswered(game, 'Z', TakenToTheMap(0))) << "the first member taken";
    EXPECT_TRUE(KeyAnswered(game, 'Z', UnitUnderTheCursor)) << "the first member placed";
    EXPECT_TRUE(KeyAnswered(game, 'X', InTheParty(0))) << "back to the party grid";
    EXPECT_TRUE(KeyAnswered(game, VK_RIGHT, InTheParty(1))) << "the second member";
    EXPECT_TRUE(KeyAnswered(game, 'Z', TakenToTheMap(1))) << "the second member taken";
    EXPECT_TRUE(KeyAnswered(game, VK_LEFT, CursorOn(3, 8))) << "the cell beside";
    EXPECT_TRUE(KeyAnswered(game, 'Z', UnitUnderTheCursor)) << "the second member placed";
    BackToThePreStageMenu(game, 1);
    EXPECT_TRUE(StartTheStage(game));
    EXPECT_TRUE(WaitForMapCursor(game));
    SaveWindowShot(game, "play_map_units");
    return worldMap;
}

Picture PlayToThePlayerPhase(HWND game)
{
    PlayToThePreparation(game);
    return PlayFromThePreparation(game);
}


// The first run is a test play (its system menu clears the stage); the
// later ones start as a player starts the game.
TEST(PlayThrough, FromTheTitleToAClearedStageSavedReloadedAndSavedAgain)
{
    gametest::ShotsIntoTheTestFolder();
    {
        GameRun run("play");
        PutSampleProject(run);
        HWND game = StartInFront(run);
        ASSERT_NE(nullptr, game);
        PlayToThePlayerPhase(game);
        // The system menu's clear and "yes": the clear word and the reward.
        ASSERT_TRUE(KeyAnswered(game, 'F', ArrowOn(game, kSystemMenu, 0))) << "the system menu";
        SaveWindowShot(game, "play_system_menu");
        ASSERT_TRUE(ClearFromTheSystemMenu(game));
        // What the fort held, said before the clear word's strips; then the
        // word with the reward, still.
        ASSERT_TRUE(ClosePaymentMessage(game, "play_paid_clear"));
        EXPECT_TRUE(WaitForClearWord(game));
        SaveWindowShot(game, "play_clear");
        ASSERT_TRUE(TypeAndSeeTheWorldMap(game, 'Z'));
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
        HWND game = StartInFront(run, SW_SHOWNORMAL);
        ASSERT_NE(nullptr, game);
        ASSERT_TRUE(MoveArrowTo(game, kTitleMenu, 2));
        ASSERT_LE(0, TypeAndWaitForMenu(game, 'Z', kSlotList));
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
        // Z on the refusal brings the list back, X the preparation's menu.
        ASSERT_TRUE(KeyAnswered(game, 'Z', MenuShown(game, kSlotList))) << "the list";
        const ReadyMenu menu(run);
        ASSERT_TRUE(KeyAnswered(game, 'X', ArrowOn(game, menu.place, menu.Row(kSaveCommand)))) << "the menu";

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
    HWND game = StartInFront(run, SW_SHOWNORMAL);
    ASSERT_NE(nullptr, game);
    ASSERT_TRUE(MoveArrowTo(game, kTitleMenu, 2));
    ASSERT_LE(0, TypeAndWaitForMenu(game, 'Z', kSlotList));
    ASSERT_TRUE(MoveArrowTo(game, kSlotList, 0));
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_ready_reloaded");
    EXPECT_EQ(nullptr, run.WaitForBox(300).hWnd);
    Type(VK_ESCAPE, 50);
    GameRun::Answer(run.WaitForBox(), IDYES);
    EXPECT_EQ(0, run.WaitForEnd());
    SetFileAttributesA(run.Path(kSlot1).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The cursor's cell once its frame shows (the map reads the cursor's keys)
// and two looks a moment apart agree (the map is not scrolling); false when
// it cannot be seen.
bool SeeCursor(HWND game, bool withRow, int* x, int* y)
{
    int lastX = -1, lastY = -1;
    const bool seen = WaitUntil(
        [&] {
            const Picture p = ClientPicture(game);
            const int nowX = MapCursorShown(p) ? CursorColumn(p) : -1;
            const int nowY = withRow ? CursorRow(p, nowX) : 0;
            const bool still = nowX >= 0 && nowY >= 0 && nowX == lastX && nowY == lastY;
            lastX = nowX;
            lastY = nowY;
            return still;
        },
        kComeUpMs, 150);
    if (seen) {
        *x = lastX;
        *y = lastY;
    }
    return seen;
}

// The map cursor moved onto the cell one key at a time, each step seen
// taken before the next (one unseen for ten seconds is typed again: typed
// again sooner, it could follow a late first one past the cell); then Z,
// and its answer. row -1 leaves the row alone (a unit's move starts on its
// own cell, whose row is known).
template <class Answered>
bool CursorToAndChoose(HWND game, int column, int row, Answered answered)
{
    int x = 0, y = 0;
    bool seen = SeeCursor(game, row >= 0, &x, &y);
    for (int i = 0; seen && i < 20; ++i) {
        if (x == column && (row < 0 || y == row)) return KeyAnswered(game, 'Z', answered);
        const WORD key = x != column ? (x < column ? VK_RIGHT : VK_LEFT) : (y < row ? VK_DOWN : VK_UP);
        const DWORD typed = GetTickCount();
        Type(key, 50, kKeyHold);
        const int beforeX = x, beforeY = y;
        for (const DWORD until = typed + 10000; (int)(until - GetTickCount()) > 0;) {
            if (!(seen = SeeCursor(game, row >= 0, &x, &y))) break;
            if (x == beforeX && y == beforeY) continue;
            Answers().Add(GetTickCount() - typed);
            LetAFramePass();
            break;
        }
    }
    SaveWindowShot(game, "play_units_cursor_lost");
    return false;
}

// The battle scene shows: its time gauge runs across the top, a dark band
// no map or menu draws there.
bool InBattle(const Picture& p)
{
    if (p.size() < 640u * 480u) return false;
    int band = 0, looked = 0;
    for (int x = 80; x < 560; x += 8, ++looked) band += (p[56u * 640u + (unsigned)x] & 0xFFFFFF) == 0x3C3C5A;
    return band * 10 >= looked * 7;
}

bool WaitForBattle(HWND game)
{
    return WaitUntil([game] { return InBattle(ClientPicture(game)); }, kComeUpMs, 100);
}

// Z through a battle (the friend's attack command, the messages) for as
// long as the battle scene shows, until the map has been back a while.
bool FightThrough(HWND game, const char* shot)
{
    if (!WaitForBattle(game)) return false;
    // For the shot alone: still if the battle holds still soon, else as it is.
    WaitForStill(game, 300, 3000);
    SaveWindowShot(game, shot);
    DWORD since = 0;
    return WaitUntil(
        [&] {
            if (InBattle(ClientPicture(game))) {
                since = 0;
                Type('Z', 200, kKeyHold);
                return false;
            }
            if (!since) since = GetTickCount();
            return GetTickCount() - since >= 1500;
        },
        kComeUpMs, 100);
}

// The unit command menu's arrow on its first row, once the unit has walked
// to its cell.
const MenuPlace kUnitMenuTop = {208, 208, 224, 1};

// The unit on (column, row) taken, and walked along its row to toColumn:
// its command menu opens there.
bool MoveUnit(HWND game, int column, int row, int toColumn)
{
    return CursorToAndChoose(game, column, row, UnitTaken) &&
           CursorToAndChoose(game, toColumn, -1, ArrowOn(game, kUnitMenuTop, 0));
}

// The member on (column, row) moves along its row to toColumn and fights
// the unit beside it that way; the shots are NAME_commands and NAME_battle.
bool MoveAndFight(HWND game, int column, int row, int toColumn, WORD toward, const std::string& name)
{
    if (!MoveUnit(game, column, row, toColumn)) return false;
    if (WaitForMenu(game, kUnitMenuTop) != 0) return false;
    SaveWindowShot(game, (name + "_commands").c_str());
    // The attack: the menu closes for the map cursor on the unit's own cell,
    // which the direction moves onto the foe beside it.
    const bool aimed = KeyAnswered(
        game, 'Z', [game](const Picture& p) { return MapCursorShown(p) && ArrowRow(game, kUnitMenuTop) < 0; });
    EXPECT_TRUE(aimed) << name << ": the attack's aim";
    if (!aimed) return false;
    const int foeColumn = toColumn + (toward == VK_RIGHT) - (toward == VK_LEFT);
    const int foeRow = row + (toward == VK_DOWN) - (toward == VK_UP);
    const bool onTheFoe = KeyAnswered(game, toward, CursorOn(foeColumn, foeRow));
    SaveWindowShot(game, (name + "_target").c_str());
    EXPECT_TRUE(onTheFoe) << name << ": the aim on the foe";
    if (!onTheFoe) return false;
    Type('Z', 50, kKeyHold);
    return FightThrough(game, (name + "_battle").c_str());
}

// The world map as it showed first, around the walker (who steps in place,
// so its own cell is left out): the cells above it, left and right of it,
// with the walker back on the start cell or on the stage's cell at the end
// of the road (the map that many cells further left on the screen).
bool OnTheWorldMap(const Picture& worldMap, const Picture& now)
{
    if (worldMap.size() != now.size() || now.size() < 640u * 480u) return false;
    const unsigned corners[3][2] = {{288, 192}, {256, 224}, {320, 224}};
    for (unsigned shift : {0u, 32u * kRoadSteps}) {
        size_t same = 0, all = 0;
        for (const auto& corner : corners)
            for (unsigned y = corner[1]; y < corner[1] + 32; ++y)
                for (unsigned x = corner[0]; x < corner[0] + 32; ++x, ++all)
                    same += worldMap[y * 640 + x] == now[y * 640 + x - shift];
        if (same * 100 >= all * 97) return true;
    }
    return false;
}

void ReadMemberLevel(const GameRun& run, int slot, const char* name, int* level, int* exp);

// The light pixels of the unit command menu's first row, the first three
// letters of its text beside the arrow (the window's text is drawn softened,
// seldom in full white): one flag a pixel.
std::vector<bool> FirstCommandText(const Picture& p)
{
    std::vector<bool> text;
    if (p.size() < 640u * 480u) return text;
    for (unsigned y = kUnitMenuTop.y; y < kUnitMenuTop.y + 16u; ++y)
        for (unsigned x = kUnitMenuTop.x + 16; x < kUnitMenuTop.x + 16 + 48u; ++x) {
            const uint32_t c = p[y * 640u + x];
            text.push_back(std::min({Red(c), Green(c), Blue(c)}) >= 150);
        }
    return text;
}

// The battle's command list of the friend's side (attack, skill, quick,
// stock) and the party's stock list, its rows from the list's second line.
const MenuPlace kBattleCommands = {160, 160, 224, 4};
const int kStockCommand = 3;
const MenuPlace kBattleStock = {64, 64, 120, kStockRows};

// Whether the battle shows the amount in the recovery digits of the damage
// digits' picture (each digit a 16 x 32 cell of its row 3, the most
// significant left) beside each other, at rest, anywhere on the friend's
// side of the screen.
bool RecoveryDigitsShown(const Picture& p, int amount)
{
    static const FilePicture digits = ReadImage("Number.png");
    const std::string text = std::to_string(amount);
    const int width = 16 * (int)text.size();
    if (p.size() < 640u * 480u || digits.pixels.empty()) return false;
    for (int y = 64; y + 32 <= 480; ++y)
        for (int x = 0; x + width <= 320; ++x) {
            bool all = true;
            for (size_t i = 0; i < text.size() && all; ++i)
                all = Shows(p, digits, 16 * (text[i] - '0'), 3 * 32, 16, 32, x + 16 * (int)i, y);
            if (all) return true;
        }
    return false;
}

// In a battle the foe began, the friend's answer: the stock command, whose
// list opens on its first row (the attack a new game brings, which the
// battle cannot use), the herb further down, and the friend as its target;
// the herb mends it by the amount, which the recovery digits show. Then
// the rest of the battle.
bool AnswerWithTheHerb(HWND game, int mends)
{
    if (!WaitForBattle(game) || WaitForMenu(game, kBattleCommands) < 0) return false;
    SaveWindowShot(game, "play_units_herb_commands");
    EXPECT_TRUE(Choose(game, kBattleCommands, kStockCommand, ArrowOn(game, kBattleStock, 0))) << "the stock list";
    SaveWindowShot(game, "play_units_herb_list");
    EXPECT_TRUE(MoveArrowTo(game, kBattleStock, kHerbStockRow));
    EXPECT_TRUE(KeyAnswered(game, 'Z', MenuGone(game, kBattleStock))) << "the herb refused";
    SaveWindowShot(game, "play_units_herb_target");
    const bool mended = KeyAnswered(
        game, 'Z', [mends](const Picture& p) { return RecoveryDigitsShown(p, mends); }, kComeUpMs);
    SaveWindowShot(game, "play_units_herb_mended");
    EXPECT_TRUE(mended) << "no recovery of " << mends << " shows";
    return FightThrough(game, "play_units_herb_battle") && mended;
}

struct MoneyAndStock {
    int money = 0;
    int strikes = 0;
    int herbs = 0;
};

MoneyAndStock ReadMoneyAndStock(const GameRun& run, int slot);

// The money of a new game, what the search finds, what the attacker carries
// (paid at the end of each of its battles), the page before the clear and
// the stage's reward; and what a herb mends.
const int kStartMoney = 500;
const int kSearchMoney = 100;
const int kCarriedMoney = 10;
const int kClearPageMoney = 50;
const int kStageReward = 300;
const int kHerbMends = 15;

// The stage played by its units after shopping: a friend moves beside the
// attacker and fights it, the other searches the glinting cell beside the
// start, which says what it found and ends the turn; the healer mends the
// attacker, the attacker fights, and the friend answers with a herb from
// the stock. The next turn the friend fells the attacker where it stands,
// and the searcher on the same cell is offered no search again and waits;
// the turn after, the friend fells the healer, the last enemy: the clear
// word and the reward, the world map and the preparation. Each payment
// says what it pays. The friend that fought rose a level, the herb is used
// up, and the money adds up, as the save keeps it.
TEST(PlayThrough, TheUnitsClearTheStage)
{
    gametest::ShotsIntoTheTestFolder();
    GameRun run("play_units");
    PutSampleProject(run);
    HWND game = StartInFront(run, SW_SHOWNORMAL);
    ASSERT_NE(nullptr, game);
    PlayToThePreparation(game);
    ShopAsAPlayer(game, run);
    if (HasFatalFailure()) return;
    const Picture worldMap = PlayFromThePreparation(game);
    // The first member from (4, 8) to (7, 8), beside the attacker on (8, 8),
    // and the fight; what the attacker gave up.
    ASSERT_TRUE(MoveAndFight(game, 4, 8, 7, VK_RIGHT, "play_units"));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_units_paid_first"));
    SaveWindowShot(game, "play_units_after_battle");
    // The second member from (3, 8) onto the glinting cell (5, 8): its first
    // command, the search, says what it found; the message closed, the turn
    // ends.
    ASSERT_TRUE(MoveUnit(game, 3, 8, 5));
    ASSERT_EQ(0, WaitForMenu(game, kUnitMenuTop));
    const std::vector<bool> searchCommand = FirstCommandText(ClientPicture(game));
    SaveWindowShot(game, "play_units_special");
    const bool told = KeyAnswered(game, 'Z', MessageShown);
    SaveWindowShot(game, "play_units_search_message");
    ASSERT_TRUE(told) << "the search says nothing";
    ASSERT_TRUE(KeyAnswered(game, 'Z', [](const Picture& p) { return !MessageShown(p); }));
    // The enemies' turn: the heal, then the attacker's fight, which the
    // friend answers with a herb.
    for (int i = 0; i < 12 && !InBattle(ClientPicture(game)); ++i) {
        PumpFor(250);
        SaveWindowShot(game, ("play_units_enemies_" + std::to_string(i)).c_str());
    }
    ASSERT_TRUE(AnswerWithTheHerb(game, kHerbMends));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_units_paid_second"));
    EXPECT_TRUE(WaitForMapCursor(game));
    SaveWindowShot(game, "play_units_second_turn");
    // The first member fells the attacker from where it stands.
    ASSERT_TRUE(MoveAndFight(game, 7, 8, 7, VK_RIGHT, "play_units_attacker"));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_units_paid_last"));
    // The searcher on the same cell again: its first command is another
    // than the search, and it waits; the turn ends.
    ASSERT_TRUE(MoveUnit(game, 5, 8, 5));
    ASSERT_EQ(0, WaitForMenu(game, kUnitMenuTop));
    SaveWindowShot(game, "play_units_no_second_search");
    const std::vector<bool> firstCommand = FirstCommandText(ClientPicture(game));
    EXPECT_NE(searchCommand, firstCommand) << "the search is offered again";
    EXPECT_NE(std::vector<bool>(firstCommand.size(), false), firstCommand) << "the first command shows";
    ASSERT_TRUE(KeyAnswered(game, 'Z', [game](const Picture& p) {
        return ArrowRow(game, kUnitMenuTop) < 0 && !MessageShown(p) && MapCursorShown(p);
    }));
    // The healer, with nobody to mend, stays on (8, 9), below the
    // attacker's cell. The next turn the first member from (7, 8) onto that
    // cell, above the healer, and the fight that fells it; what the fort
    // held, and the clear.
    EXPECT_TRUE(WaitForMapCursor(game));
    SaveWindowShot(game, "play_units_third_turn");
    ASSERT_TRUE(MoveAndFight(game, 7, 8, 8, VK_DOWN, "play_units_last"));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_units_paid_clear"));
    ASSERT_TRUE(WaitForClearWord(game));
    SaveWindowShot(game, "play_units_clear");
    // Z on the clear word and the reward: the world map.
    EXPECT_TRUE(TypeAndSeeTheWorldMap(game, 'Z'));
    const bool back = OnTheWorldMap(worldMap, ClientPicture(game));
    if (!back) SaveWindowShot(game, "play_units_not_back");
    ASSERT_TRUE(back);
    SaveWindowShot(game, "play_units_worldmap");
    EXPECT_TRUE(TypeAndSee(game, 'X'));
    SaveWindowShot(game, "play_units_ready");
    SaveToSlot(game, run, 0);
    ASSERT_TRUE(WaitForFile(run.Path(kSlot1)));
    Type(VK_ESCAPE, 50);
    GameRun::Answer(run.WaitForBox(), IDYES);
    EXPECT_EQ(0, run.WaitForEnd());
    ExpectNoGuardedAccess(run);
    // 30 experience for each fight at level 1 and 60 for felling a foe of
    // that level: 120, a level; then 40 for felling the level-1 healer at
    // level 2 (10 less a level of difference, doubled).
    int level = 0, exp = 0;
    ReadMemberLevel(run, 0, "アルム", &level, &exp);
    EXPECT_EQ(2, level);
    EXPECT_EQ(60, exp);
    // A strong blow and two herbs bought, one herb sold for half its price,
    // the other used; the attacker fought three times. A level gained pays
    // nothing.
    const MoneyAndStock kept = ReadMoneyAndStock(run, 0);
    EXPECT_EQ(kStartMoney - kStrikePrice - 2 * kHerbPrice + kHerbSale + kSearchMoney + 3 * kCarriedMoney +
                  kClearPageMoney + kStageReward,
              kept.money);
    EXPECT_EQ(1, kept.strikes);
    EXPECT_EQ(0, kept.herbs);
}

// From the title through a new game and the world map to the stage's
// pre-stage menu, nobody placed yet.
void PlayToThePreStageMenu(HWND game)
{
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    EXPECT_TRUE(TypeAndSeeTheWorldMap(game, 'X'));
    WalkToTheStage(game);
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    EXPECT_LE(0, TypeAndWaitForMenu(game, 'Z', kPreStageMenu));
}

// The first member on the start cell in the view's centre (4, 8), the start
// command and "yes"; false when a menu did not answer.
bool PlaceTheFirstMemberAndStart(HWND game)
{
    if (!Choose(game, kPreStageMenu, 0, InTheParty(0))) return false;
    EXPECT_TRUE(KeyAnswered(game, 'Z', TakenToTheMap(0))) << "the first member taken";
    EXPECT_TRUE(KeyAnswered(game, 'Z', UnitUnderTheCursor)) << "the first member placed";
    BackToThePreStageMenu(game, 0);
    return StartTheStage(game) && WaitForMapCursor(game);
}

// The start command while nobody stands on the map is refused: no question
// opens and the menu stays on its row. With a member placed the stage
// starts.
TEST(PlayThrough, TheStageStartsOnlyWithSomebodyPlaced)
{
    gametest::ShotsIntoTheTestFolder();
    GameRun run("play_nobody");
    PutSampleProject(run);
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    PlayToThePreStageMenu(game);
    ASSERT_TRUE(MoveArrowTo(game, kPreStageMenu, kStartCommand));
    TapUnseen('Z');
    SaveWindowShot(game, "play_nobody_refused");
    EXPECT_LT(WaitForArrow(game, kMapTwoChoice, 3), 0) << "no question to start";
    EXPECT_EQ(kStartCommand, WaitForArrow(game, kPreStageMenu));

    ASSERT_TRUE(PlaceTheFirstMemberAndStart(game));
    SaveWindowShot(game, "play_nobody_one_placed");
    EXPECT_LT(WaitForArrow(game, kPreStageMenu, 3), 0) << "the stage has begun";
    EXPECT_EQ(nullptr, run.WaitForBox(300).hWnd) << run.WaitForBox(0).text;
    Type(VK_ESCAPE, 50);
    EXPECT_EQ(0, run.WaitForEnd());
    ExpectNoGuardedAccess(run);
}

// A System.dat whose unit command list holds a 7th and a 30th command: a
// member's menu shows their rows, Z on them is refused and the map goes on.
TEST(PlayThrough, UnitCommandsPastTheSixAreRefused)
{
    gametest::ShotsIntoTheTestFolder();
    GameRun run("play_commands");
    PutSampleProject(run);
    const std::string systemFile = run.Path("data\\database\\System.dat");
    cSystem system;
    ASSERT_TRUE(system.Load(systemFile.c_str()));
    system.m_ActCmd.Resize(30);
    for (int i = 6; i < 30; ++i) system.m_ActCmd[(size_t)i].m_bEnable = 0;
    system.m_ActCmd[6] = cCmd("七番目");
    system.m_ActCmd[29] = cCmd("三十番目");
    system.m_ActCmd[6].m_bEnable = system.m_ActCmd[29].m_bEnable = 1;
    ASSERT_TRUE(system.Save(systemFile.c_str()));
    // The member stands on no event and beside no enemy: from wait on.
    int rows = 0;
    for (int i = 2; i < 30; ++i) rows += system.m_ActCmd[(size_t)i].m_bEnable != 0;
    const MenuPlace unitMenu = {208, 208, 224, rows};

    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    PlayToThePlayerPhase(game);
    ASSERT_TRUE(MoveUnit(game, 4, 8, 4));
    SaveWindowShot(game, "play_commands_menu");
    for (int row : {rows - 2, rows - 1}) {
        ASSERT_TRUE(MoveArrowTo(game, unitMenu, row));
        TapUnseen('Z');
        EXPECT_EQ(row, WaitForArrow(game, unitMenu)) << "still in the unit command menu";
    }
    SaveWindowShot(game, "play_commands_refused");
    // The menu still answers: X back to the move, the map cursor on the
    // unit's cell.
    EXPECT_TRUE(KeyAnswered(game, 'X', [game, unitMenu](const Picture& p) {
        return ArrowRow(game, unitMenu) < 0 && MapCursorShown(p);
    }));
    EXPECT_LT(WaitForArrow(game, unitMenu, 3), 0);
    EXPECT_EQ(nullptr, run.WaitForBox(300).hWnd) << run.WaitForBox(0).text;
    ASSERT_FALSE(run.Ended());
    Type(VK_ESCAPE, 50);
    EXPECT_EQ(0, run.WaitForEnd());
    ExpectNoGuardedAccess(run);
}

// Test play's F1 (a level for the first member) on the options reached from
// the title, before any game: nothing to raise, and the game goes on.
TEST(PlayThrough, F1BeforeANewGame)
{
    gametest::ShotsIntoTheTestFolder();
    GameRun run("play_f1");
    PutSampleProject(run);
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    ASSERT_TRUE(MoveArrowTo(game, kTitleMenu, 2 * 2));
    EXPECT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "play_f1_options");
    Type(VK_F1, 400, kKeyHold);
    EXPECT_EQ(-1, run.WaitForEnd(1500)) << "the game is still running";
    EXPECT_EQ(nullptr, run.WaitForBox(300).hWnd) << run.WaitForBox(0).text;
    EXPECT_TRUE(TypeAndSee(game, 'X')) << "back to the title";
    SaveWindowShot(game, "play_f1_title");
    ExpectNoGuardedAccess(run);
    Type(VK_ESCAPE, 50);
    EXPECT_EQ(0, run.WaitForEnd());
}

// A guest an event puts on (x, y) before the stage.
cEventAct GuestAct(int friendId, int x, int y, int joinsAfterStage)
{
    cEventAct act;
    act.m_eKind = EACT_PUTFRIEND;
    act.Normalize();
    const int ints[] = {friendId, 0, 0, x, y, joinsAfterStage};
    for (int i = 0; i < 6; ++i) act.m_Ints.At(i) = ints[i];
    act.Normalize();
    return act;
}

// The program's files are read and written from the game's folder, as the
// game reads them (a stage's records are brought into the database's
// lists as it is read).
class InTheGameFolder {
public:
    explicit InTheGameFolder(const GameRun& run)
    {
        GetCurrentDirectoryA(MAX_PATH, m_Before);
        SetCurrentDirectoryA(run.m_Dir.c_str());
    }
    ~InTheGameFolder() { SetCurrentDirectoryA(m_Before); }

private:
    char m_Before[MAX_PATH] = {};
};

// The stage's opening event puts two guests beside the attacker on (8, 8):
// ルカ on (7, 8), who joins the party after the stage, and ミナ (a copy of
// her under another name) on (8, 7), who leaves. The attacker fells either
// with one blow and outlives both of theirs.
void AddGuestsBesideTheAttacker(const GameRun& run)
{
    InTheGameFolder folder(run);
    ASSERT_EQ(1, g_Database.LoadFiles());
    ASSERT_EQ(1, g_System.Load(SYSTEM_FILE_PATH));
    ASSERT_EQ(1, LoadGameDatabaseFiles());
    ASSERT_EQ(4, g_FriendList.Count());
    cFriend leaving = g_FriendList[3];
    leaving.m_strName = "ミナ";
    leaving.m_nId = 4;
    g_FriendList.push_back(leaving);
    ASSERT_TRUE(SaveListToFile(g_FriendList, FRIEND_FILE_PATH));
    cEnemy& attacker = g_EnemyList.At(2);
    ASSERT_EQ("山賊", attacker.m_strName);
    for (int* param : {attacker.m_nInitParam, attacker.m_nFinalParam}) param[0] = param[2] = 99;  // HP, attack
    ASSERT_TRUE(SaveListToFile(g_EnemyList, ENEMY_FILE_PATH));

    const char stage[] = "data\\stg\\Sample.stg2";
    ASSERT_TRUE(g_Stage.Load(stage));
    ASSERT_FALSE(g_Stage.m_Event.empty());
    VECTOR_CLASS<cEventAct>& opening = g_Stage.m_Event[0].m_Pages.At(0).m_Acts;
    opening.insert(opening.begin(), {GuestAct(3, 7, 8, 1), GuestAct(4, 8, 7, 0)});
    ASSERT_TRUE(g_Stage.Save(stage));
}

// The frame rate off the screen: the waits for a picture that holds still
// end when the game's does, not at their time.
void HideTheFrameRate(const GameRun& run)
{
    const std::string path = run.Path("System.ini");
    std::string text = ReadAllText(path);
    const size_t at = text.find("ShowFps=");
    ASSERT_NE(std::string::npos, at);
    text.replace(at, text.find('\r', at) - at, "ShowFps=0");
    WriteAllBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The names in the slot's fallen list and in its roster, as the game reads
// the slot back.
void ReadFallenAndRoster(const GameRun& run, int slot, std::vector<std::string>* fallen,
                         std::vector<std::string>* roster)
{
    InTheGameFolder folder(run);
    ASSERT_EQ(1, LoadGame(slot));
    for (const cFriend& member : g_Party.m_FallenList) fallen->push_back(member.m_strName);
    for (const cFriend& member : g_Roster)
        if (member.m_nClass != 0) roster->push_back(member.m_strName);
}

// The game's project and the slot read as the game reads them.
void LoadProjectAndSlot(const GameRun& run, int slot)
{
    InTheGameFolder folder(run);
    ASSERT_EQ(1, g_Database.LoadFiles());
    ASSERT_EQ(1, g_System.Load(SYSTEM_FILE_PATH));
    ASSERT_EQ(1, LoadGameDatabaseFiles());
    ASSERT_EQ(1, LoadGame(slot));
}

// A member's level and experience in the slot, as the game reads it back;
// 0 and 0 where the roster has no member of that name.
void ReadMemberLevel(const GameRun& run, int slot, const char* name, int* level, int* exp)
{
    LoadProjectAndSlot(run, slot);
    if (::testing::Test::HasFatalFailure()) return;
    for (const cFriend& member : g_Roster)
        if (member.m_nClass != 0 && member.m_strName == name) {
            *level = member.m_nLevel;
            *exp = member.m_nExp;
        }
}

// The money and the strong blows and herbs in stock in the slot, as the game reads
// it back.
MoneyAndStock ReadMoneyAndStock(const GameRun& run, int slot)
{
    MoneyAndStock kept;
    LoadProjectAndSlot(run, slot);
    if (::testing::Test::HasFatalFailure()) return kept;
    kept.money = GetMoney();
    kept.strikes = g_Party.GetStockCount(0, kStrikeSkill);
    kept.herbs = g_Party.GetStockCount(0, kHerbSkill);
    return kept;
}

// Both guests attack the attacker and fall to its blow. After the stage
// only the one that was to join the party is among the fallen, to be
// revived later; the one that leaves is gone, and neither is in the roster.
TEST(PlayThrough, OnlyAFallenGuestThatJoinsAfterTheStageIsKeptAmongTheFallen)
{
    gametest::ShotsIntoTheTestFolder();
    GameRun run("play_guests");
    PutSampleProject(run);
    AddGuestsBesideTheAttacker(run);
    HideTheFrameRate(run);
    // Test play: its system menu clears the stage.
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    PlayToThePreStageMenu(game);
    ASSERT_TRUE(PlaceTheFirstMemberAndStart(game));
    SaveWindowShot(game, "play_guests_placed");
    ASSERT_TRUE(MoveAndFight(game, 7, 8, 7, VK_RIGHT, "play_guests_joining"));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_guests_joining_paid"));
    ASSERT_TRUE(MoveAndFight(game, 8, 7, 8, VK_DOWN, "play_guests_leaving"));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_guests_leaving_paid"));
    SaveWindowShot(game, "play_guests_fallen");
    ASSERT_TRUE(KeyAnswered(game, 'F', ArrowOn(game, kSystemMenu, 0))) << "the system menu";
    ASSERT_TRUE(ClearFromTheSystemMenu(game));
    ASSERT_TRUE(ClosePaymentMessage(game, "play_guests_paid_clear"));
    ASSERT_TRUE(WaitForClearWord(game));
    ASSERT_TRUE(TypeAndSeeTheWorldMap(game, 'Z'));
    ASSERT_TRUE(TypeAndSee(game, 'X'));
    SaveToSlot(game, run, 0);
    ASSERT_TRUE(WaitForFile(run.Path(kSlot1)));
    Type(VK_ESCAPE, 50);
    EXPECT_EQ(0, run.WaitForEnd());
    ExpectNoGuardedAccess(run);

    std::vector<std::string> fallen, roster;
    ReadFallenAndRoster(run, 0, &fallen, &roster);
    EXPECT_EQ(std::vector<std::string>{"ルカ"}, fallen);
    EXPECT_EQ((std::vector<std::string>{"アルム", "セリカ"}), roster);
}

}  // namespace t_game_play_play_through_w32_test

#endif
