// Sound effects through the real DirectSound (the test home's ALSA null
// device), with wave files written by the tests.
#include <gtest/gtest.h>

#include <windows.h>
#include <dsound.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/gfx/Input.h"
#include "game/gfx/SoundEffect.h"
#include "tests/game/gfx/GameW32Fixtures.h"

namespace t_game_gfx_sound_effect_w32_test {

using gametest::WaveShape;
using gametest::WriteWave;

// Each message follows the file name in the report; the three tails tell apart a bad container, a
// bad or unsupported format, and a non-PCM format.
const char kBadFile[] = " の読み込みに失敗しました…\n不正なファイルです。";
const char kBadFormat[] = " の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n本ソフトではPCM形式のみ再生できます。";
const char kNotPcm[] = " の読み込みに失敗しました…\nPCM形式以外の形式です。\n本ソフトではPCM形式のみ再生できます。";

// The report file stores line ends as CR LF.
std::string InReport(const std::string& text)
{
    // Each "\n" becomes "\r\n", so "a\nb" turns into "a\r\nb"; other characters pass through.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class SoundEffect : public ::testing::Test {
protected:
    HWND m_hWnd = nullptr;
    void SetUp() override
    {
        m_hWnd = gametest::PlainWindow(false);
        ASSERT_NE(nullptr, m_hWnd);
        // DirectSound is opened at 22050 Hz, 8 bits, one channel. The next test checks that the
        // primary buffer takes this format.
        ASSERT_TRUE(DS_Init(m_hWnd, 22050, 8, 1)) << "no DirectSound device (is the ALSA null device set up?)";
    }
    void TearDown() override
    {
        // The sound table is global and outlives a test, so it is emptied after DirectSound is
        // shut down.
        DS_Uninit();
        g_SoundTable.Release();
        DestroyWindow(m_hWnd);
    }
    // Loads a table of effects from their descriptors at the given level.
    void LoadTable(const VECTOR_CLASS<SE_INFO>& infos, int volume)
    {
        // The table is sized to the descriptor count before InitSoundTable fills its entries.
        g_SoundTable.Resize(infos.Count());
        EXPECT_EQ(1, InitSoundTable(&g_SoundTable, &infos, volume));
    }
};

SE_INFO Info(const char* path, int ring, int volume)
{
    SE_INFO info;
    // strcpy does not check length, so a path must fit in szFileName.
    std::strcpy(info.szFileName, path);
    info.nRingSize = ring;
    info.nVolume = volume;
    return info;
}

TEST_F(SoundEffect, InitMakesThePrimaryBufferInTheAskedFormat)
{
    ASSERT_NE(nullptr, g_lpDS);
    ASSERT_NE(nullptr, g_lpDSPrimary);
    DSBCAPS caps = {};
    caps.dwSize = sizeof(caps);
    ASSERT_EQ(DS_OK, g_lpDSPrimary->GetCaps(&caps));
    EXPECT_TRUE(caps.dwFlags & DSBCAPS_PRIMARYBUFFER);
    EXPECT_TRUE(caps.dwFlags & DSBCAPS_CTRLVOLUME);
    WAVEFORMATEX format = {};
    ASSERT_EQ(DS_OK, g_lpDSPrimary->GetFormat(&format, sizeof(format), nullptr));
    EXPECT_EQ(WAVE_FORMAT_PCM, format.wFormatTag);
    EXPECT_EQ(1, format.nChannels);
    EXPECT_EQ(22050u, format.nSamplesPerSec);
    EXPECT_EQ(8, format.wBitsPerSample);
}

TEST_F(SoundEffect, PcmFileLoadsIntoAStaticBufferAndPlays)
{
    WaveShape w;
    // i * 7 wraps in a byte and gives a varied pattern. The locked buffer must match it byte for
    // byte and be exactly as long.
    for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = (uint8_t)(i * 7);
    WriteWave("tone8.wav", w);
    DS_SOUND s;
    ASSERT_TRUE(DS_LoadSound(&s, "tone8.wav", 1, 0));
    EXPECT_STREQ("tone8.wav", s.szFileName);
    ASSERT_EQ(1, s.m_nBuffers);
    IDirectSoundBuffer* b = s.m_ppBuffers[0];
    ASSERT_NE(nullptr, b);

    DSBCAPS caps = {};
    caps.dwSize = sizeof(caps);
    ASSERT_EQ(DS_OK, b->GetCaps(&caps));
    EXPECT_EQ(w.samples.size(), caps.dwBufferBytes);
    EXPECT_TRUE(caps.dwFlags & DSBCAPS_STATIC);
    EXPECT_TRUE(caps.dwFlags & DSBCAPS_CTRLVOLUME);
    WAVEFORMATEX format = {};
    ASSERT_EQ(DS_OK, b->GetFormat(&format, sizeof(format), nullptr));
    EXPECT_EQ(8, format.wBitsPerSample);
    EXPECT_EQ(22050u, format.nSamplesPerSec);
    void* area = nullptr;
    DWORD size = 0;
    ASSERT_EQ(DS_OK, b->Lock(0, 0, &area, &size, nullptr, nullptr, DSBLOCK_ENTIREBUFFER));
    ASSERT_EQ(w.samples.size(), size);
    EXPECT_EQ(0, std::memcmp(area, w.samples.data(), size));
    b->Unlock(area, size, nullptr, 0);

    EXPECT_EQ(0, DS_Play(&s, 0));  // one buffer: the ring stays at 0
    DWORD status = 0;
    b->GetStatus(&status);
    EXPECT_TRUE(status & DSBSTATUS_PLAYING);
    DS_ReleaseSound(&s);
}

TEST_F(SoundEffect, RingOfDuplicatesPlaysInTurn)
{
    WriteWave("ring.wav", WaveShape());
    const struct {
        int asked, ring;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}, {-4, 1}};
    for (const auto& c : cases) {
        DS_SOUND s;
        ASSERT_TRUE(DS_LoadSound(&s, "ring.wav", c.asked, 0)) << c.asked;
        ASSERT_EQ(c.ring, s.m_nBuffers) << c.asked;
        for (int i = 0; i < c.ring; ++i) EXPECT_NE(nullptr, s.m_ppBuffers[i]) << c.asked;
        // DS_Play returns the slot the ring moves on to. With 3 buffers, plays 1 to 4 return 1, 2,
        // 0, 1, and with 1 buffer they always return 0.
        for (int play = 1; play <= 4; ++play) EXPECT_EQ(play % c.ring, DS_Play(&s, 0)) << c.asked;
        DS_ReleaseSound(&s);
    }
}

