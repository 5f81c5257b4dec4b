#include "common/Hook.h"

int g_bCtrlDown = 0;

namespace {

const int kHcNoRemove = 3;
const unsigned int kVkTab = 0x09;
const unsigned int kVkReturn = 0x0D;
const unsigned int kVkControl = 0x11;
const unsigned int kVkEscape = 0x1B;
const unsigned int kVkMenu = 0x12;
const unsigned int kKeyUpFlag = 0x80000000u;
const unsigned int kAltDownFlag = 0x20000000u;

void Repost(const cHook* binding, HOOK_POST post, cHookAction* action)
{
    if (!(binding->m_bCtrlFilter == 1 && g_bCtrlDown == 1)) action->ePost = post;
}

}  // namespace

cHook::~cHook() {}

int cHook::IsPassThroughKey(unsigned int key)
{
    return key == 0x20 || (key >= 0x25 && key <= 0x28) || key == 0x2E || (key >= 0x70 && key <= 0x77);
}

cHookAction DecideHookKey(const cHookEvent& ev)
{
    cHookAction action;
    if (ev.nCode < 0 || ev.nCode == kHcNoRemove) return action;
    // Ctrl is let go wherever it is let go: over a property sheet or another
    // unbound window too, or the bound dialogs' keys would stay held back
    // until Ctrl was pressed in one of them again.
    if (ev.nKey == kVkControl && (ev.nFlags & kKeyUpFlag)) g_bCtrlDown = 0;
    // A window that a wait holds takes no key, reposted ones included.
    if (ev.bHeld) return action;
    if (ev.bMenuOpen || ev.nKey == kVkMenu || (ev.nFlags & kAltDownFlag)) return action;
    const cHook* binding = ev.lpBinding;
    if (!binding || binding->m_bEatEscape == 1) {
        if (ev.bHasImeContext && !ev.bComposing && ev.nKey == kVkEscape) {
            action.bSwallow = 1;
            return action;
        }
    }
    if (!binding || !ev.bBoundWindow) return action;
    if (ev.nFlags & kKeyUpFlag) {
        Repost(binding, HOOKPOST_KEYUP, &action);
        return action;
    }
    const int composing = ev.bHasImeContext && ev.bComposing;
    if (ev.nKey == kVkReturn) {
        if (composing) return action;
    } else if (ev.nKey == kVkTab) {
        return action;
    } else if (ev.bHasImeContext && !ev.bComposing && cHook::IsPassThroughKey(ev.nKey)) {
        action.ePost = HOOKPOST_HOOKKEY;
        return action;
    } else if (ev.nKey == kVkControl) {
        g_bCtrlDown = 1;
    }
    Repost(binding, HOOKPOST_KEYDOWN, &action);
    return action;
}
