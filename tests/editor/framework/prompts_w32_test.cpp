// The number and text prompts, driven while they run modal: a thread timer
// fires inside the dialog's own message loop and plays the user.
#include <gtest/gtest.h>

#include <string>

#include "editor/framework/DlgInput.h"
#include "editor/resources/FrameworkIds.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_prompts_w32_test {

// What the timer does once the prompt's window exists.
void (*g_lpfnPlay)(HWND dialog) = nullptr;
std::string g_strShown;

void CALLBACK PlayUser(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = DLG_INPUT::s_lpInstance && DLG_INPUT::s_lpInstance->m_hWnd ? DLG_INPUT::s_lpInstance->m_hWnd
                  : DLG_INPUT_STR::s_lpInstance ? DLG_INPUT_STR::s_lpInstance->m_hWnd
                                                : nullptr;
    if (!dialog || !g_lpfnPlay) return;
    KillTimer(nullptr, id);
    auto play = g_lpfnPlay;
    g_lpfnPlay = nullptr;
    play(dialog);
}

int RunPrompt(void (*play)(HWND), int (*open)())
{
    g_lpfnPlay = play;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, PlayUser);
    int result = open();
    KillTimer(nullptr, timer);
    return result;
}

std::string ItemText(HWND dialog, int id)
{
    char buffer[256] = "";
    GetDlgItemTextA(dialog, id, buffer, sizeof(buffer));
    return buffer;
}

int g_nValue = 0;
std::string g_strText;

TEST(Prompts, InputNumberClampsTypingAndStoresOnOk)
{
    EnsureCommonControls();
    g_nValue = 10;
    int result = RunPrompt(
        [](HWND dialog) {
            char caption[64] = "";
            GetWindowTextA(dialog, caption, sizeof(caption));
            g_strShown = caption;
            SetDlgItemTextA(dialog, IDC_INPUT_EDIT, "5000");
            g_strShown += "|" + ItemText(dialog, IDC_INPUT_EDIT);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
        },
        [] { return InputNumber(nullptr, nullptr, &g_nValue, 1, 999, "データ数", nullptr, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g_strShown, "データ数|999");
    EXPECT_EQ(g_nValue, 999);
    EXPECT_EQ(DLG_INPUT::s_lpInstance, nullptr);
}

// The editor's windows while a prompt waits: its owner (disabled by the
// dialog box), another window that could delete the owner, and one a
// dialog further out disabled already.
HWND g_hOwner = nullptr;
HWND g_hOther = nullptr;
HWND g_hOff = nullptr;
std::string g_strEnabled;

std::string EnabledNow(HWND prompt)
{
    std::string shown;
    for (HWND window : {g_hOwner, g_hOther, g_hOff, prompt}) shown += IsWindowEnabled(window) ? '1' : '0';
    return shown;
}

// While a prompt is open no other window of the editor takes input; after
// it, those it disabled take it again and the one disabled before it stays
// so. Answered or closed, the owner is active again.
TEST(Prompts, APromptHoldsEveryOtherWindowUntilItIsAnswered)
{
    EnsureCommonControls();
    cWindowList windows;
    DLG_TEST_RECORD* owner = new DLG_TEST_RECORD(&windows);
    owner->Create(0, 1);
    ASSERT_NE(owner->m_hWnd, nullptr);
    g_hOwner = owner->m_hWnd;
    g_hOther = CreateWindowA("STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    g_hOff = CreateWindowA("STATIC", "off", WS_POPUP | WS_VISIBLE | WS_DISABLED, 60, 0, 50, 50, nullptr, nullptr,
                           nullptr, nullptr);
    static DLG_TEST_RECORD* s_lpOwner;
    s_lpOwner = owner;
    const struct {
        const char* how;
        void (*answer)(HWND);
        int result;
    } cases[] = {
        {"OK", [](HWND dialog) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0); }, 1},
        {"closed", [](HWND dialog) { SendMessageA(dialog, WM_CLOSE, 0, 0); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        static void (*s_lpfnAnswer)(HWND);
        s_lpfnAnswer = c.answer;
        g_strEnabled.clear();
        SetActiveWindow(g_hOwner);
        const int result = RunPrompt(
            [](HWND dialog) {
                g_strEnabled = EnabledNow(dialog);
                s_lpfnAnswer(dialog);
            },
            [] { return InputNumber(s_lpOwner, s_lpOwner->m_lpWindowList, &g_nValue, 1, 999, "データ数", nullptr, 0); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(g_strEnabled, "0001") << "owner, other, disabled before, prompt";
        EXPECT_EQ(EnabledNow(g_hOwner).substr(0, 3), "110");
        EXPECT_EQ(GetActiveWindow(), g_hOwner);
    }
    DestroyWindow(g_hOther);
    DestroyWindow(g_hOff);
    DeleteAndNull(&owner);
    PumpMessages();
}

TEST(Prompts, InputNumberClosedLeavesTheField)
{
    EnsureCommonControls();
    g_nValue = 10;
    int result = RunPrompt(
        [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_INPUT_EDIT, "55");
            SendMessageA(dialog, WM_CLOSE, 0, 0);
        },
        [] { return InputNumber(nullptr, nullptr, &g_nValue, 1, 999, "x", nullptr, 0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_nValue, 10);
}

TEST(Prompts, InputStringTakesWholeDoubleByteCharactersUpToTheLength)
{
    EnsureCommonControls();
    // Counting display characters: 12 double-byte characters fit, a 13th is
    // cut by the read.
    g_strText = "";
    int result = RunPrompt(
        [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_INPUT_EDIT, "あいうえおかきくけこさしす");
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
        },
        [] { return InputString(nullptr, nullptr, &g_strText, 12, 1, "名前", nullptr, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g_strText, "あいうえおかきくけこさし");

    // Counting bytes: 5 bytes, and the character that would be split goes.
    g_strText = "";
    result = RunPrompt(
        [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_INPUT_EDIT, "abあい");
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
        },
        [] { return InputString(nullptr, nullptr, &g_strText, 5, 0, "名前", nullptr, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g_strText, "abあ");

    // Cancel keeps the field.
    g_strText = "keep";
    result = RunPrompt([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED), 0); },
                       [] { return InputString(nullptr, nullptr, &g_strText, 5, 0, "名前", nullptr, 0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_strText, "keep");
}

}  // namespace t_editor_framework_prompts_w32_test
