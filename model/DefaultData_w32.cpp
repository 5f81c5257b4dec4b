/*
 * Implements the folder test, copy and delete on Windows; copy and delete go through the shell's
 * file operation.
 */
#include "model/DefaultData.h"

#ifndef QV_GAME
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <string>

namespace {

// The shell wants every path list ended by two zero characters.
std::string DoubleZero(const char* path)
{
    std::string list(path);
    // The string's own terminator is not part of its data, so both zeros are pushed explicitly.
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

int ShellFileOperation(UINT operation, const char* from, const char* to)
{
    std::string fromList = DoubleZero(from);
    // Only a copy has a target; delete passes none.
    std::string toList = to ? DoubleZero(to) : std::string();
    SHFILEOPSTRUCTA op = {};
    op.wFunc = operation;
    op.pFrom = fromList.c_str();
    op.pTo = to ? toList.c_str() : nullptr;
    // No confirmation prompts and no progress display.
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_MULTIDESTFILES;
    // Success needs a zero return and no aborted operation.
    return SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted;
}

}  // namespace

int IsFolder(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int CopyFolder(const char* source, const char* dest) { return ShellFileOperation(FO_COPY, source, dest); }

int DeleteFolder(const char* path)
{
    // A missing folder counts as already deleted.
    if (!IsFolder(path)) return 1;
    return ShellFileOperation(FO_DELETE, path, nullptr);
}
#endif
