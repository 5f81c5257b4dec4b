// A save that meets another program reading the file it replaces: virus
// scanners, search indexers, backup and sync tools open a file just written
// for a moment, without letting it be deleted. The save waits for such a
// reader a while; one that holds on longer fails it, with the old file whole.
// A read-only file is refused at once: waiting would not make it writable.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "common/DataFile.h"
#include "common/SampleRecord.h"

namespace t_common_file_replace_w32_test {

struct Reader {
    HANDLE file;
    DWORD holdMs;
};

DWORD WINAPI LetGoLater(LPVOID param)
{
    Reader* reader = (Reader*)param;
    Sleep(reader->holdMs);
    CloseHandle(reader->file);
    return 0;
}

TEST(FileReplace, ASaveWaitsForAReaderOfTheFileItReplaces)
{
    const struct {
        const char* what;
        DWORD holdMs;
        bool readOnly;
        int saved;
    } cases[] = {
        {"a reader that lets go soon", 400, false, 1},
        {"a reader that holds on", 4000, false, 0},
        {"a read-only file", 1500, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = std::string("read_") + std::to_string(c.holdMs) + (c.readOnly ? "_ro" : "") + ".dat";
        cSampleInner old;
        old.m_nValue = 1;
        ASSERT_EQ(1, old.Save(path.c_str()));
        const std::vector<uint8_t> before = ReadAllBytes(path);
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        // As such programs open it: reading, letting others read and write,
        // but not delete or rename it.
        Reader reader = {CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                         c.holdMs};
        ASSERT_NE(INVALID_HANDLE_VALUE, reader.file);
        const HANDLE thread = CreateThread(nullptr, 0, LetGoLater, &reader, 0, nullptr);
        ASSERT_NE(nullptr, thread);
        cSampleInner record;
        record.m_nValue = 2;
        const DWORD from = GetTickCount();
        EXPECT_EQ(c.saved, record.Save(path.c_str()));
        const DWORD took = GetTickCount() - from;
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        cSampleInner read;
        ASSERT_EQ(1, read.Load(path.c_str()));
        EXPECT_EQ(c.saved ? 2 : 1, read.m_nValue);
        if (!c.saved) {
            EXPECT_EQ(before, ReadAllBytes(path));
        }
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((path + ".tmp").c_str()));
        if (c.readOnly) {
            // Refused before the reader let go, not after a wait.
            EXPECT_LT(took, c.holdMs);
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        } else {
            // It waited for the reader, or as long as it waits for one.
            EXPECT_GE(took, c.saved ? c.holdMs - 20 : 1900u);
        }
    }
}

}  // namespace t_common_file_replace_w32_test
