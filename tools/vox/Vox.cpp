// The Ogg Vorbis player library: decodes a whole file at load and plays it
// through the system's wave output. Its one export, CreateVox, hands out
// player objects whose operation table is the one the program binds to.
// Stop keeps the place reached, so the next Play goes on from there; Seek or
// a new Load moves it.
#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <cstring>
#include <new>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "common/VoxPlay.h"

namespace {

struct Player : VOX_PLAYER {
    short* pcm = nullptr;  // interleaved 16-bit samples of the loaded file
    int frames = 0;
    int channels = 0;
    int rate = 0;
    int loops = 0;  // plays after the first
    float volume = 1.0f;
    int startFrame = 0;  // where the next play starts
    HWAVEOUT device = nullptr;
    // A play from startFrame: the rest of the song once, then the whole song
    // for the loops; from the start the whole song alone, looped.
    WAVEHDR headers[2] = {};
    int headerCount = 0;
};

void CloseDevice(Player* p)
{
    if (!p->device) return;
    waveOutReset(p->device);
    for (int i = 0; i < p->headerCount; ++i) waveOutUnprepareHeader(p->device, &p->headers[i], sizeof(WAVEHDR));
    waveOutClose(p->device);
    p->device = nullptr;
    std::memset(p->headers, 0, sizeof(p->headers));
    p->headerCount = 0;
}

// The frame the device has reached, counted from startFrame through the
// loops; back to 0 once a song without loops has ended.
int FrameReached(Player* p)
{
    MMTIME time = {};
    time.wType = TIME_SAMPLES;
    if (waveOutGetPosition(p->device, &time, sizeof(time)) != MMSYSERR_NOERROR) return p->startFrame;
    unsigned long long played = time.wType == TIME_SAMPLES ? time.u.sample
                                : time.wType == TIME_BYTES ? time.u.cb / (unsigned)(p->channels * 2)
                                                           : 0;
    unsigned long long rest = (unsigned long long)(p->frames - p->startFrame);
    if (played < rest) return p->startFrame + (int)played;
    if (!p->loops || p->frames <= 0) return 0;
    return (int)((played - rest) % (unsigned long long)p->frames);
}

bool QueueHeader(Player* p, int firstFrame, DWORD loops)
{
    WAVEHDR& h = p->headers[p->headerCount];
    h.lpData = (LPSTR)(p->pcm + (size_t)firstFrame * p->channels);
    h.dwBufferLength = (DWORD)((p->frames - firstFrame) * p->channels * 2);
    h.dwFlags = loops > 1 ? WHDR_BEGINLOOP | WHDR_ENDLOOP : 0;
    h.dwLoops = loops;
    if (waveOutPrepareHeader(p->device, &h, sizeof(h)) != MMSYSERR_NOERROR) return false;
    ++p->headerCount;
    return waveOutWrite(p->device, &h, sizeof(h)) == MMSYSERR_NOERROR;
}

void FreeSamples(Player* p)
{
    std::free(p->pcm);
    p->pcm = nullptr;
    p->frames = p->channels = p->rate = 0;
    p->startFrame = 0;
}

void ApplyVolume(Player* p)
{
    if (!p->device) return;
    DWORD level = (DWORD)(p->volume * 0xFFFF + 0.5f);
    waveOutSetVolume(p->device, level | (level << 16));
}

unsigned char VOX_CALL Load(VOX_PLAYER* self, const char* path)
{
    Player* p = static_cast<Player*>(self);
    CloseDevice(p);
    FreeSamples(p);
    if (!path) return 0;
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    int frames = stb_vorbis_decode_filename(path, &channels, &rate, &pcm);
    if (frames <= 0 || channels < 1 || channels > 2 || rate <= 0) {
        std::free(pcm);
        return 0;
    }
    p->pcm = pcm;
    p->frames = frames;
    p->channels = channels;
    p->rate = rate;
    return 1;
}

void VOX_CALL Stop(VOX_PLAYER* self)
{
    Player* p = static_cast<Player*>(self);
    if (!p->device) return;
    p->startFrame = FrameReached(p);
    CloseDevice(p);
}

void VOX_CALL Play(VOX_PLAYER* self)
{
    Player* p = static_cast<Player*>(self);
    CloseDevice(p);
    if (!p->pcm || p->startFrame >= p->frames) return;
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = (WORD)p->channels;
    format.nSamplesPerSec = (DWORD)p->rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = (WORD)(p->channels * 2);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    // Without a wave device the music is simply not heard.
    if (waveOutOpen(&p->device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        p->device = nullptr;
        return;
    }
    ApplyVolume(p);
    bool queued = p->startFrame == 0
                      ? QueueHeader(p, 0, (DWORD)p->loops + 1)
                      : QueueHeader(p, p->startFrame, 1) && (!p->loops || QueueHeader(p, 0, (DWORD)p->loops));
    if (!queued) CloseDevice(p);
}

void VOX_CALL Prepare(VOX_PLAYER* self)
{
    Player* p = static_cast<Player*>(self);
    CloseDevice(p);
    FreeSamples(p);
}

void VOX_CALL SetLoop(VOX_PLAYER* self, int count)
{
    Player* p = static_cast<Player*>(self);
    p->loops = count < 0 ? 0 : (count >= VOX_LOOP_FOREVER ? VOX_LOOP_FOREVER - 1 : count);
}

unsigned char VOX_CALL IsPlaying(VOX_PLAYER* self)
{
    Player* p = static_cast<Player*>(self);
    if (!p->device || !p->headerCount) return 0;
    const WAVEHDR& last = p->headers[p->headerCount - 1];
    return (last.dwFlags & WHDR_PREPARED) && !(last.dwFlags & WHDR_DONE);
}

void VOX_CALL SetVolume(VOX_PLAYER* self, float volume)
{
    Player* p = static_cast<Player*>(self);
    p->volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    ApplyVolume(p);
}

int VOX_CALL GetLength(VOX_PLAYER* self) { return static_cast<Player*>(self)->frames; }
int VOX_CALL GetRate(VOX_PLAYER* self) { return static_cast<Player*>(self)->rate; }

void VOX_CALL Destroy(VOX_PLAYER* self)
{
    Player* p = static_cast<Player*>(self);
    CloseDevice(p);
    FreeSamples(p);
    delete p;
}

void VOX_CALL Reserved(VOX_PLAYER*) {}

void VOX_CALL Seek(VOX_PLAYER* self, float seconds)
{
    Player* p = static_cast<Player*>(self);
    double frame = seconds > 0.0f ? (double)seconds * p->rate : 0.0;
    p->startFrame = frame >= p->frames ? p->frames : (int)frame;
}

const VOX_OPS kOps = {Load, Play, Stop, Prepare, SetLoop, IsPlaying, SetVolume,
                      GetLength, GetRate, Destroy, Reserved, Reserved, Seek};

}  // namespace

extern "C" __declspec(dllexport) VOX_PLAYER* VOX_CALL CreateVox(void)
{
    Player* p = new (std::nothrow) Player;
    if (p) p->ops = &kOps;
    return p;
}
