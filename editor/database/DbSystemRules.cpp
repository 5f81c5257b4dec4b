/*
 * Turns check-box states and the turn mode into id and enable pairs for the system pages, and
 * holds the battle page's reference counts to a showable range. Every rule appends to one vector
 * in order: the page's own case first, then the command-name rules.
 */
#include "editor/database/DbSystemRules.h"

#include <cmath>

#include "editor/database/DbSystemTables.h"
#include "model/System.h"

namespace {

const double kMaxShownCount = 999.9;

// Any nonzero condition becomes 1, so callers can pass a raw check state or a combined test.
void Follow(CTRL_ENABLES& out, unsigned short id, int enable) { out.push_back({id, enable ? 1 : 0}); }

// The name edits of the page's command lists that have the rule; on the
// title menu a name is also fixed while the commands are drawn as pictures.
void CommandNameEnables(CTRL_ENABLES& out, int page, const CHECK_STATE& checked)
{
    for (const cCmdListIds& list : g_SystemCmdIds) {
        if (list.page != page || !list.nameFollowsCheck) continue;
        // Only the title command list is tied to the picture box: while it is on, even a checked
        // row's name stays disabled.
        const bool pictures = list.list == &cSystem::m_TitleCmd && checked(IDC_SYS5_GAMEMODE_IMAGE);
        for (const cCmdRowIds& row : list.rows) Follow(out, row.edit, checked(row.check) && !pictures);
    }
}

void Page5Enables(CTRL_ENABLES& out, const CHECK_STATE& checked)
{
    for (const cParamRowIds& row : g_SystemParamIds) Follow(out, row.name, checked(row.show));
    const int prediction = checked(IDC_SYS5_PREDICTION);
    // Two levels: each prediction row's check needs the prediction box, and its name edit needs
    // that box and the row's own check.
    for (const cCmdRowIds& row : g_SystemPredictionIds) {
        Follow(out, row.check, prediction);
        Follow(out, row.edit, prediction && checked(row.check));
    }
}

double Shown(double count)
{
    // NaN, infinities and negatives show as 0.0, values above the limit as 999.9: 1200.5 gives
    // 999.9, 12.25 stays.
    if (!std::isfinite(count) || count < 0.0) return 0.0;
    return count > kMaxShownCount ? kMaxShownCount : count;
}

}  // namespace

CTRL_ENABLES SystemPageEnables(int page, const CHECK_STATE& checked)
{
    CTRL_ENABLES out;
    switch (page) {
    case 1:
        Follow(out, IDC_SYS1_SCOUT_VAL, checked(IDC_SYS1_SCOUT_POWER));
        Follow(out, IDC_SYS1_CHANGE_AMOUNT, checked(IDC_SYS1_CHANGE));
        Follow(out, IDC_SYS1_CHANGE_COUNT, checked(IDC_SYS1_CHANGE));
        break;
    case 4:
        Follow(out, IDC_SYS4_ARENA_EXP_RATE, checked(IDC_SYS4_ARENA_EXP));
        Follow(out, IDC_SYS4_ARENA_MONEY_RATE, checked(IDC_SYS4_ARENA_MONEY));
        break;
    case 5:
        Page5Enables(out, checked);
        break;
    }
    CommandNameEnables(out, page, checked);
    return out;
}

CTRL_ENABLES TurnModeEnables(int turnMode)
{
    // Every mode other than the simple one counts as time, so the two groups below are always
    // enabled opposite to each other.
    const int time = turnMode != TURNMODE_SIMPLE;
    CTRL_ENABLES out;
    for (unsigned short id : {IDC_SYS3_BATTLE_TIME, IDC_SYS3_INIT_ACT_ATTACKER, IDC_SYS3_INIT_ACT_DEFENDER,
                              IDC_SYS3_AGI_RATE_ATTACKER, IDC_SYS3_AGI_RATE_DEFENDER, IDC_SYS3_BASE_AGI,
                              IDC_SYS3_DEFENDER_WAITS})
        Follow(out, id, time);
    for (unsigned short id : {IDC_SYS3_ACT_ORDER, IDC_SYS3_BASE_ACTS_ATTACKER, IDC_SYS3_BASE_ACTS_DEFENDER,
                              IDC_SYS3_AGI_PER_ACT_ATTACKER, IDC_SYS3_AGI_PER_ACT_DEFENDER,
                              IDC_SYS3_MAX_ACTS_ATTACKER, IDC_SYS3_MAX_ACTS_DEFENDER})
        Follow(out, id, !time);
    return out;
}

int ChangesActionCounts(unsigned short id)
{
    // The ids are the inputs ShownActionCounts takes, the turn mode included; base agility is not
    // among them.
    for (unsigned short input : {IDC_SYS3_DEFENDER_WAITS, IDC_SYS3_AGI_RATE_ATTACKER, IDC_SYS3_AGI_RATE_DEFENDER,
                                 IDC_SYS3_BATTLE_TIME, IDC_SYS3_INIT_ACT_ATTACKER, IDC_SYS3_INIT_ACT_DEFENDER,
                                 IDC_SYS3_BASE_ACTS_ATTACKER, IDC_SYS3_BASE_ACTS_DEFENDER, IDC_SYS3_TURN_MODE})
        if (id == input) return 1;
    return 0;
}

void ShownActionCounts(double out[2], int turnMode, int battleTime, const int initAct[2], const int agiRate[2],
                       int defenderWaits, const int baseActCounts[2])
{
    // What the file will keep: the page shows no figure of its own.
    cSystem::CalcActCounts(out, turnMode, battleTime, initAct, agiRate, defenderWaits, baseActCounts);
    out[0] = Shown(out[0]);
    out[1] = Shown(out[1]);
}
