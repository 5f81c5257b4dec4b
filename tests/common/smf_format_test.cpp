#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/SmfFormat.h"
#include "tests/TestFiles.h"
#include "tests/common/MidiFixtures.h"

namespace t_common_smf_format_test {

Bytes ConvertFile(const char* name, const Bytes& file)
{
    WriteAllBytes(name, file);
    SmfFormat smf(name);
    if (!smf.m_pImage) return Bytes();
    return Bytes(smf.m_pImage, smf.m_pImage + smf.ImageSize());
}

TEST(SmfFormat, VarLenNumbers)
{
    struct Case {
        unsigned value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        unsigned char out[4] = {};
        ASSERT_EQ((int)c.bytes.size(), SmfFormat::WriteVarLen(out, c.value)) << c.value;
        EXPECT_EQ(c.bytes, Bytes(out, out + c.bytes.size())) << c.value;
        unsigned back = 1;
        EXPECT_EQ((int)c.bytes.size(), SmfFormat::ReadVarLen(c.bytes.data(), c.bytes.data() + c.bytes.size(), &back));
        EXPECT_EQ(c.value, back);
    }
    unsigned char out[4];
    EXPECT_EQ(0, SmfFormat::WriteVarLen(out, 0x10000000));
    // More than four bytes, or a number cut off by the end, is refused.
    const Bytes five = {0x81, 0x81, 0x81, 0x81, 0x00};
    unsigned v = 0;
    EXPECT_EQ(0, SmfFormat::ReadVarLen(five.data(), five.data() + five.size(), &v));
    EXPECT_EQ(0, SmfFormat::ReadVarLen(five.data(), five.data() + 2, &v));
}

TEST(SmfFormat, Format0ExpandsRunningStatusAndKeepsTimeDivision)
{
    Bytes track = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo
        0x00, 0xC0, 0x05,                          // program change: one data byte
        0x00, 0x90, 0x3C, 0x64,                    // note on
        0x60, 0x3E, 0x64,                          // running status
        0x81, 0x00, 0x80, 0x3C, 0x00,              // note off after 128 ticks
        0x00, 0xE0, 0x00, 0x40,                    // pitch bend: two data bytes
        0x00, 0xFF, 0x2F, 0x00,
    };
    Bytes expected = Format0Image(0x01E0, {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
        0x00, 0xC0, 0x05,
        0x00, 0x90, 0x3C, 0x64,
        0x60, 0x90, 0x3E, 0x64,
        0x81, 0x00, 0x80, 0x3C, 0x00,
        0x00, 0xE0, 0x00, 0x40,
        0x00, 0xFF, 0x2F, 0x00,
    });
    EXPECT_EQ(expected, ConvertFile("smf_format0.mid", Smf(0, 0x01E0, {track})));
}

TEST(SmfFormat, Format1MergesTracksInTimeThenTrackOrder)
{
    Bytes tempoTrack = {
        0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,
        0x00, 0xFF, 0x03, 0x04, 'T', 'e', 'm', 'p',  // track name
        0x00, 0xFF, 0x2F, 0x00,
    };
    Bytes melody = {
        0x00, 0x90, 0x40, 0x50,
        0x40, 0x40, 0x00,              // running status at tick 64
        0x14, 0xFF, 0x01, 0x02, 'h', 'i',  // text at tick 84
        0x00, 0xFF, 0x2F, 0x00,
    };
    Bytes bass = {
        0x00, 0x91, 0x43, 0x50,
        0x40, 0x81, 0x43, 0x00,              // tick 64, same time as the melody's
        0x81, 0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,  // exclusive at tick 192
        0x00, 0xFF, 0x2F, 0x00,
    };
    Bytes expected = Format0Image(96, {
        0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,
        0x00, 0xFF, 0x03, 0x04, 'T', 'e', 'm', 'p',
        0x00, 0x90, 0x40, 0x50,
        0x00, 0x91, 0x43, 0x50,
        0x40, 0x90, 0x40, 0x00,
        0x00, 0x81, 0x43, 0x00,
        0x14, 0xFF, 0x01, 0x02, 'h', 'i',
        0x6C, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,
        0x00, 0xFF, 0x2F, 0x00,  // one end of track, at the latest track end
    });
    EXPECT_EQ(expected, ConvertFile("smf_format1.mid", Smf(1, 96, {tempoTrack, melody, bass})));
}

TEST(SmfFormat, EndOfTrackComesAtTheLatestTrackEnd)
{
    // The first track ends last: the single end of track still waits for it.
    Bytes longTrack = {0x00, 0x90, 0x40, 0x50, 0x83, 0x60, 0xFF, 0x2F, 0x00};
    Bytes shortTrack = {0x10, 0x91, 0x41, 0x50, 0x00, 0xFF, 0x2F, 0x00};
    Bytes expected = Format0Image(480, {
        0x00, 0x90, 0x40, 0x50,
        0x10, 0x91, 0x41, 0x50,
        0x83, 0x50, 0xFF, 0x2F, 0x00,  // 480 - 16
    });
    EXPECT_EQ(expected, ConvertFile("smf_ends.mid", Smf(1, 480, {longTrack, shortTrack})));
}

