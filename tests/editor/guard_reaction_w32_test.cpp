#include <gtest/gtest.h>

#include "editor/EditorApp.h"
#include "tests/common/GuardReaction.h"

TEST(EditorGuard, BadIndexDestroysTheMainWindowAtOnce)
{
    const int saved = g_bGuardDestroysMainWnd;
    g_bGuardDestroysMainWnd = 0;
    SetEditorGuardReaction();
    const guardtest::Outcome outcome = guardtest::BadIndexOnMainWindow();
    g_bGuardDestroysMainWnd = saved;
    EXPECT_TRUE(outcome.destroyed);
    EXPECT_FALSE(outcome.closePosted);
}
