// The senses of the class page's current class for one skill group, one
// per category of the group, each asked for with the number prompt. It
// edits a copy; OK writes it into the class page's edit buffer.
#pragma once

#include "editor/framework/CtrlList.h"

class DLG_SENSE : public DLG_BASE<DLG_SENSE> {
public:
    int m_nGroup = 0;
    VECTOR_CLASS<int> m_Work;
    CTRL_LIST_ITEM<int> m_List;

    DLG_SENSE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl, int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

private:
    void EditSense();
    static void SenseItemText(std::string& text, int index, int* sense);
};
