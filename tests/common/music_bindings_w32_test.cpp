/*
 * Tests the music bindings against the real Vox.dll and GuruGuruSMF4 libraries and against fake
 * players. The Vox test loads the DLL, gets a player from its CreateVox export and drives it
 * through the player's ops table. The cOggPlay tests swap in FakeVox players that log each call as
 * an "index:action" string, and Take drains that log between steps. Each GGS test binds the
 * library and unbinds it at its end, so the next test binds from scratch. The missing-library
 * tests move a DLL aside with HiddenLibrary for their scope.
 */
#include <gtest/gtest.h>

#include "common/BgmPlay.h"
#include "tests/common/MidiFixtures.h"
#include "tests/common/MusicW32Fixtures.h"

namespace t_common_music_bindings_w32_test {

// A one-track standard MIDI file that the GGS tests write to disk as a tune the library can load.
const Bytes kTune = Smf(0, 96, {Bytes{0x00, 0x90, 0x40, 0x50, 0x60, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00}});

// Swapping the log into a fresh vector hands back every call since the last Take and leaves the
// log empty. Each step's calls are then compared on their own, and a later log.empty() check shows
// that a step made no call at all.
std::vector<std::string> Take(std::vector<std::string>* log)
{
    std::vector<std::string> out;
    out.swap(*log);
    return out;
}

TEST(VoxLibrary, DecodesTheFixtureToItsLength)
{
    ASSERT_TRUE(CopyFixture("tests/common/fixtures/tone.ogg", "tone.ogg"));
    // The file starts with the Ogg capture pattern but holds nothing decodable after it, so Load
    // must reject it by its content and not just by its first bytes.
    WriteAllBytes("notogg.ogg", Bytes{'O', 'g', 'g', 'S', 0, 1, 2, 3});
    HMODULE vox = LoadLibraryW(ProgramFolderFile(L"Vox.dll").c_str());
    ASSERT_NE(nullptr, vox);
    // The cast goes through void* to turn GetProcAddress's FARPROC into the factory's pointer
    // type.
    VOX_CREATE_FN create = (VOX_CREATE_FN)(void*)GetProcAddress(vox, "CreateVox");
    ASSERT_NE(nullptr, create);
    VOX_PLAYER* player = create();
    ASSERT_NE(nullptr, player);
    player->ops->Prepare(player);
    ASSERT_NE(0, player->ops->Load(player, "tone.ogg"));
    EXPECT_EQ(4000, player->ops->GetLength(player));
    EXPECT_EQ(8000, player->ops->GetRate(player));
    // Whether or not a wave device exists, playing and stopping return.
    player->ops->SetVolume(player, 0.5f);
    player->ops->SetLoop(player, VOX_LOOP_FOREVER);
    player->ops->Play(player);
    player->ops->Stop(player);
    EXPECT_EQ(0, player->ops->IsPlaying(player));
    // A failed Load returns 0, and GetLength then reports 0, so a failed load keeps no length from
    // the tone loaded before it.
    EXPECT_EQ(0, player->ops->Load(player, "missing.ogg"));
    EXPECT_EQ(0, player->ops->Load(player, "notogg.ogg"));
    EXPECT_EQ(0, player->ops->GetLength(player));
    // The player is destroyed before FreeLibrary, because its ops table lives in the DLL.
    player->ops->Destroy(player);
    FreeLibrary(vox);
}

TEST(OggBinding, PlayDrivesThePlayerInOrder)
{
    cOggPlay ogg;
    ASSERT_EQ(1, ogg.Load());
    // Two player slots, which appear as indices 0 and 1 in the log.
    ASSERT_EQ(1, ogg.Create(2));
    std::vector<FakeVox> fakes;
    std::vector<std::string> log;
    UseFakePlayers(&ogg, &fakes, &log);

    BGM_SLOT half = {"good.ogg", 50};
    // Volume 50 reaches the player as 0.5, and loop 1 becomes 2147483647 (INT_MAX). The calls come
    // in a fixed order: prepare, load, volume, loop, play.
    EXPECT_EQ(1, ogg.Play(0, &half, 1, half.nVolume));
    EXPECT_EQ((std::vector<std::string>{"0:prepare", "0:load good.ogg", "0:volume 0.500000", "0:loop 2147483647",
                                        "0:play"}),
              Take(&log));
    // Track 1 starts only after track 0 stopped; full volume sets nothing.
    BGM_SLOT full = {"good.ogg", 100};
    EXPECT_EQ(1, ogg.Play(1, &full, 0, full.nVolume));
    EXPECT_EQ((std::vector<std::string>{"0:stop", "1:prepare", "1:load good.ogg", "1:loop 0", "1:play"}), Take(&log));
    EXPECT_EQ(1, ogg.m_nPlaying);

    BGM_SLOT empty = {"", 100};
    // An empty file name or a null slot returns 0 before any player call is made, so the playing
    // track is not even stopped.
    EXPECT_EQ(0, ogg.Play(0, &empty, 0, 100));
    EXPECT_EQ(0, ogg.Play(0, nullptr, 0, 100));
    EXPECT_TRUE(log.empty());

    BGM_SLOT bad = {"bad.ogg", 100};
    EXPECT_EQ(0, ogg.Play(0, &bad, 0, 100));
    // The playing track is stopped before the load is tried. When the load fails, no volume, loop
    // or play follows, and m_nPlaying drops to -1.
    EXPECT_EQ((std::vector<std::string>{"1:stop", "0:prepare", "0:load bad.ogg"}), Take(&log));
    EXPECT_EQ(-1, ogg.m_nPlaying);

    // The first Release destroys both players in index order and returns nonzero. A second Release
    // finds nothing and returns 0.
    EXPECT_NE(0, ogg.Release());
    EXPECT_EQ((std::vector<std::string>{"0:destroy", "1:destroy"}), Take(&log));
    EXPECT_EQ(0, ogg.Release());
}

TEST(OggBinding, MissingLibraryFailsWithItsBox)
{
    AnsweredBoxes answered;
    HiddenLibrary hidden(L"Vox.dll");
    ASSERT_TRUE(hidden.Moved());
    cOggPlay ogg;
    int boxes = MesBoxCount();
    // With the DLL moved away, Load fails and shows exactly one box, holding the init failure
    // text.
    EXPECT_EQ(0, ogg.Load());
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_EQ("oggの初期化に失敗！", LastMesBoxText());
    EXPECT_EQ(0, ogg.Release());
}

TEST(GgsLibrary, ReportsStatusAsTheBindingExpects)
{
    WriteAllBytes("ggs_tune.mid", kTune);
    WriteAllBytes("ggs_bad.mid", Bytes{'M', 'T', 'h', 'd'});
    ASSERT_EQ(0, BindGuruGuruSMF());
    // Binding twice still returns 0, so callers may bind without checking first.
    EXPECT_EQ(0, BindGuruGuruSMF());  // already bound
    // A good file adds with 0. A file cut after its header tag, or a missing file, returns
    // nonzero.
    EXPECT_EQ(0, GGS4AddListFromFileA("ggs_tune.mid", 0, 3));
    EXPECT_NE(0, GGS4AddListFromFileA("ggs_bad.mid", 0, 4));
    EXPECT_NE(0, GGS4AddListFromFileA("ggs_missing.mid", 0, 4));
    // The array is filled with 7 first, so the test can tell which fields GetPlayerStatus wrote.
    int status[5] = {7, 7, 7, 7, 7};
    GGS4GetPlayerStatus(status, GGS_STATUS_SIZE);
    EXPECT_NE(GGS_STATE_PLAYING, status[0]);
    EXPECT_EQ(0, status[2]);
    // This is checked only without a MIDI output, since with one the device would open and the
    // tune could really play.
    if (midiOutGetNumDevs() == 0) {
        // No MIDI output here: the device does not open and nothing plays.
        EXPECT_NE(0, GGS4OpenDevice(GGS_DEVICE_MIDIMAPPER, nullptr));
        EXPECT_NE(0, GGS4Play(1, 3, 0, 0, 0));
        cGgsPlay ggs;
        EXPECT_EQ(0, ggs.Open(1));
    }
    UnbindGuruGuruSMF();
}

TEST(GgsLibrary, PlayerKeepsSavedStateAndRefusesUpperCaseExtension)
{
    WriteAllBytes("ggs_tune.mid", kTune);
    ASSERT_EQ(0, BindGuruGuruSMF());
    cGgsPlay ggs;
    ggs.m_nItem = 2;
    ggs.m_nSavedItem = 5;
    ggs.m_nSavedPos = 6;
    ggs.m_nSavedVolume = -7;
    // Stop with nothing playing leaves the saved item, position and volume exactly as they were
    // set.
    ggs.Stop(0);  // nothing plays: the previous stop's values stay
    EXPECT_EQ(5, ggs.m_nSavedItem);
    EXPECT_EQ(6, ggs.m_nSavedPos);
    EXPECT_EQ(-7, ggs.m_nSavedVolume);
    // Only a lower-case .mid extension is accepted. Play returns 0 for .MID, and the same file
    // under .mid then plays.
    EXPECT_EQ(0, ggs.Play(1, "ggs_tune.MID", 0, 100));
    EXPECT_EQ(1, ggs.Play(1, "ggs_tune.mid", 0, 50));
    // Volume 50 becomes master volume -64, the value GgsMasterVolume gives for 50.
    EXPECT_EQ(-64, ggs.m_nMasterVolume);
    EXPECT_EQ(1, ggs.m_nItem);
    UnbindGuruGuruSMF();
}

TEST(GgsLibrary, MissingLibraryFallsBackQuietly)
{
    // Unbinding first makes BindGuruGuruSMF really try to load the library while the DLL is
    // hidden.
    UnbindGuruGuruSMF();
    HiddenLibrary hidden(L"GuruGuruSMF4.dll");
    ASSERT_TRUE(hidden.Moved());
    // Bind returns 1 when the library cannot be loaded, unlike the 0 it returns on success.
    EXPECT_EQ(1, BindGuruGuruSMF());
    cGgsPlay ggs;
    EXPECT_EQ(0, ggs.Open(0));
    // Forwarders without their entry point answer 15 or do nothing.
    EXPECT_EQ(GGS_NO_ENTRY, GGS4OpenDevice(GGS_DEVICE_MIDIMAPPER, nullptr));
    EXPECT_EQ(GGS_NO_ENTRY, GGS4AddListFromFileA("ggs_tune.mid", 0, 0));
    EXPECT_EQ(GGS_NO_ENTRY, GGS4Play(0, 0, 0, 0, 0));
    // The status array keeps its 9s, because GetPlayerStatus without an entry point writes
    // nothing.
    int status[5] = {9, 9, 9, 9, 9};
    GGS4GetPlayerStatus(status, GGS_STATUS_SIZE);
    EXPECT_EQ(9, status[0]);
    UnbindGuruGuruSMF();
}

}  // namespace t_common_music_bindings_w32_test
