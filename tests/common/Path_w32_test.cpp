// Relative and absolute paths against the real current folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "common/Path.h"

// MakeRelativePath turns a path under the current folder into one starting with ".\\", and
// MakeAbsolutePath reverses it. Either one returns 1 and leaves the path alone when it is already
// in the requested form.
TEST(PathW32, RelativeAndAbsolutePathsRoundTrip)
{
    char current[MAX_PATH];
    ASSERT_NE(0u, GetCurrentDirectoryA(MAX_PATH, current));
    std::string full = std::string(current) + "\\image\\表\\a.png";

    char path[MAX_PATH];
    std::strcpy(path, full.c_str());
    EXPECT_EQ(1, MakeRelativePath(path));
    EXPECT_STREQ(".\\image\\表\\a.png", path);
    EXPECT_EQ(1, MakeRelativePath(path)) << "a relative path is left alone";
    EXPECT_STREQ(".\\image\\表\\a.png", path);

    EXPECT_EQ(1, MakeAbsolutePath(path));
    EXPECT_EQ(full, path);
    EXPECT_EQ(1, MakeAbsolutePath(path)) << "an absolute path is left alone";
    EXPECT_EQ(full, path);

    // No relative path leads to another drive.
    const char* other = current[0] == 'C' || current[0] == 'c' ? "Z:\\x\\a.png" : "C:\\x\\a.png";
    std::strcpy(path, other);
    EXPECT_EQ(0, MakeRelativePath(path));
    EXPECT_STREQ(other, path);

    STRING_CLASS s(full.c_str());
    EXPECT_EQ(1, MakeRelativePathStr(&s));
    EXPECT_EQ(".\\image\\表\\a.png", std::string(s));
}
