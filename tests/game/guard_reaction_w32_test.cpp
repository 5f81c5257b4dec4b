#include <gtest/gtest.h>

#include "game/GameStart.h"
#include "tests/common/GuardReaction.h"

// Everywhere in the game a bad index posts WM_CLOSE to the main window.
TEST(GameGuard, BadIndexPostsCloseToTheMainWindow)
{
    const guardtest::Case cases[] = {{"the game's own code", guardtest::BadIndexHere, false},
                                     {"the platform library", guardtest::BadIndexInThePlatformLibrary, false}};
    guardtest::ExpectOutcomes(SetGameGuardReaction, cases, 2);
}
