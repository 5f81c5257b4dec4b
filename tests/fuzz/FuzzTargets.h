// One entry per file reader: it takes the bytes of a file, stores them under
// a fixed name in the current folder and reads them the way the programs
// read that kind of file. The same entries run under libFuzzer
// (scripts/fuzz.sh) and, seed by seed, in the test command's replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct FuzzTarget {
    const char* name;  // also the folder of its seeds under tests/fuzz/corpus
    void (*run)(const uint8_t* data, size_t size);
};

extern const FuzzTarget kFuzzTargets[];
extern const int kFuzzTargetCount;

// Null when no target has that name.
inline const FuzzTarget* FindFuzzTarget(const char* name)
{
    for (int i = 0; i < kFuzzTargetCount; ++i)
        if (std::strcmp(kFuzzTargets[i].name, name) == 0) return &kFuzzTargets[i];
    return nullptr;
}
