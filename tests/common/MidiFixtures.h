// Builders for small Standard MIDI Files and their expected format-0 images.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

typedef std::vector<uint8_t> Bytes;

inline void PutBE(Bytes& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back((uint8_t)(value >> (8 * i)));
}

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes Chunk(const char* id, const Bytes& body)
{
    Bytes out(id, id + 4);
    PutBE(out, (uint32_t)body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes SmfHeader(int format, int tracks, int division)
{
    Bytes body;
    PutBE(body, (uint32_t)format, 2);
    PutBE(body, (uint32_t)tracks, 2);
    PutBE(body, (uint32_t)division, 2);
    return Chunk("MThd", body);
}

// A file of the given format whose tracks hold these event bytes.
inline Bytes Smf(int format, int division, std::initializer_list<Bytes> tracks)
{
    Bytes out = SmfHeader(format, (int)tracks.size(), division);
    for (const Bytes& t : tracks) {
        Bytes chunk = Chunk("MTrk", t);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// The converted image: format 0, one track holding exactly these events.
inline Bytes Format0Image(int division, const Bytes& events) { return Smf(0, division, {events}); }
