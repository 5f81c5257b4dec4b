// The stage map view, the map-chip palette and the graphic picker on the
// template project: the real windows driven by mouse and key messages, the
// stage and edit state checked afterwards.
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyInput.h"

#include <commctrl.h>

#include <functional>

#include "common/DibSurface.h"
#include "editor/DlgChip.h"
#include "editor/EditorImages.h"
#include "editor/GraphicDraw.h"
#include "editor/MainHooks.h"
#include "editor/SelectGraphic.h"
#include "editor/SkillNames.h"
#include "editor/SymbolList.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/MapEditorIds.h"
#include "model/Class.h"
#include "model/Enemy.h"
#include "model/Land.h"
#include "model/SkillList.h"
#include "tests/common/MonitorFixtures.h"
#include "tests/editor/WindowShot.h"

namespace t_editor_map_view_w32_test {

const int kLands = 20;

class MapView : public EditorProject {
protected:
    cMainHooks m_SavedHooks = {};

    void SetUp() override
    {
        EditorProject::SetUp();
        ASSERT_TRUE(LoadEditorImages());
        m_SavedHooks = g_MainHooks;
        InstallChipHooks();
        SetLands(kLands);
        g_Stage.Init();
        g_StageEditState.m_nPalette = 0;
        g_StageEditState.SetTool(0);
        g_EditConfig.m_WndPos[WNDPOS_CHIP].m_bValid = 0;
    }
    void TearDown() override
    {
        g_MainHooks = m_SavedHooks;
        EditorProject::TearDown();
    }

    static void SetLands(int count)
    {
        g_LandList.Resize(count);
        for (int i = 0; i < count; ++i) {
            g_LandList[i].m_nGraphic = i % 64;
            g_LandList[i].m_strName = ("土地" + std::to_string(i)).c_str();
        }
    }
    DLG_CHIP* Chip() { return static_cast<DLG_CHIP*>(Main()->m_lpChipDlg); }
    int& Cell(int x, int y) { return g_Stage.m_MapChip.At(x + (y << g_Stage.m_nShift)); }

    // The stage opened in front, with the chip palette beside it.
    void OpenWithPalette()
    {
        OpenStage();
        ASSERT_TRUE(Chip() != nullptr);
        Activate();
    }
    void Activate()
    {
        SetForegroundWindow(Main()->m_hWnd);
        SetActiveWindow(Main()->m_hWnd);
        PumpMessages();
    }

