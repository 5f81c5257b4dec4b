#include "common/Containers.h"

#include <cstdarg>

#include "common/Format.h"
#include "common/MainWindow.h"
#include "common/Report.h"
#include "common/Serial.h"

int g_bGuardDestroysMainWnd = 0;

void FormatString(std::string& out, const char* format, ...)
{
    char buffer[4196 + 1];
    va_list args;
    va_start(args, format);
    const int length = FormatBounded(buffer, format, args);
    va_end(args);
    out.assign(buffer, (size_t)length);
}

void ReportGuardedAccess(char kind, int index, int count, int elementSize)
{
    std::string line;
    FormatString(line, kind == 'L' ? "err L[%d] ( %d , %d )" : "err V[%d] ( %d , %d )", index, count, elementSize);
    ECWriteLine(line.c_str());
    WriteReport("%s", line.c_str());
    CloseMainWindow(g_bGuardDestroysMainWnd);
}

int ReadMember(HANDLE file, void* buffer, int size)
{
    if (size <= 0) return 1;
    if (g_bDataFileDamaged) return 0;
    // Read into scratch so a short read leaves the member as it was.
    char scratch[64];
    char* into = size <= (int)sizeof(scratch) ? scratch : (char*)buffer;
    int done = FileReadCount(file, into, size);
    if (done != size) {
        g_bDataFileDamaged = 1;
        return 0;
    }
    if (into == scratch) std::memcpy(buffer, scratch, (size_t)size);
    return 1;
}

void WriteMember(HANDLE file, const void* buffer, int size)
{
    if (size <= 0) return;
    if (FileWriteCount(file, buffer, size) != size) g_bDataWriteFailed = 1;
}

bool CountFitsInFile(HANDLE file, int64_t count, int64_t bytesEach)
{
    if (count < 0 || (bytesEach > 0 && count > FileBytesLeft(file) / bytesEach)) {
        g_bDataFileDamaged = 1;
        return false;
    }
    return true;
}
