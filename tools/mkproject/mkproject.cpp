// Writes the template project that the editor copies to "data\" on its first
// run, and the "System.ini" shipped beside the programs:
//     mkproject DIST_FOLDER
// makes DIST_FOLDER/default/... and DIST_FOLDER/System.ini. Every file comes
// from a record constructed with its defaults and is written by the record's
// own Write, so the template always has the format the programs read.
//     mkproject --fixture FOLDER
// makes FOLDER/data/... and FOLDER/System.ini: a small playable project on
// the template, with a few records of each kind the game looks up, for tests.
//     mkproject --sample FOLDER
// makes the same folder holding a small game on top of the fixture: a
// world map of its own whose road leads to a stage that is played from its
// start to its clear by the end-to-end test, foes of their own classes,
// experience from a win, goods in the shop and pages of help, and land,
// skill icons and backgrounds drawn as what they stand for.
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "common/MesBox.h"
#include "common/Report.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/EndCond.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/MoveAI.h"
#include "model/PtVal.h"
#include "model/PutEnemy.h"
#include "model/Skill.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/WorldEvent.h"
#include "model/WorldMap.h"

namespace fs = std::filesystem;

namespace {

// The editor keeps exactly this many common variables.
const int GVALINFO_COUNT = 1000;

std::string g_TemplateRoot;
int g_nFailures = 0;

// Where a project path ("data\...") lies inside the template folder.
std::string TemplatePath(const char* projectPath)
{
    std::string relative(projectPath);
    const std::string data(DATA_FOLDER);
    if (relative.compare(0, data.size(), data) == 0) relative.erase(0, data.size());
    for (char& c : relative)
        if (c == '\\') c = '/';
    const std::string path = g_TemplateRoot + "/" + relative;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    return path;
}

void Failed(const std::string& path)
{
    std::fprintf(stderr, "mkproject: cannot write %s\n", path.c_str());
    ++g_nFailures;
}

template <class T>
void WriteList(VECTOR_CLASS<T>& list, const char* projectPath)
{
    const std::string path = TemplatePath(projectPath);
    if (!SaveListToFile(list, path.c_str())) Failed(path);
}

void WriteRecord(cSerial& record, const char* projectPath)
{
    const std::string path = TemplatePath(projectPath);
    if (!record.Save(path.c_str())) Failed(path);
}

// The lists the game looks entries up in: the reserved entry 0 of the
// character lists (class 0, the empty record) and one usable entry where
// the game needs one: a skill group whose skill 1 is the classes' normal
// attack, a land, a class and an arena.
void AddTemplateRecords()
{
    g_SkillGroupList.Resize(1);
    g_SkillGroupList[0].m_strName = "スキル";
    g_SkillGroupList[0].m_SkillList[1].m_strName = "攻撃";
    g_LandList.Resize(1);
    g_LandList[0].m_strName = "平地";
    g_ClassList.Resize(2);
    g_ClassList[1].m_strName = "戦士";
    g_FriendList.Resize(1);
    g_FriendList[0].m_nClass = 0;
    g_EnemyList.Resize(1);
    g_EnemyList[0].m_nClass = 0;
    g_ArenaList.Resize(1);
}

// The fixture's records on top of the template's: a game title, a second
// class on the next character strip, two friends, an enemy and a second land.
void AddFixtureRecords()
{
    g_System.m_GameName = "テストゲーム";
    g_ClassList.Resize(3);
    g_ClassList[2].m_strName = "魔道士";
    g_ClassList[2].m_nGraphic = 2;
    g_ClassList[2].m_nHue = 120;
    g_LandList.Resize(2);
    g_LandList[1].m_strName = "森";
    g_LandList[1].m_nMoveCost = 2;
    g_FriendList.Resize(3);
    g_FriendList[1].m_strName = "アルム";
    g_FriendList[1].m_nClass = 1;
    g_FriendList[2].m_strName = "セリカ";
    g_FriendList[2].m_nClass = 2;
    g_EnemyList.Resize(2);
    g_EnemyList[1].m_strName = "盗賊";
    g_EnemyList[1].m_nClass = 1;
    // The map draws each land by its own chip.
    g_LandList[1].m_nGraphic = 9;
    g_Database.m_BackList.Resize(3);
    cEdBack& grass = g_Database.m_BackList[2];
    grass.m_sName = "草原";
    grass.m_eDisplayType = BACK_DISPLAY_PICTURE;
    grass.m_sPath = "image\\back\\Back_Grass.png";
    grass.m_nChipWidth = 640;
    grass.m_nChipHeight = 480;
    // Money and the difficulty on common variables of their own; money is
    // shown on the preparation screen and in the save list.
    cPtVal& money = g_Database.m_PtValList[0];
    money.m_sName = "所持金";
    money.m_sUnit = "G";
    money.m_bShowStatus = 1;
    money.m_bShowSave = 1;
    cPtVal& difficulty = g_Database.m_PtValList[1];
    difficulty.m_sName = "難易度";
    difficulty.m_nGVal = 2;
    g_System.m_nMoneyVal = 0;
    g_System.m_nDifficultyVal = 1;
    // Windows of a new game nearly opaque.
    g_System.m_sWinAlpha = 224;
}

// A new game starts with money and three of the group's attack in stock.
void AddFixtureStartEvent()
{
    cEventPage& page = g_StartEvent.m_Pages.At(0);
    page.m_Acts.clear();
    cEventAct money;
    money.m_eKind = EACT_CREASESALT;
    money.Normalize();
    money.m_Ints.At(0) = 500;
    page.m_Acts.push_back(money);
    cEventAct stock;
    stock.m_eKind = EACT_CREASESTOCK;
    stock.Normalize();
    stock.m_Ints.At(0) = 0;
    stock.m_Ints.At(1) = 1;
    stock.m_Ints.At(2) = 3;
    page.m_Acts.push_back(stock);
}

const char FIXTURE_STAGE_PATH[] = "data\\stg\\Field.stg2";

cEventPage FixturePage(int graphic)
{
    cEventPage page;
    page.m_nGraphic = graphic;
    return page;
}

// The fixture's stage: 24 x 18 cells of plain land with a forest band, a
// start group of four cells, two enemies on their own and one in group 3
// (hidden until its group is shown), and three events: one whose second
// page holds, one shown only on the first try, one whose pages all fail.
cStage FixtureStage()
{
    cStage stage;
    stage.m_Name = "試験の野";
    stage.Resize(24, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x) stage.m_MapChip[x + (y << stage.m_nShift)] = (x + y) % 7 == 0 ? 1 : 0;
    stage.m_nBack = 2;
    stage.m_bAllGroupsAtStart = 0;
    cGroupPos& start = stage.m_GroupPos[0];
    start.m_sName = "開始";
    start.m_nCenterX = 4;
    start.m_nCenterY = 8;
    start.m_Cells = VECTOR_CLASS<cPoint>{{3, 8}, {4, 8}, {3, 9}, {4, 9}};
    const int enemies[3][3] = {{10, 7, 0}, {11, 9, 0}, {12, 8, 3}};  // x, y, group
    for (const auto& e : enemies) {
        cPutEnemy put;
        put.m_nEnemy = 1;
        put.m_nX = e[0];
        put.m_nY = e[1];
        put.m_bHasGroup = e[2] != 0;
        put.m_nGroupNo = e[2];
        stage.m_PutEnemy.push_back(put);
    }
    cEvent second;
    second.m_nX = 7;
    second.m_nY = 6;
    second.m_Pages.clear();
    second.m_Pages.push_back(FixturePage(1));
    second.m_Pages[0].m_bTurnCondA = 1;
    second.m_Pages[0].m_nTurnA = 3;
    second.m_Pages.push_back(FixturePage(2));
    cEvent firstTry;
    firstTry.m_nX = 8;
    firstTry.m_nY = 6;
    firstTry.m_Pages.clear();
    firstTry.m_Pages.push_back(FixturePage(3));
    firstTry.m_Pages[0].m_bFirstTryOnly = 1;
    cEvent never;
    never.m_nX = 9;
    never.m_nY = 6;
    never.m_Pages.clear();
    never.m_Pages.push_back(FixturePage(4));
    never.m_Pages[0].m_bTurnCondB = 1;
    never.m_Pages[0].m_nTurnBFrom = 5;
    never.m_Pages[0].m_nTurnBTo = 9;
    never.m_Pages.push_back(FixturePage(5));
    never.m_Pages[1].m_nGVal = 10;
    never.m_Pages[1].m_nGValValue = 1;
    for (cEvent* event : {&second, &firstTry, &never}) stage.m_Event.push_back(*event);
    return stage;
}

// The enemies' heal: a recovery on the own side that also works on the map,
// appended to the skill group and learned through the enemy's battle AI.
int g_nFixtureHealSkill = 0;

void AddFixtureEnemyHeal()
{
    VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[0].m_SkillList;
    g_nFixtureHealSkill = skills.Count();
    skills.Resize(g_nFixtureHealSkill + 1);
    cSkill& heal = skills[(size_t)g_nFixtureHealSkill];
    heal.m_strName = "治癒";
    heal.m_nKind = SKILLKIND_RECOVERY;
    heal.m_nTarget = 0;
    heal.m_bMapSkill = 1;
    heal.m_bBattleSkill = 1;
    heal.m_nEffectValue = 30;
    heal.m_nDamageRate = 100;
    heal.m_nHitRate = 100;
    heal.m_nResourceType = 0;
    heal.m_nSpCost = 0;
    cBattleAI learn;
    learn.Init();
    learn.m_nAction = 1;
    learn.m_nSkillGroup = 0;
    learn.m_nSkill = g_nFixtureHealSkill;
    learn.m_nPriorityLevel = 0;
    g_EnemyList[1].m_BattleAI.push_back(learn);
}

cMoveAI FixtureMoveAI(int target, int action, int range)
{
    cMoveAI ai;
    ai.Init();
    ai.m_nTarget = target;
    ai.m_nAction = action;
    ai.m_nRange = range;
    ai.m_nSkillGroup = 0;
    ai.m_nSkill = action == 2 ? g_nFixtureHealSkill : 0;
    return ai;
}

// Move-AI lists over every target kind, area and action: the first enemy
// fights the party, the second heals its side or goes to the destination
// group, the grouped one fights once its group's zone holds a party unit.
void AddFixtureMoveAI(cStage& stage)
{
    cGroupPos goal;
    goal.m_sName = "目的地";
    goal.m_nCenterX = 15;
    goal.m_nCenterY = 8;
    goal.m_Cells = VECTOR_CLASS<cPoint>{{15, 8}, {15, 9}};
    const int goalGroup = stage.m_GroupPos.Count();
    stage.m_GroupPos.push_back(goal);
    VECTOR_CLASS<cMoveAI>& fighter = stage.m_PutEnemy[0].m_MoveAI;
    fighter = {FixtureMoveAI(1, 1, 1), FixtureMoveAI(2, 1, 1), FixtureMoveAI(0, 1, 0), FixtureMoveAI(4, 1, 2),
               FixtureMoveAI(5, 1, 0), FixtureMoveAI(6, 0, 2), FixtureMoveAI(3, 0, 0)};
    VECTOR_CLASS<cMoveAI>& healer = stage.m_PutEnemy[1].m_MoveAI;
    healer = {FixtureMoveAI(8, 2, 0), FixtureMoveAI(9, 2, 2), FixtureMoveAI(7, 0, 1), FixtureMoveAI(10, 0, 0)};
    healer[3].m_nDest = goalGroup;
    cMoveAI guarded = FixtureMoveAI(0, 1, 0);
    guarded.m_bCond = 1;
    guarded.m_bCondGroupRange = 1;
    guarded.m_bCondVar = 1;
    guarded.m_nCondVar = 10;
    guarded.m_nCondVarValue = 1;
    guarded.m_nCondType = 1;
    guarded.m_bCondLatch = 1;
    stage.m_PutEnemy[2].m_MoveAI = {guarded, FixtureMoveAI(9, 0, 0)};
}

cWorldEvent FixtureWorldEvent(int x, int y, const char* name, int type, int graphic)
{
    cWorldEvent event;
    event.m_nX = x;
    event.m_nY = y;
    event.m_sName = name;
    cWorldEventPage& page = event.m_Pages.At(0);
    page.m_eType = type;
    page.m_nGraphic = graphic;
    return event;
}

// Around the start cell (9, 7) of the world map: the stage below it (the
// first event), a road to the right on a chip that cannot be walked, a
// wall to the left on one that can, and above it a chip that cannot be
// walked.
void AddFixtureWorldEvent()
{
    cWorldChip mountain;
    mountain.m_nNo = 1;
    mountain.m_strName = "山";
    mountain.m_bNoMove = 1;
    mountain.m_nGraphic = 9;
    if (g_WorldMap.m_WorldChip.empty()) g_WorldMap.m_WorldChip.Resize(1);
    g_WorldMap.m_WorldChip.push_back(mountain);
    for (const cPoint& cell : {cPoint{9, 6}, cPoint{10, 7}})
        g_WorldMap.m_MapChip.At(cell.x + (cell.y << g_WorldMap.m_nShift)) = 1;

    cWorldEvent event;
    event.m_nX = 9;
    event.m_nY = 8;
    event.m_sName = "試験の野";
    cWorldEventPage& page = event.m_Pages.At(0);
    page.m_eType = 0;
    page.m_nStageNo = 1;
    page.m_sStageName = "試験の野";
    page.m_sStageFile = FIXTURE_STAGE_PATH;
    g_WorldMap.m_Event.push_back(event);
    g_WorldMap.m_Event.push_back(FixtureWorldEvent(10, 7, "街道", 1, 1));
    g_WorldMap.m_Event.push_back(FixtureWorldEvent(8, 7, "城壁", 2, 2));
}

// ---- the sample game ----

const char SAMPLE_STAGE_PATH[] = "data\\stg\\Sample.stg2";
enum { SAMPLE_HEAL_SKILL = 2, SAMPLE_STRIKE_SKILL = 3, SAMPLE_HERB_SKILL = 4 };
enum { SAMPLE_ROCK_LAND = 2, SAMPLE_ATTACKER = 2, SAMPLE_HEALER = 3 };
// The foes' own classes, on the foes' strips of the character sheets: the
// healer's picture holds a staff (an even row), the attacker's an axe.
enum { SAMPLE_ATTACKER_CLASS = 3, SAMPLE_HEALER_CLASS = 4, SAMPLE_HEALER_PICTURE = 20, SAMPLE_ATTACKER_PICTURE = 21 };
// The event picture that marks a place worth searching, and what it holds;
// what the bandit gives up after each of its battles, and what the fort
// holds when it falls.
enum { SAMPLE_GLINT_GRAPHIC = 1, SAMPLE_SEARCH_MONEY = 100, SAMPLE_CARRIED_MONEY = 10, SAMPLE_CLEAR_MONEY = 50 };
// The chips of the placeholder sheet drawn as land, which the sample's lands
// show, and the symbols drawn as icons, which its skill categories name.
enum { SAMPLE_GRASS_CHIP = 248, SAMPLE_FOREST_CHIP = 249, SAMPLE_ROCK_CHIP = 250 };
enum { SYMBOL_SWORD = 2, SYMBOL_SPARK = 3, SYMBOL_POTION = 4 };
// The sample's own backgrounds, after the fixture's.
enum { SAMPLE_FIELD_BACK = 3, SAMPLE_NIGHT_BACK = 4 };
// Event timings as the pages store them.
enum {
    TIMING_SPECIAL_COMMAND = 3,
    TIMING_ANY_ACTION_END = 9,
    TIMING_HOLDER_BATTLE_END = 18,
    TIMING_STAGE_START = 21,
    TIMING_STAGE_CLEAR = 22
};

cEventAct SampleAct(EACT_KIND kind, std::initializer_list<int> ints, const char* text = nullptr)
{
    cEventAct act;
    act.m_eKind = kind;
    act.m_Ints.clear();
    act.m_Texts.clear();
    act.Normalize();
    int i = 0;
    for (int value : ints) act.m_Ints.At(i++) = value;
    if (text) act.m_Texts.At(0) = text;
    return act;
}

cEventAct MoneyAct(int amount) { return SampleAct(EACT_CREASESALT, {amount}); }

// A message in the game's window, in the middle of the screen, until Z.
cEventAct WindowMessage(const char* text)
{
    cEventAct act = SampleAct(EACT_MESSAGE, {}, text);
    act.m_Ints.At(10) = 1;  // shown in a window
    return act;
}

// What a payment says before it is made: where the money came from, the
// amount and its unit, and how it was got ("山賊から" 10 "Gを奪った。").
cEventAct PaymentMessage(const char* from, int amount, const char* how)
{
    const std::string text = from + std::to_string(amount) + "G" + how;
    return WindowMessage(text.c_str());
}

// Whatever the random seed: attacks that cannot miss nor strike critically,
// damage at its full rate, no random growth or names.
void AddSampleGameNumbers()
{
    g_System.m_nDamageRateMin = 100;
    g_System.m_nDamageRateMax = 100;
    g_System.m_dCriticalRate = 0.0;
    // The skill and reaction of the two sides move no hit rate.
    g_System.m_dHitRate = 0.0;
    // The enemies' turn follows the last friend's action without a menu.
    g_System.m_bAutoTurnEnd = 1;
    // One blow each way a battle, and enemies as strong on every difficulty.
    g_System.m_nTurnMode = TURNMODE_SIMPLE;
    for (int& up : g_System.m_nEnemyUp) up = 0;
    for (cSkill& skill : g_SkillGroupList.At(0).m_SkillList) {
        skill.m_nHitRate = 100;
        skill.m_nCriticalRate = 0;
        skill.m_bAddCritical = 0;
    }
}

// HP, SP and attack as given, agility 5, every other value 0; the same at
// every level but for the growth given to HP, SP and attack by the last.
void SetParams(int* init, int* final, std::initializer_list<int> hpSpAttack,
               std::initializer_list<int> growth = {})
{
    const int agility = CHARA_PARAM_COUNT - 1;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) init[i] = 0;
    int next = 0;
    for (int value : hpSpAttack) init[next++] = value;
    init[agility] = 5;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) final[i] = init[i];
    next = 0;
    for (int value : growth) final[next++] += value;
}