TEST_F(SoundEffect, FilesThatAreNotPlainPcmAreRefused)
{
    struct Case {
        const char* name;
        WaveShape shape;
        const char* message;  // null: refused without a report line
    };
    Case cases[] = {
        {"fmt18.wav", WaveShape(), nullptr},
        {"fmt20.wav", WaveShape(), kBadFormat},
        {"fmt14.wav", WaveShape(), kBadFormat},
        {"adpcm.wav", WaveShape(), kNotPcm},
        {"avi.wav", WaveShape(), kBadFile},
        {"longdata.wav", WaveShape(), nullptr},
    };
    // Only the 18-byte fmt chunk loads. A 20- or 14-byte chunk, format tag 2, a form other than
    // WAVE, and a data size larger than the file are all refused.
    cases[0].shape.fmtSize = 18;
    cases[1].shape.fmtSize = 20;
    cases[2].shape.fmtSize = 14;
    cases[3].shape.formatTag = 2;
    cases[4].shape.form = "AVI ";
    cases[5].shape.dataSize = 100000;  // more than the file holds
    for (Case& c : cases) {
        WriteWave(c.name, c.shape);
        // Only the text the load appends to the report is compared, measured from the length
        // before the call.
        size_t before = ReadAllText("Report_Test.txt").size();
        DS_SOUND s;
        bool loads = std::string(c.name) == "fmt18.wav";
        EXPECT_EQ(loads, DS_LoadSound(&s, c.name, 2, 0)) << c.name;
        EXPECT_EQ(loads, s.m_ppBuffers != nullptr) << c.name;
        // The loaded case has a ring of 2, so its first play returns 1. A refused load leaves no
        // buffers, and playing it returns 0.
        EXPECT_EQ(loads ? 1 : 0, DS_Play(&s, 0)) << c.name;
        std::string added = ReadAllText("Report_Test.txt").substr(before);
        if (c.message)
            EXPECT_EQ(InReport(c.name + std::string(c.message) + "\n"), added) << c.name;
        else
            EXPECT_EQ("", added) << c.name;
        DS_ReleaseSound(&s);
    }
    DS_SOUND missing;
    EXPECT_FALSE(DS_LoadSound(&missing, "no_such.wav", 1, 0));
    EXPECT_EQ(nullptr, missing.m_ppBuffers);
}

