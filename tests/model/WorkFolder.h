// A test that works in a folder of its own: a fresh folder under the test
// program's working folder, entered for the object's lifetime and left again,
// so the tests after it start where they expect. The report file is held by
// its full path meanwhile, as the editor holds it, so the lines written
// while the current folder differs still reach it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/Report.h"

class ScopedWorkFolder {
public:
    explicit ScopedWorkFolder(const std::string& name)
        : m_home(std::filesystem::current_path()), m_report(g_szReportFileName), m_path(m_home / name)
    {
        std::string full = (m_home / m_report).string();
        std::snprintf(g_szReportFileName, sizeof g_szReportFileName, "%s", full.c_str());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ~ScopedWorkFolder()
    {
        std::filesystem::current_path(m_home);
        std::snprintf(g_szReportFileName, sizeof g_szReportFileName, "%s", m_report.c_str());
    }
    ScopedWorkFolder(const ScopedWorkFolder&) = delete;
    ScopedWorkFolder& operator=(const ScopedWorkFolder&) = delete;

private:
    std::filesystem::path m_home;
    std::string m_report;
    std::filesystem::path m_path;
};
