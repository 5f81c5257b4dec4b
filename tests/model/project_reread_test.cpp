// A project read the way the editor starts and saved again with the
// editor's saves comes back byte for byte, whatever the globals held when
// the read began.
#include <gtest/gtest.h>

#include <string>

#include "common/MesBox.h"
#include "model/DatabaseFiles.h"
#include "model/ProjectLoad.h"
#include "tests/model/FullProjectFixture.h"
#include "tests/model/WorkFolder.h"

namespace t_model_project_reread_test {

using namespace full_project;

// Every file of the project, the editor's own two included.
PROJECT_FILES ReadProjectFiles()
{
    return ReadFiles({GVALINFO_FILE_PATH, COMPATITYPE_FILE_PATH, PARTYVAL_FILE_PATH, CHARAANIM_FILE_PATH,
                      EFFECTANIM_FILE_PATH, PICTURE_FILE_PATH, BACK_FILE_PATH, SOUND_FILE_PATH, BGM_FILE_PATH,
                      HELP_FILE_PATH, SYSTEM_FILE_PATH, TESTPLAY_FILE_PATH, LAND_FILE_PATH, SKILL_FILE_PATH,
                      CLASS_FILE_PATH, FRIEND_FILE_PATH, ENEMY_FILE_PATH, ARENA_FILE_PATH, DEFAULT_STAGE_PATH,
                      kOpenStagePath, MOVEAI_TEMPLATE_FILE_PATH, EVENT_PLT_FILE_PATH, EVENT_ACTION_PLT_FILE_PATH,
                      WORLDMAP_FILE_PATH, START_EVENT_FILE_PATH, EDIT_CONFIG_FILE_PATH});
}

// What the editor writes: the database sheet, the palettes, the templates,
// the start event and the test-play settings, the default stage and the open
// stage as the stage editor saves them, and at exit the common variables
// and its own settings.
void SaveProject(cStage* defaultStage)
{
    ASSERT_EQ(1, SaveDatabaseFiles());
    ASSERT_EQ(1, SaveListFile(&g_EventPltList, EVENT_PLT_FILE_PATH));
    ASSERT_EQ(1, SaveListFile(&g_EventActPltList, EVENT_ACTION_PLT_FILE_PATH));
    ASSERT_EQ(1, SaveListFile(&g_MoveAITemplates, MOVEAI_TEMPLATE_FILE_PATH));
    ASSERT_EQ(1, SaveRecordFile(&g_StartEvent, START_EVENT_FILE_PATH));
    ASSERT_EQ(1, SaveRecordFile(&g_TestPlay, TESTPLAY_FILE_PATH));
    ASSERT_EQ(1, SaveRecordFile(defaultStage, g_EditConfig.m_DefaultStage.c_str()));
    ASSERT_EQ(1, SaveRecordFile(&g_Stage, g_StageEditState.m_StagePath.c_str()));
    ASSERT_EQ(1, SaveListFile(&g_GValInfoList, GVALINFO_FILE_PATH));
    g_EditConfig.m_LastStage = g_StageEditState.m_StagePath;
    g_EditConfig.m_nPalette = g_StageEditState.m_nPalette;
    ASSERT_EQ(1, SaveRecordFile(&g_EditConfig, EDIT_CONFIG_FILE_PATH));
}

// The project of `count` entries a list, saved in a folder of its own.
PROJECT_FILES WriteProject(int count)
{
    ScopedWorkFolder folder("reread_written_" + std::to_string(count));
    PutFiles({});
    ReturnToStartUp();
    FillProject(count);
    g_StageEditState.m_bStageOpen = 1;
    g_StageEditState.m_StagePath = kOpenStagePath;
    g_StageEditState.m_nPalette = g_EditConfig.m_nPalette;
    cStage defaultStage = DefaultStage();
    SaveProject(&defaultStage);
    return ReadProjectFiles();
}

// As the editor's start-up: its settings, the project, the stage it opens.
void ReadAsTheEditorStarts()
{
    const int boxes = MesBoxCount();
    LoadEditConfig(&g_EditConfig);
    ASSERT_EQ(1, LoadDatabase());
    ASSERT_EQ(1, LoadStageFile(g_EditConfig.m_LastStage.c_str()));
    // The main window's palette starts as the settings left it.
    g_StageEditState.m_nPalette = g_EditConfig.m_nPalette;
    EXPECT_EQ(boxes, MesBoxCount()) << LastMesBoxText();
}

TEST(ProjectReread, EveryFileSavedBackAfterTheEditorsStartIsByteIdentical)
{
    const PROJECT_FILES project = WriteProject(4);
    const PROJECT_FILES smaller = WriteProject(2);
    const struct {
        const char* what;
        const PROJECT_FILES* before;  // the project the editor held when the read began
    } cases[] = {{"read at the program's start", nullptr}, {"read over a smaller project", &smaller}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReturnToStartUp();
        if (c.before) {
            ScopedWorkFolder folder("reread_before");
            PutFiles(*c.before);
            ReadAsTheEditorStarts();
        }
        ScopedWorkFolder folder("reread_project");
        PutFiles(project);
        ReadAsTheEditorStarts();
        cStage defaultStage;
        ASSERT_EQ(1, defaultStage.Load(g_EditConfig.m_DefaultStage.c_str()));
        SaveProject(&defaultStage);
        for (const auto& [path, bytes] : ReadProjectFiles())
            EXPECT_EQ("", Difference(project.at(path), bytes)) << path;
    }
}

}  // namespace t_model_project_reread_test
