/*
 * Reads "System.ini" into a cSysIniData record. Each key is matched by name against the cIni list,
 * and the position of the matching list entry picks the field through FieldAt.
 * SetSystemIniDefaults first fills every field from the list's own values, so ReadSystemIni then
 * overwrites only the fields the file names. Parsing goes one character at a time: ReadKey
 * collects a key up to '=' or the end of the line, and ReadValue collects the value up to a blank,
 * a slash, a line end or a zero byte.
 */
#include "model/SystemIni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/PlatformFile.h"

namespace {

// A key or value of 2047 characters or more makes the whole read fail, because one byte is kept
// for the terminator.
const int INI_BUFFER_SIZE = 2048;
// Bounds the loop. After 10000 key reads it stops and returns 1 even when no "Exit" line was seen.
const int INI_MAX_KEYS = 10000;
const int INI_FIELD_COUNT = 7;

// The record's field for each cIni position; FrameRate and VSync are
// swapped between the two.
int* FieldAt(cSysIniData* data, int position)
{
    switch (position) {
    case 0: return &data->WindowMode;
    case 1: return &data->Color;
    case 2: return &data->VSync;
    case 3: return &data->FrameRate;
    case 4: return &data->ShowFps;
    case 5: return &data->English;
    default: return &data->Midi_DirectMusic;
    }
}

enum KEY_END { KEY_VALUE, KEY_NEXT, KEY_DONE, KEY_FAIL };

// Spaces, tabs and CRs are dropped anywhere in a key, so "Frame Rate" matches "FrameRate" and
// "Exit\r\n" still ends the read. A line with no '=' is skipped unless its key is "Exit".
KEY_END ReadKey(FILE* fp, char* key)
{
    int length = 0;
    key[0] = '\0';
    for (;;) {
        int c = std::fgetc(fp);
        if (c == EOF) return KEY_FAIL;
        if (c == '=') return KEY_VALUE;
        if (c == '\0') return KEY_DONE;
        if (c == '\n') return std::strcmp(key, "Exit") == 0 ? KEY_DONE : KEY_NEXT;
        if (c == '\r' || c == ' ' || c == '\t') continue;
        if (length + 1 >= INI_BUFFER_SIZE) return KEY_FAIL;
        key[length++] = (char)c;
        key[length] = '\0';
    }
}

// The end of the file also ends the value; the next key read then fails.
bool ReadValue(FILE* fp, char* value)
{
    int length = 0;
    value[0] = '\0';
    for (;;) {
        int c = std::fgetc(fp);
        // A slash ends the value, so for "60//x" the value is "60". The rest, "/x", is then read
        // as a key that meets the line end and is skipped.
        if (c == EOF || c == ' ' || c == '\t' || c == '/' || c == '\n' || c == '\0') return true;
        if (length + 1 >= INI_BUFFER_SIZE) return false;
        value[length++] = (char)c;
        value[length] = '\0';
    }
}

// Only the first list entry with an equal key is used. An unknown key is ignored. Entries at
// position 7 or above match but store nothing. atoi turns a non-numeric value into 0.
void Store(cSysIniData* out, const VECTOR_CLASS<cIni>* list, const char* key, const char* value)
{
    for (int i = 0; i < list->Count(); ++i) {
        if (std::strcmp((*list)[(size_t)i].m_Key.c_str(), key) != 0) continue;
        if (i < INI_FIELD_COUNT) *FieldAt(out, i) = std::atoi(value);
        return;
    }
}

}  // namespace

void SetSystemIniDefaults(cSysIniData* out, const VECTOR_CLASS<cIni>* list)
{
    out->Direct3DMode = 1;
    // Reads positions 0 to 6 with At, so the list must hold at least seven entries.
    for (int i = 0; i < INI_FIELD_COUNT; ++i) *FieldAt(out, i) = list->At(i).m_nValue;
}

int ReadSystemIni(const char* path, cSysIniData* out, const VECTOR_CLASS<cIni>* list)
{
    FILE* fp = std::fopen(HostPath(path).c_str(), "rb");
    if (!fp) return 0;
    char key[INI_BUFFER_SIZE];
    char value[INI_BUFFER_SIZE];
    int result = 1;
    for (int n = 0; n < INI_MAX_KEYS; ++n) {
        KEY_END end = ReadKey(fp, key);
        if (end == KEY_NEXT) continue;
        if (end != KEY_VALUE) {
            // A zero byte or "Exit" counts as success; EOF or an overlong key counts as failure.
            result = end == KEY_DONE ? 1 : 0;
            break;
        }
        if (!ReadValue(fp, value)) {
            result = 0;
            break;
        }
        Store(out, list, key, value);
    }
    std::fclose(fp);
    return result;
}
