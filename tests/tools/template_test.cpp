// The distribution folder the build generates: the template project must
// read back with the programs' own record types, and every picture, sound
// and song the programs name must be there in a form they take.
// The folder is made by the native build, which names it in Q2_DIST_DIR.
#ifdef Q2_DIST_DIR

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "common/Picture.h"
#include "common/PictureDecode.h"
#include "common/PlatformFile.h"
#include "common/SmfFormat.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Land.h"
#include "model/RandomName.h"
#include "model/MoveAI.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"
#include "tests/model/WorkFolder.h"

namespace t_tools_template_test {

namespace fs = std::filesystem;

std::string Dist(const std::string& relative) { return std::string(Q2_DIST_DIR) + "/" + relative; }

template <class T>
int ReadList(HANDLE file)
{
    VECTOR_CLASS<T> list;
    list.clear();
    list.Read(file);
    return (int)list.size();
}

template <class T>
int ReadRecord(HANDLE file)
{
    T record;
    record.Read(file);
    return 1;
}

struct TemplateFile {
    const char* path;  // inside default/, as the load reads it below data/
    int (*read)(HANDLE file);
    int count;  // entries a list must hold
};

// Every file the start-up load reads from the data folder.
const TemplateFile kTemplateFiles[] = {
    {"GValInfo.dat", ReadList<cGValInfo>, 1000},
    {"MoveAITemplate.dat", ReadList<cMoveAITemplate>, -1},
    {"EventPlt.dat", ReadList<cEvent>, -1},
    {"EventActionPlt.dat", ReadList<cEventActPlt>, -1},
    {"stg/Default.stg2", ReadRecord<cStage>, 1},
    {"database/WorldMap.dat", ReadRecord<cWorldMap>, 1},
    {"database/StartEvent.dat", ReadRecord<cEvent>, 1},
    {"database/System.dat", ReadRecord<cSystem>, 1},
    {"database/Class.dat", ReadList<cClass>, -1},
    {"database/Friend.dat", ReadList<cFriend>, -1},
    {"database/Enemy.dat", ReadList<cEnemy>, -1},
    {"database/Arena.dat", ReadList<cArena>, -1},
    {"database/Skill.dat", ReadList<cSkillList>, -1},
    {"database/Land.dat", ReadList<cLand>, -1},
    {"database/CompatiType.dat", ReadList<cCompatiType>, 2},
    {"database/PartyVal.dat", ReadList<cPtVal>, 2},
    {"database/Picture.dat", ReadList<cEdPicture>, 2},
    {"database/Back.dat", ReadList<cEdBack>, 2},
    {"database/Sound.dat", ReadList<cEdSound>, 2},
    {"database/Bgm.dat", ReadList<cEdBgm>, 2},
    {"database/CharaAnim.dat", ReadList<cCharaAnimPat>, 2},
    {"database/EffectAnim.dat", ReadList<cEffectAnimPat>, 2},
    {"database/Help.dat", ReadList<cEdHelp>, 1},
};

TEST(Template, EveryDataFileReadsToItsEndUndamagedInTheCurrentVersion)
{
    for (const TemplateFile& entry : kTemplateFiles) {
        SCOPED_TRACE(entry.path);
        const std::string path = Dist(std::string("default/") + entry.path);
        HANDLE file = OpenDataFile(path.c_str());
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        EXPECT_EQ(g_nFileVersion, (unsigned)DATA_VERSION);
        const int count = entry.read(file);
        EXPECT_FALSE(g_bDataFileDamaged);
        // A reader that stops short of the writer would leave bytes behind.
        EXPECT_EQ(DataFileBytesLeft(file), 0);
        if (entry.count >= 0) {
            EXPECT_EQ(count, entry.count);
        }
        CloseDataFile(file);
    }
}

// The list the character pages offer, read by the editor from the folder.
const char kRandomNameFile[] = u8"random_name/RandomName000_人名.txt";

TEST(Template, HoldsExactlyTheFilesTheLoadReads)
{
    std::set<std::string> expected, found;
    for (const TemplateFile& entry : kTemplateFiles) expected.insert(entry.path);
    expected.insert(kRandomNameFile);
    const fs::path root = Dist("default");
    for (const auto& item : fs::recursive_directory_iterator(root))
        if (item.is_regular_file()) found.insert(item.path().lexically_relative(root).generic_string());
    EXPECT_EQ(found, expected);
}

TEST(Template, DefaultStageAndSystemHoldTheRecordDefaults)
{
    cStage stage;
    stage.m_nWidth = 1;
    ASSERT_EQ(stage.Load(Dist("default/stg/Default.stg2").c_str()), 1);
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.m_nHeight, 15);

