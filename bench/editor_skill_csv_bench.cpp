// Skill CSV files at their largest: 16 groups of 999 skills, every name
// quoted, each group written to its file, read back and imported. Prints
// the mean and the slowest time of a group's export and of its import.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "common/Containers.h"
#include "editor/database/SkillCsv.h"
#include "model/Skill.h"

namespace {

// A steady clock is used because its intervals never jump backwards.
typedef std::chrono::steady_clock Clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main()
{
    const int kGroups = 16, kSkills = 999;
    CSV_COLUMNS columns;
    MakeSkillCsvColumns(columns);
    double exportTotal = 0, exportWorst = 0, importTotal = 0, importWorst = 0;
    int failures = 0;
    // Groups are numbered 1 to 16, giving files Skill01.csv to Skill16.csv.
    for (int g = 1; g <= kGroups; ++g) {
        // Element 0 is left at its defaults; the skills occupy entries 1 to 999.
        VECTOR_CLASS<cSkill> skills(kSkills + 1);
        for (int i = 1; i <= kSkills; ++i) {
            // Each name contains a comma and quotes (skill 7 is named 技,"7"), so every field must
            // be quoted and escaped to survive the round trip.
            FormatString(skills[(size_t)i].m_strName, "技,\"%d\"", i);
            skills[(size_t)i].m_strText = "表示のソ十能予の説明";
            skills[(size_t)i].m_nPrice = i * 100;
        }
        std::string path, dataType;
        FormatString(path, "Skill%02d.csv", g);
        FormatString(dataType, "スキル%02d", g);

        const Clock::time_point t0 = Clock::now();
        CsvTable table;
        ExportSkillCsv(table, skills, columns, dataType.c_str());
        // Each failing step adds one to failures. The export time includes writing the file.
        failures += !SaveCsvFile(path.c_str(), table);
        const Clock::time_point t1 = Clock::now();
        CsvTable read;
        failures += !LoadCsvFile(path.c_str(), read);
        VECTOR_CLASS<cSkill> imported(kSkills + 1);
        // The import time covers reading the file and parsing it into skills.
        failures += !ImportSkillCsv(imported, read, columns, dataType.c_str());
        const Clock::time_point t2 = Clock::now();
        // The last skill's name is compared as a check that the round trip kept the quoting
        // intact.
        failures += imported[(size_t)kSkills].m_strName != skills[(size_t)kSkills].m_strName;

        exportTotal += Ms(t1 - t0);
        exportWorst = std::max(exportWorst, Ms(t1 - t0));
        importTotal += Ms(t2 - t1);
        importWorst = std::max(importWorst, Ms(t2 - t1));
        std::remove(path.c_str());
    }
    std::printf("skill CSV, %d groups x %d skills: export mean %.1f ms (worst %.1f), import mean %.1f ms (worst %.1f)%s\n",
                kGroups, kSkills, exportTotal / kGroups, exportWorst, importTotal / kGroups, importWorst,
                failures ? ", FAILED" : "");
    // The exit code is 1 if any step in any group failed.
    return failures ? 1 : 0;
}
