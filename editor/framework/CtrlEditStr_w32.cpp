/*
 * Binds a text edit to a string field and holds its text within limits. Attach resolves the zero
 * limits to their defaults and shows the field through SetText. Each change runs OnChange, which
 * reads the text and selection and passes them, with m_strLast, to ApplyEditStrLimits. It then
 * writes back the result. m_bSetting marks text put in by the program, and m_bBusy stops OnChange
 * from running again inside itself.
 */
#include "editor/framework/CtrlEditStr.h"

#include <vector>

#include "editor/framework/Dialog.h"
#include "editor/framework/EditStrText.h"

namespace {

const int kDefaultByteLimit = 4096;
const int kDefaultLineChars = 1024;
const int kDefaultLines = 32;
const int kReadBuffer = 4196;  // a read keeps at most 4195 bytes

}  // namespace

void CTRL_EDITSTR_PARAM::Set(unsigned short id, std::string* field, int length, int countChars)
{
    m_nID = id;
    m_pField = field;
    // The byte limit leaves one byte for the terminator. A length of 20 gives 21, and ReadLimit
    // then keeps 20 bytes, or 40 when counting characters, with 20 characters per line.
    m_nByteLimit = length + 1;
    m_nLineChars = countChars ? length : 0;
    m_nLines = 1;
    m_bCountChars = countChars;
}

void CTRL_EDITSTR_PARAM::SetMultiLine(unsigned short id, std::string* field, int countChars, int lineChars, int lines)
{
    m_nID = id;
    m_pField = field;
    // A zero byte limit becomes 4096 at Attach.
    m_nByteLimit = 0;
    m_nLineChars = lineChars;
    m_nLines = lines;
    m_bCountChars = countChars;
}

void ReadDlgItemText(HWND dialog, int id, std::string* text, int limit)
{
    // Read whole, then cut: the system's own cut could halve a character.
    std::vector<char> buffer(2 * kReadBuffer + 2, 0);
    // One less than the buffer, so the final zero always stays.
    GetDlgItemTextA(dialog, id, buffer.data(), (int)buffer.size() - 1);
    std::string read = buffer.data();
    int keep = limit - 1;
    // Capped, so no read keeps more than 4195 bytes, whatever the limit.
    if (keep > kReadBuffer - 1) keep = kReadBuffer - 1;
    CutToBytes(read, keep);
    *text = read;
}

void CTRL_EDITSTR_CLASS::Attach(DLG_CLASS* dlg, const CTRL_EDITSTR_PARAM& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    m_pField = param.m_pField;
    m_nByteLimit = param.m_nByteLimit ? param.m_nByteLimit : kDefaultByteLimit;
    m_nLineChars = param.m_nLineChars ? param.m_nLineChars : kDefaultLineChars;
    m_nLines = param.m_nLines ? param.m_nLines : kDefaultLines;
    m_bCountChars = param.m_bCountChars;
    // A null field shows an empty text.
    SetText(m_pField ? *m_pField : std::string());
}

// A text the program puts in is the accepted text from the start, so the
// change handler that the edit's own EN_UPDATE runs cuts it to the limits
// instead of putting the previous text back.
void CTRL_EDITSTR_CLASS::PutText(const std::string& text)
{
    m_strLast = text;
    m_bSetting = 1;
    SetDlgItemTextA(m_hParentWnd, m_nCtrlID, text.c_str());
    m_bSetting = 0;
}

void CTRL_EDITSTR_CLASS::SetText(const std::string& text)
{
    PutText(text);
    // m_bSetting stays set through OnChange, so ApplyEditStrLimits treats this text as the
    // program's.
    m_bSetting = 1;
    OnChange();
    m_bSetting = 0;
}

void CTRL_EDITSTR_CLASS::GetText(std::string* text) { ReadDlgItemText(m_hParentWnd, m_nCtrlID, text, ReadLimit()); }

void CTRL_EDITSTR_CLASS::DataToCtrl()
{
    if (m_pField) PutText(*m_pField);
}

void CTRL_EDITSTR_CLASS::CtrlToData()
{
    if (ParentLoading() || !m_pField) return;
    GetText(m_pField);
}

void CTRL_EDITSTR_CLASS::OnChange()
{
    // SetDlgItemTextA below changes the text again, and that change runs OnChange again; the flag
    // makes the inner call return at once.
    if (m_bBusy) return;
    m_bBusy = 1;
    std::string text;
    GetText(&text);
    DWORD start = 0, end = 0;
    SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    m_nSelStart = (int)start;
    m_nSelEnd = (int)end;
    int selStart = m_nSelStart;
    int selEnd = m_nSelEnd;
    // The high bit is set while the key is held down at the time of the call.
    const int backspace = (GetAsyncKeyState(VK_BACK) & 0x8000) != 0;
    const EDITSTR_LIMITS limits = {m_nLineChars, m_nLines, m_bCountChars};
    ApplyEditStrLimits(limits, m_strLast, m_bSetting, backspace, text, selStart, selEnd);
    SetDlgItemTextA(m_hParentWnd, m_nCtrlID, text.c_str());
    // Text put in by the program keeps the edit's own caret; a user's edit gets the adjusted
    // selection back.
    if (!m_bSetting) SendMessageA(m_hWnd, EM_SETSEL, (WPARAM)selStart, (LPARAM)selEnd);
    // Becomes the accepted text that ApplyEditStrLimits compares the next change against.
    m_strLast = text;
    m_bBusy = 0;
}
