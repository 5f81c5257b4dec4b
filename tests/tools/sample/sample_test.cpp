// The sample game the generator writes for the end-to-end play: its files
// read back whole, and it holds what the play depends on, in numbers that
// make the play the same whatever the random seed; and what a new player
// meets in it: foes that look like foes, experience from a win, goods in the
// shop, help to read, a road on the world map, no stray pictures, and land,
// icons and backgrounds drawn as what they are. Its rules are the game's
// own: this program runs on the game's build of the records.
#ifdef Q2_SAMPLE_DIR

#include <gtest/gtest.h>

#include <filesystem>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "common/Serial.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Arena.h"
#include "model/Chara.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/EdHelp.h"
#include "model/EdMedia.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/PtVal.h"
#include "model/PutEnemy.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/SystemIni.h"
#include "model/WorldMap.h"

namespace t_tools_sample_sample_test {

std::string Sample(const std::string& relative) { return std::string(Q2_SAMPLE_DIR) + "/data/" + relative; }

// Reads the record or list to the file's end; fails on a damaged or short
// read.
template <class T>
void ReadWhole(const std::string& relative, T* out)
{
    SCOPED_TRACE(relative);
    HANDLE file = OpenDataFile(Sample(relative).c_str());
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    out->Read(file);
    EXPECT_FALSE(g_bDataFileDamaged);
    EXPECT_EQ(DataFileBytesLeft(file), 0);
    CloseDataFile(file);
}

int CountActs(const cEventPage& page, EACT_KIND kind)
{
    int n = 0;
    for (const cEventAct& act : page.m_Acts) n += act.m_eKind == kind;
    return n;
}

// The sample's files, read as the game reads them: the records that check
// their numbers against other lists as they read find those lists loaded.
struct SampleGame {
    VECTOR_CLASS<cPtVal> partyVariables;
    cSystem system;
    VECTOR_CLASS<cSkillList> skills;
    VECTOR_CLASS<cLand> lands;
    VECTOR_CLASS<cClass> classes;
    VECTOR_CLASS<cFriend> friends;
    VECTOR_CLASS<cEnemy> enemies;
    VECTOR_CLASS<cArena> arenas;
    VECTOR_CLASS<cEdHelp> help;
    VECTOR_CLASS<cEdBack> backs;
    cEvent start;
    cWorldMap world;
    cStage stage;
};

void ReadSample(SampleGame* game)
{
    // The system, the lands, the world map and the stage bring their
    // background numbers into the list as they read, as the game has it;
    // the system its party variables.
    ReadWhole("database/Back.dat", &game->backs);
    g_Database.m_BackList = game->backs;
    ReadWhole("database/PartyVal.dat", &game->partyVariables);
    g_Database.m_PtValList = game->partyVariables;
    ReadWhole("database/System.dat", &game->system);
    ReadWhole("database/Skill.dat", &game->skills);
    ReadWhole("database/Land.dat", &game->lands);
    ReadWhole("database/Class.dat", &game->classes);
    ReadWhole("database/Friend.dat", &game->friends);
    ReadWhole("database/Help.dat", &game->help);
    ReadWhole("database/Arena.dat", &game->arenas);
    // Move-AI entries check their heal against the skill list as they read,
    // and the start event its shop goods.
    g_SkillGroupList.swap(game->skills);
    ReadWhole("database/Enemy.dat", &game->enemies);
    ReadWhole("database/StartEvent.dat", &game->start);
    g_SkillGroupList.swap(game->skills);
    ReadWhole("database/WorldMap.dat", &game->world);
    // The world map's first event is the sample's stage.
    ASSERT_FALSE(game->world.m_Event.empty());
    const std::string stagePath = game->world.m_Event.At(0).m_Pages.At(0).m_sStageFile.c_str();
    ASSERT_EQ(0u, stagePath.rfind("data\\", 0)) << stagePath;
    std::string relative = stagePath.substr(5);
    for (char& c : relative)
        if (c == '\\') c = '/';
    // The stage checks its enemies against the enemy list as it reads, and
    // its placements' move AI against the skill list.
    g_EnemyList.swap(game->enemies);
    g_SkillGroupList.swap(game->skills);
    ReadWhole(relative, &game->stage);
    g_SkillGroupList.swap(game->skills);
    g_EnemyList.swap(game->enemies);
}

TEST(SampleGame, ReadsBackWithTheRecordsThePlayNeeds)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const cSystem& system = game.system;
    const VECTOR_CLASS<cSkillList>& skills = game.skills;
    const VECTOR_CLASS<cEnemy>& enemies = game.enemies;
    const cStage& stage = game.stage;