    // Real mouse input at the screen point of a map cell.
    POINT CellPoint(int x, int y)
    {
        RECT rc = {};
        GetWindowRect(Main()->m_Picture.m_hWnd, &rc);
        return {rc.left + (x - Main()->m_nScrollX) * 32 + 16, rc.top + (y - Main()->m_nScrollY) * 32 + 16};
    }
    static void Input(POINT at, DWORD flags)
    {
        SetCursorPos(at.x, at.y);
        const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dx = (at.x * 65535 + (sw - 1) / 2) / (sw - 1);
        in.mi.dy = (at.y * 65535 + (sh - 1) / 2) / (sh - 1);
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
        SendInput(1, &in, sizeof(in));
        for (int i = 0; i < 5; ++i) {
            Sleep(10);
            PumpMessages();
        }
    }
    void Drag(int x0, int y0, int x1, int y1, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP)
    {
        Input(CellPoint(x0, y0), down);
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int s = 1; s <= steps; ++s)
            Input(CellPoint(x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps), 0);
        Input(CellPoint(x1, y1), up);
    }
    void Click(int x, int y) { Drag(x, y, x, y); }
    // The chip palette picks chip n as a click there would.
    void PickChip(int n)
    {
        RECT rc = {};
        GetWindowRect(Chip()->m_Picture.m_hWnd, &rc);
        SetCursorPos(rc.left + (n % 8) * 32 + 10, rc.top + (n / 8 - Chip()->m_nTopRow) * 32 + 10);
        SendMessageA(Chip()->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        Activate();
    }
    void ChipTool(unsigned short id) { SendMessageA(Chip()->m_hWnd, WM_COMMAND, id, 0); }
    int CountCells(int chip)
    {
        int n = 0;
        for (int y = 0; y < g_Stage.m_nHeight; ++y)
            for (int x = 0; x < g_Stage.m_nWidth; ++x) n += Cell(x, y) == chip;
        return n;
    }
};

TEST_F(MapView, ToolsPaintTheStageThroughTheDialog)
{
    OpenWithPalette();
    cStageEditState& state = g_StageEditState;
    PickChip(2);
    EXPECT_EQ(2, state.m_nSelEntry);
    EXPECT_EQ(2, state.m_ChipBlock[0][0]);

    Click(1, 1);
    EXPECT_EQ(2, Cell(1, 1));
    EXPECT_EQ(1, state.m_bStageChanged);
    EXPECT_EQ(1u, state.m_UndoMap.size());
    Drag(3, 1, 5, 1);
    EXPECT_EQ(4, CountCells(2));

    PickChip(3);
    ChipTool(ID_CHIP_TOOL_LINE);
    EXPECT_EQ(1, state.m_nTool);
    Drag(0, 3, 5, 5);
    EXPECT_EQ(6, CountCells(3));
    EXPECT_EQ(3, Cell(0, 3));
    EXPECT_EQ(3, Cell(5, 5));

    PickChip(4);
    ChipTool(ID_CHIP_TOOL_RECT);
    Drag(2, 8, 0, 7);
    EXPECT_EQ(6, CountCells(4));
    EXPECT_EQ(4, Cell(0, 7));
    EXPECT_EQ(4, Cell(2, 8));

    // A block of a painted and a bare cell, picked with the right button.
    Drag(1, 1, 2, 1, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    EXPECT_EQ(2, state.m_nBlockW);
    EXPECT_EQ(1, state.m_nBlockH);
    EXPECT_EQ(-1, state.m_nSelEntry);
    EXPECT_EQ(2, state.m_ChipBlock[0][0]);
    EXPECT_EQ(0, state.m_ChipBlock[0][1]);

    ChipTool(ID_CHIP_TOOL_FILL);
    Click(10, 10);
    EXPECT_EQ(2, Cell(10, 10));
    EXPECT_EQ(0, Cell(11, 10));
    EXPECT_EQ(2, Cell(12, 10));
    EXPECT_EQ(2, Cell(8, 14));
    // One undo takes the fill back and leaves the rectangle.
    Command(ID_UNDO);
    EXPECT_EQ(0, Cell(10, 10));
    EXPECT_EQ(0, Cell(12, 10));
    EXPECT_EQ(6, CountCells(4));
}

// Input queued faster than the editor takes it: the button is read from
// each message, not from the mouse as it is when the message is handled,
// and the cells a stroke jumps over are painted too.
TEST_F(MapView, QueuedClicksAndJumpsPaintWhatTheyCross)
{
    OpenWithPalette();
    PickChip(2);
    // Every event in the queue before the first is handled.
    auto queue = [](const std::vector<std::pair<POINT, DWORD>>& events) {
        SetCursorPos(events.front().first.x, events.front().first.y);
        QueueMouse(events);
        Sleep(100);
        for (int i = 0; i < 5; ++i) {
            PumpMessages();
            Sleep(10);
        }
    };
    queue({{CellPoint(1, 1), MOUSEEVENTF_LEFTDOWN}, {CellPoint(1, 1), MOUSEEVENTF_LEFTUP}});
    EXPECT_EQ(2, Cell(1, 1));
    EXPECT_EQ(1, CountCells(2));
    // (The queue may merge the moves; the stroke is straight either way.)
    queue({{CellPoint(2, 3), MOUSEEVENTF_LEFTDOWN}, {CellPoint(5, 3), 0}, {CellPoint(8, 3), 0},
           {CellPoint(8, 3), MOUSEEVENTF_LEFTUP}});
    for (int x = 2; x <= 8; ++x) EXPECT_EQ(2, Cell(x, 3)) << x;
    EXPECT_EQ(1 + 7, CountCells(2));
    // A move without the button after the release paints nothing more.
    queue({{CellPoint(10, 10), 0}, {CellPoint(12, 10), 0}});
    EXPECT_EQ(1 + 7, CountCells(2));
    SaveWindowShot(Main()->m_hWnd, "map_queued_strokes");
}

TEST_F(MapView, ViewShowsEveryLayer)
{
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 15; ++y) Cell(x, y) = (x + y) % 6;
    if (g_EnemyList.Count() < 2) g_EnemyList.Resize(2);
    if (g_ClassList.Count() < 2) g_ClassList.Resize(2);
    g_EnemyList[1].m_nClass = 1;
    g_ClassList[1].m_nGraphic = 1;
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 4;
    enemy.m_nY = 3;
    g_Stage.m_PutEnemy.push_back(enemy);
    cEvent event;
    event.m_Pages.Resize(1);
    event.m_Pages[0].m_nGraphic = 3;
    g_Stage.PutEvent(&event, 6, 2);
    g_Stage.m_nStartGroup = 0;
    for (int i = 0; i < 3; ++i) {
        cPoint cell;
        cell.x = 1 + i;
        cell.y = 6;
        g_Stage.m_GroupPos[0].m_Cells.push_back(cell);
    }
    OpenWithPalette();
    PickChip(5);
    Input(CellPoint(8, 4), 0);
    Main()->OnPaint();
    char status[64] = "";
    SendMessageA(Main()->m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)status);
    EXPECT_EQ("座標 (8,4)", std::string(status));
    // The view's back buffer: the grid is white, the event frame yellow.
    cDibSurface& back = Main()->m_Picture.m_BackSurface;
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(back.m_hDC, 32, 5));
    EXPECT_EQ(RGB(255, 255, 0), GetPixel(back.m_hDC, 6 * 32 + 15, 2 * 32 + 8));
    SaveWindowShot(Main()->m_hWnd, "map_view");
    SaveWindowShot(Chip()->m_hWnd, "chip_palette");
    // The chips fill the area between the bars.
    RECT view = {}, bar = {};
    GetWindowRect(Chip()->m_Picture.m_hWnd, &view);
    GetWindowRect(Chip()->m_hStatusBar, &bar);
    EXPECT_EQ(3 * 32, view.bottom - view.top);
    EXPECT_LE(view.bottom, bar.top);
}

