// The title's rules without a display: the save list's opening line and a
// new game's start.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/GameGlobals.h"
#include "game/SceneManager.h"
#include "game/scenes/title/TitleScene.h"
#include "model/Event.h"
#include "tests/game/game_fixture.h"

namespace t_game_scenes_title_title_scene_test {

// Adds nothing to GameProject; both tests work on the globals of the fixture project it loads.
class TitleStart : public GameProject {};

TEST_F(TitleStart, TheSaveListOpensOnTheNewestSlot)
{
    // The saves in a case differ only in day and second, so which one is newest is decided by
    // those two fields.
    const auto at = [](int day, int second) {
        SAVE_TIME time;
        time.wYear = 2024, time.wMonth = 5, time.wDay = (uint16_t)day, time.wHour = 10, time.wSecond = (uint16_t)second;
        return time;
    };
    const struct {
        const char* name;
        std::vector<std::pair<int, SAVE_TIME>> saves;
        int slot, firstLine, cursorY;
    } cases[] = {
        {"no save", {}, 0, 0, 48},
        {"newest at 29", {{3, at(2, 0)}, {29, at(3, 0)}, {40, at(1, 59)}}, 29, 18, 48 + 16 * 11},
        {"newest at 98", {{98, at(9, 0)}, {0, at(8, 0)}}, 98, 79, 48 + 16 * 19},
        {"equal times", {{12, at(4, 30)}, {5, at(4, 30)}, {30, at(4, 29)}}, 5, 0, 48 + 16 * 5},
        {"a second later", {{12, at(4, 31)}, {5, at(4, 30)}}, 12, 0, 48 + 16 * 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears and resizes the list, so no slot carries a save over from the case
        // before.
        g_SaveFileInfo.clear();
        g_SaveFileInfo.Resize(SAVE_SLOT_COUNT);
        for (const auto& save : c.saves) {
            g_SaveFileInfo[(size_t)save.first].m_bExists = 1;
            g_SaveFileInfo[(size_t)save.first].m_Time = save.second;
        }
        // With no save the newest slot is 0; when two saves have equal times ("equal times"), the
        // lower slot, 5, wins over 12.
        const int slot = FindNewestSaveSlot(g_SaveFileInfo);
        EXPECT_EQ(c.slot, slot);
        // The list's own movement holds the first line within the list.
        int first = SaveListFirstLine(slot);
        // The cursor starts on the found slot, and the key value given is 0, so MoveList moves
        // nothing and only settles the first line and the cursor's pixel row.
        g_Cursor.Clear();
        g_Cursor.m_lpTop->nY = slot;
        const unsigned short still = 0;
        g_Cursor.MoveList(&still, 1, &first, 48, 16, 8, SAVE_LIST_LINES, SAVE_SLOT_COUNT, 1, nullptr);
        EXPECT_EQ(c.firstLine, first);
        EXPECT_EQ(c.cursorY, g_Cursor.m_lpTop->nPixelY);
    }
}

TEST_F(TitleStart, ANewGameStartsFromTheProjectAndRunsTheStartEvent)
{
    // The start event is given back after the test, so the page built below does not reach other
    // tests.
    KeepGlobal<cEvent> keepStart(g_StartEvent);
    g_WorldMap.m_StartPos = cPoint{4, 3};
    g_System.m_sWinColor = 200;
    g_System.m_sWinBright = -20;
    g_System.m_sWinAlpha = 180;
    // Left over from a game played before.
    g_Party.m_nRound = 2;
    g_Party.m_ClearFlag.At(3) = 1;
    g_Party.m_ShopList.At(0).Resize(4);
    g_Roster[5] = g_FriendList[1];
    SetMoney(70);

    // The start event's one page raises the money by 500 and the stock of skill 2 in group 0 by 3.
    cEventPage page;
    cEventAct money;
    money.m_eKind = EACT_CREASESALT;
    money.Normalize();
    money.m_Ints.At(0) = 500;
    cEventAct stock;
    stock.m_eKind = EACT_CREASESTOCK;
    stock.Normalize();
    stock.m_Ints.At(0) = 0;
    stock.m_Ints.At(1) = 2;
    stock.m_Ints.At(2) = 3;
    page.m_Acts.clear();
    page.m_Acts.push_back(money);
    page.m_Acts.push_back(stock);
    g_StartEvent.m_Pages.clear();
    g_StartEvent.m_Pages.push_back(page);

    StartNewGame();
    EXPECT_EQ(0, CountMembersInUse(g_Roster));
    EXPECT_EQ(ROSTER_SIZE, g_Roster.Count());
    EXPECT_EQ(0, g_Party.m_nRound);
    EXPECT_EQ(0, g_Party.m_ClearFlag.At(3));
    // After a new game, stage 0's clear flag is 1 while the others, such as flag 3, are 0.
    EXPECT_EQ(1, g_Party.m_ClearFlag.At(0));
    EXPECT_EQ(4, g_Party.m_nWorldX);
    EXPECT_EQ(3, g_Party.m_nWorldY);
    ASSERT_EQ(g_SkillGroupList.Count(), g_Party.m_StockList.Count());
    EXPECT_EQ(g_SkillGroupList[0].m_SkillList.Count(), g_Party.m_StockList[0].Count());
    EXPECT_EQ(0, g_Party.m_ShopList.At(0).Count());
    EXPECT_EQ(g_EnemyList.Count(), g_Party.m_DefeatFlag.Count());
    // The system's window colour values carry over into the party's hue, saturation and value.
    EXPECT_EQ(200, g_Party.m_nWinHue);
    EXPECT_EQ(-20, g_Party.m_nWinSat);
    EXPECT_EQ(180, g_Party.m_nWinVal);
    // The start event, run at once.
    EXPECT_EQ(500, GetMoney());
    // The text value for "before" is "0" and not the leftover 70, so the money is reset before the
    // start event runs.
    EXPECT_EQ("0", g_Party.m_TextVal.At(TEXTVAL_BEFORE));
    EXPECT_EQ("500", g_Party.m_TextVal.At(TEXTVAL_CHANGE));
    EXPECT_EQ(3, g_Party.GetStockCount(0, 2));
    const cSkill& skill = g_SkillGroupList[0].m_SkillList[2];
    // The text value for the skill is "#P", then the symbol of the skill's category, then the
    // skill's name.
    EXPECT_EQ("#P" + std::to_string(g_SkillGroupList[0].m_CategList.At(skill.m_nCateg).m_nSymbol) + skill.m_strName,
              g_Party.m_TextVal.At(TEXTVAL_SKILL));
}

}  // namespace t_game_scenes_title_title_scene_test
