// The game's screens drawn by this program on the game display over the
// fixture project and its distributed pictures: the status window, map
// sprites and the skill, stock and shop lists, read back from the back
// buffer and kept as PNG files ("screens\*.png" in the test's folder).
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>

#include "game/CharaTextures.h"
#include "game/CharaView.h"
#include "game/GameFonts.h"
#include "game/GameUtility.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/battle/BattleScene.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/System.h"
#include "tests/game/ProgramFixtures.h"
#include "tests/game/gfx/GfxFixtures.h"
#include "tests/model/Records1Io.h"

namespace t_game_screens_w32_test {

namespace fs = std::filesystem;


// What the screens change, given back afterwards to the other tests of
// this program.
struct KeptGlobals {
    KeepGlobal<cSystem> system{g_System};
    KeepGlobal<VECTOR_CLASS<cSkillList>> groups{g_SkillGroupList};
    KeepGlobal<VECTOR_CLASS<cClass>> classes{g_ClassList};
    KeepGlobal<VECTOR_CLASS<cFriend>> friends{g_FriendList};
    KeepGlobal<cParty> party{g_Party};
    KeepGlobal<cDatabase> database{g_Database};
};

class GameScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_kept.reset(new KeptGlobals);
        s_home = fs::current_path();
        s_run.reset(new gametest::GameRun("screens_run"));
        fs::create_directories("screens");
        s_shots = fs::absolute("screens");
        fs::current_path(s_run->m_Dir);
        g_nDataVersion = DATA_VERSION;
        g_bFixUpOnRead = 1;
        s_ready = g_Database.LoadFiles() && LoadGameRecord(&g_System, SYSTEM_FILE_PATH) &&
                  DDInit(1, gfxtest::GameWindow(), 640, 480, 32, 0, 1, 1, 60, 0, g_Surfaces, g_ImageTable,
                         IMAGE_COUNT);
        if (!s_ready) return;
        const unsigned char* key = g_System.m_byColorKey;
        DDSetTransmit(key[0], key[1], key[2]);
        s_ready = DDLoadSurfaceSet(g_Surfaces, g_StartupImageList, STARTUP_IMAGE_COUNT);
        ApplyWindowColor(g_Party);
        MakeActedCharaSheet(&g_Surfaces[IMG_MAPCHARA_ACTED]);
        SetFontFace(GetFontName(g_System.m_nFont));
        s_ready = s_ready && Font::InitAll(g_Fonts, g_FontRows, GAME_FONT_COUNT) && LoadGameDatabaseFiles();
        if (s_ready) BuildCharaTextures();
    }
    static void TearDownTestSuite()
    {
        ReleaseCharaTextures();
        for (Font& font : g_Fonts) font.Release();
        for (SD& sd : g_Surfaces) DDReleaseSurface(&sd);
        DDUnInit();
        fs::current_path(s_home);
        s_run.reset();
        s_kept.reset();
        g_SceneManager.m_nScene = SCENE_TITLE;
        g_bTrainingStatusText = 0;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << "the fixture project and the display did not open";
        DDFillSurface(&g_BackBufferSD, 0xFF000000);
        g_SceneManager.m_nScene = SCENE_READY;
        SetUpSkills();
    }

    // Two groups of the same four skills: an attack, an SP spell, a counted
    // recovery usable on the map and a weapon; two categories with icons.
    static void SetUpSkills()
    {
        cSkillList& group = g_SkillGroupList[0];
        group.m_strName = "剣技";
        group.m_CategList.Resize(2);
        group.m_CategList[0].m_strName = "剣";
        group.m_CategList[0].m_nSymbol = 33;
        group.m_CategList[1].m_strName = "魔";
        group.m_CategList[1].m_nSymbol = 70;
        group.m_bReserve = 1;
        group.m_bShowSense = 1;
        group.m_strSense = "センス";
        group.m_SkillList.Resize(5);
        const struct {
            const char* name;
            int kind, categ, resource, cost, uses;
        } skills[] = {{"", 0, 0, 0, 0, 0},
                      {"斬撃", SKILLKIND_PHYSICAL_ATTACK, 0, 0, 0, 0},
                      {"ファイア", SKILLKIND_MAGIC_ATTACK, 1, 0, 5, 0},
                      {"ヒール", SKILLKIND_RECOVERY, 1, 1, 0, 3},
                      {"ロングソード", SKILLKIND_PHYSICAL_WEAPON, 0, 0, 0, 0}};
        for (int s = 1; s < 5; ++s) {
            cSkill& skill = group.m_SkillList[(size_t)s];
            skill.m_nNo = s;
            skill.m_strName = skills[s].name;
            skill.m_nKind = skills[s].kind;
            skill.m_nCateg = skills[s].categ;
            skill.m_nResourceType = skills[s].resource;
            skill.m_nSpCost = skills[s].cost;
            skill.m_nUseCount = skills[s].uses;
            skill.m_bBattleSkill = 1;
            skill.m_bMapSkill = s == 3;
            skill.m_bBattleStock = s != 4;
            skill.m_nPrice = 100 * s;
            skill.m_nEffectValue = 20;
            skill.m_nStockMax = 99;
        }
        const cSkillList second = group;  // a copy: resizing moves the list
        g_SkillGroupList.Resize(2);
        g_SkillGroupList[1] = second;
        g_SkillGroupList[1].m_strName = "魔法";
        g_SkillGroupList[1].m_nNo = 1;
    }

    // A party member of a fixture friend with four slots in both groups.
    static cFriend Member(int id)
    {
        cFriend chara = g_FriendList[id];
        chara.m_Slots.Resize(2);
        chara.m_Reserve.Resize(2);
        chara.m_Sense.Resize(2);
        for (int g = 0; g < 2; ++g) {
            chara.m_Slots[(size_t)g].Resize(4);
            chara.m_Reserve[(size_t)g].Resize(2);
            chara.m_Sense[(size_t)g].Resize(2);
            chara.m_Sense[(size_t)g][0] = 3;
            for (int s = 0; s < 3; ++s) {
                cAcqSkill& slot = chara.m_Slots[(size_t)g][(size_t)s];
                slot.m_nGroup = g;
                slot.m_nSkill = s + 1;
                slot.m_nUses = s == 2 ? 2 : 0;
            }
        }
        for (int p = 0; p < CHARA_PARAM_COUNT; ++p) {
            chara.m_Param[p].m_nValue = p < 2 ? 30 : 10 + p;
            chara.m_Param[p].m_nNow = p < 2 ? 24 : 12 + p;
        }
        chara.m_Param[1].m_nNow = 8;
        chara.m_nLevel = 7;
        chara.m_nExp = 42;
        return chara;
    }

    static void Shoot(const char* name)
    {
        const std::vector<uint32_t> pixels = gfxtest::PixelsOf(&g_BackBufferSD, 0, 0, 640, 480);
        ASSERT_EQ(640u * 480u, pixels.size());
        picture_fixtures::PngImage image;
        image.width = 640;
        image.height = 480;
        for (int y = 0; y < 480; ++y) {
            std::vector<uint8_t> row;
            for (int x = 0; x < 640; ++x) {
                const uint32_t p = pixels[(size_t)y * 640 + x];
                row.insert(row.end(), {(uint8_t)(p >> 16), (uint8_t)(p >> 8), (uint8_t)p});
            }
            image.rows.push_back(row);
        }
        WriteAllBytes((s_shots / name).string(), picture_fixtures::MakePng(image));
    }

    // How many pixels of the rectangle are text: the fonts draw light grey
    // to white, smoothed into the dark blue window skin.
    static int CountText(int x, int y, int w, int h)
    {
        int count = 0;
        for (uint32_t p : gfxtest::PixelsOf(&g_BackBufferSD, x, y, w, h))
            count += ((p >> 16) & 0xFF) >= 0x60 && ((p >> 8) & 0xFF) >= 0x60;
        return count;
    }
    // How many pixels of the rectangle have the colour.
    static int CountColour(int x, int y, int w, int h, uint32_t colour)
    {
        int count = 0;
        for (uint32_t p : gfxtest::PixelsOf(&g_BackBufferSD, x, y, w, h)) count += (p & 0xFFFFFF) == colour;
        return count;
    }
    static int CountNotBlack(int x, int y, int w, int h) { return w * h - CountColour(x, y, w, h, 0); }
    static long Brightness(int x, int y, int w, int h)
    {
        long sum = 0;
        for (uint32_t p : gfxtest::PixelsOf(&g_BackBufferSD, x, y, w, h))
            sum += (long)((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        return sum;
    }

    static std::unique_ptr<KeptGlobals> s_kept;
    static std::unique_ptr<gametest::GameRun> s_run;
    static fs::path s_home;
    static fs::path s_shots;
    static bool s_ready;
};

std::unique_ptr<KeptGlobals> GameScreens::s_kept;
std::unique_ptr<gametest::GameRun> GameScreens::s_run;
fs::path GameScreens::s_home;
fs::path GameScreens::s_shots;
bool GameScreens::s_ready = false;

TEST_F(GameScreens, StatusWindowsWithAndWithoutRatingsAndTheEquipLine)
{
    for (int d = 12; d <= 14; ++d) g_System.m_ParamInfo[(size_t)d].m_bShow = 1;
    cFriend rated = Member(1);
    rated.m_nArenaLevel = 3;
    rated.m_nRandomGrowthTotal = 12;
    rated.m_nRandomSenseTotal = 5;
    rated.m_strComment = "村の青年。\n剣の腕が立つ。";
    rated.DrawStatusWindow(&g_BackBufferSD, 16, 16, 1);

    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    g_SkillGroupList[1].m_CmdMenu.Resize(3);
    g_SkillGroupList[1].m_CmdMenu[2].m_bEnable = 1;
    cFriend plain = Member(2);
    plain.m_nArenaLevel = 0;
    plain.m_nRandomGrowthTotal = 0;
    plain.m_nRandomSenseTotal = 0;
    plain.m_Slots[1][1].m_bEquip = 1;  // ファイア
    plain.m_Param[4].m_nNow = 25;
    plain.DrawStatusWindow(&g_BackBufferSD, 16, 240, 0);
    Shoot("status.png");
    g_System.m_nBattleMode = BATTLEMODE_MANUAL;

    // The rating rows stand right of the class picture: text there only for
    // the rated character.
    EXPECT_GT(CountText(16 + 52, 18, 160, 28), 20);
    EXPECT_EQ(0, CountText(16 + 52, 242, 160, 28));
    // The equip line: its attack value at x + 464, y + 144.
    EXPECT_GT(CountText(16 + 464, 240 + 144, 120, 14), 10);
    EXPECT_EQ(0, CountText(16 + 464, 16 + 144, 120, 14));
    // The description under the first window, two lines from y + 168.
    EXPECT_GT(CountText(20, 16 + 168 + 16, 200, 14), 10);
}

TEST_F(GameScreens, MapSpritesMarksAndHpBars)
{
    g_SceneManager.m_nScene = SCENE_MAP;
    g_Party.m_bShowHpBar = 1;
    g_Party.m_bShowMarks = 1;
    g_System.m_bLeader = 1;
    g_System.m_bShowCompatiMark = 1;
    const struct {
        int x, acted, defeated, hp, leader, mark;
    } units[] = {{16, 0, 0, 100, 0, 0}, {64, 1, 0, 100, 0, 0}, {112, 0, 1, 100, 0, 0},
                 {160, 0, 0, 40, 0, 0}, {208, 0, 0, 41, 0, 0}, {256, 0, 0, 100, 1, 33}};
    for (const auto& u : units) {
        cFriend chara = Member(1);
        chara.m_nTurnMark3 = u.acted;
        chara.m_bDefeated = u.defeated;
        chara.m_Param[0].m_nValue = 100;
        chara.m_Param[0].m_nNow = u.hp;
        chara.m_bLeader = u.leader;
        chara.m_nCompatSymbol = u.mark;
        chara.DrawMapChara(&g_BackBufferSD, u.x, 16, 0);
    }
    // The menus' party list: the second class, an enemy, no HP bar outside the map.
    g_SceneManager.m_nScene = SCENE_READY;
    cFriend mage = Member(2);
    mage.m_Param[0].m_nNow = 1;
    mage.DrawMapChara(&g_BackBufferSD, 16, 64, 1);
    mage.m_bEnemy = 1;
    mage.DrawMapChara(&g_BackBufferSD, 64, 64, 1);
    Shoot("sprites.png");

    EXPECT_GT(CountNotBlack(16, 17, 32, 31), 100);
    EXPECT_EQ(0, CountNotBlack(112, 16, 32, 32)) << "a defeated unit has no sprite";
    // The acted copy is darker than the normal sheet.
    EXPECT_LT(Brightness(64, 17, 32, 31), Brightness(16, 17, 32, 31));
    const uint32_t frame = 0x141414, fill = 0x78F5FF, low = 0xF0463C;
    // 40 of 100 fills 12 pixels from the low row; 41 of 100 from the fill row.
    EXPECT_EQ(12, CountColour(161, 16, 30, 1, low));
    EXPECT_EQ(18, CountColour(161, 16, 30, 1, frame));
    EXPECT_EQ(12, CountColour(209, 16, 30, 1, fill));
    EXPECT_EQ(30, CountColour(17, 16, 30, 1, fill));
    EXPECT_EQ(0, CountColour(17, 64, 30, 1, fill) + CountColour(17, 64, 30, 1, low)) << "no bar in the menus";
    // Leader mark at (x + 16, y), class mark at (x + 16, y + 16).
    EXPECT_GT(CountColour(272, 18, 16, 14, 0xFADC50), 50);
}

TEST_F(GameScreens, SkillListWithSecondListNotesStockAndShop)
{
    g_System.m_bTwoSkillLists = 1;
    cFriend chara = Member(1);
    chara.m_Slots[0][3].m_Slot.m_bAllCateg = 1;  // an empty slot shows what it accepts
    int group = 0;
    ASSERT_EQ(1, ValidateSkillGroup(group, SKILLSCENE_FORMATION));
    chara.DrawSkillListPlain(&g_BackBufferSD, g_ReadySkillPos.x, 16, group, 0, 4, GREYKIND_NEVER);
    DrawSecondSkillList(&g_BackBufferSD, g_ReadySecondSkillPos.x, 16, chara, group, SKILLSCENE_FORMATION,
                        GREYKIND_MAP_SKILL);
    DrawSkillListNotes(&g_BackBufferSD, g_ReadySkillPos.x, 16, group, 4, 2, 0, 0, 0, 1, 0);

    SKILL_STOCK stock;
    stock.Resize(2);
    for (int g = 0; g < 2; ++g) {
        stock[(size_t)g].Resize(5);
        for (int s = 0; s < 5; ++s) {
            stock[(size_t)g][(size_t)s].m_nGroup = g;
            stock[(size_t)g][(size_t)s].m_nSkill = s;
            stock[(size_t)g][(size_t)s].m_nCount = s == 0 ? 0 : s * 2;
        }
    }
    DrawStockListForChara(&g_BackBufferSD, 16, 160, stock[0], 0, 1, 4, GREYKIND_BATTLE_STOCK, chara, nullptr);
    DrawSecondStockList(&g_BackBufferSD, 296, 160, stock, 0, SKILLSCENE_FORMATION_STOCK, 4, GREYKIND_NEVER);

    VECTOR_CLASS<cHasSkill> shop = stock[0];
    shop[1].m_nCount = SHOP_UNLIMITED;
    DrawStockListPlain(&g_BackBufferSD, 16, 280, shop, 0, 1, 4, 0, 1, GREYKIND_NEVER, "ショップ", nullptr);
    Shoot("lists.png");

    // A skill list and its second list, each with a caption.
    EXPECT_GT(CountText(18, 18, 64, 12), 20);
    EXPECT_GT(CountText(250, 18, 64, 12), 20);
    // The shop's count column (inside the window's frame): none for the
    // unlimited first row, a count below it.
    const int countX = StockCountX(16, 1);
    EXPECT_EQ(0, CountText(countX, 297, 30, 14));
    EXPECT_GT(CountText(countX, 313, 30, 14), 5);
}

// The equipped skill's line of a forecast window, in either skill group:
// in the normal colour with its SP cost while the combatant can pay it,
// greyed once it cannot.
TEST_F(GameScreens, TheForecastSkillLineIsGreyedOnlyWhenTheSkillCannotBeUsed)
{
    KeepGlobal<cSystem> keepSystem{g_System};
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    g_System.m_bEffectWindow = 1;
    const struct {
        int group, sp;
        bool usable;
    } cases[] = {{0, 8, true}, {1, 8, true}, {0, 2, false}, {1, 2, false}};
    const int y = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", SP " << c.sp);
        cFriend member = Member(1);
        cFriend other = Member(1);
        member.m_Slots[(size_t)c.group][1].m_bEquip = 1;  // the SP spell, 5 SP a use
        member.m_Param[PARAM_SP].m_nNow = c.sp;
        cBattleChara first, second;
        first.SetFromFriend(&member);
        second.SetFromFriend(&other);
        first.m_nSide = 0;
        second.m_nSide = 1;
        ASSERT_NE(nullptr, first.GetEquippedEntry());
        DDFillSurface(&g_BackBufferSD, 0xFF000000);
        DrawBattleForecast(y, &first, &second, 0, 0);
        Shoot(c.usable ? "forecast_usable.png" : "forecast_greyed.png");
        const int x = LayoutForecastWindow(first, 0, nullptr).nX;
        const int name = CountText(x + 16, y + 50, 96, 12);
        const int cost = CountText(x + 148, y + 50, 30, 12);
        if (c.usable) {
            EXPECT_GT(name, 20) << "the name in the normal colour";
            EXPECT_GT(cost, 5) << "the SP cost shown";
        } else {
            EXPECT_EQ(0, name + cost) << "greyed";
            int faint = 0;  // the grey font's blue over the window's darker blue
            for (uint32_t p : gfxtest::PixelsOf(&g_BackBufferSD, x + 16, y + 48, 96, 16)) faint += (p & 0xFF) >= 0x68;
            EXPECT_GT(faint, 10) << "drawn all the same";
        }
    }
}

}  // namespace t_game_screens_w32_test

#endif