cSkill& SampleSkill(int number, const char* name, int kind, int price, const char* text)
{
    cSkill& skill = g_SkillGroupList.At(0).m_SkillList.At(number);
    skill.m_strName = name;
    skill.m_nKind = kind;
    skill.m_nPrice = price;
    skill.m_strText = text;
    // The classes have no aptitude to spare: anyone may hold it.
    skill.m_nNeedSense = 0;
    return skill;
}

// Goods for the shop beside the heal: a strong blow that costs SP, which a
// member learns, and a herb that mends from the stock, on the map and in
// battle, and is used up by it. A good sells back for half its price.
void AddSampleGoods()
{
    g_SkillGroupList.At(0).m_SkillList.Resize(SAMPLE_HERB_SKILL + 1);
    g_SkillGroupList.At(0).m_SkillList.At(SAMPLE_HEAL_SKILL).m_nPrice = 150;
    cSkill& strike = SampleSkill(SAMPLE_STRIKE_SKILL, "強打", SKILLKIND_PHYSICAL_ATTACK, 120,
                                 "力をこめた一撃。ＳＰを３使う。");
    strike.m_nTarget = 1;  // the opponent
    strike.m_nEffectValue = 8;
    strike.m_nSpCost = 3;
    cSkill& herb = SampleSkill(SAMPLE_HERB_SKILL, "薬草", SKILLKIND_RECOVERY, 50, "ＨＰを１５回復する。");
    herb.m_nTarget = 0;  // its own side
    herb.m_nEffectValue = 15;
    herb.m_bMapSkill = 1;
    herb.m_nSpCost = 2;
    herb.m_bMapStock = 1;
    herb.m_bBattleStock = 1;
    herb.m_bStockVanish = 1;
    // It mends in battle what it says, as on the map.
    g_System.m_nBattleHealRate = 100;
    g_System.m_nSkillSellRate = 50;
}

