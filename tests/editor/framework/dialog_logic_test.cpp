// The dialog's routing tables, its drag-scroll pace and the scaling of the
// property sheets' page templates.
#include <gtest/gtest.h>

#include <vector>

#include "editor/framework/AutoScroll.h"
#include "editor/framework/CtrlType.h"
#include "editor/framework/SheetScale.h"

namespace t_editor_framework_dialog_logic_test {

TEST(DialogLogic, CommandRouting)
{
    struct Case {
        int type, code, route, change;
    } cases[] = {
        {CTRLTYPE_EDITVAL, 0x400, CTRLROUTE_CHANGE, 1},
        {CTRLTYPE_EDITSTR, 0x400, CTRLROUTE_CHANGE, 1},
        {CTRLTYPE_EDITVAL, 0x200, CTRLROUTE_KILLFOCUS, 0},
        {CTRLTYPE_EDITSTR, 0x100, CTRLROUTE_NONE, 0},  // EN_SETFOCUS
        {CTRLTYPE_COMBO, 1, CTRLROUTE_CHANGE, 1},
        {CTRLTYPE_COMBO, 7, CTRLROUTE_NONE, 0},  // CBN_DROPDOWN reaches no control
        {CTRLTYPE_LIST, 1, CTRLROUTE_CHANGE, 0},
        {CTRLTYPE_LIST, 5, CTRLROUTE_KILLFOCUS, 0},
        {CTRLTYPE_BUTTON, 0, CTRLROUTE_NONE, 1},
        {CTRLTYPE_BUTTON, 5, CTRLROUTE_NONE, 0},  // BN_DOUBLECLICKED
        {CTRLTYPE_CHECK, 0, CTRLROUTE_NONE, 1},
        {CTRLTYPE_CHECK, 6, CTRLROUTE_NONE, 1},
        {CTRLTYPE_SLIDER, 0, CTRLROUTE_NONE, 1},
        {CTRLTYPE_SLIDER, 1234, CTRLROUTE_NONE, 1},
        {CTRLTYPE_LABEL, 0, CTRLROUTE_NONE, 0},
        {CTRLTYPE_PICTURE, 0, CTRLROUTE_NONE, 0},
        {CTRLTYPE_SCROLL, 0, CTRLROUTE_NONE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CtrlCommandRoute(c.type, c.code), c.route) << c.type << " " << c.code;
        EXPECT_EQ(CtrlReportsChange(c.type, c.code), c.change) << c.type << " " << c.code;
    }
}

TEST(DialogLogic, AutoScrollPace)
{
    AUTOSCROLL_COUNTERS counters;
    int dx = 0, dy = 0, moved = 0;
    // 40 pixels left of the view: a step on every call.
    for (int i = 0; i < 5; ++i) {
        AutoScrollSteps(counters, -40, 10, 100, 100, &dx, &dy);
        EXPECT_EQ(dx, -1);
        EXPECT_EQ(dy, 0);
    }
    // 10 pixels left: every 8th call.
    counters = AUTOSCROLL_COUNTERS();
    std::vector<int> steps;
    for (int i = 0; i < 16; ++i) {
        AutoScrollSteps(counters, -10, 10, 100, 100, &dx, &dy);
        steps.push_back(dx);
        moved += dx != 0;
    }
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(steps[7], -1);
    EXPECT_EQ(steps[15], -1);
    // Below and right of the view at once, far out: both axes step.
    AutoScrollSteps(counters, 140, 150, 100, 100, &dx, &dy);
    EXPECT_EQ(dx, 1);
    EXPECT_EQ(dy, 1);
    // Inside the view nothing moves.
    AutoScrollSteps(counters, 0, 99, 100, 100, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

std::vector<unsigned char> ExTemplate(int cx, int cy)
{
    std::vector<unsigned char> t(40, 0);
    t[0] = 1;
    t[2] = t[3] = 0xFF;
    t[22] = (unsigned char)(cx & 0xFF);
    t[23] = (unsigned char)(cx >> 8);
    t[24] = (unsigned char)(cy & 0xFF);
    t[25] = (unsigned char)(cy >> 8);
    t[30] = 0xAB;  // beyond the size: must stay
    return t;
}

int Word(const std::vector<unsigned char>& t, int at) { return t[(size_t)at] | (t[(size_t)at + 1] << 8); }

TEST(DialogLogic, ScaleDlgTemplateBytes)
{
    struct Case {
        double rateX, rateY;
        int cx, cy, wantX, wantY;
    } cases[] = {
        {1.25, 1.0, 300, 200, 375, 200},
        {1.1, 1.1, 303, 303, 333, 333},
        {1.0, 1.0, 300, 200, 300, 200},
        {0.5, 2.0, 301, 100, 150, 200},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> t = ExTemplate(c.cx, c.cy);
        std::vector<unsigned char> before = t;
        EXPECT_EQ(ScaleDlgTemplateBytes(t.data(), t.size(), c.rateX, c.rateY), 1);
        EXPECT_EQ(Word(t, 22), c.wantX);
        EXPECT_EQ(Word(t, 24), c.wantY);
        for (size_t i = 0; i < t.size(); ++i) {
            if (i < 22 || i > 25) {
                EXPECT_EQ(t[i], before[i]) << i;
            }
        }
    }
    // Not an extended template, or too short to hold the size: untouched.
    std::vector<unsigned char> plain(40, 0x11);
    EXPECT_EQ(ScaleDlgTemplateBytes(plain.data(), plain.size(), 2.0, 2.0), 0);
    EXPECT_EQ(plain, std::vector<unsigned char>(40, 0x11));
    std::vector<unsigned char> shortOne = ExTemplate(300, 200);
    EXPECT_EQ(ScaleDlgTemplateBytes(shortOne.data(), 24, 2.0, 2.0), 0);
}

// An extended template with a font: the menu, class and title fields in
// each of their forms before the point size, which the helpers must find.
std::vector<unsigned char> FontTemplate(std::vector<unsigned char> fields, bool setFont)
{
    std::vector<unsigned char> t = ExTemplate(300, 200);
    t.resize(26);
    t[12] = setFont ? 0x40 : 0;  // DS_SETFONT
    t.insert(t.end(), fields.begin(), fields.end());
    const unsigned char font[] = {9, 0, 0x90, 1, 0, 0x80, 'A', 0, 0, 0};
    t.insert(t.end(), font, font + sizeof(font));
    return t;
}

TEST(DialogLogic, DlgTemplateFontSize)
{
    const struct {
        const char* what;
        std::vector<unsigned char> fields;
        bool setFont;
        int points;  // 0: none to read or set
    } cases[] = {
        {"no menu, class or title", {0, 0, 0, 0, 0, 0}, true, 9},
        {"a menu ordinal, a class name, a title", {0xFF, 0xFF, 5, 0, 'B', 0, 0, 0, 'T', 0, 'i', 0, 0, 0}, true, 9},
        {"no font", {0, 0, 0, 0, 0, 0}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> t = FontTemplate(c.fields, c.setFont);
        const std::vector<unsigned char> before = t;
        EXPECT_EQ(DlgTemplateFontSize(t.data(), t.size()), c.points);
        EXPECT_EQ(SetDlgTemplateFontSize(t.data(), t.size(), 7), c.points ? 1 : 0);
        EXPECT_EQ(DlgTemplateFontSize(t.data(), t.size()), c.points ? 7 : 0);
        size_t changed = 0;
        for (size_t i = 0; i < t.size(); ++i) changed += t[i] != before[i];
        EXPECT_EQ(changed, c.points ? 1u : 0u);
    }
    // A title that runs to the end holds no font; nor does a plain template.
    std::vector<unsigned char> cut = FontTemplate({0, 0, 0, 0, 'T', 0}, true);
    cut.resize(32);
    EXPECT_EQ(DlgTemplateFontSize(cut.data(), cut.size()), 0);
    std::vector<unsigned char> plain(40, 0x11);
    EXPECT_EQ(SetDlgTemplateFontSize(plain.data(), plain.size(), 7), 0);
}

}  // namespace t_editor_framework_dialog_logic_test
