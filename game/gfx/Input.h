// The game's input: eight logical buttons and four directions, read once a
// frame from the keyboard and a joystick, with auto-repeat for cursor moves
// and one-shot buttons, and the key configuration file that can remap them.
#pragma once

#include <cstdint>

// Joystick axis codes of a key entry, on the 0..65535 axis range.
const int JOY_AXIS_LEFT = 256;    // x <= 10000
const int JOY_AXIS_RIGHT = 512;   // x > 55534
const int JOY_AXIS_UP = 1024;     // y <= 10000
const int JOY_AXIS_DOWN = 2048;   // y > 55534

// Direction bits of INPUT_CLASS::m_wDir.
const unsigned short DIR_LEFT = 1;
const unsigned short DIR_RIGHT = 2;
const unsigned short DIR_UP = 4;
const unsigned short DIR_DOWN = 8;

// The device of a key entry that means the keyboard; any other is a joystick id.
const int KEY_DEVICE_KEYBOARD = 8;
const int KEY_CONFIG_ENTRIES = 12;
const int KEY_CONFIG_MAX_JOYSTICKS = 16;

// One mapping of "user_data\KeyConfig.dat": for the keyboard a virtual-key
// code, for a joystick an axis code or a button mask.
struct KEY_ENTRY {
    int32_t nDevice;
    uint16_t wCode;
    uint16_t wUnused;
};

// The key configuration as stored, 108 bytes little-endian: entries 0-3 the
// directions left, right, up, down, entries 4 and up buttons 0 and up.
struct KEY_CONFIG {
    KEY_ENTRY Entries[KEY_CONFIG_ENTRIES];
    int32_t nEntries;    // entries in use
    int32_t nJoysticks;  // joysticks polled, ids 0 .. n - 1
    int32_t bUse;        // nonzero: read through this configuration
};
static_assert(sizeof(KEY_ENTRY) == 8, "stored layout");
static_assert(sizeof(KEY_CONFIG) == 108, "stored layout");

// What one joystick poll reports (the fields of the system's JOYINFOEX that
// the input reads).
struct JOY_STATE {
    unsigned dwXpos = 0;
    unsigned dwYpos = 0;
    unsigned dwButtons = 0;
};

// Where key states and joystick polls come from: the system in the game, a
// script in tests.
class INPUT_SOURCE {
public:
    virtual ~INPUT_SOURCE() {}
    // The high bit of GetAsyncKeyState.
    virtual bool KeyDown(int vk) = 0;
    // joyGetPosEx of x, y and the buttons; false when it fails.
    virtual bool PollJoystick(int id, JOY_STATE* state) = 0;
    // True once for a key pressed since the last time it was asked about:
    // a tap shorter than a frame is still seen by one read.
    virtual bool TakePress(int) { return false; }
    // Down now, or pressed since last asked; the press is taken either way,
    // so that a press seen held now is not seen again once it is let go.
    virtual bool TakeHeldOrPressed(int vk)
    {
        const bool pressed = TakePress(vk);
        return KeyDown(vk) || pressed;
    }
};
INPUT_SOURCE* SystemInputSource();

// Forgets the presses kept for the keys while the game did not read them
// (while another program had the keyboard).
void ForgetKeyPresses();

class INPUT_CLASS {
public:
    unsigned short m_wDir = 0;         // directions held: DIR_*
    unsigned short m_wButton = 0;      // logical buttons held, bit i for button i
    unsigned short m_wDirHistory = 0;  // raw direction bits, 4 a frame, the newest lowest
    int m_nDirKey = 5;                 // 1..9 as on a numeric keypad, 5 none
    int m_nRepeatCountH = 0;           // frames the horizontal bits stayed as they are
    int m_nRepeatCountV = 0;
    int m_nRepeatDelay = 0;            // frames before the first repeat
    int m_nRepeatInterval = 1;         // frames between repeats
    // The frame rate the repeat's frames are counted at; 0 counts every read.
    int m_nRepeatFrameRate = 0;
    unsigned m_nReadTime = 0;          // the frame clock at the last read
    unsigned m_nHeldSinceH = 0;        // when the horizontal bits last changed
    unsigned m_nHeldSinceV = 0;
    int m_bTriggerLock = 0;
    unsigned short m_wJoyButtonMask[8] = {};
    int m_bJoyOK = 0;                  // the last poll succeeded
    int m_nJoyRetry = 0;               // frames before a failed joystick is polled again
    const KEY_CONFIG* m_lpKeyConfig = nullptr;   // the configuration read at start-up
    INPUT_SOURCE* m_lpSource = SystemInputSource();

    // The fixed mapping: arrow keys, Z X C V A S D F and one joystick. mode
    // 1: the joystick, 2: the keyboard. 0 (nothing read) while the key
    // configuration is in use.
    int Read(int joystick, int mode, int retry);
    // The configured mapping; 0 (nothing read) while it is not in use.
    int ReadMapped(int retry);
    static bool CheckJoyAxis(const JOY_STATE* info, short code);
    void SetRepeat(int delay, int interval);
    // A held direction then counts no more frames than have passed at this
    // rate: frames run back to back after a hitch do not bring the repeat on
    // early.
    void SetRepeatFrameRate(int fps) { m_nRepeatFrameRate = fps; }
    void Repeat();
    // mask 0: all eight buttons.
    void Trigger(int mask);
    void InitButtonMasks();

private:
    bool PollJoystick(int id, int retry, JOY_STATE* state);
    bool ConfigInUse() const { return m_lpKeyConfig && m_lpKeyConfig->bUse; }
    bool KeyHeld(int vk);
    void StampRead();
};

// 0 when the file cannot be read whole or holds an entry count or joystick
// count the reads cannot use; config is then left as it was. Entries the
// reads cannot serve are kept and skipped there.
int LoadKeyConfig(const char* path, KEY_CONFIG* config);
void DefaultKeyConfig(KEY_CONFIG* config);
