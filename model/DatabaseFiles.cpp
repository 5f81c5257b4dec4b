/*
 * Tests whether a data file is old, reports files that cannot be read or written, and loads or
 * saves single-record files.
 */
#include "model/DatabaseFiles.h"

#include "common/MesBox.h"
#include "common/Report.h"

bool IsOldDataFile(const char* path)
{
    HANDLE file = OpenDataFile(path);
    if (file == INVALID_HANDLE_VALUE) return false;
    // Only the version matters here, so the file is closed at once.
    CloseDataFile(file);
    return g_nFileVersion < DATA_VERSION;
}

void ReportLoadFailure(const char* path)
{
    // A file newer than the program gets its own message in the editor and the game alike.
    if (g_bNewerFile) {
        WriteReportBox("%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。", path);
        return;
    }
#ifdef QV_GAME
    WriteReportBox("%s の読み込みに失敗しました！", path);
#else
    WriteReportBox("%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。", path);
#endif
}

bool LoadRecordFile(cSerial* record, const char* path, LoadFailureFn report)
{
    // Failure goes through the caller's report function, so the game can show its own message.
    if (record->Load(path)) return true;
    report(path);
    return false;
}

#ifndef QV_GAME
void ReportSaveFailure(const char* path)
{
    WriteReportBox("%s の保存に失敗しました！", path);
}

int SaveRecordFile(cSerial* record, const char* path)
{
    if (record->Save(path)) return 1;
    ReportSaveFailure(path);
    return 0;
}
#endif
