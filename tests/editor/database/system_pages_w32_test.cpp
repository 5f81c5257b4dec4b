// The sheet's ten system pages over a copy of the template project: edits
// live in the controls until Apply, what Apply writes, the limits and enable
// rules as the author meets them, the attribute list with its dialog, and
// the sound and music tries of page 4 with its previews.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/BgmPlay.h"
#include "common/MesBox.h"
#include "editor/EditorApp.h"
#include "editor/database/DlgElem.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/System.h"
#include "tests/editor/database/DbSheetFixture.h"

namespace t_editor_database_system_pages_w32_test {

namespace fs = std::filesystem;

const int kFirstSystemTab = 16;  // system page n is tab 15 + n

std::string ItemText(HWND page, int id)
{
    char text[1024] = "";
    GetDlgItemTextA(page, id, text, sizeof(text));
    return text;
}

// Typing into a control of the page, as the edit's change notice reaches it.
void Type(HWND page, int id, const char* text)
{
    SetDlgItemTextA(page, id, text);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), (LPARAM)GetDlgItem(page, id));
}

void Choose(HWND page, int id, int item)
{
    SendDlgItemMessageA(page, id, CB_SETCURSEL, item, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)GetDlgItem(page, id));
}

void SetCheck(HWND page, int id, int on)
{
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
    Click(page, id);
}

bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }

// A modal dialog answered from a timer while it runs: what its edit showed,
// then the answer typed and OK (or Cancel) pressed.
struct cModalAnswer {
    HWND (*window)() = nullptr;
    int edit = 0;
    const char* typed = nullptr;  // null: leave the text
    int button = IDC_OK;
    std::string shown;
    std::string kept;  // the edit's text after typing
};
cModalAnswer g_Answer;

void CALLBACK AnswerModal(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = g_Answer.window();
    if (!dialog) return;
    KillTimer(nullptr, id);
    g_Answer.shown = ItemText(dialog, g_Answer.edit);
    if (g_Answer.typed) SetDlgItemTextA(dialog, g_Answer.edit, g_Answer.typed);
    g_Answer.kept = ItemText(dialog, g_Answer.edit);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(g_Answer.button, BN_CLICKED), 0);
}

HWND ElemDialog() { return DLG_ELEM::s_lpInstance ? DLG_ELEM::s_lpInstance->m_hWnd : nullptr; }
HWND NumberPrompt() { return DLG_INPUT::s_lpInstance ? DLG_INPUT::s_lpInstance->m_hWnd : nullptr; }

class SystemPagesTest : public DbSheetFixture {
protected:
    HWND ShowSystemPage(int n) { return ShowTab(kFirstSystemTab + n - 1); }

    // What the modal dialog the action opens showed; it is answered as set.
    std::string Answer(HWND (*window)(), int edit, const char* typed, int button, void (*action)(HWND), HWND page)
    {
        g_Answer = cModalAnswer();
        g_Answer.window = window;
        g_Answer.edit = edit;
        g_Answer.typed = typed;
        g_Answer.button = button;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerModal);
        action(page);
        KillTimer(nullptr, timer);
        return g_Answer.shown;
    }
};

TEST_F(SystemPagesTest, EditsStayInTheControlsUntilApplyAndCancelDropsThem)
{
    const std::vector<uint8_t> stored = ReadAllBytes(SYSTEM_FILE_PATH);
    const cSystem before = g_System;
    Open();
    HWND page1 = ShowSystemPage(1);
    Type(page1, 1003, "新しい名前");
    Type(page1, 1152, "25");
    ShowSystemPage(2);
    page1 = ShowSystemPage(1);
    EXPECT_EQ(ItemText(page1, 1003), "新しい名前");
    EXPECT_EQ(ItemText(page1, 1152), "25");
    EXPECT_EQ(g_System.m_GameName, before.m_GameName);
    EXPECT_EQ(g_System.m_nGrowthSumMin, before.m_nGrowthSumMin);

    Close();
    ASSERT_EQ(sheet, nullptr);
    EXPECT_TRUE(cSerial::IsEqual(&g_System, &before));
    EXPECT_EQ(ReadAllBytes(SYSTEM_FILE_PATH), stored);
}

