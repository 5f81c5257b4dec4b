/*
 * Reads a Standard MIDI File into memory, checks its header and rebuilds it as a single-track
 * format-0 image kept in m_pImage. Load reads the whole file. CheckHeader checks the 14-byte
 * header chunk and the first track tag. Convert then runs three steps: ReadTracks splits every
 * track into events with absolute times and explicit status bytes, MergeTracks orders them by
 * time, and WriteFormat0 writes them out with new delta times. The events point into the file
 * bytes Load read, so the image must be written before that buffer goes away. Every failure is
 * reported with the file name and leaves m_pImage null.
 */
#include "common/SmfFormat.h"

#include <cstring>
#include <functional>
#include <queue>
#include <utility>
#include <new>

#include "common/PlatformFile.h"
#include "common/Report.h"

namespace {

// Both messages take the file name in their %s. The first covers missing or short chunks and
// damaged tracks; the second covers a header length other than 6.
const char kNotSmfChunk[] = "Midi %s Init 標準MIDIでない(4)";
const char kNotSmfHeader[] = "Midi %s Init 標準MIDIでない(6)";

// Big-endian read of 1 to 4 bytes; for bytes 00 06 with bytes 2 it returns 6.
unsigned ReadBE(const unsigned char* p, int bytes)
{
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

void WriteBE32(unsigned char* p, unsigned value)
{
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(value >> (24 - 8 * i));
}

// Bytes that follow a status byte in the file, starting at p; 0 when the
// event runs past end.
int EventDataLength(unsigned char status, const unsigned char* p, const unsigned char* end)
{
    // Status C0 to DF has one data byte. F0 and F7 have a length-prefixed block, FF has a type
    // byte and then a length-prefixed block, and every other status has two bytes. Each case
    // checks that the whole event lies before end, so the caller can consume the returned length
    // without more bounds checks.
    if (status >= 0xC0 && status <= 0xDF) return p + 1 <= end ? 1 : 0;
    if (status == 0xF0 || status == 0xF7) {
        unsigned count = 0;
        int used = SmfFormat::ReadVarLen(p, end, &count);
        // The check compares unsigned counts, so a huge declared length cannot wrap the pointer
        // arithmetic. For F0 05 followed by five bytes, this returns 1 + 5 = 6.
        if (!used || count > (unsigned)(end - p - used)) return 0;
        return used + (int)count;
    }
    if (status == 0xFF) {
        if (p >= end) return 0;
        unsigned count = 0;
        // p is the meta type byte and the length field follows it, hence the extra 1 in the
        // result.
        int used = SmfFormat::ReadVarLen(p + 1, end, &count);
        if (!used || count > (unsigned)(end - p - 1 - used)) return 0;
        return 1 + used + (int)count;
    }
    return p + 2 <= end ? 2 : 0;
}

}  // namespace

// A null path becomes an empty name. The file is loaded at once, so m_pImage is either set or null
// when construction ends.
SmfFormat::SmfFormat(const char* path) : m_sFileName(path ? path : "") { Load(m_sFileName.c_str()); }

SmfFormat::~SmfFormat() { delete[] m_pImage; }

int SmfFormat::ImageSize() const
{
    if (!m_pImage) return 0;
    // The image stores its own track length at offset 18, so the full size is 22 plus that value.
    return SMF_TRACK_POS + (int)ReadBE(m_pImage + SMF_TRACKLEN_POS, 4);
}

void SmfFormat::Load(const char* path)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!FileOpenRead(&file, path)) {
        WriteReportEC("Midi %s Create ファイルが開けません", m_sFileName.c_str());
        return;
    }
    int64_t size = FileBytesLeft(file);
    std::vector<unsigned char> data;
    // A music file larger than this is no music file; refusing it keeps the
    // int positions below valid.
    if (size > 0 && size < 0x10000000) {
        data.resize((size_t)size);
        // A short read empties the data, so CheckHeader rejects it as too small instead of
        // converting partial bytes.
        if (FileReadCount(file, data.data(), (int)size) != (int)size) data.clear();
    }
    FileClose(&file);
    // m_pImage changes only on success. The vector and its bytes are freed when Load returns,
    // after Convert has copied what it needs.
    unsigned char* image = CheckHeader(data.data(), (int)data.size());
    if (image) m_pImage = image;
}

