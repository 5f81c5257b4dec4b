// The system pages' rules apart from their windows: the reference action
// counts of the battle page, which controls each page enables, and the
// tables that tie every command and term of the system settings to one
// control.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "editor/database/DbSystemRules.h"
#include "editor/database/DbSystemTables.h"
#include "model/System.h"

namespace t_editor_database_system_rules_test {

std::map<unsigned short, int> EnableMap(const CTRL_ENABLES& enables)
{
    std::map<unsigned short, int> map;
    for (const cCtrlEnable& e : enables) {
        EXPECT_EQ(map.count(e.id), 0u) << "id " << e.id << " ruled twice";
        map[e.id] = e.enable;
    }
    return map;
}

// Check boxes that are on; every other one is off.
CHECK_STATE Checked(std::set<unsigned short> on)
{
    return [on](unsigned short id) { return (int)on.count(id); };
}

TEST(SystemRules, ReferenceActionCounts)
{
    struct {
        const char* what;
        int mode, battleTime, init0, init1, agi0, agi1, waits, base0, base1;
        double out0, out1;
    } cases[] = {
        {"defaults", 0, 27, 600, 500, 100, 100, 1, 1, 1, 3.3, 2.7},
        {"interceptor does not wait", 0, 27, 600, 500, 100, 100, 0, 1, 1, 3.3, 3.2},
        // (1000 - 1600) / 100 truncates toward zero: f = 27 - (-5 + 1) = 31.
        {"attacker starts above 1000", 0, 27, 1600, 500, 100, 100, 1, 1, 1, 4.3, 3.6},
        {"simple mode shows the base counts", 1, 27, 600, 500, 100, 100, 1, 3, 5, 3.0, 5.0},
        // Without a share a side keeps its initial value; a waiting
        // interceptor then waits for an attacker that never acts.
        {"no corrections: no shares", 0, 27, 600, 500, 0, 0, 1, 1, 1, 0.6, 0.5},
        // 10 / 100000 * 200 truncates to 0: the attacker never gets a share.
        {"attacker share truncates to 0", 0, 27, 600, 500, 1, 9999, 1, 1, 1, 0.6, 0.5},
        {"interceptor share truncates to 0", 0, 27, 600, 500, 9999, 1, 0, 1, 1, 5.973, 0.5},
        // d = 2: the waiting term is -451, the interceptor's count negative.
        {"a count below 0 shows 0.0", 0, 0, 100, 500, 2, 198, 1, 1, 1, 0.1, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int init[2] = {c.init0, c.init1}, agi[2] = {c.agi0, c.agi1}, base[2] = {c.base0, c.base1};
        double out[2] = {-1, -1};
        ShownActionCounts(out, c.mode, c.battleTime, init, agi, c.waits, base);
        EXPECT_NEAR(out[0], c.out0, 1e-9);
        EXPECT_NEAR(out[1], c.out1, 1e-9);
        // The page shows what the system file keeps.
        cSystem system;
        system.m_nTurnMode = c.mode;
        system.m_nBattleTime = c.battleTime;
        system.m_bDefenderWaits = c.waits;
        for (int k = 0; k < 2; ++k) {
            system.m_nInitActVal[k] = init[k];
            system.m_nAgiRate[k] = agi[k];
            system.m_nBaseActCount[k] = base[k];
        }
        system.Normalize();
        for (int k = 0; k < 2; ++k) EXPECT_NEAR(std::max(0.0, system.m_dActCount[k]), out[k], 1e-9) << k;
    }
}

TEST(SystemRules, TurnModeEnablesOneGroupAndGreysTheOther)
{
    const std::vector<unsigned short> time = {1161, 1271, 1273, 1156, 1158, 1177, 1037};
    const std::vector<unsigned short> simple = {1384, 1275, 1299, 1277, 1301, 1297, 1303};
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const auto map = EnableMap(TurnModeEnables(mode));
        EXPECT_EQ(map.size(), time.size() + simple.size());
        for (unsigned short id : time) EXPECT_EQ(map.at(id), mode == 0) << id;
        for (unsigned short id : simple) EXPECT_EQ(map.at(id), mode == 1) << id;
    }
    // Only the values the counts come from make the page work them out again.
    for (unsigned short id : {1037, 1156, 1158, 1161, 1271, 1273, 1275, 1299, 1383})
        EXPECT_TRUE(ChangesActionCounts(id)) << id;
    for (unsigned short id : {1277, 1301, 1297, 1303, 1384, 1163, 1177})
        EXPECT_FALSE(ChangesActionCounts(id)) << id;
}

TEST(SystemRules, ChecksEnableTheControlsThatFollowThem)
{
    struct {
        int page;
        std::set<unsigned short> on;
        std::map<unsigned short, int> expected;  // a part of the result
    } cases[] = {
        {1, {1038}, {{1419, 1}, {1170, 0}, {1172, 0}}},
        {1, {1039}, {{1419, 0}, {1170, 1}, {1172, 1}}},
        {4, {1047}, {{1683, 1}, {1685, 0}}},
        {4, {1048}, {{1683, 0}, {1685, 1}}},
        // Status names follow their show checks; the upper limits are never ruled.
        {5, {1426, 1504}, {{1427, 1}, {1431, 0}, {1505, 1}, {1503, 0}}},
        // The prediction window off greys its four checks and four edits...
        {5, {1497, 1499}, {{1497, 0}, {1499, 0}, {1500, 0}, {1501, 0}, {1471, 0}, {1498, 0}, {1472, 0}, {1495, 0}}},
        // ...and on again each edit follows its own check.
        {5, {1470, 1497, 1500}, {{1497, 1}, {1501, 1}, {1471, 1}, {1498, 0}, {1472, 1}, {1495, 0}}},
        // Title names need their command on and the text image off.
        {5, {1473, 1476}, {{1474, 1}, {1477, 1}, {1479, 0}, {1485, 0}}},
        {5, {1473, 1476, 1482, 1484}, {{1474, 0}, {1477, 0}, {1485, 1}}},
        // The configuration names stay out of the rule.
        {6, {1430, 1450}, {{1476, 1}, {1477, 0}, {1496, 1}, {1504, 0}}},
        {9, {1479, 1499}, {{1480, 1}, {1488, 0}, {1500, 1}, {1502, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        const auto map = EnableMap(SystemPageEnables(c.page, Checked(c.on)));
        for (const auto& [id, enable] : c.expected) {
            ASSERT_EQ(map.count(id), 1u) << id;
            EXPECT_EQ(map.at(id), enable) << id;
        }
    }
    const auto config = EnableMap(SystemPageEnables(6, Checked({})));
    for (unsigned short id : {1513, 1514, 1515, 1516, 1517}) EXPECT_EQ(config.count(id), 0u) << id;
    for (int page : {2, 3, 10}) EXPECT_TRUE(SystemPageEnables(page, Checked({1038, 1039})).empty()) << page;
}

TEST(SystemTables, EveryTermAndEveryCommandHasExactlyOneControl)
{
    std::vector<int> bound(SYSTEM_TEXT_COUNT, 0);
    for (const cTermIds& t : g_SystemTermIds) {
        ASSERT_GE(t.term, 0);
        ASSERT_LT(t.term, SYSTEM_TEXT_COUNT);
        ++bound[(size_t)t.term];
        EXPECT_GE(t.page, 5);
        EXPECT_LE(t.page, 9);
        EXPECT_GT(t.limit, 0);
    }
    for (int term = 0; term < SYSTEM_TEXT_COUNT; ++term) EXPECT_EQ(bound[(size_t)term], 1) << "term " << term;

    // Each list over its whole fixed length, and no list twice.
    const cSystem defaults;
    std::set<const VECTOR_CLASS<cCmd>*> lists;
    for (const cCmdListIds& ids : g_SystemCmdIds) {
        EXPECT_TRUE(lists.insert(&(defaults.*ids.list)).second);
        EXPECT_EQ((int)ids.rows.size(), (defaults.*ids.list).Count());
    }
    EXPECT_EQ(lists.size(), 16u);

    // Within a page no two rows share a control.
    for (int page = 5; page <= 9; ++page) {
        SCOPED_TRACE(page);
        std::multiset<unsigned short> ids;
        for (const cTermIds& t : g_SystemTermIds)
            if (t.page == page) ids.insert(t.edit);
        for (const cCmdListIds& list : g_SystemCmdIds)
            if (list.page == page)
                for (const cCmdRowIds& row : list.rows) ids.insert({row.check, row.edit});
        if (page == 5) {
            for (const cParamRowIds& row : g_SystemParamIds) ids.insert({row.show, row.name, row.max, row.maxSpin});
            ids.erase(0);
            for (const cCmdRowIds& row : g_SystemPredictionIds) ids.insert(row.check);
            ids.insert({IDC_SYS5_PREDICTION, IDC_SYS5_GAMEMODE_IMAGE});
        }
        if (page == 9)
            for (const cIniRowIds& row : g_SystemIniIds) ids.insert({row.key, row.value, row.valueSpin});
        for (unsigned short id : ids) EXPECT_EQ(ids.count(id), 1u) << id;
    }
}

}  // namespace t_editor_database_system_rules_test