TEST_F(SystemPagesTest, ApplyWritesWhatThePagesHoldAndAgainTheSameBytes)
{
    Open();
    for (int n = 1; n <= 10; ++n) ASSERT_NE(ShowSystemPage(n), nullptr) << n;
    HWND page1 = ShowSystemPage(1);
    Type(page1, 1003, "題名");
    HWND page4 = ShowSystemPage(4);
    // The hidden stage row is stored like the others.
    Choose(page4, 1531, 1);
    Apply();

    cSystem saved;
    ASSERT_EQ(saved.Load(SYSTEM_FILE_PATH), 1);
    EXPECT_TRUE(cSerial::IsEqual(&saved, &g_System));
    EXPECT_EQ(g_System.m_GameName, "題名");
    EXPECT_EQ(g_System.m_Bgm[2], 1);
    // The party-variable combos of a new project name no variable: the
    // numbers stay as they were, also once the pages reloaded their lists.
    for (int value : {g_System.m_nScoutPowerVal, g_System.m_nMoneyVal, g_System.m_nHireVal, g_System.m_nReviveVal,
                      g_System.m_nReleaseVal, g_System.m_nDifficultyVal})
        EXPECT_EQ(value, 0);
    // A loaded value outside its edit's range comes back clamped.
    EXPECT_EQ(g_System.m_nGrowthUnit, 1);

    const std::vector<uint8_t> first = ReadAllBytes(SYSTEM_FILE_PATH);
    for (int n = 1; n <= 10; ++n) ShowSystemPage(n);
    fs::remove(HostPath(SYSTEM_FILE_PATH));
    Apply();
    EXPECT_EQ(ReadAllBytes(SYSTEM_FILE_PATH), first);
}

TEST_F(SystemPagesTest, PageTwoShowsTheNewRecordAndHoldsTheFactorsToTheirRanges)
{
    Open();
    HWND page = ShowSystemPage(2);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(ItemText(page, 1352 + i), "100") << i;
    EXPECT_EQ(SendDlgItemMessageA(page, 1422, CB_GETCURSEL, 0, 0), 1);

    Type(page, 21187, "-150");
    EXPECT_EQ(ItemText(page, 21187), "-100.0");
    Type(page, 21185, "-5");
    Type(page, 1187, "-5");
    Apply();
    EXPECT_DOUBLE_EQ(g_System.m_dExpDifficultyRate, -100.0);
    EXPECT_DOUBLE_EQ(g_System.m_dExpLevelRate, 0.0);
    EXPECT_DOUBLE_EQ(g_System.m_dExpFinishRate, 0.0);
}

TEST_F(SystemPagesTest, EnableStatesFollowTheChecksAndTheTurnMode)
{
    Open();
    HWND page1 = ShowSystemPage(1);
    EXPECT_TRUE(Enabled(page1, 1419));
    SetCheck(page1, 1038, 0);
    EXPECT_FALSE(Enabled(page1, 1419));
    EXPECT_FALSE(Enabled(page1, 1170));
    SetCheck(page1, 1039, 1);
    EXPECT_TRUE(Enabled(page1, 1170));
    EXPECT_TRUE(Enabled(page1, 1173));  // the up-down with its edit

    HWND page3 = ShowSystemPage(3);
    EXPECT_EQ(ItemText(page3, 1163), "3.3");
    EXPECT_EQ(ItemText(page3, 1164), "2.7");
    Type(page3, 1271, "1600");
    EXPECT_EQ(ItemText(page3, 1163), "4.3");
    EXPECT_EQ(ItemText(page3, 1164), "3.6");
    Choose(page3, 1383, 1);
    EXPECT_EQ(ItemText(page3, 1163), "1.0");
    EXPECT_FALSE(Enabled(page3, 1161));
    EXPECT_TRUE(Enabled(page3, 1384));
    // Only the values the counts come from recompute them.
    Type(page3, 1163, "9.9");
    Type(page3, 1297, "5");
    EXPECT_EQ(ItemText(page3, 1163), "9.9");
    Type(page3, 1275, "4");
    EXPECT_EQ(ItemText(page3, 1163), "4.0");

    HWND page5 = ShowSystemPage(5);
    SetCheck(page5, 1470, 0);
    EXPECT_FALSE(Enabled(page5, 1497));
    EXPECT_FALSE(Enabled(page5, 1471));
    SetCheck(page5, 1470, 1);
    EXPECT_TRUE(Enabled(page5, 1471));
    SetCheck(page5, 1484, 0);
    EXPECT_FALSE(Enabled(page5, 1485));
    // Every command of a menu may be switched off; the page only warns.
    for (int id : {1484, 1486, 1488}) SetCheck(page5, id, 0);
    Apply();
    for (const cCmd& cmd : g_System.m_OptionCmd) EXPECT_EQ(cmd.m_bEnable, 0);
}

