#include "common/DataFile.h"

#include <cstring>
#include <map>
#include <string>

namespace {

const int kPathBufferSize = 260;

struct PendingSave {
    std::string temporary;
    std::string target;
};

// Files being written, by handle: each is committed or discarded on close.
std::map<HANDLE, PendingSave>& PendingSaves()
{
    static std::map<HANDLE, PendingSave> saves;
    return saves;
}

}  // namespace

HANDLE OpenDataFile(const char* path)
{
    char name[kPathBufferSize];
    if (!path || !path[0]) path = "err";
    if (std::strlen(path) >= sizeof(name)) return INVALID_HANDLE_VALUE;
    std::strcpy(name, path);

    HANDLE file = INVALID_HANDLE_VALUE;
    if (!FileOpenRead(&file, name)) return INVALID_HANDLE_VALUE;
    uint32_t version = 0;
    if (FileReadCount(file, &version, 4) != 4) {
        // Too short to hold a version word: not a data file.
        FileClose(&file);
        return INVALID_HANDLE_VALUE;
    }
    g_nFileVersion = version;
    if (g_nFileVersion > g_nDataVersion) {
        g_bNewerFile = 1;
        FileClose(&file);
        return INVALID_HANDLE_VALUE;
    }
    g_bNewerFile = 0;
    g_bDataFileDamaged = 0;
    return file;
}

BOOL CreateDataFile(HANDLE* out, const char* path)
{
    *out = INVALID_HANDLE_VALUE;
    if (!path || !path[0] || std::strlen(path) >= kPathBufferSize - 5) return 0;
    std::string temporary = std::string(path) + ".tmp";
    if (!FileCreate(out, temporary.c_str())) return 0;
    PendingSaves()[*out] = PendingSave{temporary, path};
    g_bDataWriteFailed = 0;
    WriteMember(*out, &g_nDataVersion, 4);
    return 1;
}

BOOL CloseDataFile(HANDLE file)
{
    HANDLE copy = file;
    BOOL closed = FileClose(&copy);
    auto found = PendingSaves().find(file);
    if (found == PendingSaves().end()) return closed;
    PendingSave save = found->second;
    PendingSaves().erase(found);
    if (!closed || g_bDataWriteFailed || !FileReplace(save.temporary.c_str(), save.target.c_str())) {
        FileDelete(save.temporary.c_str());
        return 0;
    }
    return 1;
}
