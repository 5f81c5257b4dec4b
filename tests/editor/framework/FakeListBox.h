// A model of a Win32 list box for the list model's native tests: rows,
// per-row selection, caret, anchor, top row and the current row, refusing
// out-of-range rows as the real one does.
#pragma once

#include <string>
#include <vector>

#include "editor/framework/ListBoxPort.h"

// A cListBoxPort backed by vectors. m_Rows and m_Sel always grow and clear together, so every row
// has a selection flag.
class FAKE_LISTBOX : public cListBoxPort {
public:
    // A nonzero multi gives multiple-selection behaviour: SetSel works, SetCurSel is ignored, and
    // GetCurSel returns the caret.
    explicit FAKE_LISTBOX(int multi) : m_bMulti(multi) {}

    int m_bMulti;
    std::vector<std::string> m_Rows;
    std::vector<int> m_Sel;
    int m_nCaret = 0;
    int m_nAnchor = -1;
    int m_nTop = 0;
    int m_nCurSel = -1;
    int m_bRedraw = 1;
    // Counted only while redraw is on, so a test can tell whether a refill was made with
    // SetRedraw(0).
    int m_nRowsDrawnOneByOne = 0;  // rows added or removed while drawing
    int m_nResets = 0;

    int GetCount() override { return (int)m_Rows.size(); }
    void ResetContent() override
    {
        // A reset with redraw on counts every row it removes.
        if (m_bRedraw) m_nRowsDrawnOneByOne += (int)m_Rows.size();
        ++m_nResets;
        m_Rows.clear();
        m_Sel.clear();
        m_nCaret = 0;
        m_nAnchor = -1;
        m_nTop = 0;
        m_nCurSel = -1;
    }
    void AddString(const std::string& text) override
    {
        if (m_bRedraw) ++m_nRowsDrawnOneByOne;
        m_Rows.push_back(text);
        m_Sel.push_back(0);
    }
    // Out-of-range rows read as an empty string, just as GetSel returns -1 for them.
    std::string GetText(int row) override { return InRange(row) ? m_Rows[(size_t)row] : std::string(); }
    void SetSel(int select, int row) override
    {
        if (!m_bMulti) return;
        // Row -1 selects or clears every row at once.
        if (row == -1) {
            for (int& s : m_Sel) s = select ? 1 : 0;
            return;
        }
        if (InRange(row)) m_Sel[(size_t)row] = select ? 1 : 0;
    }
    int GetSel(int row) override { return InRange(row) ? m_Sel[(size_t)row] : -1; }
    void SetCaretIndex(int row) override
    {
        if (InRange(row)) m_nCaret = row;
    }
    // In single-selection mode the current selection stands for the caret.
    int GetCaretIndex() override { return m_bMulti ? m_nCaret : m_nCurSel; }
    void SetAnchorIndex(int row) override
    {
        if (InRange(row)) m_nAnchor = row;
    }
    int GetAnchorIndex() override { return m_nAnchor; }
    void SetTopIndex(int row) override
    {
        if (InRange(row)) m_nTop = row;
    }
    int GetTopIndex() override { return m_nTop; }
    void SetCurSel(int row) override
    {
        if (m_bMulti) return;
        // An out-of-range row clears the selection to -1 instead of keeping the old one.
        m_nCurSel = InRange(row) ? row : -1;
    }
    int GetCurSel() override { return m_bMulti ? m_nCaret : m_nCurSel; }
    int SetRedraw(int redraw) override
    {
        m_bRedraw = redraw;
        return 0;
    }

    // What the user sees selected.
    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        for (size_t r = 0; r < m_Sel.size(); ++r)
            if (m_Sel[r]) rows.push_back((int)r);
        return rows;
    }

private:
    int InRange(int row) const { return row >= 0 && row < (int)m_Rows.size(); }
};
