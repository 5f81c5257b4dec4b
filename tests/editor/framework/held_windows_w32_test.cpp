// The editor's windows while a box and a dialog opened under it wait for
// their answers: a thread timer plays the user inside their modal loops and
// notes which windows take input at each step.
#include <gtest/gtest.h>

#include <string>

#include "common/MesBox.h"
#include "common/WindowList.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_held_windows_w32_test {

// A dialog a window under the box opens, as a palette's editor is opened.
class DLG_INNER : public DLG_BASE<DLG_INNER> {
public:
    DLG_INNER(DLG_CLASS* parent, cWindowList* list) : DLG_BASE(IDD_TEST_RECORD, parent, WNDKIND_DIALOG, list) {}
};

HWND g_hOwner = nullptr;
HWND g_hPalette = nullptr;
DLG_CLASS* g_lpOwner = nullptr;
std::string g_strSeen;

std::string Enabled()
{
    std::string shown;
    for (HWND window : {g_hOwner, g_hPalette}) shown += IsWindowEnabled(window) ? '1' : '0';
    return shown;
}

HWND Question() { return FindWindowA("#32770", "保存確認"); }
HWND Inner() { return DLG_INNER::s_lpInstance ? DLG_INNER::s_lpInstance->m_hWnd : nullptr; }

// The user's steps, each played by the timer once its window is up (the
// timer fires inside whichever modal loop runs then).
struct Step {
    HWND (*find)();
    void (*act)(HWND);
};
const Step* g_lpSteps = nullptr;
size_t g_nSteps = 0;
size_t g_nNext = 0;

void CALLBACK PlaySteps(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_nNext >= g_nSteps) return;
    const HWND window = g_lpSteps[g_nNext].find();
    if (!window || !IsWindowVisible(window)) return;
    const Step& step = g_lpSteps[g_nNext++];
    step.act(window);
}

// The owner, waiting for the question's answer, opens a dialog of its own
// meanwhile (as a palette's editor was opened under the main window's
// question).
template <int FLAGS> void OpenDialogUnder(HWND)
{
    g_strSeen += "question " + Enabled();
    DLG_INNER* inner = nullptr;
    DLG_CLASS::OpenModal<FLAGS>(&inner, g_lpOwner, g_lpOwner->m_lpWindowList);
    g_strSeen += ", after the dialog " + Enabled();
}

// While a question waits, nothing else of the editor takes input: neither
// the palette beside its owner nor, after a dialog run under the question
// has ended, the windows that dialog was opened over. They come back once
// the question is answered.
TEST(HeldWindows, ADialogRunUnderAQuestionGivesBackOnlyWhatItHeld)
{
    EnsureCommonControls();
    cWindowList windows;
    DLG_TEST_RECORD* owner = new DLG_TEST_RECORD(&windows);
    owner->Create(0, 1);
    ASSERT_NE(owner->m_hWnd, nullptr);
    g_lpOwner = owner;
    g_hOwner = owner->m_hWnd;
    WND_CLASS palette;
    palette.m_hWnd = CreateWindowA("STATIC", "palette", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    g_hPalette = palette.m_hWnd;
    windows.m_WindowList.push_back(&palette);
    const MesBoxSinkFn sink = SetMesBoxSink(nullptr);

    const struct {
        const char* dialog;
        void (*open)(HWND);
    } cases[] = {
        {"disabling the others", OpenDialogUnder<DLGFLAG_DISABLEOTHERS>},
        {"plain", OpenDialogUnder<0>},
        {"hiding the others", OpenDialogUnder<DLGFLAG_HIDEOTHERS>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        g_strSeen.clear();
        const Step steps[] = {
            {Question, c.open},
            {Inner,
             [](HWND dialog) {
                 g_strSeen += ", dialog " + Enabled();
                 PostMessageA(dialog, WM_CLOSE, 0, 0);
             }},
            {Question, [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); }},
        };
        g_lpSteps = steps;
        g_nSteps = 3;
        g_nNext = 0;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, PlaySteps);
        MesBoxOwner(owner->m_hWnd, "保存しますか？", "保存確認", MB_OK);
        KillTimer(nullptr, timer);
        EXPECT_EQ(g_nNext, 3u);
        EXPECT_EQ(g_strSeen, "question 00, dialog 00, after the dialog 00") << "owner, palette";
        EXPECT_EQ(Enabled(), "11");
        EXPECT_TRUE(IsWindowVisible(g_hPalette));
    }
    SetMesBoxSink(sink);
    windows.m_WindowList.Remove(&palette);
    DestroyWindow(palette.m_hWnd);
    DeleteAndNull(&owner);
    PumpMessages();
}

}  // namespace t_editor_framework_held_windows_w32_test
