/*
 * Loads Vox.dll from the program folder and creates one player per track. Play stops the current
 * track, then prepares, loads and starts another, recording it in m_nPlaying. Calls run Load, then
 * Create, then Play, Stop or SetVolume, and finally Release, which the destructor also runs.
 */
#include "common/VoxPlay.h"

#include <windows.h>

#include <new>

#include "common/BgmPlay.h"
#include "common/GgsPlay.h"
#include "common/MesBox.h"

cOggPlay::~cOggPlay() { Release(); }

VOX_PLAYER* cOggPlay::Player(int track) const
{
    // Out-of-range tracks, or any track before Create, give null, so callers simply skip them.
    if (!m_ppPlayers || track < 0 || track >= m_nPlayers) return nullptr;
    return m_ppPlayers[track];
}

int cOggPlay::Load()
{
    // By full path from the program's folder: a "Vox.dll" planted in the
    // current or another searched folder is never picked up.
    std::wstring path = ProgramFolderFile(L"Vox.dll");
    if (!path.empty()) m_hVox = LoadLibraryW(path.c_str());
    if (m_hVox) m_pfnCreateVox = (VOX_CREATE_FN)(void*)GetProcAddress((HMODULE)m_hVox, "CreateVox");
    // Either the library or its export is missing; a loaded library without the export is still
    // freed by Release.
    if (!m_pfnCreateVox) {
        ErrorBoxF("oggの初期化に失敗！");
        return 0;
    }
    return 1;
}

int cOggPlay::Create(int count)
{
    m_nPlayers = count;
    delete[] m_ppPlayers;
    m_ppPlayers = nullptr;
    // A negative count or a missing CreateVox leaves no players and a count of 0.
    if (count < 0 || !m_pfnCreateVox) {
        m_nPlayers = 0;
        return 0;
    }
    // Value-initialised to null, so Release skips slots that were never filled when creation stops
    // partway.
    m_ppPlayers = new (std::nothrow) VOX_PLAYER*[(size_t)count]();
    if (!m_ppPlayers) {
        m_nPlayers = 0;
        OutOfMemoryClose();
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        m_ppPlayers[i] = m_pfnCreateVox();
        if (!m_ppPlayers[i]) {
            OutOfMemoryClose();
            return 0;
        }
    }
    return 1;
}

int cOggPlay::Play(int track, const BGM_SLOT* slot, int loop, int volume)
{
    if (!slot || !slot->szFileName[0]) return 0;
    // Stopping first keeps at most one track playing.
    Stop();
    VOX_PLAYER* player = Player(track);
    if (!player) return 0;
    player->ops->Prepare(player);
    // A failed load leaves nothing marked as playing.
    if (!player->ops->Load(player, slot->szFileName)) {
        m_nPlaying = -1;
        return 0;
    }
    // The volume is a percent: 40 becomes 0.4. At 100 or above, the player keeps whatever volume
    // it already had.
    if (volume < 100) player->ops->SetVolume(player, (float)(volume * 0.01));
    player->ops->SetLoop(player, loop ? VOX_LOOP_FOREVER : 0);
    player->ops->Play(player);
    m_nPlaying = track;
    return 1;
}

void cOggPlay::Stop()
{
    VOX_PLAYER* player = Player(m_nPlaying);
    if (player) player->ops->Stop(player);
    m_nPlaying = -1;
}

void cOggPlay::SetVolume(int track, float volume)
{
    VOX_PLAYER* player = Player(track);
    if (player) player->ops->SetVolume(player, volume);
}

int cOggPlay::Release()
{
    if (m_ppPlayers) {
        for (int i = 0; i < m_nPlayers; ++i) {
            // Every player is destroyed through its own table before the library that supplies it
            // is freed.
            if (m_ppPlayers[i]) m_ppPlayers[i]->ops->Destroy(m_ppPlayers[i]);
            m_ppPlayers[i] = nullptr;
        }
        delete[] m_ppPlayers;
        m_ppPlayers = nullptr;
    }
    m_nPlayers = 0;
    m_nPlaying = -1;
    int result = 0;
    if (m_hVox) {
        // The result is FreeLibrary's, or 0 when nothing was loaded.
        result = FreeLibrary((HMODULE)m_hVox);
        m_hVox = nullptr;
    }
    m_pfnCreateVox = nullptr;
    return result;
}
