// Converting a format-1 Standard MIDI File of 65,535 tracks, each holding one
// note, to the single-track image the player streams. Prints the file size
// and the conversion time (best and mean of several runs).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/SmfFormat.h"

namespace {

typedef std::chrono::steady_clock Clock;

void PutBE(std::vector<unsigned char>& out, unsigned value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back((unsigned char)(value >> (8 * i)));
}

std::vector<unsigned char> ManyTrackFile(int tracks)
{
    std::vector<unsigned char> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    PutBE(out, (unsigned)tracks, 2);
    PutBE(out, 96, 2);
    for (int t = 0; t < tracks; ++t) {
        // Each note a few ticks after the last so the merge keeps every heap
        // entry alive until the end.
        const unsigned char body[] = {(unsigned char)(t % 100), (unsigned char)(0x90 | (t % 16)),
                                      (unsigned char)(t % 128), 0x40, 0x00, 0xFF, 0x2F, 0x00};
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBE(out, sizeof body, 4);
        out.insert(out.end(), body, body + sizeof body);
    }
    return out;
}

}  // namespace

int main()
{
    const int kTracks = 65535;
    const std::vector<unsigned char> data = ManyTrackFile(kTracks);
    const char* path = "many_tracks.mid";
    FILE* f = std::fopen(path, "wb");
    if (!f || std::fwrite(data.data(), 1, data.size(), f) != data.size() || std::fclose(f) != 0) {
        std::printf("cannot write %s\n", path);
        return 1;
    }
    std::printf("%d tracks, %zu bytes\n", kTracks, data.size());
    double best = 1e9, total = 0;
    const int kRuns = 5;
    for (int run = 0; run < kRuns; ++run) {
        const Clock::time_point t = Clock::now();
        SmfFormat smf(path);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
        if (!smf.m_pImage) {
            std::printf("the file was refused\n");
            return 1;
        }
        best = std::min(best, ms);
        total += ms;
    }
    std::remove(path);
    std::printf("load and convert: best %.1f ms, mean %.1f ms (%d runs)\n", best, total / kRuns, kRuns);
    return 0;
}
