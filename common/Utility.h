// Frame timing, a percentage test, colour conversion, a point mover, the
// Shift-JIS tests behind message texts, the quit confirmation, a few cursor
// and dialog-item helpers, and the freeing of objects held through a pointer.
#pragma once

#include <string>

#include "common/Win32Types.h"

class STRING_CLASS;
struct HICON__;
typedef struct HICON__* HCURSOR;

// With counting on, counts this call; once a second publishes the count.
// Returns the last published count.
int CountFps(int counting);
// True when the next frame at fps frames a second is due (fps 0: always);
// the frame after is then scheduled from now.
bool CheckFrameTime(unsigned fps);

// The same on a given clock reading and state, for the process-wide
// counter and pacer above.
struct FPS_COUNTER {
    bool bStarted = false;
    unsigned nWindowStart = 0;
    unsigned nLastCall = 0;
    int nRunning = 0;
    int nPublished = 0;
    int Count(int counting, unsigned now);
};
struct FRAME_PACER {
    bool bStarted = false;
    unsigned nNextFrame = 0;
    unsigned nLastCall = 0;
    bool Check(unsigned fps, unsigned now);
};

// True with the rate's probability, the rate in percent to decimals places.
bool CheckProbability(double rate, int decimals);
// The same test against one value of rand().
bool ProbabilityHolds(double rate, int decimals, int randValue);

void RgbToHsv(unsigned char r, unsigned char g, unsigned char b, short* h, short* s, short* v);
void HsvToRgb(short h, short s, unsigned char v, unsigned char* r, unsigned char* g, unsigned char* b);

// Walks the point up to ten sub-steps along the line to the target; true
// when its truncated position is the target.
bool MovePointToward(double* x, double* y, int tx, int ty, double speed);

// A Shift-JIS lead byte followed by a trail byte.
int IsDbcsPair(const char* text);
// Collects the digits of a picture code (#P followed by digits) at text.
int ParsePictureCode(const char* text, std::string* digits);
// Visible characters of a message text: a double-byte character or a
// picture code is one, a newline none.
int CountMessageChars(const char* text);

// What an object finishes while it is still whole, just before it is
// deleted: nothing for most. A kind that has such work overloads this for
// its base class beside it (the editor's dialogs close their window, so
// that their own close handlers run).
inline void CloseBeforeDelete(const void*) {}

// Frees the object a holder points to (through its virtual destructor) and
// nulls the holder, after CloseBeforeDelete; nothing when it holds none.
template <class T> void DeleteAndNull(T** holder)
{
    if (!holder || !*holder) return;
    CloseBeforeDelete(*holder);
    delete *holder;
    *holder = nullptr;
}

// Asks whether to quit; true for Yes.
bool ConfirmQuit(HWND owner, int english);

HCURSOR SetWaitCursor();
HCURSOR SetArrowCursor();
int SetDlgItemStr(HWND dialog, int id, const STRING_CLASS& text);
// At most 4196 bytes.
void GetDlgItemStr(HWND dialog, int id, STRING_CLASS* text, int maxLength);

// Removes leading and trailing half-width and full-width blanks, repeatedly,
// and with newlines set line feeds too.
void TrimString(STRING_CLASS& text, int newlines);
