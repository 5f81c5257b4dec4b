/*
 * Checks the game's slot saves against files on disk: the fixed header words and list layout a
 * save writes, round trips through SaveGame and LoadGame, upgrades of files written under older
 * data versions, and refusal of cut, newer or unknown-member files. Each test sets up the global
 * party g_Party and roster g_Roster, saves or writes a slot file, then loads or lists it and
 * compares globals or raw bytes. The fixture's helpers pin the data version for one save, append a
 * SAVE_TIME as its raw bytes, and compare two times byte for byte. The save list's line text, its
 * layout items and the options file are checked the same way.
 */
#include <algorithm>
#include <cstring>

#include "common/MainWindow.h"
#include "game/Option.h"
#include "model/WorldEvent.h"
#include "tests/TestFiles.h"
#include "tests/game/game_fixture.h"

namespace t_game_save_test {

class SaveSlots : public GameProject {
protected:
    // Writes slot files as a release of that data version would have.
    static int SaveAsVersion(int slot, unsigned version)
    {
        // SaveGame writes the layout of the global g_nDataVersion, so it is put back to
        // DATA_VERSION right after this one save; later saves then use the current layout.
        g_nDataVersion = version;
        const int saved = SaveGame(slot);
        g_nDataVersion = DATA_VERSION;
        return saved;
    }
    static void PutTime(Bytes& out, const SAVE_TIME& time)
    {
        // The time goes into the expected bytes exactly as it lies in memory, so the layout test
        // also shows that the file holds the struct's raw bytes.
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&time);
        out.insert(out.end(), bytes, bytes + sizeof time);
    }
    // Compared byte for byte, the same way the file holds the struct.
    static bool SameTime(const SAVE_TIME& a, const SAVE_TIME& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(SaveSlots, FileNames)
{
    // Slot indexes start at 0 and the file number is one more, written with two digits: slot 0
    // gives 01, slot 8 gives 09 and slot 98 gives 99.
    EXPECT_EQ("user_data\\SaveData01.dat", SlotPath(0));
    EXPECT_EQ("user_data\\SaveData09.dat", SlotPath(8));
    EXPECT_EQ("user_data\\SaveData99.dat", SlotPath(98));
}

TEST_F(SaveSlots, NewGameFileFollowsTheLayout)
{
    cWorldEventPage page;
    SetMoney(500);
    g_Party.m_nWorldX = 3;
    g_Party.m_nWorldY = 4;
    g_Party.m_nStageNo = 5;
    g_Party.m_lpStagePage = &page;
    g_Party.m_nRound = 6;
    g_Party.m_nWorldDir = 2;
    g_Party.m_bReturnPending = 1;
    g_Party.m_nPrevWorldX = 7;
    g_Party.m_nPrevWorldY = 8;
    g_Party.m_bShowMarks = 0;
    g_Party.m_bShowHpBar = 1;
    g_Party.m_nWinHue = 10;
    g_Party.m_nWinSat = 20;
    g_Party.m_nWinVal = 30;
    g_Party.m_MapStock.nRow = 2;
    g_Party.m_BattleStock.nRow = 3;
    g_Party.m_nLastSaveSlot = 9;
    g_Party.SetSceneBgmList(VECTOR_CLASS<int>{1, 2, 3, 4, 5});
    g_Party.AddStock(0, 2, 3);
    g_Party.m_ClearFlag[5] = 1;
    g_Party.m_DefeatFlag[1] = 1;
    g_Party.ResetTextVariables();
    g_Party.m_Training.m_nEntryPos[0] = 1;
    g_Party.m_Training.m_nEntryPos[1] = 2;
    g_Party.m_Training.m_nMenuPos = 4;
    ASSERT_EQ(1, SaveGame(0));
    const Bytes file = ReadAllBytes(SlotPath(0));

    // Twenty-one 32-bit words, 84 bytes, start the file. The data version 461 comes first and the
    // values set above follow; the last word is the last save slot, 9, at offset 80, the offset
    // ALoadedGameSavesBackTheSameFile patches.
    const uint32_t fixed[] = {461, 3, 4, 5, 0, 6, 2, 1, 7, 8, 1, 0, 1, 10, 20, 30, 0, 2, 0, 3, 9};
    ASSERT_GT(file.size(), 84u);
    for (size_t i = 0; i < sizeof fixed / 4; ++i) EXPECT_EQ(fixed[i], U32At(file, 4 * i)) << "offset " << 4 * i;

    // The lists follow from offset 84, each a 32-bit count and then its entries. The expected
    // bytes are built in the file's order and compared as one block.
    Bytes lists;
    PutU32(lists, 5);  // scene music at offset 84
    for (uint32_t bgm = 1; bgm <= 5; ++bgm) PutU32(lists, bgm);
    PutU32(lists, 0);  // recruit shop
    PutU32(lists, 0);  // fallen
    PutU32(lists, 1);  // stock: one group of six skills
    // Six stock entries of three words each: the first holds 0, 2, 3, the values given to
    // AddStock, and the other five are zero.
    PutU32(lists, 6);
    for (uint32_t v : {0, 2, 3}) PutU32(lists, v);
    for (int i = 0; i < 5 * 3; ++i) PutU32(lists, 0);
    PutU32(lists, 1);  // shop: one empty group
    PutU32(lists, 0);
    PutU32(lists, 1000);
    // Clear flags are stored at 1000 entries; index 5 was set above and index 0 is expected set as
    // well.
    for (int i = 0; i < 1000; ++i) PutU32(lists, i == 0 || i == 5 ? 1 : 0);
    PutU32(lists, 1000);
    for (int i = 0; i < 1000; ++i) PutU32(lists, i == VAR_MONEY ? 500 : 0);
    PutU32(lists, 12);
    // Of the twelve text values, only TEXTVAL_TURN holds text ("1") after ResetTextVariables.
    for (int i = 0; i < 12; ++i) PutString(lists, i == TEXTVAL_TURN ? "1" : "");
    PutU32(lists, 2);  // one flag per enemy record
    PutU32(lists, 0);
    PutU32(lists, 1);
    for (uint32_t v : {1, 2, 0, 2, 4, 0}) PutU32(lists, v);
    // The time SaveGame stamped on the party comes next, then the roster's count; the roster's
    // entries after it are not compared.
    PutTime(lists, g_Party.m_SaveTime);
    PutU32(lists, ROSTER_SIZE);
    ASSERT_GE(file.size(), 84 + lists.size());
    EXPECT_EQ(lists, Bytes(file.begin() + 84, file.begin() + 84 + lists.size()));
    // SaveGame filled in the party's time and copied it into slot 0's list header, which now marks
    // the slot as used.
    EXPECT_NE(0, g_Party.m_SaveTime.wYear);
    EXPECT_TRUE(SameTime(g_Party.m_SaveTime, g_SaveFileInfo[0].m_Time));
    EXPECT_EQ(1, g_SaveFileInfo[0].m_bExists);
}

TEST_F(SaveSlots, RoundTrip)
{
    cWorldEventPage page;
    g_Party.InitScoutList();
    STRING_CLASS name;
    ASSERT_EQ(1, g_Party.AddMember(g_FriendList[1], 1, &name));
    cFriend lost = g_FriendList[2];
    lost.Setup();
    g_Party.AddToFallen(lost);
    g_Party.AddStock(0, 3, 2);
    g_Party.m_CommonVal[7] = 42;
    g_Party.m_TextVal[TEXTVAL_CHARA] = "x";
    g_Party.m_lpStagePage = &page;
    ASSERT_EQ(1, SaveGame(4));
    cParty saved = g_Party;
    // A loaded party has no stage page, so the copy drops its pointer before the comparison.
    saved.m_lpStagePage = nullptr;
    const VECTOR_CLASS<cFriend> roster = g_Roster;

    // The globals are first reset to a new game, so only what LoadGame reads can make them equal
    // the saved copy.
    ResetRoster(g_Roster);
    g_Party.InitNewGame();
    g_Party.Normalize();
    ASSERT_EQ(1, LoadGame(4));
    EXPECT_EQ(nullptr, g_Party.m_lpStagePage) << "a loaded party is on no page until the world map sets one";
    EXPECT_TRUE(cSerial::IsEqual(&g_Party, &saved));
    EXPECT_TRUE(SameTime(saved.m_SaveTime, g_Party.m_SaveTime));
    ASSERT_EQ(ROSTER_SIZE, g_Roster.Count());
    EXPECT_TRUE(cSerial::IsEqual(&g_Roster[0], &roster[0]));
    EXPECT_EQ(1, CountMembersInUse(g_Roster));
    // SetMoney after the load must write into the loaded party's common values.
    SetMoney(3);
    EXPECT_EQ(3, g_Party.m_CommonVal[VAR_MONEY]) << "the variables are bound to the loaded party";
}

TEST_F(SaveSlots, ALoadedGameSavesBackTheSameFile)
{
    // One member leaves the rest of the roster free, as in a new game.
    g_Party.InitScoutList();
    ASSERT_EQ(1, g_Party.AddMember(g_FriendList[1], 1, nullptr));
    // The first file holds last slot 0. The resave sets 1, which the check at offset 80 expects
    // before copying the first file's word back.
    g_Party.m_nLastSaveSlot = 0;
    ASSERT_EQ(1, SaveGame(0));
    const Bytes first = ReadAllBytes(SlotPath(0));

    ResetRoster(g_Roster);
    g_Party.InitNewGame();
    g_Party.Normalize();
    ASSERT_EQ(1, LoadGame(0));
    g_Party.m_nLastSaveSlot = 1;
    ASSERT_EQ(1, SaveGame(1));
    Bytes second = ReadAllBytes(SlotPath(1));

    // The save time and the last slot may differ: the first file's are put back.
    ASSERT_EQ(first.size(), second.size());
    // The party's time is now the one the second save stamped. Its first match in the second file
    // is taken as the time field, and the first file's bytes at that place are copied over it.
    const uint8_t* time = reinterpret_cast<const uint8_t*>(&g_Party.m_SaveTime);
    const auto at = std::search(second.begin(), second.end(), time, time + sizeof(SAVE_TIME));
    ASSERT_NE(second.end(), at);
    std::copy_n(first.begin() + (at - second.begin()), sizeof(SAVE_TIME), at);
    const size_t lastSlot = 80;
    EXPECT_EQ(1u, U32At(second, lastSlot));
    std::copy_n(first.begin() + lastSlot, 4, second.begin() + lastSlot);
    // With those two fields made equal, every other byte must match: loading changes nothing that
    // the next save writes.
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "first difference at byte " << i << " of " << first.size();
}

TEST_F(SaveSlots, OldFilesAreUpgraded)
{
    g_Party.m_bShowMarks = 0;
    // A version-60 file is written with show-marks 0. The values changed after this save show what
    // loading replaces and what it keeps.
    ASSERT_EQ(1, SaveAsVersion(0, 60));
    g_Party.m_bShowHpBar = 1;
    g_Party.m_nWinHue = 11;
    g_Party.m_nWinSat = 22;
    g_Party.m_nWinVal = 33;
    for (int i = 0; i < TEXTVAL_COUNT; ++i) g_Party.m_TextVal[i] = "t" + std::to_string(i);
    ASSERT_EQ(1, LoadGame(0));
    // Loading the version-60 file sets show-marks to 1, although 0 was saved.
    EXPECT_EQ(1, g_Party.m_bShowMarks);
    EXPECT_EQ(1, g_Party.m_bShowHpBar) << "the file has none: the value before loading stays";
    // The window colour keeps the values set before loading, so a version-60 load leaves them as
    // they were.
    EXPECT_EQ(11, g_Party.m_nWinHue);
    EXPECT_EQ(22, g_Party.m_nWinSat);
    EXPECT_EQ(33, g_Party.m_nWinVal);
    // The expected texts are the ones set before loading, with t1 repeated at index 2 and the rest
    // moved up one place, so t11 drops off the end.
    const char* texts[] = {"t0", "t1", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10"};
    for (int i = 0; i < TEXTVAL_COUNT; ++i) EXPECT_EQ(texts[i], g_Party.m_TextVal[i]) << "text " << i;

    // Version 31 kept no save time.
    g_Database.m_PtValList[VAR_MONEY].m_bShowSave = 1;
    // With money marked for the save list, the line shows 1234G. A version-31 file has no time, so
    // its date and time read as zeros.
    SetMoney(1234);
    ASSERT_EQ(1, SaveAsVersion(2, 31));
    RefreshSaveFileList(g_SaveFileInfo);
    EXPECT_EQ(1, g_SaveFileInfo[2].m_bExists);
    EXPECT_EQ("0000/00/00 00:00   1234G", g_SaveFileInfo[2].GetLineText());
}

TEST_F(SaveSlots, ListsComeBackAtTheirFullLengths)
{
    // Lists cut short in the running party are saved by SaveGame and still load at their full
    // counts. Clear flag 0 comes back set, as in the layout test.
    g_Party.m_ClearFlag.assign(3, 0);
    g_Party.m_CommonVal.Resize(5);
    g_Party.m_TextVal.Resize(2);
    ASSERT_EQ(1, SaveGame(0));
    ASSERT_EQ(1, LoadGame(0));
    EXPECT_EQ(CLEAR_FLAG_COUNT, g_Party.m_ClearFlag.Count());
    EXPECT_EQ(1, g_Party.m_ClearFlag[0]);
    EXPECT_EQ(COMMON_VAL_COUNT, g_Party.m_CommonVal.Count());
    EXPECT_EQ(TEXTVAL_COUNT, g_Party.m_TextVal.Count());

    // Each list stored shorter than the running game keeps it, as an older
    // or a damaged file may hold it, comes back at its full length: its
    // users index it by that length.
    using Roster = VECTOR_CLASS<cFriend>;
    // Stock and shop groups are expected at the skill-group count, and the first stock group at
    // the first group's skill count.
    const int groups = g_SkillGroupList.Count();
    const int skills = g_SkillGroupList[0].m_SkillList.Count();
    // Each row cuts one list in a copy, writes it, loads the slot, and expects the loaded global's
    // length to be the full count.
    const struct {
        const char* list;
        void (*cut)(cParty& party, Roster& roster);
        int (*length)();
        int full;
    } lists[] = {
        {"scene music", [](cParty& p, Roster&) { p.m_SceneBgm.Resize(1); }, [] { return g_Party.m_SceneBgm.Count(); },
         SCENE_BGM_COUNT},
        {"no scene music", [](cParty& p, Roster&) { p.m_SceneBgm.clear(); }, [] { return g_Party.m_SceneBgm.Count(); },
         SCENE_BGM_COUNT},
        {"clear flags", [](cParty& p, Roster&) { p.m_ClearFlag.Resize(1); }, [] { return g_Party.m_ClearFlag.Count(); },
         CLEAR_FLAG_COUNT},
        {"common values", [](cParty& p, Roster&) { p.m_CommonVal.clear(); }, [] { return g_Party.m_CommonVal.Count(); },
         COMMON_VAL_COUNT},
        {"text values", [](cParty& p, Roster&) { p.m_TextVal.Resize(3); }, [] { return g_Party.m_TextVal.Count(); },
         TEXTVAL_COUNT},
        {"defeat flags", [](cParty& p, Roster&) { p.m_DefeatFlag.clear(); },
         [] { return g_Party.m_DefeatFlag.Count(); }, g_EnemyList.Count()},
        {"stock groups", [](cParty& p, Roster&) { p.m_StockList.clear(); }, [] { return g_Party.m_StockList.Count(); },
         groups},
        {"stock of a group", [](cParty& p, Roster&) { p.m_StockList[0].Resize(1); },
         [] { return g_Party.m_StockList.At(0).Count(); }, skills},
        {"shop groups", [](cParty& p, Roster&) { p.m_ShopList.clear(); }, [] { return g_Party.m_ShopList.Count(); },
         groups},
        {"roster", [](cParty&, Roster& r) { r.Resize(3); }, [] { return g_Roster.Count(); }, ROSTER_SIZE},
    };
    for (const auto& row : lists) {
        SCOPED_TRACE(row.list);
        g_Party.InitNewGame();
        g_Party.Normalize();
        ResetRoster(g_Roster);
        // The cut is made on copies so the globals stay whole until LoadGame replaces them from
        // the file.
        cParty party = g_Party;
        Roster roster = g_Roster;
        row.cut(party, roster);
        // Written as it stands: a save would normalise the party first.
        ASSERT_EQ(1, WriteDataFile(SlotPath(1).c_str(), [&](HANDLE file) {
                      // The file holds the party, the save time and the roster in that order, the
                      // same order the layout test finds in a SaveGame file.
                      party.cSerial::Write(file);
                      WriteMember(file, &party.m_SaveTime, (int)sizeof party.m_SaveTime);
                      roster.Write(file);
                  }));
        ASSERT_EQ(1, LoadGame(1));
        EXPECT_EQ(row.full, row.length());
    }
}

TEST_F(SaveSlots, ReadingTheHeadersOnlyClampsTheRunningParty)
{
    g_Party.m_bShowMarks = 0;
    g_Party.m_CommonVal[7] = 5;
    // Slot 0 is a version-60 file holding 5 in common value 7; slot 1 is a current file.
    ASSERT_EQ(1, SaveAsVersion(0, 60));
    ASSERT_EQ(1, SaveGame(1));
    g_Party.m_CommonVal[7] = 99;
    g_Party.m_TextVal[TEXTVAL_BEFORE] = "keep";
    // The running money is made negative so that reading the headers can be seen to clamp it to 0.
    SetMoney(-5);
    cParty before = g_Party;

    RefreshSaveFileList(g_SaveFileInfo);
    // Only slots 0 and 1 hold files, so every other slot's header is marked empty.
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) EXPECT_EQ(slot < 2 ? 1 : 0, g_SaveFileInfo[slot].m_bExists);
    EXPECT_EQ(5, g_SaveFileInfo[0].m_CommonVal[7]);
    EXPECT_EQ(0, GetMoney()) << "clamped";
    before.m_CommonVal[VAR_MONEY] = 0;
    // Apart from the money, the running party stays as it was, with 99 in common value 7 and the
    // kept text.
    EXPECT_TRUE(cSerial::IsEqual(&g_Party, &before));
    EXPECT_EQ(0, g_Party.m_bShowMarks) << "the old slot's upgrade stays with its header";
    AddMoney(4);
    EXPECT_EQ(4, g_Party.m_CommonVal[VAR_MONEY]) << "the variables are bound to the running party again";
    // The flag for header reading is cleared once the list has been read.
    EXPECT_EQ(0, g_bReadingSaveHeaders);
}

TEST_F(SaveSlots, DamagedFilesLeaveTheRunningGame)
{
    g_Roster[0] = g_FriendList[1];
    ASSERT_EQ(1, SaveGame(0));
    const Bytes whole = ReadAllBytes(SlotPath(0));
    g_Roster[0].m_strName = "Run";
    SetMoney(77);
    g_Party.m_nWorldX = 1;
    const cParty running = g_Party;
    // The first cut ends inside the roster and the second ends inside the party. Both loads fail,
    // and nothing that was running may change.
    for (size_t cut : {whole.size() - 10, (size_t)1000}) {  // in the roster, in the party
        WriteAllBytes(SlotPath(1), Bytes(whole.begin(), whole.begin() + cut));
        EXPECT_EQ(0, LoadGame(1)) << "cut at " << cut;
        EXPECT_TRUE(cSerial::IsEqual(&g_Party, &running));
        EXPECT_EQ("Run", g_Roster[0].m_strName);
        // AddMoney returns the new total, 77 + 1, so the variables still point at the running
        // party; the next line takes the 1 back.
        EXPECT_EQ(78, AddMoney(1));
        AddMoney(-1);
    }
    EXPECT_EQ(0, LoadGame(50)) << "a missing slot";
    Bytes newer = whole;
    // The version is the file's first little-endian word. 461 is 0x1CD, so a low byte of 0xCE
    // makes 462, newer than the game reads.
    newer[0] = 0xCE;  // version 462
    WriteAllBytes(SlotPath(2), newer);
    EXPECT_EQ(0, LoadGame(2));
    RefreshSaveFileList(g_SaveFileInfo);
    EXPECT_EQ(1, g_SaveFileInfo[0].m_bExists);
    // Slot 1 was last written with the 1000-byte cut. The list counts it as empty, and the newer
    // slot 2 too.
    EXPECT_EQ(0, g_SaveFileInfo[1].m_bExists) << "a file cut inside the party counts as empty";
    EXPECT_EQ(0, g_SaveFileInfo[2].m_bExists);
}

TEST_F(SaveSlots, AMemberTheProjectNoLongerHasRefusesTheSlot)
{
    // Each id is a member the project no longer has. Loading refuses the slot, and the running
    // roster entry, renamed Run, stays.
    for (int id : {3, 7680, -1}) {
        g_Roster[0] = g_FriendList[1];
        g_Roster[0].m_nId = id;
        ASSERT_EQ(1, SaveGame(0));
        g_Roster[0].m_nId = 1;
        g_Roster[0].m_strName = "Run";
        // The close-request count before the load: a refused slot must not ask the main window to
        // close.
        const int closes = g_nMainWindowCloseRequests;
        EXPECT_EQ(0, LoadGame(0)) << id;
        EXPECT_EQ("Run", g_Roster[0].m_strName) << id;
        EXPECT_EQ(closes, g_nMainWindowCloseRequests) << id;
    }
}

TEST_F(SaveSlots, TheRosterStaysSixtyFourEntries)
{
    const struct {
        int stored;
        bool keepsRunning;
    } cases[] = {{0, true}, {3, false}, {66, false}};
    for (const auto& c : cases) {
        g_Roster.clear();
        g_Roster.Resize(c.stored);
        for (int i = 0; i < c.stored; ++i) {
            g_Roster[i] = g_FriendList[1];
            g_Roster[i].m_strName = i < ROSTER_SIZE ? "Saved" : "Extra";
        }
        ASSERT_EQ(1, SaveGame(0));
        ResetRoster(g_Roster);
        g_Roster[5] = g_FriendList[2];
        ASSERT_EQ(1, LoadGame(0)) << c.stored << " stored";
        ASSERT_EQ(ROSTER_SIZE, g_Roster.Count());
        if (c.keepsRunning) {
            EXPECT_EQ("Mei", g_Roster[5].m_strName);
            continue;
        }
        // Members in use equal the stored count up to ROSTER_SIZE: 3 stored gives 3, and 66 stored
        // gives ROSTER_SIZE.
        const int saved = c.stored < ROSTER_SIZE ? c.stored : ROSTER_SIZE;
        EXPECT_EQ(saved, CountMembersInUse(g_Roster));
        for (int i = 0; i < saved; ++i) EXPECT_EQ("Saved", g_Roster[i].m_strName);
    }
}

TEST_F(SaveSlots, AFailedSaveKeepsTheOldSlot)
{
    ASSERT_EQ(1, SaveGame(0));
    const Bytes old = ReadAllBytes(SlotPath(0));
    const cSaveFileInfo header = g_SaveFileInfo[0];
    SAVE_TIME earlier;
    earlier.wYear = 1999;
    // The party's time and money are changed first, so the test can see that a failed save leaves
    // the party's time and slot 0's header untouched.
    g_Party.m_SaveTime = earlier;
    SetMoney(900);
    // The new file is written beside the slot and cannot be made here.
    std::filesystem::create_directories("user_data/SaveData01.dat.tmp");
    // SaveGame returns 0, and the old slot file keeps every byte.
    EXPECT_EQ(0, SaveGame(0));
    EXPECT_EQ(old, ReadAllBytes(SlotPath(0)));
    EXPECT_TRUE(SameTime(earlier, g_Party.m_SaveTime));
    EXPECT_TRUE(cSerial::IsEqual(&header, &g_SaveFileInfo[0]));
    EXPECT_TRUE(SameTime(header.m_Time, g_SaveFileInfo[0].m_Time));
}

TEST_F(SaveSlots, ListLayout)
{
    // Text 7 is the list's heading. Money and scout points are marked to appear in each slot's
    // line.
    g_System.m_Text[7] = "セーブ";
    g_Database.m_PtValList[VAR_MONEY].m_bShowSave = 1;
    g_Database.m_PtValList[VAR_SCOUT].m_bShowSave = 1;
    cSaveFileInfo& info = g_SaveFileInfo[97];
    info.m_bExists = 1;
    info.m_Time.wYear = 2024;
    info.m_Time.wMonth = 3;
    info.m_Time.wDay = 7;
    info.m_Time.wHour = 9;
    info.m_Time.wMinute = 5;
    info.m_CommonVal.Resize(1000);
    info.m_CommonVal[VAR_MONEY] = 1234;
    info.m_CommonVal[VAR_SCOUT] = 12;
    // The date and time come first, then each marked value after two spaces with its unit: 1234G,
    // then 12pt.
    const std::string line = "2024/03/07 09:05   1234G  12pt";
    EXPECT_EQ(line, info.GetLineText());

    std::vector<SAVE_LIST_ITEM> items;
    // The layout starts at x 8, y 32 with slot 97. The heading is followed by rows 16 pixels apart
    // from y 48, with a line at each row's last pixel (47, 63, 79). Slot numbers are shown one
    // above the index at x 24 and the line text at x 72; slot 98 shows only its number.
    LayoutSaveFileList(items, 8, 32, g_SaveFileInfo, 97, 3);
    const SAVE_LIST_ITEM want[] = {
        {SAVE_LIST_WINDOW, 8, 32, 608, 64, ""},
        {SAVE_LIST_LINE, 8, 47, 608, 1, ""},
        {SAVE_LIST_TEXT, 8, 32, 0, 0, "セーブ"},
        {SAVE_LIST_LINE, 8, 63, 608, 1, ""},
        {SAVE_LIST_TEXT, 24, 48, 0, 0, "98"},
        {SAVE_LIST_TEXT, 72, 48, 0, 0, line},
        {SAVE_LIST_LINE, 8, 79, 608, 1, ""},
        {SAVE_LIST_TEXT, 24, 64, 0, 0, "99"},
    };
    ASSERT_EQ(sizeof want / sizeof want[0], items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(want[i].nKind, items[i].nKind) << "item " << i;
        EXPECT_EQ(want[i].x, items[i].x) << "item " << i;
        EXPECT_EQ(want[i].y, items[i].y) << "item " << i;
        EXPECT_EQ(want[i].w, items[i].w) << "item " << i;
        EXPECT_EQ(want[i].h, items[i].h) << "item " << i;
        EXPECT_EQ(want[i].text, items[i].text) << "item " << i;
    }
}

TEST_F(SaveSlots, Options)
{
    cOption option;
    option.m_bBgm = 0;
    option.m_nSeLevel = 3;
    ASSERT_EQ(1, option.Save(OPTION_FILE));
    Bytes want;
    // The options file is three 32-bit words: the data version 461, the music switch and the
    // sound-effect level.
    for (uint32_t v : {461, 0, 3}) PutU32(want, v);
    EXPECT_EQ(want, ReadAllBytes(OPTION_FILE));
    cOption back;
    ASSERT_EQ(1, back.Load(OPTION_FILE));
    EXPECT_TRUE(cSerial::IsEqual(&back, &option));
    // A missing file fails to load and leaves the defaults: music on and sound-effect level 7.
    cOption missing;
    EXPECT_EQ(0, missing.Load("user_data\\none.dat"));
    EXPECT_EQ(1, missing.m_bBgm);
    EXPECT_EQ(7, missing.m_nSeLevel);
}

}  // namespace t_game_save_test
