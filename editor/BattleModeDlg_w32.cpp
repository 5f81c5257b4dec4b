/*
 * The battle-mode dialog procedure. On opening it centres itself, moves the pointer onto OK and
 * fills the combo from g_BattleModeLabels at the current mode. OK stores the choice and the
 * matching turn mode in g_System, saves, and ends the dialog with 1.
 */
#include "editor/BattleModeDlg.h"

#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// Centred on the desktop, with the mouse pointer over the OK button.
void CenterWithPointerOnOk(HWND hDlg)
{
    RECT desktop = {}, dialog = {};
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(hDlg, &dialog);
    // Example: on a 1920x1080 desktop a 400x300 dialog goes to (760,390).
    const int x = (desktop.right - (dialog.right - dialog.left)) / 2;
    const int y = (desktop.bottom - (dialog.bottom - dialog.top)) / 2;
    SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The offsets are screen pixels from the dialog's top-left corner, truncated to int.
    SetCursorPos((int)(x + 181.9), (int)(y + 198.9));
}

}  // namespace

INT_PTR CALLBACK BattleModeDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG: {
        CenterWithPointerOnOk(hDlg);
        const HWND combo = GetDlgItem(hDlg, IDC_BATTLEMODE_COMBO);
        // The loop stops at the empty string that ends the list.
        for (int i = 0; g_BattleModeLabels[i][0]; ++i) SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)g_BattleModeLabels[i]);
        SendMessageA(combo, CB_SETCURSEL, (WPARAM)g_System.m_nBattleMode, 0);
        return 1;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_OK) {
            int mode = (int)SendDlgItemMessageA(hDlg, IDC_BATTLEMODE_COMBO, CB_GETCURSEL, 0, 0);
            // A stored mode outside the list leaves the combo without a choice.
            if (mode < 0) mode = 0;
            g_System.m_nBattleMode = mode;
            // Any mode other than 0 turns the turn mode on.
            g_System.m_nTurnMode = mode != 0 ? 1 : 0;
            g_System.SaveFile(0);
            EndDialog(hDlg, 1);
        }
        // Other commands are claimed as handled without ending the dialog.
        return 1;
    case WM_LBUTTONDOWN:
        return 1;
    }
    return 0;
}
