/*
 * Gives file access one HANDLE-based interface, over Win32 file handles on Windows and over
 * descriptors stored in a HANDLE on POSIX, where every path goes through HostPath first. Callers
 * open or create, read or write, and close; FileClose resets the caller's handle to
 * INVALID_HANDLE_VALUE. FileReplace moves a finished file onto its target, retrying on Windows
 * while another program briefly holds either file, and syncing the folder on POSIX.
 */
#include "common/PlatformFile.h"
#include "common/Sjis.h"

#ifdef _WIN32
#include <windows.h>

static HANDLE OpenWith(const char* path, DWORD access, DWORD creation)
{
    // Other readers and writers may keep the file open alongside this handle.
    return CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, creation,
                       FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL, nullptr);
}

BOOL FileOpenRead(HANDLE* out, const char* path)
{
    *out = OpenWith(path, GENERIC_READ, OPEN_EXISTING);
    return *out != INVALID_HANDLE_VALUE;
}

BOOL FileOpenWrite(HANDLE* out, const char* path)
{
    *out = OpenWith(path, GENERIC_WRITE, OPEN_EXISTING);
    return *out != INVALID_HANDLE_VALUE;
}

// CREATE_ALWAYS empties any existing file. When SetEndOfFile fails, the handle is closed, so the
// caller gets 0 and an invalid handle, never a half-made one.
BOOL FileCreate(HANDLE* out, const char* path)
{
    *out = OpenWith(path, GENERIC_WRITE, CREATE_ALWAYS);
    if (*out == INVALID_HANDLE_VALUE) return 0;
    FileSeekBegin(*out);
    if (!SetEndOfFile(*out)) {
        FileClose(out);
        return 0;
    }
    return 1;
}

BOOL FileRead(HANDLE file, void* buffer, int size)
{
    DWORD done = 0;
    return ReadFile(file, buffer, (DWORD)size, &done, nullptr);
}

BOOL FileWrite(HANDLE file, const void* buffer, int size)
{
    DWORD done = 0;
    return WriteFile(file, buffer, (DWORD)size, &done, nullptr);
}

// A single ReadFile call, so the count may be short; 0 for a size of 0 or less, or on failure.
int FileReadCount(HANDLE file, void* buffer, int size)
{
    DWORD done = 0;
    if (size <= 0) return 0;
    if (!ReadFile(file, buffer, (DWORD)size, &done, nullptr)) return 0;
    return (int)done;
}

int FileWriteCount(HANDLE file, const void* buffer, int size)
{
    DWORD done = 0;
    if (size <= 0) return 0;
    if (!WriteFile(file, buffer, (DWORD)size, &done, nullptr)) return 0;
    return (int)done;
}

DWORD FileSeekBegin(HANDLE file) { return SetFilePointer(file, 0, nullptr, FILE_BEGIN); }
DWORD FileSeekEnd(HANDLE file) { return SetFilePointer(file, 0, nullptr, FILE_END); }

// The bytes from the current position to the end, 0 when either query fails or the position is at
// or past the end: a size of 100 at position 30 gives 70.
int64_t FileBytesLeft(HANDLE file)
{
    LARGE_INTEGER size, pos, zero;
    zero.QuadPart = 0;
    if (!GetFileSizeEx(file, &size)) return 0;
    if (!SetFilePointerEx(file, zero, &pos, FILE_CURRENT)) return 0;
    return size.QuadPart > pos.QuadPart ? size.QuadPart - pos.QuadPart : 0;
}

BOOL FileFlush(HANDLE file) { return FlushFileBuffers(file); }

BOOL FileClose(HANDLE* file)
{
    BOOL result = CloseHandle(*file);
    *file = INVALID_HANDLE_VALUE;
    return result;
}

// How long a replace waits for another program that has either file open
// without letting it be deleted: virus scanners, search indexers, backup and
// sync tools read a file just written for a moment.
static const DWORD kReplaceWaitMs = 2000;
// With kReplaceWaitMs this allows about 40 attempts before giving up.
static const DWORD kReplaceRetryMs = 50;

