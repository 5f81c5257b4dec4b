/*
 * Routes numbered music slots to the Ogg player or a MIDI player. SetFile stores each path in the
 * caller's Ogg or MIDI slot table by its extension, and Play tries Ogg and then MIDI as the slot's
 * kind allows, stopping the other player once one starts. MIDI goes through the library when it
 * opens at Init, and otherwise through the program's own per-track players. Until Init succeeds,
 * SetFile and Play return 1 without doing anything.
 */
#include "common/BgmPlay.h"
#include "common/Sjis.h"

#include <cstring>

namespace {

// Copies a path into a slot; one too long for the slot is cut at a
// character boundary rather than overrunning the caller's table.
void StoreSlot(BGM_SLOT* slot, const char* path, int volume)
{
    size_t length = std::strlen(path);
    // The path is cut after the last whole Shift-JIS character that fits with the terminator: a
    // 260-byte slot keeps at most 259 bytes, and a lead byte at 258, whose pair would pass 259, is
    // dropped.
    if (length >= sizeof(slot->szFileName)) {
        length = 0;
        for (size_t i = 0; i < sizeof(slot->szFileName) - 1;) {
            unsigned char c = (unsigned char)path[i];
            size_t step = IsSjisLeadByte(c) ? 2 : 1;
            if (i + step > sizeof(slot->szFileName) - 1) break;
            i += step;
            length = i;
        }
    }
    std::memcpy(slot->szFileName, path, length);
    slot->szFileName[length] = '\0';
    slot->nVolume = volume;
}

}  // namespace

cBgmPlay::cBgmPlay() {}

cBgmPlay::~cBgmPlay()
{
    Uninit();
    m_SlotKind.Release();
    m_TrackPlaying.Release();
    m_Ogg.Release();
}

int cBgmPlay::Init(int trackCount, BGM_SLOT* oggSlots, BGM_SLOT* midiSlots, int slotCount, int useDirectMusic)
{
    if (m_Ggs.Open(useDirectMusic)) {
        m_bUseGgs = 1;
    } else {
        m_bUseGgs = 0;
        m_SmfList.Clear();
    }
    // Without the Ogg player Init fails, and the library device opened above is closed again so
    // that no device stays open.
    if (!m_Ogg.Load()) {
        if (m_bUseGgs) GGS4CloseDevice();
        return 0;
    }
    m_bInit = 1;
    // SetTrackCount relies on m_bUseGgs being set above, and it sizes the own MIDI players only
    // when the library is not in use.
    SetTrackCount(trackCount);
    m_pOggSlots = oggSlots;
    m_pMidiSlots = midiSlots;
    m_SlotKind.Resize(slotCount);
    m_SlotKind.Fill(BGM_KIND_EITHER);
    return 1;
}

int cBgmPlay::SetTrackCount(int trackCount)
{
    if (!m_bUseGgs) m_SmfList.Resize(trackCount);
    m_Ogg.Create(trackCount);
    m_TrackPlaying.Resize(trackCount);
    m_TrackPlaying.Fill(BGM_TRACK_NONE);
    return 1;
}

int cBgmPlay::SetFile(int slot, const char* path, int volume)
{
    if (!m_bInit) return 1;
    if (slot < 0 || slot >= m_SlotKind.Count()) {
        m_SlotKind.At(slot);  // reports the bad index
        return 0;
    }
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    // A path without an extension is stored as empty in both tables, and the call returns 0 below.
    if (!dot) {
        path = "";
        volume = 0;
    } else {
        const char* extension = dot + 1;
        if (std::strcmp(extension, "mid") == 0 || std::strcmp(extension, "MID") == 0) {
            BGM_SLOT* midi = &m_pMidiSlots[slot];
            StoreSlot(midi, path, volume);
            // The MIDI players accept only the lower-case extension.
            char* stored = std::strrchr(midi->szFileName, '.');
            if (stored && std::strlen(stored + 1) == 3) std::memcpy(stored + 1, "mid", 3);
            m_SlotKind.At(slot) = BGM_KIND_MIDI;
            return 1;
        }
        if (std::strcmp(extension, "ogg") == 0 || std::strcmp(extension, "OGG") == 0) {
            StoreSlot(&m_pOggSlots[slot], path, volume);
            m_SlotKind.At(slot) = BGM_KIND_OGG;
            return 1;
        }
    }
    // An unknown extension is stored in both tables so that Play can try Ogg first and then MIDI,
    // and the 0 reports that the kind was not recognised.
    StoreSlot(&m_pOggSlots[slot], path, volume);
    StoreSlot(&m_pMidiSlots[slot], path, volume);
    m_SlotKind.At(slot) = BGM_KIND_EITHER;
    return 0;
}

int cBgmPlay::PlayMidi(int track, int slot, int loop)
{
    const BGM_SLOT& midi = m_pMidiSlots[slot];
    if (m_bUseGgs) return m_Ggs.Play(track, midi.szFileName, loop, midi.nVolume);
    return m_SmfList.Play(track, midi.szFileName, loop);
}

void cBgmPlay::StopMidi(int pause)
{
    if (m_bUseGgs)
        m_Ggs.Stop(pause);
    else
        m_SmfList.StopAll(pause);
}

int cBgmPlay::Play(int track, int slot, int loop, int pauseMidi, int force)
{
    // Asking again for the slot that is already playing does nothing unless force is set.
    if (!m_bInit || (slot == m_nCurSlot && !force)) return 1;
    // A bad slot or track would index past the caller's tables.
    if (slot < 0 || slot >= m_SlotKind.Count() || track < 0 || track >= m_TrackPlaying.Count()) {
        if (slot < 0 || slot >= m_SlotKind.Count())
            m_SlotKind.At(slot);
        else
            m_TrackPlaying.At(track);
        return 0;
    }
    m_nCurSlot = slot;
    int kind = m_SlotKind.At(slot);
    if (kind == BGM_KIND_EITHER || kind == BGM_KIND_OGG) {
        const BGM_SLOT& ogg = m_pOggSlots[slot];
        if (m_Ogg.Play(track, &ogg, loop, ogg.nVolume)) {
            m_TrackPlaying.At(track) = BGM_TRACK_OGG;
            // Only an either-kind slot may pause MIDI as pauseMidi says; a slot known to be Ogg
            // stops MIDI outright.
            StopMidi(kind == BGM_KIND_EITHER ? pauseMidi : 0);
            return 1;
        }
    }
    if (kind == BGM_KIND_EITHER || kind == BGM_KIND_MIDI) {
        if (PlayMidi(track, slot, loop)) {
            m_TrackPlaying.At(track) = BGM_TRACK_MIDI;
            m_Ogg.Stop();
            return 1;
        }
    }
    // When neither player starts, both are stopped and m_nCurSlot is reset, so that the next Play
    // of this slot is not skipped.
    m_TrackPlaying.At(track) = BGM_TRACK_NONE;
    m_nCurSlot = -1;
    m_Ogg.Stop();
    StopMidi(0);
    return 0;
}

void cBgmPlay::Stop()
{
    if (!m_bInit) return;
    StopMidi(0);
    m_Ogg.Stop();
}

void cBgmPlay::Uninit()
{
    if (!m_bInit) return;
    m_Ogg.Release();
    if (m_bUseGgs)
        UnbindGuruGuruSMF();
    else
        m_SmfList.DeleteAll();
    m_bInit = 0;
}
