#include "common/Report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "common/Format.h"
#include "common/PlatformFile.h"

int g_ECSwitch = 0;
char g_szECFileName[260] = "";
unsigned char g_bECFileCreated = 0;
char g_szReportFileName[260] = "";

namespace {

const int kECBufferSize = 4196;

// Several threads write lines at once. A line is appended by opening the
// file, seeking to its end and writing: two threads between the seek and
// the write would both write at the same end, one line over the other. So
// each file's open to close is taken under its own lock (the report's
// first, when a line goes to both).
std::mutex g_reportLock;
std::mutex g_traceLock;

// Copies a path into one of the fixed name buffers; a path that does not fit
// is refused rather than cut, so no other file is ever named by accident.
bool CopyPath(char (&dest)[260], const char* path)
{
    if (!path || std::strlen(path) >= sizeof(dest)) return false;
    std::strcpy(dest, path);
    return true;
}

// The report file is a text file: every line end is stored as CR LF.
std::string ToTextMode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string FormatV(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out((size_t)n + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize((size_t)n);
    return out;
}

FILE* OpenReportForAppend()
{
    if (!g_szReportFileName[0]) return nullptr;
    FILE* fp = std::fopen(HostPath(g_szReportFileName).c_str(), "r+b");
    if (fp) std::fseek(fp, 0, SEEK_END);
    return fp;
}

void PutTextLine(FILE* fp, const std::string& text)
{
    std::string line = ToTextMode(text + "\n");
    std::fwrite(line.data(), 1, line.size(), fp);
}

}  // namespace

void ECInit(int sw, const char* path)
{
    std::lock_guard<std::mutex> hold(g_traceLock);
    g_ECSwitch = sw;
    if (!CopyPath(g_szECFileName, path)) g_szECFileName[0] = '\0';
}

void ECWriteLine(const char* text)
{
    if (!g_ECSwitch) return;
    std::lock_guard<std::mutex> hold(g_traceLock);
    if (!g_szECFileName[0]) return;
    HANDLE file = INVALID_HANDLE_VALUE;
    int length = (int)std::strlen(text);
    if (g_bECFileCreated) {
        if (!FileOpenWrite(&file, g_szECFileName)) return;
        FileSeekEnd(file);
        FileWrite(file, text, length);
        FileWrite(file, "\r\n", 2);
        FileClose(&file);
        return;
    }
    if (FileCreate(&file, g_szECFileName)) {
        FileWrite(file, text, length);
        FileWrite(file, "\r\n", 2);
        g_bECFileCreated = 1;
        FileClose(&file);
    }
}

void ECSP(const char* format, ...)
{
    if (!g_ECSwitch) return;
    char buffer[kECBufferSize];
    va_list args;
    va_start(args, format);
    const int length = FormatBounded(buffer, format, args);
    va_end(args);
    ECWriteLine(buffer);
    if (length >= kECBufferSize - 1) ECSP("%s", "バッファ不足で表示失敗 ECSP()");
}

int InitReportFile(const char* path)
{
    char name[260];
    if (!CopyPath(name, path)) return 0;
    std::lock_guard<std::mutex> hold(g_reportLock);
    FILE* fp = std::fopen(HostPath(name).c_str(), "wb");
    if (!fp) return 0;
    std::fclose(fp);
    std::strcpy(g_szReportFileName, name);
    return 1;
}

int WriteReport(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    std::lock_guard<std::mutex> hold(g_reportLock);
    FILE* fp = OpenReportForAppend();
    if (!fp) return 0;
    PutTextLine(fp, text);
    std::fclose(fp);
    return 1;
}

int WriteReportLineEC(const char* text)
{
    std::lock_guard<std::mutex> hold(g_reportLock);
    FILE* fp = OpenReportForAppend();
    if (!fp) return 0;
    PutTextLine(fp, text);
    ECWriteLine(text);
    std::fclose(fp);
    return 1;
}

int WriteReportEC(const char* format, ...)
{
    char buffer[kReportECLineSize];
    va_list args;
    va_start(args, format);
    FormatBounded(buffer, format, args);
    va_end(args);
    return WriteReportLineEC(buffer);
}
