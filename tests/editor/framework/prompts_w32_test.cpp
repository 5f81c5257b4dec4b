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