TEST(SmfFormat, RefusedFilesLeaveNoImageAndNameTheFile)
{
    const Bytes okTrack = {0x00, 0x90, 0x40, 0x50, 0x00, 0xFF, 0x2F, 0x00};
    Bytes longHeader = Join({Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 7, 0, 0, 0, 1, 0, 96, 0}, Chunk("MTrk", okTrack)});
    Bytes noTrackChunk = Join({SmfHeader(0, 1, 96), Chunk("MTrx", okTrack)});
    Bytes secondChunkAlien = Join({SmfHeader(1, 2, 96), Chunk("MTrk", okTrack), Chunk("XFIH", okTrack)});
    Bytes truncated = Smf(0, 96, {Bytes{0x00, 0x90, 0x40, 0x50, 0x10, 0x90}});
    Bytes noEndOfTrack = Smf(0, 96, {Bytes{0x00, 0x90, 0x40, 0x50}});
    Bytes metaPastEnd = Smf(0, 96, {Bytes{0x00, 0xFF, 0x01, 0x7F, 'x'}});
    Bytes dataBeforeStatus = Smf(0, 96, {Bytes{0x00, 0x40, 0x50, 0x00, 0xFF, 0x2F, 0x00}});
    struct Case {
        const char* name;
        Bytes file;
        const char* message;
    } cases[] = {
        {"smf_fmt2.mid", Smf(2, 96, {okTrack}), "Midi smf_fmt2.mid Init 対応フォーマットが2でない"},
        {"smf_fmt3.mid", Smf(3, 96, {okTrack}), "Midi smf_fmt3.mid Init 対応フォーマットが0または1でない"},
        {"smf_riff.mid", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6}, "Midi smf_riff.mid Init 標準MIDIでない(4)"},
        {"smf_hdr7.mid", longHeader, "Midi smf_hdr7.mid Init 標準MIDIでない(6)"},
        {"smf_notrk.mid", noTrackChunk, "Midi smf_notrk.mid Init 標準MIDIでない(4)"},
        {"smf_alien.mid", secondChunkAlien, "Midi smf_alien.mid Init 標準MIDIでない(4)"},
        {"smf_trunc.mid", truncated, "Midi smf_trunc.mid Init 標準MIDIでない(4)"},
        {"smf_noeot.mid", noEndOfTrack, "Midi smf_noeot.mid Init 標準MIDIでない(4)"},
        {"smf_meta.mid", metaPastEnd, "Midi smf_meta.mid Init 標準MIDIでない(4)"},
        {"smf_nostat.mid", dataBeforeStatus, "Midi smf_nostat.mid Init 標準MIDIでない(4)"},
        {"smf_empty.mid", Bytes(), "Midi smf_empty.mid Init 標準MIDIでない(4)"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ConvertFile(c.name, c.file).empty()) << c.name;
        EXPECT_NE(std::string::npos, ReadAllText("Report_Test.txt").find(c.message)) << c.name;
    }
    SmfFormat missing("smf_missing.mid");
    EXPECT_EQ(nullptr, missing.m_pImage);
    EXPECT_NE(std::string::npos, ReadAllText("Report_Test.txt").find("Midi smf_missing.mid Create ファイルが開けません"));
}

TEST(SmfFormat, ManyTracksMergeByTimeThenTrackLikeAStableSort)
{
    // Forty tracks of notes at pseudo-random times with many ties; the merge
    // must give what a stable sort of every event by (time, track) gives.
    struct Note {
        uint32_t time;
        int track;
        uint8_t key;
    };
    const int kTracks = 40;
    std::vector<Note> notes;
    Bytes file = SmfHeader(1, kTracks, 96);
    uint32_t seed = 12345;
    for (int t = 0; t < kTracks; ++t) {
        Bytes body;
        uint32_t time = 0;
        for (int n = 0; n < 6; ++n) {
            seed = seed * 1103515245u + 12345u;
            const uint32_t delta = (seed >> 16) % 4 * 5;  // 0, 5, 10 or 15: ties across tracks
            time += delta;
            const uint8_t key = (uint8_t)(t + n);
            body.insert(body.end(), {(uint8_t)delta, (uint8_t)(0x90 | (t % 16)), key, 0x40});
            notes.push_back({time, t, key});
        }
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        Bytes chunk = Chunk("MTrk", body);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return a.time < b.time || (a.time == b.time && a.track < b.track);
    });
    Bytes events;
    uint32_t previous = 0;
    for (const Note& n : notes) {
        events.insert(events.end(), {(uint8_t)(n.time - previous), (uint8_t)(0x90 | (n.track % 16)), n.key, 0x40});
        previous = n.time;
    }
    events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
    ASSERT_LT(notes.back().time, 0x80u);  // every gap fits one byte above
    EXPECT_EQ(Format0Image(96, events), ConvertFile("smf_many.mid", file));
}

}  // namespace t_common_smf_format_test
