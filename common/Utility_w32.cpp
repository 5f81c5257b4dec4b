/*
 * Win32 cursor changes and dialog item text passed through STRING_CLASS.
 */
#include "common/Utility.h"

#include <windows.h>

#include <vector>

#include "common/Serial.h"

HCURSOR SetWaitCursor() { return SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT)); }

HCURSOR SetArrowCursor() { return SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)); }

int SetDlgItemStr(HWND dialog, int id, const STRING_CLASS& text) { return SetDlgItemTextA(dialog, id, text.c_str()); }

void GetDlgItemStr(HWND dialog, int id, STRING_CLASS* text, int maxLength)
{
    // Clamped to 1 through 4196; the zero-filled buffer yields an empty string when reading fails.
    if (maxLength > 4196) maxLength = 4196;
    if (maxLength < 1) maxLength = 1;
    std::vector<char> buffer((size_t)maxLength, '\0');
    GetDlgItemTextA(dialog, id, buffer.data(), maxLength);
    *text = buffer.data();
}
