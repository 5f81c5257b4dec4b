/*
 * Groups the database's help entries under their parent headings, then turns the groups, or one
 * group's headings, into lists of switched-on commands. BuildHelpGroups rebuilds the output from
 * empty, searches the existing groups one by one with the given comparison, and appends a group
 * the first time a parent appears. g_HelpState keeps the groups, the menus and the reading
 * position between frames.
 */
#include "game/scenes/ready/ReadyHelp.h"

#include "model/SkillList.h"

HELP_STATE g_HelpState;

void BuildHelpGroups(std::vector<HELP_GROUP>& out, const VECTOR_CLASS<cEdHelp>& help, HEADING_COMPARE compare)
{
    out.clear();
    for (const cEdHelp& entry : help) {
        HELP_ENTRY item{entry.m_sTitle.c_str(), entry.m_Text};
        // Order is kept within each group; e.g. A/x, B/y, A/z gives group A with x and z, then
        // group B with y.
        HELP_GROUP* group = nullptr;
        for (HELP_GROUP& g : out)
            if (compare(g.name.c_str(), entry.m_sParent.c_str()) == 0) {
                group = &g;
                break;
            }
        if (!group) {
            out.push_back(HELP_GROUP{entry.m_sParent.c_str(), {}});
            group = &out.back();
        }
        group->entries.push_back(std::move(item));
    }
}

namespace {

cCmd SwitchedOn(const std::string& name)
{
    cCmd command(name.c_str());
    command.m_bEnable = 1;
    return command;
}

}  // namespace

VECTOR_CLASS<cCmd> HelpGroupCommands(const std::vector<HELP_GROUP>& groups)
{
    VECTOR_CLASS<cCmd> menu;
    for (const HELP_GROUP& g : groups) menu.push_back(SwitchedOn(g.name));
    return menu;
}

VECTOR_CLASS<cCmd> HelpHeadingCommands(const HELP_GROUP& group)
{
    VECTOR_CLASS<cCmd> menu;
    for (const HELP_ENTRY& e : group.entries) menu.push_back(SwitchedOn(e.heading));
    return menu;
}
