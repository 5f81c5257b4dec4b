// The MIDI player library: keeps a list of Standard MIDI Files by item
// number and plays one at a time through the system's MIDI output, timed by
// a player thread of its own.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#define GGS_API extern "C" __declspec(dllexport)

namespace {

// Error codes the exported functions return. kNoDevice also covers a failure to create the stop
// event or the player thread.
enum GgsError {
    kOk = 0,
    kNoDevice = 1,
    kFileUnreadable = 2,
    kNotSmf = 3,
    kNoItem = 4,
    kBadArgument = 5,
    kNotSupported = 6,
};

enum GgsState { kStopped = 0, kPlaying = 1, kPaused = 2 };

struct SongEvent {
    double ms;      // from the start of the song
    DWORD message;  // a channel message for midiOutShortMsg
};

struct Song {
    std::vector<SongEvent> events;
    double lengthMs = 0;
    unsigned division = 0;
};

// One event as read from a track, before times are converted. A nonzero tempo marks a tempo
// change, and its message is then 0.
struct RawEvent {
    unsigned long long tick;
    int track;
    size_t order;
    int tempo;  // microseconds per quarter note, or 0 for a channel message
    DWORD message;
};

// g_lock is held by every exported call that touches the device, the list, the thread handle, the
// item or the loop flag. The player thread reads g_loop, g_out and the two volatile values without
// taking it.
CRITICAL_SECTION g_lock;
HMIDIOUT g_out = nullptr;
std::map<int, Song> g_list;
HANDLE g_thread = nullptr;
HANDLE g_stopEvent = nullptr;
volatile LONG g_state = kStopped;
int g_item = 0;
int g_loop = 0;
// The player thread writes this on each pass. Play sets it to the seek point, and Pause leaves it
// where the thread last put it so that Restart resumes from there.
volatile LONG g_positionMs = 0;
volatile LONG g_masterVolume = 0;  // -127 silent .. 0 full

// Reads n bytes big-endian. For example, bytes 0x01 0xE0 with n = 2 give 480. The caller must make
// sure n bytes are there.
unsigned ReadBE(const unsigned char* p, int n)
{
    unsigned v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Reads a MIDI variable-length number: 7 bits per byte, with the high bit meaning more bytes
// follow. For example, 0x81 0x00 gives 128. It advances p, and fails if the data ends or four
// bytes all have the high bit set.
bool ReadVarLen(const unsigned char*& p, const unsigned char* end, unsigned* value)
{
    unsigned v = 0;
    for (int i = 0; i < 4 && p < end; ++i) {
        unsigned char b = *p++;
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) {
            *value = v;
            return true;
        }
    }
    return false;
}

int ParseSong(const unsigned char* data, size_t size, Song* song)
{
    // 14 bytes is the 8-byte chunk head plus the 6-byte header body.
    if (size < 14 || std::memcmp(data, "MThd", 4) != 0 || ReadBE(data + 4, 4) < 6) return kNotSmf;
    unsigned format = ReadBE(data + 8, 2);
    unsigned tracks = ReadBE(data + 10, 2);
    unsigned division = ReadBE(data + 12, 2);
    // Only formats 0 and 1 with a ticks-per-quarter division are accepted. A set high bit means
    // SMPTE timing, which is rejected.
    if (format > 1 || division == 0 || (division & 0x8000)) return kNotSmf;
    const unsigned char* end = data + size;
    // The header's own length is used, so a header longer than 6 bytes is skipped over.
    const unsigned char* p = data + 8 + ReadBE(data + 4, 4);
    std::vector<RawEvent> raw;
    for (unsigned t = 0; t < tracks; ++t) {
        if (end - p < 8 || std::memcmp(p, "MTrk", 4) != 0) return kNotSmf;
        unsigned length = ReadBE(p + 4, 4);
        p += 8;
        if (length > (size_t)(end - p)) return kNotSmf;
        const unsigned char* trackEnd = p + length;
        unsigned long long tick = 0;
        // Running status is kept per track and starts empty, so a track that opens with a data
        // byte is rejected at the check below.
        unsigned char running = 0;
        while (p < trackEnd) {
            unsigned delta = 0;
            if (!ReadVarLen(p, trackEnd, &delta) || p >= trackEnd) return kNotSmf;
            tick += delta;
            unsigned char status = running;
            if (*p & 0x80) status = *p++;
            if (!(status & 0x80)) return kNotSmf;
            // Meta events do not change running status. Of them, only a 3-byte tempo (0x51) is
            // kept, and end of track (0x2F) stops reading the track.
            if (status == 0xFF) {
                if (p >= trackEnd) return kNotSmf;
                unsigned char type = *p++;
                unsigned count = 0;
                if (!ReadVarLen(p, trackEnd, &count) || count > (size_t)(trackEnd - p)) return kNotSmf;
                if (type == 0x51 && count == 3)
                    raw.push_back({tick, (int)t, raw.size(), (int)ReadBE(p, 3), 0});
                p += count;
                if (type == 0x2F) break;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                unsigned count = 0;
                if (!ReadVarLen(p, trackEnd, &count) || count > (size_t)(trackEnd - p)) return kNotSmf;
                p += count;  // exclusive messages are not sent
                continue;
            }
            running = status;
            // 0xC0 to 0xDF (program change, channel pressure) carry one data byte; the other
            // channel messages carry two. The message is packed as midiOutShortMsg expects:
            // status, then data 1, then data 2.
            int bytes = (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
            if (trackEnd - p < bytes) return kNotSmf;
            DWORD message = status | ((DWORD)p[0] << 8);
            if (bytes == 2) message |= (DWORD)p[1] << 16;
            p += bytes;
            raw.push_back({tick, (int)t, raw.size(), 0, message});
        }
        // Bytes after an end-of-track event are skipped.
        p = trackEnd;
    }
    // Merges all tracks into one timeline: by tick, then by track. Because the sort is stable,
    // same-tick events within a track keep their file order.
    std::stable_sort(raw.begin(), raw.end(), [](const RawEvent& a, const RawEvent& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return a.track < b.track;
    });
    double ms = 0;
    unsigned long long lastTick = 0;
    double msPerTick = 500.0 / division;  // 120 beats a minute until a tempo says otherwise
    song->events.clear();
    for (const RawEvent& e : raw) {
        // Time up to this event is counted at the tempo in force before it, so a tempo change only
        // affects later ticks. For example, with division 480 and no tempo event, tick 960 gives
        // 960 × 500/480 = 1000 ms. After a tempo of 600000, each tick is 1.25 ms.
        ms += (double)(e.tick - lastTick) * msPerTick;
        lastTick = e.tick;
        if (e.tempo)
            msPerTick = e.tempo / 1000.0 / division;
        else
            song->events.push_back({ms, e.message});
    }
    // The length ends at the last kept event. A delay before end of track adds nothing.
    song->lengthMs = ms;
    song->division = division;
    return kOk;
}

// Sends controller 123 (all notes off) and 121 (reset controllers) on all 16 channels, so that
// notes held when playback stops or loops do not hang.
void AllNotesOff()
{
    if (!g_out) return;
    for (DWORD ch = 0; ch < 16; ++ch) {
        midiOutShortMsg(g_out, 0xB0 | ch | (123 << 8));  // all notes off
        midiOutShortMsg(g_out, 0xB0 | ch | (121 << 8));  // reset controllers
    }
}

void Send(DWORD message)
{
    // A note-on with velocity 0 acts as a note-off and passes through unscaled. For example,
    // velocity 100 at volume -64 becomes 100 × 63/127 = 49. A note scaled down to 0 is dropped
    // rather than sent as a note-off.
    if ((message & 0xF0) == 0x90 && ((message >> 16) & 0x7F)) {
        // The master volume scales every note's velocity.
        DWORD velocity = (message >> 16) & 0x7F;
        velocity = velocity * (DWORD)(127 + g_masterVolume) / 127;
        if (velocity == 0) return;
        message = (message & 0xFFFF) | (velocity << 16);
    }
    midiOutShortMsg(g_out, message);
}

// The song is handed over by pointer: the thread never takes the lock,
// which its starter and stopper hold while they wait for it.
DWORD WINAPI PlayerThread(void* param)
{
    // The pointer is to a std::map node. Every caller that replaces or erases the playing item
    // first joins this thread through EndThread.
    const Song* song = (const Song*)param;
    // The start time is set back by the current position, so time resumes at the seek or pause
    // point. The next line then skips earlier events without sending them.
    double start = (double)timeGetTime() - g_positionMs;
    size_t index = 0;
    while (index < song->events.size() && song->events[index].ms < g_positionMs) ++index;
    for (;;) {
        double now = (double)timeGetTime() - start;
        while (index < song->events.size() && song->events[index].ms <= now) Send(song->events[index++].message);
        InterlockedExchange(&g_positionMs, (LONG)now);
        // At the end without looping, the thread marks itself stopped, resets the position to 0
        // and exits. Its handle stays open until the next EndThread. With looping, it silences
        // notes and replays from time 0.
        if (index >= song->events.size() && now >= song->lengthMs) {
            if (!g_loop) {
                InterlockedExchange(&g_state, kStopped);
                InterlockedExchange(&g_positionMs, 0);
                return 0;
            }
            AllNotesOff();
            index = 0;
            start = (double)timeGetTime();
            continue;
        }
        double next = index < song->events.size() ? song->events[index].ms : song->lengthMs;
        // Sleeps until the next event, but at most 20 ms, so that the position and a stop request
        // are both checked often. For example, an event 7.6 ms away gives a wait of 7.
        DWORD wait = next - now > 20 ? 20 : (DWORD)(next - now > 0 ? next - now : 0);
        if (WaitForSingleObject(g_stopEvent, wait) == WAIT_OBJECT_0) return 0;
    }
}

// Callers hold g_lock. The event is manual-reset, so it must be reset after the join, or the next
// thread would exit at once. g_state is left for the caller to set.
void EndThread()
{
    if (!g_thread) return;
    SetEvent(g_stopEvent);
    WaitForSingleObject(g_thread, INFINITE);
    CloseHandle(g_thread);
    g_thread = nullptr;
    ResetEvent(g_stopEvent);
    AllNotesOff();
}

// Plays g_item from g_positionMs. The state is set to playing before the thread exists, so a song
// that ends at once can still set stopped afterwards.
int StartThread()
{
    auto it = g_list.find(g_item);
    if (it == g_list.end()) return kNoItem;
    g_stopEvent = g_stopEvent ? g_stopEvent : CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!g_stopEvent) return kNoDevice;
    InterlockedExchange(&g_state, kPlaying);
    g_thread = CreateThread(nullptr, 0, PlayerThread, &it->second, 0, nullptr);
    if (!g_thread) {
        InterlockedExchange(&g_state, kStopped);
        return kNoDevice;
    }
    return kOk;
}

// Parsing happens outside the lock, so a bad file never stops playback. The playing item is ended
// before it is overwritten, because the thread reads its Song.
int AddSong(const unsigned char* data, size_t size, int musicId)
{
    Song song;
    int result = ParseSong(data, size, &song);
    if (result != kOk) return result;
    EnterCriticalSection(&g_lock);
    if (g_thread && g_item == musicId) EndThread();
    g_list[musicId] = song;
    LeaveCriticalSection(&g_lock);
    return kOk;
}

// Reads the whole stream in 4 KB pieces and closes fp. A read error simply ends the loop with what
// was read.
int AddFile(FILE* fp, int musicId)
{
    if (!fp) return kFileUnreadable;
    std::vector<unsigned char> data;
    unsigned char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), fp)) > 0) data.insert(data.end(), chunk, chunk + n);
    std::fclose(fp);
    return AddSong(data.data(), data.size(), musicId);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) InitializeCriticalSection(&g_lock);
    if (reason == DLL_PROCESS_DETACH) DeleteCriticalSection(&g_lock);
    return TRUE;
}