// The picker answered by a timer: the test's step runs once it is open.
struct PickerStep {
    static std::function<void(HWND)>& Step()
    {
        static std::function<void(HWND)> step;
        return step;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD)
    {
        DLG_SELECTGRAPHIC* picker = static_cast<DLG_SELECTGRAPHIC*>(DLG_SELECTGRAPHIC::s_lpInstance);
        // A real click reaches only a picker on the screen: the dialog is
        // shown after its set-up, when its loop first waits.
        if (!picker || !picker->m_hWnd || !picker->m_bInitialized || !IsWindowVisible(picker->m_hWnd)) return;
        KillTimer(nullptr, id);
        Step()(picker->m_hWnd);
    }
    // A named callback, not a lambda: a lambda's pointer has the default
    // calling convention, which on 32-bit Windows is not the timer's.
    static void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD)
    {
        KillTimer(nullptr, id);
        if (DLG_SELECTGRAPHIC::s_lpInstance && DLG_SELECTGRAPHIC::s_lpInstance->m_hWnd)
            PostMessageA(DLG_SELECTGRAPHIC::s_lpInstance->m_hWnd, WM_CLOSE, 0, 0);
    }
};

void ClickClient(HWND picker, int x, int y)
{
    POINT at = {x, y};
    ClientToScreen(picker, &at);
    SetCursorPos(at.x, at.y);
    SendMessageA(picker, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    SendMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

TEST_F(MapView, PickerReturnsTheCellClicked)
{
    struct Case {
        int (*select)(int*, DLG_CLASS*, CTRL_CLASS*);
        int x, y, index;
        const char* shot;
    } cases[] = {
        {SelectMapChipGraphic, 260, 40, 136, nullptr},
        {SelectMapChipGraphic, 40, 40, 9, nullptr},
        {SelectEventGraphic, 40, 40, 17, nullptr},
        {SelectCharaGraphic, 4 * 48 + 20, 7 * 48 + 20, 47, "picker_characters"},
    };
    for (const Case& c : cases) {
        PickerStep::Step() = [&c](HWND picker) {
            ClickClient(picker, c.x, c.y);
        };
        if (c.shot) {
            PickerStep::Step() = [&c](HWND picker) {
                POINT at = {c.x, c.y};
                ClientToScreen(picker, &at);
                SetCursorPos(at.x, at.y);
                for (int i = 0; i < 5; ++i, Sleep(20)) PumpMessages();
                RedrawWindow(picker, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
                SendMessageA(picker, WM_MOUSEMOVE, 0, MAKELPARAM(c.x, c.y));
                SaveWindowShot(picker, c.shot);
                ClickClient(picker, c.x, c.y);
            };
        }
        SetTimer(nullptr, 0, 100, PickerStep::OnTimer);
        int result = -5;
        EXPECT_EQ(1, c.select(&result, Main(), nullptr)) << c.index;
        EXPECT_EQ(c.index, result);
    }
    // A real click, the first the picker gets, takes: the picker ends with
    // its cell (it is closed after a while when the click went nowhere).
    static UINT_PTR giveUp = 0;
    PickerStep::Step() = [](HWND picker) {
        POINT at = {40, 72};
        ClientToScreen(picker, &at);
        Input(at, MOUSEEVENTF_LEFTDOWN);
        Input(at, MOUSEEVENTF_LEFTUP);
        giveUp = SetTimer(nullptr, 0, 3000, PickerStep::GiveUp);
    };
    SetTimer(nullptr, 0, 100, PickerStep::OnTimer);
    int clicked = -5;
    EXPECT_EQ(1, SelectMapChipGraphic(&clicked, Main(), nullptr));
    EXPECT_EQ(17, clicked);
    // Left running, it would close the next picker.
    KillTimer(nullptr, giveUp);

    // A click handled after the mouse has moved on (a loaded machine, a quick
    // hand) takes the cell it was made on, not the one under the mouse now.
    PickerStep::Step() = [](HWND picker) {
        POINT away = {300, 200};
        ClientToScreen(picker, &away);
        SetCursorPos(away.x, away.y);
        PostMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 72));
    };
    SetTimer(nullptr, 0, 100, PickerStep::OnTimer);
    int late = -5;
    EXPECT_EQ(1, SelectMapChipGraphic(&late, Main(), nullptr));
    EXPECT_EQ(17, late);

    // Closed: 0, and the result as it was.
    PickerStep::Step() = [](HWND picker) { PostMessageA(picker, WM_CLOSE, 0, 0); };
    SetTimer(nullptr, 0, 100, PickerStep::OnTimer);
    int result = 77;
    EXPECT_EQ(0, SelectEffectGraphic(&result, Main(), nullptr));
    EXPECT_EQ(77, result);
}

TEST_F(MapView, ChipPaletteLayoutWheelKeysAndClose)
{
    OpenWithPalette();
    DLG_CHIP* chip = Chip();
    // 20 lands: three rows, the scroll bar's last position row 2.
    EXPECT_EQ(2, chip->m_VScroll.m_nMax);
    EXPECT_EQ(96, chip->m_rcMax.bottom);
    EXPECT_EQ(4, (int)SendMessageA(chip->m_hToolBar, TB_BUTTONCOUNT, 0, 0));
    EXPECT_EQ(TBSTATE_CHECKED | TBSTATE_ENABLED,
              (int)SendMessageA(chip->m_hToolBar, TB_GETSTATE, ID_CHIP_TOOL_PEN, 0));

    // A click selects the chip and names it in the status bar; a cell past
    // the last chip is selected all the same, with no name.
    PickChip(11);
    char status[64] = "";
    SendMessageA(chip->m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)status);
    EXPECT_EQ("12 : 土地11", std::string(status));
    PickChip(23);
    EXPECT_EQ(23, g_StageEditState.m_nSelEntry);
    SendMessageA(chip->m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)status);
    EXPECT_EQ("", std::string(status));

    // The wheel: up by the turns, down by one row whatever the turn.
    SetLands(300);
    g_MainHooks.lpfnRefitChipPalette(chip);
    chip->m_VScroll.SetPos(5);
    struct Wheel {
        short delta;
        int top;
    } wheels[] = {{240, 3}, {-120, 4}, {-480, 5}};
    for (const Wheel& w : wheels) {
        SendMessageA(chip->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, w.delta), 0);
        EXPECT_EQ(w.top, chip->m_nTopRow) << w.delta;
    }

    SendMessageA(chip->m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(chip->m_hWnd));

    // Space goes to the main dialog, which turns to the enemy palette once
    // the palette's handler has returned.
    SendMessageA(chip->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, g_StageEditState.m_nPalette);
    PumpMessages();
    EXPECT_EQ(1, g_StageEditState.m_nPalette);
    EXPECT_TRUE(Main()->m_lpChipDlg == nullptr);
}

