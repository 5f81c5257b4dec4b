/*
 * Defines the shared prompt template for both field types and the calls that open it. The field's
 * PROMPT_KIND picks the dialog resource and binds the single edit item to the field with the two
 * limits. OnInitDialog then sets the caption, attaches the item, copies the field into the edit
 * and selects its text. InputNumber and InputString leave creating and running the dialog to
 * DLG_CLASS::OpenModal, starting from an empty prompt pointer. InputGValName is InputString with a
 * fixed length and caption.
 */
#include "editor/framework/DlgInput.h"

template <class FIELD>
DLG_PROMPT<FIELD>::DLG_PROMPT(DLG_CLASS* parent, cWindowList* windowList, FIELD* field, int limit1, int limit2,
                              const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE<DLG_PROMPT<FIELD>>(KIND::RESOURCE_ID, parent, (int)WNDKIND_DIALOG, windowList, ownerCtrl,
                                  centerOnOwner),
      m_pField(nullptr)
{
    Init(field, limit1, limit2, caption);
}

template <class FIELD> void DLG_PROMPT<FIELD>::Init(FIELD* field, int limit1, int limit2, const char* caption)
{
    m_pField = field;
    // A null caption becomes an empty title.
    m_strCaption = caption ? caption : "";
    m_Items.Resize(1);
    KIND::Bind(m_Items[0], field, limit1, limit2);
}

template <class FIELD> void DLG_PROMPT<FIELD>::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ::SetWindowTextA(this->m_hWnd, m_strCaption.c_str());
    this->AttachItems(m_Items);
    this->DataToCtrls();
    SendDlgItemMessageA(this->m_hWnd, IDC_INPUT_EDIT, EM_SETSEL, 0, 99);
    this->m_bInitialized = 1;
}

// The template's members are defined only in this file, so both prompt types are instantiated here
// for the typedefs in the header.
template class DLG_PROMPT<int>;
template class DLG_PROMPT<std::string>;

int InputNumber(DLG_CLASS* parent, cWindowList* windowList, int* field, int minimum, int maximum,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
{
    DLG_INPUT* prompt = nullptr;
    return DLG_CLASS::OpenModal(&prompt, parent, windowList, field, minimum, maximum, caption, ownerCtrl,
                                 centerOnOwner);
}

int InputString(DLG_CLASS* parent, cWindowList* windowList, std::string* field, int length, int countChars,
                const char* caption, CTRL_CLASS* ownerCtrl, int centerOnOwner)
{
    DLG_INPUT_STR* prompt = nullptr;
    return DLG_CLASS::OpenModal(&prompt, parent, windowList, field, length, countChars, caption, ownerCtrl,
                                 centerOnOwner);
}

int InputGValName(DLG_CLASS* parent, cWindowList* windowList, std::string* name, CTRL_CLASS* ownerCtrl)
{
    const int kNameChars = 12;
    // countChars 1 makes the 12 a count of display characters rather than bytes; the final 0 is
    // centerOnOwner.
    return InputString(parent, windowList, name, kNameChars, 1, "変数名の入力", ownerCtrl, 0);
}
