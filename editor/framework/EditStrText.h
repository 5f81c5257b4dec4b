// The limits of the text edits applied to a text and its selection: the
// per-line length (overflow wraps into the next line), the line count (a
// keystroke that makes too many lines is undone) and the refused Backspace
// that would join a line to a full one. Pure; the control feeds it what the
// edit holds and shows what it returns. Lines end in CR LF.
#pragma once

#include <string>

// 0 for an empty text, else 1 + the number of line feeds.
int GetLineCount(const std::string& text);

// The length of a text in bytes, or in display characters when countChars
// is set (a double-byte character and a "#P" picture code count one, line
// feeds none).
int EditStrMeasure(const std::string& text, int countChars);

// Cuts whole characters from the end until the text has at most maxBytes
// bytes: a double-byte character is never split.
void CutToBytes(std::string& text, int maxBytes);
// Cuts whole characters from the end until the measure is at most limit.
void CutToMeasure(std::string& text, int limit, int countChars);

struct EDITSTR_LIMITS {
    int nLineChars;   // largest measure of one line
    int nLines;       // largest number of lines
    int bCountChars;  // measure in display characters
};

// One pass of the edit's change handler. text and the selection are what
// the edit holds now; last is the text accepted before (or being set, with
// setting); backspaceHeld tells whether the change was a Backspace.
// On return text and the selection are what the edit is to show.
void ApplyEditStrLimits(const EDITSTR_LIMITS& limits, const std::string& last, int setting, int backspaceHeld,
                        std::string& text, int& selStart, int& selEnd);
