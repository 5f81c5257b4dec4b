// The preparation scene's shop, save, configuration, help and training on
// the game display, driven by keys from a new game: buying and selling,
// saving to a slot and loading it from the title, a window colour, a help
// text read page by page, a training battle fought in an arena and
// returned from, and the three answers to quitting. Each step writes its
// frame as "ready_*.bmp".
#include <gtest/gtest.h>

#include <windows.h>
// The common dialogs' name for their save dialog would hide the slot's
// file name.
#undef GetSaveFileName

#include <filesystem>
#include <functional>
#include <vector>

#include "game/CharaView.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/ScreenPos.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/ready/ReadyTraining.h"
#include "game/scenes/title/TitleScene.h"
#include "model/Arena.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "tests/game/MenuDriveFixture.h"

namespace t_game_scenes_ready_ready_phases_w32_test {

const int SE_BOUGHT = 8;
const int SE_SAVED = 12;
const int SE_PAGE = 13;

class ReadyPhases : public MenuDrive {
protected:
    static void SetUpTestSuite() { OpenIn("ready_phases"); }

    static cReadyScene* Ready() { return dynamic_cast<cReadyScene*>(g_SceneManager.CurrentScene()); }

    // Moves the main menu's cursor onto the command and opens it.
    static void OpenCommand(int command)
    {
        const int row = cCmd::GetCursorPos(command, Ready()->m_CmdList);
        for (int i = 0; i < 16 && Row() != row; ++i) Press(Row() < row ? VK_DOWN : VK_UP);
        ASSERT_EQ(row, Row());
        Press('Z');
        ASSERT_EQ(command + 2, Ready()->m_nState);
    }

    static cHasSkill ShopEntry(int skill, int count)
    {
        cHasSkill entry;
        entry.m_nGroup = 0;
        entry.m_nSkill = skill;
        entry.m_nCount = count;
        return entry;
    }

