// The number prompt: a modal dialog asking for a whole number within limits.
#pragma once

#include <string>

#include "editor/framework/Dialog.h"

class DLG_INPUT : public DLG_CLASS {
public:
    int* m_pField;
    std::string m_strCaption;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;

    static DLG_INPUT* s_lpInstance;  // the one live prompt
    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    DLG_INPUT(DLG_CLASS* parent, cWindowList* windowList, int* field, int minimum, int maximum, const char* caption,
              CTRL_CLASS* ownerCtrl, int centerOnOwner);
    ~DLG_INPUT() override;
    void Init(int* field, int minimum, int maximum, const char* caption);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// 1 when confirmed with OK (the field then holds the value, clamped into
// [minimum, maximum]); 0 when cancelled or closed (the field is unchanged).
int InputNumber(DLG_CLASS* parent, cWindowList* windowList, int* field, int minimum, int maximum,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner);

// The prompts' shared command handling: OK stores and ends with 1, Cancel
// ends with 0; WM_CLOSE ends with 0.
void PromptCommand(DLG_CLASS* dlg, WPARAM wParam, LPARAM lParam);
int PromptWndProc(DLG_CLASS* dlg, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Deletes the object a holder points to and nulls the holder.
template <class T> void DeletePrompt(T*& holder)
{
    delete holder;
    holder = nullptr;
}
