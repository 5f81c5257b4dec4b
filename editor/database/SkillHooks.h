// The skill sheet's and the skill CSV columns' entries in the main
// dialog's hook table.
#pragma once

void InstallSkillHooks();
