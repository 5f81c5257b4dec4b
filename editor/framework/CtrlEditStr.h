// A text edit bound to a string field, holding the text to a byte limit, a
// length per line and a number of lines (lengths in bytes or in display
// characters).
#pragma once

#include <string>

#include "editor/framework/Control.h"

struct CTRL_EDITSTR_PARAM {
    unsigned short m_nID = 0;
    std::string* m_pField = nullptr;
    int m_nByteLimit = 0;   // 0 = 4096
    int m_nLineChars = 0;   // 0 = 1024
    int m_nLines = 0;       // 0 = 32
    int m_bCountChars = 0;

    // One line of at most length bytes, or length display characters.
    void Set(unsigned short id, std::string* field, int length, int countChars);
    void SetMultiLine(unsigned short id, std::string* field, int countChars, int lineChars, int lines);
};

class CTRL_EDITSTR_CLASS : public CTRL_EDIT_CLASS {
public:
    std::string* m_pField = nullptr;
    int m_nByteLimit = 0;
    int m_bCountChars = 0;
    int m_nLineChars = 0;
    int m_nLines = 0;
    int m_bSetting = 0;      // the program is putting a text in
    std::string m_strLast;   // the last text accepted and shown
    int m_nSelStart = 0;
    int m_nSelEnd = 0;

    CTRL_EDITSTR_CLASS() { m_nCtrlType = CTRLTYPE_EDITSTR; }
    void DataToCtrl() override;
    void CtrlToData() override;
    void OnChange() override;

    void Attach(DLG_CLASS* dlg, const CTRL_EDITSTR_PARAM& param);
    void SetText(const std::string& text);
    void GetText(std::string* text);
    // What GetDlgItemStr is given: the text read keeps one byte less.
    int ReadLimit() const { return m_bCountChars ? 2 * m_nByteLimit - 1 : m_nByteLimit; }

private:
    void PutText(const std::string& text);
};

struct CTRL_EDITSTR_ITEM {
    CTRL_EDITSTR_CLASS m_Ctrl;
    CTRL_EDITSTR_PARAM m_Param;
};

// The text of a dialog item, at most limit - 1 bytes, cut before a
// double-byte character that would not fit whole.
void ReadDlgItemText(HWND dialog, int id, std::string* text, int limit);
