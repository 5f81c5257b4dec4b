// The list control's model: a working copy of a vector of records shown as
// one row per element (optionally numbered, optionally followed by a
// trailing row that stands for the place after the last element), the
// control's own selection model that is written back into the list box after
// every rebuild, an edit buffer for the current element, and the editing
// commands with their list clipboard. It talks to its list box only through
// cListBoxPort, so all of it runs without Windows.
//
// Rows never count the elements before the first shown one; element indexes
// always do. A refused command beeps and changes no element, flag or buffer.
#pragma once

#include <string>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "editor/framework/ListBoxPort.h"
#include "editor/framework/ListCommand.h"
#include "editor/framework/NumberFormat.h"
#include "common/Containers.h"

// Fills the row text of the element with the index (the text comes empty).
template <class T> using LIST_ITEM_TEXT_FN = void (*)(std::string& text, int index, T* element);

// Back to the default state: the record's own Init where it has one, a
// default value otherwise.
template <class T> auto ListResetElement(T& element, int) -> decltype(element.Init(), void())
{
    element.Init();
}
template <class T> void ListResetElement(T& element, long) { element = T(); }
template <class T> void ListResetElement(T& element) { ListResetElement(element, 0); }

// What a dialog fills in its constructor and hands to Attach.
template <class T> struct CTRL_LIST_PARAM {
    unsigned m_nID = 0;
    int m_nSourceKind = 1;                  // 1 vector; 0 (list) is refused
    int m_bMultiSel = 1;
    VECTOR_CLASS<T>* m_lpSrc = nullptr;     // null: the working vector is the data
    LIST_CLASS<T>* m_lpSrcList = nullptr;   // not read
    VECTOR_CLASS<T>* m_lpWork = nullptr;
    LIST_CLASS<T>* m_lpWorkList = nullptr;  // not read
    T* m_lpBuffer = nullptr;
    int m_bNumbering = 0;
    int m_nMinCount = 0;
    int m_nMaxCount = 0;
    int m_nFirst = 0;
    int m_bExtraRow = 1;
    int m_bAllowNoSel = 0;
    LIST_ITEM_TEXT_FN<T> m_lpfnItemText = nullptr;
};

