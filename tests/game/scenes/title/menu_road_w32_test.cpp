// The menu scenes on the game display in this process, driven frame by
// frame with scripted keys on the fixture project: the title in both of its
// menu forms, the refused continue without saves, the options (the music
// switch saved, the sound-effect level heard at once, a file that cannot be
// written told), a new game through the preparation to the world map, and a
// stage entered from it.
// Each step writes its frame as "menu_*.bmp" into the test's folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include "game/GameGlobals.h"
#include "game/GameSettings.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Option.h"
#include "game/SaveFile.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/ScreenPos.h"
#include "game/scenes/worldmap/WorldMapScene.h"
#include "model/ProjectPaths.h"
#include "model/System.h"
#include "tests/TestFiles.h"
#include "tests/game/MenuDriveFixture.h"

namespace t_game_scenes_title_menu_road_w32_test {

using mapscreen::BackBufferPixels;
using mapscreen::WriteFrame;

class MenuRoad : public MenuDrive {
protected:
    static void SetUpTestSuite() { OpenIn("menu_road"); }
};

// One road through the scenes, in the order a player takes it.
TEST_F(MenuRoad, FromTheTitleIntoAStage)
{
    // The title in picture mode: the GameMode strips centred on the picture.
    ASSERT_TRUE(RunUntil(SCENE_TITLE, TITLEPHASE_MENU));
    Frame({}, "menu_title_picture.bmp");
    auto* title = dynamic_cast<cTitleScene*>(g_SceneManager.CurrentScene());
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(288 - g_Surfaces[IMG_GAMEMODE].nWidth / 2, title->m_nMenuX);
    // The cursor's column beside the strips lets the title picture through
    // below the cursor: none of it is the window's fill colour.
    {
        const std::vector<uint32_t> frame = FramePixels();
        const int rows = cCmd::GetCmdCount(g_System.m_TitleCmd);
        int filled = 0;
        for (int y = g_TitleMenuPos.y + 32; y < g_TitleMenuPos.y + rows * 32; ++y)
            for (int x = title->m_nMenuX; x < title->m_nMenuX + 32; ++x) filled += frame[(size_t)y * 640 + x] == 0x00B100;
        EXPECT_EQ(0, filled);
    }

    // Continue without any save: the list opens on slot 0 and refuses.
    Press(VK_DOWN);
    g_Sounds.clear();
    Press('Z');
    ASSERT_EQ(TITLEPHASE_LOAD, title->m_nState);
    Frame({}, "menu_title_load.bmp");
    EXPECT_EQ(0, Row());
    Press('Z');
    EXPECT_EQ((std::vector<int>{SE_DECIDE, SE_REFUSE}), g_Sounds);
    EXPECT_EQ(TITLEPHASE_LOAD, title->m_nState);
    Press('X');
    EXPECT_EQ(TITLEPHASE_MENU, title->m_nState);
    EXPECT_EQ(1, Row()) << "back on the continue row";

    // Options: the music switched off is saved and stops the music.
    Press(VK_DOWN);
    Press('Z');
    ASSERT_TRUE(RunUntil(SCENE_OPTION, 1));
    Frame();  // the menu's first frame only puts its cursor on the first row
    Frame({}, "menu_options.bmp");
    EXPECT_EQ(1, g_BgmPlay.m_bInit) << "the music runs before";
    Press('Z');
    Press(VK_UP);
    EXPECT_EQ(0, g_Option.m_bBgm);
    Frame({}, "menu_options_bgm_off.bmp");
    Press('Z');
    // The sound-effect level is heard at once on every sound; X gives back
    // the level before and its volume. The fixture names no sound files:
    // every entry gets one, loaded at the level's volume as at start-up.
    const auto volumes = [] {
        std::vector<int> table;
        for (DS_SOUND& sound : g_SoundTable) table.push_back(DS_GetVolume(&sound, 0));
        return table;
    };
    const auto atLevel = [](int level) { return std::vector<int>(g_SoundTable.size(), SE_VOLUME_DB[level]); };
    ASSERT_EQ(7, g_Option.m_nSeLevel);
    for (SE_INFO& info : g_SoundNames) std::snprintf(info.szFileName, sizeof(info.szFileName), "wave\\free.wav");
    InitSoundTable(&g_SoundTable, &g_SoundNames, SE_VOLUME_DB[7]);
    ASSERT_EQ(atLevel(7), volumes()) << "the sounds were not loaded";
    Press(VK_DOWN);
    Press('Z');
    Press(VK_DOWN, 4);
    EXPECT_EQ(3, g_Option.m_nSeLevel);
    EXPECT_EQ(atLevel(3), volumes());
    Press('X');
    EXPECT_EQ(7, g_Option.m_nSeLevel);
    EXPECT_EQ(atLevel(7), volumes());
    // The title comes back in text mode.
    g_System.m_bGameModeImage = 0;
    Press('X');
    ASSERT_TRUE(RunUntil(SCENE_TITLE, TITLEPHASE_MENU));
    EXPECT_EQ(0, g_BgmPlay.m_bInit);
    cOption written;
    ASSERT_TRUE(written.Load(OPTION_FILE_PATH));
    EXPECT_EQ(0, written.m_bBgm);
    EXPECT_EQ(2, Row()) << "the cursor on the options row";
    Frame({}, "menu_title_text.bmp");

    // The options file read-only: leaving tells the player (the refusal
    // sound, the message's window over the options) and the scene goes
    // once Z has closed it, the changed level held for the run.
    const std::vector<uint8_t> saved = ReadAllBytes(OPTION_FILE_PATH);
    ASSERT_TRUE(SetFileAttributesA(OPTION_FILE_PATH, FILE_ATTRIBUTE_READONLY));
    Press('Z');
    ASSERT_TRUE(RunUntil(SCENE_OPTION, 1));
    Frame();
    Press(VK_DOWN);
    Press('Z');
    Press(VK_DOWN);
    Press('Z');
    g_Sounds.clear();
    Press('X');
    EXPECT_EQ(std::vector<int>{SE_REFUSE}, g_Sounds);
    EXPECT_EQ(1u, WindowCorners().size()) << "the message's window";
    Frame({}, "menu_options_unwritten.bmp");
    EXPECT_EQ(SCENE_OPTION, g_SceneManager.m_nScene) << "the message waits for a key";
    Press('Z');
    EXPECT_EQ(SE_DECIDE, LastSound());
    ASSERT_TRUE(RunUntil(SCENE_TITLE, TITLEPHASE_MENU));
    EXPECT_EQ(6, g_Option.m_nSeLevel);
    EXPECT_EQ(saved, ReadAllBytes(OPTION_FILE_PATH));
    SetFileAttributesA(OPTION_FILE_PATH, FILE_ATTRIBUTE_NORMAL);

    // A new game: the start event's money and stock, then the preparation.
    Press(VK_UP);
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(500, GetMoney());
    EXPECT_EQ(3, g_Party.GetStockCount(0, 1));
    ASSERT_TRUE(RunUntil(SCENE_READY, READYPHASE_MAIN_MENU));
    for (int id : {1, 2}) g_Party.AddMember(g_FriendList.At(id), 1, nullptr);
    Frame({}, "menu_ready.bmp");

    // X leaves for the world map without asking.
    Press('X');
    ASSERT_TRUE(RunUntil(SCENE_WORLDMAP, WORLDPHASE_MAP));
    Frame({}, "menu_worldmap.bmp");
    const auto cell = [] { return cPoint{g_Cursor.m_lpTop->nX, g_Cursor.m_lpTop->nY}; };
    EXPECT_EQ((cPoint{9, 7}), cell());
    const struct {
        int key;
        cPoint cell;
    } steps[] = {{VK_LEFT, {9, 7}}, {VK_UP, {9, 7}}, {VK_RIGHT, {10, 7}}, {VK_LEFT, {9, 7}}};
    for (const auto& s : steps) {
        Press(s.key);
        EXPECT_EQ(s.cell, cell()) << s.key;
    }

    // The stage below is entered at once; the question opens on "no".
    Press(VK_DOWN);
    cScene* world = g_SceneManager.CurrentScene();
    ASSERT_EQ(WORLDPHASE_STAGE_ENTRY, world->m_nState);
    Frame({}, "menu_stage_question.bmp");
    EXPECT_EQ(1, Row());
    EXPECT_EQ("試験の野", std::string(g_Stage.m_Name.c_str()));
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nNextScene);
    ASSERT_TRUE(RunUntil(SCENE_MAP, 1, 400));
    EXPECT_EQ(1, g_Party.m_nStageNo);
    EXPECT_EQ(&g_WorldMap.m_Event.At(0).m_Pages.At(0), g_Party.m_lpStagePage);
    ASSERT_NE(nullptr, MapScene());
    MapScene()->DrawMapFrame();
    WriteFrame("menu_stage.bmp", BackBufferPixels());
}

}  // namespace t_game_scenes_title_menu_road_w32_test