    cSystem system;
    system.m_Ini.clear();
    ASSERT_EQ(system.Load(Dist("default/database/System.dat").c_str()), 1);
    ASSERT_EQ(system.m_Ini.size(), 7u);
    EXPECT_EQ(system.m_Ini[3].m_Key, "FrameRate");
    EXPECT_EQ(system.m_Ini[3].m_nValue, 60);
}

// A new project plays at once: the character lists start with the empty
// record the game reserves, and the classes' normal attack exists.
TEST(Template, ListsTheGameLooksUpHoldTheirFirstEntries)
{
    VECTOR_CLASS<cFriend> friends;
    VECTOR_CLASS<cEnemy> enemies;
    VECTOR_CLASS<cClass> classes;
    VECTOR_CLASS<cSkillList> groups;
    ASSERT_TRUE(VECTOR_CLASS<cFriend>::LoadFile(&friends, Dist("default/database/Friend.dat").c_str()));
    ASSERT_TRUE(VECTOR_CLASS<cEnemy>::LoadFile(&enemies, Dist("default/database/Enemy.dat").c_str()));
    ASSERT_TRUE(VECTOR_CLASS<cClass>::LoadFile(&classes, Dist("default/database/Class.dat").c_str()));
    ASSERT_TRUE(VECTOR_CLASS<cSkillList>::LoadFile(&groups, Dist("default/database/Skill.dat").c_str()));
    ASSERT_EQ(1, friends.Count());
    EXPECT_EQ(0, friends[0].m_nClass);
    ASSERT_EQ(1, enemies.Count());
    EXPECT_EQ(0, enemies[0].m_nClass);
    ASSERT_EQ(2, classes.Count());
    const cClass& usable = classes[1];
    ASSERT_LT(usable.m_nAttackGroup, groups.Count());
    EXPECT_LT(usable.m_nAttackSkill, groups[usable.m_nAttackGroup].m_SkillList.Count());
}

// An untouched project passes the editor's checks of its files: the
// character pages find a valid random-name list, and the game draws names
// from it.
TEST(Template, TheRandomNameListsAreValidWhereTheEditorChecksThem)
{
    ScopedWorkFolder folder("template_names");
    fs::copy(Dist("default"), "data", fs::copy_options::recursive);
    VECTOR_CLASS<STRING_CLASS> labels;
    LoadRandomNames(labels);
    ASSERT_EQ(labels.Count(), 1);
    EXPECT_EQ(std::string(labels[0].c_str()), std::string("000 ") + u8"人名");
    const auto bytes = ReadAllBytes(Dist(std::string("default/") + kRandomNameFile));
    const VECTOR_CLASS<STRING_CLASS> names = ParseRandomNames(std::string(bytes.begin(), bytes.end()));
    ASSERT_GE(names.Count(), 2);
    EXPECT_EQ(std::string(names[0].c_str()), "アレン");
}

