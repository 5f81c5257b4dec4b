/*
 * Starts DirectSound with a primary buffer in the asked format, loads PCM wave files into static
 * secondary buffers, and plays them and sets their volume. Every load, play and volume call checks
 * g_lpDS and does nothing without it, so DS_Init must succeed first or the game runs silent.
 * DS_LoadSound builds a ring: DS_CreateBuffer reads the file through DS_LoadWaveFile and fills
 * buffer 0, and the others are duplicates of it. DS_Play plays the ring's current buffer and
 * advances the index, so up to ring-size plays overlap. InitSoundTable remembers the entry table,
 * which lets PlayCursorSE play by index.
 */
#include "game/gfx/SoundEffect.h"

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "common/Report.h"
#include "game/gfx/Input.h"

namespace {

HWND g_hDSWnd = nullptr;
// Null until InitSoundTable, and reset to null by DS_Init; while null PlayCursorSE does nothing.
VECTOR_CLASS<DS_SOUND>* g_lpSoundEntries = nullptr;
const VECTOR_CLASS<SE_INFO>* g_lpSoundInfos = nullptr;

const DWORD kPrimaryFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
const DWORD kEffectFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                           DSBCAPS_GETCURRENTPOSITION2;
// A format chunk of 16 to 18 bytes is accepted: it must fill the PCM fields and still fit the
// WAVEFORMATEX it is read into.
const DWORD kPcmFormatMinSize = 16;
const DWORD kPcmFormatMaxSize = 18;  // sizeof (WAVEFORMATEX)

void TracePath(const char* format, const char* path)
{
    char line[1024];
    // Longer lines are cut at 1023 characters.
    std::snprintf(line, sizeof(line), format, path);
    DS_ECWriteLine(line);
}

// Without a device that took the priority level and gave a primary buffer
// the game runs silent: nothing half set up may stay behind.
bool FailInit(const char* trace)
{
    DS_ECWriteLine(trace);
    // The primary buffer is released before the device it came from.
    if (g_lpDSPrimary) g_lpDSPrimary->Release();
    g_lpDSPrimary = nullptr;
    if (g_lpDS) g_lpDS->Release();
    g_lpDS = nullptr;
    return false;
}

IDirectSoundBuffer* RingBuffer(DS_SOUND* sound, int index)
{
    // Null for a null sound, a sound without buffers or an index outside 0 .. m_nBuffers - 1, so
    // callers may pass any index.
    if (!sound || !sound->m_ppBuffers || index < 0 || index >= sound->m_nBuffers) return nullptr;
    return sound->m_ppBuffers[index];
}

// Frees a ring that did not load whole, so the entry holds no buffers.
void DropRing(DS_SOUND* sound, int created)
{
    // created counts the slots that were filled: a failure while duplicating slot 3 releases slots
    // 2, 1 and 0.
    for (int i = created - 1; i >= 0; --i)
        if (sound->m_ppBuffers[i]) sound->m_ppBuffers[i]->Release();
    delete[] sound->m_ppBuffers;
    sound->m_ppBuffers = nullptr;
}

// The bytes between the file's position and its end.
LONG BytesLeft(HMMIO file)
{
    LONG here = mmioSeek(file, 0, SEEK_CUR);
    LONG end = mmioSeek(file, 0, SEEK_END);
    // The position is restored so the next read starts where it was; an error gives 0.
    mmioSeek(file, here, SEEK_SET);
    return here < 0 || end < here ? 0 : end - here;
}

// Reads the "data" chunk whole, or nothing.
bool ReadDataChunk(HMMIO file, const MMCKINFO* riff, unsigned char** data, unsigned long* size)
{
    MMCKINFO chunk = {};
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(file, &chunk, riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    // A chunk that claims more bytes than the file holds is refused before any memory is asked
    // for.
    if (chunk.cksize > (DWORD)BytesLeft(file)) return false;
    // A zero-size chunk still gets one byte so that it has a block to free, and its size is
    // reported as 0.
    unsigned char* bytes = new (std::nothrow) unsigned char[chunk.cksize ? chunk.cksize : 1];
    if (!bytes) return false;
    if (mmioRead(file, (HPSTR)bytes, (LONG)chunk.cksize) != (LONG)chunk.cksize) {
        delete[] bytes;
        return false;
    }
    *data = bytes;
    *size = chunk.cksize;
    return true;
}

}  // namespace

BOOL CALLBACK DS_EnumCallback(LPGUID guid, LPCSTR description, LPCSTR module, LPVOID context)
{
    // The default device is listed without a GUID and does not count.
    if (guid && description) *(bool*)context = true;
    return TRUE;
}

void DS_ECWriteLine(const char* text) { ECWriteLine(text); }

bool DS_Init(HWND hwnd, int rate, int bits, int channels)
{
    bool found = false;
    DirectSoundEnumerateA(DS_EnumCallback, &found);
    // Without a listed device nothing is created and no trace is written.
    if (!found) return false;
    if (FAILED(DirectSoundCreate(nullptr, &g_lpDS, nullptr))) {
        // A failed create may leave the pointer set; it is nulled so that FailInit releases
        // nothing for it.
        g_lpDS = nullptr;
        return FailInit("DIRECTSOUNDCREATE_ERR!");
    }
    if (FAILED(g_lpDS->SetCooperativeLevel(hwnd, DSSCL_PRIORITY))) return FailInit("SETCOOPERATIVELEVEL_ERR!");
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = kPrimaryFlags;
    if (FAILED(g_lpDS->CreateSoundBuffer(&desc, &g_lpDSPrimary, nullptr))) {
        g_lpDSPrimary = nullptr;
        return FailInit("CREATESOUNDBUFFER_ERR!");
    }
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = (WORD)channels;
    format.nSamplesPerSec = (DWORD)rate;
    // Stereo at 16 bits gives 4-byte blocks, and at 44100 Hz that is 176400 bytes a second.
    format.nBlockAlign = (WORD)(channels * (bits / 8));
    format.nAvgBytesPerSec = (DWORD)rate * format.nBlockAlign;
    format.wBitsPerSample = (WORD)bits;
    format.cbSize = 18;
    g_lpDSPrimary->SetFormat(&format);
    g_hDSWnd = hwnd;
    // A new start forgets any table, so InitSoundTable must run again before PlayCursorSE plays
    // anything.
    g_lpSoundEntries = nullptr;
    g_lpSoundInfos = nullptr;
    return true;
}

int InitSoundTable(VECTOR_CLASS<DS_SOUND>* entries, const VECTOR_CLASS<SE_INFO>* infos, int volume)
{
    g_lpSoundEntries = entries;
    g_lpSoundInfos = infos;
    // infos is read at the same index, so it needs at least as many entries. Entries that already
    // hold buffers are skipped, so a second call loads only those still missing.
    for (int i = 0; i < entries->Count(); ++i) {
        DS_SOUND& entry = entries->At(i);
        if (entry.m_ppBuffers) continue;
        const SE_INFO& info = infos->At(i);
        // A nonzero volume argument overrides the descriptor's; 0 in both leaves each buffer's own
        // volume.
        DS_LoadSound(&entry, info.szFileName, info.nRingSize, volume ? volume : info.nVolume);
    }
    return 1;
}

bool DS_LoadSound(DS_SOUND* sound, const char* path, int ringSize, int volume)
{
    // Without a device the sound is left as it is and the load counts as done.
    if (!g_lpDS) return true;
    if (ringSize < 1) ringSize = 1;
    *sound = DS_SOUND();
    // The () zero-fills the slots so that DropRing meets nulls for any slot not yet made.
    sound->m_ppBuffers = new (std::nothrow) IDirectSoundBuffer*[(size_t)ringSize]();
    if (!sound->m_ppBuffers) {
        TracePath("%sのメモリ確保失敗！", path);
        return false;
    }
    if (!DS_CreateBuffer(path, &sound->m_ppBuffers[0])) {
        DropRing(sound, 0);
        return false;
    }
    // The duplicates share buffer 0's samples, so each effect's file is read once.
    for (int i = 1; i < ringSize; ++i) {
        if (!DS_DuplicateBuffer(sound->m_ppBuffers[0], &sound->m_ppBuffers[i])) {
            TracePath("%sのメモリ共用バッファの生成失敗！", path);
            DropRing(sound, i);
            return false;
        }
    }
    // m_nBuffers is set only after every slot exists, so RingBuffer never hands out an empty slot.
    sound->m_nBuffers = ringSize;
    std::snprintf(sound->szFileName, sizeof(sound->szFileName), "%s", path);
    if (volume)
        for (int i = 0; i < ringSize; ++i) DS_SetVolume(sound, i, volume, false);
    return true;
}

bool DS_CreateBuffer(const char* path, IDirectSoundBuffer** buffer)
{
    // Without a device *buffer is not written.
    if (!g_lpDS) return true;
    WAVEFORMATEX format;
    unsigned char* data = nullptr;
    unsigned long size = 0;
    if (!DS_LoadWaveFile(path, &format, &data, &size)) {
        TracePath("%s読み込み失敗！", path);
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = kEffectFlags;
    // The buffer is as big as the data chunk.
    desc.dwBufferBytes = size;
    desc.lpwfxFormat = &format;
    void* area = nullptr;
    DWORD areaSize = 0;
    if (FAILED(g_lpDS->CreateSoundBuffer(&desc, buffer, nullptr))) {
        *buffer = nullptr;
    } else if (FAILED((*buffer)->Lock(0, 0, &area, &areaSize, nullptr, nullptr, DSBLOCK_ENTIREBUFFER))) {
        // A buffer whose samples were never written plays nothing useful.
        (*buffer)->Release();
        *buffer = nullptr;
    } else {
        // At most the locked size is copied.
        std::memcpy(area, data, areaSize < size ? areaSize : size);
        (*buffer)->Unlock(area, areaSize, nullptr, 0);
    }
    // The samples are freed whether the buffer was made or not.
    DS_FreeWaveData(data);
    if (!*buffer) {
        TracePath("%s生成失敗！", path);
        return false;
    }
    return true;
}

bool DS_DuplicateBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** copy)
{
    // Not checked for a device: the only caller, DS_LoadSound, returns before this without one.
    if (FAILED(g_lpDS->DuplicateSoundBuffer(source, copy))) {
        *copy = nullptr;
        return false;
    }
    return true;
}

bool DS_LoadWaveFile(const char* path, tWAVEFORMATEX* format, unsigned char** data, unsigned long* size)
{
    char name[MAX_PATH];
    // The path goes into a writable array because mmioOpenA takes a non-const name; longer paths
    // are cut to MAX_PATH.
    std::snprintf(name, sizeof(name), "%s", path);
    HMMIO file = mmioOpenA(name, nullptr, MMIO_READ);
    if (!file) return false;
    bool ok = false;
    MMCKINFO riff = {};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    MMCKINFO chunk = {};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    // Zeroed first so that a 16-byte chunk leaves cbSize 0.
    std::memset(format, 0, sizeof(*format));
    // Each step runs only when the one before it passed, and ok becomes true only once the data
    // chunk is read whole.
    if (mmioDescend(file, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) {
        WriteReportEC("%s の読み込みに失敗しました…\n不正なファイルです。", path);
    } else if (mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
        // no format: refused without a message
    } else if (chunk.cksize < kPcmFormatMinSize || chunk.cksize > kPcmFormatMaxSize ||
               mmioRead(file, (HPSTR)format, (LONG)chunk.cksize) != (LONG)chunk.cksize) {
        // A short chunk would leave the format's fields unset.
        WriteReportEC("%s の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n"
                      "本ソフトではPCM形式のみ再生できます。",
                      path);
    } else if (format->wFormatTag != WAVE_FORMAT_PCM) {
        WriteReportEC("%s の読み込みに失敗しました…\nPCM形式以外の形式です。\n本ソフトではPCM形式のみ再生できます。",
                      path);
    } else if (mmioAscend(file, &chunk, 0) == MMSYSERR_NOERROR) {
        ok = ReadDataChunk(file, &riff, data, size);
    }
    // The file is closed on every path.
    mmioClose(file, 0);
    return ok;
}

void DS_FreeWaveData(unsigned char* data) { delete[] data; }

int DS_Play(DS_SOUND* sound, unsigned long flags)
{
    if (!g_lpDS || !sound) return 0;
    IDirectSoundBuffer* buffer = RingBuffer(sound, sound->m_nIndex);
    if (!buffer) return 0;
    // Stopping and rewinding restart a buffer that is still playing; with a ring of 1 a new play
    // cuts off the old one.
    buffer->Stop();
    buffer->SetCurrentPosition(0);
    buffer->Play(0, 0, flags);
    // A ring of 3 plays buffers 0, 1, 2, 0 and so on; the value returned is the next buffer to
    // play.
    if (++sound->m_nIndex >= sound->m_nBuffers) sound->m_nIndex = 0;
    return sound->m_nIndex;
}

int DS_SetVolume(DS_SOUND* sound, int index, int volume, bool relative)
{
    IDirectSoundBuffer* buffer = g_lpDS ? RingBuffer(sound, index) : nullptr;
    if (!buffer) return 0;
    // Relative adds the buffer's current volume: -500 plus -700 gives -1200, while -9800 plus -500
    // clamps to -10000.
    if (relative) volume += DS_GetVolume(sound, index);
    if (volume < DS_VOLUME_MIN) volume = DS_VOLUME_MIN;
    if (volume > DS_VOLUME_MAX) volume = DS_VOLUME_MAX;
    buffer->SetVolume(volume);
    return volume;
}

int DS_GetVolume(DS_SOUND* sound, int index)
{
    IDirectSoundBuffer* buffer = g_lpDS ? RingBuffer(sound, index) : nullptr;
    LONG volume = 0;
    // A missing buffer or a failed read gives 0, the same value as full volume.
    if (!buffer || FAILED(buffer->GetVolume(&volume))) return 0;
    return (int)volume;
}

void PlayCursorSE(const unsigned short* dirBits, int axes, int sound)
{
    if (!g_lpSoundEntries) return;
    // Both axes can sound in one call, so a diagonal plays the effect twice, on consecutive ring
    // buffers.
    if ((axes & 1) && (*dirBits & (DIR_LEFT | DIR_RIGHT))) DS_Play(&g_lpSoundEntries->At(sound), 0);
    if ((axes & 2) && (*dirBits & (DIR_UP | DIR_DOWN))) DS_Play(&g_lpSoundEntries->At(sound), 0);
}
