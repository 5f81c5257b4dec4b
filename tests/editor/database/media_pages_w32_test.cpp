// The sheet's pages of compatibility types, help texts, pictures, sound
// effects, backgrounds, music and party variables over a copy of the
// template project: new records and counts, the tries of sounds and music,
// the row dialogs of the inner lists, the common-variable rename and the
// enable rules and previews.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/BgmPlay.h"
#include "common/MesBox.h"
#include "common/Platform.h"
#include "editor/EditorApp.h"
#include "editor/database/DlgInfl.h"
#include "editor/database/DlgText.h"
#include "model/Database.h"
#include "model/GValInfo.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"
#include "tests/editor/database/ModalAnswer.h"

namespace t_editor_database_media_pages_w32_test {

namespace fs = std::filesystem;

// Page positions handed to ShowTab; each test brings up only the pages it names here.
const int kCompatiTab = 5;
const int kPtValTab = 7;
const int kPictureTab = 10;
const int kBackTab = 11;
const int kSoundTab = 12;
const int kBgmTab = 13;
const int kHelpTab = 14;

// A failed read leaves the buffer as initialised, so the result is then ""; text past 4095
// characters is cut off.
std::string ItemText(HWND window, int id)
{
    char text[4096] = "";
    GetDlgItemTextA(window, id, text, sizeof(text));
    return text;
}

// The EN_CHANGE goes out with the control's handle as lParam, as a real notification does, so the
// page's handler runs as if the text had been typed.
void Type(HWND page, int id, const char* text)
{
    SetDlgItemTextA(page, id, text);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), (LPARAM)GetDlgItem(page, id));
}

// CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand to make the page react
// to the new choice.
void Choose(HWND page, int id, int item)
{
    SendDlgItemMessageA(page, id, CB_SETCURSEL, item, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)GetDlgItem(page, id));
}

// Returns -1 (CB_ERR) when the combo has no selection.
int Chosen(HWND window, int id) { return (int)SendDlgItemMessageA(window, id, CB_GETCURSEL, 0, 0); }

// The state is set before Click so the page's handler reads the wanted state when the click
// reaches it.
void SetCheck(HWND page, int id, int on)
{
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
    Click(page, id);
}

bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }
bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }

// The editor's music manager and sound table opened as start-up opens them.
struct cPreviewPlayers {
    // One slot of each kind, matching the counts passed to Init; the arrays live in this object,
    // so it must outlive any preview play.
    BGM_SLOT ogg[1] = {};
    BGM_SLOT midi[1] = {};

    cPreviewPlayers()
    {
        g_BgmPlay.Init(1, ogg, midi, 1, 0);
        MciInit(&g_EditorSounds);
        MciOpenAll(&g_EditorSounds, "waveaudio", EditorSoundFiles);
    }
    // Tears down in the reverse order of the set-up.
    ~cPreviewPlayers()
    {
        MciUninit(&g_EditorSounds);
        g_BgmPlay.Uninit();
    }
};

using MediaPagesTest = DbSheetFixture;

