// Path operations on Shift-JIS paths, the folder listing and the file lists
// of the open dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Path.h"
#include "tests/TestFiles.h"

namespace t_common_Path_test {

// Copies the path into a 260-byte buffer, runs the in-place operation on it and returns what is
// left as a std::string, so each case must fit in 260 bytes with its terminating zero.
std::string Apply(void (*op)(char*), const char* path)
{
    char buffer[260];
    std::strcpy(buffer, path);
    op(buffer);
    return buffer;
}

// Copies each element into a std::vector<std::string> so that a whole result list can be compared
// with an expected list by ==.
std::vector<std::string> Strings(const VECTOR_CLASS<STRING_CLASS>& v) { return std::vector<std::string>(v.begin(), v.end()); }

TEST(Path, StripPathAndFileNameSplitOnlyAtRealSeparators)
{
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"bgm\\Free.ogg", "Free.ogg", "bgm\\"},
        {"a.png", "a.png", ""},
        {"data\\表\\能.png", "能.png", "data\\表\\"},   // 表 and 能 end in 0x5C
        {"表.png", "表.png", ""},
        {"image\\ソ", "ソ", "image\\"},
        {"a\\b\\", "b\\", "a\\b\\"},                    // a trailing separator is not split at
        {"\\", "\\", "\\"},
        {"", "", ""},
    };
    // From these cases, StripPath keeps what follows the last separator and StripFileName keeps
    // everything up to and including it. A trailing separator keeps its last folder in the name
    // ("a\\b\\" gives "b\\"), and a lone "\\" or an empty path comes back whole from both.
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, Apply(StripPath, c.path)) << c.path;
        EXPECT_EQ(c.folder, Apply(StripFileName, c.path)) << c.path;
    }
}

TEST(Path, Extensions)
{
    struct Case {
        const char* path;
        const char* newExtension;  // null: cut at the dot
        int changed;
        const char* changedPath;
        const char* extension;     // null: none
        const char* removed;
    } cases[] = {
        {"image\\a.b\\c", "png", 1, "image\\a.png", "b\\c", "image\\a"},
        {"Free.ogg", "mid", 1, "Free.mid", "ogg", "Free"},
        {"Free.ogg", nullptr, 1, "Free", "ogg", "Free"},
        {"Free", "mid", 0, "Free", nullptr, "Free"},
        {"a.", "txt", 1, "a.txt", "", "a"},
        {"表.dat", "txt", 1, "表.txt", "dat", "表"},
    };
    // Each path goes through all four extension operations. The change and the removal share the
    // expected return value: 1 when a dot was found, 0 when the path has none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Filled with "junk" so that a ChangeExtension that failed to write the whole result would
        // show. With no dot, the path is still copied unchanged.
        char dest[260] = "junk";
        EXPECT_EQ(c.changed, ChangeExtension(dest, c.path, c.newExtension));
        EXPECT_STREQ(c.changedPath, dest);
        // When GetExtension returns 0, ext is not compared, so its contents are then left open.
        char ext[260] = "";
        EXPECT_EQ(c.extension ? 1 : 0, GetExtension(ext, c.path));
        if (c.extension) {
            EXPECT_STREQ(c.extension, ext);
        }
        char removed[260];
        std::strcpy(removed, c.path);
        EXPECT_EQ(c.changed, RemoveExtension(removed));
        EXPECT_STREQ(c.removed, removed);
        STRING_CLASS s(c.path);
        EXPECT_EQ(c.changed, RemoveExtensionStr(&s));
        EXPECT_EQ(c.removed, std::string(s));
    }
    // The match is case-sensitive, needs a dot before the extension, and looks only at the last
    // extension: "a.png.bak" and a bare "png" do not match.
    EXPECT_EQ(1, HasExtension("a.png", "png"));
    EXPECT_EQ(0, HasExtension("a.PNG", "png"));
    EXPECT_EQ(0, HasExtension("png", "png"));
    EXPECT_EQ(0, HasExtension("a.png.bak", "png"));

    STRING_CLASS s("data\\random_name\\RandomName000_男性.txt");
    StripPathStr(&s);
    EXPECT_EQ("RandomName000_男性.txt", std::string(s));
}

