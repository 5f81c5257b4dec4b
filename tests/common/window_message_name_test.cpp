// The message-name table of the message log.
#include <gtest/gtest.h>

#include <string>

#include "common/MessageName.h"

namespace t_common_window_message_name_test {

TEST(MessageNameTest, TableShape)
{
    ASSERT_EQ(192, g_nMessageNameCount);
    EXPECT_EQ(0u, g_MessageNames[0].nMessage);
    EXPECT_STREQ("WM_NULL", g_MessageNames[0].lpszName);
    // Rows 190 and 191 break numeric order: 32768 comes before 1024, so the table is not sorted by
    // number.
    EXPECT_EQ(32768u, g_MessageNames[190].nMessage);
    EXPECT_STREQ("WM_APP", g_MessageNames[190].lpszName);
    EXPECT_EQ(1024u, g_MessageNames[191].nMessage);
    EXPECT_STREQ("WM_USER", g_MessageNames[191].lpszName);
    // three numbers carry two names
    int shared = 0;
    // Each equal pair counts once, so a total of 3 means three numbers with two rows each; one
    // number with three rows would add 3 alone.
    for (int i = 0; i < g_nMessageNameCount; ++i)
        for (int j = i + 1; j < g_nMessageNameCount; ++j)
            if (g_MessageNames[i].nMessage == g_MessageNames[j].nMessage) ++shared;
    EXPECT_EQ(3, shared);
}

TEST(MessageNameTest, FirstRowWinsAndUnlistedNumbersAreDecimal)
{
    struct Case {
        unsigned int msg;
        const char* name;
    } cases[] = {
        {256, "WM_KEYFIRST"}, {271, "WM_IME_COMPOSITION"}, {512, "WM_MOUSEFIRST"}, {273, "WM_COMMAND"},
        {1024, "WM_USER"},    {32768, "WM_APP"},           {1025, "1025"},        {4, "4"},
    };
    // Where a number has two rows, the expected name is the earlier row's; numbers with no row
    // come back as decimal text.
    for (const Case& c : cases) EXPECT_STREQ(c.name, GetMessageName(c.msg)) << c.msg;
    // one shared buffer for the numbers
    const char* first = GetMessageName(1025);
    const char* second = GetMessageName(2024);
    // Both calls return the same buffer, so the second call overwrote the first and first now
    // reads "2024".
    EXPECT_EQ(first, second);
    EXPECT_STREQ("2024", first);
}

}  // namespace t_common_window_message_name_test
