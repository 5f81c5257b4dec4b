// Music resumed after a battle: the music manager's Restart over recording
// Ogg players and the program's own player libraries.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/BgmPlay.h"
#include "tests/common/MusicW32Fixtures.h"

namespace t_game_gfx_bgm_restart_w32_test {

const int kStageSlot = 2, kBattleSlot = 3;

std::vector<std::string> Take(std::vector<std::string>* log)
{
    std::vector<std::string> out;
    out.swap(*log);
    return out;
}

// The manager with two tracks over recording Ogg players, the stage music
// playing on track 0 and then the battle music on track 1.
struct AfterBattle {
    BGM_SLOT ogg[5] = {{"good_title.ogg", 100}, {"good_map.ogg", 100}, {"good_stage.ogg", 100},
                       {"good_battle.ogg", 100}, {"good_option.ogg", 100}};
    BGM_SLOT midi[5] = {};
    // Before the manager: it destroys its players last.
    std::vector<FakeVox> fakes;
    std::vector<std::string> log;
    cBgmPlay bgm;
    AfterBattle()
    {
        if (bgm.Init(2, ogg, midi, 5, 0) != 1) return;
        UseFakePlayers(&bgm.m_Ogg, &fakes, &log);
        for (int slot = 0; slot < 5; ++slot) bgm.SetFile(slot, ogg[slot].szFileName, 100);
        bgm.Play(0, kStageSlot, 1, 0, 0);
        bgm.Play(1, kBattleSlot, 0, 0, 0);
        log.clear();
    }
};

TEST(BgmRestart, CurrentSlotWithoutForceDoesNothing)
{
    AfterBattle a;
    ASSERT_EQ(1, a.bgm.m_bInit);
    a.bgm.Restart(1, kBattleSlot, 0, 1, 0, 1);
    EXPECT_TRUE(a.log.empty());
    EXPECT_EQ(kBattleSlot, a.bgm.m_nCurSlot);
    EXPECT_EQ(1, a.bgm.m_Ogg.m_nPlaying);

    cBgmPlay closed;
    closed.Restart(0, kStageSlot, 1, 1, 1, 1);  // not initialised: nothing
    EXPECT_EQ(-1, closed.m_nCurSlot);
}

TEST(BgmRestart, OggTrackResumesWhereItStopped)
{
    const struct {
        int mode, pause;
        std::vector<std::string> calls;
    } cases[] = {
        {1, 1, {"1:stop", "0:loop 2147483647", "0:play"}},
        {0, 1, {"1:stop", "0:loop 2147483647", "0:seek 0.000000", "0:play"}},
        {2, 1, {"1:stop", "0:loop 2147483647", "0:play"}},
        {2, 0, {"1:stop", "0:loop 2147483647", "0:seek 0.000000", "0:play"}},
        {2, 5, {"1:stop", "0:loop 2147483647"}},  // neither mode: made current, not played
    };
    for (const auto& c : cases) {
        AfterBattle a;
        ASSERT_EQ(1, a.bgm.m_bInit);
        a.bgm.Restart(0, kStageSlot, 1, c.pause, 1, c.mode);
        EXPECT_EQ(c.calls, Take(&a.log)) << c.mode << " " << c.pause;
        EXPECT_EQ(kStageSlot, a.bgm.m_nCurSlot);
        EXPECT_EQ(0, a.bgm.m_Ogg.m_nPlaying);
        // Already the current player: resumed once only.
        a.bgm.Restart(0, kBattleSlot, 0, c.pause, 1, c.mode);
        EXPECT_TRUE(a.log.empty()) << c.mode << " " << c.pause;
    }
}

TEST(BgmRestart, TrackWithoutMusicStopsEverything)
{
    AfterBattle a;
    ASSERT_EQ(1, a.bgm.m_bInit);
    a.bgm.m_TrackPlaying.At(0) = BGM_TRACK_NONE;
    a.bgm.Restart(0, kStageSlot, 1, 1, 1, 1);
    EXPECT_EQ(-1, a.bgm.m_nCurSlot);
    EXPECT_EQ((std::vector<std::string>{"1:stop"}), Take(&a.log));
    EXPECT_EQ(-1, a.bgm.m_Ogg.m_nPlaying);
}

TEST(BgmRestart, MidiTrackThroughTheOwnPlayerIsNotResumed)
{
    AfterBattle a;
    ASSERT_EQ(1, a.bgm.m_bInit);
    ASSERT_EQ(0, a.bgm.m_bUseGgs);  // no MIDI output here: the own player
    a.bgm.m_TrackPlaying.At(0) = BGM_TRACK_MIDI;
    a.bgm.Restart(0, kStageSlot, 1, 1, 1, 1);
    EXPECT_EQ(kStageSlot, a.bgm.m_nCurSlot);
    EXPECT_EQ((std::vector<std::string>{"1:stop"}), Take(&a.log));
}

TEST(BgmRestart, MidiTrackThroughTheLibraryGetsBackItsVolume)
{
    AfterBattle a;
    ASSERT_EQ(1, a.bgm.m_bInit);
    ASSERT_EQ(0, BindGuruGuruSMF());
    a.bgm.m_bUseGgs = 1;
    a.bgm.m_TrackPlaying.At(0) = BGM_TRACK_MIDI;
    int status[5] = {};

    // The item stopped last: its volume comes back.
    a.bgm.m_Ggs.m_nSavedItem = 0;
    a.bgm.m_Ggs.m_nSavedVolume = -30;
    a.bgm.m_Ggs.m_nSavedPos = 1200;
    a.bgm.m_Ggs.m_nItem = 4;
    a.bgm.Restart(0, kStageSlot, 1, 1, 1, 1);
    GGS4GetPlayerStatus(status, GGS_STATUS_SIZE);
    EXPECT_EQ(-30, status[4]);
    EXPECT_EQ(-30, a.bgm.m_Ggs.m_nMasterVolume);
    EXPECT_EQ(0, a.bgm.m_Ggs.m_nItem);
    EXPECT_EQ((std::vector<std::string>{"1:stop"}), Take(&a.log));

    // Another item, or no resume: played from the start at the volume it has.
    const struct {
        int savedItem, mode, pause;
    } fresh[] = {{1, 1, 1}, {0, 0, 1}, {0, 2, 0}};
    for (const auto& c : fresh) {
        GGS4SetMasterVolume(-5);
        a.bgm.m_nCurSlot = -1;
        a.bgm.m_Ggs.m_nSavedItem = c.savedItem;
        a.bgm.m_Ggs.m_nSavedVolume = -60;
        a.bgm.Restart(0, kStageSlot, 1, c.pause, 1, c.mode);
        GGS4GetPlayerStatus(status, GGS_STATUS_SIZE);
        EXPECT_EQ(-5, status[4]) << c.savedItem << " " << c.mode;
    }
    a.bgm.Uninit();
}

// How long a play lasts, in milliseconds.
DWORD PlayTime(VOX_PLAYER* player)
{
    DWORD start = GetTickCount();
    player->ops->Play(player);
    while (player->ops->IsPlaying(player) && GetTickCount() - start < 5000) Sleep(1);
    return GetTickCount() - start;
}

TEST(VoxLibrary, PlayAfterStopGoesOnWhereItStopped)
{
    ASSERT_TRUE(CopyFixture("tests/common/fixtures/tone.ogg", "tone.ogg"));
    HMODULE vox = LoadLibraryW(ProgramFolderFile(L"Vox.dll").c_str());
    ASSERT_NE(nullptr, vox);
    VOX_CREATE_FN create = (VOX_CREATE_FN)(void*)GetProcAddress(vox, "CreateVox");
    VOX_PLAYER* player = create();
    ASSERT_NE(0, player->ops->Load(player, "tone.ogg"));
    player->ops->SetLoop(player, 0);

    // The wave output here need not keep real time, so the whole song is
    // timed first. Stopped halfway, the rest must sound clearly shorter than
    // the whole; a busy machine may blur one try.
    DWORD whole = PlayTime(player);
    if (whole < 20) GTEST_SKIP() << "no wave output";
    bool wentOn = false;
    for (int attempt = 0; attempt < 3 && !wentOn; ++attempt) {
        player->ops->Seek(player, 0.0f);
        player->ops->Play(player);
        Sleep(whole / 2);
        player->ops->Stop(player);
        wentOn = PlayTime(player) < whole * 3 / 4;
    }
    EXPECT_TRUE(wentOn) << "a whole play lasts " << whole << " ms";
    player->ops->Destroy(player);
    FreeLibrary(vox);
}

}  // namespace t_game_gfx_bgm_restart_w32_test
