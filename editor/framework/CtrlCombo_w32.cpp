/*
 * Binds a combo box to an int field. The PARAM setters record the item source, offset and map, and
 * Attach copies them in and fills the list. IndexToValue and ValueToIndex convert between the list
 * index and the stored value, either by offset or through the map. Refill reloads the items and
 * keeps the chosen value selected; ClampSelection pulls a selection that lies outside the range
 * back into it.
 */
#include "editor/framework/CtrlCombo.h"

void CTRL_COMBO_PARAM::SetLabels(unsigned short id, int* field, const char* const* labels, int offset)
{
    m_nID = id;
    m_pField = field;
    m_pLabels = labels;
    m_pItems = nullptr;
    m_nOffset = offset;
    m_pValueMap = nullptr;
}

void CTRL_COMBO_PARAM::SetItems(unsigned short id, int* field, COMBO_ITEMS* items, int offset)
{
    m_nID = id;
    m_pField = field;
    m_pLabels = nullptr;
    m_pItems = items;
    m_nOffset = offset;
    m_pValueMap = nullptr;
}

void CTRL_COMBO_PARAM::SetItemsMap(unsigned short id, int* field, COMBO_ITEMS* items, int offset,
                                   VECTOR_CLASS<int>* map)
{
    SetItems(id, field, items, offset);
    m_pValueMap = map;
}

template <class T> void CTRL_COMBO_CLASS<T>::Attach(DLG_CLASS* dlg, const CTRL_COMBO_PARAM& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    m_pField = param.m_pField;
    m_pLabels = param.m_pLabels;
    m_pItems = param.m_pItems;
    // The list is filled before the offset and map below are copied in, so this refill runs with
    // the object's earlier offset and map.
    if (m_pLabels)
        SetLabels(m_pLabels, nullptr);
    else if (m_pItems)
        SetItems(m_pItems, nullptr);
    m_nOffset = param.m_nOffset;
    m_pValueMap = param.m_pValueMap;
}

template <class T> int CTRL_COMBO_CLASS<T>::IndexToValue(int index)
{
    // With a map, index -1 (no selection) is not looked up and falls through to -1 + offset. Any
    // other index outside the map gives -1.
    if (m_pValueMap && index != -1) return index >= 0 && index < m_pValueMap->Count() ? (*m_pValueMap)[(size_t)index] : -1;
    return index + m_nOffset;
}

template <class T> int CTRL_COMBO_CLASS<T>::ValueToIndex(int value)
{
    // Without a map the index is value minus offset: value 5 with offset 1 selects index 4.
    if (!m_pValueMap) return value - m_nOffset;
    if (!m_pField) return -1;
    for (int i = 0; i < m_pValueMap->Count(); ++i)
        if ((*m_pValueMap)[(size_t)i] == *m_pField) return i;
    return -1;
}

template <class T> void CTRL_COMBO_CLASS<T>::DataToCtrl()
{
    if (!m_pField) return;
    // A value no item stands for shows no selection; an index past the items
    // is not relied on to clear it (Wine's list keeps the old one).
    int index = ValueToIndex(*m_pField);
    if (index >= (int)SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0)) index = -1;
    SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)index, 0);
}

template <class T> void CTRL_COMBO_CLASS<T>::CtrlToData()
{
    if (ParentLoading() || !m_pField) return;
    *m_pField = IndexToValue((int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0));
}

template <class T> void CTRL_COMBO_CLASS<T>::SetLabels(const char* const* labels, VECTOR_CLASS<int>* map)
{
    m_pLabels = labels;
    m_pItems = nullptr;
    Refill(map);
}

template <class T> void CTRL_COMBO_CLASS<T>::SetItems(COMBO_ITEMS* items, VECTOR_CLASS<int>* map)
{
    m_pItems = items;
    m_pLabels = nullptr;
    Refill(map);
}

template <class T> int CTRL_COMBO_CLASS<T>::ItemCount() const
{
    int count = 0;
    // A label table ends at a null pointer or at an empty string.
    if (m_pLabels)
        while (m_pLabels[count] && m_pLabels[count][0]) ++count;
    else if (m_pItems)
        count = m_pItems->Count();
    return count;
}

template <class T> void CTRL_COMBO_CLASS<T>::Refill(VECTOR_CLASS<int>* map)
{
    // The chosen value is read before CB_RESETCONTENT, because the reset drops the selection.
    const int previous = IndexToValue((int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0));
    SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
    if (m_pLabels) {
        for (int i = 0; m_pLabels[i] && m_pLabels[i][0]; ++i) SendMessageA(m_hWnd, CB_ADDSTRING, 0, (LPARAM)m_pLabels[i]);
    } else if (m_pItems) {
        for (const STRING_CLASS& item : *m_pItems) SendMessageA(m_hWnd, CB_ADDSTRING, 0, (LPARAM)item.c_str());
    }
    // A new map selects the first item, if there is one. The same map or a null one restores the
    // earlier value and clamps it.
    if (map && map != m_pValueMap) {
        m_pValueMap = map;
        if (map->Count() >= 1) SendMessageA(m_hWnd, CB_SETCURSEL, 0, 0);
        return;
    }
    SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)ValueToIndex(previous), 0);
    ClampSelection();
}

template <class T> void CTRL_COMBO_CLASS<T>::ClampSelection()
{
    // Mapped lists are not clamped.
    if (m_pValueMap) return;
    const int value = IndexToValue((int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0));
    const int count = ItemCount();
    const int last = m_nOffset + count - 1;
    // With offset 1 and 4 items the values run from 1 to 4. No selection gives 0, so the first
    // item is selected; 7 selects index 3. With no items count - 1 is -1, which clears the
    // selection.
    if (value < m_nOffset)
        SendMessageA(m_hWnd, CB_SETCURSEL, 0, 0);
    else if (value > last)
        SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)(count - 1), 0);
}

template class CTRL_COMBO_CLASS<int>;
