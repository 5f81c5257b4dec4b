#include "common/MesBox.h"

#include <cstdarg>
#include <cstring>
#include <mutex>

#include "common/DisplayState.h"
#include "common/Format.h"
#include "common/Platform.h"
#include "common/Report.h"

namespace {

// The game shows boxes from its window, game-loop and event threads at
// once: the record, the count and the sink are read and written under this
// lock, and never while a box is up (a box is modal, and another thread may
// have to show one meanwhile).
std::mutex g_boxLock;
MesBoxRecord g_last = {"", "", 0};
int g_boxCount = 0;

// Natively no box can be shown: every box goes to a sink, by default one
// that answers IDOK. Under Windows boxes are real unless a test sinks them.
#ifdef _WIN32
MesBoxSinkFn g_sink = nullptr;
#else
int AnswerOk(const MesBoxRecord&) { return kIdOk; }
MesBoxSinkFn g_sink = AnswerOk;
#endif

const char kErrorCaption[] = "エラー";
const int kBoxBufferSize = 4196;

bool IsFullScreenDisplay() { return g_bDDInitialized && !g_bDDWindowed; }

// The system gives up its count only by changing it, so hiding means asking
// until it goes negative.
void HideCursorCompletely()
{
    while (SystemShowCursor(0) >= 0) {
    }
}

}  // namespace

MesBoxSinkFn SetMesBoxSink(MesBoxSinkFn sink)
{
    std::lock_guard<std::mutex> hold(g_boxLock);
    MesBoxSinkFn previous = g_sink;
#ifdef _WIN32
    g_sink = sink;
#else
    g_sink = sink ? sink : AnswerOk;
#endif
    return previous;
}

std::string LastMesBoxText()
{
    std::lock_guard<std::mutex> hold(g_boxLock);
    return g_last.text;
}

MesBoxRecord LastMesBox()
{
    std::lock_guard<std::mutex> hold(g_boxLock);
    return g_last;
}

int MesBoxCount()
{
    std::lock_guard<std::mutex> hold(g_boxLock);
    return g_boxCount;
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const MesBoxRecord box = {text ? text : "", caption ? caption : "", type};
    MesBoxSinkFn sink;
    {
        std::lock_guard<std::mutex> hold(g_boxLock);
        g_last = box;
        ++g_boxCount;
        sink = g_sink;
    }
    if (sink) return sink(box);
    return SystemMessageBox(owner, text, caption, type);
}

int MesBoxOwner(HWND owner, const char* text, const char* caption, UINT type)
{
    if (IsFullScreenDisplay()) return DDMesBox(text, caption, type);
    return ShowMessageBox(owner, text, caption, type);
}

int MesBox(const char* text, const char* caption, UINT type)
{
    return MesBoxOwner(SystemActiveWindow(), text, caption, type);
}

void ErrorBox(const char* text) { MesBox(text, kErrorCaption, kMbOk); }

int ErrorBoxF(const char* format, ...)
{
    char buffer[kBoxBufferSize];
    va_list args;
    va_start(args, format);
    FormatBounded(buffer, format, args);
    va_end(args);
    return MesBox(buffer, kErrorCaption, kMbOk);
}

void ECMSP(const char* format, ...)
{
    if (!g_ECSwitch) return;
    char buffer[kBoxBufferSize];
    va_list args;
    va_start(args, format);
    const int length = FormatBounded(buffer, format, args);
    va_end(args);
    MesBox(buffer, kErrorCaption, kMbOk);
    if (length >= kBoxBufferSize - 1) ECMSP("%s", "バッファ不足で表示失敗 ECMSP()");
}

int WriteReportBox(const char* format, ...)
{
    char buffer[kReportECLineSize];
    va_list args;
    va_start(args, format);
    FormatBounded(buffer, format, args);
    va_end(args);
    // The box tells of a failure that must not pass unseen: the report may
    // fail with it (deleted, read-only, its drive gone), and then only the
    // line is lost.
    const int written = WriteReportLineEC(buffer);
    ErrorBoxF("%s", buffer);
    return written;
}

int InitReportFileOrSay(const char* path)
{
    if (InitReportFile(path)) return 1;
    ErrorBoxF("%s を作成できません！\nこのファイルのあるフォルダに書き込みできるようにして下さい。", path ? path : "");
    return 0;
}

int OutOfMemoryClose()
{
    ErrorBox("メモリが不足しています！");
    return PostMainWindowClose();
}

void DDEndScene()
{
    cDDDialogHost* host = g_lpDDDialogHost;
    if (!host || !host->HasD3DDevice() || !host->IsSceneOpen()) return;
    host->EndDeviceScene();
}

int DDSetDialogMode(int enter)
{
    cDDDialogHost* host = g_lpDDDialogHost;
    if (g_bDDWindowed) return 1;
    if (host && host->HasD3DContext()) {
        if (enter) {
            DDEndScene();
            if (!host->SetDialogBoxMode(true)) {
                ECSP("D3D_OK != lpDevice->SetDialogBoxMode(TRUE)");
                return 0;
            }
            SystemShowCursor(1);
            return 1;
        }
        HideCursorCompletely();
        return host->SetDialogBoxMode(false) ? 1 : 0;
    }
    if (enter) {
        if (!host || !host->FlipToGDISurface()) return 0;
        SystemShowCursor(1);
        return 1;
    }
    HideCursorCompletely();
    return 1;
}

int DDMesBox(const char* text, const char* caption, UINT type)
{
    if (!DDSetDialogMode(1)) {
        ECSP("DDMesBox 失敗! %s, %s", text, caption);
        return 0;
    }
    // Every box over the full screen is an error box; its answer is not asked.
    ShowMessageBox(g_hDDWnd, text, caption, type);
    DDSetDialogMode(0);
    return 1;
}
