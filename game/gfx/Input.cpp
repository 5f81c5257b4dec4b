#include "game/gfx/Input.h"

#include <cstdio>
#include <cstring>

#include "common/PlatformFile.h"
#include "game/gfx/FramePacing.h"

namespace {

// Virtual-key codes of the fixed mapping.
const int kVkLeft = 0x25;
const int kVkUp = 0x26;
const int kVkRight = 0x27;
const int kVkDown = 0x28;
// Buttons 0-7: Z X C V A S D F.
const int kButtonKeys[8] = {0x5A, 0x58, 0x43, 0x56, 0x41, 0x53, 0x44, 0x46};

const unsigned kAxisLow = 10000;
const unsigned kAxisHigh = 55534;

struct DirStep {
    unsigned short bit;
    int keyDelta;  // to m_nDirKey
};
// Entries 0-3 of a key configuration and the arrow keys, in this order.
const DirStep kDirSteps[4] = {{DIR_LEFT, -1}, {DIR_RIGHT, 1}, {DIR_UP, -3}, {DIR_DOWN, 3}};
const int kArrowKeys[4] = {kVkLeft, kVkRight, kVkUp, kVkDown};

void ClearDirection(INPUT_CLASS* in)
{
    in->m_nDirKey = 5;
    in->m_wDir = 0;
}

void AddDirection(INPUT_CLASS* in, int step)
{
    in->m_nDirKey += kDirSteps[step].keyDelta;
    in->m_wDir |= kDirSteps[step].bit;
}

// Auto-repeat of one axis: reported when the bits change, then when the
// count reaches the delay and every interval after it.
void RepeatAxis(INPUT_CLASS* in, unsigned short bits, unsigned short previous, int* count, unsigned* since)
{
    if ((in->m_wDir & bits) != (previous & bits)) {
        *count = 0;
        *since = in->m_nReadTime;
        return;
    }
    if (in->m_nRepeatFrameRate > 0) {
        // Two milliseconds of slack for the clock's and the sleeps' grain, so
        // that steady frames still count each.
        const uint64_t elapsed = (uint32_t)(in->m_nReadTime - *since) + 2u;
        const uint64_t frames = elapsed * (uint64_t)in->m_nRepeatFrameRate / 1000;
        if ((uint64_t)(unsigned)*count >= frames) {
            in->m_wDir &= ~bits;
            return;
        }
    }
    ++*count;
    unsigned n = (unsigned)*count;
    if (!(n >= (unsigned)in->m_nRepeatDelay && n % (unsigned)in->m_nRepeatInterval == 0)) in->m_wDir &= ~bits;
}

}  // namespace

bool INPUT_CLASS::KeyHeld(int vk) { return m_lpSource->TakeHeldOrPressed(vk); }

bool INPUT_CLASS::PollJoystick(int id, int retry, JOY_STATE* state)
{
    // A missing joystick would otherwise cost a system call every frame.
    if (!m_bJoyOK && m_nJoyRetry > 0) {
        --m_nJoyRetry;
        return false;
    }
    if (m_lpSource->PollJoystick(id, state)) {
        m_bJoyOK = 1;
        return true;
    }
    m_bJoyOK = 0;
    m_nJoyRetry = retry * 2;
    return false;
}

bool INPUT_CLASS::CheckJoyAxis(const JOY_STATE* info, short code)
{
    switch ((unsigned short)code) {
    case JOY_AXIS_LEFT: return info->dwXpos <= kAxisLow;
    case JOY_AXIS_RIGHT: return info->dwXpos > kAxisHigh;
    case JOY_AXIS_UP: return info->dwYpos <= kAxisLow;
    case JOY_AXIS_DOWN: return info->dwYpos > kAxisHigh;
    default: return false;
    }
}

// The clock is read once the devices are: a read the machine stalled in the
// middle of finds the keys as they are after the stall, and dated before it
// the repeat's count would catch up on time nobody saw the key held, so that
// one tap moved several steps.
void INPUT_CLASS::StampRead() { m_nReadTime = FrameClock().Now(); }

int INPUT_CLASS::Read(int joystick, int mode, int retry)
{
    if (ConfigInUse()) return 0;
    JOY_STATE joy;
    bool joyRead = PollJoystick(joystick, retry, &joy) && (mode & 1);
    if (joyRead) {
        ClearDirection(this);
        if (joy.dwXpos <= kAxisLow)
            AddDirection(this, 0);
        else if (joy.dwXpos > kAxisHigh)
            AddDirection(this, 1);
        if (joy.dwYpos <= kAxisLow)
            AddDirection(this, 2);
        else if (joy.dwYpos > kAxisHigh)
            AddDirection(this, 3);
        m_wButton = 0;
        for (int i = 0; i < 8; ++i)
            if (joy.dwButtons & m_wJoyButtonMask[i]) m_wButton |= (unsigned short)(1 << i);
    }
    if (mode & 2) {
        // A joystick direction or button hides the keyboard's in this frame.
        if (!joyRead || !m_wDir) {
            ClearDirection(this);
            for (int step = 0; step < 4; ++step)
                if (KeyHeld(kArrowKeys[step])) AddDirection(this, step);
        }
        if (!joyRead || !m_wButton) {
            m_wButton = 0;
            for (int i = 0; i < 8; ++i)
                if (KeyHeld(kButtonKeys[i])) m_wButton |= (unsigned short)(1 << i);
        }
    }
    StampRead();
    return 1;
}