// The skills in categories of their own, each with its icon in the lists:
// weapons (the attack and the strong blow), magic (the heal) and goods (the
// herb).
void AddSampleCategories()
{
    cSkillList& group = g_SkillGroupList.At(0);
    const struct {
        const char* name;
        int symbol;
    } categories[] = {{"武器", SYMBOL_SWORD}, {"魔法", SYMBOL_SPARK}, {"道具", SYMBOL_POTION}};
    group.m_CategList.Resize(3);
    for (int c = 0; c < 3; ++c) {
        group.m_CategList[(size_t)c].m_strName = categories[c].name;
        group.m_CategList[(size_t)c].m_nSymbol = categories[c].symbol;
    }
    group.m_SkillList.At(SAMPLE_HEAL_SKILL).m_nCateg = 1;
    group.m_SkillList.At(SAMPLE_HERB_SKILL).m_nCateg = 2;
}

cEdBack PictureBack(const char* name, const char* path)
{
    cEdBack back;
    back.m_sName = name;
    back.m_eDisplayType = BACK_DISPLAY_PICTURE;
    back.m_sPath = path;
    back.m_nChipWidth = 640;
    back.m_nChipHeight = 480;
    return back;
}

// Backgrounds of the sample's own, where the template's tile the map chip
// of the land: a meadow under the sky for every battle, and a quiet night
// behind the preparation menu and around the stage and the world map.
void AddSampleBackgrounds()
{
    VECTOR_CLASS<cEdBack>& backs = g_Database.m_BackList;
    backs.Resize(SAMPLE_NIGHT_BACK + 1);
    backs[SAMPLE_FIELD_BACK] = PictureBack("平原", "image\\back\\Back_Field.png");
    backs[SAMPLE_NIGHT_BACK] = PictureBack("夜空", "image\\back\\Back_Night.png");
    for (cLand& land : g_LandList) land.m_nBack = SAMPLE_FIELD_BACK;
    g_System.m_nFormBack = SAMPLE_NIGHT_BACK;
}

