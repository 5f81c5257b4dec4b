// The character- and effect-animation pages over a copy of the template
// project: frame rows edited in their dialog, the frame list's limits, the
// preview number and the looping preview on the idle tick.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "editor/database/DlgDbAnim.h"
#include "model/Database.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"
#include "tests/editor/database/ModalAnswer.h"

namespace t_editor_database_anim_pages_w32_test {

const int kCharaAnimTab = 8;
const int kEffectAnimTab = 9;

void TypeInto(HWND window, int id, const char* text)
{
    SetDlgItemTextA(window, id, text);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), (LPARAM)GetDlgItem(window, id));
}

std::string ItemText(HWND window, int id)
{
    char text[256] = "";
    GetDlgItemTextA(window, id, text, sizeof(text));
    return text;
}

// Fills the frame dialog: cell, move X, move Y, display time.
std::function<void(HWND)> FrameValues(const char* cell, const char* x, const char* y, const char* time, int start)
{
    return [=](HWND dialog) {
        TypeInto(dialog, IDC_FRAME_CELL, cell);
        TypeInto(dialog, IDC_FRAME_MOVE_X, x);
        TypeInto(dialog, IDC_FRAME_MOVE_Y, y);
        TypeInto(dialog, IDC_FRAME_TIME, time);
        if (start) CheckDlgButton(dialog, IDC_FRAME_EFFECT_START, BST_CHECKED);
    };
}

using AnimPagesTest = DbSheetFixture;

TEST_F(AnimPagesTest, FramesAreEditedInTheirDialogAndNeverDropBelowOne)
{
    Open();
    HWND page = ShowTab(kCharaAnimTab);
    HWND frames = GetDlgItem(page, IDC_ANIM_FRAME_LIST);
    Click(page, IDC_DB_NEW);
    // A new animation: one frame, cell 0 for one tick; the number shows 1.
    EXPECT_EQ(ListRows(frames), (std::vector<std::string>{"0-1", kTrail}));
    EXPECT_EQ(ItemText(page, IDC_ANIM_PREVIEW_NO), "1");

    ASSERT_TRUE(Answer(Instance<DLG_DB_CHARAANIM_ANIM>, FrameValues("9", "1", "1", "9", 1), IDC_CANCEL,
                       [&] { Click(page, IDC_ANIM_INSERT); }));
    EXPECT_EQ(ListRows(frames), (std::vector<std::string>{"0-1", kTrail}));

    SelectRow(page, IDC_ANIM_FRAME_LIST, 0);
    ASSERT_TRUE(Answer(Instance<DLG_DB_CHARAANIM_ANIM>, FrameValues("3", "8", "-4", "6", 1), IDC_OK,
                       [&] { Click(page, IDC_ANIM_INSERT); }));
    EXPECT_EQ(ListRows(frames), (std::vector<std::string>{"3-6 X+8 Y-4 エフェクト開始", "0-1", kTrail}));

    // Cancelled edits leave the frame; a cell past the limit is held at it.
    SelectRow(page, IDC_ANIM_FRAME_LIST, 1);
    ASSERT_TRUE(Answer(Instance<DLG_DB_CHARAANIM_ANIM>, FrameValues("5", "0", "0", "2", 0), IDC_CANCEL,
                       [&] { Click(page, IDC_ANIM_EDIT); }));
    EXPECT_EQ(ListRows(frames)[1], "0-1");
    ASSERT_TRUE(Answer(Instance<DLG_DB_CHARAANIM_ANIM>, FrameValues("9999", "0", "0", "2", 0), IDC_OK,
                       [&] { Click(page, IDC_ANIM_EDIT); }));
    EXPECT_EQ(ListRows(frames)[1], "640-2");

    // Deleting both rows keeps one frame; deleting the last one is refused.
    SendMessageA(frames, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1));
    Click(page, IDC_ANIM_DELETE);
    EXPECT_EQ(ListRows(frames).size(), 2u);
    SelectRow(page, IDC_ANIM_FRAME_LIST, 0);
    Click(page, IDC_ANIM_DELETE);
    EXPECT_EQ(ListRows(frames).size(), 2u);

    Apply();
    const VECTOR_CLASS<cCharaAnimPat>& anims = g_Database.m_CharaAnimList;
    ASSERT_GE(anims.Count(), 3);
    EXPECT_EQ(anims.back().m_Frames.Count(), 1);
}

TEST_F(AnimPagesTest, PreviewPlaysTheAnimationOnTheIdleTick)
{
    const struct {
        int tab;
        int graphic;
    } pages[] = {{kCharaAnimTab, 1}, {kEffectAnimTab, 1}};
    Open();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.tab);
        HWND page = ShowTab(p.tab);
        SelectRow(page, p.tab == kCharaAnimTab ? IDC_ANIM_CHARA_LIST : IDC_ANIM_EFFECT_LIST, 0);
        TypeInto(page, IDC_ANIM_PREVIEW_NO, "1");
        SelectRow(page, IDC_ANIM_FRAME_LIST, 0);
        // Cells 1 and 2, one tick each.
        ASSERT_TRUE(Answer(
            [&] {
                return p.tab == kCharaAnimTab ? Instance<DLG_DB_CHARAANIM_ANIM>() : Instance<DLG_DB_EFFECTANIM_ANIM>();
            },
            FrameValues("2", "0", "0", "1", 0), IDC_OK, [&] { Click(page, IDC_ANIM_INSERT); }));
        SelectRow(page, IDC_ANIM_FRAME_LIST, 0);
        ASSERT_TRUE(Answer(
            [&] {
                return p.tab == kCharaAnimTab ? Instance<DLG_DB_CHARAANIM_ANIM>() : Instance<DLG_DB_EFFECTANIM_ANIM>();
            },
            FrameValues("1", "0", "0", "1", 0), IDC_OK, [&] { Click(page, IDC_ANIM_INSERT); }));
        // The command loaded the sequence; each tick shows the next cell.
        ASSERT_EQ(g_PreviewAnim.m_Anims.size(), 1u);
        std::vector<int> cells;
        for (int tick = 0; tick < 3; ++tick) {
            sheet->OnIdle(1);
            cells.push_back(g_PreviewAnim.GetValue());
            SaveWindowShot(sheet->m_hSheet, (std::string("anim_preview_") + std::to_string(p.tab) + "_" +
                                             std::to_string(tick)).c_str());
        }
        EXPECT_EQ(cells[0], 1);
        EXPECT_EQ(cells[1], 2);
        HoldForScreenshot(sheet->m_hSheet, [this] { Pump(); });
    }
}

}  // namespace t_editor_database_anim_pages_w32_test