    // Nothing left to chance.
    EXPECT_EQ(100, system.m_nDamageRateMin);
    EXPECT_EQ(100, system.m_nDamageRateMax);
    EXPECT_EQ(0.0, system.m_dCriticalRate);
    EXPECT_EQ(0.0, system.m_dHitRate);
    for (const cSkill& skill : skills.At(0).m_SkillList) {
        EXPECT_EQ(100, skill.m_nHitRate) << skill.m_strName.c_str();
        EXPECT_EQ(0, skill.m_nCriticalRate) << skill.m_strName.c_str();
    }
    for (const cFriend& chara : game.friends) EXPECT_EQ(0, chara.m_bRandomName + chara.m_bRandomGrowth);

    // Three friends, two joining through the start event with the money.
    EXPECT_EQ(4, game.friends.Count());
    const cEventPage& newGame = game.start.m_Pages.At(0);
    EXPECT_EQ(2, CountActs(newGame, EACT_CHANGEPARTY));
    EXPECT_EQ(1, CountActs(newGame, EACT_CREASESALT));
    // A heal in the group, a land no unit enters.
    EXPECT_EQ(SKILLKIND_RECOVERY, skills.At(0).m_SkillList.At(2).m_nKind);
    bool impassable = false;
    for (const cLand& land : game.lands) impassable = impassable || land.m_bNoMove;
    EXPECT_TRUE(impassable);

    // Two enemies on the stage, steered by the move AI of their placements
    // (not of their records): the first heals its most wounded fellow with
    // the group's heal, which its battle AI makes it hold (the heal asks for
    // no aptitude and aims at its user's side); the other fights the
    // nearest friend.
    ASSERT_EQ(2u, stage.m_PutEnemy.size());
    const cPutEnemy& healer = stage.m_PutEnemy[0];
    const cPutEnemy& attacker = stage.m_PutEnemy[1];
    ASSERT_EQ(1, healer.m_MoveAI.Count());
    EXPECT_EQ(8, healer.m_MoveAI.At(0).m_nTarget);
    EXPECT_EQ(2, healer.m_MoveAI.At(0).m_nAction);
    EXPECT_EQ(2, healer.m_MoveAI.At(0).m_nSkill);
    ASSERT_EQ(1, attacker.m_MoveAI.Count());
    EXPECT_EQ(0, attacker.m_MoveAI.At(0).m_nTarget);
    EXPECT_EQ(1, attacker.m_MoveAI.At(0).m_nAction);
    const cEnemy& healerRecord = enemies.At(healer.m_nEnemy);
    ASSERT_EQ(1, healerRecord.m_BattleAI.Count());
    EXPECT_EQ(2, healerRecord.m_BattleAI.At(0).m_nSkill);
    const cSkill& heal = skills.At(0).m_SkillList.At(2);
    EXPECT_EQ(0, heal.m_nTarget);
    EXPECT_EQ(0, heal.m_nNeedSense);