unsigned char* SmfFormat::CheckHeader(const unsigned char* data, int size)
{
    const char* name = m_sFileName.c_str();
    if (!data || size < 4 || std::memcmp(data, "MThd", 4) != 0) {
        WriteReportEC(kNotSmfChunk, name);
        return nullptr;
    }
    // The header chunk length must be exactly 6, so track data always starts at offset 14.
    if (size < 8 || ReadBE(data + 4, 4) != 6) {
        WriteReportEC(kNotSmfHeader, name);
        return nullptr;
    }
    if (size < 14) {
        WriteReportEC(kNotSmfChunk, name);
        return nullptr;
    }
    // Formats 0 and 1 pass; a format-0 file goes through the same merge with a single track.
    unsigned format = ReadBE(data + 8, 2);
    if (format == 2) {
        WriteReportEC("Midi %s Init 対応フォーマットが2でない", name);
        return nullptr;
    }
    if (format >= 3) {
        WriteReportEC("Midi %s Init 対応フォーマットが0または1でない", name);
        return nullptr;
    }
    if (size < 18 || std::memcmp(data + 14, "MTrk", 4) != 0) {
        WriteReportEC(kNotSmfChunk, name);
        return nullptr;
    }
    return Convert(data, size);
}

unsigned char* SmfFormat::Convert(const unsigned char* data, int size)
{
    std::vector<Track> tracks;
    int eventCount = 0;
    if (!ReadTracks(data, size, &tracks, &eventCount)) {
        // A truncated or damaged track is refused as a whole: playing half a
        // file with stuck notes is worse than playing none.
        WriteReportEC(kNotSmfChunk, m_sFileName.c_str());
        return nullptr;
    }
    // All eventCount events were counted while reading, and every one sits in some track, so the
    // merge returns all of them.
    std::vector<Event> merged = MergeTracks(data, tracks, eventCount);
    unsigned char* image = WriteFormat0(data, merged, eventCount);
    if (!image) WriteReportEC(kNotSmfChunk, m_sFileName.c_str());
    return image;
}

bool SmfFormat::ReadTracks(const unsigned char* data, int size, std::vector<Track>* tracks, int* eventCount)
{
    static const unsigned char kEndOfTrack[3] = {0xFF, 0x2F, 0x00};
    const unsigned char* end = data + size;
    // The header's track count decides how many MTrk chunks must follow; they are read one after
    // another.
    int trackCount = (int)ReadBE(data + 10, 2);
    tracks->assign((size_t)trackCount, Track());
    *eventCount = 0;
    uint32_t latestEnd = 0;
    const unsigned char* p = data + 14;
    for (int t = 0; t < trackCount; ++t) {
        // The chunk length is not used: a track ends at its end-of-track
        // event and the next chunk header follows directly.
        if (end - p < 8 || std::memcmp(p, "MTrk", 4) != 0) return false;
        p += 8;
        uint32_t time = 0;
        unsigned char running = 0;
        for (;;) {
            unsigned delta = 0;
            int used = ReadVarLen(p, end, &delta);
            // The delta must leave at least one byte after it for a status or data byte.
            if (!used || p + used >= end) return false;
            p += used;
            time += delta;
            unsigned char status = running;
            // A byte with the top bit set is a new status; otherwise the previous status is reused
            // and the byte is data.
            if (*p & 0x80) status = *p++;
            // A data byte before any status has nothing to run on.
            if (!status) return false;
            running = status;
            // The track's own end-of-track event is not stored, but its time still counts toward
            // the track's length.
            if (status == 0xFF && end - p >= 2 && p[0] == 0x2F && p[1] == 0x00) {
                p += 2;
                break;
            }
            int length = EventDataLength(status, p, end);
            if (!length) return false;
            (*tracks)[(size_t)t].push_back({time, status, p, length});
            ++*eventCount;
            p += length;
        }
        // latestEnd keeps the largest track end time, so the single end-of-track added below comes
        // no earlier than any track's last event.
        if (time > latestEnd) latestEnd = time;
    }
    // A header that claims zero tracks has nothing to play and is refused.
    if (trackCount == 0) return false;
    // The only end-of-track goes last in the last track at the latest time. Because the heap
    // breaks ties by lower track index, it merges last. Its data points into the static
    // kEndOfTrack, just after the FF.
    tracks->back().push_back({latestEnd, 0xFF, kEndOfTrack + 1, 2});
    ++*eventCount;
    return true;
}