template <class T> class cListModel {
public:
    int m_nCurSel = -1;
    int m_nAnchor = -1;
    VECTOR_CLASS<int> m_SelFlags;
    int m_nSavedCurSel = -1;
    VECTOR_CLASS<int> m_SavedSelFlags;
    int m_nTopIndex = 0;
    int m_nSourceKind = 1;
    int m_bMultiSel = 0;
    LIST_CLASS<T>* m_lpSrcList = nullptr;
    VECTOR_CLASS<T>* m_lpSrc = nullptr;
    VECTOR_CLASS<T>* m_lpWork = nullptr;
    LIST_CLASS<T>* m_lpWorkList = nullptr;
    T* m_lpBuffer = nullptr;
    LIST_CLASS<T> m_ClipList;
    VECTOR_CLASS<T> m_Clip;
    T m_Blank = T();
    int m_bNumbering = 0;
    int m_nMinCount = 0;
    int m_nMaxCount = 0;
    int m_bAllowNoSel = 0;
    int m_nFirst = 0;
    int m_bExtraRow = 0;
    unsigned short m_AccelId[LIST_COMMAND_COUNT];
    unsigned short m_MenuId[LIST_COMMAND_COUNT];
    int m_nLastCmd = 0;
    LIST_ITEM_TEXT_FN<T> m_lpfnItemText = nullptr;
    std::string m_ExtraRowText = std::string(64, '-');

    cListBoxPort* m_lpListBox = nullptr;  // set by the owner before Bind

    cListModel()
    {
        ListDefaultAccelIds(m_AccelId);
        ListDefaultMenuIds(m_MenuId);
    }
    virtual ~cListModel() {}

    // ---- binding and display ----

    // Everything of Attach that is not the list box's window itself.
    void Bind(const CTRL_LIST_PARAM<T>& param)
    {
        m_nSourceKind = param.m_nSourceKind;
        if (m_nSourceKind == 0) {
            ECMSP("Listには未対応！！");
        } else {
            m_lpSrcList = nullptr;
            m_lpWorkList = nullptr;
            m_lpSrc = param.m_lpSrc;
            m_lpWork = param.m_lpWork;
            if (m_lpSrc && m_lpWork) *m_lpWork = *m_lpSrc;
            if (m_lpWork && param.m_bMultiSel) {
                const int rows = m_lpWork->Count() - param.m_nFirst + param.m_bExtraRow;
                if (rows > 0) {
                    m_SelFlags.Resize(rows);
                    m_SelFlags.Fill(0);
                }
            }
        }
        m_lpBuffer = param.m_lpBuffer;
        m_bMultiSel = param.m_bMultiSel;
        m_lpfnItemText = param.m_lpfnItemText;
        m_bNumbering = param.m_bNumbering;
        m_nMinCount = param.m_nMinCount;
        m_nMaxCount = param.m_nMaxCount;
        m_nFirst = param.m_nFirst;
        m_bExtraRow = param.m_bExtraRow;
        m_bAllowNoSel = param.m_bAllowNoSel;
        if (m_nMinCount <= 0 && !m_bExtraRow) m_bAllowNoSel = 1;
        m_nCurSel = -1;
        m_nSavedCurSel = -1;
        m_nAnchor = -1;
        m_nTopIndex = 0;
        if (HasWork() && Count() >= 1) SelectItem(0, 1);
        Refresh();
        Redraw();
    }

    void DataToCtrl()
    {
        if (m_nSourceKind == 0) {
            if (m_lpSrcList && m_lpWorkList) *m_lpWorkList = *m_lpSrcList;
            Refresh();
            return;
        }
        if (m_lpSrc && m_lpWork) *m_lpWork = *m_lpSrc;
        if (m_lpBuffer) {
            const int r = GetCurSel();
            const int e = (r == -1 || IsExtraRow(r)) ? -1 : r + m_nFirst;
            const int n = Count();
            // The element count stands in for a row here: with a first shown
            // element of 1 it lands on the trailing row, which keeps the buffer.
            if (e == -1 || e >= n) {
                if (m_bMultiSel)
                    SelectOnly(n - 1, 1);
                else
                    SelectItem(n - 1, 1);
            }
            CopyToBuffer();
        }
        Refresh();
    }

    // The source from the working copy (the owner skips it while loading).
    void CtrlToData()
    {
        if (m_nSourceKind == 1 && m_lpSrc && m_lpWork) *m_lpSrc = *m_lpWork;
        if (m_nSourceKind == 0 && m_lpSrcList && m_lpWorkList) *m_lpSrcList = *m_lpWorkList;
    }

    int Refresh()
    {
        // Each row added to a list box that draws repaints it and its scroll
        // bar: a long list is rebuilt unseen and drawn once at the end.
        const int stopHere = !m_bDrawingStopped;
        if (stopHere) {
            m_lpListBox->SetRedraw(0);
            m_bDrawingStopped = 1;
        }
        if (HasWork()) {
            const int n = Count();
            m_lpListBox->ResetContent();
            for (int i = m_nFirst; i < n; ++i) m_lpListBox->AddString(RowText(i));
            if (m_bExtraRow) m_lpListBox->AddString(m_ExtraRowText);
        } else if (m_nSourceKind == 0) {
            m_lpListBox->ResetContent();
        }
        m_lpListBox->SetTopIndex(m_nTopIndex);
        if (m_bMultiSel) {
            for (int r = 0; r < m_SelFlags.Count(); ++r) m_lpListBox->SetSel(m_SelFlags[r], r);
            m_lpListBox->SetCaretIndex(m_nCurSel);
            m_lpListBox->SetAnchorIndex(m_nAnchor);
        } else {
            m_lpListBox->SetCurSel(m_nCurSel);
        }
        if (stopHere) ResumeDrawing();
        return 1;
    }

    // The owner stopped the list box's drawing for a command: it stays
    // stopped until Redraw.
    void DrawingStopped() { m_bDrawingStopped = 1; }

    int Redraw()
    {
        const int rows = m_lpListBox->GetCount();
        if (m_bMultiSel) {
            if (!m_bAllowNoSel) {
                if (rows < m_SelFlags.Count()) {
                    m_SelFlags.Resize(rows);
                    if (m_SavedSelFlags.Count() > rows) m_SavedSelFlags.Resize(rows);
                    if (GetSelCount(m_SelFlags) == 0) {
                        if (!m_SelFlags.empty()) m_SelFlags[0] = 1;
                        m_nCurSel = 0;
                    }
                }
                if (GetSelCount(m_SelFlags) == 0) {
                    if (m_SelFlags.Count() == m_SavedSelFlags.Count()) {
                        m_SelFlags = m_SavedSelFlags;
                        m_nCurSel = m_nSavedCurSel;
                        if (GetSelCount(m_SelFlags) == 0 && !m_SelFlags.empty()) m_SelFlags[0] = 1;
                    } else {
                        if (m_SelFlags.empty()) m_SelFlags.Resize(1);
                        m_SelFlags[0] = 1;
                        m_nCurSel = 0;
                    }
                    m_nAnchor = m_nCurSel;
                }
            }
            for (int r = 0; r < m_SelFlags.Count(); ++r) m_lpListBox->SetSel(m_SelFlags[r], r);
            m_lpListBox->SetAnchorIndex(m_nAnchor);
            m_lpListBox->SetCaretIndex(m_nCurSel);
            m_lpListBox->SetTopIndex(m_nTopIndex);
            m_SavedSelFlags = m_SelFlags;
        } else {
            if (!m_bAllowNoSel) {
                if (m_nCurSel == -1) {
                    m_nCurSel = m_nSavedCurSel;
                    if (m_nCurSel == -1) m_nCurSel = 0;
                }
                if (m_nCurSel >= rows) m_nCurSel = 0;
            }
            m_lpListBox->SetCurSel(m_nCurSel);
            m_lpListBox->SetTopIndex(m_nTopIndex);
        }
        m_nSavedCurSel = m_nCurSel;
        return ResumeDrawing();
    }

    // A multi-selection list box refuses this; the model stays as it is.
    int OnKillFocus()
    {
        m_lpListBox->SetCurSel(m_nCurSel);
        return 0;
    }

    // ---- the edit buffer ----

    void CopyToBuffer()
    {
        if (m_nCurSel == -1 || !m_lpBuffer) return;
        if (HasWork() && IsDataRow(m_nCurSel)) *m_lpBuffer = m_lpWork->At(m_nFirst + m_nCurSel);
    }

    int ApplyBuffer()
    {
        if (!IsDataRow(m_nCurSel)) return 0;
        if (HasWork() && m_lpBuffer) m_lpWork->At(m_nFirst + m_nCurSel) = *m_lpBuffer;
        // Every control's change comes here, most of them leaving the row as
        // it reads: the rows stay, only the selection is drawn again.
        if (!HasWork() || m_lpListBox->GetCount() != RowCount() ||
            m_lpListBox->GetText(m_nCurSel) != RowText(m_nFirst + m_nCurSel))
            Refresh();
        Redraw();
        return 1;
    }

    void SetSelectedItem(const T& record)
    {
        if (!HasWork()) return;
        const int e = GetSelectedIndex();
        if (e == -1) return;
        m_lpWork->At(e) = record;
        CopyToBuffer();
        Refresh();
        Redraw();
    }

    // ---- selection ----

    void SelectItem(int row, int copy)
    {
        m_nCurSel = row;
        if (m_nCurSel == -1 && !m_bAllowNoSel) m_nCurSel = 0;
        const int rows = RowCount();
        if (rows <= 0 || (unsigned)m_nCurSel >= (unsigned)rows) m_nCurSel = -1;
        if (copy) CopyToBuffer();
        if (m_bMultiSel) {
            if ((unsigned)m_nCurSel < (unsigned)m_SelFlags.Count())
                m_SelFlags[m_nCurSel] = 1;
            else
                m_nCurSel = m_SelFlags.Count() - 1;
            m_lpListBox->SetSel(1, m_nCurSel);
            m_lpListBox->SetCaretIndex(m_nCurSel);
            m_nAnchor = m_nCurSel;
            m_lpListBox->SetAnchorIndex(m_nCurSel);
        } else {
            m_lpListBox->SetCurSel(m_nCurSel);
        }
    }

    void SelectOnly(int row, int copy)
    {
        if (m_bMultiSel) ClearSelection();
        SelectItem(row, copy);
    }

    // No row chosen: a multi-selection list loses its anchor, its caret and
    // every row's selection, a single-selection list its current row.
    void ClearSelection()
    {
        m_nCurSel = -1;
        if (!m_bMultiSel) {
            m_lpListBox->SetCurSel(-1);
            return;
        }
        m_lpListBox->SetCaretIndex(-1);
        m_nAnchor = -1;
        m_lpListBox->SetAnchorIndex(-1);
        for (int r = 0; r < m_SelFlags.Count(); ++r) {
            m_SelFlags[r] = 0;
            m_lpListBox->SetSel(0, r);
        }
    }

    void SelectNext(int copy)
    {
        if (m_bMultiSel) {
            m_SelFlags.Fill(0);
            const int next = m_nCurSel + 1;
            if (next >= 0 && next < m_SelFlags.Count()) m_SelFlags[next] = 1;
        }
        SelectItem(m_nCurSel + 1, copy);
    }

    // The right-button selection of a row once the owner has found the row
    // under the point; 1 when the row exists and was made current. The
    // owner then gives the list box the focus and tells the dialog.
    int SelectRow(int row)
    {
        const int rows = m_lpListBox->GetCount();
        if (m_nSourceKind != 1 || row < 0 || row >= rows) return 0;
        if (m_bMultiSel) {
            m_lpListBox->SetAnchorIndex(row);
            m_lpListBox->SetCaretIndex(row);
            m_SelFlags.Resize(rows);
            m_SavedSelFlags.Resize(rows);
            if (m_SelFlags[row]) {
                // A right click inside a multi-selection keeps it.
                m_lpListBox->SetSel(1, row);
            } else {
                m_SelFlags.Fill(0);
                m_SelFlags[row] = 1;
                for (int r = 0; r < rows; ++r) m_lpListBox->SetSel(m_SelFlags[r], r);
            }
        } else {
            m_lpListBox->SetCurSel(row);
        }
        m_nCurSel = row;
        CopyToBuffer();
        return 1;
    }

    int OnSelChange()
    {
        m_nTopIndex = m_lpListBox->GetTopIndex();
        if (m_bMultiSel) {
            const int rows = m_lpListBox->GetCount();
            m_SelFlags.Resize(rows);
            m_SavedSelFlags.Resize(rows);
            for (int r = 0; r < rows; ++r) m_SelFlags[r] = m_lpListBox->GetSel(r) > 0 ? 1 : 0;
            m_nCurSel = m_lpListBox->GetCaretIndex();
            m_nAnchor = m_lpListBox->GetAnchorIndex();
            const int caretSelected = m_nCurSel >= 0 && m_nCurSel < rows && m_SelFlags[m_nCurSel];
            if (m_lpBuffer && !caretSelected) {
                for (int r = 0; r < rows; ++r) {
                    if (!m_SelFlags[r]) continue;
                    m_nCurSel = r;
                    m_lpListBox->SetCaretIndex(r);
                    m_lpListBox->SetAnchorIndex(r);
                    break;
                }
            }
        } else {
            m_nCurSel = GetCurSel();
        }
        if (!IsDataRow(m_nCurSel)) {
            if (m_lpBuffer) {
                *m_lpBuffer = m_Blank;
                Refresh();
            }
            return 0;
        }
        if (HasWork() && m_lpBuffer) *m_lpBuffer = m_lpWork->At(m_nFirst + m_nCurSel);
        Refresh();
        return 1;
    }

    int GetCurSel()
    {
        if (m_lpListBox->GetCount() <= 0) return -1;
        if (!m_bMultiSel) return m_lpListBox->GetCurSel();
        const int caret = m_lpListBox->GetCaretIndex();
        if (caret >= 0 && caret < m_SelFlags.Count() && m_SelFlags[caret]) return caret;
        return -1;
    }

    int GetSelectedIndex()
    {
        const int r = GetCurSel();
        if (r == -1 || IsExtraRow(r)) return -1;
        return r + m_nFirst;
    }

    int IsExtraRow(int row) const { return m_bExtraRow && row + m_nFirst == Count() ? 1 : 0; }

    static int GetSelCount(const VECTOR_CLASS<int>& flags)
    {
        int count = 0;
        for (int flag : flags)
            if (flag) ++count;
        return count;
    }

    // ---- commands ----

    // The clipboard becomes one copy of an element from elsewhere (an event
    // cut or copied on the map), ready for this list's paste.
    void SetClip(const T& element)
    {
        if (m_nSourceKind != 1) return;
        m_Clip.Resize(1);
        m_Clip[0] = element;
    }

    int Copy()
    {
        m_nLastCmd = LISTCMD_COPY;
        if (m_bMultiSel) {
            if (!HasWork()) return 1;
            const int rows = DataRowsFlagged();
            int k = 0;
            for (int r = 0; r < rows; ++r)
                if (m_SelFlags[r]) ++k;
            m_Clip.Resize(k);
            int j = 0;
            for (int r = 0; r < rows; ++r)
                if (m_SelFlags[r]) m_Clip[j++] = m_lpWork->At(m_nFirst + r);
            return 1;
        }
        const int r = GetCurSel();
        if (!IsDataRow(r)) return Refuse();
        if (HasWork()) {
            m_Clip.Resize(1);
            m_Clip[0] = m_lpWork->At(m_nFirst + r);
        }
        return 1;
    }

    int Cut()
    {
        m_nLastCmd = LISTCMD_CUT;
        if (!Copy()) return 0;
        if (!Delete(-1, 0)) return 0;
        m_nLastCmd = LISTCMD_CUT;
        return 1;
    }

    int Paste(const VECTOR_CLASS<T>& source)
    {
        m_nLastCmd = LISTCMD_PASTE;
        m_nCurSel = GetCurSel();
        if (m_nCurSel == -1) return Refuse();
        if (AtMaximum()) return Refuse();
        if (HasWork()) {
            const int at = m_nFirst + m_nCurSel;
            for (int i = 0; i < source.Count(); ++i) {
                m_lpWork->Insert((unsigned)(at + i), source[i]);
                if (AtMaximum()) {
                    SystemMessageBeep(kMbOk);
                    break;
                }
            }
            // Nothing pasted onto the trailing row leaves no element there.
            if (m_lpBuffer && IsDataRow(m_nCurSel)) *m_lpBuffer = m_lpWork->At(at);
        }
        Refresh();
        Redraw();
        return 1;
    }

    int New()
    {
        m_nLastCmd = LISTCMD_NEW;
        if (AtMaximum()) return Refuse();
        if (HasWork()) {
            m_lpWork->push_back(T());
            // The row the new element has once the rows are rebuilt.
            m_nCurSel = Count() - 1 - m_nFirst;
            if (m_lpBuffer) *m_lpBuffer = m_lpWork->At(m_nFirst + m_nCurSel);
            if (m_bMultiSel) {
                m_SelFlags.push_back(0);
                m_SavedSelFlags.push_back(0);
            }
            SelectOnly(m_nCurSel, 0);
        }
        Refresh();
        Redraw();
        return 1;
    }

    int Insert()
    {
        m_nLastCmd = LISTCMD_INSERT;
        m_nCurSel = GetCurSel();
        if (m_nCurSel == -1) m_nCurSel = 0;
        if (AtMaximum()) return Refuse();
        if (HasWork()) {
            const int at = m_nFirst + m_nCurSel;
            m_lpWork->Insert((unsigned)at, T());
            if (m_lpBuffer) *m_lpBuffer = m_lpWork->At(at);
            // The current row's flag now marks the new element.
            if (m_bMultiSel) {
                m_SelFlags.push_back(0);
                m_SavedSelFlags.push_back(0);
            }
        }
        Refresh();
        Redraw();
        return 1;
    }

    int Clear()
    {
        m_nLastCmd = LISTCMD_CLEAR;
        if (!m_bMultiSel) {
            m_nCurSel = GetCurSel();
            if (HasWork() && IsDataRow(m_nCurSel)) {
                T& element = m_lpWork->At(m_nFirst + m_nCurSel);
                ListResetElement(element);
                if (m_lpBuffer) *m_lpBuffer = element;
            }
        } else if (HasWork()) {
            const int rows = DataRowsFlagged();
            for (int r = 0; r < rows; ++r)
                if (m_SelFlags[r]) ListResetElement(m_lpWork->At(m_nFirst + r));
            if (m_lpBuffer && IsDataRow(m_nCurSel)) *m_lpBuffer = m_lpWork->At(m_nFirst + m_nCurSel);
        }
        Refresh();
        Redraw();
        return 1;
    }

    // Row -1 takes the current row; with onlyCurrent a multi-selection list
    // deletes the current row alone.
    int Delete(int row, int onlyCurrent)
    {
        m_nLastCmd = LISTCMD_DELETE;
        const int f = m_nFirst;
        if (m_bMultiSel) {
            if (AtMinimum()) return Refuse();
            int deleted = 0;
            if (HasWork()) {
                for (int r = 0; r < m_SelFlags.Count();) {
                    if (AtMinimum()) break;
                    if ((onlyCurrent && r != m_nCurSel) || !IsDataRow(r) || !m_SelFlags[r]) {
                        ++r;
                        continue;
                    }
                    if (r < m_nCurSel) --m_nCurSel;
                    m_lpWork->RemoveAt((unsigned)(f + r));
                    m_SelFlags.RemoveAt((unsigned)r);
                    ++deleted;
                    if (onlyCurrent) break;
                }
            }
            if (!deleted) return Refuse();
            m_SelFlags.Fill(0);
            if (m_nCurSel >= 0 && m_nCurSel < m_SelFlags.Count()) m_SelFlags[m_nCurSel] = 1;
            if (m_lpBuffer) {
                if (IsDataRow(m_nCurSel)) {
                    *m_lpBuffer = m_lpWork->At(f + m_nCurSel);
                } else {
                    ListResetElement(*m_lpBuffer);
                    if (Count() <= f) m_nCurSel = -1;
                }
            }
        } else {
            m_nCurSel = row == -1 ? GetCurSel() : row;
            if (!IsDataRow(m_nCurSel)) {
                Refresh();
                Redraw();
                return 1;
            }
            if (AtMinimum()) return Refuse();
            if (HasWork()) {
                m_lpWork->RemoveAt((unsigned)(f + m_nCurSel));
                if (f + m_nCurSel < Count()) {
                    if (m_lpBuffer) *m_lpBuffer = m_lpWork->At(f + m_nCurSel);
                } else {
                    --m_nCurSel;
                    m_lpListBox->SetCurSel(m_nCurSel);
                    if (m_lpBuffer) {
                        if (Count() <= f) {
                            ListResetElement(*m_lpBuffer);
                            m_nCurSel = -1;
                        } else {
                            *m_lpBuffer = m_lpWork->At(f + m_nCurSel);
                        }
                    }
                }
            }
        }
        Refresh();
        Redraw();
        return 1;
    }

    // The number of data elements; the dialogs ask the user first.
    int SetCount(int count)
    {
        if (count < m_nMinCount || count > m_nMaxCount) return Refuse();
        if (HasWork()) {
            const int rowsBefore = m_lpListBox->GetCount();
            const int f = m_nFirst;
            m_lpWork->Resize(f + count);
            // No current row has no current element either.
            if (m_nCurSel >= 0 && f + m_nCurSel < Count()) {
                if (m_lpBuffer) *m_lpBuffer = m_lpWork->At(f + m_nCurSel);
            } else {
                m_nCurSel = 0;
                m_lpListBox->SetCurSel(0);
                if (m_lpBuffer) {
                    if (Count() <= f) {
                        ListResetElement(*m_lpBuffer);
                        m_nCurSel = -1;
                    } else {
                        *m_lpBuffer = m_lpWork->At(f);
                    }
                }
                if (m_bMultiSel) m_SelFlags.Resize(rowsBefore);
                SelectOnly(m_nCurSel, 0);
            }
        }
        Refresh();
        Redraw();
        return 1;
    }

    int HasItems() const
    {
        if (m_nSourceKind == 0) return m_ClipList.empty() ? 0 : 1;
        return m_Clip.empty() ? 0 : 1;
    }

    // ---- command ids ----

    // Runs the command with the given index (LISTCMD order).
    int RunCommand(int index)
    {
        switch (index) {
        case LISTCMD_CUT: return Cut();
        case LISTCMD_COPY: return Copy();
        case LISTCMD_PASTE: return Paste(m_Clip);
        case LISTCMD_NEW: return New();
        case LISTCMD_INSERT: return Insert();
        case LISTCMD_CLEAR: return Clear();
        case LISTCMD_DELETE: return Delete(-1, 0);
        default: return 0;
        }
    }

    // 1 when the id is one of the list's and its command succeeded.
    int RunAccelId(unsigned id) { return RunIdFrom(m_AccelId, id); }
    int RunMenuId(unsigned id) { return RunIdFrom(m_MenuId, id); }

    int SetAccelIds(int mode, int idSet)
    {
        if (ListAccelIds(mode, idSet, m_AccelId)) return 1;
        ECMSP("アクセラレータのIDが用意されていません！");
        return 0;
    }

    int SetMenuIds(int mode, int idSet)
    {
        if (ListMenuIds(mode, idSet, m_MenuId)) return 1;
        ECMSP("ポップアップメニューのIDが用意されていません！");
        return 0;
    }

    // ---- counts ----

    int Count() const
    {
        if (m_nSourceKind == 1 && m_lpWork) return m_lpWork->Count();
        if (m_nSourceKind == 0 && m_lpWorkList) return m_lpWorkList->Count();
        return 0;
    }
    int RowCount() const { return Count() - m_nFirst + m_bExtraRow; }
    // A row that shows an element: not -1, not the trailing row, not past it.
    int IsDataRow(int row) const { return row >= 0 && m_nFirst + row < Count(); }

protected:
    int m_bDrawingStopped = 0;

    // The row of the element with the index, numbered when the list is.
    std::string RowText(int index)
    {
        std::string text;
        if (m_lpfnItemText) m_lpfnItemText(text, index, &m_lpWork->At(index));
        if (!m_bNumbering) return text;
        std::string number, row;
        IntToString(number, index - m_nFirst + 1, GetDigitCountU((unsigned)(Count() - m_nFirst)));
        FormatString(row, "%s %s", number.c_str(), text.c_str());
        return row;
    }

    int ResumeDrawing()
    {
        m_bDrawingStopped = 0;
        return m_lpListBox->SetRedraw(1);
    }

    int HasWork() const { return m_nSourceKind == 1 && m_lpWork != nullptr; }
    int AtMaximum() const { return Count() >= m_nFirst + m_nMaxCount; }
    int AtMinimum() const { return Count() <= m_nFirst + m_nMinCount; }

    // Flags of data rows only: the flag vector may run past them.
    int DataRowsFlagged() const
    {
        const int dataRows = Count() - m_nFirst;
        return dataRows < m_SelFlags.Count() ? (dataRows > 0 ? dataRows : 0) : m_SelFlags.Count();
    }

    int Refuse()
    {
        SystemMessageBeep(kMbOk);
        return 0;
    }

    int RunIdFrom(const unsigned short ids[LIST_COMMAND_COUNT], unsigned id)
    {
        if (id == 0) return 0;
        for (int k = 0; k < LIST_COMMAND_COUNT; ++k)
            if (ids[k] == id) return RunCommand(k);
        return 0;
    }
};
