#include "common/DataFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

DATA_FILE_CALLS g_DataFileCalls = {FileCreate, FileWriteCount, FileFlush, FileClose, FileReplace};

namespace {

const int kPathBufferSize = 260;
// Large enough that the system calls cost nothing next to the bytes they move.
const int kBufferSize = 256 * 1024;

// What a data-file handle points at. A read keeps the file's size from the
// open, so the bytes left are known without asking the system; a save keeps
// its own failure, so two saves never touch each other's state.
struct DATA_STREAM {
    HANDLE hFile = INVALID_HANDLE_VALUE;
    bool bWriting = false;
    std::unique_ptr<char[]> buffer;
    int nBegin = 0;          // reading: the first buffered byte not yet taken
    int nEnd = 0;            // reading: past the last buffered byte; writing: bytes buffered
    int64_t nSize = 0;       // reading: the file's size at the open
    int64_t nPosition = 0;   // reading: bytes taken so far
    bool bWriteFailed = false;
    std::string temporary;   // writing: the file being written
    std::string target;      // writing: the file it replaces at the close
};

DATA_STREAM* StreamOf(HANDLE file)
{
    if (!file || file == INVALID_HANDLE_VALUE) return nullptr;
    return static_cast<DATA_STREAM*>(file);
}

DATA_STREAM* NewStream(HANDLE file, bool writing)
{
    std::unique_ptr<DATA_STREAM> stream(new (std::nothrow) DATA_STREAM);
    if (!stream) return nullptr;
    stream->buffer.reset(new (std::nothrow) char[kBufferSize]);
    if (!stream->buffer) return nullptr;
    stream->hFile = file;
    stream->bWriting = writing;
    return stream.release();
}

// Exactly size bytes from the stream, or false with nothing taken when the
// file does not hold them.
bool TakeBytes(DATA_STREAM* s, void* out, int size)
{
    if (size > s->nSize - s->nPosition) return false;
    char* to = static_cast<char*>(out);
    int wanted = size;
    while (wanted > 0) {
        if (s->nBegin == s->nEnd) {
            // A block as large as the buffer goes straight to its place.
            if (wanted >= kBufferSize) {
                if (FileReadCount(s->hFile, to, wanted) != wanted) return false;
                s->nPosition += wanted;
                return true;
            }
            const int64_t unread = s->nSize - s->nPosition;
            const int chunk = (int)std::min<int64_t>(kBufferSize, unread);
            s->nBegin = 0;
            s->nEnd = FileReadCount(s->hFile, s->buffer.get(), chunk);
            // The file shrank since it was opened.
            if (s->nEnd < std::min(wanted, chunk)) return false;
        }
        const int n = std::min(wanted, s->nEnd - s->nBegin);
        std::memcpy(to, s->buffer.get() + s->nBegin, (size_t)n);
        s->nBegin += n;
        s->nPosition += n;
        to += n;
        wanted -= n;
    }
    return true;
}

bool FlushBuffer(DATA_STREAM* s)
{
    if (s->nEnd > 0 && !s->bWriteFailed && g_DataFileCalls.lpfnWrite(s->hFile, s->buffer.get(), s->nEnd) != s->nEnd)
        s->bWriteFailed = true;
    s->nEnd = 0;
    return !s->bWriteFailed;
}

void PutBytes(DATA_STREAM* s, const void* bytes, int size)
{
    if (s->bWriteFailed) return;
    if (size > kBufferSize - s->nEnd) {
        if (!FlushBuffer(s)) return;
        if (size >= kBufferSize) {
            if (g_DataFileCalls.lpfnWrite(s->hFile, bytes, size) != size) s->bWriteFailed = true;
            return;
        }
    }
    std::memcpy(s->buffer.get() + s->nEnd, bytes, (size_t)size);
    s->nEnd += size;
}

}  // namespace

