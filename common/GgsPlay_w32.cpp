/*
 * Loads GuruGuruSMF4.dll from the program's folder, fills a table of its entry points by name and
 * forwards each called entry through that table; a missing entry makes a forwarder return
 * GGS_NO_ENTRY or do nothing. cGgsPlay sits on these forwarders. Open binds the library and opens
 * a device. Play pauses the current item, adds a .mid file as a list item under the track number,
 * sets the master volume and starts it. Stop saves the playing item's position and volume before
 * it pauses or stops. Unbinding closes the device only after some forwarder has run, then frees
 * the library and clears the table.
 */
#include "common/GgsPlay.h"

#include <windows.h>

#include <cstring>

#include "common/MesBox.h"

namespace {

typedef int(WINAPI* OpenDeviceFn)(int, HWND);
typedef void(WINAPI* CloseDeviceFn)(void);
typedef int(WINAPI* AddListFromFileAFn)(const char*, int, int);
typedef void(WINAPI* SetMasterVolumeFn)(int);
typedef int(WINAPI* PlayFn)(int, int, int, int, int);
typedef void(WINAPI* StopFn)(int);
typedef void(WINAPI* PauseFn)(void);
typedef void(WINAPI* GetPlayerStatusFn)(void*, int);

// Looked up in this order; the forwarders below index the table by it.
const char* const kEntryNames[] = {
    "GGS4OpenDevice", "GGS4CloseDevice", "GGS4AddDlsW", "GGS4AddDlsA", "GGS4Play",
    "GGS4Stop", "GGS4Pause", "GGS4Restart", "GGS4SetMasterTempo", "GGS4SetMasterVolume",
    "GGS4SetMasterPitch", "GGS4GetPlayerStatus", "GGS4AddListFromFileW", "GGS4AddListFromFileA",
    "GGS4AddListFromMemory", "GGS4DeleteListItem", "GGS4ClearList", "GGS4EnumList", "GGS4GetSmfInformation",
};
// Positions in kEntryNames of the entries the forwarders call; kEntryCount is the number of names
// (19) and sizes the table.
enum {
    kOpenDevice = 0,
    kCloseDevice = 1,
    kPlay = 4,
    kStop = 5,
    kPause = 6,
    kSetMasterVolume = 9,
    kGetPlayerStatus = 11,
    kAddListFromFileA = 13,
    kEntryCount = 19,
};

// Null while unbound; a bind returns at once when it is set.
HMODULE g_hGgs = nullptr;
// A slot stays null for a name the library does not export; every slot is null while unbound.
FARPROC g_GgsEntries[kEntryCount] = {};
// Set by the first forwarded call: only then has the library anything to
// close when it is unbound.
bool g_bGgsUsed = false;

// Marks the library used even when the slot is null, then casts the stored address to the
// forwarder's signature.
template <typename Fn>
Fn Entry(int index)
{
    g_bGgsUsed = true;
    return (Fn)(void*)g_GgsEntries[index];
}

}  // namespace

