// The list model on a stand-in list box: the editing commands at their
// limits, the selection they leave, the clipboard, the buffer, the rows
// shown and the command ids of the keys and modes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/MainWindow.h"
#include "common/Platform.h"
#include "editor/framework/ListModel.h"
#include "editor/resources/ListIds.h"
#include "tests/editor/framework/FakeListBox.h"

namespace t_editor_framework_list_model_test {

const int kUnset = -999;

void NumberText(std::string& text, int, int* element) { text = std::to_string(*element); }

// A list of ints shown with the trailing row, as every dialog binds one.
struct LIST_FIXTURE {
    VECTOR_CLASS<int> work;
    int buffer = kUnset;
    FAKE_LISTBOX box;
    cListModel<int> list;

    LIST_FIXTURE(int multi, std::vector<int> elements, int minCount, int maxCount, int first = 0)
        : box(multi)
    {
        for (int e : elements) work.push_back(e);
        list.m_lpListBox = &box;
        CTRL_LIST_PARAM<int> param;
        param.m_bMultiSel = multi;
        param.m_lpWork = &work;
        param.m_lpBuffer = &buffer;
        param.m_nMinCount = minCount;
        param.m_nMaxCount = maxCount;
        param.m_nFirst = first;
        param.m_bExtraRow = 1;
        param.m_lpfnItemText = NumberText;
        list.Bind(param);
    }

    // The user selects rows in the list box (caret on current); the dialog
    // then calls OnSelChange as on LBN_SELCHANGE.
    void Select(std::vector<int> rows, int current)
    {
        if (box.m_bMulti) {
            box.SetSel(0, -1);
            for (int r : rows) box.SetSel(1, r);
            box.SetCaretIndex(current);
        } else {
            box.SetCurSel(current);
        }
        list.OnSelChange();
        list.Redraw();
    }