TEST_F(MapView, ChipPalettePlacementFollowsTheWorkArea)
{
    cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_CHIP];
    pos.m_bValid = 1;
    pos.m_nLeft = 600;
    pos.m_nTop = -40;
    pos.m_nCx = 256;
    pos.m_nCy = 200;
    FakeMonitors monitors({MakeRect(0, 0, 1024, 400)});
    SetLands(300);
    OpenWithPalette();
    RECT rc = {};
    GetWindowRect(Chip()->m_hWnd, &rc);
    EXPECT_EQ(8, rc.top);
    MINMAXINFO info = {};
    SendMessageA(Chip()->m_hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_LE(info.ptMaxTrackSize.y, 400);
    EXPECT_GT(info.ptMaxTrackSize.y, 300);
    // Closing stores the placement.
    Main()->SetPalette(1);
    EXPECT_EQ(1, pos.m_bValid);
    EXPECT_EQ(8, pos.m_nTop);
}

TEST_F(MapView, PaletteWithoutToolbarPictureHasNoButtons)
{
    DeleteFileA("e_image\\ToolBar_Pen.bmp");
    OpenWithPalette();
    EXPECT_EQ(0, (int)SendMessageA(Chip()->m_hToolBar, TB_BUTTONCOUNT, 0, 0));
    PickChip(1);
    EXPECT_EQ(1, g_StageEditState.m_nSelEntry);
}

