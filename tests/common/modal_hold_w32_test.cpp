// The hold a question, a box or a modal dialog keeps on the program's other
// windows while it waits: every enabled top-level window of the thread but
// the one left to the system's own dialog, and on release exactly those.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>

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

}  // namespace t_common_modal_hold_w32_test
