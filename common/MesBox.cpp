#include "common/MesBox.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/MainWindow.h"
#include "common/Report.h"

#ifdef _WIN32
#include <windows.h>
#else
#define MB_OK 0
#endif

namespace {

std::string g_lastText;
int g_boxCount = 0;

int RecordBox(const MesBoxRecord& box)
{
    g_lastText = box.text;
    ++g_boxCount;
    return 1;
}

#ifdef _WIN32
MesBoxSinkFn g_sink = nullptr;
#else
MesBoxSinkFn g_sink = RecordBox;
#endif

const char kErrorCaption[] = "エラー";
const int kBoxBufferSize = 4196;

}  // namespace

void SetMesBoxSink(MesBoxSinkFn sink)
{
#ifdef _WIN32
    g_sink = sink;
#else
    g_sink = sink ? sink : RecordBox;
#endif
}

const std::string& LastMesBoxText() { return g_lastText; }
int MesBoxCount() { return g_boxCount; }

int MesBoxOwner(HWND owner, const char* text, const char* caption, UINT type)
{
    if (g_sink) {
        RecordBox({text ? text : "", caption ? caption : "", type});
        return g_sink == RecordBox ? 1 : g_sink({text ? text : "", caption ? caption : "", type});
    }
#ifdef _WIN32
    return MessageBoxA(owner, text, caption, type);
#else
    (void)owner;
    return 1;
#endif
}

int MesBox(const char* text, const char* caption, UINT type)
{
#ifdef _WIN32
    return MesBoxOwner(GetActiveWindow(), text, caption, type);
#else
    return MesBoxOwner(nullptr, text, caption, type);
#endif
}

void ErrorBox(const char* text) { MesBox(text, kErrorCaption, MB_OK); }

int ErrorBoxF(const char* format, ...)
{
    char buffer[kBoxBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return MesBox(buffer, kErrorCaption, MB_OK);
}

void ECMSP(const char* format, ...)
{
    if (!g_ECSwitch) return;
    char buffer[kBoxBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    MesBox(buffer, kErrorCaption, MB_OK);
    if (std::strlen(buffer) >= kBoxBufferSize - 1) ECMSP("%s", "バッファ不足で表示失敗 ECMSP()");
}

int OutOfMemoryClose()
{
    ErrorBox("メモリが不足しています！");
#ifdef _WIN32
    return g_hMainWnd ? PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0) : 0;
#else
    CloseMainWindow(0);
    return 1;
#endif
}
