#include "editor/database/DlgDbSound.h"

#include <cstdio>

#include "common/MciSound.h"
#include "editor/EditorApp.h"
#include "model/Database.h"

namespace {

// The table entry that every sound test of the editor replaces.
const int kPreviewSoundEntry = 4;

}  // namespace

const cFileChoice DLG_DB_SOUND::kChoice = {"wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};

VECTOR_CLASS<cEdSound>& DLG_DB_SOUND::GlobalList() { return g_Database.m_SoundList; }

// The sound keeps playing after the command; the next test replaces it.
void DLG_DB_SOUND::OnPlay()
{
    if (m_Buffer.m_sPath.empty()) return;
    char path[MEDIA_PATH_BYTES] = "";
    std::snprintf(path, sizeof(path), "%s", m_Buffer.m_sPath.c_str());
    if (!MciPlayFile(m_hWnd, &g_EditorSounds, kPreviewSoundEntry, path, 0)) ErrorBoxF("読み込み失敗！");
}
