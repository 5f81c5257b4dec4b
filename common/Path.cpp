/*
 * Shift-JIS path text handled without the system: cutting a path to its name or folder, replacing
 * extensions, splitting an open dialog's result and building Explorer's arguments. Buffers written
 * are taken as kPathSize bytes, CopyPath cuts longer text to fit, and every separator test goes
 * through IsSeparatorAt.
 */
#include "common/Path.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/Utility.h"

namespace {

const int kPathSize = 260;

// A backslash is a separator unless it is the trail byte of a double-byte
// character, as in 表 (0x95 0x5C).
bool IsSeparatorAt(const char* path, int i)
{
    return path[i] == '\\' && !(i > 0 && IsDbcsPair(path + i - 1));
}

void CopyPath(char* dest, const char* source)
{
    std::snprintf(dest, kPathSize, "%s", source);
}

int BoundedLength(const char* text, size_t limit)
{
    size_t n = 0;
    while (n < limit && text[n]) ++n;
    return (int)n;
}

}  // namespace

void StripPath(char* path)
{
    int length = (int)std::strlen(path);
    int start = -1;
    // The last byte is never tested, so a trailing separator keeps the name before it: for "a\b\"
    // start becomes 2 and the result is "b\".
    for (int i = 0; i <= length - 2; ++i) {
        if (IsSeparatorAt(path, i)) start = i + 1;
    }
    // The move includes the terminator; with no separator start stays -1 and nothing moves.
    if (start > 0) std::memmove(path, path + start, (size_t)(length - start + 1));
}

void StripFileName(char* path)
{
    // Bytes are cleared from the end, so the byte before each tested one is still intact for the
    // double-byte check.
    for (int i = (int)std::strlen(path) - 1; i >= 0; --i) {
        if (IsSeparatorAt(path, i)) return;
        path[i] = '\0';
    }
}

int ChangeExtension(char* dest, const char* source, const char* extension)
{
    if (dest != source) CopyPath(dest, source);
    char* dot = std::strrchr(dest, '.');
    if (!dot) return 0;
    if (!extension) {
        *dot = '\0';
        return 1;
    }
    // For "a.bmp" and "png" the dot is at 1, used is 2, and "png" goes into the 258 bytes left; an
    // empty extension leaves "a.".
    dot[1] = '\0';
    size_t used = (size_t)(dot + 1 - dest);
    std::snprintf(dot + 1, kPathSize - used, "%s", extension);
    return 1;
}

int GetExtension(char* dest, const char* path)
{
    const char* dot = std::strrchr(path, '.');
    if (!dot) return 0;
    CopyPath(dest, dot + 1);
    return 1;
}

int HasExtension(const char* path, const char* extension)
{
    char found[kPathSize];
    return GetExtension(found, path) && std::strcmp(found, extension) == 0;
}

int RemoveExtension(char* path)
{
    if (!ChangeExtension(path, path, "")) return 0;
    // ChangeExtension left the text ending in its dot: "a.bmp" becomes "a." and then "a".
    path[std::strlen(path) - 1] = '\0';
    return 1;
}

void StripPathStr(STRING_CLASS* path)
{
    char copy[kPathSize];
    CopyPath(copy, path->c_str());
    StripPath(copy);
    *path = copy;
}

int RemoveExtensionStr(STRING_CLASS* path)
{
    char copy[kPathSize];
    CopyPath(copy, path->c_str());
    if (!RemoveExtension(copy)) return 0;
    *path = copy;
    return 1;
}

void CollectChosenFiles(const char* buffer, int length, VECTOR_CLASS<STRING_CLASS>* files)
{
    if (length <= 0 || !buffer[0]) return;
    int first = files->Count();
    // pos skips the first string and its terminator; an empty string there means a single file.
    int pos = BoundedLength(buffer, (size_t)length) + 1;
    while (pos < length && buffer[pos]) {
        int n = BoundedLength(buffer + pos, (size_t)(length - pos));
        files->push_back(STRING_CLASS(std::string(buffer + pos, (size_t)n)));
        pos += n + 1;
    }
    if (files->Count() > first) {
        // Several files: the first string was their folder.
        std::string folder(buffer, BoundedLength(buffer, (size_t)length));
        // For "C:\d", "a.png" and "b.png" the entries become C:\d\a.png and C:\d\b.png; entries
        // already in the list before first are left alone.
        for (int i = first; i < files->Count(); ++i) (*files)[(size_t)i] = folder + "\\" + (*files)[(size_t)i];
    } else {
        files->push_back(STRING_CLASS(std::string(buffer, BoundedLength(buffer, (size_t)length))));
    }
}

void MakeExplorerArgs(const char* path, const char* currentFolder, STRING_CLASS* parameters, STRING_CLASS* folder)
{
    // Explorer resolves neither a bare name nor a relative working folder
    // against the caller's folder: it shows its own default place instead.
    std::string full = path;
    // Rooted by a backslash or starting with a drive letter; path[0] is tested before path[1], so
    // an empty path is not read past its end.
    const bool absolute = path[0] == '\\' || (path[0] && path[1] == ':');
    if (!absolute) {
        const int length = (int)std::strlen(currentFolder);
        // A folder such as "C:\" gets no second separator: with "a.txt" it gives "C:\a.txt".
        const bool endsInSeparator = length > 0 && IsSeparatorAt(currentFolder, length - 1);
        full = std::string(currentFolder) + (endsInSeparator ? "" : "\\") + path;
    }
    char work[kPathSize];
    CopyPath(work, full.c_str());
    StripFileName(work);
    *folder = work;
    // Quoted: a comma or a space would end the path for Explorer.
    *parameters = "/select,\"" + full + "\"";
}