// Any open device is stopped and closed before the new one is opened.
GGS_API int WINAPI GGS4OpenDevice(int deviceId, HWND)
{
    EnterCriticalSection(&g_lock);
    EndThread();
    if (g_out) midiOutClose(g_out);
    g_out = nullptr;
    // Both the DirectMusic port and the mapper go to the mapper here.
    UINT id = (deviceId == -1 || deviceId == -1100) ? MIDI_MAPPER : (UINT)deviceId;
    MMRESULT r = midiOutOpen(&g_out, id, 0, 0, CALLBACK_NULL);
    if (r != MMSYSERR_NOERROR) g_out = nullptr;
    LeaveCriticalSection(&g_lock);
    return g_out ? kOk : kNoDevice;
}

GGS_API void WINAPI GGS4CloseDevice()
{
    EnterCriticalSection(&g_lock);
    EndThread();
    InterlockedExchange(&g_state, kStopped);
    if (g_out) {
        // midiOutReset silences the device before it is closed.
        midiOutReset(g_out);
        midiOutClose(g_out);
        g_out = nullptr;
    }
    LeaveCriticalSection(&g_lock);
}

GGS_API int WINAPI GGS4AddDlsW(const wchar_t*) { return kNotSupported; }
GGS_API int WINAPI GGS4AddDlsA(const char*) { return kNotSupported; }