// A win pays: a foe of the unit's level gives 30 experience, 60 to the unit
// that fells it, and 100 make a level, so one unit that fells both foes of
// the stage rises a level in it.
void AddSampleExperience()
{
    g_System.m_nExpBase = 30;
    g_System.m_dExpLevelRate = 10.0;
    g_System.m_dExpDifficultyRate = 0.0;
    g_System.m_dExpFinishRate = 2.0;
    g_System.m_nExpMin = 1;
    g_System.m_nExpMax = 100;
}

// The sample's pages of the preparation's help screen: the keys of the
// world map and the stage, the battle and the shop.
void AddSampleHelp()
{
    struct Entry {
        const char* group;
        const char* title;
        std::initializer_list<const char*> pages;
    };
    const Entry entries[] = {
        {"遊び方", "ワールドマップ",
         {"矢印キーで歩きます。\n道をたどると山賊の砦に着きます。\nＸキーで準備画面を開きます。"}},
        {"遊び方", "ステージ",
         {"味方の上でＺキー：移動と行動\n敵の上でＺキー：敵の移動と攻撃の範囲\n何もない所でＺキー：マップメニュー\n"
          "Ｆキー：システムメニュー",
          "光っている所に味方を動かすと\n「調べる」ことができます。"}},
        {"遊び方", "戦闘",
         {"攻撃やスキルを選んで戦います。\n敵に攻撃されたときも\n味方の反撃をコマンドで選びます。",
          "敵と戦うと経験値（ＥＸ）が入り、\n敵を倒すとさらに多く入ります。\nＥＸが１００たまると\nレベルが上がります。"}},
        {"準備画面", "ショップ",
         {"ショップでスキルを買えます。\n買ったスキルはストックに入ります。",
          "薬草はストックから使います。\nステージでは味方を動かした後の\nメニューで「ストック」、\n戦闘では「ストック」コマンドで。\n使うとなくなります。",
          "強打などのスキルは\n味方が覚えて使います。\n「ステータス」で味方を選び、\nスキルの欄でＺキー、「覚える」、\nストックから選んで「習得する」。\n戦闘の「スキル」で使えます。",
          "「売る」でストックのスキルを\n値段の半分で売れます。"}},
    };
    VECTOR_CLASS<cEdHelp>& help = g_Database.m_HelpList;
    help.clear();
    for (const Entry& entry : entries) {
        cEdHelp record;
        record.m_sParent = entry.group;
        record.m_sTitle = entry.title;
        record.m_Text.clear();
        for (const char* page : entry.pages) {
            cEdHelpText text;
            text.m_sText = page;
            record.m_Text.push_back(text);
        }
        help.push_back(record);
    }
}