TEST_F(SystemPagesTest, TextsAreCutAtTheirLimits)
{
    const std::vector<uint8_t> stored = ReadAllBytes(SYSTEM_FILE_PATH);
    Open();
    // Page 10 has nothing to store.
    ShowSystemPage(10);
    Apply();
    EXPECT_EQ(ReadAllBytes(SYSTEM_FILE_PATH), stored);

    HWND page1 = ShowSystemPage(1);
    Type(page1, 1003, "あいうえおかきくけこさしすせそたち");  // 17 characters
    EXPECT_EQ(ItemText(page1, 1003), "あいうえおかきくけこさしすせそた");
    HWND page6 = ShowSystemPage(6);
    Type(page6, 1512, "在庫数");  // term 23
    EXPECT_EQ(ItemText(page6, 1512), "在庫");
    HWND page9 = ShowSystemPage(9);
    Type(page9, 1629, std::string(65, 'k').c_str());
    EXPECT_EQ(ItemText(page9, 1629), std::string(64, 'k'));
    Apply();
    EXPECT_EQ(g_System.m_Text[23], "在庫");
    EXPECT_EQ(g_System.m_Ini[0].m_Key, std::string(64, 'k'));
}

TEST_F(SystemPagesTest, EveryBoundControlHasItsWindow)
{
    Open();
    for (int n = 1; n <= 10; ++n) {
        ShowSystemPage(n);
        const DLG_CLASS* pages[] = {sheet->m_lpSystem,  sheet->m_lpSystem2, sheet->m_lpSystem3, sheet->m_lpSystem4,
                                    sheet->m_lpSystem5, sheet->m_lpSystem6, sheet->m_lpSystem7, sheet->m_lpSystem8,
                                    sheet->m_lpSystem9, sheet->m_lpSystem10};
        for (const CTRL_CLASS* ctrl : pages[n - 1]->m_CtrlList)
            EXPECT_NE(ctrl->m_hWnd, nullptr) << "page " << n << " control " << ctrl->m_nCtrlID;
    }
}

TEST_F(SystemPagesTest, AttributesAreNamedInTheirDialog)
{
    Open();
    HWND page = ShowSystemPage(4);
    HWND list = GetDlgItem(page, IDC_SYS4_ELEM_LIST);
    EXPECT_EQ(ListRows(list), (std::vector<std::string>{"1 ", kTrail}));
    EXPECT_EQ(Answer(NumberPrompt, IDC_INPUT_EDIT, nullptr, IDC_CANCEL, [](HWND p) { Click(p, IDC_SYS4_ELEM_COUNT); },
                     page),
              "1");

    const auto doubleClick = [](HWND p) {
        SendMessageA(p, WM_COMMAND, MAKEWPARAM(IDC_SYS4_ELEM_LIST, LBN_DBLCLK), (LPARAM)GetDlgItem(p, IDC_SYS4_ELEM_LIST));
    };
    Answer(ElemDialog, IDC_ELEM_NAME, "炎氷", IDC_OK, doubleClick, page);
    EXPECT_EQ(g_Answer.kept, "炎");  // one character
    EXPECT_EQ(ListRows(list)[0], "1 炎");
    EXPECT_EQ(g_System.m_Elem[1].m_strName, "");
    Answer(ElemDialog, IDC_ELEM_NAME, "水", IDC_CANCEL, [](HWND p) { Click(p, IDC_SYS4_ELEM_EDIT); }, page);
    EXPECT_EQ(ListRows(list)[0], "1 炎");

    Click(page, IDC_SYS4_ELEM_NEW);
    EXPECT_EQ(ListRows(list), (std::vector<std::string>{"1 炎", "2 ", kTrail}));
    Apply();
    ASSERT_EQ(g_System.m_Elem.Count(), 3);
    EXPECT_EQ(g_System.m_Elem[1].m_strName, "炎");

    // Clearing an attribute leaves the page's other edits alone.
    Type(page, 1538, "wave\\typed.wav");
    SelectRow(page, IDC_SYS4_ELEM_LIST, 0);
    Click(page, IDC_SYS4_ELEM_CLEAR);
    EXPECT_EQ(ListRows(list)[0], "1 ");
    EXPECT_EQ(ItemText(page, 1538), "wave\\typed.wav");
}