int ReadMember(HANDLE file, void* buffer, int size)
{
    if (size <= 0) return 1;
    if (g_bDataFileDamaged) return 0;
    DATA_STREAM* s = StreamOf(file);
    if (s && !s->bWriting) {
        // The common case: the member is in the buffer already.
        if (s->nEnd - s->nBegin >= size) {
            std::memcpy(buffer, s->buffer.get() + s->nBegin, (size_t)size);
            s->nBegin += size;
            s->nPosition += size;
            return 1;
        }
        if (TakeBytes(s, buffer, size)) return 1;
    }
    g_bDataFileDamaged = 1;
    return 0;
}

void WriteMember(HANDLE file, const void* buffer, int size)
{
    DATA_STREAM* s = StreamOf(file);
    if (size <= 0 || !s || !s->bWriting) return;
    PutBytes(s, buffer, size);
}

int64_t DataFileBytesLeft(HANDLE file)
{
    DATA_STREAM* s = StreamOf(file);
    if (!s || s->bWriting) return 0;
    return s->nSize - s->nPosition;
}

bool CountFitsInFile(HANDLE file, int64_t count, int64_t bytesEach)
{
    if (count < 0 || (bytesEach > 0 && (count > DataFileBytesLeft(file) / bytesEach || count > INT32_MAX / bytesEach))) {
        g_bDataFileDamaged = 1;
        return false;
    }
    return true;
}

HANDLE OpenDataFile(const char* path)
{
    char name[kPathBufferSize];
    if (!path || !path[0]) path = "err";
    if (std::strlen(path) >= sizeof(name)) return INVALID_HANDLE_VALUE;
    std::strcpy(name, path);

    HANDLE file = INVALID_HANDLE_VALUE;
    if (!FileOpenRead(&file, name)) return INVALID_HANDLE_VALUE;
    DATA_STREAM* s = NewStream(file, false);
    if (!s) {
        FileClose(&file);
        return INVALID_HANDLE_VALUE;
    }
    s->nSize = FileBytesLeft(file);
    uint32_t version = 0;
    if (!TakeBytes(s, &version, 4)) {
        // Too short to hold a version word: not a data file.
        CloseDataFile(s);
        return INVALID_HANDLE_VALUE;
    }
    g_nFileVersion = version;
    if (g_nFileVersion > g_nDataVersion) {
        g_bNewerFile = 1;
        CloseDataFile(s);
        return INVALID_HANDLE_VALUE;
    }
    g_bNewerFile = 0;
    g_bDataFileDamaged = 0;
    return s;
}

BOOL CreateDataFile(HANDLE* out, const char* path)
{
    *out = INVALID_HANDLE_VALUE;
    if (!path || !path[0] || std::strlen(path) >= kPathBufferSize - 5) return 0;
    std::string temporary = std::string(path) + ".tmp";
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!g_DataFileCalls.lpfnCreate(&file, temporary.c_str())) return 0;
    DATA_STREAM* s = NewStream(file, true);
    if (!s) {
        g_DataFileCalls.lpfnClose(&file);
        FileDelete(temporary.c_str());
        return 0;
    }
    s->temporary = temporary;
    s->target = path;
    *out = s;
    WriteMember(*out, &g_nDataVersion, 4);
    return 1;
}

BOOL CloseDataFile(HANDLE file)
{
    std::unique_ptr<DATA_STREAM> s(StreamOf(file));
    if (!s) return 0;
    if (!s->bWriting) return FileClose(&s->hFile);
    // The bytes reach the disk before the name does: a power cut leaves the
    // old file or the new one.
    bool saved = FlushBuffer(s.get()) && g_DataFileCalls.lpfnFlush(s->hFile);
    saved = g_DataFileCalls.lpfnClose(&s->hFile) && saved;
    saved = saved && g_DataFileCalls.lpfnReplace(s->temporary.c_str(), s->target.c_str());
    if (!saved) FileDelete(s->temporary.c_str());
    return saved ? 1 : 0;
}