// Whatever pays or costs trades in the money, where the records' defaults
// name variable 1 (the sample's difficulty): the shop, a felled foe and an
// arena's reward. Scout power is off: with no random growth or senses it
// would move nothing, yet each level gained would add to its variable, the
// money.
void AddSampleMoney()
{
    for (cSkillList& group : g_SkillGroupList) group.m_nMoneyVar = g_System.m_nMoneyVal;
    for (cEnemy& foe : g_EnemyList) foe.m_nPartyVar = g_System.m_nMoneyVal;
    for (cArena& arena : g_ArenaList) arena.m_nRewardVar = g_System.m_nMoneyVal;
    g_System.m_bScoutPower = 0;
}

// A player's settings: no frame-rate counter over the game.
void HideSampleFrameRate()
{
    for (cIni& entry : g_System.m_Ini)
        if (std::string(entry.m_Key.c_str()) == "ShowFps") entry.m_nValue = 0;
}

// Windows a player reads: opaque, so that a message over a unit hides the
// unit, where the fixture's let the map show through.
void MakeSampleWindowsOpaque() { g_System.m_sWinAlpha = 255; }

// A name, a heal in the skill group, a rock no unit passes on grass, a
// third friend and two enemies: one that attacks the nearest friend and one
// that heals its fellow.
void AddSampleGameRecords()
{
    cSkillList& group = g_SkillGroupList.At(0);
    group.m_SkillList.Resize(SAMPLE_HEAL_SKILL + 1);
    cSkill& heal = group.m_SkillList[SAMPLE_HEAL_SKILL];
    heal.m_strName = "回復";
    heal.m_nKind = SKILLKIND_RECOVERY;
    heal.m_nTarget = 0;  // its own side
    heal.m_nEffectValue = 4;
    heal.m_bMapSkill = 1;
    heal.m_strText = "味方のＨＰを少し回復する。";
    // The classes have no aptitude to spare: anyone may hold it.
    heal.m_nNeedSense = 0;
    g_LandList.Resize(SAMPLE_ROCK_LAND + 1);
    cLand& rock = g_LandList[SAMPLE_ROCK_LAND];
    rock.m_strName = "岩";
    rock.m_bNoMove = 1;
    rock.m_nGraphic = SAMPLE_ROCK_CHIP;
    g_LandList[0].m_nGraphic = SAMPLE_GRASS_CHIP;
    g_LandList[1].m_nGraphic = SAMPLE_FOREST_CHIP;

    // A friend fells the healer with one blow and the attacker with two
    // (the healer's mending less than a blow); the attacker's blows only
    // scratch. A friend grows with its level: by its thirtieth about two HP
    // a level, one SP and one attack.
    for (int c : {1, 2})
        SetParams(g_ClassList[c].m_nInitParam, g_ClassList[c].m_nFinalParam, {30, 10, 10}, {58, 29, 29});
    g_FriendList.Resize(4);
    g_FriendList[3].m_strName = "ルカ";
    g_FriendList[3].m_nClass = 1;
    for (cFriend& chara : g_FriendList) {
        chara.m_bRandomName = 0;
        chara.m_bRandomGrowth = 0;
        chara.m_bRandomSense = 0;
        chara.m_bRandomSkill = 0;
    }
    g_FriendList[2].m_LearnList.Resize(1);
    g_FriendList[2].m_LearnList[0].m_nSkill = SAMPLE_HEAL_SKILL;

    // The foes' classes, with the foes' own pictures: on the map, in battle
    // and on the status screen a foe never looks like a friend.
    g_ClassList.Resize(SAMPLE_HEALER_CLASS + 1);
    g_ClassList[SAMPLE_ATTACKER_CLASS].m_strName = "斧使い";
    g_ClassList[SAMPLE_HEALER_CLASS].m_strName = "祈祷師";
    g_ClassList[SAMPLE_ATTACKER_CLASS].m_nGraphic = SAMPLE_ATTACKER_PICTURE;
    g_ClassList[SAMPLE_HEALER_CLASS].m_nGraphic = SAMPLE_HEALER_PICTURE;
    g_EnemyList.Resize(SAMPLE_HEALER + 1);
    cEnemy& attacker = g_EnemyList[SAMPLE_ATTACKER];
    attacker.m_strName = "山賊";
    attacker.m_nClass = SAMPLE_ATTACKER_CLASS;
    cEnemy& healer = g_EnemyList[SAMPLE_HEALER];
    healer.m_strName = "僧侶";
    healer.m_nClass = SAMPLE_HEALER_CLASS;
    // An enemy holds the skills its battle AI names, and heals only with
    // one of them.
    cBattleAI mend;
    mend.Init();
    mend.m_nAction = 1;  // a skill
    mend.m_nSkillGroup = 0;
    mend.m_nSkill = SAMPLE_HEAL_SKILL;
    healer.m_BattleAI.clear();
    healer.m_BattleAI.push_back(mend);
    SetParams(attacker.m_nInitParam, attacker.m_nFinalParam, {15, 1, 3});
    SetParams(healer.m_nInitParam, healer.m_nFinalParam, {10, 10, 1});
    SetParams(g_ClassList[SAMPLE_ATTACKER_CLASS].m_nInitParam, g_ClassList[SAMPLE_ATTACKER_CLASS].m_nFinalParam,
              {15, 1, 3});
    SetParams(g_ClassList[SAMPLE_HEALER_CLASS].m_nInitParam, g_ClassList[SAMPLE_HEALER_CLASS].m_nFinalParam,
              {10, 10, 1});
    g_System.m_GameName = "山賊退治";
    AddSampleGoods();
    AddSampleCategories();
    AddSampleBackgrounds();
    AddSampleExperience();
    AddSampleHelp();
    AddSampleGameNumbers();
    AddSampleMoney();
    HideSampleFrameRate();
    MakeSampleWindowsOpaque();
}