TEST_F(MediaPagesTest, NewRecordsAndCountsOfThePictureAndSoundPages)
{
    // sameName is whether a new record starts with the box ticked; maxCount is the most entries
    // the count prompt accepts on that page.
    const struct {
        int tab, list, sameName, maxCount;
    } pages[] = {
        {kPictureTab, IDC_PICTURE_LIST, 0, 999},
        {kSoundTab, IDC_SOUND_LIST, 1, 9999},
    };
    Open();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.tab);
        HWND page = ShowTab(p.tab);
        HWND list = GetDlgItem(page, p.list);
        // Two records in the template: the reserved one and one shown.
        ASSERT_EQ(ListRows(list).size(), 2u);
        Click(page, IDC_DB_NEW);
        ASSERT_EQ(ListRows(list).size(), 3u);
        EXPECT_EQ(Checked(page, IDC_MEDIA_SAMENAME), p.sameName != 0);
        // The name follows the file only with the box ticked.
        EXPECT_EQ(Enabled(page, IDC_DB_NAME), p.sameName == 0);

        // The count prompt holds the number to the page's most entries.
        std::string shown;
        // Types 99999, past both pages' limits, and sends EN_UPDATE then EN_CHANGE so whichever
        // the prompt handles sees it; the read-back should be 999 on the picture page and 9999 on
        // the sound page.
        const auto typeCount = [&](HWND prompt) {
            SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "99999");
            for (int code : {EN_UPDATE, EN_CHANGE})
                SendMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDC_INPUT_EDIT, code), (LPARAM)GetDlgItem(prompt, IDC_INPUT_EDIT));
            shown = ItemText(prompt, IDC_INPUT_EDIT);
        };
        // The prompt is cancelled, so the record count stays as it is and only the clamp is
        // checked.
        ASSERT_TRUE(Answer(Instance<DLG_INPUT>, typeCount, IDC_CANCEL, [&] { Click(page, IDC_DB_COUNT); }));
        EXPECT_EQ(shown, std::to_string(p.maxCount));
    }
    Apply();
    // The records added by IDC_DB_NEW land at index 2, after the reserved record 0 and the
    // template's record 1.
    EXPECT_EQ(g_Database.m_SoundList[2].m_bNameIsFileName, 1);
    EXPECT_EQ(g_Database.m_PictureList[2].m_bNameIsFileName, 0);
}

TEST_F(MediaPagesTest, NameFollowsTheTypedPathWhileTheBoxIsTicked)
{
    Open();
    HWND page = ShowTab(kSoundTab);
    SetCheck(page, IDC_MEDIA_SAMENAME, 1);
    // The name becomes the file name without folders and extension.
    Type(page, IDC_MEDIA_PATH, ".\\wave\\表示音テスト用ファイル名.wav");
    EXPECT_EQ(ItemText(page, IDC_DB_NAME), "表示音テスト用ファイル名");
    EXPECT_FALSE(Enabled(page, IDC_DB_NAME));
    // No "." keeps the name; clearing the box keeps it too.
    Type(page, IDC_MEDIA_PATH, "wave\\noext");
    EXPECT_EQ(ItemText(page, IDC_DB_NAME), "表示音テスト用ファイル名");
    SetCheck(page, IDC_MEDIA_SAMENAME, 0);
    EXPECT_TRUE(Enabled(page, IDC_DB_NAME));
    // The stored name is still the one taken from the first path, while the path is the second one
    // typed.
    Apply();
    EXPECT_EQ(g_Database.m_SoundList[1].m_sName, "表示音テスト用ファイル名");
    EXPECT_EQ(g_Database.m_SoundList[1].m_sPath, "wave\\noext");

    // A cleared sound takes its name from its file again.
    Click(page, IDC_DB_CLEAR);
    EXPECT_TRUE(Checked(page, IDC_MEDIA_SAMENAME));
}

