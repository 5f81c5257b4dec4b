// Every stored seed and reproducer of every reader of the game's own files
// (options, window placement, save slots), replayed through the same entries
// the fuzzer drives, under the sanitizers of this build.
#include "tests/fuzz/FuzzReplay.h"

TEST(FuzzReplay, EveryReaderHasSeedsAndEverySeedFolderAReader)
{
    fuzz_replay::CheckSeedFolders(fuzz_replay::CorpusRoot("tests/game/fuzz", __FILE__));
}

TEST(FuzzReplay, EverySeedReadsWithoutAFault)
{
    fuzz_replay::ReplayEverySeed(fuzz_replay::CorpusRoot("tests/game/fuzz", __FILE__));
}