    // The stage's pages: a message before the start, a special command, a
    // carried event, the clear when no enemy is left, a page before the
    // clear; and a reward.
    struct Expected {
        int timing;
        EACT_KIND act;
    };
    const Expected pages[] = {{21, EACT_MESSAGE}, {3, EACT_CREASESALT}, {18, EACT_CREASESALT},
                              {9, EACT_STAGECLEAR}, {22, EACT_CREASESALT}};
    ASSERT_EQ(5u, stage.m_Event.size());
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const cEventPage& page = stage.m_Event[i].m_Pages.At(0);
        EXPECT_EQ(pages[i].timing, page.m_eTiming);
        EXPECT_EQ(1, CountActs(page, pages[i].act));
    }
    EXPECT_EQ("調べる", std::string(stage.m_Event[1].m_Pages.At(0).m_sCommandName.c_str()));
    EXPECT_EQ(1, stage.m_Event[2].m_bCharaHold);
    EXPECT_GT(stage.m_nReward, 0);
}

// A foe on the map, in battle and on the status screen shows its class's
// picture and colour: no foe of the stage shares a class, a picture or a
// picture's colour with a friend.
TEST(SampleGame, FoesHaveClassesAndPicturesOfTheirOwn)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    std::set<int> friendClasses, friendPictures;
    for (const cFriend& chara : game.friends) {
        if (chara.m_nClass == 0) continue;
        friendClasses.insert(chara.m_nClass);
        friendPictures.insert(game.classes.At(chara.m_nClass).m_nGraphic);
    }
    ASSERT_FALSE(friendClasses.empty());
    for (const cPutEnemy& put : game.stage.m_PutEnemy) {
        const cEnemy& foe = game.enemies.At(put.m_nEnemy);
        SCOPED_TRACE(foe.m_strName.c_str());
        EXPECT_EQ(0u, friendClasses.count(foe.m_nClass));
        EXPECT_EQ(0u, friendPictures.count(game.classes.At(foe.m_nClass).m_nGraphic));
    }
}

// The experience a unit of the first friend's set-up gains by the game's
// rules from a battle with the enemy, the stage's rate applied.
int Gain(const cChara& unit, const cEnemy& foe, int defeated, const cStage& stage)
{
    const int exp = unit.CalcExpGain(foe.m_nLevel, defeated, foe.m_bFixedExp, foe.m_nFixedExp);
    return PercentRound(exp, stage.m_nExpRate);
}

// Experience is earned: a battle with a foe gives some, felling it more,
// and a unit that fells every foe of the stage rises a level, with more HP
// and attack than it had.
TEST(SampleGame, AWinGivesExperienceAndTheStageALevel)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    g_System = game.system;
    g_ClassList = game.classes;
    g_SkillGroupList = game.skills;
    g_FriendList = game.friends;
    g_EnemyList = game.enemies;
    for (cFriend& entry : g_FriendList) entry.SetupStatus(0);
    // A member as a new game makes it from its database entry.
    cFriend unit = g_FriendList.At(1);
    unit.Setup();
    EXPECT_GT(game.system.m_nExpMax, 0);

    int stageTotal = 0;
    for (const cPutEnemy& put : game.stage.m_PutEnemy) {
        const cEnemy& foe = g_EnemyList.At(put.m_nEnemy);
        SCOPED_TRACE(foe.m_strName.c_str());
        const int fought = Gain(unit, foe, 0, game.stage);
        const int felled = Gain(unit, foe, 1, game.stage);
        EXPECT_GT(fought, 0);
        EXPECT_GT(felled, fought);
        stageTotal += felled;
    }
    const int hp = unit.m_Param[0].m_nValue, attack = unit.m_Param[2].m_nValue;
    unit.m_nExp += stageTotal;
    unit.LevelUp(0);
    EXPECT_GE(unit.m_nLevel, 2) << stageTotal << " experience";
    EXPECT_GT(unit.m_Param[0].m_nValue, hp);
    EXPECT_GT(unit.m_Param[2].m_nValue, attack);
}

