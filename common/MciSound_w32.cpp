/*
 * Keeps an array of MCI open records, one device per file, for sound previews. MciOpenAll opens a
 * list of files and ChangeSound reopens one entry with another file. MciPlay plays an entry after
 * stopping whichever entry was playing, and MciStop pauses it, or stops and rewinds it. Every MCI
 * operation returns early while the table is disabled, and entries are reached only through
 * range-checked indexes. DS_Uninit releases each loaded DirectSound sound, then the primary buffer
 * and the DirectSound object.
 */
#include "common/MciSound.h"

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <cstring>
#include <new>

#include "common/Report.h"

IDirectSound* g_lpDS = nullptr;
IDirectSoundBuffer* g_lpDSPrimary = nullptr;
VECTOR_CLASS<DS_SOUND> g_SoundTable;

namespace {

// Null for an index outside the table or when no array exists, so m_nPlaying of -1 finds no entry.
MCI_OPEN_PARMSA* EntryOf(cMciSound* t, int entry)
{
    if (!t->m_pEntries || entry < 0 || entry >= t->m_nEntries) return nullptr;
    return &t->m_pEntries[entry];
}

// On failure the record is zeroed, so wDeviceID 0 marks an entry with no device to close.
MCIERROR OpenEntry(MCI_OPEN_PARMSA* e, const char* deviceType, const char* path)
{
    std::memset(e, 0, sizeof(*e));
    e->lpstrDeviceType = deviceType;
    e->lpstrElementName = path;
    MCIERROR r = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, (DWORD_PTR)e);
    if (r) std::memset(e, 0, sizeof(*e));
    return r;
}

}  // namespace

void MciInit(cMciSound* t)
{
    t->m_bEnabled = 1;
    t->m_nPlaying = -1;
}

// A disabled table reports success without opening anything. Files are counted up to the first
// null, and a null or empty list leaves the table empty. A failed open leaves its entry zeroed,
// yet the call succeeds; only a failed allocation returns false.
bool MciOpenAll(cMciSound* t, const char* deviceType, const char** files)
{
    if (!t->m_bEnabled) return true;
    MciCloseAll(t);
    int count = 0;
    while (files && files[count]) ++count;
    if (count == 0) return true;
    MCI_OPEN_PARMSA* entries = new (std::nothrow) MCI_OPEN_PARMSA[(size_t)count];
    if (!entries) return false;
    std::memset(entries, 0, sizeof(MCI_OPEN_PARMSA) * (size_t)count);
    for (int i = 0; i < count; ++i) OpenEntry(&entries[i], deviceType, files[i]);
    t->m_pEntries = (tagMCI_OPEN_PARMSA*)entries;
    t->m_nEntries = count;
    t->m_nPlaying = -1;
    return true;
}

bool ChangeSound(cMciSound* t, int entry, const char* deviceType, const char* path)
{
    if (!t->m_bEnabled) return true;
    MCI_OPEN_PARMSA* e = EntryOf(t, entry);
    if (!e) return false;
    MciStop(t, 0);
    if (std::strcmp(deviceType, "sequencer") == 0) {
        // One MIDI sequencer at a time: everything else closes. The closed
        // entries are cleared so that no device id is closed twice.
        for (int i = 0; i < t->m_nEntries; ++i) {
            MCI_OPEN_PARMSA* other = &t->m_pEntries[i];
            if (other->wDeviceID) mciSendCommandA(other->wDeviceID, MCI_CLOSE, 0, 0);
            std::memset(other, 0, sizeof(*other));
        }
    } else {
        // Only this entry's old device is closed; a failed close is traced and the reopen still
        // goes ahead.
        if (e->wDeviceID) {
            MCIERROR r = mciSendCommandA(e->wDeviceID, MCI_CLOSE, 0, 0);
            if (r) ECSP("MCI_CLOSE失敗！ %d", entry);
        }
        std::memset(e, 0, sizeof(*e));
    }
    // When the new file cannot be opened, false is returned and the entry is left zeroed.
    if (OpenEntry(e, deviceType, path)) {
        ECSP("ChangeSound失敗！ %s", path);
        return false;
    }
    return true;
}

// With notify, MCI sends its completion notice to notifyWnd. A nonzero fromCurrent plays from the
// device's current position; otherwise play starts at from. m_nPlaying is set whatever the play
// command returns.
void MciPlay(HWND notifyWnd, cMciSound* t, int entry, int notify, int fromCurrent, int from)
{
    if (!t->m_bEnabled) return;
    MciStop(t, 0);
    MCI_OPEN_PARMSA* e = EntryOf(t, entry);
    if (!e) return;
    MCI_PLAY_PARMS play = {};
    DWORD flags = 0;
    if (notify) {
        flags |= MCI_NOTIFY;
        play.dwCallback = (DWORD_PTR)notifyWnd;
    }
    if (!fromCurrent) {
        flags |= MCI_FROM;
        play.dwFrom = (DWORD)from;
    }
    mciSendCommandA(e->wDeviceID, MCI_PLAY, flags, (DWORD_PTR)&play);
    t->m_nPlaying = entry;
}

