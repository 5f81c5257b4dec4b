// Sound previews through the Windows Media Control Interface (a small table
// of open MCI devices), and the release of the game's DirectSound sounds.
#pragma once

#include "common/Win32Types.h"
#include "common/Containers.h"

// Declared compatibly with <mmsystem.h> and <dsound.h>.
struct tagMCI_OPEN_PARMSA;
struct IDirectSound;
struct IDirectSoundBuffer;

struct cMciSound {
    unsigned char m_bEnabled = 0;              // every operation waits for it (and succeeds)
    tagMCI_OPEN_PARMSA* m_pEntries = nullptr;  // one open device per entry; a failed open is all zero
    int m_nPlaying = -1;                       // entry that plays; -1 none
    int m_nEntries = 0;                        // number of entries
};

void MciInit(cMciSound* t);
bool MciOpenAll(cMciSound* t, const char* deviceType, const char** files);
bool ChangeSound(cMciSound* t, int entry, const char* deviceType, const char* path);
void MciPlay(HWND notifyWnd, cMciSound* t, int entry, int notify, int fromCurrent, int from);
int MciPlayFile(HWND notifyWnd, cMciSound* t, int entry, char* path, int from);
void MciStop(cMciSound* t, int pause);
void MciCloseAll(cMciSound* t);
void MciUninit(cMciSound* t);

// The game's DirectSound state. The sound layer creates and fills it; the
// release below empties it in both programs (the editor never creates it).
struct DS_SOUND {
    char szFileName[260] = {};                   // the wave file the buffers hold
    IDirectSoundBuffer** m_ppBuffers = nullptr;  // the ring: 0 the loaded buffer, 1 and up its duplicates
    int m_nBuffers = 0;                          // ring size
    int m_nIndex = 0;                            // the buffer the next play uses
};
extern IDirectSound* g_lpDS;               // null until the sound layer creates it
extern IDirectSoundBuffer* g_lpDSPrimary;  // the primary sound buffer, or null
extern VECTOR_CLASS<DS_SOUND> g_SoundTable;    // the loaded sounds

void DS_ReleaseSound(DS_SOUND* sound);
void DS_Uninit();
