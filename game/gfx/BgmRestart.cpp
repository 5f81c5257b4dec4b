/*
 * Restarts a slot's background music on the player that owns the track's kind, and stops the other
 * player. A track played through cOggPlay::Resume or cGgsPlay::Restart either starts over or
 * carries on from a saved point.
 */
#include "common/BgmPlay.h"
#include "common/MesBox.h"

namespace {

const int kRestartFadeInMs = 1000;

// mode 0 and 1 choose for themselves; any other leaves it to pause.
int ResumeMode(int mode, int pause) { return mode == 0 ? 0 : (mode == 1 ? 1 : pause); }

}  // namespace

void cBgmPlay::Restart(int track, int slot, int loop, int pause, int force, int mode)
{
    if (!m_bInit || (slot == m_nCurSlot && !force)) return;
    m_nCurSlot = slot;
    switch (m_TrackPlaying.At(track)) {
    case BGM_TRACK_OGG:
        m_Ogg.Resume(track, ResumeMode(mode, pause), loop);
        // The own MIDI players cannot resume, so they are never paused.
        StopMidi(m_bUseGgs ? pause : 0);
        break;
    case BGM_TRACK_MIDI:
        if (!m_bUseGgs) {
            ECMSP("MIDI(smfplay)のリスタートは非対応！");
        } else {
            m_Ggs.Restart(track, ResumeMode(mode, pause), loop);
        }
        m_Ogg.Stop();
        break;
    default:
        // Clearing the slot to -1 means the next Restart is taken for any slot, even without
        // force.
        m_nCurSlot = -1;
        m_Ogg.Stop();
        StopMidi(pause);
        break;
    }
}

void cOggPlay::Resume(int track, int playMode, int loop)
{
    if (track == m_nPlaying) return;
    Stop();
    VOX_PLAYER* player = Player(track);
    if (!player) return;
    player->ops->SetLoop(player, loop ? VOX_LOOP_FOREVER : 0);
    // Mode 0 starts over and 1 plays on from the current point. Any other mode only sets looping,
    // yet the track is still recorded as playing.
    if (playMode == 0) {
        player->ops->Seek(player, 0.0f);
        player->ops->Play(player);
    } else if (playMode == 1) {
        player->ops->Play(player);
    }
    m_nPlaying = track;
}

void cGgsPlay::Restart(int item, int resume, int loop)
{
    // Only the item whose position was saved resumes, at the saved volume and position with a
    // fade-in. Anything else starts at 0 with no fade.
    if (resume && item == m_nSavedItem) {
        m_nMasterVolume = m_nSavedVolume;
        GGS4SetMasterVolume(m_nSavedVolume);
        GGS4Play(loop ? 1 : 0, item, m_nSavedPos, kRestartFadeInMs, 0);
    } else {
        GGS4Play(loop ? 1 : 0, item, 0, 0, 0);
    }
    m_nItem = item;
}
