#include "model/PutEnemy.h"
#include "tests/model/Records2Fixture.h"

class Records2GamePlacement : public Records2Project {};

// The game plays the stage as stored: an enemy index is not reset there.
TEST_F(Records2GamePlacement, PutEnemyKeepsTheStoredEnemyIndex)
{
    for (int stored : {-1, 9, 2}) {
        cPutEnemy back;
        ReadStored(back, DATA_VERSION, U32s({(uint32_t)stored, 1, 1, 0, 0, 0, 0, 0}));
        EXPECT_EQ(stored, back.m_nEnemy);
    }
}
