// "System.ini": the hand-edited display and MIDI settings of a project. The
// keys and their defaults are the seven cIni entries of the system record.
#pragma once

#include "model/Ini.h"

struct cSysIniData {
    int Direct3DMode;       // 1 from the defaults; no key sets it
    int WindowMode;         // cIni entry 0
    int Color;              // cIni entry 1
    int FrameRate;          // cIni entry 3
    int VSync;              // cIni entry 2
    int ShowFps;            // cIni entry 4
    int English;            // cIni entry 5
    int Midi_DirectMusic;   // cIni entry 6
};

void SetSystemIniDefaults(cSysIniData* out, const VECTOR_CLASS<cIni>* list);
// 1 when the file was read to its "Exit" line (or a zero byte); 0 when it
// cannot be opened, ends without one, or holds a key or value too long for
// its buffer. Fields whose key is found are overwritten.
int ReadSystemIni(const char* path, cSysIniData* out, const VECTOR_CLASS<cIni>* list);
