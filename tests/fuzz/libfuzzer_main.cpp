// The libFuzzer entry of one target, chosen when the fuzz build compiles it
// (scripts/fuzz.sh). Every input starts from the programs' start-up state.
#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "common/Serial.h"
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetMesBoxSink([](const MesBoxRecord&) { return 1; });
    g_nDataVersion = DATA_VERSION;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzTarget* target = FindFuzzTarget(Q2_FUZZ_TARGET);
    if (!target) __builtin_trap();
    g_bFixUpOnRead = 0;
    g_bNewerFile = 0;
    // A guarded access out of range would close the program: a finding too.
    const int closes = g_nMainWindowCloseRequests;
    target->run(data, size);
    if (g_nMainWindowCloseRequests != closes) __builtin_trap();
    return 0;
}