// The move AI of the stage's placements: the attacker fights the nearest
// friend, the healer heals the most wounded of its fellows.
VECTOR_CLASS<cMoveAI> SampleMoveAI(int enemy)
{
    cMoveAI entry;
    entry.Init();
    if (enemy == SAMPLE_ATTACKER) {
        entry.m_nTarget = 0;  // the nearest friend
        entry.m_nAction = 1;  // fight
    } else {
        entry.m_nTarget = 8;  // the most wounded fellow
        entry.m_nAction = 2;  // heal
        entry.m_nSkillGroup = 0;
        entry.m_nSkill = SAMPLE_HEAL_SKILL;
    }
    return VECTOR_CLASS<cMoveAI>{entry};
}

// A new game: money, the fixture's stock, the first two friends in the
// party and the shop's goods, each for sale without end.
void AddSampleGameStartEvent()
{
    cEventPage& page = g_StartEvent.m_Pages.At(0);
    for (int id : {1, 2}) page.m_Acts.push_back(SampleAct(EACT_CHANGEPARTY, {id, 1}));
    for (int skill : {SAMPLE_HEAL_SKILL, SAMPLE_STRIKE_SKILL, SAMPLE_HERB_SKILL})
        page.m_Acts.push_back(SampleAct(EACT_ADDSHOPSKILL, {0, skill, 1, 0}));
}

cEvent SampleEvent(int x, int y, int timing, std::initializer_list<cEventAct> acts)
{
    cEvent event;
    event.m_nX = x;
    event.m_nY = y;
    cEventPage& page = event.m_Pages.At(0);
    page.m_eTiming = timing;
    page.m_Acts.clear();
    for (const cEventAct& act : acts) page.m_Acts.push_back(act);
    return event;
}

