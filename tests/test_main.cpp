// Every test program starts as both programs do: the trace switched off, a
// fresh report file, and the current data version set before any file.
#include <gtest/gtest.h>

#include "common/MesBox.h"
#include "common/Report.h"
#include "common/Serial.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Boxes are recorded, not shown, unless a test asks for a real one.
    SetMesBoxSink([](const MesBoxRecord&) { return 1; });
    ECInit(0, "EC_Test.txt");
    InitReportFile("Report_Test.txt");
    g_nDataVersion = DATA_VERSION;
    g_bFixUpOnRead = 0;
    g_bNewerFile = 0;
    return RUN_ALL_TESTS();
}
