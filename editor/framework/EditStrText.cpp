/*
 * Measures and trims the text of the text edits and enforces their line limits. CharStarts walks
 * the text one character at a time, counting a double-byte pair as one, and both cutters trim only
 * at those starts, so a pair is never split. ApplyEditStrLimits takes the edit's new text and
 * selection along with the last accepted text. It may refuse a Backspace and wraps each overlong
 * line at its limit. It falls back to the last text when too many lines remain, then moves the
 * selection off line feeds.
 */
#include "editor/framework/EditStrText.h"
#include "common/Utility.h"

#include <vector>

#include "editor/framework/EditValText.h"

int GetLineCount(const std::string& text)
{
    // An empty text has no lines, but a text without any line feed has one.
    if (text.empty()) return 0;
    int count = 1;
    for (char c : text)
        if (c == '\n') ++count;
    return count;
}

namespace {

// Offsets at which the characters of the text begin (a pair is one).
std::vector<size_t> CharStarts(const std::string& text)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); i += IsDbcsPair(text.c_str() + i) ? 2 : 1) starts.push_back(i);
    return starts;
}

}  // namespace

int EditStrMeasure(const std::string& text, int countChars)
{
    return countChars ? CountMessageChars(text.c_str()) : (int)text.size();
}

void CutToBytes(std::string& text, int maxBytes)
{
    // A negative limit acts as 0 and empties any text that is not already empty.
    if (maxBytes < 0) maxBytes = 0;
    if ((int)text.size() <= maxBytes) return;
    size_t keep = 0;
    for (size_t start : CharStarts(text)) {
        size_t next = start + (IsDbcsPair(text.c_str() + start) ? 2 : 1);
        // Stops at the first character that would end past maxBytes. For example, with "ab"
        // followed by a pair and maxBytes 3, next goes 1, 2, then 4 > 3, so keep stays 2 and the
        // pair is dropped whole.
        if (next > (size_t)maxBytes) break;
        keep = next;
    }
    text.resize(keep);
}

void CutToMeasure(std::string& text, int limit, int countChars)
{
    std::vector<size_t> starts = CharStarts(text);
    // Drops one character from the end on each turn and remeasures the whole text, so
    // display-character measures stay exact; stops once the text is empty.
    while (!starts.empty() && EditStrMeasure(text, countChars) > limit) {
        text.resize(starts.back());
        starts.pop_back();
    }
}

void ApplyEditStrLimits(const EDITSTR_LIMITS& limits, const std::string& last, int setting, int backspaceHeld,
                        std::string& s, int& start, int& end)
{
    // With neither a line limit nor a line-length limit set, the text passes unchanged.
    if (limits.nLines <= 0 && limits.nLineChars <= 0) return;
    const int readStart = start;
    const int readEnd = end;

    // Backspace that removed the break before a line: refused when the line
    // above is already full.
    if (backspaceHeld && start == end && s.size() + 2 == last.size() && GetLineCount(s) < GetLineCount(last)) {
        std::string before = last.substr(0, start < 0 ? 0 : (size_t)start);
        size_t lf = before.rfind('\n');
        if (lf != std::string::npos) before = before.substr(lf);
        if (EditStrMeasure(before, limits.bCountChars) >= limits.nLineChars) {
            s = last;
            return;
        }
    }

    size_t lineStart = 0;
    // Each pass handles one line up to the next CR. An overlong line is cut at the limit and CR LF
    // is inserted there, and the next line's own break is removed so the rest joins it. For
    // example, with 3 bytes, "abcde\r\nfg" becomes "abc\r\ndefg".
    for (int pass = 0; pass < limits.nLines; ++pass) {
        size_t cr = s.find('\r', lineStart);
        size_t lineEnd = cr == std::string::npos ? s.size() : cr;
        std::string line = s.substr(lineStart, lineEnd - lineStart);
        if (EditStrMeasure(line, limits.bCountChars) > limits.nLineChars) {
            CutToMeasure(line, limits.nLineChars, limits.bCountChars);
            size_t c = lineStart + line.size();
            s.insert(c, "\r\n");
            if (start >= (int)c) start += 2;
            if (end >= (int)c) end += 2;
            size_t nextCr = s.find('\r', c + 2);
            if (nextCr != std::string::npos) s.erase(nextCr, 2);
        }
        size_t next = s.find('\r', lineStart);
        if (next == std::string::npos) break;
        // Skipping two bytes assumes that each CR is followed by LF.
        lineStart = next + 2;
    }

    if (GetLineCount(s) > limits.nLines) {
        // While setting, the text being set is kept but cut to one line's limit as a whole. While
        // typing, the keystroke is undone by restoring the last text and the selection as it was
        // read.
        if (setting) {
            s = last;
            CutToMeasure(s, limits.nLineChars, limits.bCountChars);
            return;
        }
        s = last;
        start = readStart;
        end = readEnd;
    }

    // The caret never sits between CR and LF.
    if (start >= 0 && start < (int)s.size() && s[(size_t)start] == '\n') ++start;
    if (end >= 0 && end < (int)s.size() && s[(size_t)end] == '\n') ++end;
    // Keeps the selection within the text, which may be shorter after a restore or after stepping
    // past a final LF.
    if (start > (int)s.size()) start = (int)s.size();
    if (end > (int)s.size()) end = (int)s.size();
}