// A new game puts goods with prices into the shop, and the help screen has
// headings with text to read.
TEST(SampleGame, TheShopSellsGoodsAndTheHelpHasText)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    std::set<int> goods;
    for (const cEventAct& act : game.start.m_Pages.At(0).m_Acts) {
        if (act.m_eKind != EACT_ADDSHOPSKILL) continue;
        const cSkill& skill = game.skills.At(act.m_Ints.At(0)).m_SkillList.At(act.m_Ints.At(1));
        SCOPED_TRACE(skill.m_strName.c_str());
        EXPECT_GT(act.m_Ints.At(1), 0);
        EXPECT_GT(skill.m_nPrice, 0);
        EXPECT_FALSE(skill.m_strText.empty()) << "the shop shows what it does";
        EXPECT_TRUE(act.m_Ints.At(2) || act.m_Ints.At(3) > 0) << "some for sale";
        goods.insert(act.m_Ints.At(1));
    }
    EXPECT_GE(goods.size(), 2u);

    int pages = 0;
    for (const cEdHelp& entry : game.help) {
        EXPECT_FALSE(entry.m_sParent.empty());
        EXPECT_FALSE(entry.m_sTitle.empty());
        for (const cEdHelpText& text : entry.m_Text) pages += !text.m_sText.empty();
    }
    EXPECT_GE(pages, 2);

    // The help says how a bought skill is learnt, how a herb is used from
    // the stock, and that goods sell.
    std::string all;
    for (const cEdHelp& entry : game.help)
        for (const cEdHelpText& text : entry.m_Text) all += text.m_sText.c_str();
    for (const char* word : {"ステータス", "覚える", "ストック", "薬草", "売る"})
        EXPECT_NE(std::string::npos, all.find(word)) << word;
}

// What the shop sells is used as the sample means it: the herb mends from
// the stock, on the map and in battle, as much in battle as its text says,
// and is used up; the strong blow is learnt and used in battle. Selling
// pays a share of the price.
TEST(SampleGame, TheGoodsAreUsedWhereThePlayerLooksAndSellForAShare)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const VECTOR_CLASS<cSkill>& skills = game.skills.At(0).m_SkillList;
    const cSkill* herb = nullptr;
    const cSkill* strike = nullptr;
    for (const cSkill& skill : skills) {
        if (skill.m_strName == "薬草") herb = &skill;
        if (skill.m_strName == "強打") strike = &skill;
    }
    ASSERT_NE(nullptr, herb);
    ASSERT_NE(nullptr, strike);
    EXPECT_EQ(SKILLKIND_RECOVERY, herb->m_nKind);
    EXPECT_TRUE(herb->m_bMapStock);
    EXPECT_TRUE(herb->m_bBattleStock);
    EXPECT_TRUE(herb->m_bStockVanish);
    const std::string said = herb->m_strText.c_str();
    EXPECT_NE(std::string::npos, said.find("１５")) << said;
    EXPECT_EQ(15, herb->m_nEffectValue);
    EXPECT_EQ(100, game.system.m_nBattleHealRate) << "the herb mends less in battle than it says";
    EXPECT_TRUE(strike->m_bBattleSkill);
    for (int scene : {SKILLSCENE_MAP_STOCK, SKILLSCENE_BATTLE_STOCK, SKILLSCENE_BATTLE_SKILL})
        EXPECT_TRUE(game.skills.At(0).m_nScene.At(scene)) << scene;

    EXPECT_GT(game.system.m_nSkillSellRate, 0);
    EXPECT_LT(game.system.m_nSkillSellRate, 100);
    g_System = game.system;
    g_SkillGroupList = game.skills;
    EXPECT_EQ(herb->m_nPrice / 2, herb->GetRatedPrice());
}

// A message in a window over a unit hides the unit: the windows of a new
// game are opaque.
TEST(SampleGame, ItsWindowsHideWhatLiesUnderThem)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(255, game.system.m_sWinAlpha);
}

// Every payment of the stage says what it pays, before it pays: a message
// in a window that names the amount.
TEST(SampleGame, EveryPaymentSaysWhatItPays)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    int payments = 0;
    for (const cEvent& event : game.stage.m_Event)
        for (const cEventPage& page : event.m_Pages) {
            std::string said;
            for (const cEventAct& act : page.m_Acts) {
                if (act.m_eKind == EACT_MESSAGE && act.m_Ints.At(10)) said += act.m_Texts.At(0).c_str();
                if (act.m_eKind != EACT_CREASESALT) continue;
                ++payments;
                const std::string amount = std::to_string(act.m_Ints.At(0)) + "G";
                EXPECT_NE(std::string::npos, said.find(amount)) << "timing " << page.m_eTiming << ": " << said;
            }
        }
    EXPECT_EQ(3, payments);
}

