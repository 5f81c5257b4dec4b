/*
 * Stores the editor's settings: Serialize walks the scalar members and strings in file order,
 * skipping two retired four-byte fields that only old files hold, and Read and Write follow that
 * block with the seven window placements. Read also gives the two stored stage paths of files
 * below version 106 the current stage extension. LoadEditConfig runs at start-up, falls back to
 * the old place, and moves a file found there to the new one.
 */
#include "model/EditConfig.h"

#ifndef QV_GAME
#include "common/PlatformFile.h"
#include "common/Report.h"
#include "model/ProjectPaths.h"

cEditConfig::cEditConfig()
{
    // Each placement starts with m_nExtra set to 1; this happens only here, since Init does not
    // touch the placements.
    for (cWndPosInfo& pos : m_WndPos) {
        pos.cSerial::Init();
        pos.m_nExtra = 1;
    }
    Init();
}

void cEditConfig::Init()
{
    cSerial::Init();
    m_nUndoMax = 3;
    m_bEventEditPlaced = 1;
    m_bEventEditBefore = 1;
    m_bWorldEventEditPlaced = 1;
    m_bWorldEventEditBefore = 1;
    m_bWorldEventAutoStageNo = 1;
    m_bOldAutoFind = 1;
    m_OldGamePath = "";
    m_DefaultStage = DEFAULT_STAGE_PATH;
}

int cEditConfig::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEditConfig> w(this, mode, other, file, version);
    w.String(&cEditConfig::m_LastStage);
    w.Value(&cEditConfig::m_nPalette);
    w.Dropped(4, 74);
    w.Value(&cEditConfig::m_nUndoMax);
    w.Value(&cEditConfig::m_bEventEditPlaced);
    w.Value(&cEditConfig::m_bEventEditBefore);
    w.Value(&cEditConfig::m_bWorldEventEditPlaced);
    w.Value(&cEditConfig::m_bWorldEventEditBefore);
    w.Value(&cEditConfig::m_bWorldEventAutoStageNo);
    w.Dropped(4, 77);
    w.Value(&cEditConfig::m_bOldAutoFind);
    w.String(&cEditConfig::m_OldGamePath);
    w.String(&cEditConfig::m_DefaultStage);
    w.String(&cEditConfig::m_SpareText);
    w.Value(&cEditConfig::m_nSpare, Since(26));
    return w.Result();
}

int cEditConfig::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // The placements are read straight after the member block; their own results are not added to
    // result, so only the member block decides the return value.
    for (cWndPosInfo& pos : m_WndPos) pos.Read(file);
    if (g_nFileVersion < 106) {
        // For example, a last stage "s1.stg" in an old file becomes "s1.stg2" when STAGE_FILE_EXT
        // is "stg2".
        ChangeExtensionStr(&m_LastStage, STAGE_FILE_EXT);
        ChangeExtensionStr(&m_DefaultStage, STAGE_FILE_EXT);
    }
    return result;
}

int cEditConfig::Write(HANDLE file)
{
    int result = cSerial::Write(file);
    // Writing calls the base cSerial::Write of each placement, while reading calls the placement's
    // own Read.
    for (cWndPosInfo& pos : m_WndPos) pos.cSerial::Write(file);
    return result;
}

void ChangeExtensionStr(STRING_CLASS* path, const char* extension)
{
    // A dot is never the second byte of a Shift-JIS pair, so a byte search is safe.
    size_t dot = path->rfind('.');
    if (dot == std::string::npos) return;
    *path = STRING_CLASS(path->substr(0, dot + 1) + extension);
}

void LoadEditConfig(cEditConfig* config)
{
    // A successful load from the new place is the whole start-up.
    if (config->Load(EDIT_CONFIG_FILE_PATH)) return;
    // A file at the new place that exists but fails to load is reported and left as it is, and the
    // old place is not tried, so the defaults stay.
    if (FileExists(EDIT_CONFIG_FILE_PATH)) {
        ECSP("EditConfig.Load 失敗");
        return;
    }
    // Only with no file at the new place is the old place read.
    if (!config->Load(OLD_EDIT_CONFIG_FILE_PATH)) {
        ECSP("EditConfig.Load 失敗 (旧パス)");
        return;
    }
    // The old file is deleted only after the save to the new place succeeded; a failed save leaves
    // it there, so the next start reads it again.
    if (config->Save(EDIT_CONFIG_FILE_PATH) && !FileDelete(OLD_EDIT_CONFIG_FILE_PATH))
        ECSP("EditConfig.DeleteFile 失敗 (旧パス)");
}
#endif
