/*
 * Runs the program's own MIDI player on the Windows MIDI stream output. The constructor converts
 * the file through SmfFormat. If that succeeds, OpenStream allocates the buffers and the lock,
 * starts the player thread, opens the stream with that thread as its callback target and queues
 * the first buffer. Restart, Stop and QueueBuffer change the stream under the lock. ThreadProc
 * handles the device's position callbacks: it refills the next buffer or, at the end-of-track
 * record, rewinds and optionally starts again. Every stream call goes through g_SmfStreamCalls,
 * and cSmfPlayList keeps at most one player alive.
 */
#include "common/SmfPlay.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstring>
#include <new>

#include "common/Report.h"
#include "common/SmfStream.h"

namespace {

// One lock per player: the UI thread and the player thread both queue
// buffers and stop the stream.
class PlayerLock {
public:
    // A critical section can be entered again by the thread that already holds it. ThreadProc and
    // Restart rely on this when they call Stop, Restart or QueueBuffer while locked.
    explicit PlayerLock(void* lock) : m_pLock((CRITICAL_SECTION*)lock) { EnterCriticalSection(m_pLock); }
    ~PlayerLock() { LeaveCriticalSection(m_pLock); }

private:
    CRITICAL_SECTION* m_pLock;
};

bool HasExactExtension(const char* path, const char* extension)
{
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    return dot && std::strcmp(dot + 1, extension) == 0;
}

}  // namespace

// The system functions fill the table by default, in the member order SMF_STREAM_CALLS declares.
SMF_STREAM_CALLS g_SmfStreamCalls = {
    midiOutGetNumDevs, midiStreamOpen,  midiStreamProperty,     midiOutPrepareHeader,
    midiStreamOut,     midiStreamRestart, midiStreamStop,       midiStreamPause,
    midiOutReset,      midiOutUnprepareHeader, midiStreamClose,
};

const char* GetMciErrorText(int error)
{
    // One static buffer serves every call. An error of 0 returns the text of the previous call, or
    // an empty string before any call.
    static char text[512];
    if (error) mciGetErrorStringA((MCIERROR)error, text, sizeof(text));
    return text;
}

cSmfPlay::cSmfPlay(const char* path) : SmfFormat(path)
{
    if (m_pImage) OpenStream();
}

