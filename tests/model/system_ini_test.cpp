// "System.ini" as both programs read it: the defaults from the system
// record's key list, then the file, and the defaults again when the file is
// rejected.
#include <gtest/gtest.h>

#include <string>

#include "model/System.h"
#include "model/SystemIni.h"
#include "tests/TestFiles.h"

namespace t_model_system_ini_test {

// The key list of a new project, with an eighth key that maps to no field.
VECTOR_CLASS<cIni> NewProjectKeys()
{
    cSystem system;
    VECTOR_CLASS<cIni> keys = system.m_Ini;
    // Resizing to 8 puts the extra key at index 7 however many keys the new record holds, and the
    // "Extra=5" case shows that a key there changes none of the eight fields.
    keys.Resize(8);
    keys[7].SetInt("Extra", 9);
    return keys;
}

// Record order: Direct3DMode, WindowMode, Color, FrameRate, VSync, ShowFps, English, Midi_DirectMusic.
struct Fields {
    // One int per field, in the record order listed above, so a whole result is checked with a
    // single loop.
    int v[8];
};
// The eight fields after SetSystemIniDefaults with these keys, which every case that expects no
// change compares against.
const Fields kDefaults = {{1, 2, 0, 60, 2, 2, 0, 1}};

// f is taken by value, so calls nest: With(2, 1, With(3, 30)) first sets FrameRate to 30 and then
// sets Color to 1 on that copy.
Fields With(int index, int value, Fields f = kDefaults)
{
    f.v[index] = value;
    return f;
}

// The defaults go in before the read, and again when ReadSystemIni returns 0. This way a rejected
// file leaves nothing behind: in "no Exit line", WindowMode=1 is read but the fields end as
// kDefaults.
Fields ReadAsTheProgramsDo(const char* path, const VECTOR_CLASS<cIni>& keys, int* result)
{
    cSysIniData data;
    SetSystemIniDefaults(&data, &keys);
    *result = ReadSystemIni(path, &data, &keys);
    if (!*result) SetSystemIniDefaults(&data, &keys);
    // The brace order must match the record order of Fields, or the per-index checks compare the
    // wrong members.
    return Fields{{data.Direct3DMode, data.WindowMode, data.Color, data.FrameRate, data.VSync, data.ShowFps,
                   data.English, data.Midi_DirectMusic}};
}

// Builds count copies of line, such as the 9999 or 10000 lines of "x\n" that test the limit on key
// reads.
std::string Lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

TEST(SystemIni, FileCases)
{
    // The explicit length of 22 (8 + 1 + 8 + 5 bytes) keeps the embedded zero byte; the const
    // char* constructor would stop at it.
    const std::string zeroInKey("Color=1\n\0Color=3\nExit\n", 22);
    // what labels each failure message, text is the file's exact bytes, and result and fields are
    // what the read must give.
    struct Case {
        const char* what;
        std::string text;
        int result;
        Fields fields;
    } cases[] = {
        {"one key", "WindowMode=1\r\nExit\r\n", 1, With(1, 1)},
        {"no Exit line", "WindowMode=1\r\n", 0, kDefaults},
        {"Exit without line feed", "WindowMode=1\nExit", 0, kDefaults},
        {"last value at the end", "WindowMode=1", 0, kDefaults},
        {"empty file", "", 0, kDefaults},
        {"blanks in key, blank ends value", "Window Mode = 1\r\nExit\r\n", 1, With(1, 0)},
        {"VSync is the fifth int", "VSync=1\nExit\n", 1, With(4, 1)},
        {"key case matters", "windowmode=1\nExit\n", 1, kDefaults},
        {"two assignments on a line", "Color=1 FrameRate=30\nExit\n", 1, With(2, 1, With(3, 30))},
        {"tab between assignments", "English=1\tMidi_DirectMusic=0\nExit\n", 1, With(6, 1, With(7, 0))},
        {"comment after a slash", "FrameRate=30// sixty is too fast\nExit\n", 1, With(3, 30)},
        {"blank after =", "FrameRate= 30\nExit\n", 1, With(3, 0)},
        {"later line wins", "Color=1\nColor=3\nExit\n", 1, With(2, 3)},
        {"atoi value", "ShowFps=-3x\nExit\n", 1, With(5, -3)},
        {"zero byte in key position", zeroInKey, 1, With(2, 1)},
        {"nothing after Exit is read", "Exit\r\nColor=1\n", 1, kDefaults},
        {"key at position 7 maps to nothing", "Extra=5\nExit\n", 1, kDefaults},
        {"key too long for its buffer", std::string(3000, 'K') + "=1\nExit\n", 0, kDefaults},
        {"value too long for its buffer", "Color=" + std::string(3000, '1') + "\nExit\n", 0, kDefaults},
        {"10000 key reads end the file", Lines(10000, "x\n") + "Color=1\n", 1, kDefaults},
        {"9999 key reads then a value", Lines(9999, "x\n") + "Color=1\nExit\n", 1, With(2, 1)},
    };
    // One key list serves every case; the reads take it by const reference.
    VECTOR_CLASS<cIni> keys = NewProjectKeys();
    for (const Case& c : cases) {
        // Each case overwrites the same file, so no case sees the bytes of an earlier one.
        WriteAllBytes("System_test.ini", std::vector<uint8_t>(c.text.begin(), c.text.end()));
        // Starts at -1, a value no case expects, so the check below sees the value the read
        // stored.
        int result = -1;
        Fields fields = ReadAsTheProgramsDo("System_test.ini", keys, &result);
        EXPECT_EQ(c.result, result) << c.what;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(c.fields.v[i], fields.v[i]) << c.what << ", field " << i;
    }
    // A file that does not exist is rejected with 0, like a malformed one.
    int result = -1;
    ReadAsTheProgramsDo("missing_System.ini", keys, &result);
    EXPECT_EQ(0, result);
}

}  // namespace t_model_system_ini_test
