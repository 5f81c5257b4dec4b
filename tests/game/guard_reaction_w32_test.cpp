#include <gtest/gtest.h>

#include "game/GameStart.h"
#include "tests/common/GuardReaction.h"

TEST(GameGuard, BadIndexPostsCloseToTheMainWindow)
{
    const int saved = g_bGuardDestroysMainWnd;
    g_bGuardDestroysMainWnd = 1;
    SetGameGuardReaction();
    const guardtest::Outcome outcome = guardtest::BadIndexOnMainWindow();
    g_bGuardDestroysMainWnd = saved;
    EXPECT_FALSE(outcome.destroyed);
    EXPECT_TRUE(outcome.closePosted);
}
