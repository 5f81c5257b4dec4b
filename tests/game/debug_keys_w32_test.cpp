// The game window's part in play: the test-play debug keys on the party,
// and the scene music of each kind on the music manager's slots and tracks.
#include <gtest/gtest.h>

#include <windows.h>

#include "common/MesBox.h"
#include "game/GameGlobals.h"
#include "game/SceneManager.h"
#include "game/scenes/map/MapScene.h"
#include "tests/common/MusicW32Fixtures.h"
#include "tests/game/GameWindowFixtures.h"
#include "tests/game/game_fixture.h"

namespace t_game_debug_keys_w32_test {

std::vector<MesBoxRecord> g_Boxes;
int RecordBox(const MesBoxRecord& box)
{
    g_Boxes.push_back(box);
    return IDNO;
}

class GameWindowPlay : public GameProject {
protected:
    HWND m_hWnd = nullptr;
    MesBoxSinkFn m_saved = nullptr;
    void SetUp() override
    {
        GameProject::SetUp();
        m_saved = SetMesBoxSink(RecordBox);
        g_Boxes.clear();
        g_System.m_bScoutPower = 1;
        g_bTestPlayMode = 1;
        // A scene manager of a new game: one an earlier test left on the map
        // would have a new map scene take the roster back from its backup.
        g_SceneManager = cSceneManager();
        g_SceneManager.m_nScene = SCENE_READY;
        m_hWnd = gametest::CreateGameWindow();
    }
    void TearDown() override
    {
        DestroyWindow(m_hWnd);
        gametest::DropQuit();
        g_bTestPlayMode = 0;
        g_SceneManager = cSceneManager();
        SetMesBoxSink(m_saved);
        GameProject::TearDown();
    }
    void Key(UINT msg, WPARAM key) { SendMessageA(m_hWnd, msg, key, 0); }
};

TEST_F(GameWindowPlay, DebugKeysChangeThePartyOutsideTheTitle)
{
    const int money = GetMoney();
    Key(WM_KEYDOWN, VK_F3);
    EXPECT_EQ(money + 100, GetMoney());
    const int power = GetExtraVariable();
    Key(WM_KEYDOWN, VK_F4);
    EXPECT_EQ(power + 10, GetExtraVariable());

    // Releasing F4 draws the recruits that regenerate anew.
    g_Party.m_ScoutList.push_back(g_FriendList[1]);
    g_Party.m_ScoutList.back().m_strName = "changed";
    Key(WM_KEYUP, VK_F4);
    EXPECT_EQ("Aoi", g_Party.m_ScoutList.back().m_strName);

    // F8 away from the preparation main menu only explains itself.
    Key(WM_KEYDOWN, VK_F8);
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("テストコマンド", g_Boxes[0].caption);
    EXPECT_EQ("テストプレイ用のF8キー（全てのスキルを入手＆習得）は、編成メニューでメインメニュー選択前の状態からのみ実行できます。",
              g_Boxes[0].text);

    // On the title, and outside test play, the keys do nothing.
    g_SceneManager.m_nScene = SCENE_TITLE;
    Key(WM_KEYDOWN, VK_F3);
    g_SceneManager.m_nScene = SCENE_READY;
    g_bTestPlayMode = 0;
    Key(WM_KEYDOWN, VK_F3);
    Key(WM_KEYDOWN, VK_F8);
    EXPECT_EQ(money + 100, GetMoney());
    EXPECT_EQ(1u, g_Boxes.size());
}

TEST_F(GameWindowPlay, F5LetsThePartyOnTheMapActAgain)
{
    cMapScene map;
    g_lpMapScene = &map;
    cFriend& member = g_Roster.At(0);
    cFriend& freeEntry = g_Roster.At(1);
    member.m_nClass = 1;
    freeEntry.m_nClass = 0;
    for (cFriend* unit : {&member, &freeEntry}) {
        unit->Acted() = 1;
        map.m_FriendUnits.push_back(unit);
    }
    Key(WM_KEYDOWN, VK_F5);
    EXPECT_EQ(1, member.Acted()) << "away from the map";
    g_SceneManager.m_nScene = SCENE_MAP;
    Key(WM_KEYDOWN, VK_F5);
    EXPECT_EQ(0, member.Acted());
    EXPECT_EQ(1, freeEntry.Acted()) << "a free roster entry is no member";
    g_lpMapScene = nullptr;
}

TEST_F(GameWindowPlay, SceneMusicOfEachKind)
{
    // Three songs of different volumes; the system gives each kind the
    // volume, the party the song.
    ASSERT_TRUE(CopyFixture("tests/common/fixtures/tone.ogg", "a.ogg"));
    VECTOR_CLASS<cEdBgm>& songs = g_Database.m_BgmList;
    songs.clear();
    songs.Resize(4);
    for (int i = 1; i < 4; ++i) {
        songs[i].m_sPath = "a.ogg";
        songs[i].m_nVolume = 40 + 10 * i;
    }
    g_System.m_Bgm = VECTOR_CLASS<int>{0, 3, 1, 2, 0};
    g_System.m_BgmLoop = VECTOR_CLASS<char>{1, 1, 1, 1, 1};
    g_Party.m_SceneBgm = VECTOR_CLASS<int>{0, 1, 2, 3, 0};
    ASSERT_EQ(1, g_BgmPlay.Init(2, g_SceneBgmOgg, g_SceneBgmMidi, SCENE_BGM_SLOTS, 0));

    struct Case {
        int kind, prevScene;
        int slot, volume, track;
    };
    const Case cases[] = {
        {1, SCENE_READY, 1, 70, 0},     // world map: song 1 at the volume of the system's song 3
        {3, SCENE_MAP, 3, 60, 1},       // battle beside the stage, on the second track
        {2, SCENE_WORLDMAP, 2, 50, 0},  // stage from the world map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_SceneManager.m_nPrevScene = c.prevScene;
        Key(WM_GAME_BGM, c.kind);
        EXPECT_EQ(c.slot, g_BgmPlay.m_nCurSlot);
        EXPECT_STREQ("a.ogg", g_SceneBgmOgg[c.slot].szFileName);
        EXPECT_EQ(c.volume, g_SceneBgmOgg[c.slot].nVolume);
        EXPECT_EQ(BGM_TRACK_OGG, g_BgmPlay.m_TrackPlaying[c.track]);
    }
    // Back from the battle the stage music resumes on its track; from any
    // other scene nothing changes.
    g_SceneManager.m_nPrevScene = SCENE_BATTLE;
    Key(WM_GAME_BGM, 2);
    EXPECT_EQ(BGM_TRACK_OGG, g_BgmPlay.m_TrackPlaying[0]);
    g_SceneManager.m_nPrevScene = SCENE_TITLE;
    g_Party.m_SceneBgm[2] = 0;
    Key(WM_GAME_BGM, 2);
    EXPECT_EQ(BGM_TRACK_OGG, g_BgmPlay.m_TrackPlaying[0]);
    // A kind whose song is 0 stops the music and plays none.
    Key(WM_GAME_BGM, 0);
    EXPECT_EQ(2, g_BgmPlay.m_nCurSlot);
    g_BgmPlay.Uninit();
}

}  // namespace t_game_debug_keys_w32_test
