/*
 * Tests the MCI sound table and the DirectSound teardown. The MCI test takes a cMciSound through
 * MciInit, MciOpenAll, MciPlayFile and MciUninit using files that do not exist, and checks which
 * requests are refused and what uninit clears. The DirectSound test places FakeBuffer objects in
 * the global sound table and the device globals. Their first word points to a table laid out like
 * IUnknown, so DS_Uninit's Release calls land in FakeRelease, which records the release order in
 * g_released.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <dsound.h>

#include <string>
#include <vector>

#include "common/MciSound.h"

namespace t_common_music_mci_w32_test {

// A stand-in sound buffer: only Release is ever called.
struct FakeBuffer {
    // The table pointer must be the first member, because a cast to IDirectSoundBuffer* looks for
    // the function table there.
    void** vtable;
    int id;
};
// The list is shared across the tests, and the first DS_Uninit expects it still empty.
std::vector<int> g_released;

ULONG STDMETHODCALLTYPE FakeQuery(FakeBuffer*, const void*, void**) { return E_NOINTERFACE; }
ULONG STDMETHODCALLTYPE FakeAddRef(FakeBuffer*) { return 1; }
ULONG STDMETHODCALLTYPE FakeRelease(FakeBuffer* self)
{
    g_released.push_back(self->id);
    return 0;
}
// The order is QueryInterface, AddRef, Release, IUnknown's slot order, so a Release call reaches
// slot 2.
void* g_fakeVtable[3] = {(void*)FakeQuery, (void*)FakeAddRef, (void*)FakeRelease};

TEST(MciSound, DisabledTableAndRefusedExtensions)
{
    cMciSound t;
    char wav[] = "wave\\a.wav";
    // Before MciInit the table is not enabled, and MciPlayFile returns 1 without trying to play.
    EXPECT_EQ(1, MciPlayFile(nullptr, &t, 0, wav, 0));  // not enabled

    MciInit(&t);
    const char* files[] = {"wave\\missing0.wav", "wave\\missing1.wav", nullptr};
    // Entries are made for both names even though the files are missing. The list ends at nullptr,
    // and nothing is playing (-1).
    EXPECT_TRUE(MciOpenAll(&t, "waveaudio", files));
    EXPECT_EQ(2, t.m_nEntries);
    EXPECT_EQ(-1, t.m_nPlaying);
    char mixed[] = "wave\\a.Wav";
    char none[] = "wave\\noext";
    // A mixed-case .Wav and a name with no extension are both refused with 0.
    EXPECT_EQ(0, MciPlayFile(nullptr, &t, 1, mixed, 0));
    EXPECT_EQ(0, MciPlayFile(nullptr, &t, 1, none, 0));
    // A MIDI path is normalised in the caller's buffer even when it fails.
    char midi[] = "bgm\\missing.MID";
    EXPECT_EQ(0, MciPlayFile(nullptr, &t, 1, midi, 0));
    EXPECT_STREQ("bgm\\missing.mid", midi);
    char beyond[] = "wave\\b.wav";
    EXPECT_EQ(0, MciPlayFile(nullptr, &t, 7, beyond, 0));  // no such entry
    MciUninit(&t);
    EXPECT_EQ(0, t.m_nEntries);
    EXPECT_EQ(nullptr, t.m_pEntries);
    EXPECT_EQ(0, t.m_bEnabled);
}

TEST(DirectSoundRelease, ReleasesDuplicatesThenTheSoundThenTheDevice)
{
    DS_Uninit();  // nothing created: nothing happens
    EXPECT_TRUE(g_released.empty());

    FakeBuffer device = {g_fakeVtable, 100};
    FakeBuffer primary = {g_fakeVtable, 99};
    FakeBuffer b0 = {g_fakeVtable, 0}, b1 = {g_fakeVtable, 1}, b2 = {g_fakeVtable, 2}, c0 = {g_fakeVtable, 10};
    // Slot 1 gets no buffers, so the teardown must skip an empty slot.
    g_SoundTable.Resize(3);
    g_SoundTable.At(0).m_ppBuffers = new IDirectSoundBuffer*[3]{(IDirectSoundBuffer*)&b0, (IDirectSoundBuffer*)&b1,
                                                               (IDirectSoundBuffer*)&b2};
    g_SoundTable.At(0).m_nBuffers = 3;
    g_SoundTable.At(2).m_ppBuffers = new IDirectSoundBuffer*[1]{(IDirectSoundBuffer*)&c0};
    g_SoundTable.At(2).m_nBuffers = 1;
    g_lpDSPrimary = (IDirectSoundBuffer*)&primary;
    g_lpDS = (IDirectSound*)&device;

    DS_Uninit();
    // Within slot 0, buffers 1 and 2 go before buffer 0. Slot 2 comes next, then the primary
    // buffer (99) and last the device (100).
    EXPECT_EQ((std::vector<int>{1, 2, 0, 10, 99, 100}), g_released);
    EXPECT_EQ(nullptr, g_SoundTable.At(0).m_ppBuffers);
    EXPECT_EQ(nullptr, g_lpDSPrimary);
    EXPECT_EQ(nullptr, g_lpDS);
    // Releasing the table leaves it empty for any later test.
    g_SoundTable.Release();
}

}  // namespace t_common_music_mci_w32_test
