/*
 * Lists the random-name text files with a Win32 directory search, keeping each non-directory match
 * as a relative path; returns 1 only when at least one was found.
 */
#include <windows.h>

#include "model/RandomName.h"

int ListRandomNameFiles(VECTOR_CLASS<STRING_CLASS>& out)
{
    out.clear();
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA("data\\random_name\\*.txt", &found);
    if (find == INVALID_HANDLE_VALUE) return 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        out.push_back(STRING_CLASS(std::string("data\\random_name\\") + found.cFileName));
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return out.empty() ? 0 : 1;
}