    static std::vector<int> SoundsOf(const std::function<void()>& steps)
    {
        g_Sounds.clear();
        steps();
        return g_Sounds;
    }
};

TEST_F(ReadyPhases, ShopSaveConfigHelpTrainingAndLoad)
{
    // A second skill for the shop, before the new game sizes the stock.
    cSkillList& group = g_SkillGroupList.At(0);
    group.m_SkillList.Resize(3);
    group.m_SkillList[2] = group.m_SkillList[1];
    group.m_SkillList[2].m_nNo = 2;
    group.m_SkillList[2].m_strName = "回復";
    group.m_nScene.At(SKILLSCENE_FORMATION_SHOP) = 1;
    group.m_nMoneyVar = g_System.m_nMoneyVal;
    for (int s : {1, 2}) {
        group.m_SkillList[s].m_nPrice = 100;
        group.m_SkillList[s].m_nStockMax = 10;
    }
    ASSERT_TRUE(RunUntil(SCENE_TITLE, TITLEPHASE_MENU));
    Press('Z');
    ASSERT_TRUE(RunUntil(SCENE_READY, READYPHASE_MAIN_MENU));
    for (int id : {1, 2}) g_Party.AddMember(g_FriendList.At(id), 1, nullptr);

    // The shop: skill 1 without end, skill 2 three times; 100 each.
    g_System.m_nSkillSellRate = 50;
    g_Party.m_ShopList[0] = {ShopEntry(1, SHOP_UNLIMITED), ShopEntry(2, 3)};
    ASSERT_EQ(500, GetMoney());
    ASSERT_EQ(3, g_Party.GetStockCount(0, 1));

    OpenCommand(2);
    Frame();
    Press('Z');  // buy
    ExpectWindowsAt({{"shop list", g_ShopListPos}});
    Frame({}, "ready_shop_buy.bmp");
    Press('Z');  // skill 1
    Press(VK_UP);
    Frame({}, "ready_shop_quantity.bmp");
    EXPECT_EQ(2, Ready()->m_SkillShop.m_nQuantity);
    // The quantity's cursor stands before the count, on the second line of
    // its window (96 below the list's two rows), not under the list.
    const int listFoot = g_ShopListPos.y + 2 * 16;
    EXPECT_EQ(240, g_Cursor.m_lpTop->nPixelX);
    EXPECT_EQ(listFoot + 96 + 16, g_Cursor.m_lpTop->nPixelY);
    EXPECT_EQ(std::vector<int>{SE_BOUGHT}, SoundsOf([] { Press('Z'); }));
    EXPECT_EQ(5, g_Party.GetStockCount(0, 1));
    EXPECT_EQ(300, GetMoney());

    // Asking for more than the money pays for gives what it pays for.
    Press(VK_DOWN);
    Press('Z');  // skill 2, limited to 3
    Press(VK_RIGHT);
    EXPECT_EQ(3, Ready()->m_SkillShop.m_nQuantity);
    Press('Z');
    EXPECT_EQ(3, g_Party.GetStockCount(0, 2));
    EXPECT_EQ(0, GetMoney());
    EXPECT_EQ(1, Ready()->m_SkillShop.m_Goods[0].Count()) << "the bought-up entry left the list";

    Press('X');
    Press(VK_DOWN);
    Press('Z');  // sell
    const int row = FindStockEntry(g_Party.m_StockList[0], 1);
    for (int i = 0; i < row; ++i) Press(VK_DOWN);
    Frame({}, "ready_shop_sell.bmp");
    Press('Z');
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(3, g_Party.GetStockCount(0, 1));
    EXPECT_EQ(100, GetMoney());
    Press('X');
    EXPECT_EQ(2, g_Party.m_ShopList[0].Count()) << "the goods reach the party when the shop closes";
    Press('X');
    ASSERT_EQ(READYPHASE_MAIN_MENU, Ready()->m_nState);
    EXPECT_EQ(1, g_Party.m_ShopList[0].Count());

    // Saving: the list opens on the slot saved last, the question on "no".
    g_Party.m_nLastSaveSlot = 2;
    OpenCommand(7);
    Frame();
    EXPECT_EQ(2, Row());
    ExpectWindowsAt({{"save slots", g_ReadySavePos}, {"party values", g_ReadyValuesPos}});
    Frame({}, "ready_save_list.bmp");
    Press(VK_DOWN);
    Press('Z');
    EXPECT_EQ(1, Row());
    Frame({}, "ready_save_confirm.bmp");
    Press(VK_UP);
    EXPECT_EQ(std::vector<int>{SE_SAVED}, SoundsOf([] { Press('Z'); }));
    EXPECT_EQ(3, g_Party.m_nLastSaveSlot);
    char path[MAX_PATH];
    GetSaveFileName(path, 3);
    EXPECT_STREQ("user_data\\SaveData04.dat", path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(1, g_SaveFileInfo.At(3).m_bExists);
    Frame({}, "ready_saved.bmp");
    Press('X');
    ASSERT_EQ(READYPHASE_MAIN_MENU, Ready()->m_nState);

    // The window colour: hue up by ten, seen at once, kept with Z.
    OpenCommand(10);
    Frame();
    Press(VK_DOWN);
    Press('Z');
    const int hue = g_Party.m_nWinHue;
    Press(VK_RIGHT);
    EXPECT_EQ((hue + 10) % 360, g_Party.m_nWinHue);
    Frame({}, "ready_config_hue.bmp");
    Press('Z');
    Press(VK_DOWN);
    Press('Z');  // brightness, given up with X
    const int brightness = g_Party.m_nWinSat;
    Press(VK_UP);
    Press('X');
    EXPECT_EQ(brightness, g_Party.m_nWinSat);
    Press('X');
    ASSERT_EQ(READYPHASE_MAIN_MENU, Ready()->m_nState);

    // Help: two pages of one heading, then back to the headings.
    g_Database.m_HelpList.clear();
    g_Database.m_HelpList.Resize(2);
    for (cEdHelp& help : g_Database.m_HelpList) help.m_sParent = "操作";
    g_Database.m_HelpList[0].m_sTitle = "移動";
    g_Database.m_HelpList[0].m_Text.Resize(2);
    g_Database.m_HelpList[0].m_Text[0].m_sText = "矢印キーで動きます。";
    g_Database.m_HelpList[0].m_Text[1].m_sText = "Zで決めます。";
    g_Database.m_HelpList[1].m_sTitle = "保存";
    OpenCommand(11);
    Frame();
    ExpectWindowsAt({{"help groups", g_ReadyConfigCmdPos}});
    Press('Z');
    Press('Z');
    Frame({}, "ready_help_page1.bmp");
    EXPECT_EQ(std::vector<int>{SE_PAGE}, SoundsOf([] { Press('Z'); }));
    Frame({}, "ready_help_page2.bmp");
    EXPECT_EQ(std::vector<int>{SE_DECIDE}, SoundsOf([] { Press('Z'); }));
    EXPECT_EQ(2, Ready()->m_nSubState) << "back on the headings";
    Press('X');
    Press('X');
    ASSERT_EQ(READYPHASE_MAIN_MENU, Ready()->m_nState);

    // Training: member 1 against the arena's enemy, given up, and back.
    Ready()->m_CmdList.At(READYCMD_TRAINING).m_bEnable = 1;
    g_ArenaList.At(0).m_nEntryType = 1;
    g_ArenaList.At(0).m_nEnemy = 1;
    g_ArenaList.At(0).m_strName = "腕試し";
    g_Party.m_Training.m_nEntryKind[0] = 0;
    g_Party.m_Training.m_nEntryPos[0] = 0;
    g_Party.m_Training.m_nEntryKind[1] = 2;
    g_Party.m_Training.m_nEntryPos[1] = 0;
    OpenCommand(9);
    Frame();
    ExpectWindowsAt({{"match menu", g_ReadyMatchMenuPos},
                     {"arena list", g_ReadyMatchWindowPos[0]},
                     {"match rules", g_ReadyMatchWindowPos[1]}});
    Frame({}, "ready_training.bmp");

    // Entry 1's kind menu shows the member's status window, where the
    // training puts the arena text in place of the description.
    {
        cFriend& member = g_Roster.At(0);
        const STRING_CLASS comment = member.m_strComment, arenaText = member.m_strTrainingComment;
        auto noteWindow = [](const std::vector<uint32_t>& pixels) {
            std::vector<uint32_t> block;
            for (int y = 184; y < 200; ++y)
                block.insert(block.end(), pixels.begin() + y * 640 + 14, pixels.begin() + y * 640 + 624);
            return block;
        };
        const int menuRow = Row();
        const int entryRow = cCmd::GetCursorPos(TRAINCMD_ENTRY1, g_System.m_TrainCmd);
        Press(VK_DOWN, entryRow - menuRow);
        Press('Z');
        ASSERT_EQ(3, Ready()->m_nSubState) << "the kind menu";
        member.m_strComment = "村の青年。";
        member.m_strTrainingComment = "闘技場を目指す。";
        const std::vector<uint32_t> shown = FramePixels();
        mapscreen::WriteFrame("ready_training_arena_text.bmp", shown);
        const std::vector<uint32_t> training = noteWindow(shown);
        member.m_strComment = "闘技場を目指す。";
        member.m_strTrainingComment = "";
        EXPECT_EQ(noteWindow(FramePixels()), training) << "the arena text, not the description";
        // Without a note both frames above would match as well.
        member.m_strComment = "";
        EXPECT_NE(noteWindow(FramePixels()), training) << "the note is drawn";
        EXPECT_EQ(0, g_bTrainingStatusText) << "only while the training draws";
        member.m_strComment = comment;
        member.m_strTrainingComment = arenaText;
        Press('X');
        Press(VK_UP, entryRow - menuRow);
        ASSERT_EQ(1, Ready()->m_nSubState) << "the training menu";
        ASSERT_EQ(menuRow, Row());
    }
    const CURSOR_CLASS before = g_Cursor;
    Press('Z');
    bool back = false;
    for (int i = 0; i < 4000 && !back; ++i) {
        // The battle's turns are not played yet: V gives the match up.
        if (i % 8 == 0) Frame({'V'});
        else Frame();
        back = g_SceneManager.m_nScene == SCENE_READY && Ready() && Ready()->m_nState == READYPHASE_TRAINING &&
               Ready()->m_nSubState == 1;
    }
    if (!back) Frame({}, "ready_training_stuck.bmp");
    ASSERT_TRUE(back) << "the battle came back to the training menu; scene " << g_SceneManager.m_nScene
                      << " state " << g_SceneManager.CurrentScene()->m_nState << "/"
                      << g_SceneManager.CurrentScene()->m_nSubState;
    Frame({}, "ready_training_back.bmp");
    ASSERT_EQ(before.m_Memory.Count(), g_Cursor.m_Memory.Count());
    for (int i = 0; i < before.m_Memory.Count(); ++i) EXPECT_EQ(before.m_Memory[i].nY, g_Cursor.m_Memory[i].nY) << i;
    Press('X');
    ASSERT_EQ(READYPHASE_MAIN_MENU, Ready()->m_nState);

    // Quitting asks with the cursor on "no": "no" and X give the menu back
    // on its row, "yes" leaves for the title without saving.
    SetMoney(7);
    const int quitRow = cCmd::GetCursorPos(12, Ready()->m_CmdList);
    const struct {
        const char* answer;
        int ups, key, sound, state;
    } answers[] = {
        {"no", 0, 'Z', SE_DECIDE, READYPHASE_MAIN_MENU},
        {"cancel", 0, 'X', SE_CANCEL, READYPHASE_MAIN_MENU},
        {"yes", 1, 'Z', SE_DECIDE, READYPHASE_FADEOUT},
    };
    for (const auto& a : answers) {
        OpenCommand(12);
        EXPECT_EQ(1, Row()) << a.answer;
        Frame({}, "ready_quit.bmp");
        Press(VK_UP, a.ups);
        EXPECT_EQ(std::vector<int>{a.sound}, SoundsOf([&] { Frame({a.key}); })) << a.answer;
        ASSERT_EQ(a.state, Ready()->m_nState) << a.answer;
        if (a.state == READYPHASE_MAIN_MENU) {
            EXPECT_EQ(quitRow, Row()) << a.answer;
        }
        Frame();
    }
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nNextScene);

    // The saved game comes back from the title.
    ASSERT_TRUE(RunUntil(SCENE_TITLE, TITLEPHASE_MENU));
    Press(VK_DOWN);
    Press('Z');
    ASSERT_EQ(TITLEPHASE_LOAD, g_SceneManager.CurrentScene()->m_nState);
    for (int i = 0; i < 8 && Row() != 3; ++i) Press(Row() < 3 ? VK_DOWN : VK_UP);
    Frame({}, "ready_load_list.bmp");
    Press('Z');
    ASSERT_TRUE(RunUntil(SCENE_READY, READYPHASE_MAIN_MENU));
    EXPECT_EQ(100, GetMoney());
    EXPECT_EQ(3, g_Party.m_nLastSaveSlot);
    EXPECT_EQ(3, g_Party.GetStockCount(0, 2));
}

}  // namespace t_game_scenes_ready_ready_phases_w32_test