int INPUT_CLASS::ReadMapped(int retry)
{
    if (!ConfigInUse()) return 0;
    const KEY_CONFIG& config = *m_lpKeyConfig;
    int joysticks = config.nJoysticks;
    if (joysticks < 0) joysticks = 0;
    if (joysticks > KEY_CONFIG_MAX_JOYSTICKS) joysticks = KEY_CONFIG_MAX_JOYSTICKS;
    JOY_STATE joy[KEY_CONFIG_MAX_JOYSTICKS];
    bool polled[KEY_CONFIG_MAX_JOYSTICKS] = {};
    for (int id = 0; id < joysticks; ++id) polled[id] = PollJoystick(id, retry, &joy[id]);

    ClearDirection(this);
    m_wButton = 0;
    int entries = config.nEntries < KEY_CONFIG_ENTRIES ? config.nEntries : KEY_CONFIG_ENTRIES;
    for (int e = 0; e < entries; ++e) {
        const KEY_ENTRY& entry = config.Entries[e];
        bool held = false;
        if (entry.nDevice == KEY_DEVICE_KEYBOARD) {
            held = KeyHeld(entry.wCode);
        } else if (entry.nDevice >= 0 && entry.nDevice < joysticks && polled[entry.nDevice]) {
            const JOY_STATE& j = joy[entry.nDevice];
            // A direction entry also answers to the button whose mask equals
            // its code (256 is button 9).
            held = (j.dwButtons & entry.wCode) != 0 || (e < 4 && CheckJoyAxis(&j, (short)entry.wCode));
        }
        if (!held) continue;
        if (e < 4)
            AddDirection(this, e);
        else
            m_wButton |= (unsigned short)(1 << (e - 4));
    }
    StampRead();
    return 1;
}

void INPUT_CLASS::SetRepeat(int delay, int interval)
{
    m_nRepeatDelay = delay;
    m_nRepeatInterval = interval < 1 ? 1 : interval;
}

void INPUT_CLASS::Repeat()
{
    unsigned short previous = m_wDirHistory & 0xF;
    m_wDirHistory = (unsigned short)((m_wDirHistory << 4) | (m_wDir & 0xF));
    RepeatAxis(this, DIR_LEFT | DIR_RIGHT, previous, &m_nRepeatCountH, &m_nHeldSinceH);
    RepeatAxis(this, DIR_UP | DIR_DOWN, previous, &m_nRepeatCountV, &m_nHeldSinceV);
}

void INPUT_CLASS::Trigger(int mask)
{
    if (mask == 0) mask = 0xFF;
    unsigned short held = m_wButton;
    for (int i = 0; i < 8; ++i) {
        unsigned short bit = (unsigned short)(1 << i);
        if (!(mask & bit)) continue;
        if (m_bTriggerLock && (m_wButton & bit)) m_wButton &= (unsigned short)~bit;
        if ((m_wButton & bit) && !m_bTriggerLock) {
            m_bTriggerLock = 1;
            return;
        }
    }
    // Until every button of the mask is let go, none of them reads as held.
    if (held & mask)
        m_wButton &= (unsigned short)~mask;
    else
        m_bTriggerLock = 0;
}

void INPUT_CLASS::InitButtonMasks()
{
    for (int i = 0; i < 8; ++i) m_wJoyButtonMask[i] = (unsigned short)(1 << i);
    // Keys pressed before the input starts are no taps of the game's.
    ForgetKeyPresses();
}

int LoadKeyConfig(const char* path, KEY_CONFIG* config)
{
    FILE* fp = std::fopen(HostPath(path).c_str(), "rb");
    if (!fp) return 0;
    KEY_CONFIG read;
    size_t got = std::fread(&read, 1, sizeof(read), fp);
    std::fclose(fp);
    if (got != sizeof(read)) return 0;
    // The reads index the entries by this count and poll this many joysticks
    // every frame: a file they cannot trust gives way to the defaults. An
    // entry naming a joystick that is not polled, or a file mapping fewer
    // than the four directions, costs only what it leaves out.
    if (read.nEntries < 0 || read.nEntries > KEY_CONFIG_ENTRIES) return 0;
    if (read.nJoysticks < 0 || read.nJoysticks > KEY_CONFIG_MAX_JOYSTICKS) return 0;
    *config = read;
    return 1;
}

void DefaultKeyConfig(KEY_CONFIG* config)
{
    std::memset(config, 0, sizeof(*config));
    for (int step = 0; step < 4; ++step) config->Entries[step] = {KEY_DEVICE_KEYBOARD, (uint16_t)kArrowKeys[step], 0};
    for (int i = 0; i < 8; ++i) config->Entries[4 + i] = {KEY_DEVICE_KEYBOARD, (uint16_t)kButtonKeys[i], 0};
    config->nEntries = KEY_CONFIG_ENTRIES;
    config->nJoysticks = 1;
    config->bUse = 0;
}