TEST_F(MediaPagesTest, TriesOfSoundsAndMusicReportWhatCannotPlay)
{
    // Copied into the working folder so the relative paths typed below resolve.
    fs::copy(DistPath("wave"), "wave", fs::copy_options::recursive);
    // Both copies hold the same data, so any difference between their tries comes from the name
    // alone: typed.wav plays, Mixed.Wav reports a load failure.
    ASSERT_TRUE(CopyFileA("wave\\決定.wav", "wave\\typed.wav", FALSE));
    ASSERT_TRUE(CopyFileA("wave\\決定.wav", "wave\\Mixed.Wav", FALSE));
    // Declared before Open so the preview players are open while the pages play, and torn down
    // only when the test ends, after Close.
    cPreviewPlayers players;
    Open();
    HWND sound = ShowTab(kSoundTab);
    // A baseline, so the checks count only the message boxes this test raises.
    const int boxes = MesBoxCount();

    // An empty path is not tried at all, so no box appears.
    Type(sound, IDC_MEDIA_PATH, "");
    Click(sound, IDC_MEDIA_PLAY);
    EXPECT_EQ(MesBoxCount(), boxes);
    Type(sound, IDC_MEDIA_PATH, "wave\\typed.wav");
    Click(sound, IDC_MEDIA_PLAY);
    EXPECT_EQ(MesBoxCount(), boxes);
    EXPECT_EQ(g_EditorSounds.m_nPlaying, 4);
    Type(sound, IDC_MEDIA_PATH, "wave\\Mixed.Wav");
    Click(sound, IDC_MEDIA_PLAY);
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_EQ(LastMesBoxText(), "読み込み失敗！");

    HWND music = ShowTab(kBgmTab);
    Click(music, IDC_MEDIA_PLAY);  // the template's music names no file
    // Still one box: with no file named, nothing is tried and nothing is reported.
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    Type(music, IDC_MEDIA_PATH, "bgm\\missing.mid");
    // Every page marked unchanged turns the Apply button off.
    for (DLG_CLASS* shown : sheet->m_Pages)
        if (shown->m_hWnd) SendMessageA(sheet->m_hSheet, PSM_UNCHANGED, (WPARAM)shown->m_hWnd, 0);
    // Apply must start off so the checks below prove a failed try does not mark the sheet changed.
    ASSERT_FALSE(ApplyEnabled());
    Click(music, IDC_MEDIA_PLAY);
    EXPECT_EQ(MesBoxCount(), boxes + 2);
    EXPECT_EQ(LastMesBoxText(), "読み込み失敗！");
    EXPECT_FALSE(ApplyEnabled());
    // A command that changes nothing leaves it off; an edit tells the sheet.
    Click(music, IDC_DB_NAME);
    EXPECT_FALSE(ApplyEnabled());
    Type(music, IDC_MEDIA_PATH, "bgm\\other.mid");
    EXPECT_TRUE(ApplyEnabled());
    Close();
}

TEST_F(MediaPagesTest, MusicVolumeIsStoredAsTheTrackbarMoves)
{
    Open();
    HWND page = ShowTab(kBgmTab);
    EXPECT_EQ(ItemText(page, IDC_BGM_VOLUME_EDIT), "100");
    HWND bar = GetDlgItem(page, IDC_BGM_VOLUME);
    // TBM_SETPOS moves the thumb without notifying, so the WM_HSCROLL is sent to make the page
    // copy the position into the edit box.
    SendMessageA(bar, TBM_SETPOS, TRUE, 35);
    SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 35), (LPARAM)bar);
    EXPECT_EQ(ItemText(page, IDC_BGM_VOLUME_EDIT), "35");
    // The box is read-only, so a user can change the volume only with the trackbar.
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(page, IDC_BGM_VOLUME_EDIT), GWL_STYLE) & ES_READONLY);
    Apply();
    EXPECT_EQ(g_Database.m_BgmList[1].m_nVolume, 35);
}

