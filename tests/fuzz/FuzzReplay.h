// The replay of stored seeds and reproducers through the same entries the
// fuzzer drives, under the sanitizers of the build: each test program that
// holds a set of fuzz targets runs these two checks over its seed folders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/MainWindow.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz_replay {

namespace fs = std::filesystem;

// The seed folders of the targets, under folder of the sources (the one
// the test command names, else the one this program was built from).
inline fs::path CorpusRoot(const char* folder, const char* builtFrom)
{
    const char* source = std::getenv("Q2_SOURCE_DIR");
    if (source && *source) return fs::path(source) / folder / "corpus";
    return fs::path(builtFrom).parent_path() / "corpus";
}

inline std::vector<uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every target has a seed folder, and every seed folder a target.
inline void CheckSeedFolders(const fs::path& root)
{
    ASSERT_TRUE(fs::is_directory(root)) << root;
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    for (int i = 0; i < kFuzzTargetCount; ++i) {
        const std::string name = kFuzzTargets[i].name;
        EXPECT_EQ(1u, folders.erase(name)) << "no seeds for " << name;
        EXPECT_EQ(kFuzzTargets + i, FindFuzzTarget(name.c_str()));
    }
    for (const std::string& orphan : folders) ADD_FAILURE() << "seeds of no reader: " << orphan;
}

inline void ReplayEverySeed(const fs::path& root)
{
    for (int i = 0; i < kFuzzTargetCount; ++i) {
        const FuzzTarget& target = kFuzzTargets[i];
        std::vector<fs::path> seeds;
        if (fs::is_directory(root / target.name))
            for (const fs::directory_entry& entry : fs::directory_iterator(root / target.name))
                if (entry.is_regular_file()) seeds.push_back(entry.path());
        std::sort(seeds.begin(), seeds.end());
        EXPECT_FALSE(seeds.empty()) << target.name;
        for (const fs::path& seed : seeds) {
            SCOPED_TRACE(seed.string());
            const std::vector<uint8_t> bytes = FileBytes(seed);
            const int closes = g_nMainWindowCloseRequests;
            target.run(bytes.data(), bytes.size());
            EXPECT_EQ(closes, g_nMainWindowCloseRequests) << "a guarded access went out of range";
        }
    }
}

}  // namespace fuzz_replay