// The buffer holds either one full path, or a folder followed by names. Zero bytes separate each
// entry and two zeros end the list. Each name is joined to the folder with a separator, and an
// empty list yields no files.
TEST(Path, ChosenFilesOfTheOpenDialog)
{
    struct Case {
        std::string buffer;
        std::vector<std::string> files;
    } cases[] = {
        {std::string("C:\\x\0a.png\0b.png\0\0", 19), {"C:\\x\\a.png", "C:\\x\\b.png"}},
        {std::string("C:\\x\\a.png\0\0", 12), {"C:\\x\\a.png"}},
        {std::string("\0\0", 2), {}},
        // a list that fills the buffer without its closing zero
        {std::string("C:\\x\0a.png\0bb", 13), {"C:\\x\\a.png", "C:\\x\\bb"}},
    };
    for (const Case& c : cases) {
        // A vector holds no zero past its size, so the last case passes only if CollectChosenFiles
        // stops at the given length and takes "bb" as the final name.
        std::vector<char> buffer(c.buffer.begin(), c.buffer.end());
        VECTOR_CLASS<STRING_CLASS> files;
        CollectChosenFiles(buffer.data(), (int)buffer.size(), &files);
        EXPECT_TRUE(Strings(files) == c.files) << c.buffer;
    }
}

// Explorer is given the file's full path, quoted, and its folder: a bare
// name or a relative folder makes it show a place of its own choosing.
TEST(Path, ExplorerSelectsTheFileByItsFullPath)
{
    // A relative path is joined to the current folder with a single separator, even when the
    // current folder already ends in one ("C:\\"). Absolute and UNC paths are kept as they are,
    // and the path is quoted so that spaces and commas stay inside it.
    const struct {
        const char* path;
        const char* current;
        const char* parameters;
        const char* folder;
    } cases[] = {
        {"csv\\Skill01.csv", "C:\\game", "/select,\"C:\\game\\csv\\Skill01.csv\"", "C:\\game\\csv\\"},
        {"csv\\Skill01.csv", "C:\\", "/select,\"C:\\csv\\Skill01.csv\"", "C:\\csv\\"},
        {"a.csv", "C:\\My Game", "/select,\"C:\\My Game\\a.csv\"", "C:\\My Game\\"},
        // the last byte of 表 is a backslash, not a separator
        {"csv\\a.csv", "C:\\表", "/select,\"C:\\表\\csv\\a.csv\"", "C:\\表\\csv\\"},
        {"C:\\game\\data\\表\\a b.png", "D:\\other", "/select,\"C:\\game\\data\\表\\a b.png\"",
         "C:\\game\\data\\表\\"},
        {"C:\\a,b\\x.csv", "D:\\", "/select,\"C:\\a,b\\x.csv\"", "C:\\a,b\\"},
        {"\\\\server\\share\\x.csv", "C:\\game", "/select,\"\\\\server\\share\\x.csv\"", "\\\\server\\share\\"},
    };
    for (const auto& c : cases) {
        STRING_CLASS parameters, folder;
        MakeExplorerArgs(c.path, c.current, &parameters, &folder);
        EXPECT_EQ(c.parameters, std::string(parameters)) << c.path << " in " << c.current;
        EXPECT_EQ(c.folder, std::string(folder)) << c.path << " in " << c.current;
    }
}

TEST(Path, EnumFilesListsTheFolderByExtension)
{
    const char* folder = "enum_files";
    std::filesystem::create_directories(folder);
    // "d.txt.bak" ends in ".bak", so only a.txt and b.txt count as "txt" files.
    for (const char* name : {"b.txt", "a.txt", "c.dat", "d.txt.bak"}) {
        WriteAllBytes(std::string(folder) + "\\" + name, {'x'});
    }
    VECTOR_CLASS<STRING_CLASS> files;
    files.push_back(STRING_CLASS("kept"));
    // EnumFiles appends each entry as the folder plus a backslash plus the name, keeps what the
    // list already held, and returns 1 when something was added.
    EXPECT_EQ(1, EnumFiles(&files, folder, "txt"));
    // The order is the file system's.
    std::sort(files.begin() + 1, files.end());
    EXPECT_TRUE(Strings(files) == std::vector<std::string>({"kept", "enum_files\\a.txt", "enum_files\\b.txt"}));

    VECTOR_CLASS<STRING_CLASS> none;
    // With no match, or with no such folder, EnumFiles returns 0 and adds nothing.
    EXPECT_EQ(0, EnumFiles(&none, folder, "png"));
    EXPECT_EQ(0, EnumFiles(&none, "no_such_folder", "txt"));
    EXPECT_TRUE(none.empty());
}

}  // namespace t_common_Path_test
