// The text prompt: a modal dialog asking for a text of limited length.
#pragma once

#include <string>

#include "editor/framework/DlgInput.h"

class DLG_INPUT_STR : public DLG_CLASS {
public:
    std::string* m_pField;
    std::string m_strCaption;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;

    static DLG_INPUT_STR* s_lpInstance;
    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    DLG_INPUT_STR(DLG_CLASS* parent, cWindowList* windowList, std::string* field, int length, int countChars,
                  const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner);
    ~DLG_INPUT_STR() override;
    void Init(std::string* field, int length, int countChars, const char* caption);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// 1 when confirmed with OK (the field holds the text: at most length bytes,
// or length display characters with countChars); 0 otherwise.
int InputString(DLG_CLASS* parent, cWindowList* windowList, std::string* field, int length, int countChars,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner);
