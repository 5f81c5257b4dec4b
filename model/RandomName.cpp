/*
 * Finds the random-name text files in data\random_name, turns each one into a list of names and
 * picks from those lists. Away from Windows the folder is listed here. Files count only when named
 * RandomName, their three-digit position and an underscore. The editor builds labels from the file
 * names alone; the game reads each numbered file into one list of names, and PickRandomName draws
 * from g_RandomNames by a character's m_nRandomNameList.
 */
#include "model/RandomName.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#endif

#include "model/Chara.h"
#include "model/Random.h"

static const char RANDOM_NAME_FOLDER[] = "data\\random_name\\";

#ifndef _WIN32
// Fills out with regular files ending in .txt in any case; 0 when the folder cannot be opened or
// holds none. Directory order is not fixed, so callers sort.
int ListRandomNameFiles(VECTOR_CLASS<STRING_CLASS>& out)
{
    out.clear();
    std::string folder = HostPath(RANDOM_NAME_FOLDER);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        size_t length = std::strlen(name);
        // The Windows listing matches "*.txt" without regard to case.
        if (length < 4 || strcasecmp(name + length - 4, ".txt") != 0) continue;
        struct stat info;
        if (stat((folder + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // Kept with the backslash folder prefix rather than the host path, so the callers' prefix
        // checks match.
        out.push_back(STRING_CLASS(std::string(RANDOM_NAME_FOLDER) + name));
    }
    closedir(dir);
    return out.empty() ? 0 : 1;
}
#endif

static void SortPaths(VECTOR_CLASS<STRING_CLASS>& paths)
{
    // Byte order by strcmp, so RandomName009_ comes before RandomName010_.
    std::sort(paths.begin(), paths.end(),
              [](const STRING_CLASS& a, const STRING_CLASS& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
}

static bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

VECTOR_CLASS<STRING_CLASS> ParseRandomNames(const std::string& raw)
{
    // The game reads the files in text mode: CR LF ends a line like LF.
    std::string bytes;
    bytes.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) bytes.push_back(raw[i]);

    // Names are read in chunks of at most 25 bytes, each ending early at a
    // line feed or a zero byte, so a name holds 24 bytes. A chunk without
    // such an end (part of an overlong line, or a last line without its end)
    // gives no name; the bytes after a zero byte begin the next chunk.
    const size_t chunk = 25;
    VECTOR_CLASS<STRING_CLASS> names;
    size_t pos = 0;
    while (pos < bytes.size()) {
        std::string name;
        bool ended = false;
        // A 30-byte line gives up its first 25 bytes as a chunk without an end; the next chunk
        // reads the remaining 5 bytes and the line feed, so that tail becomes a name.
        for (size_t n = 0; n < chunk && pos < bytes.size(); ++n) {
            const char c = bytes[pos++];
            if (c == '\n' || c == '\0') {
                ended = true;
                break;
            }
            name.push_back(c);
        }
        // Empty lines give no name.
        if (ended && !name.empty()) names.push_back(STRING_CLASS(name));
    }
    return names;
}

#ifndef QV_GAME
static std::string FileNameOf(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Lists "000 men" for RandomName000_men.txt and so on in sorted order. The walk stops at the first
// file whose number is not its position: with files 000 and 002 only 000 is listed.
int LoadRandomNames(VECTOR_CLASS<STRING_CLASS>& out)
{
    out.clear();
    VECTOR_CLASS<STRING_CLASS> paths;
    if (!ListRandomNameFiles(paths)) {
        out.push_back(STRING_CLASS("！ファイルが不正です"));
        return 0;
    }
    SortPaths(paths);
    for (int i = 0; i < paths.Count(); ++i) {
        std::string name = FileNameOf(paths[i]);
        std::string prefix;
        // The format pads the position to three digits: 7 gives "007".
        FormatString(prefix, "RandomName%0.3d_", i);
        if (!StartsWith(name, prefix)) break;
        std::string label = name.substr(prefix.size());
        size_t dot = label.find_last_of('.');
        if (dot != std::string::npos) label.resize(dot);
        std::string entry;
        FormatString(entry, "%0.3d %s", i, label.c_str());
        out.push_back(STRING_CLASS(entry));
    }
    // The marker entry stands in when no file matched.
    if (out.empty()) out.push_back(STRING_CLASS("！ファイルが不正です"));
    return 0;
}
#else
static bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    FILE* fp = std::fopen(HostPath(path.c_str()).c_str(), "rb");
    if (!fp) return false;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0) bytes.append(buffer, n);
    std::fclose(fp);
    return true;
}

int ReadRandomNameFiles(VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>>& out)
{
    out.clear();
    VECTOR_CLASS<STRING_CLASS> paths;
    if (!ListRandomNameFiles(paths)) return 0;
    const std::string numbered = std::string(RANDOM_NAME_FOLDER) + "RandomName";
    // Files outside the numbered pattern are dropped before sorting, so they cannot take a
    // position.
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const STRING_CLASS& p) { return !StartsWith(p, numbered); }),
                paths.end());
    SortPaths(paths);
    for (int e = 0; e < paths.Count(); ++e) {
        std::string prefix;
        FormatString(prefix, "%sRandomName%0.3d_", RANDOM_NAME_FOLDER, e);
        // A file whose number is not its sorted position gets no list, and the walk goes on: with
        // files 000 and 002, 002 sits at position 1 and is skipped.
        if (!StartsWith(paths[e], prefix)) continue;
        // The list is added before the read, so a file that cannot be opened leaves an empty list
        // at the end and ends the walk.
        out.push_back(VECTOR_CLASS<STRING_CLASS>());
        std::string bytes;
        if (!ReadWholeFile(paths[e], bytes)) break;
        out.back() = ParseRandomNames(bytes);
    }
    return 0;
}

int cChara::PickRandomName()
{
    // The unsigned cast makes a negative index fail this check too.
    if ((unsigned)m_nRandomNameList >= (unsigned)g_RandomNames.size()) {
        m_strName = "エラー(RandomNameファイル名が不正)";
        return 0;
    }
    const VECTOR_CLASS<STRING_CLASS>& names = g_RandomNames.At(m_nRandomNameList);
    if (names.empty()) {
        m_strName = "エラー(RandomNameファイルが不正)";
        return 0;
    }
    // With 3 names, a draw of 10 picks names[1]; only this path uses a draw.
    m_strName = names.At(Rand() % names.Count());
    return 1;
}
#endif
