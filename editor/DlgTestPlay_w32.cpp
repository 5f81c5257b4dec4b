#include "editor/DlgTestPlay.h"

#include <cstdio>

#include "common/Path.h"
#include "editor/resources/TestPlayIds.h"
#include "model/DatabaseFiles.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/ProjectPaths.h"
#include "model/TestPlay.h"

DLG_TESTPLAY::DLG_TESTPLAY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows)
    : DLG_BASE(resourceId, parent, kind, windows)
{
    SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    cTestPlay& settings = g_TestPlay;
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_TESTPLAY_PATH, &settings.m_GamePath, MAX_PATH, 0);
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {
        {IDC_TESTPLAY_AUTO, &settings.m_bAutoFind},
        {IDC_TESTPLAY_NO_GROWTH, &settings.m_bNoRandomGrowth},
        {IDC_TESTPLAY_NO_SENSE, &settings.m_bNoRandomSense},
    };
    m_Checks.Resize(3);
    for (size_t i = 0; i < 3; ++i) {
        m_Checks[i].m_nID = checks[i].id;
        m_Checks[i].m_pField = checks[i].field;
    }
    m_Combos.Resize(3);
    m_Combos[0].m_Param.SetLabels(IDC_TESTPLAY_SKILL, &settings.m_nRandomSkill, g_TestPlaySkillLabels, 0);
    m_Combos[1].m_Param.SetLabels(IDC_TESTPLAY_LEVEL, &settings.m_nSkillLevel, g_TestPlayLearnLevelLabels, 0);
    m_Combos[2].m_Param.SetLabels(IDC_TESTPLAY_TRAINING, &settings.m_nTraining, g_TestPlayTrainingLabels, 0);
}

void DLG_TESTPLAY::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_TESTPLAY_PICTURE), SW_HIDE);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    DataToCtrls();
    UpdateEnables();
    m_bInitialized = 1;
}

void DLG_TESTPLAY::UpdateEnables()
{
    const int automatic = (int)SendDlgItemMessageA(m_hWnd, IDC_TESTPLAY_AUTO, BM_GETCHECK, 0, 0);
    m_EditStrs[0].m_Ctrl.Enable(automatic == 0);
}

void DLG_TESTPLAY::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_OK:
        OnOk();
        return;
    case IDC_CANCEL:
        End(0);
        return;
    case IDC_TESTPLAY_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) ChooseGameProgram();
        break;
    }
    UpdateEnables();
}

// The game reads the file when it starts: a file that could not be written
// keeps the dialog open, so the author does not test with the old settings
// believing the new ones saved, and memory keeps what the file has, which
// the dialog's Cancel then leaves.
void DLG_TESTPLAY::OnOk()
{
    const cTestPlay saved = g_TestPlay;
    CtrlsToData();
    if (!SaveRecordFile(&g_TestPlay, TESTPLAY_FILE_PATH)) {
        g_TestPlay = saved;
        return;
    }
    End(IDOK);
}

// A program on another drive than the working folder has no relative path
// and is not taken (it can still be typed in).
void DLG_TESTPLAY::ChooseGameProgram()
{
    char path[MAX_PATH] = "";
    char filter[32];
    const int n = std::snprintf(filter, sizeof(filter), "ExeFile ( *.exe )%c*.exe%c", '\0', '\0');
    if (n >= 0 && (size_t)n + 1 < sizeof(filter)) filter[n + 1] = '\0';
    if (!OpenFileDialog(m_hWnd, path, MAX_PATH, ".\\", "ゲームプログラムの選択", filter, "exe", 0, nullptr)) return;
    if (!MakeRelativePath(path)) return;
    m_EditStrs[0].m_Ctrl.SetText(path);
}