TEST_F(MediaPagesTest, HelpTextsAreEditedInTheirDialogAndNeverDropBelowOne)
{
    Open();
    HWND page = ShowTab(kHelpTab);
    HWND texts = GetDlgItem(page, IDC_HELP_TEXT_LIST);
    // One empty text, numbered 1, then the trailing row.
    ASSERT_EQ(ListRows(texts), (std::vector<std::string>{"1 ", kTrail}));

    // Cancelled, the insertion leaves the texts as they were.
    const auto typeText = [](const char* text) {
        return [text](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_TEXT_BODY, text);
            for (int code : {EN_UPDATE, EN_CHANGE})
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TEXT_BODY, code), (LPARAM)GetDlgItem(dialog, IDC_TEXT_BODY));
        };
    };
    ASSERT_TRUE(Answer(Instance<DLG_TEXT>, typeText("捨てる"), IDC_CANCEL,
                       [&] { Click(page, IDC_HELP_TEXT_INSERT); }));
    EXPECT_EQ(ListRows(texts), (std::vector<std::string>{"1 ", kTrail}));

    // A full text of 29 lines of 39 characters takes no 30th line and no
    // 40th character.
    std::string full;
    // 29 lines of 39 x's joined by CRLF, with no CRLF after the last: 29 × 39 + 28 × 2 = 1187
    // characters.
    for (int i = 0; i < 29; ++i) full += std::string(39, 'x') + (i < 28 ? "\r\n" : "");
    const std::string kept = full;
    std::vector<std::string> shown;
    ASSERT_TRUE(Answer(
        Instance<DLG_TEXT>,
        [&](HWND dialog) {
            // A 30th line, then a 40th character on the first line: each try must read back as the
            // full text before it.
            for (const std::string& typed : {full, full + "\r\ny", "y" + full}) {
                typeText(typed.c_str())(dialog);
                shown.push_back(ItemText(dialog, IDC_TEXT_BODY));
            }
        },
        IDC_OK, [&] { Click(page, IDC_HELP_TEXT_EDIT); }));
    EXPECT_EQ(shown, (std::vector<std::string>{kept, kept, kept}));
    // Accepted, an insertion goes before the current row and the row after
    // it becomes current.
    ASSERT_TRUE(Answer(Instance<DLG_TEXT>, typeText("前"), IDC_OK, [&] { Click(page, IDC_HELP_TEXT_INSERT); }));
    ASSERT_EQ(ListRows(texts).size(), 3u);
    EXPECT_EQ(ListRows(texts)[0], "1 前");
    // After the insertion the row holding the full text, now index 1, is current.
    EXPECT_EQ(SendMessageA(texts, LB_GETCARETINDEX, 0, 0), 1);
    Apply();
    // The three rows hold two texts; the trailing row is not stored.
    ASSERT_EQ(g_Database.m_HelpList[0].m_Text.Count(), 2);
    EXPECT_EQ(g_Database.m_HelpList[0].m_Text[1].m_sText, kept);

    // Deleting both leaves one and beeps for the last.
    SendMessageA(texts, LB_SETSEL, TRUE, -1);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_HELP_TEXT_LIST, LBN_SELCHANGE), (LPARAM)texts);
    const int beeps = g_nSystemBeeps;
    Click(page, IDC_HELP_TEXT_DELETE);
    EXPECT_EQ(ListRows(texts).size(), 2u);
    // With one text left, deleting it is refused: the row count stays at 2 and the beep counter
    // rises.
    SelectRow(page, IDC_HELP_TEXT_LIST, 0);
    Click(page, IDC_HELP_TEXT_DELETE);
    EXPECT_EQ(ListRows(texts).size(), 2u);
    EXPECT_GT(g_nSystemBeeps, beeps);
}

