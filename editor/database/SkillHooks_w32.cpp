/*
 * Installs the function that fills g_SkillCsvColumns into the main dialog's hook table.
 */
#include "editor/database/SkillHooks.h"

#include "editor/MainHooks.h"
#include "editor/database/CsvColumn.h"

namespace {

void MakeColumns() { MakeSkillCsvColumns(g_SkillCsvColumns); }

}  // namespace

void InstallSkillHooks() { g_MainHooks.lpfnMakeSkillCsvColumns = MakeColumns; }
