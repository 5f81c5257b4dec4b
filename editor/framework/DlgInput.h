// The two prompts any dialog opens with one call: InputNumber asks for a
// whole number within limits (DLG_INPUT), InputString for a text of limited
// length (DLG_INPUT_STR). Both are one modal dialog over the control that
// edits the field: a caption, one bound edit, OK and Cancel. Every other
// window of the editor waits while a prompt is open.
#pragma once

#include <string>

#include "editor/framework/Dialog.h"

// What the prompt for a field type binds: the item, its dialog resource and
// how the two numbers of the call fill the item's parameters.
template <class FIELD> struct PROMPT_KIND;

template <> struct PROMPT_KIND<int> {
    typedef CTRL_EDITVAL_ITEM<int> ITEM;
    static constexpr int RESOURCE_ID = IDD_INPUT;
    static void Bind(ITEM& item, int* field, int minimum, int maximum)
    {
        item.m_Param.Set(IDC_INPUT_EDIT, field, minimum, maximum, IDC_INPUT_SPIN, 1);
    }
};

template <> struct PROMPT_KIND<std::string> {
    typedef CTRL_EDITSTR_ITEM ITEM;
    static constexpr int RESOURCE_ID = IDD_INPUT_STR;
    static void Bind(ITEM& item, std::string* field, int length, int countChars)
    {
        item.m_Param.Set(IDC_INPUT_EDIT, field, length, countChars);
    }
};

template <class FIELD> class DLG_PROMPT : public DLG_BASE<DLG_PROMPT<FIELD>> {
public:
    typedef PROMPT_KIND<FIELD> KIND;
    FIELD* m_pField;
    std::string m_strCaption;
    VECTOR_CLASS<typename KIND::ITEM> m_Items;  // the one edit

    // For the number: minimum and maximum; for the text: the length and
    // whether it counts display characters rather than bytes.
    DLG_PROMPT(DLG_CLASS* parent, cWindowList* windowList, FIELD* field, int limit1, int limit2, const char* caption,
               CTRL_CLASS* ownerCtrl, int centerOnOwner);
    void Init(FIELD* field, int limit1, int limit2, const char* caption);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

typedef DLG_PROMPT<int> DLG_INPUT;
typedef DLG_PROMPT<std::string> DLG_INPUT_STR;

// 1 when confirmed with OK (the field then holds the value, clamped into
// [minimum, maximum]); 0 when cancelled or closed (the field is unchanged).
int InputNumber(DLG_CLASS* parent, cWindowList* windowList, int* field, int minimum, int maximum,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner);
// 1 when confirmed with OK (the field holds the text: at most length bytes,
// or length display characters with countChars); 0 otherwise.
int InputString(DLG_CLASS* parent, cWindowList* windowList, std::string* field, int length, int countChars,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner);
// The new name of a common variable, asked the same way wherever one is
// renamed: up to 12 display characters, full-width ones counting one each.
int InputGValName(DLG_CLASS* parent, cWindowList* windowList, std::string* name, CTRL_CLASS* ownerCtrl);
