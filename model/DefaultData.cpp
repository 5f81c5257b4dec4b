#include "model/DefaultData.h"

#ifndef QV_GAME
#include <cstdio>
#include <cstring>

#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Platform.h"
#include "model/ProjectPaths.h"

namespace {

void FolderName(char* out, const char* folder)
{
    std::snprintf(out, 260, "%s", folder);
    out[std::strlen(out) - 1] = '\0';
}

}  // namespace

int CreateDefaultData(HWND owner, int* pCreated)
{
    *pCreated = 0;
    if (IsFolder(DATA_FOLDER)) return 1;
    if (!IsFolder(DEFAULT_FOLDER)) return 0;
    if (MesBoxOwner(owner, "データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認", kMbYesNo) !=
        kIdYes)
        return 0;
    // Both named without their separator: a destination ending in one is taken
    // as a folder to copy into, which would give "data\default\".
    char source[260];
    char dest[260];
    FolderName(source, DEFAULT_FOLDER);
    FolderName(dest, DATA_FOLDER);
    if (!MakeAbsolutePath(source) || !MakeAbsolutePath(dest)) return 0;
    if (CopyFolder(source, dest)) {
        *pCreated = 1;
        return 1;
    }
    DeleteFolder(dest);
    return 0;
}
#endif
