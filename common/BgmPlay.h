// The background-music manager: numbered music slots played on a few
// tracks, each slot through the Ogg player, the MIDI library or the
// program's own MIDI player.
#pragma once

#include "common/GgsPlay.h"
#include "common/SmfPlay.h"
#include "common/VoxPlay.h"
#include "common/Containers.h"

// One entry of a caller's slot table; the manager writes into it through
// SetFile.
struct BGM_SLOT {
    char szFileName[260];  // path of the music file, relative to the current folder
    int nVolume;           // volume in percent (100 = full)
};

// Which player a slot goes to.
enum {
    BGM_KIND_EITHER = 0,  // Ogg first, then MIDI
    BGM_KIND_OGG = 1,
    BGM_KIND_MIDI = 2,
};
// What a track plays.
enum {
    BGM_TRACK_NONE = 0,
    BGM_TRACK_OGG = 1,
    BGM_TRACK_MIDI = 2,
};

class cBgmPlay {
public:
    cBgmPlay();
    ~cBgmPlay();

    int Init(int trackCount, BGM_SLOT* oggSlots, BGM_SLOT* midiSlots, int slotCount, int useDirectMusic);
    int SetTrackCount(int trackCount);
    int SetFile(int slot, const char* path, int volume);
    int Play(int track, int slot, int loop, int pauseMidi, int force);
    void Stop();
    void Uninit();
#ifdef QV_GAME
    // Resumes the music of a track after a battle (defined with the game's
    // sound). mode 0: from the start, 1: from where it stopped, other: as
    // pause says.
    void Restart(int track, int slot, int loop, int pause, int force, int mode);
#endif

    int m_bInit = 0;                      // every operation but Init waits for it
    cOggPlay m_Ogg;                       // the Ogg players, one per track
    BGM_SLOT* m_pOggSlots = nullptr;      // the caller's Ogg slot table
    int m_bUseGgs = 0;                    // MIDI through the library (1) or the own player (0)
    cGgsPlay m_Ggs;                       // the MIDI library player
    cSmfPlayList m_SmfList;               // the own MIDI players, one per track
    BGM_SLOT* m_pMidiSlots = nullptr;     // the caller's MIDI slot table
    int m_nCurSlot = -1;                  // slot last played; -1 none
    VECTOR_CLASS<int> m_SlotKind;         // per slot: BGM_KIND_*
    VECTOR_CLASS<int> m_TrackPlaying;     // per track: BGM_TRACK_*

private:
    int PlayMidi(int track, int slot, int loop);
    void StopMidi(int pause);
    cBgmPlay(const cBgmPlay&) = delete;
    cBgmPlay& operator=(const cBgmPlay&) = delete;
};

// Each program's one music manager.
extern cBgmPlay g_BgmPlay;
