#include "editor/PaletteWindow.h"

#include "common/Hook.h"
#include "editor/framework/Dialog.h"
#include "editor/resources/ListIds.h"
#include "model/WndPosInfo.h"

void PlacePalette(DLG_CLASS* palette, const cWndPosInfo& saved, HWND beside)
{
    if (saved.m_bValid) {
        palette->m_nSavePosX = saved.m_nLeft;
        palette->m_nSavePosY = saved.m_nTop;
    } else if (beside) {
        RECT rc = {};
        ::GetWindowRect(beside, &rc);
        palette->m_nSavePosX = rc.right;
        palette->m_nSavePosY = rc.top + 10;
    }
}

void StorePalettePlacement(HWND hWnd, cWndPosInfo& pos)
{
    RECT rc = {};
    ::GetWindowRect(hWnd, &rc);
    pos.m_bValid = 1;
    pos.m_nLeft = rc.left;
    pos.m_nTop = rc.top;
    pos.m_nCx = rc.right - rc.left;
    pos.m_nCy = rc.bottom - rc.top;
}

// Posted: the main dialog's answer to space deletes the palette, which must
// not happen while the palette's own handler still runs. As the main
// dialog's own keys, so that a question that comes up meanwhile and holds
// it drops them.
void PassPaletteKey(DLG_CLASS* main, WPARAM key)
{
    if (!main || !main->m_hWnd || (key != VK_SPACE && key != VK_F5)) return;
    PostMessageA(main->m_hWnd, WM_HOOKKEY, key, 0);
}

int IsPaletteInsertCommand(unsigned short id) { return id == ID_ACCEL_INSERT_1 || id == ID_MENU_INSERT_1; }

int IsPaletteCopyCommand(unsigned short id)
{
    return id == ID_MENU_COPY_1 || id == ID_MENU_CUT_1 || id == ID_ACCEL_CUT_1 || id == ID_ACCEL_COPY_1;
}
