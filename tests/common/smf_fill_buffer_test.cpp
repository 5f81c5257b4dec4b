#include <gtest/gtest.h>

#include <vector>

#include "common/SmfPlay.h"
#include "tests/TestFiles.h"
#include "tests/common/MidiFixtures.h"

namespace t_common_smf_fill_buffer_test {

struct Filled {
    Bytes buffer;
    int recorded = 0;
    int consumed = 0;
};

Filled Fill(const Bytes& image, int position, int capacity)
{
    Filled f;
    f.buffer.assign((size_t)capacity, 0xCC);
    f.consumed = cSmfPlay::FillEvents(image.data(), position, (int)image.size(), f.buffer.data(), capacity, &f.recorded);
    return f;
}

Bytes Record(uint32_t delta, uint32_t event)
{
    Bytes out;
    PutU32(out, delta);
    PutU32(out, 0);
    PutU32(out, event);
    return out;
}

// The records of a buffer as (delta, event word) pairs; long data skipped.
std::vector<std::pair<uint32_t, uint32_t>> Records(const Filled& f)
{
    std::vector<std::pair<uint32_t, uint32_t>> out;
    auto u32 = [&](int at) {
        return (uint32_t)f.buffer[at] | (uint32_t)f.buffer[at + 1] << 8 | (uint32_t)f.buffer[at + 2] << 16 |
               (uint32_t)f.buffer[at + 3] << 24;
    };
    for (int at = 0; at < f.recorded;) {
        uint32_t event = u32(at + 8);
        out.push_back({u32(at), event});
        at += 12;
        if (event & SMF_MEVT_LONGMSG) at += (int)(((event & 0xFFFFFF) + 3) & ~3u);
    }
    return out;
}

TEST(SmfFillBuffer, ShortFileFitsOneBufferEndingWithEndOfTrack)
{
    Bytes image = Format0Image(96, {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
        0x00, 0xC0, 0x05,
        0x10, 0x90, 0x3C, 0x64,
        0x20, 0xFF, 0x01, 0x02, 'h', 'i',  // text: its time passes to the next event
        0x08, 0x80, 0x3C, 0x00,
        0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,  // exclusive with 5 data bytes
        0x04, 0xFF, 0x2F, 0x00,
    });
    Filled f = Fill(image, SMF_TRACK_POS, 24000);
    Bytes expected = Join({
        Record(0, 0x01000000 | 0x07A120),
        Record(0, 0x000005C0),
        Record(0x10, 0x00643C90),
        Record(0x28, 0x00003C80),
        Record(0, 0x80000006), Bytes{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0x00},
        Record(4, 0x40002FFF),
    });
    ASSERT_EQ((int)expected.size(), f.recorded);
    EXPECT_EQ(expected, Bytes(f.buffer.begin(), f.buffer.begin() + f.recorded));
    EXPECT_EQ(0, f.buffer[(size_t)f.recorded]);  // the rest is cleared
    EXPECT_EQ((int)image.size() - SMF_TRACK_POS, f.consumed);
}

TEST(SmfFillBuffer, LongFileSplitsIntoBuffersEachEndingWithACallback)
{
    // Nine notes with a marker between them; three records fit a buffer.
    Bytes events;
    for (int i = 0; i < 9; ++i) {
        Bytes note = {0x05, 0x90, (uint8_t)(0x30 + i), 0x40};
        events.insert(events.end(), note.begin(), note.end());
        if (i == 2) {
            Bytes marker = {0x07, 0xFF, 0x06, 0x01, 'm'};
            events.insert(events.end(), marker.begin(), marker.end());
        }
    }
    Bytes eot = {0x03, 0xFF, 0x2F, 0x00};
    events.insert(events.end(), eot.begin(), eot.end());
    Bytes image = Format0Image(96, events);

    std::vector<std::pair<uint32_t, uint32_t>> all;
    int pos = SMF_TRACK_POS;
    int buffers = 0;
    while (pos < (int)image.size() && buffers < 10) {
        Filled f = Fill(image, pos, 36);
        ASSERT_GT(f.consumed, 0);
        pos += f.consumed;
        ++buffers;
        auto records = Records(f);
        ASSERT_FALSE(records.empty());
        bool last = pos >= (int)image.size();
        if (!last) {
            EXPECT_EQ(SMF_MEVT_F_CALLBACK, records.back().second & SMF_MEVT_F_CALLBACK) << buffers;
            for (size_t i = 0; i + 1 < records.size(); ++i) EXPECT_EQ(0u, records[i].second & SMF_MEVT_F_CALLBACK);
        }
        for (auto& r : records) all.push_back({r.first, r.second & ~SMF_MEVT_F_CALLBACK});
    }
    EXPECT_EQ(4, buffers);  // 9 notes and the end of track, 3 to a buffer
    ASSERT_EQ(10u, all.size());
    // The marker after the third note is dropped and its 7 ticks go to the
    // fourth, which starts the second buffer.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(i == 3 ? 12u : 5u, all[(size_t)i].first) << i;
        EXPECT_EQ(0x00400090u | (uint32_t)(0x30 + i) << 8, all[(size_t)i].second) << i;
    }
    EXPECT_EQ(3u, all[9].first);
    EXPECT_EQ(SMF_END_OF_TRACK_EVENT, all[9].second & 0xFFFFFF);
}

TEST(SmfFillBuffer, MetaBeforeABufferEndKeepsItsTime)
{
    // The marker is the last event that would go into the first buffer: the
    // note after it does not fit, so the marker is read again with it.
    Bytes image = Format0Image(96, {
        0x01, 0x90, 0x30, 0x40,
        0x02, 0x90, 0x31, 0x40,
        0x07, 0xFF, 0x06, 0x01, 'm',
        0x03, 0x90, 0x32, 0x40,
        0x00, 0xFF, 0x2F, 0x00,
    });
    Filled first = Fill(image, SMF_TRACK_POS, 24);
    EXPECT_EQ(8, first.consumed);
    Filled second = Fill(image, SMF_TRACK_POS + first.consumed, 24);
    auto records = Records(second);
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(10u, records[0].first);
    EXPECT_EQ(0x00403290u, records[0].second);
}

TEST(SmfFillBuffer, ExclusiveLargerThanABufferIsDroppedKeepingTime)
{
    Bytes events = {0x05, 0xF0, 0x30};
    events.insert(events.end(), 0x30, 0x11);  // 48 data bytes: a record of 64
    Bytes tail = {0x02, 0x90, 0x30, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    events.insert(events.end(), tail.begin(), tail.end());
    Bytes image = Format0Image(96, events);
    Filled f = Fill(image, SMF_TRACK_POS, 36);
    auto records = Records(f);
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(7u, records[0].first);
    EXPECT_EQ(0x00403090u, records[0].second);
    EXPECT_EQ((int)image.size() - SMF_TRACK_POS, f.consumed);
}

}  // namespace t_common_smf_fill_buffer_test
