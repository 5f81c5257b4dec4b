// The option values without a display: editing and cancelling them, and the
// rows of the switched-on commands.
#include <gtest/gtest.h>

#include <vector>

#include "game/Option.h"
#include "game/gfx/Input.h"
#include "game/scenes/option/OptionScene.h"
#include "tests/game/game_fixture.h"

namespace t_game_scenes_option_option_scene_test {

// g_Option is held by KeepGlobal for each test, and each test builds its own scene.
class OptionEdit : public GameProject {
protected:
    KeepGlobal<cOption> m_keepOption{g_Option};
    cOptionScene m_scene;
};

TEST_F(OptionEdit, ValuesWrapAndCancelRestores)
{
    const struct {
        int command, from;
        unsigned short dir;
        int to;
    } steps[] = {
        {OPTIONCMD_SE, 10, DIR_UP, 0},   {OPTIONCMD_SE, 0, DIR_DOWN, 10}, {OPTIONCMD_SE, 4, DIR_UP, 5},
        {OPTIONCMD_BGM, 1, DIR_UP, 0},   {OPTIONCMD_BGM, 0, DIR_DOWN, 1}, {OPTIONCMD_SE, 6, DIR_LEFT, 6},
        {OPTIONCMD_SE, 6, DIR_UP | DIR_DOWN, 6},
    };
    for (const auto& s : steps) {
        int& value = s.command == OPTIONCMD_BGM ? g_Option.m_bBgm : g_Option.m_nSeLevel;
        value = s.from;
        ASSERT_TRUE(m_scene.BeginEdit(s.command));
        m_scene.EditStep(s.dir);
        EXPECT_EQ(s.to, value) << s.command << " from " << s.from;
    }
    EXPECT_FALSE(m_scene.BeginEdit(OPTIONCMD_BACK));

    // Four steps down take the level from 7 to 3. CancelEdit restores the 7 that was held when
    // BeginEdit was called.
    g_Option.m_nSeLevel = 7;
    m_scene.BeginEdit(OPTIONCMD_SE);
    for (int i = 0; i < 4; ++i) m_scene.EditStep(DIR_DOWN);
    EXPECT_EQ(3, g_Option.m_nSeLevel);
    m_scene.CancelEdit();
    EXPECT_EQ(7, g_Option.m_nSeLevel);
}

TEST_F(OptionEdit, RowsAreTheSwitchedOnCommandsOfTheThree)
{
    const struct {
        std::vector<int> enabled;
        std::vector<int> rows;
    } cases[] = {
        {{1, 1, 1}, {0, 1, 2}},
        {{0, 1, 1}, {1, 2}},
        {{0, 0, 0}, {0}},
        {{1, 0, 1, 1, 1}, {0, 2}},  // commands past the three are not listed
        {{0, 0, 0, 1}, {0}},
    };
    for (const auto& c : cases) {
        VECTOR_CLASS<cCmd>& list = g_System.m_OptionCmd;
        list.clear();
        for (int on : c.enabled) {
            cCmd cmd("x");
            cmd.m_bEnable = on;
            list.push_back(cmd);
        }
        m_scene.FillRows();
        // Only the first m_nRows entries of m_RowCmd are compared; a failure prints how many
        // commands the case had.
        EXPECT_EQ(c.rows, std::vector<int>(m_scene.m_RowCmd, m_scene.m_RowCmd + m_scene.m_nRows))
            << c.enabled.size();
    }
}

}  // namespace t_game_scenes_option_option_scene_test
