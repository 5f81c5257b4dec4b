// The program's own MIDI player: feeds the merged format-0 image to the
// system's MIDI stream output in two alternating buffers, refilled by a
// thread of its own as the device plays them.
#pragma once

#include "common/PlatformFile.h"
#include "common/SmfFormat.h"
#include "common/Containers.h"

// Declared compatibly with <mmsystem.h>.
struct HMIDISTRM__;
typedef struct HMIDISTRM__* HMIDISTRM;
struct midihdr_tag;

#ifdef _WIN32
#define SMF_THREADCALL __stdcall
#else
#define SMF_THREADCALL
#endif

// Stream event words (as the MIDI stream output defines them).
const unsigned SMF_MEVT_SHORTMSG = 0x00000000;
const unsigned SMF_MEVT_TEMPO = 0x01000000;
const unsigned SMF_MEVT_LONGMSG = 0x80000000;
const unsigned SMF_MEVT_F_CALLBACK = 0x40000000;
// FF 2F 00 as a short message: the record that marks the end of the music.
const unsigned SMF_END_OF_TRACK_EVENT = 0x00002FFF;

class cSmfPlay : public SmfFormat {
public:
    explicit cSmfPlay(const char* path);
    ~cSmfPlay() override;

    void OpenStream();
    void Restart(int loop);
    int Stop(int pause);
    void QueueBuffer();
    int FillBuffer(int position, midihdr_tag* header);
    static DWORD SMF_THREADCALL ThreadProc(void* param);

    // The conversion behind FillBuffer, on plain memory: writes stream records
    // for the image's events from position on into buffer (capacity bytes,
    // cleared first), stores the bytes written in *recorded and returns the
    // image bytes consumed.
    static int FillEvents(const unsigned char* image, int position, int end, unsigned char* buffer, int capacity,
                          int* recorded);

    // Nonzero once the stream is open and the player thread runs.
    int IsOpen() const { return m_hStream != nullptr; }

    int m_nBufIndex = 0;                  // buffer to fill next
    HMIDISTRM m_hStream = nullptr;        // the open MIDI stream
    midihdr_tag* m_pHeaders = nullptr;    // one header per buffer
    unsigned char m_nBuffers = 2;         // number of buffers
    int m_nBufferSize = 24000;            // bytes per buffer
    int m_nReadPos = SMF_TRACK_POS;       // image position of the next event to convert
    int m_nState = 0;                     // 0 stopped, 1 playing, 2 paused
    HANDLE m_hThread = nullptr;           // the player thread
    DWORD m_dwThreadId = 0;               // its id: the stream's callback target
    int m_bLoop = 0;                      // start again at the end

private:
    int TrackEnd() const;
    void ReportDeviceError(const char* format, unsigned error);
    void* m_pLock = nullptr;  // serialises the UI thread and the player thread
};

// One own player per music track; at most one exists at a time.
class cSmfPlayList : public VECTOR_CLASS<cSmfPlay*> {
public:
    int Play(int track, const char* path, int loop);
    void StopAll(int pause);
    void DeleteAll();
    void Clear();
};

const char* GetMciErrorText(int error);
