// The folder a test program works in when the test command names one
// (Q2_TEST_WORK). Its contents are deleted at every run, so it must be a
// folder the tests made: one that holds anything else is refused.
#pragma once

#include <filesystem>
#include <string>

namespace testwork {

// The file that marks a folder as the tests' own. The test start-up writes
// it into a folder it made or found empty; the build writes it into the
// folders it makes for the test command (tests/CMakeLists.txt).
extern const char kMarkerName[];

// Makes the folder ready for a run: made when missing, emptied when it is
// the tests' own (marked), and marked. A folder that is not the tests' own
// and holds anything is refused and nothing in it is deleted. Returns why
// it was refused; empty when the folder is ready.
std::string PrepareNamedWorkFolder(const std::filesystem::path& work);

}  // namespace testwork