// Only the place the player is meant to search carries a picture on the
// stage; the events that keep the books (the message, the clear, the
// reward, the event a foe carries) show none.
TEST(SampleGame, OnlyTheSearchEventShowsOnTheStage)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    for (const cEvent& event : game.stage.m_Event) {
        const cEventPage& page = event.m_Pages.At(0);
        SCOPED_TRACE(page.m_eTiming);
        const bool search = !page.m_sCommandName.empty();
        EXPECT_EQ(search, page.m_nGraphic != 0);
    }
}

// On the world map a road of named chips leads from the start cell to a
// cell beside the stage, every step walkable, and every chip of the map is
// named.
TEST(SampleGame, ARoadLeadsFromTheWorldMapsStartToTheStage)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const cWorldMap& world = game.world;
    auto chipAt = [&](int x, int y) -> const cWorldChip& {
        return world.m_WorldChip.At(world.m_MapChip.At(x + (y << world.m_nShift)));
    };
    for (int y = 0; y < world.m_nHeight; ++y)
        for (int x = 0; x < world.m_nWidth; ++x) EXPECT_FALSE(chipAt(x, y).m_strName.empty()) << x << ", " << y;
    auto road = [&](int x, int y) {
        const cWorldChip& chip = chipAt(x, y);
        const std::string name = chip.m_strName.c_str();
        return !chip.m_bNoMove && (name == "道" || name == "橋");
    };
    const cWorldEvent& stage = world.m_Event.At(0);
    const cPoint start = world.m_StartPos;
    std::set<std::pair<int, int>> seen{{start.x, start.y}};
    std::queue<std::pair<int, int>> next;
    next.push({start.x, start.y});
    bool reached = false;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!next.empty() && !reached) {
        const auto [x, y] = next.front();
        next.pop();
        for (const auto& step : steps) {
            const int nx = x + step[0], ny = y + step[1];
            if (nx == stage.m_nX && ny == stage.m_nY) reached = true;
            if (nx < 0 || ny < 0 || nx >= world.m_nWidth || ny >= world.m_nHeight || !road(nx, ny)) continue;
            if (seen.insert({nx, ny}).second) next.push({nx, ny});
        }
    }
    EXPECT_TRUE(reached) << "from (" << start.x << ", " << start.y << ") to (" << stage.m_nX << ", " << stage.m_nY
                         << ")";
    EXPECT_GT(seen.size(), 2u) << "a road, not a step";
}

// The sample's name, not the one of the fixture the tests run on: the game
// window's caption shows it.
TEST(SampleGame, HasANameOfItsOwn)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const std::string name = game.system.m_GameName.c_str();
    EXPECT_FALSE(name.empty());
    EXPECT_NE("テストゲーム", name);
}

// What the placeholder pictures (scripts/make-assets.py) draw as what they
// stand for, where the other cells carry their numbers: the stage chips of
// the last row from 248 on, the symbols 2 to 4, and in the character
// sheets a blade in odd rows and a staff in even ones.
const int kFirstLandChip = 248, kLandChips = 3;
const std::set<int> kIconSymbols = {2, 3, 4};