std::vector<SmfFormat::Event> SmfFormat::MergeTracks(const unsigned char* data, const std::vector<Track>& tracks,
                                                     int eventCount)
{
    std::vector<Event> merged;
    merged.reserve((size_t)eventCount);
    // A heap of each track's next event, smallest time first and the lowest
    // track among equal times, so a file with thousands of tracks costs
    // log(tracks) per event instead of a scan of every track.
    typedef std::pair<uint32_t, size_t> Head;
    std::priority_queue<Head, std::vector<Head>, std::greater<Head>> heads;
    std::vector<size_t> next(tracks.size(), 0);
    for (size_t t = 0; t < tracks.size(); ++t)
        if (!tracks[t].empty()) heads.push({tracks[t][0].nTime, t});
    while ((int)merged.size() < eventCount && !heads.empty()) {
        size_t t = heads.top().second;
        heads.pop();
        // Popping an event and pushing that track's next one keeps one heap entry per track.
        // Example: tracks with times {0, 96} and {0, 48} yield 0 from track 0, 0 from track 1,
        // then 48, then 96.
        merged.push_back(tracks[t][next[t]++]);
        if (next[t] < tracks[t].size()) heads.push({tracks[t][next[t]].nTime, t});
    }
    return merged;
}

unsigned char* SmfFormat::WriteFormat0(const unsigned char* data, const std::vector<Event>& events, int eventCount)
{
    // Each event is sized with the largest delta of 4 bytes, so the scratch buffer is never too
    // small; the image is then copied at its exact size.
    size_t total = SMF_TRACK_POS;
    for (const Event& e : events) total += 4 + 1 + (size_t)e.nLength;
    std::vector<unsigned char> out(total);
    unsigned char* p = out.data();
    std::memcpy(p, "MThd", 4);
    WriteBE32(p + 4, 6);
    p[8] = 0;
    p[9] = 0;
    p[10] = 0;
    // Format 0 with one track; the time division is copied unchanged from the source header.
    p[11] = 1;
    p[12] = data[12];
    p[13] = data[13];
    std::memcpy(p + 14, "MTrk", 4);
    size_t pos = SMF_TRACK_POS;
    uint32_t previous = 0;
    for (const Event& e : events) {
        // Merged times never decrease, so the difference is the delta from the previous event. A
        // gap above 0x0FFFFFFF makes WriteVarLen return 0.
        int used = WriteVarLen(p + pos, e.nTime - previous);
        // A gap the format cannot express would shift every later event.
        if (!used) return nullptr;
        pos += (size_t)used;
        previous = e.nTime;
        p[pos++] = e.nStatus;
        std::memcpy(p + pos, e.pData, (size_t)e.nLength);
        pos += (size_t)e.nLength;
    }
    // The track length is written only now, once the end position is known.
    WriteBE32(p + SMF_TRACKLEN_POS, (unsigned)(pos - SMF_TRACK_POS));
    unsigned char* image = new (std::nothrow) unsigned char[pos];
    if (!image) return nullptr;
    std::memcpy(image, p, pos);
    return image;
}

int SmfFormat::ReadVarLen(const unsigned char* p, const unsigned char* end, unsigned* value)
{
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        if (p + i >= end) return 0;
        // Each byte adds 7 bits, most significant first, and a set top bit means more bytes
        // follow. Bytes 81 00 give 128 and use 2 bytes.
        v = (v << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) {
            *value = v;
            return i + 1;
        }
    }
    return 0;
}

int SmfFormat::WriteVarLen(unsigned char* out, unsigned value)
{
    // count is the smallest number of 7-bit groups that hold value. For example, 128 needs 2
    // groups and is written 81 00.
    if (value > 0x0FFFFFFF) return 0;
    int count = 1;
    while (count < 4 && (value >> (7 * count))) ++count;
    for (int i = 0; i < count; ++i) {
        unsigned char b = (unsigned char)((value >> (7 * (count - 1 - i))) & 0x7F);
        if (i < count - 1) b |= 0x80;
        out[i] = b;
    }
    return count;
}