// Returns 1 when disabled. Returns 0 without a dot, for an extension other than mid, MID, wav or
// WAV, or when the reopen fails. MIDI is played with notification and wave without, both starting
// at from.
int MciPlayFile(HWND notifyWnd, cMciSound* t, int entry, char* path, int from)
{
    if (!t->m_bEnabled) return 1;
    char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (!dot) return 0;
    const char* deviceType;
    int notify;
    if (std::strcmp(dot + 1, "mid") == 0 || std::strcmp(dot + 1, "MID") == 0) {
        // The caller's buffer is changed in place: "song.MID" becomes "song.mid".
        std::memcpy(dot + 1, "mid", 3);
        deviceType = "sequencer";
        notify = 1;
    } else if (std::strcmp(dot + 1, "wav") == 0 || std::strcmp(dot + 1, "WAV") == 0) {
        deviceType = "waveaudio";
        notify = 0;
    } else {
        return 0;
    }
    if (!ChangeSound(t, entry, deviceType, path)) return 0;
    MciPlay(notifyWnd, t, entry, notify, 0, from);
    return 1;
}

// A stop also seeks to the start; a pause keeps the position. m_nPlaying is cleared either way, so
// a later stop finds no entry.
void MciStop(cMciSound* t, int pause)
{
    if (!t->m_bEnabled) return;
    MCI_OPEN_PARMSA* e = EntryOf(t, t->m_nPlaying);
    if (e) {
        if (pause) {
            mciSendCommandA(e->wDeviceID, MCI_PAUSE, 0, 0);
        } else {
            MCIERROR r = mciSendCommandA(e->wDeviceID, MCI_STOP, 0, 0);
            if (r)
                ECSP("Stop失敗！ mr = %8x stop =%d", (unsigned)r, t->m_nPlaying);
            else
                ECSP("Stop成功！ mr = %8x stop =%d", (unsigned)r, t->m_nPlaying);
            mciSendCommandA(e->wDeviceID, MCI_SEEK, MCI_SEEK_TO_START, 0);
        }
    }
    t->m_nPlaying = -1;
}

// Closes only entries that hold a device id, then frees the array and resets the count; m_bEnabled
// is left as it is.
void MciCloseAll(cMciSound* t)
{
    MCI_OPEN_PARMSA* entries = (MCI_OPEN_PARMSA*)t->m_pEntries;
    for (int i = 0; entries && i < t->m_nEntries; ++i)
        if (entries[i].wDeviceID) mciSendCommandA(entries[i].wDeviceID, MCI_CLOSE, 0, 0);
    delete[] entries;
    t->m_pEntries = nullptr;
    t->m_nEntries = 0;
    t->m_nPlaying = -1;
}

// From here every operation returns without effect until MciInit enables the table again.
void MciUninit(cMciSound* t)
{
    MciCloseAll(t);
    t->m_bEnabled = 0;
}

// Returns at once before DirectSound exists or for a sound without a ring. Afterwards the ring
// pointer is null, so a second call also returns at once; m_nBuffers is kept.
void DS_ReleaseSound(DS_SOUND* sound)
{
    if (!g_lpDS || !sound || !sound->m_ppBuffers) return;
    // The duplicates first: they share the loaded buffer's memory.
    for (int i = 1; i < sound->m_nBuffers; ++i) {
        if (sound->m_ppBuffers[i]) sound->m_ppBuffers[i]->Release();
        sound->m_ppBuffers[i] = nullptr;
    }
    if (sound->m_nBuffers > 0 && sound->m_ppBuffers[0]) sound->m_ppBuffers[0]->Release();
    if (sound->m_nBuffers > 0) sound->m_ppBuffers[0] = nullptr;
    delete[] sound->m_ppBuffers;
    sound->m_ppBuffers = nullptr;
}

// Sounds stay in the table with their rings emptied. Their buffers are released before the primary
// buffer and the DirectSound object.
void DS_Uninit()
{
    if (!g_lpDS) return;
    for (int i = 0; i < g_SoundTable.Count(); ++i) DS_ReleaseSound(&g_SoundTable.At(i));
    if (g_lpDSPrimary) g_lpDSPrimary->Release();
    g_lpDSPrimary = nullptr;
    g_lpDS->Release();
    g_lpDS = nullptr;
}
