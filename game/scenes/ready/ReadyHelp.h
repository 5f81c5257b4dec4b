// The help reader's contents: the author's help entries grouped by their
// parent heading, groups and their entries in the order first seen.
#pragma once

#include <string>
#include <vector>

#include "common/Serial.h"
#include "model/EdHelp.h"
#include "model/SkillList.h"

struct HELP_ENTRY {
    std::string heading;
    VECTOR_CLASS<cEdHelpText> texts;
};

struct HELP_GROUP {
    std::string name;
    std::vector<HELP_ENTRY> entries;
};

// Two headings belong together when the comparison finds them equal (0);
// the game compares them as the system's text routines do.
typedef int (*HEADING_COMPARE)(const char* a, const char* b);
void BuildHelpGroups(std::vector<HELP_GROUP>& out, const VECTOR_CLASS<cEdHelp>& help, HEADING_COMPARE compare);

// A switched-on command per group name, or per heading of one group.
VECTOR_CLASS<cCmd> HelpGroupCommands(const std::vector<HELP_GROUP>& groups);
VECTOR_CLASS<cCmd> HelpHeadingCommands(const HELP_GROUP& group);

struct HELP_STATE {
    std::vector<HELP_GROUP> groups;
    VECTOR_CLASS<cCmd> groupMenu;
    VECTOR_CLASS<cCmd> headingMenu;
    int nGroup = 0;
    int nEntry = 0;
    int nPage = 0;
};
extern HELP_STATE g_HelpState;
