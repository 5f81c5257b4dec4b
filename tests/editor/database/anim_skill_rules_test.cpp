// The animation pages' frame texts and preview ticks, and the skill page's
// enable rules by kind, resource type and checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/database/AnimPreview.h"
#include "editor/database/SkillEnable.h"

namespace t_editor_database_anim_skill_rules_test {

// Each case gives a character frame and an effect frame the same cell, time and moves, but only
// the character frame gets the start flag, so only its text may carry the start marker. Zero moves
// drop out ("0-1"), and each move keeps its own sign: -1 shows as X-1 and 5 as Y+5.
TEST(AnimPreview, FrameTextsShowOnlyTheMovesAndStartThatAreSet)
{
    struct {
        int cell, time, x, y, start;
        const char *chara, *effect;
    } cases[] = {
        {3, 6, 8, -4, 1, "3-6 X+8 Y-4 エフェクト開始", "3-6 X+8 Y-4"},
        {0, 1, 0, 0, 0, "0-1", "0-1"},
        {12, 0, -1, 5, 0, "12-0 X-1 Y+5", "12-0 X-1 Y+5"},
    };
    for (const auto& c : cases) {
        cCharaAnim chara;
        chara.m_nCell = c.cell, chara.m_nTime = c.time, chara.m_nMoveX = c.x, chara.m_nMoveY = c.y;
        chara.m_bEffectStart = c.start;
        cEffectAnim effect;
        effect.m_nCell = c.cell, effect.m_nTime = c.time, effect.m_nMoveX = c.x, effect.m_nMoveY = c.y;
        // One text is reused for both frames, so the effect check passes only if FrameText sets
        // the whole text rather than adding to it.
        STRING_CLASS text;
        FrameText(text, chara);
        EXPECT_EQ(text, c.chara);
        FrameText(text, effect);
        EXPECT_EQ(text, c.effect);
    }
}

// Each case lists the cell that successive Update calls return. In the first case, cell 1 holds
// for its 2 ticks and cell 2 for its 1, giving 1,1,2, then the loop repeats it. In the second, 5
// is passed over on the first tick, then 6,7,5,6,7 follow.
TEST(AnimPreview, PlayerShowsEachFrameForItsTimeAndLoops)
{
    struct {
        std::vector<std::pair<int, int>> frames;  // cell, display time
        std::vector<int> ticks;                   // the cell after each tick
    } cases[] = {
        {{{1, 2}, {2, 1}}, {1, 1, 2, 1, 1, 2}},
        // Time 0 shows for one tick, except a first frame on the first tick.
        {{{5, 0}, {6, 0}, {7, 0}}, {6, 7, 5, 6, 7}},
        {{{4, 3}}, {4, 4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        cEffectAnimPat pat;
        // The pattern is emptied first so the played frames are exactly the case's, whatever a new
        // pattern starts with.
        pat.m_Frames.clear();
        for (auto [cell, time] : c.frames) {
            cEffectAnim f;
            f.m_nCell = cell, f.m_nTime = time;
            pat.m_Frames.push_back(f);
        }
        cAnimPlayer player;
        LoadPreview(player, pat);
        // LoadPreview builds a single sequence whose last entry is the loop marker; that marker is
        // why the first case's fourth tick comes back to cell 1.
        ASSERT_EQ(player.m_Anims.size(), 1u);
        EXPECT_EQ(player.m_Anims[0].back().m_nValue, ANIM_LOOP);
        std::vector<int> got;
        for (size_t i = 0; i < c.ticks.size(); ++i) got.push_back(player.Update());
        EXPECT_EQ(got, c.ticks) << c.frames.size();
    }
}

// A linear search of the rules' cleared list for one control id.
bool Cleared(const SKILL_ENABLE& e, unsigned short id)
{
    return std::find(e.cleared.begin(), e.cleared.end(), id) != e.cleared.end();
}

TEST(SkillEnable, KindsSetTargetUsageAndWeaponControls)
{
    // Per kind: target, then on (1) / off (0) of 1102, 1036, 1042, 1620, 1046,
    // 1139, 1090, 1162, 1140, sub-effect A, sub-effect B, effect group, 1302.
    struct {
        int kind, target;
        int states[13];
        std::vector<unsigned short> cleared;
    } cases[] = {
        {0, 1, {1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0}, {1036, 1038, 1302}},
        {1, 1, {1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0}, {1036, 1038, 1302}},
        {2, 0, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0}, {1054, 1302}},
        {3, 0, {1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0}, {1036, 1038, 1054, 1302}},
        {4, 2, {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0}, {1036, 1038, 1042, 1054, 1052, 1050, 1047, 1302}},
        {5, 0, {1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}, {1036, 1038, 1302}},
        {6, 3, {1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0}, {1036, 1038, 1054, 1052, 1050, 1047, 1302}},
        {7, 0, {0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1},
         {1036, 1038, 1041, 1042, 1043, 1054, 1052, 1050, 1047, 1051}},
        {8, 0, {0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1},
         {1036, 1038, 1041, 1042, 1043, 1054, 1052, 1050, 1047, 1051}},
        {9, 0, {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1},
         {1036, 1038, 1041, 1042, 1043, 1054, 1052, 1050, 1047, 1051}},
    };
    const unsigned short ids[] = {1102, 1036, 1042, 1620, 1046, 1139, 1090, 1162, 1140, 11037, 11054, 1511, 1302};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Only the kind is set; the other seven inputs stay zero, so the checks and resource type
        // play no part.
        const SKILL_ENABLE e = SkillEnableRules({c.kind, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(e.target, c.target);
        for (size_t i = 0; i < 13; ++i) EXPECT_EQ(e.enabled.at(ids[i]), c.states[i]) << ids[i];
        // Each of these eleven ids is checked both ways. It must be cleared when the case lists it
        // and must not be when the case omits it, so an extra cleared id fails as surely as a
        // missing one.
        for (unsigned short id : {1036, 1038, 1041, 1042, 1043, 1054, 1052, 1050, 1047, 1051, 1302})
            EXPECT_EQ(Cleared(e, id), std::count(c.cleared.begin(), c.cleared.end(), id) > 0) << id;
    }
    // Kind 10 comes after the ten kinds above and gives target -1.
    EXPECT_EQ(SkillEnableRules({10, 0, 0, 0, 0, 0, 0, 0}).target, -1);
}

// Each case moves one or two inputs from zero and checks one control. For example, setting the
// second input to 1 turns 1154 on and 1152 off, but when the third input is also 1, 1154 stays
// off.
TEST(SkillEnable, ChecksAndResourceTypeDecideTheirControls)
{
    struct {
        SKILL_ENABLE_INPUT in;
        unsigned short id;
        int on;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1152, 1},  {{0, 0, 0, 0, 0, 0, 0, 0}, 1154, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1037, 0},  {{0, 1, 1, 0, 0, 0, 0, 0}, 1154, 0},
        {{0, 1, 0, 0, 0, 0, 0, 0}, 1154, 1},  {{0, 1, 0, 0, 0, 0, 0, 0}, 1152, 0},
        {{7, 1, 0, 0, 0, 0, 0, 0}, 1092, 0},  {{7, 1, 0, 0, 0, 0, 0, 0}, 1037, 0},
        {{0, 0, 0, 1, 0, 0, 0, 0}, 1165, 1},  {{0, 0, 0, 0, 0, 0, 0, 0}, 1165, 0},
        {{1, 0, 0, 0, 1, 0, 0, 0}, 1090, 0},  {{2, 0, 0, 0, 0, 1, 0, 0}, 1088, 0},
        {{5, 0, 0, 0, 0, 0, 1, 0}, 1140, 0},  {{0, 0, 0, 0, 0, 0, 0, 1}, 1511, 0},
        {{0, 0, 0, 0, 0, 0, 0, 1}, 1096, 0},  {{8, 0, 0, 0, 0, 0, 0, 1}, 1511, 1},
    };
    for (const auto& c : cases) {
        // The message names the kind and id, because otherwise a failing case in this loop could
        // not be told apart from the others.
        EXPECT_EQ(SkillEnableRules(c.in).enabled.at(c.id), c.on) << "kind " << c.in.kind << " id " << c.id;
    }
}

}  // namespace t_editor_database_anim_skill_rules_test
