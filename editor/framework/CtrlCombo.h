// A combo box bound to an int field: item i stands for i + offset, or for
// the i-th entry of a value map. The names come from a static label table
// (ended by an empty string) or from a vector of strings; refilling keeps the
// chosen value selected.
#pragma once

#include <string>

#include "editor/framework/Control.h"
#include "common/Serial.h"

// Item texts from the project data: record names, system texts.
typedef VECTOR_CLASS<STRING_CLASS> COMBO_ITEMS;

struct CTRL_COMBO_PARAM {
    unsigned short m_nID = 0;
    int* m_pField = nullptr;
    const char* const* m_pLabels = nullptr;
    COMBO_ITEMS* m_pItems = nullptr;
    int m_nOffset = 0;
    VECTOR_CLASS<int>* m_pValueMap = nullptr;

    void SetLabels(unsigned short id, int* field, const char* const* labels, int offset);
    void SetItems(unsigned short id, int* field, COMBO_ITEMS* items, int offset);
    void SetItemsMap(unsigned short id, int* field, COMBO_ITEMS* items, int offset, VECTOR_CLASS<int>* map);
};

template <class T> class CTRL_COMBO_CLASS : public CTRL_CLASS {
public:
    int* m_pField = nullptr;
    const char* const* m_pLabels = nullptr;
    COMBO_ITEMS* m_pItems = nullptr;
    int m_nOffset = 0;
    VECTOR_CLASS<int>* m_pValueMap = nullptr;

    CTRL_COMBO_CLASS() { m_nCtrlType = CTRLTYPE_COMBO; }
    void DataToCtrl() override;
    void CtrlToData() override;

    void Attach(DLG_CLASS* dlg, const CTRL_COMBO_PARAM& param);
    void SetLabels(const char* const* labels, VECTOR_CLASS<int>* map);
    void SetItems(COMBO_ITEMS* items, VECTOR_CLASS<int>* map);
    int ValueToIndex(int value);
    int IndexToValue(int index);
    void ClampSelection();

private:
    int ItemCount() const;
    void Refill(VECTOR_CLASS<int>* map);
};

template <class T> struct CTRL_COMBO_ITEM {
    CTRL_COMBO_CLASS<T> m_Ctrl;
    CTRL_COMBO_PARAM m_Param;
};