    std::vector<int> Elements() const { return std::vector<int>(work.begin(), work.end()); }
    std::vector<int> Clip() const { return std::vector<int>(list.m_Clip.begin(), list.m_Clip.end()); }
};

struct COMMAND_CASE {
    const char* name;
    int multi;
    std::vector<int> elements;
    int minCount, maxCount, first;
    std::vector<int> selected;  // rows
    int current;
    std::function<int(cListModel<int>&)> command;
    int result;
    int beeps;
    std::vector<int> after;
    int currentAfter;                   // GetCurSel afterwards
    std::vector<int> selectedAfter;     // rows selected in the list box (multi only)
    int bufferAfter;                    // kUnset: not checked
};

int DoNew(cListModel<int>& l) { return l.New(); }
int DoInsert(cListModel<int>& l) { return l.Insert(); }
int DoClear(cListModel<int>& l) { return l.Clear(); }
int DoCut(cListModel<int>& l) { return l.Cut(); }
int DoDelete(cListModel<int>& l) { return l.Delete(-1, 0); }
std::function<int(cListModel<int>&)> DoPaste(std::vector<int> clip)
{
    return [clip](cListModel<int>& l) {
        VECTOR_CLASS<int> source;
        for (int e : clip) source.push_back(e);
        return l.Paste(source);
    };
}
std::function<int(cListModel<int>&)> DoSetCount(int count)
{
    return [count](cListModel<int>& l) { return l.SetCount(count); };
}

const COMMAND_CASE kCommandCases[] = {
    // At the maximum nothing is added; clear, copy and delete still work.
    {"new at max", 1, {1, 2, 3}, 0, 3, 0, {1}, 1, DoNew, 0, 1, {1, 2, 3}, 1, {1}, 2},
    {"insert at max", 1, {1, 2, 3}, 0, 3, 0, {1}, 1, DoInsert, 0, 1, {1, 2, 3}, 1, {1}, 2},
    {"paste at max", 1, {1, 2, 3}, 0, 3, 0, {1}, 1, DoPaste({7}), 0, 1, {1, 2, 3}, 1, {1}, 2},
    {"clear at max", 1, {1, 2, 3}, 0, 3, 0, {1}, 1, DoClear, 1, 0, {1, 0, 3}, 1, {1}, 0},
    {"delete at max", 1, {1, 2, 3}, 0, 3, 0, {1}, 1, DoDelete, 1, 0, {1, 3}, 1, {1}, 3},
    // At the minimum nothing is taken out.
    {"delete at min", 1, {1, 2}, 2, 9, 0, {0}, 0, DoDelete, 0, 1, {1, 2}, 0, {0}, 1},
    {"cut at min", 1, {1, 2}, 2, 9, 0, {0}, 0, DoCut, 0, 1, {1, 2}, 0, {0}, 1},
    {"single delete at min", 0, {1, 2}, 2, 9, 0, {}, 1, DoDelete, 0, 1, {1, 2}, 1, {}, 2},
    // Two selected rows, room for one deletion: the lower goes, no beep.
    {"delete stops at min", 1, {1, 2, 3}, 2, 9, 0, {0, 2}, 2, DoDelete, 1, 0, {2, 3}, 1, {1}, 3},
    // Three pasted with room for two: two go in before the current element.
    {"paste past max", 1, {1, 2, 3}, 0, 5, 0, {1}, 1, DoPaste({7, 8, 9}), 1, 1, {1, 7, 8, 2, 3}, 1, {1}, 7},
    {"paste on trailing row", 1, {1, 2}, 0, 9, 0, {2}, 2, DoPaste({7, 8}), 1, 0, {1, 2, 7, 8}, 2, {2}, 7},
    {"insert on trailing row", 1, {1, 2}, 0, 9, 0, {2}, 2, DoInsert, 1, 0, {1, 2, 0}, 2, {2}, 0},
    {"single insert before current", 0, {1, 2}, 0, 9, 0, {}, 1, DoInsert, 1, 0, {1, 0, 2}, 1, {}, 0},
    {"new appends and selects it", 1, {1, 2}, 0, 9, 0, {0}, 0, DoNew, 1, 0, {1, 2, 0}, 2, {2}, 0},
    // Rows 1 and 3 with row 3 current: both go, what was row 4 is current.
    {"multi delete", 1, {1, 2, 3, 4, 5}, 0, 9, 0, {1, 3}, 3, DoDelete, 1, 0, {1, 3, 5}, 2, {2}, 5},
    // The last data row: the trailing row stays, the buffer is reset.
    {"delete last, multi", 1, {1, 2}, 0, 9, 0, {1}, 1, DoDelete, 1, 0, {1}, 1, {1}, 0},
    {"delete last, single", 0, {1, 2}, 0, 9, 0, {}, 1, DoDelete, 1, 0, {1}, 0, {}, 1},
    {"delete on trailing row, single", 0, {1, 2}, 0, 9, 0, {}, 2, DoDelete, 1, 0, {1, 2}, 2, {}, kUnset},
    {"delete only trailing row", 1, {1, 2}, 0, 9, 0, {2}, 2, DoDelete, 0, 1, {1, 2}, 2, {2}, kUnset},
    {"multi clear", 1, {1, 2, 3}, 0, 9, 0, {0, 2}, 2, DoClear, 1, 0, {0, 2, 0}, 2, {0, 2}, 0},
    {"set count smaller", 1, {1, 2, 3, 4}, 0, 9, 0, {3}, 3, DoSetCount(2), 1, 0, {1, 2}, 0, {0}, 1},
    {"set count larger", 0, {1, 2}, 0, 9, 0, {}, 1, DoSetCount(4), 1, 0, {1, 2, 0, 0}, 1, {}, 2},
    {"set count above max", 1, {1, 2}, 0, 3, 0, {0}, 0, DoSetCount(4), 0, 1, {1, 2}, 0, {0}, 1},
    {"set count below min", 1, {1, 2}, 2, 3, 0, {0}, 0, DoSetCount(1), 0, 1, {1, 2}, 0, {0}, 1},
    // Element 0 of a list shown from element 1 is never touched.
    {"first shown: delete all", 1, {9, 1, 2}, 0, 9, 1, {0, 1}, 1, DoDelete, 1, 0, {9}, 0, {0}, 0},
    {"first shown: set count", 1, {9, 1, 2}, 0, 9, 1, {0}, 0, DoSetCount(0), 1, 0, {9}, 0, {0}, 0},
    {"first shown: max", 1, {9, 1, 2}, 0, 2, 1, {0}, 0, DoNew, 0, 1, {9, 1, 2}, 0, {0}, 1},
};

class ListCommandTest : public ::testing::TestWithParam<COMMAND_CASE> {};

TEST_P(ListCommandTest, Command)
{
    const COMMAND_CASE& c = GetParam();
    LIST_FIXTURE f(c.multi, c.elements, c.minCount, c.maxCount, c.first);
    f.Select(c.selected, c.current);
    const int beepsBefore = g_nSystemBeeps;
    const int closesBefore = g_nMainWindowCloseRequests;

    EXPECT_EQ(c.command(f.list), c.result);
    EXPECT_EQ(g_nSystemBeeps - beepsBefore, c.beeps);
    EXPECT_EQ(f.Elements(), c.after);
    EXPECT_EQ(f.list.GetCurSel(), c.currentAfter);
    if (c.multi) {
        EXPECT_EQ(f.box.SelectedRows(), c.selectedAfter);
    }
    if (c.bufferAfter != kUnset) {
        EXPECT_EQ(f.buffer, c.bufferAfter);
    }
    // The rows follow the elements; the trailing row is always last.
    ASSERT_EQ(f.box.GetCount(), (int)c.after.size() - c.first + 1);
    EXPECT_EQ(f.box.m_Rows.back(), std::string(64, '-'));
    EXPECT_EQ(g_nMainWindowCloseRequests, closesBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, ListCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<COMMAND_CASE>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += (std::isalnum((unsigned char)*p) ? *p : '_');
                             return name;
                         });

TEST(ListClipboard, CopyCutAndPasteKeepOrder)
{
    LIST_FIXTURE f(1, {1, 2, 3, 4, 5, 6}, 0, 99);
    // Rows 2 and 5, in row order whatever the caret.
    f.Select({5, 2}, 5);
    EXPECT_EQ(f.list.Copy(), 1);
    EXPECT_EQ(f.Clip(), (std::vector<int>{3, 6}));
    EXPECT_EQ(f.Elements(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(f.list.HasItems(), 1);

    // Only the trailing row selected: the clipboard is emptied, no refusal.
    f.Select({6}, 6);
    const int beeps = g_nSystemBeeps;
    EXPECT_EQ(f.list.Copy(), 1);
    EXPECT_TRUE(f.Clip().empty());
    EXPECT_EQ(f.list.HasItems(), 0);
    EXPECT_EQ(g_nSystemBeeps, beeps);

    // Cutting the only element of a list whose minimum is 1: refused by the
    // deletion, but the clipboard has been replaced.
    LIST_FIXTURE one(1, {42}, 1, 9);
    one.Select({0}, 0);
    EXPECT_EQ(one.list.Cut(), 0);
    EXPECT_EQ(one.Clip(), std::vector<int>{42});
    EXPECT_EQ(one.Elements(), std::vector<int>{42});
    EXPECT_EQ(one.list.m_nLastCmd, LISTCMD_DELETE);

    // A single-selection copy on the trailing row is refused.
    LIST_FIXTURE single(0, {1, 2}, 0, 9);
    single.Select({}, 2);
    EXPECT_EQ(single.list.Copy(), 0);
    EXPECT_EQ(g_nSystemBeeps, beeps + 2);

    // An element cut elsewhere becomes the whole clipboard and pastes here.
    f.list.SetClip(42);
    EXPECT_EQ(f.Clip(), std::vector<int>{42});
    f.Select({0}, 0);
    EXPECT_EQ(f.list.Paste(f.list.m_Clip), 1);
    EXPECT_EQ(f.Elements(), (std::vector<int>{42, 1, 2, 3, 4, 5, 6}));
}

// Faults the commands are built to avoid: neither closes the editor over a
// bad index.
TEST(ListCommandFaults, EmptyPasteOnTrailingRowAndCountWithoutCurrentRow)
{
    const int closes = g_nMainWindowCloseRequests;
    LIST_FIXTURE f(1, {1, 2}, 0, 9);
    f.Select({2}, 2);
    f.buffer = 77;
    EXPECT_EQ(f.list.Paste(VECTOR_CLASS<int>()), 1);
    EXPECT_EQ(f.Elements(), (std::vector<int>{1, 2}));
    EXPECT_EQ(f.buffer, 77);

    // A list that may have no current row, emptied, then given a count.
    VECTOR_CLASS<int> work = {5};
    int buffer = 0;
    FAKE_LISTBOX box(0);
    cListModel<int> list;
    list.m_lpListBox = &box;
    CTRL_LIST_PARAM<int> param;
    param.m_bMultiSel = 0;
    param.m_lpWork = &work;
    param.m_lpBuffer = &buffer;
    param.m_nMaxCount = 9;
    param.m_bExtraRow = 0;  // with minimum 0 this allows no selection
    list.Bind(param);
    EXPECT_EQ(list.m_bAllowNoSel, 1);
    EXPECT_EQ(list.Delete(-1, 0), 1);
    EXPECT_EQ(list.m_nCurSel, -1);
    EXPECT_EQ(list.SetCount(3), 1);
    EXPECT_EQ(work.Count(), 3);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(g_nMainWindowCloseRequests, closes);
}

TEST(ListDisplay, NumberingWidthFollowsShownElements)
{
    struct {
        int count, first;
        const char* firstRow;
        const char* lastRow;
    } cases[] = {
        {9, 0, "1 0", "9 8"},
        {10, 0, "01 0", "10 9"},
        {120, 0, "001 0", "120 119"},
        {10, 1, "1 1", "9 9"},  // element 0 is neither shown nor numbered
    };
    for (const auto& c : cases) {
        std::vector<int> elements;
        for (int i = 0; i < c.count; ++i) elements.push_back(i);
        LIST_FIXTURE f(1, elements, 0, 999, c.first);
        f.list.m_bNumbering = 1;
        f.list.Refresh();
        ASSERT_EQ(f.box.GetCount(), c.count - c.first + 1);
        EXPECT_EQ(f.box.m_Rows.front(), c.firstRow);
        EXPECT_EQ(f.box.m_Rows[f.box.m_Rows.size() - 2], c.lastRow);
    }
}

TEST(ListDisplay, EmptyListAndSelectionRecovery)
{
    LIST_FIXTURE f(1, {}, 0, 9);
    ASSERT_EQ(f.box.m_Rows, std::vector<std::string>{std::string(64, '-')});
    EXPECT_EQ(f.list.GetCurSel(), 0);  // the trailing row is current
    EXPECT_EQ(f.list.GetSelectedIndex(), -1);
    f.buffer = 5;
    f.list.CopyToBuffer();
    EXPECT_EQ(f.buffer, 5);

    // After OnSelChange on the trailing row the buffer holds the blank.
    LIST_FIXTURE g(1, {1, 2, 3}, 0, 9);
    g.Select({3}, 3);
    EXPECT_EQ(g.buffer, 0);

    // Every flag cleared: Redraw brings back the last drawn selection.
    g.Select({1, 2}, 2);
    g.list.m_SelFlags.Fill(0);
    g.list.Redraw();
    EXPECT_EQ(g.box.SelectedRows(), (std::vector<int>{1, 2}));
    // ... or row 0 when the count changed meanwhile.
    g.list.m_SelFlags.Fill(0);
    g.list.m_SavedSelFlags.push_back(0);
    g.list.Redraw();
    EXPECT_EQ(g.box.SelectedRows(), std::vector<int>{0});
    EXPECT_EQ(g.list.m_nCurSel, 0);

    // A row past the end: nothing current in single selection; in multiple
    // selection the last flagged row, selected without its flag.
    LIST_FIXTURE s(0, {1, 2}, 0, 9);
    s.list.m_bAllowNoSel = 1;
    s.list.SelectItem(7, 0);
    EXPECT_EQ(s.list.m_nCurSel, -1);
    LIST_FIXTURE m(1, {1, 2}, 0, 9);
    m.list.SelectOnly(7, 0);
    EXPECT_EQ(m.list.m_nCurSel, 2);
    EXPECT_EQ(m.list.m_SelFlags[2], 0);
    EXPECT_EQ(m.box.GetSel(2), 1);
}

TEST(ListDisplay, ClearSelectionLeavesNoRowChosen)
{
    LIST_FIXTURE m(1, {1, 2, 3}, 0, 9);
    m.Select({0, 2}, 2);
    m.list.ClearSelection();
    EXPECT_EQ(-1, m.list.m_nCurSel);
    EXPECT_EQ(-1, m.list.m_nAnchor);
    for (int r = 0; r < m.box.GetCount(); ++r) {
        EXPECT_EQ(0, m.box.GetSel(r)) << r;
        EXPECT_EQ(0, m.list.m_SelFlags[r]) << r;
    }
    LIST_FIXTURE s(0, {1, 2, 3}, 0, 9);
    s.Select({1}, 1);
    s.list.ClearSelection();
    EXPECT_EQ(-1, s.box.GetCurSel());
    EXPECT_EQ(-1, s.list.m_nCurSel);
}

// The rows are rebuilt unseen and drawn once, with the top row and the
// selection they had: on their own (an edit stored from the buffer while the
// list draws), and inside a command that stopped the drawing, which stays
// stopped until the command's Redraw.
TEST(ListDisplay, RowsAreRebuiltWithoutDrawing)
{
    std::vector<int> elements(30, 1);
    LIST_FIXTURE f(1, elements, 0, 99);
    f.Select({4, 6}, 6);
    f.box.SetTopIndex(5);
    f.list.OnSelChange();
    f.box.m_nRowsDrawnOneByOne = 0;
    f.buffer = 8;
    ASSERT_EQ(f.list.ApplyBuffer(), 1);
    EXPECT_EQ(f.box.m_nRowsDrawnOneByOne, 0);
    EXPECT_EQ(f.box.m_bRedraw, 1);
    EXPECT_EQ(f.box.m_Rows[6], "8");
    EXPECT_EQ(f.box.GetTopIndex(), 5);
    EXPECT_EQ(f.box.SelectedRows(), (std::vector<int>{4, 6}));
    EXPECT_EQ(f.box.GetCaretIndex(), 6);

    f.box.SetRedraw(0);
    f.list.DrawingStopped();
    f.list.Refresh();
    EXPECT_EQ(f.box.m_bRedraw, 0);
    f.list.Redraw();
    EXPECT_EQ(f.box.m_bRedraw, 1);
    f.list.Refresh();
    EXPECT_EQ(f.box.m_nRowsDrawnOneByOne, 0);
    EXPECT_EQ(f.box.m_bRedraw, 1);
}

// A control's change stores the buffer into its element: a row that reads
// as before keeps the rows (thousands of them would be rebuilt for each
// control a page loads), a changed one shows its new text; the selection
// stays either way.
TEST(ListDisplay, StoredBufferRebuildsOnlyForAChangedRow)
{
    for (int numbered : {0, 1}) {
        SCOPED_TRACE(numbered);
        LIST_FIXTURE f(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 99);
        f.list.m_bNumbering = numbered;
        f.Select({0, 1}, 1);
        ASSERT_EQ(f.buffer, 2);
        const int resets = f.box.m_nResets;
        ASSERT_EQ(f.list.ApplyBuffer(), 1);
        EXPECT_EQ(f.box.m_nResets, resets);
        EXPECT_EQ(f.box.SelectedRows(), (std::vector<int>{0, 1}));
        f.buffer = 7;
        ASSERT_EQ(f.list.ApplyBuffer(), 1);
        EXPECT_EQ(f.box.m_Rows[1], numbered ? "02 7" : "7");
        EXPECT_EQ(f.box.SelectedRows(), (std::vector<int>{0, 1}));
        EXPECT_EQ(f.box.GetCaretIndex(), 1);
    }
}

TEST(ListDisplay, DataToCtrlOnTrailingRow)
{
    // First shown 0: the last data row becomes current and fills the buffer.
    LIST_FIXTURE f(1, {1, 2, 3}, 0, 9);
    f.Select({3}, 3);
    f.list.DataToCtrl();
    EXPECT_EQ(f.list.m_nCurSel, 2);
    EXPECT_EQ(f.buffer, 3);
    // First shown 1: the trailing row is selected again, the buffer kept.
    LIST_FIXTURE g(1, {9, 1, 2}, 0, 9, 1);
    g.Select({2}, 2);
    g.buffer = 55;
    g.list.DataToCtrl();
    EXPECT_EQ(g.list.m_nCurSel, 2);
    EXPECT_EQ(g.buffer, 55);
}

TEST(ListDisplay, WorkingCopyReachesSourceOnlyOnStore)
{
    VECTOR_CLASS<int> source = {1, 2};
    VECTOR_CLASS<int> work;
    FAKE_LISTBOX box(1);
    cListModel<int> list;
    list.m_lpListBox = &box;
    CTRL_LIST_PARAM<int> param;
    param.m_lpSrc = &source;
    param.m_lpWork = &work;
    param.m_nMaxCount = 9;
    list.Bind(param);
    EXPECT_EQ(work.Count(), 2);
    list.New();
    EXPECT_EQ(source.Count(), 2);
    list.CtrlToData();
    EXPECT_EQ(source.Count(), 3);
}

TEST(ListIds, ModesSetsAndKeys)
{
    cListModel<int> list;
    // A new control: both pairs offered.
    EXPECT_EQ(list.m_AccelId[LISTCMD_NEW], 40082);
    EXPECT_EQ(list.m_AccelId[LISTCMD_INSERT], 40069);
    EXPECT_EQ(list.m_MenuId[LISTCMD_NEW], 0);

    unsigned short out[LIST_COMMAND_COUNT];
    // Ctrl+I inserts in mode 1 and appends in mode 0; Delete deletes or clears.
    ASSERT_EQ(list.SetAccelIds(1, 2), 1);
    ASSERT_EQ(ListKeyCommandIds('I', 1, list.m_AccelId, out), 1);
    EXPECT_EQ(out[0], ID_ACCEL_INSERT_2);
    ASSERT_EQ(ListKeyCommandIds(0x2E, 0, list.m_AccelId, out), 1);
    EXPECT_EQ(out[0], ID_ACCEL_DELETE_2);
    EXPECT_EQ(ListKeyCommandIds('I', 0, list.m_AccelId, out), 0);
    ASSERT_EQ(list.SetAccelIds(0, 3), 1);
    ASSERT_EQ(ListKeyCommandIds('I', 1, list.m_AccelId, out), 1);
    EXPECT_EQ(out[0], ID_ACCEL_NEW_3);
    ASSERT_EQ(ListKeyCommandIds(0x2E, 1, list.m_AccelId, out), 1);
    EXPECT_EQ(out[0], ID_ACCEL_CLEAR_3);
    // With both ids of a pair set, one key sends both.
    ListDefaultAccelIds(list.m_AccelId);
    EXPECT_EQ(ListKeyCommandIds('I', 1, list.m_AccelId, out), 2);

    // An unknown set keeps the ids in force.
    ASSERT_EQ(list.SetAccelIds(1, 1), 1);
    EXPECT_EQ(list.SetAccelIds(1, 4), 0);
    EXPECT_EQ(list.m_AccelId[LISTCMD_DELETE], ID_ACCEL_DELETE_1);
    EXPECT_EQ(list.SetMenuIds(2, 1), 0);
    ASSERT_EQ(list.SetMenuIds(0, 2), 1);
    EXPECT_EQ(list.m_MenuId[LISTCMD_CLEAR], ID_MENU_CLEAR_2);
    EXPECT_EQ(list.m_MenuId[LISTCMD_INSERT], 0);

    // Rows are 12 pixels from 2 below the top edge.
    EXPECT_EQ(ListRowAtY(1, 0), 0);
    EXPECT_EQ(ListRowAtY(14, 0), 1);
    EXPECT_EQ(ListRowAtY(13, 3), 3);
}

}  // namespace t_editor_framework_list_model_test
