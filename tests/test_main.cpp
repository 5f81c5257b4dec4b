// Every test program starts as both programs do: the trace switched off, a
// fresh report file, and the current data version set before any file.
// It works in a fresh folder of its own, so that whatever its tests write
// lands there and never beside the sources, wherever it was started from.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "TestWork.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "common/Serial.h"

namespace fs = std::filesystem;

const char testwork::kMarkerName[] = "q2-test-work.mark";

std::string testwork::PrepareNamedWorkFolder(const fs::path& work)
{
    std::error_code error;
    fs::create_directories(work, error);
    if (!fs::is_directory(work, error)) return "it is not a folder and cannot be made one";
    const fs::path marker = work / kMarkerName;
    if (!fs::exists(marker, error)) {
        // A typing slip such as "." must not cost a checkout.
        if (!fs::is_empty(work, error) || error)
            return std::string("it holds files the tests did not make (it has no ") + kMarkerName + ")";
    }
    // Emptied rather than removed: it may be the folder the program
    // started in, which Windows does not let a process remove.
    for (const fs::directory_entry& entry : fs::directory_iterator(work))
        if (entry.path().filename() != kMarkerName) fs::remove_all(entry.path());
    std::ofstream(marker) << "The tests' own folder: emptied at every run of the test program.\n";
    if (!fs::exists(marker, error)) return "it cannot be marked as the tests' own";
    return "";
}

namespace {

// The folder named by Q2_TEST_WORK (the test command names one per program
// under the build tree, where it keeps the screenshots tests take), emptied
// first, or the program ends when it is not the tests' own; without it a new
// folder under the system's temporary folder.
fs::path EnterFreshWorkFolder(const char* program)
{
    fs::path work;
    if (const char* named = std::getenv("Q2_TEST_WORK"); named && *named) {
        work = named;
        const std::string refused = testwork::PrepareNamedWorkFolder(work);
        if (!refused.empty()) {
            std::fprintf(stderr, "refusing to work in %s (Q2_TEST_WORK): %s\n", work.string().c_str(),
                         refused.c_str());
            std::exit(2);
        }
    } else {
        const std::string stem = "q2test-" + fs::path(program).stem().string() + "-";
        const fs::path temp = fs::temp_directory_path();
        for (int n = 1;; ++n) {
            work = temp / (stem + std::to_string(n));
            std::error_code made;
            if (fs::create_directory(work, made)) break;
            if (made) throw fs::filesystem_error("cannot make a work folder", work, made);
        }
    }
    fs::current_path(work);
    return work;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const fs::path work = EnterFreshWorkFolder(argc > 0 ? argv[0] : "tests");
    std::fprintf(stderr, "working in %s\n", work.string().c_str());
    // A copy of this program started by a test works in a folder of its own
    // and must not empty this one.
#ifdef _WIN32
    _putenv("Q2_TEST_WORK=");
#else
    unsetenv("Q2_TEST_WORK");
#endif
    // Boxes are recorded, not shown, unless a test asks for a real one.
    SetMesBoxSink([](const MesBoxRecord&) { return 1; });
    ECInit(0, "EC_Test.txt");
    InitReportFile("Report_Test.txt");
    g_nDataVersion = DATA_VERSION;
    g_bFixUpOnRead = 0;
    g_bNewerFile = 0;
    return RUN_ALL_TESTS();
}
