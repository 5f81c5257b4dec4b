// Small helpers for tests that write and read real files in the working folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/PlatformFile.h"

inline std::vector<uint8_t> ReadAllBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* fp = std::fopen(HostPath(path.c_str()).c_str(), "rb");
    if (!fp) return bytes;
    int c;
    while ((c = std::fgetc(fp)) != EOF) bytes.push_back((uint8_t)c);
    std::fclose(fp);
    return bytes;
}

// A data file's bytes: its version number (little-endian, as the files
// store it), then its content.
inline std::vector<uint8_t> Versioned(uint32_t version, const std::vector<uint8_t>& content = {})
{
    std::vector<uint8_t> bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back((uint8_t)(version >> shift));
    // Appended one by one: a range insert of an empty content draws a false
    // overread warning from the optimiser.
    for (uint8_t b : content) bytes.push_back(b);
    return bytes;
}

inline void WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* fp = std::fopen(HostPath(path.c_str()).c_str(), "wb");
    if (!fp) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
}

inline std::string ReadAllText(const std::string& path)
{
    std::vector<uint8_t> bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Little-endian byte builders for expected file images.
inline void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back((uint8_t)(v >> (8 * i)));
}
inline void PutString(std::vector<uint8_t>& out, const std::string& s)
{
    PutU32(out, (uint32_t)s.size() + 1);
    if (!s.empty()) {
        out.insert(out.end(), s.begin(), s.end());
        out.push_back(0);
    }
}