TEST_F(MediaPagesTest, InfluencesAreEditedInTheirDialogAndTheSymbolFollowsTheBox)
{
    Open();
    HWND page = ShowTab(kCompatiTab);
    // One editable type in the template.
    ASSERT_EQ(ListRows(GetDlgItem(page, IDC_COMPAT_LIST)).size(), 2u);
    Type(page, IDC_DB_NAME, "剣");
    // Applied before any influence row is built, so the rows can name the type 剣.
    Apply();
    HWND infl = GetDlgItem(page, IDC_COMPAT_INFL_LIST);
    ASSERT_EQ(ListRows(infl), (std::vector<std::string>{kTrail}));

    // No input; cancelling the insertion adds no row.
    ASSERT_TRUE(Answer(Instance<DLG_INFL>, nullptr, IDC_CANCEL, [&] { Click(page, IDC_COMPAT_INFL_INSERT); }));
    EXPECT_EQ(ListRows(infl), (std::vector<std::string>{kTrail}));
    std::vector<int> shown;
    const auto look = [&](HWND dialog) {
        for (int id : {IDC_INFL_TARGET, IDC_INFL_KIND, IDC_INFL_OP}) shown.push_back(Chosen(dialog, id));
        shown.push_back(std::atoi(ItemText(dialog, IDC_INFL_VALUE).c_str()));
    };
    ASSERT_TRUE(Answer(Instance<DLG_INFL>, look, IDC_OK, [&] { Click(page, IDC_COMPAT_INFL_INSERT); }));
    // A new influence opens on the first entry of each combo and value 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ListRows(infl), (std::vector<std::string>{"剣 に対して 命中率 ＝ 0", kTrail}));

    const auto edit = [](HWND dialog) {
        // Kind 2 and operation 3 read back as ダメージ and × in the row text.
        Choose(dialog, IDC_INFL_KIND, 2);
        Choose(dialog, IDC_INFL_OP, 3);
        SetDlgItemTextA(dialog, IDC_INFL_VALUE, "150");
    };
    SelectRow(page, IDC_COMPAT_INFL_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_INFL>, edit, IDC_OK, [&] { Click(page, IDC_COMPAT_INFL_EDIT); }));
    EXPECT_EQ(ListRows(infl)[0], "剣 に対して ダメージ × 150");

    // The category's symbol greys the type's own, which keeps its number.
    Choose(page, IDC_COMPAT_SYMBOL, 3);
    SetCheck(page, IDC_COMPAT_CATEG_SYMBOL, 1);
    EXPECT_FALSE(Enabled(page, IDC_COMPAT_SYMBOL));
    EXPECT_EQ(Chosen(page, IDC_COMPAT_SYMBOL), 3);
    Apply();
    // Index 1 is the template's editable type, the one renamed 剣.
    const cCompatiType& type = g_Database.m_CompatiTypeList[1];
    EXPECT_EQ(type.m_bCategSymbol, 1);
    EXPECT_EQ(type.m_nSymbol, 3);
    ASSERT_EQ(type.m_Infl.Count(), 1);
    EXPECT_EQ(type.m_Infl[0].m_eParam, INFL_PARAM_DAMAGE);
    EXPECT_EQ(type.m_Infl[0].m_nOperand, 150);

    // The preview shows symbol 3 doubled, whatever the box says.
    cDibSurface& symbols = g_ImageSurfaces[SYMBOL_IMAGE];
    // With cells 16 pixels wide, a width of at least 64 puts symbol 3 in the first row at x = 48.
    ASSERT_GE(symbols.m_nWidth, 64);
    // The idle tick draws the preview.
    sheet->OnIdle(1);
    const HDC preview = sheet->m_lpCompatiType->m_Pictures[0].m_Ctrl.m_BackSurface.m_hDC;
    // Each preview pixel at (2x, 2y) must match the symbol pixel at (48 + x, y); for (8, 8) that
    // compares preview (16, 16) with sheet (56, 8).
    for (POINT p : {POINT{3, 3}, POINT{8, 8}, POINT{12, 10}})
        EXPECT_EQ(GetPixel(preview, 2 * p.x, 2 * p.y), GetPixel(symbols.m_hDC, 48 + p.x, p.y)) << p.x << "," << p.y;
    HoldForScreenshot(sheet->m_hSheet, [this] { Pump(); });
}

