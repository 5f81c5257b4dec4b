/*
 * Tests the battle screen's display-free helpers: the sprite and body rectangles taken from scale
 * and place, the falling digits of the damage popup, text padding and line counting, and the
 * forecast window's text, lines, width and position. RunPopup steps a popup frame by frame through
 * Fall, CellPlace and EndFrame and records when each column first shows, when the popup ends, and
 * where each cell finally rests. The BattleForecast fixture sets up a first combatant with 35 of
 * 120 HP and three act times, plus an action on the second combatant with 80 hit, 5 critical and
 * 12 value.
 */
#include <string>
#include <vector>

#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_screen_test {

// Converts to std::string so that gtest can compare and print the text.
std::string Str(const STRING_CLASS& s) { return std::string(s); }

TEST(BattleLayout, SpriteAndBodyFromScaleAndPlace)
{
    const struct {
        int side, pct, x, y;
        cRect sprite, body;
        int centreX, centreY;
    } cases[] = {
        {0, 150, 64, 192, {88, 216, 160, 288}, {88, 240, 136, 288}, 112, 264},
        {1, 100, 480, 192, {496, 240, 544, 288}, {512, 256, 544, 288}, 528, 272},
        {0, 100, 64, 192, {96, 240, 144, 288}, {96, 256, 128, 288}, 112, 272},
    };
    for (const auto& c : cases) {
        cBattleChara b;
        b.m_nSide = c.side;
        b.SetLayout(c.pct, c.x, c.y);
        const int got[] = {b.m_Sprite.left, b.m_Sprite.top, b.m_Sprite.right, b.m_Sprite.bottom,
                           b.m_Body.left,   b.m_Body.top,   b.m_Body.right,   b.m_Body.bottom};
        const int want[] = {c.sprite.left, c.sprite.top, c.sprite.right, c.sprite.bottom,
                            c.body.left,   c.body.top,   c.body.right,   c.body.bottom};
        EXPECT_EQ(std::vector<int>(want, want + 8), std::vector<int>(got, got + 8)) << c.side << " " << c.pct;
        EXPECT_EQ(c.centreX, b.GetCentreX());
        EXPECT_EQ(c.centreY, b.GetCentreY());
    }
}

// The frame on which each column (left to right) of a popup first shows,
// and the frame on which the popup ends.
struct PopupRun {
    std::vector<int> firstShown;
    int endFrame = 0;
    std::vector<int> restX;
};

PopupRun RunPopup(int value, int style, double f)
{
    cDamagePopup p;
    p.m_nStyle = style;
    p.Show(value);
    EXPECT_TRUE(p.Prepare());
    PopupRun run;
    run.firstShown.assign(p.CellCount(), 0);
    // Stops after 200 frames or once the popup turns inactive; each column's first frame is
    // recorded only once.
    for (int frame = 1; frame <= 200 && p.m_bActive; ++frame) {
        p.Fall(f);
        for (int j = 0; j < p.CellCount(); ++j) {
            int x, y, strip;
            if (p.CellPlace(j, 320, 100, &x, &y, &strip) && !run.firstShown[j]) run.firstShown[j] = frame;
        }
        if (p.EndFrame(f)) run.endFrame = frame;
    }
    // Placed at an origin of (320, 100), every cell must have landed on y 100 by the end.
    for (int j = 0; j < p.CellCount(); ++j) {
        int x, y, strip;
        p.CellPlace(j, 320, 100, &x, &y, &strip);
        run.restX.push_back(x);
        EXPECT_EQ(100, y) << "every cell comes to rest";
    }
    return run;
}

