// A file's counts and lengths cost no more than the file's bytes: each reader,
// fed a small file whose every count claims far more than it holds, fails
// with a peak of allocated memory bounded by the file's size. The program
// counts every allocation itself, so its peak is measured the same way on
// every platform.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/EditConfig.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Land.h"
#include "model/MoveAI.h"
#include "model/PropSheetSize.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"

namespace {

std::atomic<long long> g_nAllocated{0};
std::atomic<long long> g_nPeak{0};

// Each block carries its size ahead of it, kept at the strictest alignment.
const size_t kHeader = alignof(std::max_align_t);

void* Allocate(size_t n)
{
    char* block = static_cast<char*>(std::malloc(n + kHeader));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = n;
    const long long now = g_nAllocated += (long long)n;
    long long peak = g_nPeak;
    while (now > peak && !g_nPeak.compare_exchange_weak(peak, now)) {}
    return block + kHeader;
}

void Release(void* p)
{
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    g_nAllocated -= (long long)*reinterpret_cast<size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(size_t n)
{
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace {

struct Reader {
    const char* what;
    std::function<int(const char* path)> load;
    bool list;
};

template <class T>
Reader ListReader(const char* what)
{
    return {what, [](const char* path) {
                VECTOR_CLASS<T> list;
                return VECTOR_CLASS<T>::LoadFile(&list, path);
            },
            true};
}

template <class R>
Reader RecordReader(const char* what)
{
    return {what, [](const char* path) {
                R record;
                return record.Load(path);
            },
            false};
}

// The version word, then words that each claim count.
std::vector<uint8_t> ClaimFile(uint32_t claim, int words)
{
    std::vector<uint8_t> bytes;
    PutU32(bytes, DATA_VERSION);
    for (int i = 0; i < words; ++i) PutU32(bytes, claim);
    return bytes;
}

// The version word, a count, then zero bytes: records of empty texts and
// lists until the bytes run out.
std::vector<uint8_t> ZeroFile(uint32_t count, size_t zeros)
{
    std::vector<uint8_t> bytes;
    PutU32(bytes, DATA_VERSION);
    PutU32(bytes, count);
    bytes.resize(bytes.size() + zeros, 0);
    return bytes;
}

// Peak bytes allocated while reader loads path beyond what was allocated
// before, and whether the load failed.
long long PeakOfLoad(const Reader& reader, const char* path, bool* failed)
{
    const long long before = g_nAllocated;
    g_nPeak = before;
    *failed = reader.load(path) == 0;
    return g_nPeak - before;
}

const std::vector<Reader>& Readers()
{
    static const std::vector<Reader> readers = {
        ListReader<cGValInfo>("GValInfo.dat"),
        ListReader<cLand>("Land.dat"),
        ListReader<cSkillList>("Skill.dat"),
        ListReader<cClass>("Class.dat"),
        ListReader<cFriend>("Friend.dat"),
        ListReader<cEnemy>("Enemy.dat"),
        ListReader<cArena>("Arena.dat"),
        ListReader<cMoveAITemplate>("MoveAITemplate.dat"),
        ListReader<cEvent>("EventPlt.dat"),
        ListReader<cEventActPlt>("EventActionPlt.dat"),
        ListReader<cCompatiType>("CompatiType.dat"),
        ListReader<cPtVal>("PartyVal.dat"),
        ListReader<cCharaAnimPat>("CharaAnim.dat"),
        ListReader<cEffectAnimPat>("EffectAnim.dat"),
        ListReader<cEdPicture>("Picture.dat"),
        ListReader<cEdBack>("Back.dat"),
        ListReader<cEdSound>("Sound.dat"),
        ListReader<cEdBgm>("Bgm.dat"),
        ListReader<cEdHelp>("Help.dat"),
        RecordReader<cSystem>("System.dat"),
        RecordReader<cTestPlay>("Testplay.dat"),
        RecordReader<cEditConfig>("EditConfig.dat"),
        RecordReader<cPropSheetSize>("SheetSize.dat"),
        RecordReader<cStage>("a stage"),
        RecordReader<cWorldMap>("WorldMap.dat"),
        RecordReader<cEvent>("StartEvent.dat"),
    };
    return readers;
}

}  // namespace

TEST(DamagedCount, SmallFilesClaimingHugeCountsFailInLittleMemory)
{
    // Every count and length the reader meets claims the same: a million,
    // the largest int, or a thousand, which the 4 KiB file's bytes could
    // hold at one byte each but not as records. A record whose walk ends
    // within the thousand-byte claims may read whole.
    struct Case {
        uint32_t claim;
        int words;
    } cases[] = {{1000000, 1}, {0x7FFFFFFF, 1}, {1000000, 1024}, {0x7FFFFFFF, 1024}, {1000, 1024}};
    const long long kLimit = 2 * 1024 * 1024;
    for (const Case& c : cases) {
        WriteAllBytes("claim.dat", ClaimFile(c.claim, c.words));
        for (const Reader& reader : Readers()) {
            bool failed = false;
            EXPECT_LT(PeakOfLoad(reader, "claim.dat", &failed), kLimit)
                << reader.what << ": " << c.claim << " in " << c.words << " words";
            if (reader.list || c.claim != 1000) {
                EXPECT_TRUE(failed) << reader.what << ": " << c.claim;
            }
        }
    }
}

TEST(DamagedCount, ListCountsBeyondTheRecordsCostTheFileSize)
{
    // A 1 MiB list file whose count says a million: the records that the
    // bytes hold are read, then the load fails. Memory stays a small
    // multiple of the file, the one of a record in memory against its
    // smallest stored form (a name alone: 4 bytes on disk, 40 in memory),
    // doubled while the list grows.
    const size_t size = 1024 * 1024;
    WriteAllBytes("zeros.dat", ZeroFile(1000000, size));
    for (const Reader& reader : Readers()) {
        if (!reader.list) continue;
        bool failed = false;
        EXPECT_LT(PeakOfLoad(reader, "zeros.dat", &failed), 32 * (long long)size) << reader.what;
        EXPECT_TRUE(failed) << reader.what;
    }
}