TEST(Template, SystemIniGivesEveryKeyOfANewProjectThenTheEndMarker)
{
    const std::string expected =
        "WindowMode=2\r\nColor=0\r\nVSync=2\r\nFrameRate=60\r\nShowFps=2\r\nEnglish=0\r\nMidi_DirectMusic=1\r\nExit\r\n";
    const auto bytes = ReadAllBytes(Dist("System.ini"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

// The sizes the editor's composed sheets cut from: characters are 20 rows of
// 48, effects 16 rows of 64, map chips 32 rows of 32, event graphics 16
// columns of 64 by 32 rows of 32.
struct MinimumSize {
    const char* file;
    int width;
    int height;
};
const MinimumSize kSheetSizes[] = {
    {"image\\MapChip.*", 256, 1024},   {"image\\Character1.*", 48, 960}, {"image\\Character8.*", 48, 960},
    {"image\\Effect1.*", 64, 1024},    {"image\\Effect8.*", 64, 1024},   {"image\\Event.*", 1024, 1024},
    {"image\\Accessory.*", 128, 96},   {"image\\Symbol.*", 512, 16},
};

TEST(Assets, EveryPictureOfTheEditorsImageTableDecodes)
{
    int pictures = 0;
    for (const PICTURE_INFO& info : g_ImageTable) {
        if (std::strcmp(info.szFileName, "E") == 0) continue;
        SCOPED_TRACE(info.szFileName);
        std::string name(info.szFileName);
        for (char& c : name)
            if (c == '\\') c = '/';
        ASSERT_EQ(name.substr(name.size() - 2), ".*");
        name.replace(name.size() - 1, 1, "png");
        DecodedPicture picture;
        ASSERT_EQ(ReadPngFile(Dist(name).c_str(), 1, &picture), 1);
        EXPECT_EQ(picture.bitsPerPixel, 24);
        for (const MinimumSize& size : kSheetSizes)
            if (std::strcmp(size.file, info.szFileName) == 0) {
                EXPECT_GE(picture.width, size.width);
                EXPECT_GE(picture.height, size.height);
            }
        ++pictures;
    }
    EXPECT_EQ(pictures, 32);
}

TEST(Assets, ToolbarBitmapsHoldSixteenByFifteenButtons)
{
    const struct {
        const char* file;
        int buttons;
    } kToolbars[] = {
        {"e_image/ToolBar_Palette.bmp", 3},
        {"e_image/ToolBar_TestPlay.bmp", 1},
        {"e_image/ToolBar_Pen.bmp", 4},
        {"e_image/ToolBar_WorldPalette.bmp", 2},
    };
    for (const auto& toolbar : kToolbars) {
        SCOPED_TRACE(toolbar.file);
        DecodedPicture picture;
        ASSERT_EQ(ReadBmpFile(Dist(toolbar.file).c_str(), 1, &picture), 1);
        EXPECT_EQ(picture.width, 16 * toolbar.buttons);
        EXPECT_EQ(picture.height, 15);
    }
}

uint32_t U32(const std::vector<unsigned char>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((uint32_t)b[at + 3] << 24);
}

TEST(Assets, InterfaceSoundsArePcmWavesAndSongsAreStandardMidi)
{
    // The names the sound and music players open (u8: stored on disk as the
    // system names them, whatever the programs' own text encoding).
    const char* const kWaves[] = {u8"wave/決定.wav", u8"wave/キャンセル.wav", u8"wave/エラー.wav",
                                  u8"wave/コピー.wav", "wave/free.wav"};
    for (const char* wave : kWaves) {
        SCOPED_TRACE(wave);
        const auto bytes = ReadAllBytes(Dist(wave));
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(U32(bytes, 4) + 8, bytes.size());
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(bytes[20], 1);  // PCM
    }
    const char* const kSongs[] = {"bgm/Free.mid",  "bgm/Title.mid",  "bgm/WorldMap.mid",
                                  "bgm/Stage.mid", "bgm/Battle.mid", "bgm/Option.mid"};
    for (const char* song : kSongs) {
        SCOPED_TRACE(song);
        // The MIDI player's own reader takes it.
        SmfFormat smf(Dist(song).c_str());
        EXPECT_NE(smf.m_pImage, nullptr);
        EXPECT_GT(smf.ImageSize(), SMF_TRACK_POS);
    }
}

}  // namespace t_tools_template_test

#endif
