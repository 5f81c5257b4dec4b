#include "editor/framework/CtrlListPreview.h"

#include <cstring>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "model/Database.h"
#include "model/Globals.h"

namespace {

cMciSound* g_lpPreviewSounds = nullptr;
cBgmPlay* g_lpPreviewMusic = nullptr;

// The sound table's entry that previews play on.
const int kPreviewSoundEntry = 4;

// The list entry chosen in the combo, or -1 for "なし" and entries past the list.
int SelectedEntry(VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& combos, unsigned short id, int entryCount)
{
    CTRL_COMBO_CLASS<int>* combo = FindCtrl(combos, id);
    if (!combo) return -1;
    const int value = combo->IndexToValue((int)SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0));
    if (value <= 0 || value >= entryCount) return -1;
    return value;
}

}  // namespace

void SetListPreviewPlayers(cMciSound* sounds, cBgmPlay* music)
{
    g_lpPreviewSounds = sounds;
    g_lpPreviewMusic = music;
}

int PlaySelectedSound(VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& combos, unsigned short id)
{
    const int entry = SelectedEntry(combos, id, g_Database.m_SoundList.Count());
    if (entry < 0) return 0;
    if (!g_lpPreviewSounds) return 1;
    char path[MAX_PATH] = "";
    std::strncpy(path, g_Database.m_SoundList.At(entry).m_sPath.c_str(), sizeof(path) - 1);
    if (MciPlayFile(g_hMainWnd, g_lpPreviewSounds, kPreviewSoundEntry, path, 0)) return 1;
    ErrorBoxF("読み込み失敗！");
    return 0;
}

int PlaySelectedBgm(VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& combos, unsigned short id)
{
    const int entry = SelectedEntry(combos, id, g_Database.m_BgmList.Count());
    if (entry < 0) return 0;
    if (!g_lpPreviewMusic) return 1;
    const cEdBgm& bgm = g_Database.m_BgmList.At(entry);
    g_lpPreviewMusic->SetFile(0, bgm.m_sPath.c_str(), bgm.m_nVolume);
    // Once through, and forced, so that it starts again while slot 0 is
    // playing.
    if (g_lpPreviewMusic->Play(0, 0, 0, 0, 1)) return 1;
    ErrorBoxF("読み込み失敗！");
    return 0;
}

void StopPreviewBgm()
{
    if (g_lpPreviewMusic) g_lpPreviewMusic->Stop();
}
