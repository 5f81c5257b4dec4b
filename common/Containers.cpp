#include "common/Containers.h"

#include <algorithm>
#include <cstdarg>
#include <string>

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

namespace {

// This source's path below the root of the sources.
const char kThisSource[] = "common/Containers.cpp";

std::string Slashed(const char* path)
{
    std::string slashed = path ? path : "";
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

// The site's path below the root of the sources, or empty outside them. The
// compiler names every source alike, so the root is what comes before this
// source's own name in its path.
std::string InSourceTree(const char* site)
{
    const std::string self = Slashed(__FILE__), path = Slashed(site);
    const size_t name = sizeof(kThisSource) - 1;
    if (self.size() < name || self.compare(self.size() - name, name, kThisSource) != 0) return "";
    const size_t root = self.size() - name;
    if (path.compare(0, root, self, 0, root) != 0) return "";
    return path.substr(root);
}

// The common platform library: the sources of its folder (none deeper) and
// the property sheet, which is built with it.
bool InPlatformLibrary(const char* site)
{
    const std::string file = InSourceTree(site);
    const std::string folder = "common/";
    if (file.compare(0, folder.size(), folder) == 0 && file.find('/', folder.size()) == std::string::npos) return true;
    return file == "editor/framework/PropSheet_w32.cpp";
}

}  // namespace

int GuardDestroysMainWnd(const char* site) { return InPlatformLibrary(site) ? 0 : g_bGuardDestroysMainWnd; }

void ReportGuardedAccess(char kind, int index, int count, int elementSize, const char* site)
{
    std::string line;
    FormatString(line, kind == 'L' ? "err L[%d] ( %d , %d )" : "err V[%d] ( %d , %d )", index, count, elementSize);
    ECWriteLine(line.c_str());
    WriteReport("%s", line.c_str());
    CloseMainWindow(GuardDestroysMainWnd(site));
}
