// The open and save dialogs, answered from a second thread as a user would:
// it types the names into the dialog's file-name box and presses OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Path.h"
#include "tests/TestFiles.h"
#include "tests/common/FileDialogTyping.h"

namespace t_common_FileDialog_w32_test {

// Makes a folder named dialog under the current directory holding two one-byte png files. It
// returns the folder's full path so the expected results can be built from it.
std::string FolderWithPictures()
{
    std::filesystem::create_directories("dialog");
    WriteAllBytes("dialog\\a.png", {'x'});
    WriteAllBytes("dialog\\b.png", {'x'});
    char full[MAX_PATH];
    GetFullPathNameA("dialog", MAX_PATH, full, nullptr);
    return full;
}

// Pairs of description and pattern, each ending in a null, with one more null closing the list.
const char kFilter[] = "PNG\0*.png\0\0";

TEST(FileDialogW32, OpenReturnsTheChosenFilesAsFullPaths)
{
    std::string folder = FolderWithPictures();
    struct Case {
        const char* names;
        std::vector<std::string> files;
    } cases[] = {
        {"\"a.png\" \"b.png\"", {folder + "\\a.png", folder + "\\b.png"}},
        {"b.png", {folder + "\\b.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        Typing typing;
        // The typing thread must start first, because the dialog call does not return until the
        // dialog is answered. The thread finds the dialog by the same title that is passed below.
        StartTyping(&typing, "open test", c.names);
        char buffer[2048];
        VECTOR_CLASS<STRING_CLASS> files;
        int result = OpenFileDialog(nullptr, buffer, sizeof(buffer), folder.c_str(), "open test", kFilter, "png", 1,
                                    &files);
        EndTyping(&typing);
        ASSERT_TRUE(typing.found);
        EXPECT_EQ(1, result);
        std::vector<std::string> got(files.begin(), files.end());
        // The names are sorted, so the check does not depend on the order in which the dialog
        // returns them.
        std::sort(got.begin(), got.end());
        EXPECT_TRUE(got == c.files) << (got.empty() ? std::string("none") : got[0]);
    }
}

TEST(FileDialogW32, CancelGivesZero)
{
    std::string folder = FolderWithPictures();
    Typing typing;
    StartTyping(&typing, "cancel test", "");
    char buffer[260];
    VECTOR_CLASS<STRING_CLASS> files;
    // An empty name list makes the thread press Cancel, so the result is 0 and no file is listed.
    EXPECT_EQ(0, OpenFileDialog(nullptr, buffer, sizeof(buffer), folder.c_str(), "cancel test", kFilter, "png", 0,
                                &files));
    EndTyping(&typing);
    EXPECT_TRUE(typing.found);
    EXPECT_TRUE(files.empty());
}

TEST(FileDialogW32, SaveAddsTheDefaultExtension)
{
    std::string folder = FolderWithPictures();
    Typing typing;
    StartTyping(&typing, "save test", "new");
    // The typed name replaces the buffer's old one, and "png" is added as the extension.
    char buffer[260] = "old";
    EXPECT_EQ(1, SaveFileDialog(nullptr, buffer, folder.c_str(), "save test", kFilter, "png", 0));
    EndTyping(&typing);
    EXPECT_TRUE(typing.found);
    EXPECT_EQ(folder + "\\new.png", buffer);
}

}  // namespace t_common_FileDialog_w32_test