cSmfPlay::~cSmfPlay()
{
    // Without an image OpenStream never ran, so there is no thread, stream, header or lock to
    // release.
    if (!m_pImage) return;
    // The thread goes first, so no callback reaches a stream or buffer that
    // is being released.
    if (m_hThread) {
        PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    MIDIHDR* headers = (MIDIHDR*)m_pHeaders;
    if (m_hStream) {
        // Reset returns the queued buffers, so each header can be unprepared before its memory is
        // freed.
        MMRESULT r = g_SmfStreamCalls.lpfnReset((HMIDIOUT)m_hStream);
        if (r) ReportDeviceError("Midi %s Reset %s", r);
        for (int i = 0; i < m_nBuffers; ++i) {
            r = g_SmfStreamCalls.lpfnUnprepare((HMIDIOUT)m_hStream, &headers[i], sizeof(MIDIHDR));
            if (r) ReportDeviceError("Midi %s Unprepare %s", r);
        }
        r = g_SmfStreamCalls.lpfnClose(m_hStream);
        if (r) ReportDeviceError("Midi %s Close %s", r);
        m_hStream = nullptr;
    }
    if (headers) {
        for (int i = 0; i < m_nBuffers; ++i) delete[] headers[i].lpData;
        delete[] headers;
        m_pHeaders = nullptr;
    }
    if (m_pLock) {
        DeleteCriticalSection((CRITICAL_SECTION*)m_pLock);
        delete (CRITICAL_SECTION*)m_pLock;
    }
}

void cSmfPlay::ReportDeviceError(const char* format, unsigned error)
{
    WriteReportEC(format, m_sFileName.c_str(), GetMciErrorText((int)error));
}

int cSmfPlay::TrackEnd() const { return ImageSize(); }

void cSmfPlay::OpenStream()
{
    m_nBufIndex = 0;
    MIDIHDR* headers = new MIDIHDR[m_nBuffers];
    std::memset(headers, 0, sizeof(MIDIHDR) * m_nBuffers);
    for (int i = 0; i < m_nBuffers; ++i) {
        headers[i].lpData = new char[(size_t)m_nBufferSize];
        headers[i].dwBufferLength = (DWORD)m_nBufferSize;
        headers[i].dwUser = (DWORD_PTR)i;
    }
    m_pHeaders = (midihdr_tag*)headers;
    CRITICAL_SECTION* lock = new CRITICAL_SECTION;
    InitializeCriticalSection(lock);
    // The headers and lock exist even when no stream opens below, so the destructor always finds
    // them to free.
    m_pLock = lock;

    // Without any MIDI output there is nothing to open; asking for a stream
    // anyway leaves some systems with a half-made stream behind.
    if (g_SmfStreamCalls.lpfnNumDevs() == 0) {
        ReportDeviceError("Midi %s Open %s", MIDIERR_NODEVICE);
        return;
    }
    m_hThread = CreateThread(nullptr, 0, ThreadProc, this, 0, &m_dwThreadId);
    if (!m_hThread) return;
    // The thread's message queue exists only after its first GetMessage,
    // and the stream posts to that queue.
    while (!PostThreadMessageA(m_dwThreadId, WM_APP, 0, 0)) {
        // A thread that has already ended will never get a queue; giving up here leaves the player
        // without a stream.
        if (WaitForSingleObject(m_hThread, 0) == WAIT_OBJECT_0) return;
        Sleep(1);
    }
    UINT device = MIDI_MAPPER;
    HMIDISTRM stream = nullptr;
    // Opens one device, MIDI_MAPPER; the stream posts its messages, MM_MOM_POSITIONCB among them,
    // to the player thread.
    MMRESULT r = g_SmfStreamCalls.lpfnOpen(&stream, &device, 1, (DWORD_PTR)m_dwThreadId, 0, CALLBACK_THREAD);
    if (r) {
        // No MIDI output: the player stays without a stream and refuses to
        // play, so the music manager reports the failure.
        ReportDeviceError("Midi %s Open %s", r);
        return;
    }
    m_hStream = stream;
    MIDIPROPTIMEDIV division;
    division.cbStruct = sizeof(division);
    // The division is the two big-endian bytes copied from the source header into the image.
    division.dwTimeDiv = ((DWORD)m_pImage[SMF_TIMEDIV_POS] << 8) | m_pImage[SMF_TIMEDIV_POS + 1];
    r = g_SmfStreamCalls.lpfnProperty(m_hStream, (LPBYTE)&division, MIDIPROP_SET | MIDIPROP_TIMEDIV);
    if (r) ReportDeviceError("Midi %s Property %s", r);
    m_nReadPos = SMF_TRACK_POS;
    m_nState = 0;
    // The first buffer is queued while the stream is still stopped, so Restart only has to start
    // it.
    QueueBuffer();
}

int cSmfPlay::FillBuffer(int position, midihdr_tag* header)
{
    MIDIHDR* h = (MIDIHDR*)header;
    int recorded = 0;
    // FillEvents flags the buffer's last record for a callback, which later wakes ThreadProc to
    // fill the next buffer.
    int consumed = FillEvents(m_pImage, position, TrackEnd(), (unsigned char*)h->lpData, m_nBufferSize, &recorded);
    // The header is reused for every fill, so the fields the device changed are cleared before it
    // is prepared again.
    h->dwFlags = 0;
    h->dwBytesRecorded = (DWORD)recorded;
    h->dwOffset = 0;
    h->lpNext = nullptr;
    h->reserved = 0;
    std::memset(h->dwReserved, 0, sizeof(h->dwReserved));
    return consumed;
}

void cSmfPlay::QueueBuffer()
{
    if (!m_hStream) return;
    PlayerLock lock(m_pLock);
    // Nothing is queued past the image end or into a buffer the device still holds. With two
    // buffers, the index alternates 0, 1, 0.
    if (m_nReadPos >= TrackEnd()) return;
    MIDIHDR* h = &((MIDIHDR*)m_pHeaders)[m_nBufIndex];
    if (h->dwFlags & MHDR_INQUEUE) return;
    m_nReadPos += FillBuffer(m_nReadPos, (midihdr_tag*)h);
    // A buffer with no records is neither prepared nor sent, and the index stays on it.
    if (!h->dwBytesRecorded) return;
    MMRESULT r = g_SmfStreamCalls.lpfnPrepare((HMIDIOUT)m_hStream, h, sizeof(MIDIHDR));
    if (r) ReportDeviceError("Midi %s Prepare %s", r);
    r = g_SmfStreamCalls.lpfnOut(m_hStream, h, sizeof(MIDIHDR));
    if (r) ReportDeviceError("Midi %s Out %s", r);
    m_nBufIndex = (m_nBufIndex + 1) % m_nBuffers;
}

void cSmfPlay::Restart(int loop)
{
    if (!m_pImage) return;
    // The loop flag is stored even when there is no stream.
    m_bLoop = loop;
    if (!m_hStream) return;
    PlayerLock lock(m_pLock);
    if (m_nState == 1) return;
    MMRESULT r = g_SmfStreamCalls.lpfnRestart(m_hStream);
    if (r) ReportDeviceError("Midi %s Restart %s", r);
    int previous = m_nState;
    m_nState = 1;
    // A paused stream still holds its buffers; a stopped one has only the
    // first queued, so the second is filled now.
    if (previous != 2) QueueBuffer();
}

int cSmfPlay::Stop(int pause)
{
    if (!m_pImage || !m_hStream) return 0;
    PlayerLock lock(m_pLock);
    // Stopping rewinds to the image start and queues the first buffer again, so a later Restart
    // plays from the beginning.
    if (!pause) {
        MMRESULT r = g_SmfStreamCalls.lpfnStop(m_hStream);
        if (r) ReportDeviceError("Midi %s Stop %s", r);
        m_nState = 0;
        m_nReadPos = SMF_TRACK_POS;
        QueueBuffer();
    } else if (m_nState == 1) {
        MMRESULT r = g_SmfStreamCalls.lpfnPause(m_hStream);
        if (r) ReportDeviceError("Midi %s Pause %s", r);
        m_nState = 2;
    }
    return 1;
}

DWORD SMF_THREADCALL cSmfPlay::ThreadProc(void* param)
{
    cSmfPlay* self = (cSmfPlay*)param;
    MSG msg;
    // GetMessage returns 0 on the WM_QUIT the destructor posts and -1 on failure; both end the
    // thread.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message != MM_MOM_POSITIONCB || !self->m_hStream) continue;
        MIDIHDR* h = (MIDIHDR*)msg.lParam;
        DWORD word = 0;
        // dwOffset locates the record that raised the callback, and its event word sits 8 bytes
        // in. Only the low 24 bits are compared, so the callback flag in the top byte does not
        // matter.
        std::memcpy(&word, h->lpData + h->dwOffset + 8, sizeof(word));
        PlayerLock lock(self->m_pLock);
        if ((word & 0x00FFFFFF) == SMF_END_OF_TRACK_EVENT) {
            // At the end the stream is rewound. With looping on, Restart then finds state 0 and
            // starts again after filling the second buffer.
            self->Stop(0);
            if (self->m_bLoop) self->Restart(1);
        } else if (self->m_nReadPos < self->TrackEnd()) {
            self->QueueBuffer();
        }
    }
    return 0;
}

int cSmfPlayList::Play(int track, const char* path, int loop)
{
    // Every existing player is paused and deleted first, even when the new one fails, so at most
    // one player exists after any call.
    StopAll(1);
    for (cSmfPlay*& player : *this) {
        delete player;
        player = nullptr;
    }
    // The extension test is exact and case-sensitive: a.mid passes, a.MID does not.
    if (!HasExactExtension(path, "mid")) return 0;
    if (track < 0 || track >= Count()) {
        At(track);  // reports the bad index
        return 0;
    }
    cSmfPlay* player = new (std::nothrow) cSmfPlay(path);
    if (!player) return 0;
    // The player is stored even when it failed to open, so DeleteAll frees it later.
    At(track) = player;
    if (!player->m_pImage || !player->IsOpen()) return 0;
    player->Restart(loop);
    return 1;
}

void cSmfPlayList::StopAll(int pause)
{
    for (cSmfPlay* player : *this)
        if (player) player->Stop(pause);
}

void cSmfPlayList::DeleteAll()
{
    for (cSmfPlay* player : *this) delete player;
    Release();
}

// Clear only calls Release, without deleting the players.
void cSmfPlayList::Clear() { Release(); }