// The stage's ground and wall show as land, and a foe that heals carries a
// staff, one that fights a blade.
TEST(SampleGame, LandsAndFoesShowWhatTheyAre)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    std::set<int> onStage;
    for (int y = 0; y < game.stage.m_nHeight; ++y)
        for (int x = 0; x < game.stage.m_nWidth; ++x)
            onStage.insert(game.stage.m_MapChip.At(x + (y << game.stage.m_nShift)));
    for (int land : onStage) {
        const cLand& record = game.lands.At(land);
        SCOPED_TRACE(record.m_strName.c_str());
        EXPECT_GE(record.m_nGraphic, kFirstLandChip);
        EXPECT_LT(record.m_nGraphic, kFirstLandChip + kLandChips);
    }
    for (const cPutEnemy& put : game.stage.m_PutEnemy) {
        const cEnemy& foe = game.enemies.At(put.m_nEnemy);
        SCOPED_TRACE(foe.m_strName.c_str());
        const bool heals = !put.m_MoveAI.empty() && put.m_MoveAI.At(0).m_nAction == 2;
        EXPECT_EQ(heals ? 0 : 1, game.classes.At(foe.m_nClass).m_nGraphic % 2);
    }
}

// Each skill category shows an icon of its own beside its skills in the
// shop and the lists, and the shop's goods show more than one.
TEST(SampleGame, SkillCategoriesShowIcons)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const cSkillList& group = game.skills.At(0);
    std::set<int> symbols;
    for (const cCateg& categ : group.m_CategList) {
        SCOPED_TRACE(categ.m_strName.c_str());
        EXPECT_EQ(1u, kIconSymbols.count(categ.m_nSymbol)) << categ.m_nSymbol;
        symbols.insert(categ.m_nSymbol);
    }
    EXPECT_EQ(group.m_CategList.size(), symbols.size()) << "each its own";
    std::set<int> shown;
    for (const cEventAct& act : game.start.m_Pages.At(0).m_Acts)
        if (act.m_eKind == EACT_ADDSHOPSKILL)
            shown.insert(group.m_CategList.At(group.m_SkillList.At(act.m_Ints.At(1)).m_nCateg).m_nSymbol);
    EXPECT_GE(shown.size(), 2u);
}

// The preparation menu, the world map's and the stage's edges and every
// battle stand on pictures the placeholder set holds, where a new
// project's background tiles the map chip of the land: one quiet backdrop
// behind the menus and around the maps, and a picture of its own for the
// battles.
TEST(SampleGame, ItsScreensStandOnPicturesOfItsOwn)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    struct Shown {
        std::string where;
        int back;
    };
    std::vector<Shown> shown = {{"preparation", game.system.m_nFormBack},
                                {"world map", game.world.m_nBack},
                                {"stage", game.stage.m_nBack}};
    for (const cLand& land : game.lands)
        shown.push_back({std::string("battle on ") + land.m_strName.c_str(), land.m_nBack});
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.where);
        ASSERT_LT(s.back, game.backs.Count());
        const cEdBack& back = game.backs.At(s.back);
        EXPECT_EQ(BACK_DISPLAY_PICTURE, back.m_eDisplayType);
        std::string path = back.m_sPath.c_str();
        for (char& c : path)
            if (c == '\\') c = '/';
        EXPECT_TRUE(!path.empty() && std::filesystem::exists(std::string(Q2_DIST_DIR) + "/" + path)) << path;
    }
    EXPECT_EQ(game.system.m_nFormBack, game.world.m_nBack);
    EXPECT_EQ(game.system.m_nFormBack, game.stage.m_nBack);
    for (const cLand& land : game.lands) EXPECT_NE(game.system.m_nFormBack, land.m_nBack) << land.m_strName.c_str();
}

