// Reads a Standard MIDI File (format 0 or 1) and keeps it as a format-0
// image: every track merged into one, every event with its own status byte,
// because the MIDI stream output takes a single event stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Fixed layout of the converted image: "MThd", 6, format 0, one track, the
// source's time division, "MTrk", the track length, then the events.
const int SMF_TIMEDIV_POS = 12;
const int SMF_TRACKLEN_POS = 18;
const int SMF_TRACK_POS = 22;

class SmfFormat {
public:
    explicit SmfFormat(const char* path);
    virtual ~SmfFormat();

    // One event while converting: absolute time, status and the bytes that
    // follow the status in the file (for exclusive and meta events their
    // type and length fields too).
    struct Event {
        uint32_t nTime = 0;
        unsigned char nStatus = 0;
        const unsigned char* pData = nullptr;
        int nLength = 0;
    };
    typedef std::vector<Event> Track;

    void Load(const char* path);
    unsigned char* CheckHeader(const unsigned char* data, int size);
    unsigned char* Convert(const unsigned char* data, int size);
    bool ReadTracks(const unsigned char* data, int size, std::vector<Track>* tracks, int* eventCount);
    std::vector<Event> MergeTracks(const unsigned char* data, const std::vector<Track>& tracks, int eventCount);
    unsigned char* WriteFormat0(const unsigned char* data, const std::vector<Event>& events, int eventCount);

    // Standard variable-length numbers: at most 4 bytes, values up to
    // 0x0FFFFFFF. ReadVarLen returns the bytes used, 0 when the number runs
    // past end or over four bytes; WriteVarLen returns 0 for a value that
    // does not fit.
    static int ReadVarLen(const unsigned char* p, const unsigned char* end, unsigned* value);
    static int WriteVarLen(unsigned char* out, unsigned value);

    // 22 + the track length, or 0 without an image.
    int ImageSize() const;

    unsigned char* m_pImage = nullptr;  // the converted format-0 file, or null
    std::string m_sFileName;            // the path given; every message names it

private:
    SmfFormat(const SmfFormat&) = delete;
    SmfFormat& operator=(const SmfFormat&) = delete;
};
