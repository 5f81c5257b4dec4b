/*
 * Each entry below resets the project lists, stores the bytes in one file in the current folder
 * and runs one reader on that file; only the random-name entry parses the bytes straight from
 * memory. All entries share the global lists and that one file, so inputs must run one after
 * another in a given folder. The table and its count are the definitions FuzzTargets.h declares.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "common/PictureDecode.h"
#include "common/SmfFormat.h"
#include "model/Arena.h"
#include "model/CharaAnim.h"
#include "model/Class.h"
#include "model/CompatiType.h"
#include "model/EdHelp.h"
#include "model/EdMedia.h"
#include "model/EditConfig.h"
#include "model/EffectAnim.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/GValInfo.h"
#include "model/Land.h"
#include "model/MoveAI.h"
#include "model/PropSheetSize.h"
#include "model/PtVal.h"
#include "model/RandomName.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/SystemIni.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

// Every stored input overwrites this one file, so two runs in the same folder at once would read
// each other's bytes.
const char kInput[] = "fuzz_input.bin";

// The lists a file is normalised against, as the template project holds
// them when the editor reads its files: one skill group, one land, the empty
// class 0 and a class, one arena.
void PrepareProject()
{
    // Each list is cleared before it is resized, so every input starts from the same list sizes,
    // whatever the previous input's reader left in them.
    g_SkillGroupList.clear();
    g_SkillGroupList.Resize(1);
    g_LandList.clear();
    g_LandList.Resize(1);
    g_ClassList.clear();
    g_ClassList.Resize(2);
    g_ArenaList.clear();
    g_ArenaList.Resize(1);
}

// False when the bytes could not be stored (the input is then skipped).
bool StoreInput(const uint8_t* data, size_t size)
{
    // The lists are reset before the write, so they are reset even when the write then fails and
    // the input is skipped.
    PrepareProject();
    FILE* f = std::fopen(kInput, "wb");
    if (!f) return false;
    // The file is closed whether or not the write succeeded, and both steps must succeed. An empty
    // input writes 0 of 0 bytes, so the reader still gets an empty file.
    const bool written = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

template <class T>
void ReadList(const uint8_t* data, size_t size)
{
    if (!StoreInput(data, size)) return;
    // The list is a fresh local, so nothing read from one input reaches the next.
    VECTOR_CLASS<T> list;
    VECTOR_CLASS<T>::LoadFile(&list, kInput);
}

template <class T>
void ReadRecord(const uint8_t* data, size_t size)
{
    if (!StoreInput(data, size)) return;
    T record;
    record.Load(kInput);
}

void ReadIni(const uint8_t* data, size_t size)
{
    if (!StoreInput(data, size)) return;
    cSystem defaults;
    cSysIniData ini;
    ReadSystemIni(kInput, &ini, &defaults.m_Ini);
}

void ReadPng(const uint8_t* data, size_t size)
{
    if (!StoreInput(data, size)) return;
    DecodedPicture picture;
    ReadPngFile(kInput, 1, &picture);
}

void ReadBmp(const uint8_t* data, size_t size)
{
    if (!StoreInput(data, size)) return;
    DecodedPicture picture;
    ReadBmpFile(kInput, 1, &picture);
    // The same stored file goes through both the decoder and the loadability check.
    BmpFileLoadable(kInput);
}

void ReadMidi(const uint8_t* data, size_t size)
{
    if (!StoreInput(data, size)) return;
    SmfFormat smf(kInput);
}

void ReadRandomNames(const uint8_t* data, size_t size)
{
    // No file is written and PrepareProject is not called, because this parser takes the text
    // itself.
    ParseRandomNames(std::string((const char*)data, size));
}

}  // namespace

// FindFuzzTarget returns the first match, so each name must be unique for CheckSeedFolders to
// pass.
const FuzzTarget kFuzzTargets[] = {
    // the list files
    {"gvalinfo", ReadList<cGValInfo>},
    {"compatitype", ReadList<cCompatiType>},
    {"partyval", ReadList<cPtVal>},
    {"charaanim", ReadList<cCharaAnimPat>},
    {"effectanim", ReadList<cEffectAnimPat>},
    {"picture", ReadList<cEdPicture>},
    {"back", ReadList<cEdBack>},
    {"sound", ReadList<cEdSound>},
    {"bgm", ReadList<cEdBgm>},
    {"help", ReadList<cEdHelp>},
    {"land", ReadList<cLand>},
    {"skill", ReadList<cSkillList>},
    {"class", ReadList<cClass>},
    {"friend", ReadList<cFriend>},
    {"enemy", ReadList<cEnemy>},
    {"arena", ReadList<cArena>},
    {"moveai_template", ReadList<cMoveAITemplate>},
    {"event_plt", ReadList<cEvent>},
    {"event_action_plt", ReadList<cEventActPlt>},
    // the single-record files
    {"system", ReadRecord<cSystem>},
    {"start_event", ReadRecord<cEvent>},
    {"worldmap", ReadRecord<cWorldMap>},
    {"stage", ReadRecord<cStage>},
    {"editconfig", ReadRecord<cEditConfig>},
    {"testplay", ReadRecord<cTestPlay>},
    {"sheetsize", ReadRecord<cPropSheetSize>},
    // the other files
    {"system_ini", ReadIni},
    {"png", ReadPng},
    {"bmp", ReadBmp},
    {"midi", ReadMidi},
    {"random_name", ReadRandomNames},
};
// The count follows the table's size: its 31 entries give 31.
const int kFuzzTargetCount = (int)(sizeof kFuzzTargets / sizeof kFuzzTargets[0]);
