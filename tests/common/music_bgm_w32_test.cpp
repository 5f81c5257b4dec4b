/*
 * Tests cBgmPlay, which keeps for each slot an Ogg name and a MIDI name in two caller-owned
 * BGM_SLOT tables and plays a slot on a numbered track. SetFile sorts a new path into one table or
 * the other by its extension. Play tries a slot's Ogg file and falls back to its MIDI file,
 * remembering the slot it plays so the same slot does not restart unless forced. The Ogg players
 * are swapped for logging fakes, so the tests read which files were loaded from that log.
 * cSmfPlayList, which holds one MIDI player per index, is checked for refusing files it cannot
 * play without hanging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/BgmPlay.h"
#include "tests/common/MidiFixtures.h"
#include "tests/common/MusicW32Fixtures.h"

namespace t_common_music_bgm_w32_test {

// A minimal one-track file: a note on, a note off after a delay, then the end-of-track meta event.
const Bytes kTune = Smf(0, 96, {Bytes{0x00, 0x90, 0x40, 0x50, 0x60, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00}});

// Five slots in each table, all at volume 100; Init takes pointers to these arrays, so the tests
// read the names straight from them.
struct Tables {
    BGM_SLOT ogg[5] = {{"bgm\\Title.ogg", 100}, {"bgm\\WorldMap.ogg", 100}, {"bgm\\Stage.ogg", 100},
                       {"bgm\\Battle.ogg", 100}, {"bgm\\Option.ogg", 100}};
    BGM_SLOT midi[5] = {{"bgm\\Title.mid", 100}, {"bgm\\WorldMap.mid", 100}, {"bgm\\Stage.mid", 100},
                        {"bgm\\Battle.mid", 100}, {"bgm\\Option.mid", 100}};
};

bool NoMidiOutput() { return midiOutGetNumDevs() == 0; }

TEST(BgmPlay, WithoutVoxEverythingStaysSilent)
{
    AnsweredBoxes answered;
    // With Vox.dll moved out of reach, Init returns 0 and shows exactly one box with the failure
    // text.
    HiddenLibrary hidden(L"Vox.dll");
    ASSERT_TRUE(hidden.Moved());
    Tables t;
    cBgmPlay bgm;
    int boxes = MesBoxCount();
    EXPECT_EQ(0, bgm.Init(2, t.ogg, t.midi, 5, 0));
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_EQ("oggの初期化に失敗！", LastMesBoxText());
    // SetFile still answers 1 but writes nothing into the tables, and Play answers 1 with no slot
    // current; no further box appears.
    EXPECT_EQ(1, bgm.SetFile(0, "other.mid", 50));
    EXPECT_STREQ("bgm\\Title.mid", t.midi[0].szFileName);
    EXPECT_EQ(1, bgm.Play(0, 0, 1, 0, 1));
    EXPECT_EQ(-1, bgm.m_nCurSlot);
    bgm.Stop();
    bgm.Uninit();
    EXPECT_EQ(boxes + 1, MesBoxCount());
}

TEST(BgmPlay, SetFileSortsSlotsByExtension)
{
    Tables t;
    cBgmPlay bgm;
    ASSERT_EQ(1, bgm.Init(2, t.ogg, t.midi, 5, 0));
    struct Case {
        const char* path;
        int result;
        int kind;
        const char* ogg;
        const char* midi;
        int volume;
    } cases[] = {
        {"bgm\\a.MID", 1, BGM_KIND_MIDI, "bgm\\Title.ogg", "bgm\\a.mid", 70},
        {"bgm\\b.mid", 1, BGM_KIND_MIDI, "bgm\\Title.ogg", "bgm\\b.mid", 70},
        {"bgm\\c.OGG", 1, BGM_KIND_OGG, "bgm\\c.OGG", "bgm\\b.mid", 70},
        {"bgm\\d.Ogg", 0, BGM_KIND_EITHER, "bgm\\d.Ogg", "bgm\\d.Ogg", 70},
        {"bgm\\e.wav", 0, BGM_KIND_EITHER, "bgm\\e.wav", "bgm\\e.wav", 70},
        {"bgm\\noext", 0, BGM_KIND_EITHER, "", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, bgm.SetFile(0, c.path, 70)) << c.path;
        EXPECT_EQ(c.kind, bgm.m_SlotKind.At(0)) << c.path;
        EXPECT_STREQ(c.ogg, t.ogg[0].szFileName) << c.path;
        EXPECT_STREQ(c.midi, t.midi[0].szFileName) << c.path;
        // Volume is checked only in the tables that the chosen kind writes.
        if (c.kind != BGM_KIND_MIDI) {
            EXPECT_EQ(c.volume, t.ogg[0].nVolume) << c.path;
        }
        if (c.kind != BGM_KIND_OGG) {
            EXPECT_EQ(c.volume, t.midi[0].nVolume) << c.path;
        }
    }
    // A path longer than a slot is cut, never written past it.
    std::string longPath(400, 'x');
    longPath += ".ogg";
    bgm.SetFile(1, longPath.c_str(), 100);
    // The 404-character path is cut to 259 characters in the slot, and the volume is still set.
    EXPECT_EQ(259u, std::strlen(t.ogg[1].szFileName));
    EXPECT_EQ(100, t.ogg[1].nVolume);
}

TEST(BgmPlay, PlayFallsBackAndRemembersTheCurrentSlot)
{
    WriteAllBytes("bgm_tune.mid", kTune);
    Tables t;
    std::strcpy(t.ogg[0].szFileName, "good0.ogg");
    std::strcpy(t.ogg[1].szFileName, "bad1.ogg");
    std::strcpy(t.midi[1].szFileName, "bgm_tune.mid");
    std::strcpy(t.ogg[2].szFileName, "bad2.ogg");
    cBgmPlay bgm;
    ASSERT_EQ(1, bgm.Init(2, t.ogg, t.midi, 5, 0));
    std::vector<FakeVox> fakes;
    std::vector<std::string> log;
    // From here every Ogg load and play goes to a fake that logs entries such as "0:load
    // bad1.ogg".
    UseFakePlayers(&bgm.m_Ogg, &fakes, &log);

    // Track 1 plays slot 0, whose good0.ogg loads, so the track plays Ogg and slot 0 becomes
    // current.
    EXPECT_EQ(1, bgm.Play(1, 0, 1, 0, 0));
    EXPECT_EQ(BGM_TRACK_OGG, bgm.m_TrackPlaying.At(1));
    EXPECT_EQ(0, bgm.m_nCurSlot);
    size_t calls = log.size();
    EXPECT_EQ(1, bgm.Play(1, 0, 1, 0, 0));  // the current slot: nothing restarts
    EXPECT_EQ(calls, log.size());
    EXPECT_EQ(1, bgm.Play(1, 0, 1, 0, 1));  // forced: played again
    EXPECT_GT(log.size(), calls);

    // The Ogg file of slot 1 does not load, so its MIDI file is tried; with no
    // MIDI output the slot fails without hanging and nothing sounds.
    if (NoMidiOutput()) {
        log.clear();
        // On track 0, slot 1's bad1.ogg fails, its MIDI file is tried and fails to open, leaving
        // no track playing and no current slot.
        EXPECT_EQ(0, bgm.Play(0, 1, 0, 0, 0));
        EXPECT_EQ(BGM_TRACK_NONE, bgm.m_TrackPlaying.At(0));
        EXPECT_EQ(-1, bgm.m_nCurSlot);
        EXPECT_NE(std::string::npos, ReadAllText("Report_Test.txt").find("Midi bgm_tune.mid Open"));
        EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "0:load bad1.ogg"));
    }

    // A failed slot is tried again by the next Play, force or not.
    ASSERT_EQ(1, bgm.SetFile(2, "bad2.ogg", 100));
    log.clear();
    // Neither Play treats the failed slot as current, so the log holds two loads of bad2.ogg.
    EXPECT_EQ(0, bgm.Play(0, 2, 0, 0, 0));
    EXPECT_EQ(0, bgm.Play(0, 2, 0, 0, 0));
    EXPECT_EQ(2, (int)std::count(log.begin(), log.end(), "0:load bad2.ogg"));

    // Out-of-range slots and tracks are refused.
    EXPECT_EQ(0, bgm.Play(0, 5, 0, 0, 1));
    EXPECT_EQ(0, bgm.Play(2, 0, 0, 0, 1));

    bgm.Uninit();
    // After Uninit, Play answers 1 without doing anything.
    EXPECT_EQ(1, bgm.Play(0, 0, 0, 0, 1));  // uninitialised: does nothing
}

TEST(SmfPlayList, RefusesWhatItCannotPlayWithoutHanging)
{
    WriteAllBytes("list_tune.mid", kTune);
    cSmfPlayList list;
    list.Resize(2);
    // An upper-case .MID is refused before any player is made for index 0, while a missing file
    // leaves a player with no image.
    EXPECT_EQ(0, list.Play(0, "list_tune.MID", 1));
    EXPECT_EQ(nullptr, list.At(0));
    EXPECT_EQ(0, list.Play(1, "list_missing.mid", 1));
    ASSERT_NE(nullptr, list.At(1));
    EXPECT_EQ(nullptr, list.At(1)->m_pImage);
    if (NoMidiOutput()) {
        // With no MIDI output, a readable file is loaded into the player but never opened, and
        // Play still answers 0.
        EXPECT_EQ(0, list.Play(1, "list_tune.mid", 1));
        ASSERT_NE(nullptr, list.At(1));
        EXPECT_NE(nullptr, list.At(1)->m_pImage);
        EXPECT_EQ(0, list.At(1)->IsOpen());
        list.StopAll(0);
        list.StopAll(1);
    }
    list.DeleteAll();  // ends every player thread
    // DeleteAll also empties the list, so its count is 0.
    EXPECT_EQ(0, list.Count());
}

}  // namespace t_common_music_bgm_w32_test