TEST_F(MapView, GraphicZeroDrawsAndRecoloursNothing)
{
    cDibSurface& work = g_ImageSurfaces[CHARACTER_WORK_IMAGE];
    work.Fill(RGB(10, 20, 30));
    MakeColoredChara(&work, 0, 100, 0, 0);
    MakeColoredEffect(&g_ImageSurfaces[EFFECT_WORK_IMAGE], -4, 100, 0, 0);
    MakeColoredChara(&work, 160, 100, 0, 0);
    EXPECT_EQ(RGB(10, 20, 30), GetPixel(work.m_hDC, 5, 5));
    cDibSurface target;
    ASSERT_TRUE(target.Create(64, 64, 24, 0));
    target.Fill(RGB(1, 2, 3));
    DrawCharaGraphic(&target, 0, 0, 0, 0);
    DrawEffectGraphic(&target, 0, 0, 0, 0);
    DrawEventGraphic(&target, 0, 0, 0, 1);
    DrawEventGraphic(&target, 0, 0, 512, 0);
    EXPECT_EQ(RGB(1, 2, 3), GetPixel(target.m_hDC, 10, 10));
    // A real character fills the work surface's band from its sheet.
    MakeColoredChara(&work, 1, 0, 0, 0);
    EXPECT_NE(RGB(10, 20, 30), GetPixel(work.m_hDC, 5, 5));
}

