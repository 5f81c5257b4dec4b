// The hold a question, a box or a modal dialog keeps on the program's other
// windows while it waits: every enabled top-level window of the thread but
// the one left to the system's own dialog, and on release exactly those.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>

#include "common/Hook.h"
#include "common/MesBox.h"
#include "common/ModalHold.h"

namespace t_common_modal_hold_w32_test {

HWND Popup(const char* name, DWORD extra = 0)
{
    return CreateWindowA("STATIC", name, WS_POPUP | extra, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
}

// '1' for each window that takes input.
std::string Enabled(std::initializer_list<HWND> windows)
{
    std::string shown;
    for (HWND window : windows) shown += IsWindowEnabled(window) ? '1' : '0';
    return shown;
}

// An outer hold leaves its owner to the dialog it is taken for; an inner
// one, taken while the outer one lasts, holds the owner too and gives back
// only that, whichever order they end in; a window disabled before both
// stays disabled.
TEST(ModalHold, HoldsNestAndEachGivesBackOnlyItsOwn)
{
    const HWND owner = Popup("owner");
    const HWND child = CreateWindowA("STATIC", "child", WS_CHILD, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
    const HWND other = Popup("other");
    const HWND off = Popup("off", WS_DISABLED);
    {
        cModalHold outer(child);  // a child's top-level window is the one left
        EXPECT_EQ(Enabled({owner, other, off}), "100");
        {
            cModalHold inner;
            inner.Take(nullptr);
            EXPECT_EQ(Enabled({owner, other, off}), "000");
        }
        EXPECT_EQ(Enabled({owner, other, off}), "100");
        // Taken again, a hold gives back what it held first.
        outer.Take(nullptr);
        EXPECT_EQ(Enabled({owner, other, off}), "000");
    }
    EXPECT_EQ(Enabled({owner, other, off}), "110");

    // A dialog box enables its owner again as it ends, also an owner that
    // was held further out when it opened: that one is held again.
    {
        cModalHold outer(nullptr);
        cModalHold inner(owner);
        EnableWindow(owner, TRUE);  // the dialog box's end
        inner.Release();
        EXPECT_EQ(Enabled({owner, other, off}), "000");
    }
    EXPECT_EQ(Enabled({owner, other, off}), "110");

    // A window destroyed while held is simply no longer given back.
    cModalHold hold(nullptr);
    DestroyWindow(other);
    hold.Release();
    EXPECT_FALSE(hold.IsTaken());
    EXPECT_EQ(Enabled({owner, off}), "10");
    DestroyWindow(owner);
    DestroyWindow(off);
}

HWND g_hOwner = nullptr;
HWND g_hOther = nullptr;
std::string g_strUnderBox;

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR id, DWORD)
{
    const HWND box = FindWindowA("#32770", "ホールド");
    if (!box || !IsWindowVisible(box)) return;
    KillTimer(nullptr, id);
    g_strUnderBox = Enabled({g_hOwner, g_hOther});
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// A real box holds every other window while it waits, not its owner alone,
// and gives them back afterwards.
TEST(ModalHold, ABoxHoldsEveryOtherWindowUntilItIsAnswered)
{
    g_hOwner = Popup("owner", WS_VISIBLE);
    g_hOther = Popup("other", WS_VISIBLE);
    const MesBoxSinkFn sink = SetMesBoxSink(nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
    g_strUnderBox.clear();
    MesBoxOwner(g_hOwner, "待つ", "ホールド", MB_OK);
    KillTimer(nullptr, timer);
    SetMesBoxSink(sink);
    EXPECT_EQ(g_strUnderBox, "00") << "owner, other";
    EXPECT_EQ(Enabled({g_hOwner, g_hOther}), "11");
    DestroyWindow(g_hOwner);
    DestroyWindow(g_hOther);
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// The program's own moves into a held window are refused like the user's:
// no activation and no focus, whoever asks; its keys are refused. A window
// asked for in front comes once the hold is over.
TEST(ModalHold, NoCodeActivatesOrFocusesAHeldWindowAndItsKeysAreRefused)
{
    const HWND worked = Popup("worked", WS_VISIBLE | WS_CAPTION);
    const HWND asked = Popup("asked", WS_VISIBLE | WS_CAPTION);
    const HWND edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 10, asked, nullptr, nullptr, nullptr);
    SetActiveWindow(worked);
    Pump();
    ASSERT_EQ(worked, GetActiveWindow());
    {
        cModalHold hold(worked);
        EXPECT_TRUE(cModalHold::Holds(edit));
        EXPECT_FALSE(cModalHold::Holds(worked));
        SetActiveWindow(asked);
        SetFocus(edit);
        Pump();
        EXPECT_EQ(worked, GetActiveWindow());
        EXPECT_NE(edit, GetFocus());
        for (UINT key : {(UINT)WM_KEYDOWN, (UINT)WM_CHAR, (UINT)WM_KEYUP, WM_HOOKKEY}) {
            EXPECT_TRUE(cModalHold::RefusesKey(asked, key)) << key;
            EXPECT_TRUE(cModalHold::RefusesKey(edit, key)) << key;
            EXPECT_FALSE(cModalHold::RefusesKey(worked, key)) << key;
        }
        EXPECT_FALSE(cModalHold::RefusesKey(asked, WM_PAINT));
        cModalHold::Activate(asked);
        Pump();
        EXPECT_EQ(worked, GetActiveWindow());
    }
    Pump();
    EXPECT_EQ(asked, GetActiveWindow()) << "asked for while held";
    EXPECT_FALSE(cModalHold::RefusesKey(asked, WM_KEYDOWN));
    // Free, it comes at once.
    cModalHold::Activate(worked);
    EXPECT_EQ(worked, GetActiveWindow());
    DestroyWindow(worked);
    DestroyWindow(asked);
}

// A box owned by a window the author does not work in (the editor's frame,
// off the screen) leaves the window the author worked in active again.
TEST(ModalHold, AfterABoxTheWindowActiveBeforeItIsActiveAgain)
{
    g_hOwner = Popup("frame", WS_VISIBLE | WS_CAPTION);
    g_hOther = Popup("worked", WS_VISIBLE | WS_CAPTION);
    SetActiveWindow(g_hOther);
    Pump();
    ASSERT_EQ(g_hOther, GetActiveWindow());
    const MesBoxSinkFn sink = SetMesBoxSink(nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
    MesBoxOwner(g_hOwner, "待つ", "ホールド", MB_OK);
    KillTimer(nullptr, timer);
    SetMesBoxSink(sink);
    Pump();
    EXPECT_EQ(g_hOther, GetActiveWindow());
    DestroyWindow(g_hOwner);
    DestroyWindow(g_hOther);
}

}  // namespace t_common_modal_hold_w32_test
