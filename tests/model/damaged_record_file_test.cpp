// A damaged file loaded over a record that holds values of its own leaves
// those values, for every record stored alone in a file.
#include <gtest/gtest.h>

#include <functional>

#include "model/EditConfig.h"
#include "model/Event.h"
#include "model/PropSheetSize.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"
#include "tests/model/WorkFolder.h"

namespace t_model_damaged_record_file_test {

// Saves a record with its defaults, damages the file in several ways and
// loads each over a record that mark gave values of its own.
template <class R>
void ExpectDamagedLoadsKeepValues(const char* what, const std::function<void(R&)>& mark)
{
    R stored;
    ASSERT_EQ(1, stored.Save("record.dat")) << what;
    const std::vector<uint8_t> whole = ReadAllBytes("record.dat");
    ASSERT_GT(whole.size(), 12u) << what;

    std::vector<std::vector<uint8_t>> damaged;
    // Cut after the first member, in the middle and before the last byte.
    for (size_t cut : {(size_t)8, whole.size() / 2, whole.size() - 1})
        damaged.emplace_back(whole.begin(), whole.begin() + (std::ptrdiff_t)cut);
    for (const std::vector<uint8_t>& bytes : damaged) {
        WriteAllBytes("damaged.dat", bytes);
        R held;
        mark(held);
        const R before(held);
        EXPECT_EQ(0, held.Load("damaged.dat")) << what << ", " << bytes.size() << " bytes";
        EXPECT_TRUE(cSerial::IsEqual(&before, &held)) << what << ", " << bytes.size() << " bytes";
    }
}

TEST(DamagedRecordFile, LoadKeepsThePreviousValues)
{
    ScopedWorkFolder folder("damaged_record_file");
    ExpectDamagedLoadsKeepValues<cSystem>("System.dat", [](cSystem& r) {
        r.m_nReserved1 = 5;
        r.m_nGrowthSumMin = 77;
        r.m_Text.At(0) = "kept";
    });
    ExpectDamagedLoadsKeepValues<cTestPlay>("Testplay.dat", [](cTestPlay& r) {
        r.m_bAutoFind = 0;
        r.m_GamePath = "kept.exe";
        r.m_nTraining = 3;
    });
    ExpectDamagedLoadsKeepValues<cEditConfig>("EditConfig.dat", [](cEditConfig& r) {
        r.m_LastStage = "kept.stg2";
        r.m_nUndoMax = 9;
        r.m_WndPos[0].m_bValid = 1;
        r.m_WndPos[0].m_nLeft = 40;
    });
    ExpectDamagedLoadsKeepValues<cPropSheetSize>("SheetSize.dat", [](cPropSheetSize& r) {
        r.m_nOsMajor = 6;
        r.m_FontName = "kept";
        r.m_dRateY = 1.25;
    });
    ExpectDamagedLoadsKeepValues<cStage>("a stage", [](cStage& r) {
        r.Resize(30, 12);
        r.m_MapChip.At(1) = 0;
        r.m_Name = "kept";
        r.m_PutEnemy.Resize(2);
    });
    ExpectDamagedLoadsKeepValues<cWorldMap>("WorldMap.dat", [](cWorldMap& r) {
        r.Resize(24, 10);
        r.m_Name = "kept";
        r.m_StartPos.x = 3;
    });
    ExpectDamagedLoadsKeepValues<cEvent>("StartEvent.dat", [](cEvent& r) {
        r.m_nX = 4;
        r.m_sName = "kept";
        r.m_Pages.Resize(3);
    });
}

}  // namespace t_model_damaged_record_file_test
