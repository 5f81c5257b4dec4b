// The binding of the Ogg Vorbis player library "Vox.dll": one player object
// per music track, created through the library's only export, CreateVox.
#pragma once

struct BGM_SLOT;

#if defined(_WIN32) && !defined(_WIN64)
#define VOX_CALL __stdcall
#else
#define VOX_CALL
#endif

// The player object as the library hands it out: its first word points to
// the table of operations, each called with the object as first argument.
// The table's order is the library's contract; slots the program never calls
// are still part of it.
struct VOX_PLAYER;
struct VOX_OPS {
    unsigned char(VOX_CALL* Load)(VOX_PLAYER* self, const char* path);  // nonzero: ready to play
    void(VOX_CALL* Play)(VOX_PLAYER* self);
    void(VOX_CALL* Stop)(VOX_PLAYER* self);
    void(VOX_CALL* Prepare)(VOX_PLAYER* self);  // before every load
    void(VOX_CALL* SetLoop)(VOX_PLAYER* self, int count);  // VOX_LOOP_FOREVER or 0 = once
    unsigned char(VOX_CALL* IsPlaying)(VOX_PLAYER* self);
    void(VOX_CALL* SetVolume)(VOX_PLAYER* self, float volume);  // 0.0 to 1.0
    int(VOX_CALL* GetLength)(VOX_PLAYER* self);  // decoded sample frames
    int(VOX_CALL* GetRate)(VOX_PLAYER* self);    // sample frames per second
    void(VOX_CALL* Destroy)(VOX_PLAYER* self);
    void(VOX_CALL* Reserved11)(VOX_PLAYER* self);
    void(VOX_CALL* Reserved12)(VOX_PLAYER* self);
    void(VOX_CALL* Seek)(VOX_PLAYER* self, float seconds);  // start position of the next play
};
struct VOX_PLAYER {
    const VOX_OPS* ops;
};
typedef VOX_PLAYER*(VOX_CALL* VOX_CREATE_FN)(void);

const int VOX_LOOP_FOREVER = 0x7FFFFFFF;

class cOggPlay {
public:
    cOggPlay() {}
    ~cOggPlay();

    int Load();
    int Create(int count);
    int Play(int track, const BGM_SLOT* slot, int loop, int volume);
    void Stop();
    void SetVolume(int track, float volume);
    int Release();
#ifdef QV_GAME
    // Makes the track's player current again (defined with the game's
    // sound). playMode 0: from the start, 1: from where it stopped, other:
    // not played.
    void Resume(int track, int playMode, int loop);
#endif

    VOX_PLAYER** m_ppPlayers = nullptr;     // one player per track; null before Create
    int m_nPlayers = 0;                     // the track count
    int m_nPlaying = -1;                    // track whose player plays; -1 none
    void* m_hVox = nullptr;                 // the loaded library, or null
    VOX_CREATE_FN m_pfnCreateVox = nullptr;  // its CreateVox

private:
    VOX_PLAYER* Player(int track) const;
    cOggPlay(const cOggPlay&) = delete;
    cOggPlay& operator=(const cOggPlay&) = delete;
};