// Whatever pays or costs trades in the money the preparation screen shows:
// the shop, hiring, reviving and releasing, a felled foe, an arena's and
// the stage's reward. Scout power, which a level gained adds to, is off or
// counts in a variable of its own.
TEST(SampleGame, WhateverPaysOrCostsTradesInTheMoney)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const cSystem& system = game.system;
    const int money = system.m_nMoneyVal;
    ASSERT_LT(money, game.partyVariables.Count());
    EXPECT_TRUE(game.partyVariables.At(money).m_bShowStatus) << "the preparation screen shows it";
    struct Trade {
        std::string what;
        int variable;
    };
    std::vector<Trade> trades = {{"hire", system.m_nHireVal},
                                 {"revive", system.m_nReviveVal},
                                 {"release", system.m_nReleaseVal},
                                 {"stage reward", game.stage.m_nRewardVal}};
    for (const cSkillList& group : game.skills) trades.push_back({"shop of " + std::string(group.m_strName.c_str()), group.m_nMoneyVar});
    for (const cEnemy& foe : game.enemies) trades.push_back({"felling " + std::string(foe.m_strName.c_str()), foe.m_nPartyVar});
    for (const cArena& arena : game.arenas) trades.push_back({"arena " + std::to_string(arena.m_nNo), arena.m_nRewardVar});
    for (const Trade& trade : trades) EXPECT_EQ(money, trade.variable) << trade.what;
    if (system.m_bScoutPower) {
        for (const Trade& trade : trades) EXPECT_NE(trade.variable, system.m_nScoutPowerVal) << trade.what;
        EXPECT_NE(system.m_nDifficultyVal, system.m_nScoutPowerVal);
    }
}

// The search says what it found and pays once: its page holds at the
// stage's start, and its own actions, as the game works them, leave the
// event's variable where no page of the event shows a picture or offers a
// command.
TEST(SampleGame, TheSearchSaysWhatItFoundAndPaysOnce)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    const cEvent* search = nullptr;
    for (const cEvent& event : game.stage.m_Event)
        if (!event.m_Pages.At(0).m_sCommandName.empty()) search = &event;
    ASSERT_NE(nullptr, search);
    auto holds = [](const cEventPage& page, int variable) {
        return !page.m_bEventValCond || CompareValue(variable, page.m_nEventVal, page.m_eEventValCmp);
    };
    const cEventPage& page = search->m_Pages.At(0);
    int variable = 0;
    ASSERT_TRUE(holds(page, variable));
    int paid = 0;
    std::string said;
    for (const cEventAct& act : page.m_Acts) {
        if (act.m_eKind == EACT_CREASEEVENTVAL)
            OperateValue(&variable, act.m_Ints.At(1), act.m_Ints.At(0), -999999, 999999);
        else if (act.m_eKind == EACT_CREASESALT)
            paid += act.m_Ints.At(0);
        else if (act.m_eKind == EACT_MESSAGE)
            said += act.m_Texts.At(0).c_str();
    }
    EXPECT_GT(paid, 0);
    EXPECT_NE(std::string::npos, said.find(std::to_string(paid))) << said;
    for (const cEventPage& after : search->m_Pages)
        EXPECT_FALSE(holds(after, variable) && (after.m_nGraphic != 0 || !after.m_sCommandName.empty()))
            << "event variable " << variable;
}

// The sample's folder holds no stage but those its world map leads to and
// the empty stage the editor makes new stages from; and a player's
// settings show no frame-rate counter.
TEST(SampleGame, ShipsOnlyItsOwnStagesAndNoFrameRate)
{
    SampleGame game;
    ReadSample(&game);
    if (HasFatalFailure()) return;
    std::set<std::string> named = {"Default.stg2"};
    for (const cWorldEvent& event : game.world.m_Event)
        for (const cWorldEventPage& page : event.m_Pages) {
            const std::string path = page.m_sStageFile.c_str();
            named.insert(path.substr(path.rfind('\\') + 1));
        }
    for (const auto& entry : std::filesystem::directory_iterator(Sample("stg")))
        EXPECT_EQ(1u, named.count(entry.path().filename().string())) << entry.path().filename().string();
    cStage empty;
    ReadWhole("stg/Default.stg2", &empty);
    EXPECT_EQ(0u, empty.m_PutEnemy.size());
    EXPECT_EQ(0u, empty.m_Event.size());

    cSysIniData settings;
    SetSystemIniDefaults(&settings, &game.system.m_Ini);
    ASSERT_EQ(1, ReadSystemIni((std::string(Q2_SAMPLE_DIR) + "/System.ini").c_str(), &settings, &game.system.m_Ini));
    EXPECT_EQ(0, settings.ShowFps);
}

}  // namespace t_tools_sample_sample_test

#endif