GGS_API int WINAPI GGS4Play(int option, int musicId, int seek, int fadeInTime, int keyShift)
{
    (void)fadeInTime;
    (void)keyShift;
    EnterCriticalSection(&g_lock);
    int result = kOk;
    if (!g_out) {
        result = kNoDevice;
    } else if (g_list.find(musicId) == g_list.end()) {
        result = kNoItem;
    } else {
        EndThread();
        g_item = musicId;
        // Bit 0 of option turns on looping. A negative seek starts from 0.
        g_loop = option & 1;
        InterlockedExchange(&g_positionMs, seek > 0 ? seek : 0);
        result = StartThread();
    }
    LeaveCriticalSection(&g_lock);
    return result;
}

GGS_API void WINAPI GGS4Stop(int fadeOutTime)
{
    (void)fadeOutTime;
    EnterCriticalSection(&g_lock);
    EndThread();
    InterlockedExchange(&g_state, kStopped);
    InterlockedExchange(&g_positionMs, 0);
    LeaveCriticalSection(&g_lock);
}

GGS_API void WINAPI GGS4Pause()
{
    EnterCriticalSection(&g_lock);
    // Pausing works only while playing. The thread is joined, and the position keeps the last
    // value it wrote.
    if (g_state == kPlaying) {
        EndThread();
        InterlockedExchange(&g_state, kPaused);
    }
    LeaveCriticalSection(&g_lock);
}

