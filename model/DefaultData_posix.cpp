// The folder operations on the native side, so that the first-run logic
// builds and runs under the sanitizers.
#ifndef _WIN32
#include "model/DefaultData.h"

#ifndef QV_GAME
#include <filesystem>
#include <system_error>

#include "common/PlatformFile.h"

int IsFolder(const char* path)
{
    std::error_code error;
    return std::filesystem::is_directory(HostPath(path), error) ? 1 : 0;
}

int CopyFolder(const char* source, const char* dest)
{
    std::error_code error;
    std::filesystem::copy(HostPath(source), HostPath(dest), std::filesystem::copy_options::recursive, error);
    return error ? 0 : 1;
}

int DeleteFolder(const char* path)
{
    std::error_code error;
    std::filesystem::remove_all(HostPath(path), error);
    return error ? 0 : 1;
}
#endif
#endif