TEST(DamageDigits, DigitsDropIntoPlace)
{
    cDamagePopup p;
    p.m_nStyle = POPUP_HIT;
    p.Show(123);
    ASSERT_TRUE(p.Prepare());
    EXPECT_EQ(3, p.m_nDigitCount);
    // Digits are stored lowest first, so the 3 comes first and its cell starts highest (-60),
    // while the leading 1 starts 40 above and lands first.
    EXPECT_EQ(std::vector<int>({3, 2, 1}), std::vector<int>(p.m_nDigit, p.m_nDigit + 3));
    EXPECT_EQ(std::vector<int>({-60, -50, -40}), std::vector<int>(p.m_nDrop, p.m_nDrop + 3));

    const struct {
        const char* what;
        int value, style;
        double f;
        std::vector<int> firstShown;
        int endFrame;
        std::vector<int> restX;
    } cases[] = {
        {"0 shows one digit", 0, POPUP_HIT, 1.0, {4}, 60, {312}},
        {"123: the 1 lands first, the 3 shows on frame 14", 123, POPUP_CRITICAL, 1.0, {4, 9, 14}, 60, {296, 312, 328}},
        {"at 30 frames a second 4 pixels a frame, 30 frames", 123, POPUP_HIT, 0.5, {2, 5, 7}, 30, {296, 312, 328}},
        {"a miss: three cells from 40 above", 987, POPUP_MISS, 1.0, {1, 1, 1}, 60, {296, 312, 328}},
        {"a million keeps six digits", 1234567, POPUP_RECOVERY, 1.0, {4, 9, 14, 19, 24, 29}, 60,
         {272, 288, 304, 320, 336, 352}},
    };
    for (const auto& c : cases) {
        const PopupRun run = RunPopup(c.value, c.style, c.f);
        EXPECT_EQ(c.firstShown, run.firstShown) << c.what;
        EXPECT_EQ(c.endFrame, run.endFrame) << c.what;
        EXPECT_EQ(c.restX, run.restX) << c.what;
    }
}

TEST(DamageDigits, InactivePopupShowsNothing)
{
    cDamagePopup p;
    // A popup that was never shown prepares nothing, and Draw returns false even with a null
    // surface.
    EXPECT_FALSE(p.Prepare());
    EXPECT_FALSE(p.Draw(nullptr, 0, 0));
}

TEST(BattleText, PaddingAndLineCount)
{
    const struct {
        const char* text;
        int width;
        const char* want;
    } pads[] = {
        {"HP", 4, "HP  "},
        {"\x8d\x55\x8c\x82", 3, "\x8d\x55\x8c\x82 "},  // two full-width characters count two
        {"LONGER", 3, "LONGER"},
        {"", 2, "  "},
    };
    for (const auto& c : pads) {
        STRING_CLASS out("<");
        AppendPadded(out, c.text, c.width);
        EXPECT_EQ("<" + std::string(c.want), Str(out));
    }
    const struct {
        const char* text;
        int lines;
    } counts[] = {
        {"", 1}, {"a", 1}, {"a\nb", 2}, {"a\n", 2}, {"\n\n", 3},
        {"\x83\x5c\n", 2},  // a pair whose trail byte is a backslash
        {"\x83\n", 2},      // a lead byte cannot take a line feed as its trail
    };
    for (const auto& c : counts) EXPECT_EQ(c.lines, CountTextLines(STRING_CLASS(c.text))) << c.text;
}

class BattleForecast : public BattleProject {
protected:
    void SetUp() override
    {
        BattleProject::SetUp();
        cParamInfo& hp = g_System.m_ParamInfo[PARAM_HP];
        hp.m_Name = "HP";
        hp.m_bShow = 1;
        hp.m_nDigits = 3;
        g_System.m_Text.Resize(70);
        g_System.m_Text[1] = "Hit";
        g_System.m_Text[2] = "Crit";
        g_System.m_Text[3] = "Dmg";
        g_System.m_Text[4] = "Acts";
        // All four forecast switches are on: hit, critical, damage and act count.
        g_System.m_EffectItem.assign(4, 1);
        SetParam(First(), PARAM_HP, 120);
        First().m_Param[PARAM_HP].m_nNow = 35;
        First().m_ActTimes.assign(3, cActTimeInfo(0, 0));
        m_action.m_lpTarget = &Second();
        m_action.m_nHit = 80;
        m_action.m_nCritical = 5;
        m_action.m_nValue = 12;
    }
    FORECAST_WINDOW Layout(int side, const cBattleAction* action) { return LayoutForecastWindow(First(), side, action); }

    cBattleAction m_action;
};

