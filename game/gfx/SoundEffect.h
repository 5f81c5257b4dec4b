// The game's sound effects: PCM wave files loaded once into static
// DirectSound buffers, each effect a small ring of buffers so that it can
// sound several times at once. Without a sound device every operation does
// nothing and answers a neutral value.
#pragma once

#include "common/Containers.h"
#include "common/MciSound.h"
#include "common/Win32Types.h"

struct tWAVEFORMATEX;

// The descriptor of one effect of the game's sound table.
struct SE_INFO {
    char szFileName[260] = {};
    int nRingSize = 1;
    int nVolume = 0;  // hundredths of a decibel; 0 leaves the buffer's own
};

// DirectSound volume range.
const int DS_VOLUME_MIN = -10000;
const int DS_VOLUME_MAX = 0;

bool DS_Init(HWND hwnd, int rate, int bits, int channels);
// Loads every entry not loaded yet from the descriptor of the same index; a
// nonzero volume replaces the descriptors' own. Remembers both tables.
int InitSoundTable(VECTOR_CLASS<DS_SOUND>* entries, const VECTOR_CLASS<SE_INFO>* infos, int volume);
bool DS_LoadSound(DS_SOUND* sound, const char* path, int ringSize, int volume);
// Plays on the ring's next buffer; the new ring index.
int DS_Play(DS_SOUND* sound, unsigned long flags);
// The volume set, clamped to DS_VOLUME_MIN..DS_VOLUME_MAX.
int DS_SetVolume(DS_SOUND* sound, int index, int volume, bool relative);
int DS_GetVolume(DS_SOUND* sound, int index);
// Plays sound table entry `sound` once for a horizontal move (axes bit 1)
// and once for a vertical one (axes bit 2) in the direction bits.
void PlayCursorSE(const unsigned short* dirBits, int axes, int sound);
void DS_ECWriteLine(const char* text);

// The steps of a load.
bool DS_CreateBuffer(const char* path, IDirectSoundBuffer** buffer);
bool DS_DuplicateBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** copy);
// The format and the samples of a PCM wave file; the samples are freed with
// DS_FreeWaveData.
bool DS_LoadWaveFile(const char* path, tWAVEFORMATEX* format, unsigned char** data, unsigned long* size);
void DS_FreeWaveData(unsigned char* data);
