// Helpers for the game layer's tests under Windows: a plain top-level
// window, the trace switched on for one test, and wave files built in place.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/Report.h"
#include "tests/TestFiles.h"

namespace gametest {

// A top-level window of the system's static class, hidden unless asked.
inline HWND PlainWindow(bool visible, int w = 200, int h = 100)
{
    return CreateWindowExA(0, "STATIC", "q2 game test", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 10, 10, w,
                           h, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

inline void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The trace file for one test, switched off again afterwards.
class TraceOn {
public:
    explicit TraceOn(const char* name) : m_name(name)
    {
        DeleteFileA(name);
        ECInit(1, name);
        g_bECFileCreated = 0;
    }
    ~TraceOn() { ECInit(0, "EC_Test.txt"); }
    std::string Text() const { return ReadAllText(m_name); }

private:
    std::string m_name;
};

inline void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
inline void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}

// A RIFF wave file: a format chunk of fmtSize bytes (the PCM fields first,
// zero-padded) and a data chunk that declares dataSize bytes and holds
// `samples`.
struct WaveShape {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 8;
    uint32_t fmtSize = 16;
    std::vector<uint8_t> samples = std::vector<uint8_t>(441, 0x80);
    int64_t dataSize = -1;  // -1: the samples' size
    const char* form = "WAVE";
};

inline std::vector<uint8_t> WaveBytes(const WaveShape& w)
{
    std::vector<uint8_t> fmt;
    PutU16(fmt, w.formatTag);
    PutU16(fmt, w.channels);
    PutU32(fmt, w.rate);
    uint16_t align = (uint16_t)(w.channels * (w.bits / 8));
    PutU32(fmt, w.rate * align);
    PutU16(fmt, align);
    PutU16(fmt, w.bits);
    fmt.resize(w.fmtSize, 0);
    std::vector<uint8_t> body;
    PutTag(body, w.form);
    PutTag(body, "fmt ");
    PutU32(body, w.fmtSize);
    body.insert(body.end(), fmt.begin(), fmt.end());
    if (w.fmtSize & 1) body.push_back(0);
    PutTag(body, "data");
    PutU32(body, (uint32_t)(w.dataSize < 0 ? (int64_t)w.samples.size() : w.dataSize));
    body.insert(body.end(), w.samples.begin(), w.samples.end());
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    PutU32(file, (uint32_t)body.size());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline void WriteWave(const char* path, const WaveShape& w) { WriteAllBytes(path, WaveBytes(w)); }

}  // namespace gametest