GGS_API int WINAPI GGS4Restart()
{
    EnterCriticalSection(&g_lock);
    // Restart resumes g_item from the kept position. It returns kBadArgument unless the player is
    // paused.
    int result = g_state == kPaused ? StartThread() : kBadArgument;
    LeaveCriticalSection(&g_lock);
    return result;
}

GGS_API void WINAPI GGS4SetMasterTempo(double) {}

GGS_API void WINAPI GGS4SetMasterVolume(int volume)
{
    // Clamped to the range -127 to 0. For example, 20 becomes 0 and -200 becomes -127.
    InterlockedExchange(&g_masterVolume, volume < -127 ? -127 : (volume > 0 ? 0 : volume));
}

GGS_API void WINAPI GGS4SetMasterPitch(int) {}

// The status record: state (1 playing, 2 paused, 0 stopped), item, play
// position in milliseconds, loop flag, master volume.
GGS_API void WINAPI GGS4GetPlayerStatus(void* status, int size)
{
    if (!status || size <= 0) return;
    EnterCriticalSection(&g_lock);
    int record[5] = {(int)g_state, g_item, (int)g_positionMs, g_loop, (int)g_masterVolume};
    LeaveCriticalSection(&g_lock);
    // At most 20 bytes are copied. A smaller size takes the leading fields; for example, 8 gives
    // the state and the item.
    std::memcpy(status, record, size < (int)sizeof(record) ? (size_t)size : sizeof(record));
}

GGS_API int WINAPI GGS4AddListFromFileW(const wchar_t* fileName, int option, int musicId)
{
    (void)option;
    if (!fileName) return kBadArgument;
    return AddFile(_wfopen(fileName, L"rb"), musicId);
}

GGS_API int WINAPI GGS4AddListFromFileA(const char* fileName, int option, int musicId)
{
    (void)option;
    if (!fileName) return kBadArgument;
    return AddFile(std::fopen(fileName, "rb"), musicId);
}

GGS_API int WINAPI GGS4AddListFromMemory(const void* data, int size, int option, int musicId)
{
    (void)option;
    if (!data || size <= 0) return kBadArgument;
    return AddSong((const unsigned char*)data, (size_t)size, musicId);
}

GGS_API int WINAPI GGS4DeleteListItem(int musicId)
{
    EnterCriticalSection(&g_lock);
    // The player is stopped before the erase, because the thread points into the Song being
    // removed.
    if (g_thread && g_item == musicId) EndThread();
    int result = g_list.erase(musicId) ? kOk : kNoItem;
    LeaveCriticalSection(&g_lock);
    return result;
}

GGS_API void WINAPI GGS4ClearList()
{
    EnterCriticalSection(&g_lock);
    EndThread();
    InterlockedExchange(&g_state, kStopped);
    g_list.clear();
    LeaveCriticalSection(&g_lock);
}

// Writes up to count item numbers; returns how many items the list holds.
GGS_API int WINAPI GGS4EnumList(int* items, int count)
{
    EnterCriticalSection(&g_lock);
    int n = 0;
    for (const auto& entry : g_list) {
        // Items come out in ascending number order. With null items, the call only returns the
        // count.
        if (items && n < count) items[n] = entry.first;
        ++n;
    }
    LeaveCriticalSection(&g_lock);
    return n;
}

// The record: time division, event count, length in milliseconds.
GGS_API int WINAPI GGS4GetSmfInformation(void* info, int size, int musicId)
{
    if (!info || size <= 0) return kBadArgument;
    EnterCriticalSection(&g_lock);
    auto it = g_list.find(musicId);
    int result = kNoItem;
    if (it != g_list.end()) {
        // The length in milliseconds is truncated to an int.
        int record[3] = {(int)it->second.division, (int)it->second.events.size(), (int)it->second.lengthMs};
        std::memcpy(info, record, size < (int)sizeof(record) ? (size_t)size : sizeof(record));
        result = kOk;
    }
    LeaveCriticalSection(&g_lock);
    return result;
}