// The editor's music manager and sound table opened as start-up opens
// them, for one test.
struct cPreviewPlayers {
    BGM_SLOT ogg[1] = {};
    BGM_SLOT midi[1] = {};

    cPreviewPlayers()
    {
        g_BgmPlay.Init(1, ogg, midi, 1, 0);
        MciInit(&g_EditorSounds);
        MciOpenAll(&g_EditorSounds, "waveaudio", EditorSoundFiles);
    }
    ~cPreviewPlayers()
    {
        MciUninit(&g_EditorSounds);
        g_BgmPlay.Uninit();
    }
};

TEST_F(SystemPagesTest, SoundAndMusicTriesReportWhatCannotPlay)
{
    fs::copy(DistPath("wave"), "wave", fs::copy_options::recursive);
    ASSERT_TRUE(CopyFileA("wave\\決定.wav", "wave\\typed.wav", FALSE));
    cPreviewPlayers players;
    ASSERT_EQ(g_BgmPlay.m_bInit, 1);
    Open();
    HWND page = ShowSystemPage(4);
    const int boxes = MesBoxCount();

    // "なし" plays nothing and says nothing.
    EXPECT_EQ(SendDlgItemMessageA(page, 1529, CB_GETCURSEL, 0, 0), 0);
    Click(page, 1288);
    EXPECT_EQ(MesBoxCount(), boxes);
    EXPECT_EQ(g_BgmPlay.m_nCurSlot, -1);
    // The template's music names no file.
    Choose(page, 1529, 1);
    Click(page, 1288);
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_EQ(LastMesBoxText(), "読み込み失敗！");

    // The typed path plays before any Apply; another kind of file cannot.
    Type(page, 1538, "wave\\typed.wav");
    Click(page, 1289);
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_EQ(g_EditorSounds.m_nPlaying, 4);
    Type(page, 1538, "wave\\typed.ogg");
    Click(page, 1289);
    EXPECT_EQ(MesBoxCount(), boxes + 2);
    EXPECT_EQ(LastMesBoxText(), "読み込み失敗！");
    Type(page, 1540, "");
    Click(page, 1291);
    EXPECT_EQ(MesBoxCount(), boxes + 2);
    Close();
}

TEST_F(SystemPagesTest, PreviewsFollowTheCombosAtOnce)
{
    Open();
    HWND page = ShowSystemPage(4);
    DLG_DBSYSTEM_4* page4 = sheet->m_lpSystem4;
    Choose(page, IDC_SYS4_FONT, 60);
    LOGFONTA font = {};
    ASSERT_TRUE(GetObjectA(page4->m_Pictures[0].m_Ctrl.m_BackSurface.m_hFont, sizeof(font), &font));
    EXPECT_STREQ(font.lfFaceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(font.lfWidth, 16);

    // Symbol 1, doubled.
    Choose(page, IDC_SYS4_CLEAR_MARK, 1);
    const HDC mark = page4->m_Pictures[1].m_Ctrl.m_BackSurface.m_hDC;
    cDibSurface& symbols = g_ImageSurfaces[SYMBOL_IMAGE];
    ASSERT_GE(symbols.m_nWidth, 32);
    for (POINT p : {POINT{3, 3}, POINT{8, 8}, POINT{12, 10}})
        EXPECT_EQ(GetPixel(mark, 2 * p.x, 2 * p.y), GetPixel(symbols.m_hDC, 16 + p.x, p.y)) << p.x << "," << p.y;

    // Without a symbol picture the preview is only black.
    symbols.Release();
    page4->OnPaint();
    for (POINT p : {POINT{0, 0}, POINT{16, 16}, POINT{31, 31}}) EXPECT_EQ(GetPixel(mark, p.x, p.y), RGB(0, 0, 0));
}

}  // namespace t_editor_database_system_pages_w32_test
