// The keyboard hook's rule, from what the hook saw to what it does.
#include <gtest/gtest.h>

#include "common/Hook.h"

namespace t_common_window_hook_test {

const unsigned int kUp = 0xC0000001u;  // key-up flags
const unsigned int kDown = 0x00000001u;

struct Case {
    const char* what;
    int bound;       // the active window has a binding (0 none, else the record's flags below)
    int eatEscape;
    int ctrlFilter;
    int boundWindow;
    int context;
    int composing;
    int ctrlDown;    // g_bCtrlDown before
    unsigned int key;
    unsigned int flags;
    int swallow;
    HOOK_POST post;
    int ctrlAfter;
};

TEST(HookRuleTest, Table)
{
    const Case cases[] = {
        // Escape: discarded for unbound windows and Escape-eating bindings unless composing
        {"esc unbound", 0, 0, 0, 0, 1, 0, 0, 0x1B, kDown, 1, HOOKPOST_NONE, 0},
        {"esc unbound up", 0, 0, 0, 0, 1, 0, 0, 0x1B, kUp, 1, HOOKPOST_NONE, 0},
        {"esc unbound composing", 0, 0, 0, 0, 1, 1, 0, 0x1B, kDown, 0, HOOKPOST_NONE, 0},
        {"esc unbound no context", 0, 0, 0, 0, 0, 0, 0, 0x1B, kDown, 0, HOOKPOST_NONE, 0},
        {"esc eaten by binding", 1, 1, 0, 1, 1, 0, 0, 0x1B, kDown, 1, HOOKPOST_NONE, 0},
        {"esc option 0 reposted", 1, 0, 0, 1, 1, 0, 0, 0x1B, kDown, 0, HOOKPOST_KEYDOWN, 0},
        // keys of a window other than the bound one pass untouched
        {"other window", 1, 0, 0, 0, 1, 0, 0, 'S', kDown, 0, HOOKPOST_NONE, 0},
        {"unbound", 0, 0, 0, 0, 1, 0, 0, 'S', kDown, 0, HOOKPOST_NONE, 0},
        // pass-through keys become WM_HOOKKEY, only with a context and no composition
        {"F5", 1, 0, 0, 1, 1, 0, 0, 0x74, kDown, 0, HOOKPOST_HOOKKEY, 0},
        {"F5 up", 1, 0, 0, 1, 1, 0, 0, 0x74, kUp, 0, HOOKPOST_KEYUP, 0},
        {"F9 is not one", 1, 0, 0, 1, 1, 0, 0, 0x78, kDown, 0, HOOKPOST_KEYDOWN, 0},
        {"space composing", 1, 0, 0, 1, 1, 1, 0, 0x20, kDown, 0, HOOKPOST_KEYDOWN, 0},
        {"arrow no context", 1, 0, 0, 1, 0, 0, 0, 0x25, kDown, 0, HOOKPOST_KEYDOWN, 0},
        // Return belongs to the input method while composing; Tab is never reposted
        {"return composing", 1, 0, 0, 1, 1, 1, 0, 0x0D, kDown, 0, HOOKPOST_NONE, 0},
        {"return", 1, 0, 0, 1, 1, 0, 0, 0x0D, kDown, 0, HOOKPOST_KEYDOWN, 0},
        {"return no context", 1, 0, 0, 1, 0, 0, 0, 0x0D, kDown, 0, HOOKPOST_KEYDOWN, 0},
        {"tab", 1, 0, 0, 1, 1, 0, 0, 0x09, kDown, 0, HOOKPOST_NONE, 0},
        {"tab up", 1, 0, 0, 1, 1, 0, 0, 0x09, kUp, 0, HOOKPOST_KEYUP, 0},
        // Ctrl state and the Ctrl filter
        {"ctrl down", 1, 0, 0, 1, 1, 0, 0, 0x11, kDown, 0, HOOKPOST_KEYDOWN, 1},
        {"ctrl down filtered", 1, 0, 1, 1, 1, 0, 0, 0x11, kDown, 0, HOOKPOST_NONE, 1},
        {"S with ctrl filtered", 1, 0, 1, 1, 1, 0, 1, 'S', kDown, 0, HOOKPOST_NONE, 1},
        {"S with ctrl unfiltered", 1, 0, 0, 1, 1, 0, 1, 'S', kDown, 0, HOOKPOST_KEYDOWN, 1},
        {"S up with ctrl filtered", 1, 0, 1, 1, 1, 0, 1, 'S', kUp, 0, HOOKPOST_NONE, 1},
        {"ctrl up filtered", 1, 0, 1, 1, 1, 0, 1, 0x11, kUp, 0, HOOKPOST_KEYUP, 0},
        // Ctrl let go over any other window (a property sheet) is let go
        {"ctrl up over another window", 1, 0, 1, 0, 1, 0, 1, 0x11, kUp, 0, HOOKPOST_NONE, 0},
        {"ctrl up over an unbound window", 0, 0, 0, 0, 1, 0, 1, 0x11, kUp, 0, HOOKPOST_NONE, 0},
        {"ctrl up over an unbound window without context", 0, 0, 0, 0, 0, 0, 1, 0x11, kUp, 0, HOOKPOST_NONE, 0},
        {"ctrl down over an unbound window", 0, 0, 0, 0, 1, 0, 0, 0x11, kDown, 0, HOOKPOST_NONE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cHook binding;
        binding.m_bEatEscape = c.eatEscape;
        binding.m_bCtrlFilter = c.ctrlFilter;
        cHookEvent ev;
        ev.nCode = 0;
        ev.nKey = c.key;
        ev.nFlags = c.flags;
        ev.lpBinding = c.bound ? &binding : nullptr;
        ev.bBoundWindow = c.boundWindow;
        ev.bHasImeContext = c.context;
        ev.bComposing = c.composing;
        g_bCtrlDown = c.ctrlDown;
        const cHookAction action = DecideHookKey(ev);
        EXPECT_EQ(c.swallow, action.bSwallow);
        EXPECT_EQ(c.post, action.ePost);
        EXPECT_EQ(c.ctrlAfter, g_bCtrlDown);
    }
    g_bCtrlDown = 0;
}

// A key of the active bound window, seen as `seen` says, that the hook
// neither swallows nor reposts; Ctrl is down as ctrlAfter says afterwards.
template <class Seen>
void ExpectLeftAlone(unsigned int key, unsigned int flags, int ctrlDown, int ctrlAfter, Seen seen)
{
    cHook binding;
    cHookEvent ev;
    ev.nKey = key;
    ev.nFlags = flags;
    ev.lpBinding = &binding;
    ev.bBoundWindow = 1;
    ev.bHasImeContext = 1;
    seen(ev);
    g_bCtrlDown = ctrlDown;
    const cHookAction action = DecideHookKey(ev);
    EXPECT_EQ(0, action.bSwallow);
    EXPECT_EQ(HOOKPOST_NONE, action.ePost);
    EXPECT_EQ(ctrlAfter, g_bCtrlDown);
    g_bCtrlDown = 0;
}

// A menu reads the keys in its own loop: a copy reposted to the window
// would be read by that loop a second time (and Alt with a mnemonic opens
// the menu that then reads the copy).
TEST(HookRuleTest, KeysOfAMenuAreLeftToIt)
{
    const unsigned int kAltDown = 0x20000001u;
    const struct {
        const char* what;
        int menuOpen;
        unsigned int key;
        unsigned int flags;
        int ctrlDown, ctrlAfter;
    } cases[] = {
        {"mnemonic in the open menu", 1, 'W', kDown, 0, 0},
        {"arrow in the open menu", 1, 0x28, kDown, 0, 0},
        {"return in the open menu", 1, 0x0D, kDown, 0, 0},
        {"escape in the open menu", 1, 0x1B, kDown, 0, 0},
        {"key up in the open menu", 1, 'W', kUp, 0, 0},
        {"ctrl released in the open menu", 1, 0x11, kUp, 1, 0},
        {"alt", 0, 0x12, kDown, 0, 0},
        {"alt up", 0, 0x12, kUp, 0, 0},
        {"alt with a mnemonic", 0, 'R', kAltDown, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLeftAlone(c.key, c.flags, c.ctrlDown, c.ctrlAfter, [&](cHookEvent& ev) { ev.bMenuOpen = c.menuOpen; });
    }
}

// A window that a wait holds takes no key: none is reposted to it, whatever
// it is; Ctrl let go there is still let go.
TEST(HookRuleTest, AHeldWindowGetsNoKey)
{
    const struct {
        const char* what;
        unsigned int key;
        unsigned int flags;
        int ctrlDown, ctrlAfter;
    } cases[] = {
        {"space", 0x20, kDown, 0, 0},
        {"F5", 0x74, kDown, 0, 0},
        {"a letter", 'S', kDown, 0, 0},
        {"return", 0x0D, kDown, 0, 0},
        {"a key up", 'S', kUp, 0, 0},
        {"ctrl", 0x11, kDown, 0, 0},
        {"ctrl let go", 0x11, kUp, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLeftAlone(c.key, c.flags, c.ctrlDown, c.ctrlAfter, [](cHookEvent& ev) { ev.bHeld = 1; });
    }
}

TEST(HookRuleTest, NegativeAndNoRemoveCodesPassUntouched)
{
    cHook binding;
    binding.m_bEatEscape = 1;
    for (int code : {-1, 3}) {
        cHookEvent ev;
        ev.nCode = code;
        ev.nKey = 0x1B;
        ev.lpBinding = &binding;
        ev.bBoundWindow = 1;
        ev.bHasImeContext = 1;
        const cHookAction action = DecideHookKey(ev);
        EXPECT_EQ(0, action.bSwallow) << code;
        EXPECT_EQ(HOOKPOST_NONE, action.ePost) << code;
    }
}

TEST(HookRuleTest, PassThroughKeys)
{
    int count = 0;
    for (unsigned int key = 0; key < 256; ++key) count += cHook::IsPassThroughKey(key);
    EXPECT_EQ(1 + 4 + 1 + 8, count);
    for (unsigned int key : {0x20u, 0x25u, 0x28u, 0x2Eu, 0x70u, 0x77u}) EXPECT_EQ(1, cHook::IsPassThroughKey(key));
    for (unsigned int key : {0x24u, 0x29u, 0x2Du, 0x6Fu, 0x78u, 0x0Du}) EXPECT_EQ(0, cHook::IsPassThroughKey(key));
}

}  // namespace t_common_window_hook_test