// 24 x 18 cells: a wall of rock with a gap, the start group on its left
// and the two enemies in the gap and behind it; a message before the start,
// a special command beside the start cells, an event the attacker carries,
// the clear when no enemy is left, a page before the clear, and a reward.
cStage SampleStage()
{
    cStage stage;
    stage.m_Name = "山賊の砦";
    stage.Resize(24, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            stage.m_MapChip[x + (y << stage.m_nShift)] = x == 9 && (y < 7 || y > 9) ? SAMPLE_ROCK_LAND : 0;
    stage.m_nBack = SAMPLE_NIGHT_BACK;
    cGroupPos& start = stage.m_GroupPos[0];
    start.m_sName = "開始";
    start.m_nCenterX = 4;
    start.m_nCenterY = 8;
    start.m_Cells = VECTOR_CLASS<cPoint>{{3, 8}, {4, 8}, {3, 9}, {4, 9}};
    // The healer first: it mends the attacker before the attacker fights.
    const int enemies[2][3] = {{SAMPLE_HEALER, 10, 8}, {SAMPLE_ATTACKER, 8, 8}};  // enemy, x, y
    for (const auto& e : enemies) {
        cPutEnemy put;
        put.m_nEnemy = e[0];
        put.m_nX = e[1];
        put.m_nY = e[2];
        put.m_MoveAI = SampleMoveAI(e[0]);
        stage.m_PutEnemy.push_back(put);
    }
    cEndCond win;
    win.m_sText = "敵を全て倒せ";
    stage.m_WinCond.push_back(win);
    stage.m_nRewardVal = 0;  // money
    stage.m_nReward = 300;
    stage.m_nRewardTurnCut = 0;
    stage.m_bShowClear = 1;

    // The events that keep the books have no picture; the place to search
    // glints.
    stage.m_Event.push_back(SampleEvent(
        0, 0, TIMING_STAGE_START,
        {SampleAct(EACT_MESSAGE, {}, "山賊を退治してください。\n光っている所は「調べる」ことができます。")}));
    // The search tells what it found and pays once: its page holds while the
    // event's own variable is 0, which the search sets to 1; then no page
    // holds, and neither the glint nor the command is left.
    cEvent command = SampleEvent(5, 8, TIMING_SPECIAL_COMMAND,
                                 {PaymentMessage("", SAMPLE_SEARCH_MONEY, "を見つけた。"),
                                  MoneyAct(SAMPLE_SEARCH_MONEY), SampleAct(EACT_CREASEEVENTVAL, {0, 1})});  // set to 1
    cEventPage& commandPage = command.m_Pages.At(0);
    commandPage.m_nGraphic = SAMPLE_GLINT_GRAPHIC;
    commandPage.m_sCommandName = "調べる";
    commandPage.m_eArea = 2;  // this event's cell
    commandPage.m_eWho = 3;   // the acting unit
    commandPage.m_bEventValCond = 1;
    commandPage.m_nEventVal = 0;
    commandPage.m_eEventValCmp = 0;  // equal
    stage.m_Event.push_back(command);
    // Every payment says what it pays.
    cEvent carried =
        SampleEvent(8, 8, TIMING_HOLDER_BATTLE_END,
                    {PaymentMessage("山賊から", SAMPLE_CARRIED_MONEY, "を奪った。"), MoneyAct(SAMPLE_CARRIED_MONEY)});
    carried.m_bCharaHold = 1;
    stage.m_Event.push_back(carried);
    cEvent allDown = SampleEvent(0, 1, TIMING_ANY_ACTION_END, {SampleAct(EACT_STAGECLEAR, {})});
    cEventPage& allDownPage = allDown.m_Pages.At(0);
    allDownPage.m_eArea = 1;      // the whole map
    allDownPage.m_eWho = 2;       // an enemy
    allDownPage.m_ePresence = 1;  // absent
    stage.m_Event.push_back(allDown);
    stage.m_Event.push_back(SampleEvent(
        0, 2, TIMING_STAGE_CLEAR,
        {PaymentMessage("砦の奥で", SAMPLE_CLEAR_MONEY, "を見つけた。"), MoneyAct(SAMPLE_CLEAR_MONEY)}));
    return stage;
}

// The world chips of the sample, on the chips of the placeholder sheet
// drawn as that land.
enum { WCHIP_GRASS, WCHIP_ROAD, WCHIP_WATER, WCHIP_MOUNTAIN, WCHIP_FOREST, WCHIP_BRIDGE, WCHIP_VILLAGE, WCHIP_COUNT };

void SetWorldChips(int chip, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) g_WorldMap.m_MapChip.At(x + (y << g_WorldMap.m_nShift)) = chip;
}

// A world map of the sample's own, 26 x 15 cells: from the village at the
// start (9, 7) a road runs right, over a bridge across the river, to the
// bandits' fort (16, 7) before the mountains; woods here and there.
void AddSampleGameWorldMap()
{
    g_WorldMap = cWorldMap();
    g_WorldMap.Resize(26, 15);
    // Beyond its mountains, where the view passes the map's edge.
    g_WorldMap.m_nBack = SAMPLE_NIGHT_BACK;
    const struct {
        const char* name;
        int noMove;
        const char* text;
    } chips[WCHIP_COUNT] = {
        {"草原", 0, "歩ける。"}, {"道", 0, "砦へ続く道。"}, {"川", 1, "橋でしか渡れない。"},
        {"山", 1, "越えられない。"}, {"森", 0, "歩ける。"}, {"橋", 0, "川を渡る。"},
        {"村", 0, "旅の始まり。"},
    };
    g_WorldMap.m_WorldChip.Resize(WCHIP_COUNT);
    for (int c = 0; c < WCHIP_COUNT; ++c) {
        cWorldChip& chip = g_WorldMap.m_WorldChip[(size_t)c];
        chip.m_nNo = c;
        chip.m_nGraphic = c;
        chip.m_bNoMove = chips[c].noMove;
        chip.m_strName = chips[c].name;
        chip.m_strText = chips[c].text;
    }
    SetWorldChips(WCHIP_MOUNTAIN, 0, 0, 25, 0);
    SetWorldChips(WCHIP_MOUNTAIN, 0, 14, 25, 14);
    SetWorldChips(WCHIP_MOUNTAIN, 17, 1, 25, 13);
    SetWorldChips(WCHIP_MOUNTAIN, 4, 1, 6, 2);
    SetWorldChips(WCHIP_FOREST, 4, 9, 6, 11);
    SetWorldChips(WCHIP_FOREST, 14, 2, 15, 4);
    SetWorldChips(WCHIP_FOREST, 10, 11, 11, 12);
    SetWorldChips(WCHIP_WATER, 13, 1, 13, 13);
    SetWorldChips(WCHIP_ROAD, 10, 7, 16, 7);
    SetWorldChips(WCHIP_BRIDGE, 13, 7, 13, 7);
    SetWorldChips(WCHIP_VILLAGE, 9, 7, 9, 7);
    g_WorldMap.m_StartPos = cPoint{9, 7};

    cWorldEvent fort;
    fort.m_nX = 16;
    fort.m_nY = 7;
    fort.m_sName = "山賊の砦";
    cWorldEventPage& page = fort.m_Pages.At(0);
    page.m_eType = 0;     // a stage
    page.m_nGraphic = 0;  // the fort
    page.m_nStageNo = 1;
    page.m_sStageName = "山賊の砦";
    page.m_sStageFile = SAMPLE_STAGE_PATH;
    g_WorldMap.m_Event.push_back(fort);
}

// Records carry their own position, as the programs number them on load.
template <class T, class Set> void NumberByPosition(VECTOR_CLASS<T>& list, Set set)
{
    int i = 0;
    for (T& record : list) set(record, i++);
}

