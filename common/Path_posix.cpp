// The folder listing on the native side, so that the code reading listed
// files builds and runs under the sanitizers.
#ifndef _WIN32
#include "common/Path.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

std::string Upper(std::string text)
{
    for (char& c : text) c = (char)std::toupper((unsigned char)c);
    return text;
}

// "*.ext" as Windows matches it: any name ending in the extension, letter
// case ignored.
bool MatchesExtension(const std::string& name, const std::string& extension)
{
    std::string tail = "." + extension;
    return name.size() >= tail.size() && Upper(name.substr(name.size() - tail.size())) == Upper(tail);
}

}  // namespace

int EnumFiles(VECTOR_CLASS<STRING_CLASS>* list, const char* folder, const char* extension)
{
    DIR* dir = opendir(HostPath(folder).c_str());
    if (!dir) return 0;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (std::string(extension) == "*" || MatchesExtension(name, extension)) names.push_back(name);
    }
    closedir(dir);
    // The order an NTFS folder lists its entries in.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Upper(a) < Upper(b); });
    for (const std::string& name : names) list->push_back(STRING_CLASS(std::string(folder) + "\\" + name));
    return names.empty() ? 0 : 1;
}

// Resolves a relative path against the current folder, so that code making
// paths absolute runs natively too.
int MakeAbsolutePath(char* path)
{
    if (path[0] == '/') return 1;
    char current[4096];
    if (!getcwd(current, sizeof current)) return 0;
    std::string full = std::string(current) + "/" + path;
    if (full.size() >= 260) return 0;
    std::snprintf(path, 260, "%s", full.c_str());
    return 1;
}
#endif
