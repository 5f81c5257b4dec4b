// The readers of the files the game writes for itself: the options, the
// window's placement and the save slots, read as the game reads them at
// start-up and from its load list (a slot from the state of a new game on a
// small project).
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/PlatformFile.h"
#include "game/Option.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/WindowInfo.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/PartyVariables.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

const char kWindowFile[] = "user_data\\Window.dat";

// One skill group, land, class and friend; the four variables a new game
// binds; a fresh party and roster.
void PrepareGame()
{
    g_System.SetDefaults();
    g_SkillGroupList.clear();
    g_SkillGroupList.Resize(1);
    g_LandList.clear();
    g_LandList.Resize(1);
    g_ClassList.clear();
    g_ClassList.Resize(2);
    g_FriendList.clear();
    g_FriendList.Resize(2);
    g_bFriendsLoaded = 1;
    static VECTOR_CLASS<int> common;
    common.clear();
    common.Resize(1000);
    g_Database.m_PtValList.clear();
    g_Database.m_PtValList.Resize(4);
    BindPartyVariables(g_Database.m_PtValList, common);
    ResetRoster(g_Roster);
    g_Party.InitNewGame();
    g_Party.Normalize();
    g_SaveFileInfo.clear();
    g_SaveFileInfo.Resize(SAVE_SLOT_COUNT);
}

// False when the bytes could not be stored (the input is then skipped).
bool StoreInput(const char* path, const uint8_t* data, size_t size)
{
    std::error_code error;
    std::filesystem::create_directories("user_data", error);
    FILE* f = std::fopen(HostPath(path).c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

void ReadOption(const uint8_t* data, size_t size)
{
    if (!StoreInput(OPTION_FILE, data, size)) return;
    cOption option;
    if (option.Load(OPTION_FILE)) option.GetVolumeDb();
}

void ReadWindow(const uint8_t* data, size_t size)
{
    if (!StoreInput(kWindowFile, data, size)) return;
    cWindowInfo window;
    window.Load(kWindowFile);
}

// The load list's headers, then the whole slot, then what the list shows.
void ReadSave(const uint8_t* data, size_t size)
{
    char path[260];
    GetSaveFileName(path, 0);
    PrepareGame();
    if (!StoreInput(path, data, size)) return;
    RefreshSaveFileList(g_SaveFileInfo);
    g_SaveFileInfo[0].GetLineText();
    LoadGame(0);
}

}  // namespace

const FuzzTarget kFuzzTargets[] = {
    {"option", ReadOption},
    {"window", ReadWindow},
    {"save", ReadSave},
};
const int kFuzzTargetCount = (int)(sizeof kFuzzTargets / sizeof kFuzzTargets[0]);
