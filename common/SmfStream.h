// The MIDI stream calls of the program's own MIDI player, through one table:
// the system's functions by default; a test puts a stand-in stream in their
// place where no MIDI device exists. Windows code only.
#pragma once

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>

struct SMF_STREAM_CALLS {
    UINT(WINAPI* lpfnNumDevs)();
    MMRESULT(WINAPI* lpfnOpen)(LPHMIDISTRM stream, LPUINT device, DWORD count, DWORD_PTR callback,
                               DWORD_PTR instance, DWORD flags);
    MMRESULT(WINAPI* lpfnProperty)(HMIDISTRM stream, LPBYTE data, DWORD property);
    MMRESULT(WINAPI* lpfnPrepare)(HMIDIOUT out, LPMIDIHDR header, UINT size);
    MMRESULT(WINAPI* lpfnOut)(HMIDISTRM stream, LPMIDIHDR header, UINT size);
    MMRESULT(WINAPI* lpfnRestart)(HMIDISTRM stream);
    MMRESULT(WINAPI* lpfnStop)(HMIDISTRM stream);
    MMRESULT(WINAPI* lpfnPause)(HMIDISTRM stream);
    MMRESULT(WINAPI* lpfnReset)(HMIDIOUT out);
    MMRESULT(WINAPI* lpfnUnprepare)(HMIDIOUT out, LPMIDIHDR header, UINT size);
    MMRESULT(WINAPI* lpfnClose)(HMIDISTRM stream);
};

extern SMF_STREAM_CALLS g_SmfStreamCalls;
#endif