TEST_F(SoundEffect, FailuresAreTraced)
{
    // The trace must hold both the non-PCM message for format tag 3 and a separate load-failure
    // line.
    gametest::TraceOn trace("EC_sound.txt");
    WaveShape w;
    w.formatTag = 3;
    WriteWave("float.wav", w);
    DS_SOUND s;
    EXPECT_FALSE(DS_LoadSound(&s, "float.wav", 1, 0));
    std::string text = trace.Text();
    EXPECT_NE(std::string::npos, text.find("float.wav" + std::string(kNotPcm) + "\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("float.wav読み込み失敗！\r\n")) << text;
}

TEST_F(SoundEffect, TableVolumesFollowTheLevel)
{
    WriteWave("a.wav", WaveShape());
    WriteWave("b.wav", WaveShape());
    VECTOR_CLASS<SE_INFO> infos;
    infos.push_back(Info("a.wav", 2, -500));
    infos.push_back(Info("b.wav", 1, 0));
    // The missing file leaves its entry without buffers, yet InitSoundTable still returns 1.
    infos.push_back(Info("missing.wav", 1, -500));

    // Level 10 passes 0: each descriptor keeps its own volume.
    LoadTable(infos, 0);
    EXPECT_EQ(-500, DS_GetVolume(&g_SoundTable.At(0), 0));
    EXPECT_EQ(-500, DS_GetVolume(&g_SoundTable.At(0), 1));
    EXPECT_EQ(0, DS_GetVolume(&g_SoundTable.At(1), 0));
    EXPECT_EQ(nullptr, g_SoundTable.At(2).m_ppBuffers);

    // A loaded entry is not loaded again.
    IDirectSoundBuffer* kept = g_SoundTable.At(0).m_ppBuffers[0];
    // On a second call, an entry that already has buffers keeps them and its volume, even at a
    // different level.
    EXPECT_EQ(1, InitSoundTable(&g_SoundTable, &infos, -3000));
    EXPECT_EQ(kept, g_SoundTable.At(0).m_ppBuffers[0]);
    EXPECT_EQ(-500, DS_GetVolume(&g_SoundTable.At(0), 0));

    // Level 0: every effect silent.
    DS_Uninit();
    g_SoundTable.Release();
    ASSERT_TRUE(DS_Init(m_hWnd, 22050, 8, 1));
    LoadTable(infos, -10000);
    EXPECT_EQ(-10000, DS_GetVolume(&g_SoundTable.At(0), 0));
    EXPECT_EQ(-10000, DS_GetVolume(&g_SoundTable.At(0), 1));
    EXPECT_EQ(-10000, DS_GetVolume(&g_SoundTable.At(1), 0));
}

TEST_F(SoundEffect, SetVolumeClampsAbsoluteAndRelative)
{
    WriteWave("v.wav", WaveShape());
    DS_SOUND s;
    ASSERT_TRUE(DS_LoadSound(&s, "v.wav", 1, 0));
    const struct {
        int start, volume;
        bool relative;
        int result;
    } cases[] = {
        {-9900, -300, true, -10000}, {-200, 500, true, 0}, {-1000, -300, true, -1300},
        {0, -20000, false, -10000},  {0, 100, false, 0},   {-5000, -700, false, -700},
    };
    for (const auto& c : cases) {
        // DS_SetVolume returns the volume it leaves in the buffer, so setting the start value
        // returns it.
        ASSERT_EQ(c.start, DS_SetVolume(&s, 0, c.start, false));
        EXPECT_EQ(c.result, DS_SetVolume(&s, 0, c.volume, c.relative)) << c.start << " " << c.volume;
        EXPECT_EQ(c.result, DS_GetVolume(&s, 0)) << c.start << " " << c.volume;
    }
    // No such buffer: nothing, 0.
    EXPECT_EQ(0, DS_SetVolume(&s, 1, -100, false));
    EXPECT_EQ(0, DS_GetVolume(&s, -1));
    DS_ReleaseSound(&s);
}

TEST_F(SoundEffect, CursorSoundPlaysOncePerAskedAxis)
{
    WriteWave("cursor.wav", WaveShape());
    VECTOR_CLASS<SE_INFO> infos;
    infos.push_back(Info("cursor.wav", 4, 0));
    LoadTable(infos, 0);
    const struct {
        unsigned short dir;
        int axes, plays;
    } cases[] = {
        {DIR_UP | DIR_RIGHT, 3, 2}, {DIR_UP | DIR_RIGHT, 1, 1}, {DIR_UP | DIR_RIGHT, 2, 1},
        {DIR_LEFT, 2, 0},           {DIR_DOWN, 2, 1},           {0, 3, 0},
    };
    for (const auto& c : cases) {
        // The ring of 4 advances one slot per play, so after resetting to 0 the index counts the
        // plays.
        g_SoundTable.At(0).m_nIndex = 0;
        PlayCursorSE(&c.dir, c.axes, 0);
        EXPECT_EQ(c.plays, g_SoundTable.At(0).m_nIndex) << c.dir << " " << c.axes;
    }
}

// Wine's audio drivers as its registry names them; an empty list means
// none. Set for the programs started while it lives, then put back.
class NoAudioDriver {
public:
    NoAudioDriver()
    {
        // If the key cannot be opened or created, m_key stays null, Set() reports false and the
        // destructor does nothing.
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Drivers", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &m_key, nullptr) != ERROR_SUCCESS) {
            m_key = nullptr;
            return;
        }
        DWORD size = sizeof(m_old);
        m_hadOld = RegQueryValueExA(m_key, "Audio", nullptr, nullptr, (BYTE*)m_old, &size) == ERROR_SUCCESS;
        // The empty driver list is written with size 1, its terminator alone.
        m_set = RegSetValueExA(m_key, "Audio", 0, REG_SZ, (const BYTE*)"", 1) == ERROR_SUCCESS;
    }
    ~NoAudioDriver()
    {
        if (!m_key) return;
        // The saved value is put back; if there was none, the value written here is deleted.
        if (m_hadOld)
            RegSetValueExA(m_key, "Audio", 0, REG_SZ, (const BYTE*)m_old, (DWORD)std::strlen(m_old) + 1);
        else
            RegDeleteValueA(m_key, "Audio");
        RegCloseKey(m_key);
    }
    bool Set() const { return m_set; }

private:
    HKEY m_key = nullptr;
    char m_old[256] = {};
    bool m_hadOld = false;
    bool m_set = false;
};

// With no sound device the game runs silent. The check runs in a second copy
// of this program, started while Wine is told to use no audio driver.
TEST(SoundEffectWithoutDevice, InitFailsAndEverythingIsANoOp)
{
    // The parent sets this variable before starting the child, so the child runs the silent checks
    // instead of starting another copy.
    if (std::getenv("Q2_SOUNDLESS_CHILD")) {
        HWND hwnd = gametest::PlainWindow(false);
        WriteWave("silent.wav", WaveShape());
        EXPECT_FALSE(DS_Init(hwnd, 22050, 8, 1));
        EXPECT_EQ(nullptr, g_lpDS);
        DS_SOUND s;
        // Without a device the load still succeeds but makes no buffers, and every later call
        // returns 0.
        EXPECT_TRUE(DS_LoadSound(&s, "silent.wav", 1, -500));  // start-up goes on
        EXPECT_EQ(nullptr, s.m_ppBuffers);
        EXPECT_EQ(0, DS_Play(&s, 0));
        EXPECT_EQ(0, DS_SetVolume(&s, 0, -100, false));
        EXPECT_EQ(0, DS_GetVolume(&s, 0));
        DestroyWindow(hwnd);
        return;
    }
    char self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    // The child runs this same program, limited to this test alone.
    std::string command = std::string("\"") + self + "\" --gtest_filter=SoundEffectWithoutDevice.*";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    CreateDirectoryA("soundless", nullptr);  // its own report file
    BOOL started;
    {
        NoAudioDriver noDriver;
        ASSERT_TRUE(noDriver.Set());
        // The child inherits the parent's environment, since none is passed. The variable is
        // removed right after the start so that later processes do not see it.
        SetEnvironmentVariableA("Q2_SOUNDLESS_CHILD", "1");
        started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, "soundless", &si, &pi);
        SetEnvironmentVariableA("Q2_SOUNDLESS_CHILD", nullptr);
        // The block keeps the empty driver list in place until the child ends or 60 seconds pass,
        // then restores the registry.
        if (started) WaitForSingleObject(pi.hProcess, 60000);
    }
    ASSERT_TRUE(started);
    // The code starts at 1, so a code that cannot be read counts as a failure; only exit code 0
    // passes.
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    EXPECT_EQ(0u, code);
}

}  // namespace t_game_gfx_sound_effect_w32_test
