// The folder Q2_TEST_WORK names is emptied at every run: only a folder the
// tests made is, and any other that holds something is left as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "TestWork.h"

namespace t_common_test_work_test {

namespace fs = std::filesystem;

// Makes any missing parent folders first, then writes a short text that the temporary stream
// flushes and closes at the end of the statement.
void Write(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "kept";
}

// Every file and folder under the folder, as relative generic paths.
std::set<std::string> Contents(const fs::path& folder)
{
    std::set<std::string> found;
    // The set keeps names sorted and once each; a folder shows without a trailing slash, so
    // "common/" in a case's before list appears as "common" after.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        found.insert(fs::relative(entry.path(), folder).generic_string());
    return found;
}

TEST(TestWorkFolder, OnlyTheTestsOwnFolderIsEmptied)
{
    const std::string marker = testwork::kMarkerName;
    const struct {
        const char* what;
        // The name "-" stands for no folder at all, so nothing is created before the call.
        std::set<std::string> before;  // a name ending in / is a folder
        bool ready;
        std::set<std::string> after;
    } cases[] = {
        {"a missing folder is made", {"-"}, true, {marker}},
        {"an empty folder, as the build makes it", {}, true, {marker}},
        {"the tests' own folder is emptied", {marker, "Report_Test.txt", "shots/", "shots/a.bmp"}, true, {marker}},
        {"a source checkout", {"CMakeLists.txt", "common/", "common/Path.cpp"}, false,
         {"CMakeLists.txt", "common", "common/Path.cpp"}},
        {"the folder of halves, with folders the build made", {"0/", "1/"}, false, {"0", "1"}},
        {"a marker inside another folder is not the folder's", {"sub/", "sub/" + marker}, false,
         {"sub", "sub/" + marker}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own numbered folder, test_work/0, test_work/1 and so on, so no case
        // sees another's files.
        const fs::path folder = fs::absolute(fs::path("test_work") / std::to_string(n++));
        if (!c.before.count("-")) fs::create_directories(folder);
        for (const std::string& name : c.before) {
            if (name == "-") continue;
            if (name.back() == '/')
                fs::create_directories(folder / name);
            else
                Write(folder / name);
        }
        // An empty result means the folder is ready; any other text is the reason for refusing,
        // printed when the check fails.
        const std::string refused = testwork::PrepareNamedWorkFolder(folder);
        EXPECT_EQ(c.ready, refused.empty()) << refused;
        // A ready folder holds only the marker; a refused one keeps exactly what it held.
        EXPECT_EQ(c.after, Contents(folder));
    }
}

TEST(TestWorkFolder, AFileIsNotAFolderToWorkIn)
{
    // A regular file sits at the path, so the call must refuse and leave the file in place.
    Write(fs::absolute("test_work_file.txt"));
    EXPECT_NE("", testwork::PrepareNamedWorkFolder(fs::absolute("test_work_file.txt")));
    EXPECT_TRUE(fs::is_regular_file("test_work_file.txt"));
}

}  // namespace t_common_test_work_test
