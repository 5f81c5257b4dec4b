// The binding of the MIDI player library "GuruGuruSMF4.dll": a process-wide
// table of its entry points with one forwarder per called entry, and the
// player the music manager drives.
#pragma once

#include <string>

#include "common/Win32Types.h"

// What a forwarder returns when the library lacks its entry point.
const int GGS_NO_ENTRY = 15;
// Device ids for GGS4OpenDevice.
const int GGS_DEVICE_DIRECTMUSIC = -1100;
const int GGS_DEVICE_MIDIMAPPER = -1;
// The status record GGS4GetPlayerStatus fills: first int 1 while playing,
// third int the play position.
const int GGS_STATUS_SIZE = 20;
const int GGS_STATE_PLAYING = 1;

// 0 when the library is bound (also when it already was), 1 when it cannot
// be loaded from the program's folder.
int BindGuruGuruSMF();
void UnbindGuruGuruSMF();

int GGS4OpenDevice(int deviceId, HWND hwnd);
void GGS4CloseDevice();
int GGS4AddListFromFileA(const char* fileName, int option, int musicId);
void GGS4SetMasterVolume(int volume);
int GGS4Play(int option, int musicId, int seek, int fadeInTime, int keyShift);
void GGS4Stop(int fadeOutTime);
void GGS4Pause();
void GGS4GetPlayerStatus(void* status, int size);

// The percent volume of a slot as the library's master volume: -127
// (silent) to 0 (full).
int GgsMasterVolume(int volume);

class cGgsPlay {
public:
    int Open(int useDirectMusic);
    void Stop(int pause);
    int Play(int track, const char* path, int loop, int volume);
#ifdef QV_GAME
    // Plays the item again (defined with the game's sound): with resume,
    // from the position and volume of the last stop when it was this item.
    void Restart(int item, int resume, int loop);
#endif

    int m_nItem = 0;          // list item (track) last played
    int m_nMasterVolume = 0;  // master volume last set
    int m_nSavedItem = 0;     // item playing at the last stop or pause
    int m_nSavedPos = 0;      // its play position then
    int m_nSavedVolume = 0;   // the master volume then
};

// "<the program's folder>\<name>", or empty when that exceeds 260
// characters: the program's own libraries are loaded from its folder by
// full path, never from the search path.
std::wstring ProgramFolderFile(const wchar_t* name);
