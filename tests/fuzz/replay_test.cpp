// Every stored seed and reproducer of every file reader, replayed through
// the same entries the fuzzer drives, under the sanitizers of this build.
#include "tests/fuzz/FuzzReplay.h"

TEST(FuzzReplay, EveryReaderHasSeedsAndEverySeedFolderAReader)
{
    fuzz_replay::CheckSeedFolders(fuzz_replay::CorpusRoot("tests/fuzz", __FILE__));
}

TEST(FuzzReplay, EverySeedReadsWithoutAFault)
{
    fuzz_replay::ReplayEverySeed(fuzz_replay::CorpusRoot("tests/fuzz", __FILE__));
}