void NumberRecords()
{
    NumberByPosition(g_SkillGroupList, [](cSkillList& group, int i) {
        group.m_nNo = i;
        NumberByPosition(group.m_SkillList, [](cSkill& skill, int j) { skill.m_nNo = j; });
    });
    NumberByPosition(g_LandList, [](cLand& land, int i) { land.m_nNo = i; });
    NumberByPosition(g_ClassList, [](cClass& cls, int i) { cls.m_nId = i; });
    NumberByPosition(g_FriendList, [](cFriend& chara, int i) { chara.m_nId = i; });
    NumberByPosition(g_EnemyList, [](cEnemy& chara, int i) { chara.m_nId = i; });
    NumberByPosition(g_ArenaList, [](cArena& arena, int i) { arena.m_nNo = i; });
}

void WriteProjectFiles()
{
    g_GValInfoList.Resize(GVALINFO_COUNT);
    WriteList(g_GValInfoList, GVALINFO_FILE_PATH);
    WriteList(g_Database.m_CompatiTypeList, COMPATITYPE_FILE_PATH);
    WriteList(g_Database.m_PtValList, PARTYVAL_FILE_PATH);
    WriteList(g_Database.m_CharaAnimList, CHARAANIM_FILE_PATH);
    WriteList(g_Database.m_EffectAnimList, EFFECTANIM_FILE_PATH);
    WriteList(g_Database.m_PictureList, PICTURE_FILE_PATH);
    WriteList(g_Database.m_BackList, BACK_FILE_PATH);
    WriteList(g_Database.m_SoundList, SOUND_FILE_PATH);
    WriteList(g_Database.m_BgmList, BGM_FILE_PATH);
    WriteList(g_Database.m_HelpList, HELP_FILE_PATH);
    WriteRecord(g_System, SYSTEM_FILE_PATH);
    WriteList(g_LandList, LAND_FILE_PATH);
    WriteList(g_SkillGroupList, SKILL_FILE_PATH);
    WriteList(g_ClassList, CLASS_FILE_PATH);
    WriteList(g_FriendList, FRIEND_FILE_PATH);
    WriteList(g_EnemyList, ENEMY_FILE_PATH);
    WriteList(g_ArenaList, ARENA_FILE_PATH);
    WriteRecord(g_Stage, DEFAULT_STAGE_PATH);
    WriteList(g_MoveAITemplates, MOVEAI_TEMPLATE_FILE_PATH);
    WriteList(g_EventPltList, EVENT_PLT_FILE_PATH);
    WriteList(g_EventActPltList, EVENT_ACTION_PLT_FILE_PATH);
    // The map's cells name chip 0, and the database sheet keeps one chip at
    // least: the template has it from the start.
    if (g_WorldMap.m_WorldChip.empty()) g_WorldMap.m_WorldChip.Resize(1);
    WriteRecord(g_WorldMap, WORLDMAP_FILE_PATH);
    WriteRecord(g_StartEvent, START_EVENT_FILE_PATH);
}

// The character pages offer the project's random-name lists and show an
// invalid-file mark where it has none: the template brings one list. The
// file name is written in the host's UTF-8, as Windows names reach the
// host's folders; the names inside are the Shift-JIS the game reads.
void WriteRandomNames()
{
    const std::string file = TemplatePath("data\\random_name\\RandomName000_") + u8"人名.txt";
    const std::string names = "アレン\r\nベルナ\r\nカイル\r\nディアナ\r\nエリク\r\nフィオナ\r\n";
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return Failed(file);
    const bool written = std::fwrite(names.data(), 1, names.size(), out) == names.size();
    if (std::fclose(out) != 0 || !written) Failed(file);
}

// The keys and defaults of a new project's settings, in the form the reader
// takes: one key=value line each, then the end marker.
void WriteSystemIni(const std::string& path)
{
    std::string text;
    for (const cIni& entry : g_System.m_Ini) text += entry.m_Key + "=" + std::to_string(entry.m_nValue) + "\r\n";
    text += "Exit\r\n";
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return Failed(path);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) return Failed(path);
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) Failed(path);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool sample = argc == 3 && std::string(argv[1]) == "--sample";
    const bool fixture = sample || (argc == 3 && std::string(argv[1]) == "--fixture");
    if (argc != 2 && !fixture) {
        std::fprintf(stderr, "usage: mkproject DIST_FOLDER | --fixture FOLDER | --sample FOLDER\n");
        return 2;
    }
    SetMesBoxSink([](const MesBoxRecord& box) {
        std::fprintf(stderr, "mkproject: %s\n", box.text.c_str());
        return 1;
    });
    ECInit(0, nullptr);
    g_nDataVersion = DATA_VERSION;

    const std::string dist = argv[fixture ? 2 : 1];
    std::string folder(fixture ? DATA_FOLDER : DEFAULT_FOLDER);
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    g_TemplateRoot = dist + "/" + folder;
    // Nothing of an older template may stay behind.
    std::error_code error;
    fs::remove_all(g_TemplateRoot, error);
    fs::create_directories(g_TemplateRoot, error);

    AddTemplateRecords();
    if (fixture) {
        AddFixtureRecords();
        AddFixtureEnemyHeal();
    }
    if (sample) AddSampleGameRecords();
    NumberRecords();
    if (fixture) {
        AddFixtureWorldEvent();
        AddFixtureStartEvent();
    }
    if (sample) {
        AddSampleGameStartEvent();
        AddSampleGameWorldMap();
    }
    WriteProjectFiles();
    WriteRandomNames();
    // The sample ships its own stage alone.
    if (fixture && !sample) {
        cStage stage = FixtureStage();
        AddFixtureMoveAI(stage);
        WriteRecord(stage, FIXTURE_STAGE_PATH);
    }
    if (sample) {
        cStage stage = SampleStage();
        WriteRecord(stage, SAMPLE_STAGE_PATH);
    }
    WriteSystemIni(dist + "/System.ini");
    return g_nFailures ? 1 : 0;
}
