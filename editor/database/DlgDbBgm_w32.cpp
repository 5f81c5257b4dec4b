/*
 * Completes the music page on top of DLG_DBFILEPAGE by supplying the file filter and the global
 * music list, binding the volume trackbar with its number edit, and adding playback. Playback uses
 * the trackbar's current position rather than the buffer's volume. It stops when the page window
 * is destroyed.
 */
#include "editor/database/DlgDbBgm.h"

#include <commctrl.h>

#include "common/BgmPlay.h"
#include "model/Database.h"

namespace {

const int kVolumeMax = 100;
const int kVolumePage = 10;

}  // namespace

const cFileChoice DLG_DB_BGM::kChoice = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg"};

VECTOR_CLASS<cEdBgm>& DLG_DB_BGM::GlobalList() { return g_Database.m_BgmList; }

DLG_DB_BGM::DLG_DB_BGM(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBFILEPAGE(resourceId, owner, kind, windows)
{
    m_Volume.Resize(1);
    // Volume runs from 0 to 100, a page step moves it by 10, and IDC_BGM_VOLUME_EDIT shows the
    // number.
    m_Volume[0].m_Param.Set(IDC_BGM_VOLUME, &m_Buffer.m_nVolume, 0, kVolumeMax, kVolumePage, 1, IDC_BGM_VOLUME_EDIT);
}

void DLG_DB_BGM::AttachCtrls()
{
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachSliders(m_Volume);
    AttachButtons(m_Buttons);
}

int DLG_DB_BGM::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) g_BgmPlay.Stop();
    return DLG_DBFILEPAGE::WndProc(hWnd, msg, wParam, lParam);
}

// A file that cannot be played ends the command: the sheet is not told of
// a change.
void DLG_DB_BGM::OnPlay()
{
    // A record without a path plays nothing and shows no error.
    if (m_Buffer.m_sPath.empty()) return;
    const int volume = (int)SendDlgItemMessageA(m_hWnd, IDC_BGM_VOLUME, TBM_GETPOS, 0, 0);
    g_BgmPlay.SetFile(0, m_Buffer.m_sPath.c_str(), volume);
    if (g_BgmPlay.Play(0, 0, 0, 0, 1)) return;
    ErrorBoxF("読み込み失敗！");
    m_bEndCommand = 1;
}
