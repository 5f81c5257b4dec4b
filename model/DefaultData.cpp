#include "model/DefaultData.h"

#ifndef QV_GAME
#include <cstdio>
#include <cstring>

#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Platform.h"
#include "model/ProjectPaths.h"

int CreateDefaultData(HWND owner, int* pCreated)
{
    *pCreated = 0;
    if (IsFolder(DATA_FOLDER)) return 1;
    if (!IsFolder(DEFAULT_FOLDER)) return 0;
    if (MesBoxOwner(owner, "データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認", kMbYesNo) !=
        kIdYes)
        return 0;
    char source[260];
    char dest[260];
    std::snprintf(source, sizeof source, "%s", DEFAULT_FOLDER);
    source[std::strlen(source) - 1] = '\0';  // the shell copies a folder named without its separator
    std::snprintf(dest, sizeof dest, "%s", DATA_FOLDER);
    if (!MakeAbsolutePath(source) || !MakeAbsolutePath(dest)) return 0;
    if (CopyFolder(source, dest)) {
        *pCreated = 1;
        return 1;
    }
    DeleteFolder(dest);
    return 0;
}
#endif