class ComboDialog : public DLG_BASE<ComboDialog> {
public:
    int m_nValue = 2;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    COMBO_ITEMS m_Texts;
    ComboDialog() : DLG_BASE(IDD_BATTLEMODE, (DLG_CLASS*)nullptr, WNDKIND_DIALOG, (cWindowList*)nullptr)
    {
        m_Texts.Resize(3);
        m_Combos.Resize(1);
        m_Combos[0].m_Param.SetItems(IDC_BATTLEMODE_COMBO, &m_nValue, &m_Texts, 0);
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        AttachItems(m_Combos);
        DataToCtrls();
        m_bInitialized = 1;
    }
    void OnDlgCommand(WPARAM, LPARAM) {}
};

TEST_F(MapView, SymbolNumbersAndSkillLists)
{
    cDibSurface& symbols = g_ImageSurfaces[SYMBOL_IMAGE];
    symbols.Release();
    ASSERT_TRUE(symbols.Create(100, 40, 24, 0));
    VECTOR_CLASS<STRING_CLASS> numbers;
    MakeSymbolNumberList(&numbers);
    ASSERT_EQ(12, numbers.Count());
    EXPECT_EQ("0", std::string(numbers[0].c_str()));
    EXPECT_EQ("11", std::string(numbers[11].c_str()));
    symbols.Release();
    MakeSymbolNumberList(&numbers);
    EXPECT_EQ(0, numbers.Count());

    g_SkillGroupList.Resize(2);
    g_SkillGroupList[0].m_strName = "魔法";
    g_SkillGroupList[0].m_SkillList.Resize(1);
    g_SkillGroupList[1].m_SkillList.Resize(3);
    g_SkillGroupList[1].m_CategList.Resize(1);
    g_SkillGroupList[1].m_CategList[0].m_strName = "火";
    g_SkillGroupList[1].m_SkillList[2].m_strName = "炎";
    ComboDialog dlg;
    COMBO_ITEMS groups, skills;
    // Not set up yet: the names of group 0, no control touched.
    RefillSkillCombo(&skills, &dlg, dlg.m_Combos, IDC_BATTLEMODE_COMBO, IDC_BATTLEMODE_COMBO);
    EXPECT_EQ(0, skills.Count());
    dlg.Create(0, 0);
    ASSERT_TRUE(dlg.m_hWnd != nullptr);
    HWND combo = GetDlgItem(dlg.m_hWnd, IDC_BATTLEMODE_COMBO);
    EXPECT_EQ(2, (int)SendMessageA(combo, CB_GETCURSEL, 0, 0));
    MakeSkillNameLists(&groups, &skills, 1, &dlg, dlg.m_Combos, IDC_BATTLEMODE_COMBO);
    ASSERT_EQ(2, groups.Count());
    EXPECT_EQ("01 魔法", std::string(groups[0].c_str()));
    ASSERT_EQ(2, skills.Count());
    EXPECT_EQ("002 火-炎", std::string(skills[1].c_str()));
    EXPECT_EQ(2, (int)SendMessageA(combo, CB_GETCURSEL, 0, 0));
    // Group 0 holds only skill 0: no names, and the combo back to its first item.
    MakeSkillNameLists(&groups, &skills, 0, &dlg, dlg.m_Combos, IDC_BATTLEMODE_COMBO);
    EXPECT_EQ(0, skills.Count());
    EXPECT_EQ(0, (int)SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

}  // namespace t_editor_map_view_w32_test