TEST_F(MediaPagesTest, BackgroundControlsFollowTheTypeAndTheSwatchTheTypedColour)
{
    Open();
    HWND page = ShowTab(kBackTab);
    // A new background: chips of 32 x 32, black, no scrolling.
    EXPECT_EQ(Chosen(page, IDC_BACK_TYPE), 0);
    EXPECT_EQ(ItemText(page, IDC_BACK_CHIP_W), "32");
    EXPECT_EQ(ItemText(page, IDC_BACK_SCROLL_Y), "0.0");
    // Which controls each display type enables; the last case returns to type 0.
    const struct {
        int type;
        bool chips, picture, colour;
    } cases[] = {
        {1, false, true, false},
        {2, false, false, true},
        {0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(page, IDC_BACK_TYPE, c.type);
        for (int id : {IDC_BACK_CHIP_W, IDC_BACK_CHIP_H}) EXPECT_EQ(Enabled(page, id), c.chips);
        for (int id : {IDC_MEDIA_PATH, IDC_MEDIA_BROWSE}) EXPECT_EQ(Enabled(page, id), c.picture);
        for (int id : {IDC_BACK_RED, IDC_BACK_GREEN, IDC_BACK_BLUE}) EXPECT_EQ(Enabled(page, id), c.colour);
        EXPECT_TRUE(Enabled(page, IDC_DB_NAME));
        EXPECT_TRUE(Enabled(page, IDC_BACK_SCROLL_X));
    }
    Type(page, IDC_BACK_SCROLL_Y, "-99");
    // -99 is held to -48 and shown with one decimal.
    EXPECT_EQ(ItemText(page, IDC_BACK_SCROLL_Y), "-48.0");

    Choose(page, IDC_BACK_TYPE, 2);
    // The text is set with no EN_CHANGE, so only the idle tick can carry it to the swatch.
    SetDlgItemTextA(page, IDC_BACK_RED, "255");
    // The swatch follows at the next idle tick, with no command between.
    sheet->OnIdle(1);
    const HDC swatch = sheet->m_lpBack->m_Pictures[0].m_Ctrl.m_BackSurface.m_hDC;
    // The swatch centre is pure red: red 255, with green and blue still at their defaults of 0.
    EXPECT_EQ(GetPixel(swatch, 16, 16), RGB(255, 0, 0));
    HoldForScreenshot(sheet->m_hSheet, [this] { Pump(); });
}

TEST_F(MediaPagesTest, CommonVariableRenameShowsAtOnceAndSurvivesCancel)
{
    // At least three common variables are needed, since the rename below lands in entry 2.
    ASSERT_GE(g_GValInfoList.Count(), 3);
    Open();
    HWND page = ShowTab(kPtValTab);
    // A new party variable: common variable 1, bounds 0 and 999999.
    EXPECT_EQ(Chosen(page, IDC_PTVAL_GVAL), 0);
    EXPECT_EQ(ItemText(page, IDC_PTVAL_MAX), "999999");
    // An upper bound below the lower stays; the unit keeps one character.
    Type(page, IDC_PTVAL_MIN, "50");
    Type(page, IDC_PTVAL_MAX, "10");
    Type(page, IDC_PTVAL_UNIT, "円玉");
    EXPECT_EQ(ItemText(page, IDC_PTVAL_UNIT), "円");
    // A variable the list does not have shows no choice, which stores
    // nothing, and "_" beeps.
    SendDlgItemMessageA(page, IDC_PTVAL_GVAL, CB_SETCURSEL, (WPARAM)-1, 0);
    const int beeps = g_nSystemBeeps;
    // The rename button with no choice beeps once and opens no prompt.
    Click(page, IDC_PTVAL_RENAME);
    EXPECT_EQ(g_nSystemBeeps, beeps + 1);
    Apply();
    EXPECT_EQ(g_Database.m_PtValList[1].m_nGVal, 1);
    EXPECT_EQ(g_Database.m_PtValList[1].m_nMin, 50);
    // Stored as typed, below the minimum of 50.
    EXPECT_EQ(g_Database.m_PtValList[1].m_nMax, 10);
    EXPECT_EQ(g_Database.m_PtValList[1].m_sUnit, "円");

    // Combo entry 1 is listed as 002, and its rename lands in g_GValInfoList[2].
    Choose(page, IDC_PTVAL_GVAL, 1);
    const auto rename = [](HWND prompt) { SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "所持金の合計額です"); };
    ASSERT_TRUE(Answer(Instance<DLG_INPUT_STR>, rename, IDC_OK, [&] { Click(page, IDC_PTVAL_RENAME); }));
    char entry[256] = "";
    SendDlgItemMessageA(page, IDC_PTVAL_GVAL, CB_GETLBTEXT, 1, (LPARAM)entry);
    EXPECT_STREQ(entry, "002 所持金の合計額です");
    // The rebuilt entry keeps the combo's selection on it.
    EXPECT_EQ(Chosen(page, IDC_PTVAL_GVAL), 1);
    // Closed without Apply: the party variable keeps its stored choice, while the rename, already
    // written to the variable list, stays.
    Close();
    ASSERT_EQ(sheet, nullptr);
    EXPECT_EQ(g_GValInfoList[2].m_sName, "所持金の合計額です");
    EXPECT_EQ(g_Database.m_PtValList[1].m_nGVal, 1);
}

}  // namespace t_editor_database_media_pages_w32_test