TEST_F(BattleForecast, WidthAndPlaceFollowTheHpLine)
{
    const struct {
        int digits, side, width, x;
        const char* hp;
    } cases[] = {
        {3, 0, 192, 64, "HP  35 / 120"},
        {3, 1, 192, 384, "HP  35 / 120"},
        {4, 0, 224, 48, "HP   35 /  120"},
        {4, 1, 224, 368, "HP   35 /  120"},
    };
    for (const auto& c : cases) {
        g_System.m_ParamInfo[PARAM_HP].m_nDigits = c.digits;
        const FORECAST_WINDOW w = Layout(c.side, &m_action);
        EXPECT_EQ(c.hp, Str(w.strHp));
        EXPECT_EQ(c.width, w.nWidth);
        EXPECT_EQ(c.x, w.nX);
    }
    g_System.m_ParamInfo[PARAM_HP].m_bShow = 0;
    // A hidden HP line is left empty and the window goes back to the 192 base width.
    EXPECT_EQ("", Str(Layout(0, &m_action).strHp));
    EXPECT_EQ(192, Layout(0, &m_action).nWidth);
}

TEST_F(BattleForecast, LinesBySwitchAndTarget)
{
    struct Case {
        const char* what;
        std::vector<int> items;
        int hit, value;
        bool targeted;
        int lines;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"every switch on", {1, 1, 1, 1}, 80, 12, true, 8, {"Hit  80%", "Crit   5%", "Dmg -12", "Acts 3"}},
        {"cannot miss", {1, 0, 0, 0}, 999, 12, true, 6, {"Hit 999%"}},
        {"a negative rate shows 0", {1, 0, 0, 0}, -20, 12, true, 6, {"Hit   0%"}},
        {"a recovery", {0, 0, 1, 0}, 0, -30, true, 5, {"Dmg +30"}},
        {"no damage shows minus 0", {0, 0, 1, 0}, 0, 0, true, 5, {"Dmg -0"}},
        {"damage off: counted, left empty", {0, 0, 0, 0}, 0, 12, true, 5, {}},
        {"aimed at time or land: neither", {0, 0, 1, 0}, 0, 12, false, 4, {}},
    };
    for (const Case& c : cases) {
        g_System.m_EffectItem.assign(c.items.begin(), c.items.end());
        m_action.m_nHit = c.hit;
        m_action.m_nValue = c.value;
        m_action.m_lpTarget = c.targeted ? &Second() : nullptr;
        const FORECAST_WINDOW w = Layout(0, &m_action);
        EXPECT_EQ(c.lines, w.nLines) << c.what;
        std::vector<std::string> drawn;
        for (const STRING_CLASS& line : w.Items) drawn.push_back(line);
        EXPECT_EQ(c.drawn, drawn) << c.what;
    }
    // Without an equipped skill the window keeps its name, HP and arrow.
    g_System.m_EffectItem.assign(4, 0);
    const FORECAST_WINDOW bare = Layout(0, nullptr);
    EXPECT_EQ(4, bare.nLines);
    EXPECT_TRUE(bare.Items.empty());
}

TEST_F(BattleForecast, BattleForecastTitlesANormalAttackWithTheFirstCommand)
{
    g_System.m_BattleCmd.clear();
    g_System.m_BattleCmd.push_back(cCmd("Fight"));
    g_System.m_EffectItem.assign({1, 1, 1});
    Skill(4).m_strName = "Fire";
    Scene().m_Action = m_action;
    Scene().m_nCmdKind = CMDKIND_ATTACK;
    Scene().m_nSkill = 4;
    // A normal attack is titled with the first battle command's name; a skill is titled with its
    // own name. Only three switches are on here, so the act count does not appear.
    EXPECT_EQ("Fight\nHit  80%\nCrit   5%\nDmg -12", Str(Scene().ForecastText()));
    Scene().m_nCmdKind = CMDKIND_SKILL;
    Scene().m_Action.m_nValue = -7;
    Scene().m_Action.m_nCritical = -3;
    // The negative critical rate prints as 0, and -7 prints as a recovery of +7.
    EXPECT_EQ("Fire\nHit  80%\nCrit   0%\nDmg +7", Str(Scene().ForecastText()));
}

}  // namespace t_game_scenes_battle_battle_screen_test