// A module name that fills the MAX_PATH + 1 buffer comes back cut, so a length above MAX_PATH
// gives empty. The path is kept through its last backslash or slash; without either, only the name
// is left.
std::wstring ProgramFolderFile(const wchar_t* name)
{
    wchar_t module[MAX_PATH + 1] = {};
    DWORD length = GetModuleFileNameW(nullptr, module, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return std::wstring();
    std::wstring path(module, length);
    size_t slash = path.find_last_of(L"\\/");
    path = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
    path += name;
    if (path.size() >= MAX_PATH) return std::wstring();
    return path;
}

// Each name is looked up after the load; a missing one leaves its slot null and the bind still
// returns 0.
int BindGuruGuruSMF()
{
    if (g_hGgs) return 0;
    std::wstring path = ProgramFolderFile(L"GuruGuruSMF4.dll");
    if (path.empty()) return 1;
    g_hGgs = LoadLibraryW(path.c_str());
    if (!g_hGgs) return 1;
    for (int i = 0; i < kEntryCount; ++i) g_GgsEntries[i] = GetProcAddress(g_hGgs, kEntryNames[i]);
    return 0;
}

// The device is closed first, while the library is still loaded. The table is cleared even when
// nothing was bound, so later forwarders find null slots.
void UnbindGuruGuruSMF()
{
    if (g_bGgsUsed) {
        GGS4CloseDevice();
        g_bGgsUsed = false;
    }
    if (g_hGgs) {
        FreeLibrary(g_hGgs);
        g_hGgs = nullptr;
    }
    std::memset(g_GgsEntries, 0, sizeof(g_GgsEntries));
}

// Each forwarder reads its slot through Entry; an absent entry gives 15 (GGS_NO_ENTRY) where a
// result is returned and no call otherwise.
int GGS4OpenDevice(int deviceId, HWND hwnd)
{
    OpenDeviceFn fn = Entry<OpenDeviceFn>(kOpenDevice);
    return fn ? fn(deviceId, hwnd) : GGS_NO_ENTRY;
}

void GGS4CloseDevice()
{
    CloseDeviceFn fn = Entry<CloseDeviceFn>(kCloseDevice);
    if (fn) fn();
}

int GGS4AddListFromFileA(const char* fileName, int option, int musicId)
{
    AddListFromFileAFn fn = Entry<AddListFromFileAFn>(kAddListFromFileA);
    return fn ? fn(fileName, option, musicId) : GGS_NO_ENTRY;
}

void GGS4SetMasterVolume(int volume)
{
    SetMasterVolumeFn fn = Entry<SetMasterVolumeFn>(kSetMasterVolume);
    if (fn) fn(volume);
}

int GGS4Play(int option, int musicId, int seek, int fadeInTime, int keyShift)
{
    PlayFn fn = Entry<PlayFn>(kPlay);
    return fn ? fn(option, musicId, seek, fadeInTime, keyShift) : GGS_NO_ENTRY;
}

void GGS4Stop(int fadeOutTime)
{
    StopFn fn = Entry<StopFn>(kStop);
    if (fn) fn(fadeOutTime);
}

void GGS4Pause()
{
    PauseFn fn = Entry<PauseFn>(kPause);
    if (fn) fn();
}

void GGS4GetPlayerStatus(void* status, int size)
{
    GetPlayerStatusFn fn = Entry<GetPlayerStatusFn>(kGetPlayerStatus);
    if (fn) fn(status, size);
}

// 1 only when the library is bound and OpenDevice returns 0. It clears the last played and last
// saved item, position and volume, but keeps m_nMasterVolume.
int cGgsPlay::Open(int useDirectMusic)
{
    if (BindGuruGuruSMF() == 1) {
        ECMSP("dllがないテスト");
        return 0;
    }
    if (GGS4OpenDevice(useDirectMusic ? GGS_DEVICE_DIRECTMUSIC : GGS_DEVICE_MIDIMAPPER, nullptr) != 0) return 0;
    m_nItem = 0;
    m_nSavedItem = 0;
    m_nSavedPos = 0;
    m_nSavedVolume = 0;
    return 1;
}

void cGgsPlay::Stop(int pause)
{
    // Five ints for the 20-byte record, zero-filled, so a missing status entry reads as not
    // playing.
    int status[GGS_STATUS_SIZE / 4] = {};
    GGS4GetPlayerStatus(status, GGS_STATUS_SIZE);
    // Only a playing item is saved; stopping an idle player keeps the earlier saved item, position
    // and volume.
    if (status[0] == GGS_STATE_PLAYING) {
        m_nSavedItem = m_nItem;
        m_nSavedPos = status[2];
        m_nSavedVolume = m_nMasterVolume;
    }
    if (pause)
        GGS4Pause();
    else
        GGS4Stop(0);
}

// Returns 0 for a null path, a path without a dot, an extension other than lowercase "mid", or a
// file that cannot be added. The current item is paused first in every case. For example, volume
// 50 gives -127 + 6350 / 100 = -64. A nonzero loop passes option 1.
int cGgsPlay::Play(int track, const char* path, int loop, int volume)
{
    Stop(1);
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (!dot || std::strcmp(dot + 1, "mid") != 0) return 0;
    if (GGS4AddListFromFileA(path, 0, track) != 0) return 0;
    m_nMasterVolume = GgsMasterVolume(volume);
    GGS4SetMasterVolume(m_nMasterVolume);
    GGS4Play(loop ? 1 : 0, track, 0, 0, 0);
    m_nItem = track;
    return 1;
}
