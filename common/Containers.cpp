#include "common/Containers.h"

#include <cstdarg>

#include "common/Format.h"
#include "common/MainWindow.h"
#include "common/Report.h"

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