// A read-only file or a folder is never written over; a move onto it is
// refused for good, not for a moment.
static bool Unwritable(const char* target)
{
    // A target that does not exist, or whose attributes cannot be read, counts as writable.
    const DWORD attr = GetFileAttributesA(target);
    return attr != INVALID_FILE_ATTRIBUTES && (attr & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}

BOOL FileReplace(const char* source, const char* target)
{
    // Windows refuses the move onto a read-only file by itself; Wine does not.
    if (Unwritable(target)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Unsigned subtraction of tick counts gives the right elapsed time even when the count wraps.
    const DWORD from = GetTickCount();
    for (;;) {
        if (MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return TRUE;
        const DWORD error = GetLastError();
        // Access denied is treated as a passing hold only while the target is still writable; on a
        // read-only file or a folder it ends the wait at once.
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                          (error == ERROR_ACCESS_DENIED && !Unwritable(target));
        if (!held || GetTickCount() - from >= kReplaceWaitMs) {
            // Unwritable's attribute query may have changed the last error, so the move's own
            // error is put back for the caller.
            SetLastError(error);
            return FALSE;
        }
        Sleep(kReplaceRetryMs);
    }
}

BOOL FileDelete(const char* path) { return DeleteFileA(path); }

BOOL FileExists(const char* path)
{
    DWORD attr = GetFileAttributesA(path);
    return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

// Windows takes the path as given; null becomes an empty string.
std::string HostPath(const char* path) { return path ? path : ""; }

#else  // POSIX side

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A negative descriptor from open becomes INVALID_HANDLE_VALUE, so both sides test failure the
// same way.
static HANDLE FromFd(int fd) { return fd < 0 ? INVALID_HANDLE_VALUE : (HANDLE)(intptr_t)fd; }
static int ToFd(HANDLE h) { return (int)(intptr_t)h; }

std::string HostPath(const char* path)
{
    std::string out = path ? path : "";
    // Only a single-byte backslash is a separator; the second byte of a
    // double-byte Shift-JIS character may also be 0x5C.
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = (unsigned char)out[i];
        if (IsSjisLeadByte(c)) {
            ++i;
            continue;
        }
        if (c == '\\') out[i] = '/';
    }
    return out;
}

BOOL FileOpenRead(HANDLE* out, const char* path)
{
    *out = FromFd(open(HostPath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (*out != INVALID_HANDLE_VALUE) {
        struct stat st;
        // A folder opens read-only on POSIX; it is closed again and refused, as FileExists refuses
        // folders.
        if (fstat(ToFd(*out), &st) != 0 || S_ISDIR(st.st_mode)) FileClose(out);
    }
    return *out != INVALID_HANDLE_VALUE;
}

BOOL FileOpenWrite(HANDLE* out, const char* path)
{
    *out = FromFd(open(HostPath(path).c_str(), O_WRONLY | O_CLOEXEC));
    return *out != INVALID_HANDLE_VALUE;
}

BOOL FileCreate(HANDLE* out, const char* path)
{
    *out = FromFd(open(HostPath(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (*out == INVALID_HANDLE_VALUE) return 0;
    FileSeekBegin(*out);
    if (ftruncate(ToFd(*out), 0) != 0) {
        FileClose(out);
        return 0;
    }
    return 1;
}

int FileReadCount(HANDLE file, void* buffer, int size)
{
    int total = 0;
    // Unlike the Windows side, this loops until size bytes are read, the file ends or an error
    // occurs, retrying calls interrupted by a signal, and returns what was read so far.
    while (total < size) {
        ssize_t n = read(ToFd(file), (char*)buffer + total, (size_t)(size - total));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += (int)n;
    }
    return total;
}

int FileWriteCount(HANDLE file, const void* buffer, int size)
{
    int total = 0;
    while (total < size) {
        ssize_t n = write(ToFd(file), (const char*)buffer + total, (size_t)(size - total));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += (int)n;
    }
    return total;
}

BOOL FileRead(HANDLE file, void* buffer, int size)
{
    // Success depends only on the handle being valid; a caller that needs the count uses
    // FileReadCount.
    if (file == INVALID_HANDLE_VALUE) return 0;
    FileReadCount(file, buffer, size);
    return 1;
}

BOOL FileWrite(HANDLE file, const void* buffer, int size)
{
    if (file == INVALID_HANDLE_VALUE) return 0;
    // True only when every byte was written.
    return FileWriteCount(file, buffer, size) == size;
}

DWORD FileSeekBegin(HANDLE file) { return (DWORD)lseek(ToFd(file), 0, SEEK_SET); }
DWORD FileSeekEnd(HANDLE file) { return (DWORD)lseek(ToFd(file), 0, SEEK_END); }

int64_t FileBytesLeft(HANDLE file)
{
    struct stat st;
    if (fstat(ToFd(file), &st) != 0) return 0;
    off_t pos = lseek(ToFd(file), 0, SEEK_CUR);
    if (pos < 0) return 0;
    return st.st_size > pos ? (int64_t)(st.st_size - pos) : 0;
}

BOOL FileFlush(HANDLE file) { return fsync(ToFd(file)) == 0; }

BOOL FileClose(HANDLE* file)
{
    BOOL result = close(ToFd(*file)) == 0;
    *file = INVALID_HANDLE_VALUE;
    return result;
}

BOOL FileReplace(const char* source, const char* target)
{
    const std::string to = HostPath(target);
    // On failure nothing is synced and 0 is returned.
    if (rename(HostPath(source).c_str(), to.c_str()) != 0) return 0;
    // The new name is an entry of the folder: it is on the disk once the
    // folder is. The file has been replaced either way.
    std::string folder = to.substr(0, to.find_last_of('/') + 1);
    // A target without a slash lies in the current folder: for "save.dat", find_last_of gives
    // npos, npos + 1 is 0, the substring is empty and "." is used.
    if (folder.empty()) folder = ".";
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return 1;
}

BOOL FileDelete(const char* path) { return unlink(HostPath(path).c_str()) == 0; }

BOOL FileExists(const char* path)
{
    struct stat st;
    // Only a regular file counts; folders and other kinds of entry give false.
    return stat(HostPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

#endif

// The pointer form reads through the handle it points to, leaving it unchanged.
BOOL FileRead(HANDLE* file, void* buffer, int size) { return FileRead(*file, buffer, size); }
